#pragma once
// The real game scene in a headless test world, with the process-wide game state put back to
// its start-up values first and again at the end (the state outlives one world when tests
// share a process).
#include "game/Game.h"
#include "game/ScreenFit.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "presentation/MUI.h"
#include "support/TestWorld.h"
#include "widgets/MyTouch.h"

namespace oil::test {

class GameTestWorld : public TestWorld {
 public:
  // Frames the game waits before it lays out the field and shows the title.
  static constexpr int kWarmUpFrames = 5;

  explicit GameTestWorld(TestWorldOptions options = {}) : TestWorld(ResetFirst(options)) {
    LoadScene("Scene/Game");
  }

  ~GameTestWorld() {
    Game::ResetRecord();
    Application::showHints = true;
  }

  Game& game() { return *scene().FindObjectOfType<Game>(); }

 private:
  static TestWorldOptions ResetFirst(TestWorldOptions options) {
    Game::ResetRecord();
    Application::showHints = true;
    MUI::IsDialog = false;
    MUI::IsFade = false;
    MUI::IsFlash = false;
    ScreenFit::mode = ScreenFit::MODE::NOP;
    ScreenFit::sceneInitCount = 3;
    MyTouch::selectedGameObject.Reset();
    return options;
  }
};

}  // namespace oil::test
