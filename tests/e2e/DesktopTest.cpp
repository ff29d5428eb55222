// The game as a desktop program, in real windows under Xvfb with a window manager, played
// through the window system as a person would (xdotool's keys, Alt+F4, minimising), through
// signals, and with a game controller (SDL's virtual joystick, pressed by the script).
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>

#include "platform/core/Json.h"
#include "support/DesktopSession.h"
#include "support/TemporaryDirectory.h"

namespace {

using oil::test::BackgroundProgram;
using oil::test::DesktopSession;
using oil::test::ProgramRun;

oil::Json ReadJson(const std::string& file) {
  std::ifstream in(file);
  return oil::Json::parse(in, nullptr, false);
}

void Sleep(double seconds) { usleep(static_cast<useconds_t>(seconds * 1e6)); }

class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!desktop_.available()) GTEST_SKIP() << "Xvfb, Openbox, xdotool or xprop is not installed";
  }
  // The game in a window of its own on the desktop, with a fresh data folder.
  std::unique_ptr<BackgroundProgram> Start(const std::string& args, const std::string& log) {
    return std::make_unique<BackgroundProgram>(OILPOOL_BINARY,
                                               "--data-dir " + dir_.Path() + " " + args,
                                               desktop_.Environment(), dir_.File(log));
  }
  std::string Script(const std::string& text) {
    std::string file = dir_.File("script" + std::to_string(++scripts_) + ".txt");
    std::ofstream(file) << text;
    return file;
  }
  // The game's record as the state dump of a run saw it at its end.
  oil::Json Record(const std::string& dump) {
    oil::Json state = ReadJson(dir_.File(dump));
    EXPECT_TRUE(state.is_object()) << dump;
    return state.is_object() ? state["Game"] : oil::Json::object();
  }

  DesktopSession desktop_{1920, 1080};
  oil::test::TemporaryDirectory dir_;
  int scripts_ = 0;
};

// Without a display a window run stops at once, saying why and what to do, instead of
// running unseen for ever.
TEST(NoDisplay, AWindowRunSaysSoAndExitsWithTwo) {
  oil::test::TemporaryDirectory dir;
  ProgramRun r = oil::test::RunProgram(
      OILPOOL_BINARY, "--data-dir " + dir.Path(),
      "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy");
  EXPECT_EQ(r.exitCode, 2) << r.output;
  EXPECT_NE(r.output.find("no display found"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
}

struct LeaveCase {
  const char* name;
  int signal;  // 0: Alt+F4 through the window manager
};

class LeavingMidGame : public DesktopTest, public ::testing::WithParamInterface<LeaveCase> {};

// Whatever ends it, the game played since the last level screen is kept: the next start
// continues with the play time and the score of the moment it ended.
TEST_P(LeavingMidGame, ARestartContinuesWithThePlayTimeAndScoreOfTheEnd) {
  auto game = Start(
      "--start play --hints off --autoplay --seed 3 --screen 450x800 "
      "--dump-state " +
          dir_.File("end.json"),
      "run.log");
  std::string window = desktop_.WaitForWindow();
  ASSERT_FALSE(window.empty());
  Sleep(9);  // past the game-start screen, well into play
  if (GetParam().signal) game->Signal(GetParam().signal);
  else desktop_.Xdotool("key --clearmodifiers alt+F4");
  ProgramRun ended = game->Wait(20);
  ASSERT_EQ(ended.exitCode, 0) << ended.output;
  oil::Json end = Record("end.json");
  ASSERT_TRUE(end.contains("playTime"));
  EXPECT_GT(end["playTime"].get<float>(), 1.0f) << "it played";
  EXPECT_NE(end["scene"], "TITLE");

  ProgramRun again = oil::test::RunProgram(
      OILPOOL_BINARY, "--headless --start play --hints off --frames 10 --data-dir " + dir_.Path() +
                          " --dump-state " + dir_.File("restart.json"));
  ASSERT_EQ(again.exitCode, 0) << again.output;
  oil::Json restart = Record("restart.json");
  EXPECT_EQ(restart["score"], end["score"]);
  EXPECT_NEAR(restart["playTime"].get<float>(), end["playTime"].get<float>(), 1e-3f);
  EXPECT_EQ(restart["level"], end["level"]);
}

INSTANTIATE_TEST_SUITE_P(Desktop, LeavingMidGame,
                         ::testing::Values(LeaveCase{"AltF4", 0}, LeaveCase{"SIGTERM", SIGTERM},
                                           LeaveCase{"SIGINT", SIGINT},
                                           LeaveCase{"SIGHUP", SIGHUP}),
                         [](const auto& p) { return std::string(p.param.name); });

// Minimised, the game waits on the pause screen; a game left alone plays on.
TEST_F(DesktopTest, LosingTheWindowOpensThePauseScreen) {
  for (bool minimise : {false, true}) {
    SCOPED_TRACE(minimise ? "minimised" : "left alone");
    std::string dump = minimise ? "minimised.json" : "alone.json";
    auto game = Start("--start play --hints off --seed 1 --screen 450x800 --script " +
                          Script("4s tap Next\n") + " --dump-state " + dir_.File(dump),
                      "focus.log");
    std::string window = desktop_.WaitForWindow();
    ASSERT_FALSE(window.empty());
    Sleep(7);
    if (minimise) {
      desktop_.Xdotool("windowminimize --sync " + window);
      Sleep(1.5);
      desktop_.Xdotool("windowactivate --sync " + window);
      Sleep(1);
    }
    game->Signal(SIGTERM);
    ProgramRun ended = game->Wait(20);
    ASSERT_EQ(ended.exitCode, 0) << ended.output;
    EXPECT_EQ(Record(dump)["scene"], minimise ? "PAUSE" : "PLAY");
  }
}

// Real key presses through the window system: Escape opens the quit question on the title
// and closes it again as "No" would; Return alone on the title presses nothing, in the
// question it is "Yes".
TEST_F(DesktopTest, EscapeAndReturnWalkTheDialogs) {
  auto game = Start("--hints off --screen 450x800", "keys.log");
  std::string window = desktop_.WaitForWindow();
  ASSERT_FALSE(window.empty());
  Sleep(6);  // the title is up
  for (const char* key : {"Escape", "Escape", "Return"}) {
    desktop_.Xdotool(std::string("key --window ") + window + " " + key);
    Sleep(2);
  }
  EXPECT_TRUE(game->running()) << "the quit question was closed before Return";
  desktop_.Xdotool("key --window " + window + " Escape");
  Sleep(2);
  desktop_.Xdotool("key --window " + window + " Return");
  ProgramRun ended = game->Wait(10);
  EXPECT_EQ(ended.exitCode, 0) << ended.output;
  EXPECT_FALSE(game->running()) << "Return answered \"Yes\"";
}

TEST_F(DesktopTest, AQuickAltEnterSwitchesFullscreenEveryTime) {
  auto game = Start("--start play --hints off --screen 450x800", "fullscreen.log");
  std::string window = desktop_.WaitForWindow();
  ASSERT_FALSE(window.empty());
  Sleep(3);
  int switched = 0;
  for (int i = 0; i < 10; ++i) {
    std::string before = desktop_.WindowSize(window);
    desktop_.Xdotool("key --window " + window + " --delay 5 alt+Return");
    for (int wait = 0; wait < 30 && desktop_.WindowSize(window) == before; ++wait) Sleep(0.1);
    Sleep(0.5);
    if (desktop_.WindowSize(window) != before) ++switched;
  }
  EXPECT_EQ(switched, 10);
  game->Signal(SIGTERM);
  EXPECT_EQ(game->Wait(10).exitCode, 0);
}

// The next start opens where the last one ended: the same size and place, fullscreen or not;
// --fullscreen and --window choose for this start; the window never shrinks below a size
// that shows the game.
TEST_F(DesktopTest, TheWindowIsRememberedBetweenRuns) {
  auto first = Start("--hints off", "window1.log");
  std::string window = desktop_.WaitForWindow();
  ASSERT_FALSE(window.empty());
  desktop_.Xdotool("windowsize --sync " + window + " 500 760");
  desktop_.Xdotool("windowmove --sync " + window + " 300 120");
  Sleep(1);
  // The window manager keeps a person's resizing above this.
  EXPECT_NE(desktop_.Property(window, "WM_NORMAL_HINTS").find("minimum size: 270 by 480"),
            std::string::npos)
      << desktop_.Property(window, "WM_NORMAL_HINTS");
  first->Signal(SIGTERM);
  ASSERT_EQ(first->Wait(10).exitCode, 0);

  struct Step {
    const char* flags;
    const char* size;
  } steps[] = {
      {"", "500x760"}, {"--fullscreen", "1920x1080"}, {"", "1920x1080"}, {"--window", "500x760"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.flags);
    auto game = Start(std::string("--hints off ") + step.flags, "window2.log");
    std::string again = desktop_.WaitForWindow();
    ASSERT_FALSE(again.empty());
    Sleep(2);
    EXPECT_EQ(desktop_.WindowSize(again), step.size);
    game->Signal(SIGTERM);
    ASSERT_EQ(game->Wait(10).exitCode, 0);
  }
  oil::Json kept = ReadJson(dir_.File("window.json"));
  EXPECT_EQ(kept["width"], 500);
  EXPECT_EQ(kept["fullscreen"], false);
  // Where it was moved to, give or take the frame the window manager puts around it.
  EXPECT_NEAR(kept["x"].get<int>(), 300, 40) << kept.dump();
  EXPECT_NEAR(kept["y"].get<int>(), 120, 40) << kept.dump();
}

// A whole visit with the pad alone, through SDL's game-controller path (the script presses a
// virtual joystick): New on the title, Next on the game-start screen, a stir (A held while
// the stick moves the pointer), Start for the pause screen, the d-pad to "Save", and "Yes".
TEST_F(DesktopTest, AGamepadPlaysFromTheTitleToASavedGame) {
  // The clock is the frames' (--fixed-dt), so the script meets the screens as it would
  // headless, however fast the window draws. It is quick after the game-start screen: in
  // this run SDL stops passing the virtual joystick's changes on after about 11 seconds.
  std::string script = Script(
      "4s pad A\n"  // shows the focus, on "New"
      "5s pad A\n"
      "9s pad A\n"  // "Next"
      "9.2s stick 0.6 0.3\n"
      "9.3s pad A down\n"
      "9.6s stick 0 0\n"
      "9.7s pad A up\n"  // a stir
      "9.9s pad Start\n"
      "10.4s pad DpadRight\n"  // from "Back" to "Save"
      "10.6s pad A\n"
      "11.2s pad A\n");  // "Yes"
  auto game = Start(
      "--verbose --hints off --seed 1 --screen 450x800 --fixed-dt 0.0166667 --frames 900 "
      "--script " +
          script + " --dump-state " + dir_.File("pad.json"),
      "pad.log");
  ProgramRun ended = game->Wait(60);
  ASSERT_EQ(ended.exitCode, 0) << ended.output;
  EXPECT_NE(ended.output.find("game controller: Oilpool scripted pad"), std::string::npos)
      << ended.output;
  oil::Json end = Record("pad.json");
  EXPECT_EQ(end["scene"], "TITLE") << "saved, and back on the title";
  ProgramRun again = oil::test::RunProgram(
      OILPOOL_BINARY, "--headless --start play --hints off --frames 10 --data-dir " + dir_.Path() +
                          " --dump-state " + dir_.File("continued.json"));
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_GT(Record("continued.json")["playTime"].get<float>(), 0.5f) << "the saved game played";
}

}  // namespace
