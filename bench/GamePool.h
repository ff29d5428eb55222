#pragma once
// The real game scene, headless, on the screens a player meets: into play as the headless demo
// gets there (past the title, on from the game-start screen), then a pool filled with a given
// number of drops on a grid between the bottom wall and the goal line, and the screen to
// measure opened as the player opens it. For benchmarks of whole frames and of the game's
// own physics world.
#include <time.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/Oil.h"
#include "game/ScreenFit.h"
#include "platform/core/Random.h"
#include "platform/device/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "presentation/MUI.h"
#include "support/TestWorld.h"
#include "widgets/MyTouch.h"

namespace bench {

constexpr int kFramesToGameStart = 35;  // as the demo's script taps "Next"
constexpr int kFramesToPlay = 240;
constexpr int kFramesToFadeIn = 60;  // a screen's canvas or dialog fades in within 0.5 s
constexpr int kFramesBetweenBursts = 20;
constexpr int kFramesBetweenPopups = 10;

inline double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

enum class Screen { Title, GameStart, Play, BusyChain, Help, Pause, LevelUp, Record, Ending };

struct Case {
  Screen screen;
  int drops;
  int width = 1080, height = 1920;
  float dpi = 432;
  const char* name = "";
};

class PlayingPool {
 public:
  explicit PlayingPool(const Case& c) : case_(c), world_(ResetFirst(c)) {
    // Into play as the headless demo gets there: past the title, on from the game-start
    // screen; the first game's help shows only for the help screen.
    oil::Application::startMode = c.screen == Screen::Title ? "title" : "play";
    oil::Application::showHints = c.screen == Screen::Help;
    Game::scene = Game::SCENE::INIT;
    world_.LoadScene("Scene/Game");
    if (c.screen == Screen::Title || c.screen == Screen::GameStart || c.screen == Screen::Help) {
      world_.RunFrames(kFramesToGameStart + kFramesToFadeIn);
      return;
    }
    world_.Script("f" + std::to_string(kFramesToGameStart) + " tap Next");
    world_.RunFrames(kFramesToPlay);
    for (oil::GameObject* o : oil::GameObject::FindGameObjectsWithTag("Oil")) oil::Destroy(o);
    world_.RunFrames(1);
    Game::level = Game::startLevel;
    // Room for every drop: a grid over the water between the bottom wall and the goal line,
    // drops 0.7 of their spacing across, the top row a spacing below the line so that no drop
    // reaches it (a drop whose lower edge passes the line bursts and is lost).
    const oil::Rect stir = Game::rectStir;
    float goalZ = Game::objGoalLine->transform().position().z;
    float depth = goalZ - stir.y - 0.5f;
    spacing_ = std::sqrt(stir.width * depth / static_cast<float>(c.drops));
    size_ = 0.7f * spacing_;
    int columns = std::max(1, static_cast<int>(stir.width / spacing_));
    for (int i = 0; i < c.drops; ++i)
      Place(stir.x + spacing_ * (0.5f + static_cast<float>(i % columns)),
            stir.y + spacing_ * (0.5f + static_cast<float>(i / columns)));
    StayInPlay();
    world_.RunFrames(30);
    if (c.screen == Screen::BusyChain) PressFinger();
    OpenScreen();
  }

  void Frame() {
    ++frame_;
    if (InPlayCase()) {
      if (frame_ % kFramesBetweenBursts == 0) BurstOne();
      game().countSpawn = 0;  // the drop count holds: no timed spawns
      StayInPlay();
    }
    if (case_.screen == Screen::BusyChain) {
      if (frame_ % kFramesBetweenPopups == 0) PopupOverOne();
      MoveFinger();
    }
    world_.RunFrames(1);
  }

  // The game shows the screen the case measures.
  bool OnScreen() const {
    switch (case_.screen) {
      case Screen::Play:
      case Screen::BusyChain: return Game::scene == Game::SCENE::PLAY && !Game::IsPause;
      case Screen::Help: return MUI::IsDialog && MUI::dialogKey == "Help";
      case Screen::Pause: return Game::scene == Game::SCENE::PAUSE;
      case Screen::LevelUp: return Game::scene == Game::SCENE::LEVEL;
      case Screen::Record: return Game::scene == Game::SCENE::RECORD;
      case Screen::Title: return Game::scene == Game::SCENE::TITLE;
      case Screen::GameStart: return Game::scene == Game::SCENE::LEVEL;
      case Screen::Ending: return MUI::IsDialog && MUI::dialogKey == "Ending";
    }
    return false;
  }

  // Frames of play in which nothing bursts, spawns or leaves play: the pool settles.
  void Settle(int frames) {
    for (int i = 0; i < frames; ++i) {
      game().countSpawn = 0;
      StayInPlay();
      world_.RunFrames(1);
    }
  }

  oil::test::TestWorld& world() { return world_; }

  static int DropsAlive() {
    return static_cast<int>(oil::GameObject::FindGameObjectsWithTag("Oil").size());
  }

 private:
  // The game's record and the services' state outlive a world: each case starts afresh.
  static oil::test::TestWorldOptions ResetFirst(const Case& c) {
    Game::ResetRecord();
    MUI::IsDialog = false;
    MUI::IsFade = false;
    MUI::IsFlash = false;
    ScreenFit::mode = ScreenFit::MODE::NOP;
    ScreenFit::sceneInitCount = 3;
    MyTouch::selectedGameObject.Reset();
    return {.width = c.width, .height = c.height, .dpi = c.dpi};
  }

  Game& game() { return *world_.scene().FindObjectOfType<Game>(); }
  bool InPlayCase() const {
    return case_.screen == Screen::Play || case_.screen == Screen::BusyChain;
  }

  // The scores of the chain would raise the level and set records, whose screens pause
  // play; the opening fade (and any flash) would cover the screen with one more blended copy.
  static void StayInPlay() {
    Game::score = 0;
    Game::recordSize = 2 * Game::maxOilSize;
    MUI::IsFade = false;
    MUI::IsFlash = false;
  }

  // As the player gets there: the corner buttons, or the game's own reasons.
  void OpenScreen() {
    switch (case_.screen) {
      case Screen::Pause: world_.Script("f1 tap MenuDL"); break;
      case Screen::LevelUp: Game::ToLevel(0.1f); break;
      case Screen::Record: Game::DispRecord(Game::recordSize + 1); break;
      case Screen::Ending: Game::ToLevel(Game::clearLevel - Game::level); break;
      default: return;
    }
    world_.RunFrames(kFramesToFadeIn);
  }

  void Place(float x, float z) {
    oil::GameObject* ball = oil::Instantiate(*Game::PfOil, oil::Vector3(x, 0.5f, z),
                                             oil::Quaternion::Euler({-90, 0, 0}))
                                .value();
    ball->transform().SetLocalScale({size_, size_, std::min(1.0f, size_)});
    ball->GetComponent<Oil>()->defaultScale = size_;
  }

  static oil::GameObject* AnyDrop() {
    std::vector<oil::GameObject*> drops = oil::GameObject::FindGameObjectsWithTag("Oil");
    if (drops.empty()) return nullptr;
    return drops[static_cast<size_t>(oil::Random::Range(0, static_cast<int>(drops.size())))];
  }

  void BurstOne() {
    oil::GameObject* chosen = AnyDrop();
    if (!chosen) return;
    oil::Vector3 at = chosen->transform().position();
    Game::combo = Game::combo % 10 + 1;  // links of a long chain, pitch and points rising
    Game::NowBurst = true;
    chosen->GetComponent<Oil>()->Burst(true, true);
    Place(at.x, at.z);
  }

  // The label a tap on a drop shows.
  void PopupOverOne() {
    oil::GameObject* chosen = AnyDrop();
    if (!chosen) return;
    Oil* drop = chosen->GetComponent<Oil>();
    Game::DispPopup(chosen->transform().position(), std::to_string(drop->defaultScale) + "cm",
                    drop->id);
  }

  // A finger held on the pool, circling: the cursor trail follows it. The touch lock keeps it
  // from stirring new drops in, so the drop count holds.
  oil::Vector3 FingerAt() const {
    const oil::Rect stir = Game::rectStir;
    float turn = static_cast<float>(frame_) * 0.05f;
    return {stir.x + stir.width * (0.5f + 0.3f * std::cos(turn)), 0,
            stir.y + stir.height * (0.5f + 0.3f * std::sin(turn))};
  }
  void PressFinger() {
    const oil::Vector3 p = FingerAt();
    world_.Script("f1 press world " + std::to_string(p.x) + " " + std::to_string(p.z));
    world_.RunFrames(1);
  }
  void MoveFinger() {
    Game::touchLock = 1;
    const oil::Vector3 p = FingerAt();
    world_.Script("f1 move world " + std::to_string(p.x) + " " + std::to_string(p.z));
  }

  Case case_;
  oil::test::TestWorld world_;
  float spacing_ = 1, size_ = 0.7f;
  int frame_ = 0;
};

}  // namespace bench
