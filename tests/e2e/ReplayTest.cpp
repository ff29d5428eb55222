// --record and --replay through the built program: the headless demo of `make play`, recorded
// and replayed, ends in the same state to the byte; damaged files and clashing flags are
// refused before the game starts.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Crc32.h"
#include "platform/device/Application.h"
#include "support/ProgramRun.h"
#include "support/TemporaryDirectory.h"

namespace {

using oil::test::ProgramRun;

// For runs that need nothing from the environment. The window test calls oil::test::RunProgram
// itself, because it has to pass the display.
ProgramRun RunProgram(const std::string& args) {
  return oil::test::RunProgram(OILPOOL_BINARY, args);
}

// Read in binary, so that dumps compare byte for byte. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The headless command line of `make play`.
const std::string kDemo =
    "--headless --start play --hints off --script " OILPOOL_SOURCE_DIR
    "/assets/Demo/Play.txt --frames 1260 --fixed-dt 0.0166667 --seed 1 --screen 1080x1920 "
    "--dpi 432";

// The replay is given neither seed, screen, script nor frame count; all of these have to come out
// of the recording. The two runs use separate data folders, since a replay must start from the
// same stored data as the recording did.
TEST(ReplayTest, TheReplayedDemoEndsInTheRecordedStateByteForByte) {
  oil::test::TemporaryDirectory dir;
  ProgramRun recorded =
      RunProgram(kDemo + " --data-dir " + dir.File("recorded") + " --record " +
                 dir.File("demo.rec") + " --dump-state " + dir.File("recorded.json"));
  ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
  ProgramRun replayed =
      RunProgram("--headless --replay " + dir.File("demo.rec") + " --data-dir " +
                 dir.File("replayed") + " --dump-state " + dir.File("replayed.json"));
  ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
  const std::string state = ReadAll(dir.File("recorded.json"));
  // Two missing dumps would both read as empty and compare equal; the size check rules that out.
  ASSERT_GT(state.size(), 1000u);
  // Compared inside EXPECT_TRUE, so a failure prints the short message and not both dumps in full.
  EXPECT_TRUE(state == ReadAll(dir.File("replayed.json"))) << "the dumps differ";

  // The replay's data folder is no longer the fresh one the recording started from.
  ProgramRun again = RunProgram("--headless --replay " + dir.File("demo.rec") + " --data-dir " +
                                dir.File("replayed"));
  EXPECT_EQ(again.exitCode, 2);
  EXPECT_NE(again.output.find("is not as the recorded run found it"), std::string::npos)
      << again.output;
}

// In a window on the real clock: the frames' seconds, the pointer and the screen's change of
// size on going fullscreen are recorded; the replay, headless, ends in the same state.
TEST(ReplayTest, AWindowRunOnTheRealClockReplaysHeadless) {
  oil::test::XvfbDisplay display(1920, 1080);
  if (!display.available()) GTEST_SKIP() << "Xvfb is not installed";
  oil::test::TemporaryDirectory dir;
  std::ofstream(dir.File("input.txt")) << "f10 key F11\nf30 press 200 400\nf32 release\n";
  // No --fixed-dt here: the length of each frame comes from the real clock, which a replay can
  // only repeat if every frame's seconds were written down.
  ProgramRun recorded = oil::test::RunProgram(
      OILPOOL_BINARY,
      "--screen 400x980 --frames 80 --script " + dir.File("input.txt") + " --data-dir " +
          dir.File("recorded") + " --record " + dir.File("window.rec") + " --dump-state " +
          dir.File("recorded.json"),
      display.Environment() + " SDL_RENDER_DRIVER=software");
  ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
  const std::string text = ReadAll(dir.File("window.rec"));
  EXPECT_NE(text.find("dt=varies"), std::string::npos) << text;
  // The window opens at 400x980 and F11 at frame 10 changes that. The header writes its size as
  // screen=WxH, so this form with spaces matches only a change recorded during the run.
  EXPECT_NE(text.find(" screen 608 1080 "), std::string::npos) << text;
  ProgramRun replayed =
      RunProgram("--headless --replay " + dir.File("window.rec") + " --data-dir " +
                 dir.File("replayed") + " --dump-state " + dir.File("replayed.json"));
  ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
  EXPECT_TRUE(ReadAll(dir.File("recorded.json")) == ReadAll(dir.File("replayed.json")))
      << "the dumps differ";
}

TEST(ReplayTest, ARecordingRefusedNamesTheFileAndLineBeforeTheGameStarts) {
  oil::test::TemporaryDirectory dir;
  ProgramRun recorded =
      RunProgram("--headless --start play --hints off --frames 20 --seed 3 --data-dir " +
                 dir.File("recorded") + " --record " + dir.File("run.rec"));
  ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
  std::string text = ReadAll(dir.File("run.rec"));
  // The edit below needs a dt on frame 5's own line, which is there only when the header says that
  // dt varies.
  ASSERT_NE(text.find("dt=varies"), std::string::npos) << "a run on the real clock\n" << text;
  // The searched text is 7 characters long with its newline, so +7 lands on the first character of
  // the value. Flipping the lowest bit turns a '0' into a '1': the line keeps its length and still
  // reads as a number, and the checksum is what gives it away.
  text[text.find("\nf5 dt=") + 7] ^= 1;  // one bit of frame 5's seconds
  std::ofstream(dir.File("damaged.rec"), std::ios::binary) << text;

  ProgramRun r = RunProgram("--headless --replay " + dir.File("damaged.rec") + " --data-dir " +
                            dir.File("replayed"));
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.output.find(dir.File("damaged.rec") + ":6: checksum mismatch"), std::string::npos)
      << r.output;
}

// A header whose safe area does not fit its screen is the recording's fault, not a flag's.
TEST(ReplayTest, ABadSafeAreaInTheHeaderNamesTheFileAndLine) {
  // The recording is written by hand with valid checksums, so that the reader gets past them to
  // the safe area, whose 900 does not fit a screen 480 wide. The version is taken from the program
  // itself, so the header keeps matching when it changes.
  oil::test::TemporaryDirectory dir;
  const std::string header =
      "oilpool-replay 1 program=" + oil::Application::version +
      " seed=1 screen=480x800 dpi=150 lang=English dt=0.02 scene=Scene/Game start=play "
      "hints=off ads=on data=00000000 safe=0,0,900,800";
  // Each line carries the checksum of its own text, without the " *" and the digits that follow.
  // The suffix takes 11 characters and the closing zero, 12 of the 16 bytes.
  auto sealed = [](const std::string& body) {
    char crc[16];
    std::snprintf(crc, sizeof crc, " *%08x\n", oil::Crc32(body));
    return body + crc;
  };
  std::ofstream(dir.File("run.rec"), std::ios::binary) << sealed(header) << sealed("end 5");
  ProgramRun r = RunProgram("--headless --replay " + dir.File("run.rec") + " --data-dir " +
                            dir.File("replayed"));
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.output.find(dir.File("run.rec") +
                          ":1: the header's safe area: expected an area inside the 480x800 screen"),
            std::string::npos)
      << r.output;
  EXPECT_EQ(r.output.find("--safe-area"), std::string::npos) << r.output;
}

// any.rec is never created. The refusal still has to name the flag, so the clash must be found
// before the recording is opened.
TEST(ReplayTest, FlagsTheRecordingGivesAreRefused) {
  oil::test::TemporaryDirectory dir;
  for (const char* flag : {"--seed 2", "--screen 540x960", "--fixed-dt 0.02", "--frames 5",
                           "--hints on", "--script x.txt"}) {
    ProgramRun r = RunProgram(std::string("--headless --replay ") + dir.File("any.rec") + " " +
                              flag + " --data-dir " + dir.Path());
    EXPECT_EQ(r.exitCode, 2) << flag;
    // Cuts the flag at its first space, "--seed 2" to "--seed", as the message gives the name
    // without the value.
    const std::string name = std::string(flag).substr(0, std::string(flag).find(' '));
    EXPECT_NE(r.output.find("--replay: " + name + " is the recording's to give"), std::string::npos)
        << r.output;
  }
}

}  // namespace
