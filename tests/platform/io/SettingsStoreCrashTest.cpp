// The store survives a process killed at any moment: every finished write is there, and the
// keys of one write appear together or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/core/Log.h"
#include "platform/io/SettingsStore.h"
#include "support/CrashAfter.h"
#include "support/TemporaryDirectory.h"

namespace oil {
namespace {

// Saves a counter, a text naming it and padding that spans several pages, over and over,
// reporting "finished N" after each completed Save().
[[noreturn]] void SaveForever(const std::string& path, int report) {
  // The child leaves through _exit, which skips destructors and exit handlers, so it cannot remove
  // the temporary directory its parent still uses. The codes 2 and 3 tell a failed open from a
  // failed save.
  if (!SettingsStore::Open(path)) ::_exit(2);
  // Continues from the stored value, so the counter keeps rising from one round to the next.
  int counter = SettingsStore::GetInt("counter", 0);
  for (int i = 0; i < 1000000; ++i) {
    ++counter;
    SettingsStore::SetInt("counter", counter);
    SettingsStore::SetString("text", "value " + std::to_string(counter));
    // The letter follows from the counter, for example 27 % 26 = 1 gives 'b'. Consecutive saves
    // differ in all three values, so a mixture of two saves would show.
    SettingsStore::SetString("padding", std::string(9000, static_cast<char>('a' + counter % 26)));
    if (!SettingsStore::Save()) ::_exit(3);
    // dprintf writes straight to the descriptor. A buffered stream could lose the reports of
    // finished saves when the process is killed.
    dprintf(report, "finished %d\n", counter);
  }
  ::_exit(0);
}

TEST(SettingsStoreCrash, KillWhileSavingKeepsEveryFinishedSave) {
  test::TemporaryDirectory directory;
  const std::string path = directory.File("settings.db");
  // Carried across the rounds, since they all use the same file.
  int lastFinished = 0;
  for (int round = 0; round < 12; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      SaveForever(path, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    // The parent has closed its own write end by now. Otherwise the pipe would stay open after the
    // child's death and the reading loops would never meet its end.
    FILE* reports = ::fdopen(pipeEnds[0], "r");
    // Kills after 1, 3, 5 and so on up to 23 reports, so the kill meets files with different
    // amounts of writing behind them.
    const int killAfter = 1 + round * 2;
    int seen = 0, finished = 0;
    while (seen < killAfter && std::fscanf(reports, " finished %d", &finished) == 1) {
      lastFinished = finished;
      ++seen;
    }
    ::kill(child, SIGKILL);
    // The pipe is drained after the child is reaped: saves reported between the last line read and
    // the kill are finished too and must raise the lower limit.
    int status = 0;
    ::waitpid(child, &status, 0);
    while (std::fscanf(reports, " finished %d", &finished) == 1) lastFinished = finished;
    std::fclose(reports);
    // An exit code of 0, 2 or 3 means the child was not killed, and the round would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, status " << status;

    Log::StartRecording();
    ASSERT_TRUE(SettingsStore::Open(path));
    Log::StopRecording();
    // Reopening after a kill is ordinary and must log nothing. The message is built only on
    // failure, when the list has a first entry.
    EXPECT_TRUE(Log::Recorded().empty()) << Log::Recorded().front().text;
    int counter = SettingsStore::GetInt("counter", -1);
    // The save in flight when the kill came may have finished without being reported.
    EXPECT_GE(counter, lastFinished);
    // The child saves and reports in turn, so at most one save can be finished and unreported.
    EXPECT_LE(counter, lastFinished + 1);
    EXPECT_EQ(SettingsStore::GetString("text"), "value " + std::to_string(counter));
    EXPECT_EQ(SettingsStore::GetString("padding"),
              std::string(9000, static_cast<char>('a' + counter % 26)));
    ASSERT_TRUE(SettingsStore::Close());
  }
  EXPECT_GT(lastFinished, 0);
}

struct FrameCase {
  const char* name;
  bool endOfFrame;
  bool keptAfterCrash;
};

class SettingsStoreFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(SettingsStoreFrame, EndOfFrameWritesTheFramesChangesTogether) {
  test::TemporaryDirectory directory;
  const std::string path = directory.File("settings.db");
  ASSERT_TRUE(SettingsStore::Open(path));
  SettingsStore::SetInt("old", 1);
  // Puts "old" on disk before the crash, so that its deletion can be observed.
  ASSERT_TRUE(SettingsStore::Close());

  test::CrashAfter([&] {
    if (!SettingsStore::Open(path)) ::_exit(2);
    SettingsStore::SetInt("score", 40);
    SettingsStore::SetString("name", "pool");
    SettingsStore::DeleteKey("old");
    // Neither Save nor Close is called, so this is the one call that may write the changes.
    if (GetParam().endOfFrame) SettingsStore::EndOfFrame();
  });

  ASSERT_TRUE(SettingsStore::Open(path));
  bool kept = GetParam().keptAfterCrash;
  EXPECT_EQ(SettingsStore::GetInt("score", -1), kept ? 40 : -1);
  EXPECT_EQ(SettingsStore::GetString("name", "-"), kept ? "pool" : "-");
  // The deletion belongs to the same write as the two new values: "old" is gone exactly when they
  // are there.
  EXPECT_EQ(SettingsStore::HasKey("old"), !kept);
  ASSERT_TRUE(SettingsStore::Close());
}

INSTANTIATE_TEST_SUITE_P(Crash, SettingsStoreFrame,
                         ::testing::Values(FrameCase{"AfterEndOfFrame", true, true},
                                           FrameCase{"BeforeEndOfFrame", false, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace oil
