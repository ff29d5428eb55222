// The whole loop as a person plays it, driven by taps on the shown elements by name:
// title -> New -> game-start -> play -> pause -> Save -> title -> Continue, headless and in a
// real window. Each stage is checked in the state dump of a run that stops there.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ProgramRun.h"
#include "support/TemporaryDirectory.h"

namespace {

using Json = nlohmann::json;

struct Stage {
  int frames;
  const char* scene;
  std::vector<const char*> menus;  // the shown menus, in scene order
};

std::vector<std::string> MenuNames(const Json& state) {
  std::vector<std::string> names;
  for (const Json& m : state["menus"]) names.push_back(m["name"]);
  return names;
}

class GameLoopTest : public ::testing::Test {
 protected:
  void WriteScript(const std::string& text) { std::ofstream(dir_.File("script.txt")) << text; }
  // Runs the script for `frames` frames in a fresh data folder and reads the dump at the end.
  Json RunTo(const std::string& args, int frames, const std::string& env = "") {
    std::string data = dir_.File("data" + std::to_string(frames));
    oil::test::ProgramRun r = oil::test::RunProgram(
        OILPOOL_BINARY,
        args + " --screen 540x960 --dpi 216 --hints off --fixed-dt 0.0166667 --seed 1 --script " +
            dir_.File("script.txt") + " --frames " + std::to_string(frames) + " --data-dir " +
            data + " --dump-state " + dir_.File("state.json"),
        env);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
    std::ifstream in(dir_.File("state.json"));
    return Json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
  }
  void ExpectStages(const std::string& args, const std::vector<Stage>& stages,
                    const std::string& env = "") {
    for (const Stage& s : stages) {
      SCOPED_TRACE("frame " + std::to_string(s.frames));
      Json state = RunTo(args, s.frames, env);
      ASSERT_FALSE(state.is_discarded());
      EXPECT_EQ(state["Game"]["scene"], s.scene);
      EXPECT_EQ(MenuNames(state), std::vector<std::string>(s.menus.begin(), s.menus.end()));
    }
  }
  oil::test::TemporaryDirectory dir_;
};

const char* kNewGame =
    "f120 tap New\n"
    "f200 tap Next\n"
    "f320 tap MenuDL\n"
    "f400 tap Back\n";

const std::vector<Stage> kNewGameStages = {
    {150, "LEVEL", {"PlayCanvas", "LevelCanvas"}},
    {250, "PLAY", {"PlayCanvas"}},
    {360, "PAUSE", {"PlayCanvas", "PauseCanvas"}},
    {460, "PLAY", {"PlayCanvas"}},
};

TEST_F(GameLoopTest, NewFromTheTitleReachesPlayAndThePauseScreenAndBack) {
  WriteScript(kNewGame);
  ExpectStages("--headless", kNewGameStages);
}

TEST_F(GameLoopTest, TheSameLoopRunsInARealWindow) {
  oil::test::XvfbDisplay display(1280, 1024);
  if (!display.available()) GTEST_SKIP() << "Xvfb is not installed";
  WriteScript(kNewGame);
  ExpectStages("", kNewGameStages, display.Environment());
}

// The demo's chain earns a level and a record; saving from the pause returns to the title,
// and Continue brings back the level, the score and the record.
TEST_F(GameLoopTest, SaveFromThePauseThenContinueResumesTheGame) {
  std::ifstream demo(OILPOOL_SOURCE_DIR "/assets/Demo/Play.txt");
  WriteScript(std::string(std::istreambuf_iterator<char>(demo), {}) +
              "f1260 tap MenuDL\n"
              "f1320 tap Save\n"
              "f1380 tap Button_00\n"  // Yes
              "f1560 tap Button_Continue\n"
              "f1640 tap Next\n");
  ExpectStages("--headless --start play", {{1420, "TITLE", {"TitleCanvas"}}});
  Json played = RunTo("--headless --start play", 1700);
  EXPECT_EQ(played["Game"]["scene"], "PLAY");
  EXPECT_FLOAT_EQ(played["Game"]["level"].get<float>(), 1.7f);
  EXPECT_EQ(played["Game"]["score"], 1201);
  EXPECT_NEAR(played["Game"]["recordSize"].get<float>(), 2.2f, 0.01f);
}

}  // namespace
