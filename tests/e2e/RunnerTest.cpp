// The built program, run as a user runs it: headless and in a real window under Xvfb.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/core/Json.h"
#include "platform/render/Texture.h"
#include "support/TemporaryDirectory.h"

namespace {

struct ProgramRun {
  int exitCode;
  std::string output;  // stdout and stderr
};

ProgramRun RunProgram(const std::string& args, const std::string& env = "") {
  std::string cmd = env + " " OILPOOL_BINARY " " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int status = pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Distinct colours in a coarse sample: a drawn scene has many, a blank frame one.
int DistinctColours(const oil::Texture& t) {
  std::set<uint32_t> seen;
  for (int y = 0; y < t.height(); y += 16)
    for (int x = 0; x < t.width(); x += 16) {
      oil::Color c = t.GetPixel(x, y);
      seen.insert((oil::Color::ToByte(c.r) << 16) | (oil::Color::ToByte(c.g) << 8) |
                  oil::Color::ToByte(c.b));
    }
  return static_cast<int>(seen.size());
}

const char* kScene = "--scene Scene/EngineDemo";

TEST(RunnerTest, HeadlessRunWritesAScreenshotOfTheScene) {
  oil::test::TemporaryDirectory dir;
  std::string shot = dir.File("out.png");
  ProgramRun r = RunProgram(std::string("--headless --frames 5 --screen 540x960 ") + kScene +
                            " --data-dir " + dir.Path() + " --screenshot " + shot);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto png = oil::Texture::LoadFile(shot);
  ASSERT_TRUE(png.ok()) << png.error();
  EXPECT_EQ(png.value()->width(), 540);
  EXPECT_EQ(png.value()->height(), 960);
  EXPECT_GT(DistinctColours(*png.value()), 20);
}

TEST(RunnerTest, SameSeedAndFixedStepGiveIdenticalStateDumps) {
  oil::test::TemporaryDirectory dir;
  std::string common = std::string("--headless --frames 30 --fixed-dt 0.02 --seed 9 ") + kScene +
                       " --data-dir " + dir.Path();
  ProgramRun a = RunProgram(common + " --dump-state " + dir.File("a.json"));
  ProgramRun b = RunProgram(common + " --dump-state " + dir.File("b.json"));
  ASSERT_EQ(a.exitCode, 0) << a.output;
  ASSERT_EQ(b.exitCode, 0) << b.output;
  std::string first = ReadAll(dir.File("a.json"));
  EXPECT_NE(first.find("\"Main Camera\""), std::string::npos);
  EXPECT_NE(first.find("\"frame\": 30"), std::string::npos);
  EXPECT_EQ(first, ReadAll(dir.File("b.json")));
}

TEST(RunnerTest, BadArgumentsAndBadContentAreClearErrors) {
  oil::test::TemporaryDirectory dir;
  struct Case {
    std::string args;
    int code;
    const char* message;
  } cases[] = {
      {"--frames zero", 2,
       "--frames: expected a whole number of frames of at least 1, got \"zero\""},
      {"--screen 100", 2, "--screen: expected WIDTHxHEIGHT"},
      {"--bogus", 2, "unknown option \"--bogus\""},
      {"--hints maybe", 2, "--hints: expected on or off, got \"maybe\""},
      {"--hints", 2, "--hints: expected on or off"},
      {"--headless --scene Scene/Nowhere", 1, "asset not found: \"Scene/Nowhere\""},
      {"--headless --script " + dir.File("missing.txt"), 2, "missing.txt"},
  };
  for (const Case& c : cases) {
    ProgramRun r = RunProgram(c.args + " --data-dir " + dir.Path());
    EXPECT_EQ(r.exitCode, c.code) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
  }
}

TEST(RunnerTest, OpensARealWindowUnderXvfbAndCapturesIt) {
  if (system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
  oil::test::TemporaryDirectory dir;
  // A display number of our own, so that parallel tests do not meet.
  int display = 90 + static_cast<int>(getpid() % 100);
  pid_t xvfb = fork();
  if (xvfb == 0) {
    std::string d = ":" + std::to_string(display);
    execlp("Xvfb", "Xvfb", d.c_str(), "-screen", "0", "720x1280x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  // Wait for the server's socket.
  std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
  for (int i = 0; i < 100 && access(socket.c_str(), F_OK) != 0; ++i) usleep(50000);
  std::string shot = dir.File("window.png");
  ProgramRun r =
      RunProgram(std::string("--frames 20 --screen 450x800 ") + kScene + " --data-dir " +
                     dir.Path() + " --screenshot " + shot,
                 // The X client libraries SDL loads for a window, and unloads again,
                 // keep allocations a leak check cannot even name.
                 "DISPLAY=:" + std::to_string(display) +
                     " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0:abort_on_error=1");
  kill(xvfb, SIGTERM);
  waitpid(xvfb, nullptr, 0);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto png = oil::Texture::LoadFile(shot);
  ASSERT_TRUE(png.ok()) << png.error();
  EXPECT_EQ(png.value()->width(), 450);
  EXPECT_GT(DistinctColours(*png.value()), 20);
}

}  // namespace

namespace {

// The demo that `make play` shows where there is no display: a short game with stirring,
// merges and a burst chain whose points land on the score. The script aims at pool points, so
// a screen of the same centimetres at half the pixels plays it too, four times faster (not to
// the same digit: the layout's float arithmetic starts from other pixel counts).
TEST(DemoPlayTest, TheDemoStirsMergesAndScoresAChain) {
  oil::test::TemporaryDirectory dir;
  ProgramRun r = RunProgram(
      "--headless --screen 540x960 --dpi 216 --start play --hints off --script " OILPOOL_SOURCE_DIR
      "/assets/Demo/Play.txt --fixed-dt 0.0166667 --seed 1 --frames 1000 --data-dir " +
      dir.Path() + " --dump-state " + dir.File("state.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("3 combo"), std::string::npos) << "the chain reaches three drops\n"
                                                         << r.output;
  auto state = nlohmann::json::parse(ReadAll(dir.File("state.json")), nullptr, false);
  ASSERT_FALSE(state.is_discarded());
  const auto& game = state["Game"];
  EXPECT_EQ(game["scene"], "PLAY");
  EXPECT_GT(game["score"].get<int>(), 400) << "every token of the chain has landed";
  EXPECT_GT(game["serialNumber"].get<int>(), 30)
      << "stirring and spawning laid drops beyond the first 30";
  for (const auto& shown : game["flgHint"]) EXPECT_FALSE(shown.get<bool>()) << "none used up";
}

// A person's own game shows the hints: the same demo with them on stops on the first.
TEST(DemoPlayTest, WithHintsOnTheDemoStopsOnTheBurstHint) {
  oil::test::TemporaryDirectory dir;
  ProgramRun r =
      RunProgram("--headless --screen 540x960 --dpi 216 --start play --script " OILPOOL_SOURCE_DIR
                 "/assets/Demo/Play.txt --fixed-dt 0.0166667 --seed 1 --frames 400 --data-dir " +
                 dir.Path() + " --dump-state " + dir.File("state.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto state = nlohmann::json::parse(ReadAll(dir.File("state.json")), nullptr, false);
  ASSERT_FALSE(state.is_discarded());
  EXPECT_EQ(state["Game"]["scene"], "HINT");
  EXPECT_EQ(state["Game"]["nowHint"], "BURST") << "the first drop to turn pink";
}

}  // namespace
