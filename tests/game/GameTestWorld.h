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
#include "widgets/MyCanvas.h"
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

  // Leaves the level screen (the game start or a level-up) through its "Next" button, as a
  // player does once the screen takes input; play goes on in the frame of the release.
  void PressNext() {
    for (int i = 0; i < 120 && !LevelScreenTakesInput(); ++i) RunFrames(1);
    Script("f1 tap Next");
    RunFrames(2);
  }
  // PressNext, then the frames until the screen has faded out and the pool takes taps again.
  void PressNextAndWait() {
    PressNext();
    for (int i = 0;
         i < 120 && Game::canvasLevel && Game::canvasLevel->mode != MyCanvas::MODE::STANDBY; ++i)
      RunFrames(1);
    RunFrames(1);  // a frame of play with the pointer off any interface
  }

  static bool LevelScreenTakesInput() {
    return Game::canvasLevel && Game::canvasLevel->mode == MyCanvas::MODE::INPUT;
  }

 private:
  static TestWorldOptions ResetFirst(TestWorldOptions options) {
    Game::ResetRecord();
    Application::showHints = true;
    MUI::IsDialog = false;
    MUI::dialogsBeneath.clear();
    MUI::IsFade = false;
    MUI::IsFlash = false;
    ScreenFit::mode = ScreenFit::MODE::NOP;
    ScreenFit::sceneInitCount = 3;
    MyTouch::selectedGameObject.Reset();
    return options;
  }
};

}  // namespace oil::test
