// The automatic player and the title's attract mode in the built program: it plays through
// every screen to bursts and level-ups, repeats its game for a seed, and a demo game on the
// title leaves the player's store as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/io/SettingsStore.h"
#include "support/ProgramRun.h"
#include "support/TemporaryDirectory.h"

namespace {

using Json = nlohmann::json;

std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const char* kFixed = " --headless --fixed-dt 0.0166667 --seed 1";

oil::test::ProgramRun RunGame(const std::string& args) {
  return oil::test::RunProgram(OILPOOL_BINARY, args + kFixed);
}

struct PlayCase {
  const char* name;
  const char* args;
};

void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

class AutoPlayTest : public testing::TestWithParam<PlayCase> {};

// 100 seconds of play: past the title (or straight in), the game-start screen, the first
// game's help and the hints (when on), to scoring bursts and a level-up, never held on a screen.
TEST_P(AutoPlayTest, PlaysThroughEveryScreenToBurstsAndALevelUp) {
  oil::test::TemporaryDirectory dir;
  oil::test::ProgramRun r =
      RunGame(std::string("--autoplay --frames 6000 ") + GetParam().args + " --data-dir " +
              dir.Path() + " --dump-state " + dir.File("state.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
  Json state = Json::parse(ReadAll(dir.File("state.json")));
  const Json& game = state["Game"];
  EXPECT_GT(game["recordSize"].get<float>(), game["startLevel"].get<float>());  // a burst scored
  EXPECT_GT(game["level"].get<float>(), game["startLevel"].get<float>() + 0.05f);
  // Much of the time went to play, not to waiting on a screen (the hints hold play a while).
  EXPECT_GT(game["playTime"].get<float>(), 35.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, AutoPlayTest,
    testing::Values(PlayCase{"FromTheTitleWithHints", ""},
                    PlayCase{"StraightIntoPlayWithoutHints", "--start play --hints off"}),
    [](const testing::TestParamInfo<PlayCase>& param) { return std::string(param.param.name); });

// In a window the player's input goes the same way, through the window's screen.
TEST(AutoPlay, PlaysInARealWindow) {
  oil::test::XvfbDisplay display(1280, 1024);
  if (!display.available()) GTEST_SKIP() << "Xvfb is not installed";
  oil::test::TemporaryDirectory dir;
  oil::test::ProgramRun r = oil::test::RunProgram(
      OILPOOL_BINARY,
      "--autoplay --frames 3000 --fixed-dt 0.0166667 --seed 1 --screen 480x800 --data-dir " +
          dir.Path() + " --dump-state " + dir.File("state.json"),
      display.Environment() + " SDL_RENDER_DRIVER=software");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  Json state = Json::parse(ReadAll(dir.File("state.json")));
  EXPECT_GT(state["Game"]["recordSize"].get<float>(), state["Game"]["startLevel"].get<float>());
}

TEST(AutoPlay, RepeatsItsGameForASeed) {
  oil::test::TemporaryDirectory dir;
  for (const char* run : {"a", "b"}) {
    oil::test::ProgramRun r = RunGame(std::string("--autoplay --frames 1500 --data-dir ") +
                                      dir.File(std::string("data-") + run) + " --dump-state " +
                                      dir.File(std::string(run) + ".json"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
  }
  EXPECT_EQ(ReadAll(dir.File("a.json")), ReadAll(dir.File("b.json")));
}

// A saved game of the player's: level 2.5, 1234 points, a 3.21 cm record, 456 s of play.
void WriteSavedGame(const std::string& dataDir) {
  std::filesystem::create_directories(dataDir);
  ASSERT_TRUE(oil::SettingsStore::Open(dataDir + "/settings.db").ok());
  oil::SettingsStore::SetFloat("Level", 2.5f);
  oil::SettingsStore::SetInt("Score", 1234);
  oil::SettingsStore::SetFloat("RecordSize", 3.21f);
  oil::SettingsStore::SetFloat("PlayTime", 456);
  oil::SettingsStore::SetInt("AlreadyPlay", 1);
  ASSERT_TRUE(oil::SettingsStore::Close().ok());
}

// Without a data folder of its own the player plays in the player's folder, on a copy of the
// store: their saved game is there to continue, and the file stays byte for byte as it was.
TEST(AutoPlay, InThePlayersOwnFolderLeavesTheirStoreAsItWas) {
  oil::test::TemporaryDirectory home;
  const std::string folder = home.File("oilpool");
  WriteSavedGame(folder);
  const std::string before = ReadAll(folder + "/settings.db");
  oil::test::ProgramRun r = oil::test::RunProgram(
      OILPOOL_BINARY,
      std::string("--autoplay --frames 2400 --dump-state ") + home.File("state.json") + kFixed,
      "XDG_DATA_HOME=" + home.Path());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_GT(Json::parse(ReadAll(home.File("state.json")))["Game"]["playTime"].get<float>(), 456);
  EXPECT_EQ(ReadAll(folder + "/settings.db"), before);
}

struct WakeCase {
  const char* name;
  const char* input;  // a person's input, script lines
  int at;             // its frame
  bool demoScores;    // the demo has played long enough to burst
};

void PrintTo(const WakeCase& c, std::ostream* os) { *os << c.name; }

class AttractModeTest : public testing::TestWithParam<WakeCase> {};

// A minute on the title without input starts a demo game (New over the saved game, through
// the real screens); the person's input returns to the title in the very next frame, showing
// the saved game, and the store is byte for byte what a run without a demo leaves.
TEST_P(AttractModeTest, ADemoGameOnTheIdleTitleLeavesThePlayersStoreAsItWas) {
  const WakeCase& c = GetParam();
  oil::test::TemporaryDirectory dir;
  WriteSavedGame(dir.File("start"));
  for (const char* run : {"plain", "demo"})
    std::filesystem::copy(dir.File("start"), dir.File(run),
                          std::filesystem::copy_options::recursive);

  oil::test::ProgramRun plain = RunGame("--frames 300 --data-dir " + dir.File("plain"));
  ASSERT_EQ(plain.exitCode, 0) << plain.output;

  std::ofstream(dir.File("wake.txt")) << c.input;
  oil::test::ProgramRun demo =
      RunGame("--verbose --frames " + std::to_string(c.at + 2) + " --data-dir " + dir.File("demo") +
              " --script " + dir.File("wake.txt") + " --dump-state " + dir.File("state.json"));
  ASSERT_EQ(demo.exitCode, 0) << demo.output;
  EXPECT_EQ(demo.output.find("[error]"), std::string::npos) << demo.output;
  size_t begin = demo.output.find("attract mode: a demo game");
  size_t end = demo.output.find("attract mode: back to the title");
  ASSERT_NE(begin, std::string::npos) << demo.output;
  ASSERT_NE(end, std::string::npos) << demo.output;
  std::string during = demo.output.substr(begin, end - begin);
  EXPECT_EQ(during.find("Report"), std::string::npos) << "the demo reported to the game service";
  if (c.demoScores) {
    EXPECT_NE(during.find("COMBO"), std::string::npos) << during;
  }

  Json state = Json::parse(ReadAll(dir.File("state.json")));
  EXPECT_EQ(state["Game"]["scene"], "TITLE");
  EXPECT_FLOAT_EQ(state["Game"]["level"].get<float>(), 2.5f);
  EXPECT_EQ(state["Game"]["score"], 1234);
  std::string title = state["canvases"].dump();
  EXPECT_NE(title.find("Score: 1234"), std::string::npos) << title;
  EXPECT_NE(title.find("Record: 3.21 cm"), std::string::npos) << title;
  EXPECT_EQ(ReadAll(dir.File("demo/settings.db")), ReadAll(dir.File("plain/settings.db")));
}

// The demo starts about 60 s (3600 frames) after the title appears.
INSTANTIATE_TEST_SUITE_P(
    Wakes, AttractModeTest,
    testing::Values(WakeCase{"ByATapAfterHalfAMinuteOfDemo", "f5400 press 240 400\nf5401 release\n",
                             5400, true},
                    WakeCase{"ByAKey", "f3900 key Space\n", 3900, false},
                    WakeCase{"ByATouch", "f3900 touch 1 down 100 700\nf3901 touch 1 up 100 700\n",
                             3900, false}),
    [](const testing::TestParamInfo<WakeCase>& param) { return std::string(param.param.name); });

}  // namespace
