// What the program prints: a plain start in a window says nothing (the sound libraries'
// own complaints about a missing sound card included); --verbose tells what went well, and
// never who the player is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "support/ProgramRun.h"
#include "support/TemporaryDirectory.h"

namespace {

std::string Lines(const std::string& output) {
  std::istringstream in(output);
  std::string kept;
  for (std::string line; std::getline(in, line);) kept += "  | " + line + "\n";
  return kept;
}

TEST(QuietLogTest, APlainStartPrintsNothingAndVerboseTellsWhatWentWell) {
  if (system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
  oil::test::TemporaryDirectory home;
  oil::test::XvfbDisplay x(720, 1280);
  // The player's own folder, as a plain start finds it; past the title's sign-in and reports.
  const std::string env = x.Environment() + " XDG_DATA_HOME=" + home.Path();
  oil::test::ProgramRun plain = oil::test::RunProgram(OILPOOL_BINARY, "--frames 200", env);
  ASSERT_EQ(plain.exitCode, 0) << plain.output;
  EXPECT_EQ(plain.output, "") << Lines(plain.output);

  oil::test::ProgramRun verbose =
      oil::test::RunProgram(OILPOOL_BINARY, "--frames 200 --verbose", env);
  ASSERT_EQ(verbose.exitCode, 0) << verbose.output;
  const std::string dataFolder = "[info] data folder: " + home.Path() + "/oilpool\n";
  EXPECT_NE(verbose.output.find(dataFolder), std::string::npos) << verbose.output;
  for (const char* told :
       {"[info] sound output: ", "[info] PosLR(", "[info] Max Oil Size", "[info] AUTH = ",
        "[info] Leaderboard [oilpool.leaderboard.score] "
        "Report : Success!"})
    EXPECT_NE(verbose.output.find(told), std::string::npos) << told << "\n" << verbose.output;
  EXPECT_EQ(verbose.output.find("[warning]"), std::string::npos) << verbose.output;
  EXPECT_EQ(verbose.output.find("[error]"), std::string::npos) << verbose.output;
  EXPECT_EQ(verbose.output.find("Nam:"), std::string::npos) << "the login name stays private";
  if (const char* user = std::getenv("USER"); user && std::string(user).size() > 2) {
    EXPECT_EQ(verbose.output.find(std::string(":") + user), std::string::npos) << verbose.output;
  }
}

}  // namespace
