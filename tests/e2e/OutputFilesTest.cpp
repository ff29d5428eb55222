// The files a run writes never replace what it reads or keeps: the store and its journal, the
// script or recording it plays, or another of its outputs. Such a run is refused, exit 2,
// before the game starts, and nothing is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/io/FileSystem.h"
#include "support/ProgramRun.h"
#include "support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;
using oil::test::ProgramRun;

ProgramRun Oilpool(const std::string& args, const std::string& env = "") {
  return oil::test::RunProgram(OILPOOL_BINARY, args, env);
}

std::string ReadAll(const std::string& file) {
  auto bytes = oil::FileSystem::ReadBytes(file);
  return bytes ? std::string(bytes->begin(), bytes->end()) : "";
}

const std::string kRun = "--headless --frames 3 --scene Scene/EngineDemo ";

TEST(OutputFilesTest, AnOutputOverTheStoreAnInputOrAnotherOutputIsRefusedBeforeTheGameStarts) {
  oil::test::TemporaryDirectory dir;
  const std::string data = dir.File("data"), store = data + "/settings.db";
  const std::string script = dir.File("input.txt"), recording = dir.File("run.rec");
  ASSERT_TRUE(oil::FileSystem::WriteText(script, "f1 press 10 10\nf2 release\n").ok());
  ProgramRun made = Oilpool(kRun + "--data-dir " + data + " --record " + recording);
  ASSERT_EQ(made.exitCode, 0) << made.output;
  fs::create_symlink(store, dir.File("link.png"));
  const std::string storeBytes = ReadAll(store), scriptBytes = ReadAll(script),
                    recordingBytes = ReadAll(recording);
  ASSERT_FALSE(storeBytes.empty());

  const std::string out = dir.File("out.json");
  struct Case {
    std::string args;
    std::string message;
  } cases[] = {
      {"--screenshot " + store, "--screenshot: " + store + " is the settings store"},
      {"--dump-state " + data + "/./settings.db", "is the settings store;"},
      {"--screenshot " + dir.File("link.png"), "is the settings store;"},
      {"--dump-state " + store + "-journal", "is the settings store's journal"},
      {"--record " + store + "-wal", "is the settings store's journal"},
      {"--script " + script + " --record " + script,
       "--record: " + script + " is the --script file"},
      {"--dump-state " + out + " --record " + out,
       "--record: " + out + " is the --dump-state file"},
      {"--screenshot " + out + " --dump-state " + dir.File("sub/../out.json"),
       "is the --screenshot file"},
  };
  for (const Case& c : cases) {
    ProgramRun r = Oilpool(kRun + "--data-dir " + data + " " + c.args);
    EXPECT_EQ(r.exitCode, 2) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find("give it a file of its own"), std::string::npos) << r.output;
    EXPECT_EQ(ReadAll(store), storeBytes) << c.args;
    EXPECT_EQ(ReadAll(script), scriptBytes) << c.args;
    EXPECT_FALSE(fs::exists(out)) << c.args << ": nothing is written";
  }

  // A replay's recording is an input too; the replay runs in a folder as the recording found.
  oil::test::TemporaryDirectory fresh;
  ProgramRun replay = Oilpool("--headless --replay " + recording + " --data-dir " + fresh.Path() +
                              " --dump-state " + recording);
  EXPECT_EQ(replay.exitCode, 2) << replay.output;
  EXPECT_NE(replay.output.find("--dump-state: " + recording + " is the --replay file"),
            std::string::npos)
      << replay.output;
  EXPECT_EQ(ReadAll(recording), recordingBytes);

  // Outputs of their own are written as before.
  ProgramRun fine = Oilpool(kRun + "--data-dir " + data + " --script " + script + " --dump-state " +
                            out + " --screenshot " + dir.File("shot.png"));
  EXPECT_EQ(fine.exitCode, 0) << fine.output;
  EXPECT_TRUE(fs::is_regular_file(out));
}

// An empty folder name is no folder: it would have played in the player's own store.
TEST(OutputFilesTest, AnEmptyDataFolderIsRefusedAndThePlayersOwnStoreIsNotTouched) {
  oil::test::TemporaryDirectory home;
  const std::string env = "XDG_DATA_HOME=" + home.Path();
  for (const char* given : {"--data-dir ''", "--data-dir="}) {
    ProgramRun r = Oilpool(kRun + given, env);
    EXPECT_EQ(r.exitCode, 2) << given << "\n" << r.output;
    EXPECT_NE(r.output.find("--data-dir: expected a directory, got \"\""), std::string::npos)
        << r.output;
    EXPECT_FALSE(fs::exists(home.File("oilpool"))) << given << ": the player's folder stays";
  }
}

}  // namespace
