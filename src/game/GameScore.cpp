// Score, level and record: the points, the level screens, the ruler and the record screen.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "game/Game.h"
#include "game/Indicator.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/MUI.h"
#include "presentation/Signboard.h"
#include "services/Localize.h"
#include "services/Music.h"
#include "services/Sound.h"
#include "util/Mathm.h"
#include "util/MyAsset.h"
#include "util/MyObject.h"
#include "util/NumberFormat.h"
#include "widgets/MyButton.h"
#include "widgets/MyCanvas.h"
#include "widgets/MyGuiEffect.h"

namespace {

constexpr float LEVEL_SCREEN_MUSIC_VOLUME = 0.3f;
constexpr float RECORD_SCREEN_HOLD = 5;  // seconds before the record screen can be dismissed

// Levels step by float tenths, which drift off their decimal values (1.6 and six tenths make
// 2.1999998, short of a clear level of 2.2000000), so levels compare in whole tenths.
int Tenths(float lvl) { return static_cast<int>(std::lround(lvl * 10)); }
bool IsTopLevel(float lvl) { return Tenths(lvl) >= Tenths(Game::MAX_LEVEL); }

void SetMusicVolume(float vol) {
  for (const auto& slot : Music::music)
    if (slot) slot->SetVolume(vol);
}

void SetTapMarker(bool on) {
  if (Game::indicatorTap) Game::indicatorTap->SetActive(on);
}

void SetCornerButtons(bool shown) {
  for (MyButton* button : {Game::menuButton.Get(), Game::helpButton.Get()}) {
    if (!button) continue;
    if (shown) button->Show();
    else button->Hide();
  }
}

oil::GameObject* LevelCanvasPart(const char* name) {
  if (!Game::canvasLevel) return nullptr;
  return MyObject::GetChildFromAll(Game::canvasLevel->gameObject(), name);
}

// "%%" in the key's text becomes value.
std::string TextWithValue(const std::string& key, const std::string& value) {
  std::string text = Localize::GetText(key);
  if (size_t at = text.find("%%"); at != std::string::npos) text.replace(at, 2, value);
  return text;
}

std::string LevelMessage(bool levelUp) {
  std::string cm = FormatNumber(Game::level, "#0.0") + "cm";
  if (levelUp)
    return TextWithValue("LevelUpHeader", cm) + "\n" + Localize::GetText("LevelUpFooter");
  return TextWithValue("LevelUpHeaderStart", cm) + "\n" + Localize::GetText("LevelUpFooterStart");
}

// The world point under a viewport point, on the pool.
oil::Vector3 WorldPointOfViewport(oil::Vector2 viewport) {
  oil::Camera* cam = oil::Camera::main();
  if (!cam) return {};
  oil::Vector3 p = cam->ViewportToWorldPoint({viewport.x, viewport.y, 0});
  return {p.x, 0, p.z};
}

// The world point under an interface element (interface positions are screen pixels).
oil::Vector3 WorldPointOfElement(oil::Text& text) {
  oil::Camera* cam = oil::Camera::main();
  if (!cam) return {};
  if (auto* rect = dynamic_cast<oil::RectTransform*>(&text.transform()))
    rect->ApplyAnchoringUpwards();
  oil::Vector3 screen = text.transform().position();
  oil::Vector3 p = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {p.x, 0, p.z};
}

// A ruler piece under "CanvasGUI" at a viewport point, sized in pixels.
oil::GameObject* MakeRulerPiece(const std::shared_ptr<oil::Template>& source, oil::Vector2 viewport,
                                oil::Vector2 size) {
  oil::GameObject* gui = oil::GameObject::Find("CanvasGUI");
  if (!source || !gui) return nullptr;
  oil::GameObject* piece = MyAsset::InstantiateOrLog(source, gui->transform());
  if (!piece) return nullptr;
  if (auto* rect = dynamic_cast<oil::RectTransform*>(&piece->transform())) rect->SetSizeDelta(size);
  oil::Vector2 at = Mathm::GetNewGuiPos(viewport);
  piece->transform().SetLocalPosition({at.x, at.y, 0});
  piece->transform().SetLocalScale(oil::Vector3::one());
  return piece;
}

}  // namespace

int32_t Game::GetExpNeedLevelUp(float lvl) {
  float x = (lvl - startLevel) * 10;  // tenths above the start level
  auto v = static_cast<int32_t>(x * 100 + x * x * 50);
  return (v - 49) / 100 * 1000;
}

void Game::AddScore(int32_t added) {
  int64_t sum = static_cast<int64_t>(score) + added;
  score = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX));
  if (added != 0) Sound::Play(SE::SCORE_ADD);
  FollowScore();
}

void Game::FollowScore() {
  const Record::ScoreSeen now{score, level, startLevel};
  if (record.scoreSeen == now) return;
  DispScore(score);
  // One level per call: a score far ahead gives one level screen after the other. The top
  // level has no next one, so no screen would ever end the chain of level screens there.
  if (scene != SCENE::LEVEL && !IsTopLevel(level) && GetExpNeedLevelUp(level + 0.1f) < score)
    ToLevel(0.1f);
  // A level screen starts only from play: elsewhere the check stays due until play resumes.
  if (scene == SCENE::PLAY) record.scoreSeen = now;
}

// The text always shows `score`; the argument is kept for the callers' symmetry.
void Game::DispScore(int32_t sco) {
  (void)sco;
  if (!txtScore) return;
  std::string need = IsTopLevel(level) ? "-" : std::to_string(GetExpNeedLevelUp(level + 0.1f));
  txtScore->text = std::to_string(score) + "/" + need;
}

void Game::LoadLevelLogos() {
  PfTexLevel[0] = MyAsset::LoadOrLog<oil::Texture>("Texture/Canvas/GameStart" + Localize::footer);
  PfTexLevel[1] = MyAsset::LoadOrLog<oil::Texture>("Texture/Canvas/LevelUp" + Localize::footer);
}

void Game::ToLevel(float adder) {
  if (scene != SCENE::PLAY) return;
  scene = SCENE::LEVEL;
  IsPause = true;
  if (scrSignboard[1]) scrSignboard[1]->Init();
  SetTapMarker(false);
  SetCornerButtons(false);
  if (adder > 0) {
    Sound::Play(SE::LEVEL_UP);
    SetMusicVolume(LEVEL_SCREEN_MUSIC_VOLUME);
  }

  LoadLevelLogos();  // in the language in force, which may have changed since the last screen
  if (oil::GameObject* logo = LevelCanvasPart("RawImage_Logo"))
    if (auto* raw = logo->GetComponent<oil::RawImage>())
      raw->texture = PfTexLevel[adder > 0 ? 1 : 0];
  if (canvasLevel) canvasLevel->FadeIn();

  level = IsTopLevel(level + adder) ? MAX_LEVEL : level + adder;
  clearMessage = LevelMessage(adder > 0);
  if (oil::GameObject* message = LevelCanvasPart("Text_Message"))
    if (auto* text = message->GetComponent<oil::Text>()) text->text = clearMessage;

  SaveData();  // every level screen saves the game

  if (!flagClear && Tenths(clearLevel) <= Tenths(level)) {
    Sound::Play(SE::ENDING);
    Music::Stop();
    MUI::DialogSetup("Ending", "Texture:SignBoard/Ending" + Localize::footer, "MyDialog",
                     {"@Forward"});
    if (MUI::IsDialog && MUI::scrDialog) MUI::scrDialog->SetupPosition({0, 140});
  }
}

void Game::Update_Level() {
  if (!canvasLevel || canvasLevel->GetPushButton() != "Next") return;
  Sound::Play(Sound::SE::DECIDE);
  SetMusicVolume(BGM_VOLUME);
  ToLevelStart();
}

void Game::ToLevelStart() {
  if (canvasLevel) canvasLevel->FadeOut();
  if (scrSignboard[1]) scrSignboard[1]->Init();
  SetTapMarker(false);
  SetCornerButtons(true);
  DispLevel(level);
  DispScore(score);
  if (scrSignboard[0]) scrSignboard[0]->Init();
  scene = SCENE::PLAY;
  IsPause = false;
  MUI::FlashStop();
  ToHint(level == startLevel ? Hint::LEVEL : Hint::LEVEL_UP, WorldPointOfViewport(posRuler));
}

void Game::DispLevel(float lvl) {
  if (txtLevel) {
    std::string suffix;
    if (IsTopLevel(lvl)) suffix = "/MAX";
    else if (!flagClear) suffix = "/" + FormatNumber(clearLevel, "0.0");
    txtLevel->text = "Lv." + FormatNumber(lvl, "0.0") + "cm" + suffix;
  }

  ClearRuler();
  const float c = viewportPerCm;
  const float w = static_cast<float>(oil::Screen::width);
  const float h = static_cast<float>(oil::Screen::height);
  const oil::Vector2 size{c * w, 0.5f * c * h};
  const float x0 = MUI::safeArea.x / w;
  const float y = posRuler.y - 0.25f * c - c / 5;

  objScale[0] = MakeRulerPiece(PfRulerStart, {x0, y}, size);
  const int n = std::clamp(static_cast<int>(lvl), 0, static_cast<int>(objScale.size()) - 3);
  for (int i = 1; i <= n + 1; ++i) objScale[i] = MakeRulerPiece(PfRuler, {x0 + c * i, y}, size);
  objScale[n + 2] = MakeRulerPiece(PfRulerEnd, {x0 + c * (n + 2), y}, size);

  // A bar lvl centimetres long from the start piece's tick, half a centimetre right of x0.
  objGauge = MakeRulerPiece(PfRulerGauge, {x0 + c - c * 0.5f + c * lvl * 0.5f, y + c / 3},
                            {lvl * w * c, c / 5 * h});
}

void Game::ClearRuler() {
  for (auto& piece : objScale) {
    if (piece) oil::Destroy(piece.Get());
    piece.Reset();
  }
  if (objGauge) oil::Destroy(objGauge.Get());
  objGauge.Reset();
}

void Game::DispRecord(float size) {
  if (size > recordSize) {
    recordSize = size;
    ToNewRecord();
  }
  if (txtSize) txtSize->text = FormatNumber(recordSize, "0.00") + "cm";
}

void Game::ToNewRecord() {
  // A record set while another screen holds the game (a level screen, a hint) is kept and
  // shown in the text; its own screen would leave the other one without its handler.
  if (scene != SCENE::PLAY) return;
  scene = SCENE::RECORD;
  IsPause = true;
  sceneCount = 0;
  if (scrSignboard[1]) scrSignboard[1]->Init();
  SetTapMarker(false);

  if (Signboard* sign = scrSignboard[0].Get()) {
    sign->SetTexture("NewRecord" + Localize::footer);
    sign->Init({0.5f, 0.6f, 5});
    sign->SetScaleFitX(0.9f);
    sign->AddFadeIn(0, 0.5f);
    sign->AddLabel(1, "Loop");
    sign->AddZoom(1, 0.5f, 1.05f, Signboard::SMOOTH_MODE::SMOOTH_STEP);
    sign->AddZoom(1.5f, 0.5f, 1, Signboard::SMOOTH_MODE::SMOOTH_STEP);
    sign->AddLoop(2, "Loop", -1);  // a gentle pulse every second, endlessly
  }

  MUI::TelopSetup(TextWithValue("NewRecordSize", FormatNumber(recordSize, "#0.00")), 0.45f, 0.05f,
                  0.5f, false, "Telop/Telop");
  if (txtSize)
    if (auto* effect = txtSize->gameObject().GetComponent<MyGuiEffect>())
      effect->Bubble(1, 1, 1.05f, 1.05f);
  Sound::Play(SE::NEW_RECORD);
}

void Game::Update_Record() {
  sceneCount += oil::Time::deltaTime;
  if (sceneCount <= RECORD_SCREEN_HOLD) return;
  if (indicatorTap && !indicatorTap->enabled()) indicatorTap->SetActive(true);
  if (!TapToGoOn()) return;
  IsPause = false;
  touchLock = 0.25f;
  scene = SCENE::PLAY;
  if (scrSignboard[0]) scrSignboard[0]->Init();
  SetTapMarker(false);
  MUI::TelopClose();
  Sound::Play(Sound::SE::CLICK);
  MUI::FadeIn(1, oil::Color::white());
  if (txtSize) ToHint(Hint::RECORD, WorldPointOfElement(*txtSize));
}
