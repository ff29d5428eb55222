// The game as a desktop program, in real windows under Xvfb with a window manager, played
// through the window system as a person would (xdotool's keys, Alt+F4, minimising), through
// signals, and with a game controller (SDL's virtual joystick, pressed by the script).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "game/TapPick.h"
#include "platform/core/Json.h"
#include "support/DesktopSession.h"
#include "support/PadScript.h"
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
  std::unique_ptr<BackgroundProgram> Start(const std::string& args, const std::string& log,
                                           const std::string& dataDir = "") {
    return std::make_unique<BackgroundProgram>(
        OILPOOL_BINARY, "--data-dir " + (dataDir.empty() ? dir_.Path() : dataDir) + " " + args,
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

// A whole game with the pad alone, through SDL's game-controller path (the script presses a
// virtual joystick) in a window: New on the title, Next on the game-start screen, a stir (A
// held while the stick moves the pointer) that lays drops in the open water, a tap between
// two drops that merges them into one big enough to burst, a tap on its middle that bursts it
// for points, A past the new record, Start for the pause screen, the d-pad to "Save", and
// "Yes". The frames' clock (--fixed-dt) makes every run of the same script the same game, so
// the test first plays the opening to each tap, reads the pool from the state dump, and aims
// the next leg of the pointer at what it saw.
constexpr int kPadWidth = 450, kPadHeight = 800;
constexpr float kPadFrame = 0.0166667f;

struct Drop {
  oil::Vector2 at;  // on the pool: world x, z
  float size;
};

std::vector<Drop> Drops(const oil::Json& dump) {
  std::vector<Drop> out;
  for (const oil::Json& o : dump["scene"])
    if (o.value("name", "") == "Ball" && o.value("active", true))
      out.push_back({{o["position"][0].get<float>(), o["position"][2].get<float>()},
                     o["scale"][0].get<float>()});
  return out;
}

// Screen pixels (y up) of a point on the pool, from the world rectangle the screen shows.
oil::Vector2 OnScreen(const oil::Json& game, oil::Vector2 at) {
  const oil::Json& a = game["screenArea"];
  return {(at.x - a[0].get<float>()) / a[2].get<float>() * kPadWidth,
          (at.y - a[1].get<float>()) / a[3].get<float>() * kPadHeight};
}

// In the open middle of the screen: not under the corner buttons or the score.
bool Open(oil::Vector2 screen) {
  return screen.x > 0.1f * kPadWidth && screen.x < 0.9f * kPadWidth &&
         screen.y > 0.15f * kPadHeight && screen.y < 0.7f * kPadHeight;
}

// A point on the pool where a tap merges two drops into one big enough to burst: between two
// drops of nearly the same size whose edges nearly meet, the nearest two by the game's own
// rule, with the most room to spare against every other drop. None when no pair will do.
std::optional<oil::Vector2> MergeAim(const oil::Json& dump) {
  const oil::Json& game = dump["Game"];
  const float reach = game["limitCombineDistance"], sizes = game["limitDifferenceSize"];
  const float level = game["startLevel"];
  const std::vector<Drop> drops = Drops(dump);
  std::optional<oil::Vector2> best;
  float bestRoom = 0.1f;  // centimetres at least between the pair and any other drop
  for (size_t i = 0; i < drops.size(); ++i) {
    for (size_t j = i + 1; j < drops.size(); ++j) {
      const Drop &a = drops[i], &b = drops[j];
      // Margins for a drop still growing and for the pointer's last pixel.
      if (std::abs(a.size - b.size) > sizes - 0.03f) continue;
      if (std::hypot(a.size, b.size) < level + 0.15f) continue;
      const float apart = oil::Vector2::Distance(a.at, b.at);
      const float gap = apart - (a.size + b.size) / 2;
      if (gap / 2 > reach - 0.06f) continue;
      const oil::Vector2 tap = a.at + (b.at - a.at) * ((a.size + gap) / 2 / apart);
      if (!Open(OnScreen(game, tap))) continue;
      std::vector<float> edges;
      float room = 1e9f;
      for (size_t k = 0; k < drops.size(); ++k) {
        edges.push_back(oil::Vector2::Distance(drops[k].at, tap) - drops[k].size / 2);
        if (k != i && k != j) room = std::min(room, edges.back() - gap / 2);
      }
      auto [first, second] = NearestTwoByEdge(edges, reach);
      bool pair =
          std::minmax(first, second) == std::minmax(static_cast<int>(i), static_cast<int>(j));
      if (pair && room > bestRoom) {
        best = tap;
        bestRoom = room;
      }
    }
  }
  return best;
}

// The biggest drop that can burst near `near` (the merge's result); none when there is none.
std::optional<Drop> BurstAim(const oil::Json& dump, oil::Vector2 near) {
  std::optional<Drop> best;
  for (const Drop& d : Drops(dump))
    if (d.size >= dump["Game"]["startLevel"].get<float>() &&
        oil::Vector2::Distance(d.at, near) < 2.5f && (!best || d.size > best->size))
      best = d;
  return best;
}

// The serial number of the game's last drop at `frame`, from the state kept every few frames.
int SerialAt(const oil::Json& dump, int frame) {
  int serial = -1;
  for (const oil::Json& e : dump["every"])
    if (e["frame"].get<int>() <= frame) serial = e["Game"]["serialNumber"];
  return serial;
}

// The scenes a run went through, in order, from its state kept every few frames.
std::vector<std::string> ScenesVisited(const oil::Json& dump) {
  std::vector<std::string> scenes;
  for (const oil::Json& e : dump["every"]) {
    std::string scene = e["Game"]["scene"];
    if (scenes.empty() || scenes.back() != scene) scenes.push_back(scene);
  }
  return scenes;
}

TEST_F(DesktopTest, AGamepadPlaysFromTheTitleToASavedGame) {
  // The desktop's own pointer stays out of the window: moving over it would hide the focus.
  desktop_.Xdotool("mousemove 1919 1079");
  int runs = 0;
  // The script played to `frames` in the window, in a data folder of its own; its state dump.
  auto play = [&](const oil::test::PadScript& pad, int frames) {
    std::string name = "pad" + std::to_string(++runs);
    std::string data = dir_.File(name);
    auto game = Start(
        "--verbose --hints off --seed 1 --screen 450x800 --fixed-dt 0.0166667 "
        "--dump-every 10 --frames " +
            std::to_string(frames) + " --script " + Script(pad.text()) + " --dump-state " +
            dir_.File(name + ".json"),
        name + ".log", data);
    ProgramRun ended = game->Wait(600);
    EXPECT_EQ(ended.exitCode, 0) << ended.output;
    EXPECT_NE(ended.output.find("game controller: Oilpool scripted pad"), std::string::npos)
        << ended.output;
    return std::pair{ReadJson(dir_.File(name + ".json")), data};
  };

  oil::test::PadScript pad(kPadWidth, kPadHeight, kPadFrame);
  pad.Press(240, "A");  // shows the focus, on "New"
  pad.Press(300, "A");
  pad.Press(540, "A");  // "Next"
  // A stir across the open water between the pool's first drops and the goal line, slow
  // enough to lay a drop every half second.
  const float stirY = 0.77f * kPadHeight;
  const int stirStart = pad.Steer(560, {0.11f * kPadWidth, stirY});
  pad.Press(stirStart, "A", "down");
  const int stirEnd = pad.Steer(stirStart + 1, {0.89f * kPadWidth, stirY}, 0.3f);
  pad.Press(stirEnd, "A", "up");

  const int mergeTap = stirEnd + 120, burstTap = mergeTap + 240;
  oil::Json beforeMerge = play(pad, mergeTap + 2).first;
  ASSERT_TRUE(beforeMerge.is_object());
  const oil::Json& game = beforeMerge["Game"];
  ASSERT_EQ(game["scene"], "PLAY");
  // Each drop the game makes takes the next serial number; timed drops wait three seconds
  // after a stirred one, so at most one of them falls within the stir.
  EXPECT_GE(SerialAt(beforeMerge, stirEnd + 10) - SerialAt(beforeMerge, stirStart), 3)
      << "the stir laid drops along its way";
  for (const Drop& d : Drops(beforeMerge)) ASSERT_LT(d.size, game["startLevel"].get<float>());
  std::optional<oil::Vector2> merge = MergeAim(beforeMerge);
  ASSERT_TRUE(merge) << "no two drops to merge";
  pad.SteerToArriveIn(mergeTap, OnScreen(game, *merge));
  pad.Press(mergeTap, "A");

  oil::Json beforeBurst = play(pad, burstTap + 2).first;
  ASSERT_TRUE(beforeBurst.is_object());
  std::optional<Drop> big = BurstAim(beforeBurst, *merge);
  ASSERT_TRUE(big) << "the tap merged the two drops into one that can burst";
  EXPECT_EQ(beforeBurst["Game"]["score"], 0);
  pad.SteerToArriveIn(burstTap, OnScreen(beforeBurst["Game"], big->at));
  pad.Press(burstTap, "A");
  // Its points land after the token's flight; the new record waits five seconds for A.
  pad.Press(burstTap + 330, "A");
  pad.Press(burstTap + 360, "Start");
  pad.Press(burstTap + 390, "DpadRight");  // from "Back" to "Save"
  pad.Press(burstTap + 402, "A");
  pad.Press(burstTap + 440, "A");  // "Yes"

  auto [end, data] = play(pad, burstTap + 560);
  ASSERT_TRUE(end.is_object());
  EXPECT_GT(end["Game"]["score"].get<int>(), 0) << "the burst scored";
  EXPECT_GE(end["Game"]["recordSize"].get<float>(), end["Game"]["startLevel"].get<float>());
  std::vector<std::string> scenes = ScenesVisited(end);
  std::vector<std::string> tail(scenes.end() - std::min<size_t>(scenes.size(), 4), scenes.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"RECORD", "PLAY", "PAUSE", "TITLE"}))
      << "the record, play again, paused with Start, saved";

  ProgramRun again = oil::test::RunProgram(
      OILPOOL_BINARY, "--headless --start play --hints off --frames 10 --data-dir " + data +
                          " --dump-state " + dir_.File("continued.json"));
  ASSERT_EQ(again.exitCode, 0) << again.output;
  oil::Json continued = Record("continued.json");
  EXPECT_EQ(continued["score"], end["Game"]["score"]) << "the saved game kept the burst's points";
  EXPECT_GT(continued["playTime"].get<float>(), 5.0f);
}

}  // namespace
