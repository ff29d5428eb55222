// A drop bursts: its effect (with a ring wave for a scoring burst), and for a scoring burst
// the points, the praise popup, the combo-log line and the score token that carries the
// points to the score text. The points count only when the token lands.
#include "game/BurstScore.h"
#include "game/Game.h"
#include "game/Oil.h"
#include "game/OilBurst.h"
#include "game/ScoreEffect.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "presentation/Popup.h"
#include "services/Localize.h"
#include "util/MyAsset.h"
#include "widgets/MyScroll.h"

void Oil::Burst(bool flgScore, bool flgChain) {
  IsBurst = true;
  oil::Vector3 p = transform().position();
  float s = size();
  oil::GameObject* effect =
      MyAsset::InstantiateOrLog(Game::PfBurst[flgChain ? 1 : 0], p, oil::Quaternion::identity());
  if (effect) effect->transform().SetLocalScale(transform().localScale());

  if (flgScore) {
    std::string text =
        BurstScore::PopupText(s, Game::combo, Game::level, Localize::GetText("Unit"));
    if (Popup* popup = Popup::Make(Game::PfPopup))
      if (popup->Set3D(p, text))
        popup->SetEffect(Popup::EFFECT::FADE_SWELL, Popup::EFFECT::BUBBLE, Popup::EFFECT::FADE,
                         {1.5f, 1.5f}, {1.5f, 1.5f}, {0, 0});
    oil::Log::Info(text);
    if (Game::scrollCombo)
      Game::scrollCombo->AddLine(BurstScore::LogLine(s, Game::combo, Game::level));
    int32_t pts = BurstScore::Points(s * static_cast<float>(Game::combo) - Game::level);
    Game::comboScore += pts;
    if (oil::GameObject* token =
            MyAsset::InstantiateOrLog(Game::PfScoreEffect, p, oil::Quaternion::identity()))
      if (auto* flight = token->GetComponent<ScoreEffect>()) flight->SetUp(p, s * 0.25f, pts);
    Game::DispRecord(defaultScale);
  }

  if (effect)
    if (auto* burst = effect->GetComponent<OilBurst>()) burst->flgChain = flgChain;
  oil::Destroy(&gameObject());
}
