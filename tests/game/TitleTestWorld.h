#pragma once
// The game scene from its first frame, as a player meets it: the title after the warm-up,
// then taps on shown interface elements by name, as the scripted input does them.
#include <gtest/gtest.h>

#include <string>

#include "GameTestWorld.h"
#include "PoolTestWorld.h"
#include "platform/device/Screen.h"
#include "platform/ui/ShownElements.h"
#include "presentation/MUI.h"
#include "widgets/MyCanvas.h"

namespace oil::test {

class TitleTestWorld : public GameTestWorld {
 public:
  // Seconds a dialog or canvas takes to fade in or out (0.5), with room to spare.
  static constexpr float kFade = 0.6f;

  // `saved` writes the store before the first frame, where the saved game is loaded.
  template <class Save>
  explicit TitleTestWorld(Save saved) : GameTestWorld(PoolTestWorld::Phone()) {
    saved();
    RunFrames(kWarmUpFrames);
    RunFor(1.2f);  // the title canvas has faded in
  }
  TitleTestWorld() : TitleTestWorld([] {}) {}

  void RunFor(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f) + 1); }

  bool Shown(const std::string& name) { return FindShownElement(scene(), name).has_value(); }

  // A tap on the shown element (press, release in the next frame), then a frame for the
  // scene handler to collect it.
  void Tap(const std::string& name) {
    ASSERT_TRUE(Shown(name)) << name << " is not shown";
    Script("f1 tap " + name + "\n");
    RunFrames(3);
  }
  // A tap on the dimmed screen beside a dialog, once it takes such taps.
  void TapBeside() {
    RunFor(kFade + MyCanvas::SCREEN_CANCEL_DELAY);
    // Near the top left: the banner takes the bottom of the title screen.
    std::string corner = "8 " + std::to_string(oil::Screen::height - 8);
    Script("f1 press " + corner + "\nf2 release " + corner + "\n");
    RunFrames(3);
  }
  // The first game opens the help pages over the game-start screen: a tap closes them.
  void CloseHelp() {
    RunFor(kFade);
    if (MUI::IsDialog && MUI::dialogKey == "Help") Tap("Button_00");
  }
  // The game-start screen asks for a tap on "Next" where there is one.
  void PassGameStart() {
    CloseHelp();
    RunFor(kFade);
    if (Shown("Next")) Tap("Next");
  }
  // From the title into a running game, as a player does it, with no balloon waiting.
  void StartNewGame() {
    Application::showHints = false;
    Tap("New");
    PassGameStart();
    ASSERT_EQ(Game::scene, Game::SCENE::PLAY);
  }
  // The play screen's menu corner opens the pause screen.
  void OpenPause() {
    RunFor(kFade);
    Tap("MenuDL");
    ASSERT_EQ(Game::scene, Game::SCENE::PAUSE);
    RunFor(kFade);
  }
};

}  // namespace oil::test
