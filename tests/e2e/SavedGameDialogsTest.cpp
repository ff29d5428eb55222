// A saved game that opens more than one dialog at once, in the built program: every dialog
// shown answers, one at a time, topmost first, and play goes on after the last.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/io/SettingsStore.h"
#include "support/ProgramRun.h"
#include "support/TemporaryDirectory.h"

namespace {

using Json = nlohmann::json;

std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A game saved past the clear level whose ending was never confirmed, on a device that has
// never started a game: Continue opens the ending and the first game's help together.
void SeedPastTheClearLevel(const std::string& dataDir) {
  ASSERT_TRUE(oil::SettingsStore::Open(dataDir + "/settings.db"));
  oil::SettingsStore::SetFloat("Level", 3.25f);
  oil::SettingsStore::SetInt("Score", 12345);
  oil::SettingsStore::SetFloat("RecordSize", 2.5f);
  oil::SettingsStore::SetFloat("PlayTime", 600);
  for (int i = 0; i < 12; ++i) oil::SettingsStore::SetInt("Hint " + std::to_string(i), 1);
  ASSERT_TRUE(oil::SettingsStore::Close());
}

std::vector<std::string> ShownDialogs(const Json& state) {
  std::vector<std::string> names;
  for (const Json& canvas : state["canvases"]) {
    std::string name = canvas["name"];
    if (name.rfind("Dialog_", 0) == 0) names.push_back(name);
  }
  return names;
}

struct ScriptedRun {
  oil::test::ProgramRun program;
  Json state;
};

ScriptedRun PlayScript(const oil::test::TemporaryDirectory& dir, const std::string& script,
                       int frames) {
  std::ofstream(dir.File("taps.txt")) << script;
  ScriptedRun run;
  run.program =
      oil::test::RunProgram(OILPOOL_BINARY,
                            "--headless --screen 540x960 --dpi 216 --fixed-dt 0.0166667 --seed 1 "
                            "--data-dir " +
                                dir.Path() + " --script " + dir.File("taps.txt") + " --frames " +
                                std::to_string(frames) + " --dump-state " + dir.File("state.json"));
  run.state = Json::parse(ReadAll(dir.File("state.json")), nullptr, false);
  return run;
}

TEST(SavedGameDialogsTest, ContinuePastTheClearLevelAnswersTheHelpThenTheEndingThenPlays) {
  oil::test::TemporaryDirectory dir;
  SeedPastTheClearLevel(dir.Path());

  // The help is on top and takes the input; the ending waits beneath it.
  ScriptedRun both = PlayScript(dir, "f60 tap Button_Continue\n", 200);
  ASSERT_EQ(both.program.exitCode, 0) << both.program.output;
  ASSERT_FALSE(both.state.is_discarded());
  EXPECT_EQ(ShownDialogs(both.state), (std::vector<std::string>{"Dialog_Ending", "Dialog_Help"}))
      << "drawn bottom to top";

  // A fresh copy of the same store each time: the taps go through one screen after the other.
  oil::test::TemporaryDirectory again;
  SeedPastTheClearLevel(again.Path());
  ScriptedRun played =
      PlayScript(again,
                 "f60 tap Button_Continue\n"
                 "f200 tap Button_00\n"  // the help's close, on top
                 "f340 tap Button_00\n"  // then the ending's, its picture confirmed
                 "f480 tap Next\n",
                 600);
  ASSERT_EQ(played.program.exitCode, 0) << played.program.output;
  ASSERT_FALSE(played.state.is_discarded());
  EXPECT_EQ(played.state["Game"]["scene"], "PLAY");
  EXPECT_TRUE(played.state["Game"]["flagClear"].get<bool>()) << "the ending was confirmed";
  EXPECT_TRUE(ShownDialogs(played.state).empty());
  EXPECT_EQ(played.program.output.find("[error]"), std::string::npos) << played.program.output;

  ASSERT_TRUE(oil::SettingsStore::Open(again.File("settings.db")));
  EXPECT_EQ(oil::SettingsStore::GetInt("Clear", 0), 1) << "written when the ending answered";
  EXPECT_FLOAT_EQ(oil::SettingsStore::GetFloat("Level", 0), 3.25f);
  ASSERT_TRUE(oil::SettingsStore::Close());
}

// The automatic player answers the same stack and gets to play.
TEST(SavedGameDialogsTest, TheAutomaticPlayerGetsPastBothDialogsIntoPlay) {
  oil::test::TemporaryDirectory dir;
  SeedPastTheClearLevel(dir.Path());
  oil::test::ProgramRun r =
      oil::test::RunProgram(OILPOOL_BINARY,
                            "--headless --autoplay --start play --fixed-dt 0.0166667 --seed 1 "
                            "--frames 1800 --data-dir " +
                                dir.Path() + " --dump-state " + dir.File("state.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  Json state = Json::parse(ReadAll(dir.File("state.json")), nullptr, false);
  ASSERT_FALSE(state.is_discarded());
  EXPECT_TRUE(state["Game"]["flagClear"].get<bool>());
  EXPECT_GT(state["Game"]["playTime"].get<float>(), 600.0f + 10.0f) << "it went on playing";
}

}  // namespace
