// Hints shown the first time something happens during play: a balloon points at the thing it
// explains, the pool freezes, and from five seconds on a tap lets play go on. Once every
// situational hint has been seen, two closing hints point at the help and menu buttons.
#include <array>

#include "game/Game.h"
#include "game/HintLevelLabel.h"
#include "game/Indicator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "presentation/MUI.h"
#include "presentation/Signboard.h"
#include "services/Ranking.h"
#include "services/Sound.h"
#include "widgets/MyButton.h"

namespace {

using Hint = Game::Hint;

constexpr float TERM_HINT_LOCK = 5;  // seconds before a tap can dismiss a hint
constexpr float BALLOON_HEIGHT = 6;
constexpr float TOUCH_LOCK = 0.25f;  // the dismissing tap never stirs or merges

// The balloon picture of each hint is "Hint_" + this name.
constexpr std::array<const char*, static_cast<size_t>(Hint::MAX)> PICTURE_NAME = {
    "Banish", "Burst",   "Damage", "Combo", "DifferentSize", "Help",
    "Level",  "LevelUp", "Pause",  "Point", "Record",        "RedBubble"};

bool& Shown(Hint hnt) { return Game::flgHint[static_cast<size_t>(hnt)]; }

// Every hint but the two closing ones.
bool SituationalHintsShown() {
  for (int i = 0; i < static_cast<int>(Hint::MAX); ++i) {
    auto hnt = static_cast<Hint>(i);
    if (hnt != Hint::HELP && hnt != Hint::PAUSE && !Shown(hnt)) return false;
  }
  return true;
}

oil::Vector3 WorldPointUnderScreen(oil::Vector2 screen) {
  const oil::Camera* cam = oil::Camera::main();
  return cam ? cam->ScreenToWorldPoint({screen.x, screen.y, 0}) : oil::Vector3{};
}

// The size in pixels of the menu button in the lower left corner; the closing hints point
// at that distance from the corners.
oil::Vector2 MenuButtonSize() {
  oil::GameObject* menu = oil::GameObject::Find("MenuDL");
  auto* rect = menu ? dynamic_cast<oil::RectTransform*>(&menu->transform()) : nullptr;
  if (!rect) {
    oil::Log::Error("Not found MenuDL");
    return {0, 0};
  }
  rect->ApplyAnchoringUpwards();
  oil::Rect bounds = rect->WorldBounds();
  return {bounds.width, bounds.height};
}

void SetUsable(const oil::Ref<MyButton>& button, bool flg) {
  if (!button) return;
  if (auto* pressable = button->gameObject().GetComponent<oil::Selectable>())
    pressable->interactable = flg;
}

}  // namespace

bool Game::ToHint(Hint hnt, oil::Vector3 pos) {
  if (!oil::Application::showHints || Shown(hnt)) return false;
  // Never over the title, the pause or help screens, a level or record screen, another hint
  // or an open dialog: the situation then neither shows its hint nor uses it up.
  if (scene != SCENE::PLAY || MUI::IsDialog) return false;
  beforeScene = SCENE::PLAY;
  nowHint = hnt;
  scene = SCENE::HINT;
  IsPause = true;
  sceneCount = 0;
  if (Signboard* balloon = scrSignboard[1].Get()) {
    balloon->Init();
    MUI::BalloonSetup(*balloon, std::string("Hint_") + PICTURE_NAME[static_cast<size_t>(hnt)], pos,
                      BALLOON_HEIGHT);
    HintLevelLabel::Show(*balloon, hnt, level);
  }
  Sound::Play(Sound::SE::TIPS);
  if (hnt == Hint::PAUSE) Ranking::ReportProgress(ACHIEVEMENT_TUTORIAL, 100);  // the tutorial ends
  SetPlayButtonsUsable(false);
  Shown(hnt) = true;
  return true;
}

void Game::Update_Hint() {
  sceneCount += oil::Time::deltaTime;
  if (scrSignboard[1]) HintLevelLabel::Follow(*scrSignboard[1]);
  if (sceneCount <= TERM_HINT_LOCK) return;
  if (indicatorTap && !indicatorTap->enabled()) indicatorTap->SetActive(true);
  if (!TapToGoOn()) return;

  IsPause = false;
  touchLock = TOUCH_LOCK;
  scene = beforeScene;
  if (scrSignboard[1]) {
    HintLevelLabel::Hide(*scrSignboard[1]);
    scrSignboard[1]->Init();
  }
  if (indicatorTap) indicatorTap->SetActive(false);
  Sound::Play(Sound::SE::CLICK);
  MUI::FadeIn(1, oil::Color::white());
  SetPlayButtonsUsable(true);

  // The closing hints: the help button once every situational hint has been seen, then,
  // when that one is dismissed, the menu button.
  bool help = SituationalHintsShown() && !Shown(Hint::HELP);
  if (!help && !(nowHint == Hint::HELP && !Shown(Hint::PAUSE))) return;
  oil::Vector2 s = MenuButtonSize();
  if (help)
    ToHint(Hint::HELP, WorldPointUnderScreen({static_cast<float>(oil::Screen::width) - s.x, s.y}));
  if (nowHint == Hint::HELP) ToHint(Hint::PAUSE, WorldPointUnderScreen(s));
}

void Game::HintScoreOnce() {
  if (score < 1 || !txtScore || Shown(Hint::POINT)) return;
  auto* rect = dynamic_cast<oil::RectTransform*>(&txtScore->transform());
  if (rect) rect->ApplyAnchoringUpwards();
  oil::Vector3 p = txtScore->transform().position();
  ToHint(Hint::POINT, WorldPointUnderScreen({p.x, p.y}));
}

void Game::SetPlayButtonsUsable(bool flg) {
  SetUsable(menuButton, flg);
  SetUsable(helpButton, flg);
}
