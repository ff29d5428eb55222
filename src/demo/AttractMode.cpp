#include "demo/AttractMode.h"

#include "demo/AutoPlayer.h"
#include "game/Indicator.h"
#include "game/OilBurst.h"
#include "game/ScoreEffect.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/InputQueue.h"
#include "platform/io/SettingsStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presentation/MUI.h"
#include "presentation/Popup.h"
#include "presentation/Signboard.h"
#include "services/MIO.h"
#include "services/Ranking.h"
#include "widgets/MyCanvas.h"

namespace {

// Stops at once (an object only marked for destruction would still run this frame).
template <class T>
void RemoveAll() {
  for (T* each : oil::Scene::active()->FindObjectsOfType<T>()) {
    each->gameObject().SetActive(false);
    oil::Destroy(&each->gameObject());
  }
}

}  // namespace

void AttractMode::Describe(oil::TypeBuilder<AttractMode>& t) {
  t.Field("idleTime", &AttractMode::idleTime).Field("demoTime", &AttractMode::demoTime);
}
OIL_REGISTER_COMPONENT(AttractMode)

void AttractMode::Update() {
  float dt = oil::Time::unscaledDeltaTime;
  if (IsPlaying()) {
    played_ += dt;
    if (oil::InputQueue::personActed() || played_ >= demoTime) End();
    return;
  }
  // Only a title left alone counts; a game played by --autoplay is left to itself.
  bool alone =
      Game::scene == Game::SCENE::TITLE && !MUI::IsDialog && !oil::InputQueue::personActed();
  idle_ = alone ? idle_ + dt : 0;
  if (idle_ >= idleTime && oil::Scene::active()->FindObjectOfType<AutoPlayer>() == nullptr) Begin();
}

void AttractMode::Begin() {
  saved_ = {Game::level,     Game::recordSize, Game::playTime, Game::score,        Game::flagPopup,
            Game::flagClear, Game::nowBGM,     Game::flgHint,  MIO::countForReview};
  oil::SettingsStore::BeginScratch();
  Ranking::holdReports = true;
  oil::InputQueue::holdPersonInput = true;
  player_ = gameObject().AddComponent<AutoPlayer>();
  player_->newGame = true;
  playing_ = true;
  played_ = 0;
  oil::Log::Info("attract mode: a demo game");
}

// Whatever the demo game had open goes, so that the title stands alone.
void AttractMode::ClearPlayScreens() {
  RemoveAll<ScoreEffect>();  // a token arriving later would add its points
  RemoveAll<OilBurst>();
  RemoveAll<Popup>();
  MUI::DialogDestroyAll();
  if (Game::canvasLevel) Game::canvasLevel->Disable();
  if (Game::scrSignboard[1]) Game::scrSignboard[1]->Init();
  if (Game::indicatorTap) Game::indicatorTap->SetActive(false);
  Game::SetPlayButtonsUsable(true);
  Game::IsPause = false;
  Game::touchLock = 0;
  Game::NowBurst = false;
  MUI::FlashStop();
  MUI::TelopClose();
}

void AttractMode::End() {
  playing_ = false;
  if (AutoPlayer* player = player_.Get()) {
    player->SetEnabled(false);
    oil::Destroy(player);
  }
  player_.Reset();
  ClearPlayScreens();
  Game::level = saved_.level;
  Game::recordSize = saved_.recordSize;
  Game::playTime = saved_.playTime;
  Game::score = saved_.score;
  Game::flagPopup = saved_.flagPopup;
  Game::flagClear = saved_.flagClear;
  Game::nowBGM = saved_.nowBGM;
  Game::flgHint = saved_.flgHint;
  // Back from a demo is no new visit of the title: no review prompt, nothing counted.
  Game::ToTitle();
  Game::titleFramesToReviewCount = 0;
  MIO::countForReview = saved_.countForReview;
  ReleaseHolds();  // only now: going back to the title still writes to the scratch store
  idle_ = 0;
  oil::Log::Info("attract mode: back to the title");
}

// The program ends (or the scene goes) during a demo: the scratch session goes with it.
void AttractMode::OnDestroy() {
  if (!IsPlaying()) return;
  playing_ = false;
  ReleaseHolds();
}

void AttractMode::ReleaseHolds() {
  oil::SettingsStore::EndScratch();
  Ranking::holdReports = false;
  oil::InputQueue::Clear();  // the made input still queued, and the hold on a person's
}
