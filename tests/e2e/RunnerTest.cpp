// The built program, run as a user runs it: headless and in a real window under Xvfb.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "platform/core/Json.h"
#include "platform/render/Texture.h"
#include "support/ProgramRun.h"
#include "support/TemporaryDirectory.h"

namespace {

using oil::test::ProgramRun;

// Both headless and windowed tests start the program here. The arguments travel as one string, so
// a caller that joins pieces has to supply the spaces between them. `env` stays empty for a
// headless run and carries the Xvfb display's environment for a windowed one.
ProgramRun RunProgram(const std::string& args, const std::string& env = "") {
  return oil::test::RunProgram(OILPOOL_BINARY, args, env);
}

std::string ReadAll(const std::string& file) {
  // A file that cannot be opened gives an empty string, not an error. Callers therefore check the
  // exit code first, then that the text parses or holds what they expect.
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Distinct colours in a coarse sample: a drawn scene has many, a blank frame one.
int DistinctColours(const oil::Texture& t) {
  std::set<uint32_t> seen;
  // One pixel in every 16 each way is enough: a 540x960 picture gives 34 columns by 60 rows, or
  // 2040 samples.
  for (int y = 0; y < t.height(); y += 16)
    for (int x = 0; x < t.width(); x += 16) {
      oil::Color c = t.GetPixel(x, y);
      // Red, green and blue are packed into one number, so bytes 255, 128 and 0 become 0xFF8000.
      // Alpha is left out, and pixels that differ only in alpha count as one colour.
      seen.insert((oil::Color::ToByte(c.r) << 16) | (oil::Color::ToByte(c.g) << 8) |
                  oil::Color::ToByte(c.b));
    }
  return static_cast<int>(seen.size());
}

// No space at either end: the piece joined before it ends in a space and the one after it begins
// with one.
const char* kScene = "--scene Scene/EngineDemo";

TEST(RunnerTest, HeadlessRunWritesAScreenshotOfTheScene) {
  oil::test::TemporaryDirectory dir;
  std::string shot = dir.File("out.png");
  ProgramRun r = RunProgram(std::string("--headless --frames 5 --screen 540x960 ") + kScene +
                            " --data-dir " + dir.Path() + " --screenshot " + shot);
  // Stops the test here on failure, with the program's own output, because a missing screenshot
  // would say much less about the cause.
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto png = oil::Texture::LoadFile(shot);
  ASSERT_TRUE(png.ok()) << png.error();
  EXPECT_EQ(png.value()->width(), 540);
  EXPECT_EQ(png.value()->height(), 960);
  EXPECT_GT(DistinctColours(*png.value()), 20);
}

TEST(RunnerTest, SameSeedAndFixedStepGiveIdenticalStateDumps) {
  oil::test::TemporaryDirectory dir;
  // Both runs use the same data directory, so the second starts with whatever the first left
  // there, and the dumps still have to match. 30 frames of 0.02 seconds make 0.6 seconds of game
  // time, however long the run really takes.
  std::string common = std::string("--headless --frames 30 --fixed-dt 0.02 --seed 9 ") + kScene +
                       " --data-dir " + dir.Path();
  ProgramRun a = RunProgram(common + " --dump-state " + dir.File("a.json"));
  ProgramRun b = RunProgram(common + " --dump-state " + dir.File("b.json"));
  ASSERT_EQ(a.exitCode, 0) << a.output;
  ASSERT_EQ(b.exitCode, 0) << b.output;
  std::string first = ReadAll(dir.File("a.json"));
  // These two searches keep the comparison below from passing on nothing: two unreadable dumps
  // would both be read as empty strings and be equal.
  EXPECT_NE(first.find("\"Main Camera\""), std::string::npos);
  EXPECT_NE(first.find("\"frame\": 30"), std::string::npos);
  EXPECT_EQ(first, ReadAll(dir.File("b.json")));
}

TEST(RunnerTest, AnUnknownLanguageRunsInTheSystemsWithAWarningNamingTheKnownOnes) {
  oil::test::TemporaryDirectory dir;
  ProgramRun r = RunProgram(std::string("--headless --frames 1 --lang Klingon ") + kScene +
                            " --data-dir " + dir.Path());
  // An unknown language is only a warning, so the run goes on and ends with 0, unlike the bad
  // option values in the next test, which end with 2.
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("oilpool: warning: --lang: unknown language \"Klingon\"; known are "
                          "English, Japanese"),
            std::string::npos)
      << r.output;
}

TEST(RunnerTest, BadArgumentsAndBadContentAreClearErrors) {
  oil::test::TemporaryDirectory dir;
  // Code 2 goes with options and script files the program cannot use, code 1 with a scene it
  // cannot find. `message` needs to be only a part of the output. Several values sit just past a
  // limit: 2147483648 is one more than the largest 32-bit int, and a safe area 801 high is one
  // pixel too tall for the 480x800 screen. /dev/zero has no end, so only the size limit can stop
  // the reading.
  struct Case {
    std::string args;
    int code;
    const char* message;
  } cases[] = {
      {"--frames zero", 2,
       "--frames: expected a whole number of frames from 1 to 2147483647, got \"zero\""},
      {"--headless --frames 2147483648", 2, "--frames: expected a whole number of frames"},
      {"--headless --dpi nan", 2, "--dpi: expected a density from 20 to 2000, got \"nan\""},
      {"--headless --fixed-dt nan", 2, "--fixed-dt: expected seconds above 0"},
      {"--headless --safe-area 0,0,10,10,5", 2, "--safe-area: expected four numbers X,Y,W,H"},
      {"--headless --safe-area 0,0,480,801", 2,
       "--safe-area: expected an area inside the 480x800 screen"},
      {"--headless --start resume", 2, "--start: expected play, got \"resume\""},
      {"--headless --script /dev/zero", 2, "'/dev/zero': larger than 4194304 bytes"},
      {"--screen 100", 2, "--screen: expected WIDTHxHEIGHT"},
      {"--bogus", 2, "unknown option \"--bogus\""},
      {"--hints maybe", 2, "--hints: expected on or off, got \"maybe\""},
      {"--hints", 2, "--hints: expected on or off"},
      {"--headless --scene Scene/Nowhere", 1, "asset not found: \"Scene/Nowhere\""},
      {"--headless --script " + dir.File("missing.txt"), 2, "missing.txt"},
  };
  for (const Case& c : cases) {
    // The data directory comes last, so in the bare "--hints" case the word after the option is
    // "--data-dir", and the missing value must still be reported. The cases without --headless get
    // no display, so their error has to come before a window is needed.
    ProgramRun r = RunProgram(c.args + " --data-dir " + dir.Path());
    // EXPECT, not ASSERT, lets the remaining cases run after one fails; the arguments in the
    // message tell which one it was.
    EXPECT_EQ(r.exitCode, c.code) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
  }
}

// The shell's `command -v` ends with 0 only when it finds Xvfb on the path; what it prints is
// thrown away.
bool HasXvfb() { return system("command -v Xvfb >/dev/null 2>&1") == 0; }

// The program in a real window on an Xvfb server of its own.
ProgramRun RunInWindow(const std::string& args) {
  // The display is a local, destroyed only after RunProgram has returned, so the server outlives
  // the program's run. At 720x1280 it has room for the 450x800 windows the tests ask for.
  oil::test::XvfbDisplay x(720, 1280);
  return RunProgram(args, x.Environment());
}

TEST(RunnerTest, OpensARealWindowUnderXvfbAndCapturesIt) {
  if (!HasXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  oil::test::TemporaryDirectory dir;
  std::string shot = dir.File("window.png");
  ProgramRun r = RunInWindow(std::string("--frames 20 --screen 450x800 ") + kScene +
                             " --data-dir " + dir.Path() + " --screenshot " + shot);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto png = oil::Texture::LoadFile(shot);
  ASSERT_TRUE(png.ok()) << png.error();
  EXPECT_EQ(png.value()->width(), 450);
  EXPECT_GT(DistinctColours(*png.value()), 20);
}

// The game as `make play` opens it in a window: the title, whose "New" starts a game.
TEST(RunnerTest, InAWindowTheGameOpensOnTheTitleAndNewStartsPlay) {
  if (!HasXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  oil::test::TemporaryDirectory dir;
  // The unnamed stream is destroyed at the end of this statement, which writes out and closes the
  // file before the program reads it.
  std::ofstream(dir.File("new.txt")) << "f90 tap New\n";
  // Ends in "--dump-state " so that each run adds only its own file name.
  std::string common = "--screen 450x800 --dpi 180 --fixed-dt 0.0166667 --seed 1 --data-dir " +
                       dir.Path() + " --dump-state ";
  ProgramRun title = RunInWindow("--frames 80 " + common + dir.File("title.json"));
  ASSERT_EQ(title.exitCode, 0) << title.output;
  for (const char* own : {"Menu/", "Texture/", "Signboard", "Telop", "Localize"})
    EXPECT_EQ(title.output.find(std::string("Not found ") + own), std::string::npos)
        << title.output;
  // With exceptions turned off, broken or empty text becomes a discarded value, which the next
  // line catches before anything is looked up in it.
  auto before = nlohmann::json::parse(ReadAll(dir.File("title.json")), nullptr, false);
  ASSERT_FALSE(before.is_discarded());
  EXPECT_EQ(before["Game"]["scene"], "TITLE");
  std::set<std::string> shown;
  for (const auto& canvas : before["canvases"])
    for (const auto& button : canvas["buttons"]) shown.insert(button["name"]);
  // If the dump had no canvases the loop above would add nothing and this would fail, printing
  // what was there.
  EXPECT_TRUE(shown.count("New") && shown.count("QuitUR")) << before["canvases"].dump();

  // The script taps at frame 90, later than the 80 frames after which the first run showed the
  // button. That leaves 110 frames to get away from the title.
  ProgramRun play = RunInWindow("--frames 200 --script " + dir.File("new.txt") + " " + common +
                                dir.File("play.json"));
  ASSERT_EQ(play.exitCode, 0) << play.output;
  auto after = nlohmann::json::parse(ReadAll(dir.File("play.json")), nullptr, false);
  ASSERT_FALSE(after.is_discarded());
  EXPECT_NE(after["Game"]["scene"], "TITLE") << "the game-start screen or play itself";
  EXPECT_GT(after["Game"]["level"].get<float>(), 0) << "a new game at the start level";
}

}  // namespace

namespace {

// The demo that `make play` shows where there is no display: a short game with stirring,
// merges and a burst chain whose points land on the score. The script aims at pool points, so
// a screen of the same centimetres at half the pixels plays it too, four times faster (not to
// the same digit: the layout's float arithmetic starts from other pixel counts).
TEST(DemoPlayTest, TheDemoStirsMergesAndScoresAChain) {
  oil::test::TemporaryDirectory dir;
  // 540 pixels at 216 dpi are 2.5 inches across, the same as 1080 pixels at 432 dpi, which is what
  // lets the script play at half the pixels. The 1300 frames make about 21.7 seconds of game time.
  ProgramRun r = RunProgram(
      "--verbose --headless --screen 540x960 --dpi 216 --start play --hints off "
      "--script " OILPOOL_SOURCE_DIR
      "/assets/Demo/Play.txt --fixed-dt 0.0166667 --seed 1 --frames 1300 "
      "--data-dir " +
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
  // A new game starts at level 1.6 and the first level-up makes it 1.7, so 1.65 tells the two
  // apart whatever the float rounding.
  EXPECT_GT(game["level"].get<float>(), 1.65f) << "the chain's points earned the first level-up";
}

// A person's own game shows the hints: the same demo with them on stops on the first, at
// the ruler as play begins. Their first game opened the help pages; this is a later one.
TEST(DemoPlayTest, WithHintsOnTheDemoStopsOnTheFirstHint) {
  oil::test::TemporaryDirectory dir;
  // This run's only purpose is to leave its traces in the data directory. Both runs must share
  // that directory, or the second would be a first game too and open the help pages.
  ProgramRun first = RunProgram(
      "--headless --screen 540x960 --dpi 216 --start play --frames 10 "
      "--fixed-dt 0.0166667 --seed 1 --data-dir " +
      dir.Path());
  ASSERT_EQ(first.exitCode, 0) << first.output;
  // No --hints option is given here, so the hints are on by default.
  ProgramRun r =
      RunProgram("--headless --screen 540x960 --dpi 216 --start play --script " OILPOOL_SOURCE_DIR
                 "/assets/Demo/Play.txt --fixed-dt 0.0166667 --seed 1 --frames 200 --data-dir " +
                 dir.Path() + " --dump-state " + dir.File("state.json"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto state = nlohmann::json::parse(ReadAll(dir.File("state.json")), nullptr, false);
  ASSERT_FALSE(state.is_discarded());
  EXPECT_EQ(state["Game"]["scene"], "HINT");
  EXPECT_EQ(state["Game"]["nowHint"], "LEVEL") << "the ruler, as play begins";
}

// The texts of one shown canvas in a --dump-state snapshot, by object name.
std::map<std::string, std::string> CanvasTexts(const nlohmann::json& state,
                                               const std::string& name) {
  // A canvas that is not in the snapshot gives an empty map, and a text looked up in it reads as
  // an empty string. If two texts share a name, the later one wins. The state must have parsed,
  // which callers check first.
  std::map<std::string, std::string> texts;
  for (const auto& canvas : state["canvases"])
    if (canvas["name"] == name)
      for (const auto& text : canvas["texts"]) texts[text["name"]] = text["text"];
  return texts;
}

std::set<std::string> CanvasButtons(const nlohmann::json& state, const std::string& name) {
  // A set makes the order of the buttons irrelevant. It is empty when the canvas is not shown,
  // which is how a test can tell that a screen has gone.
  std::set<std::string> buttons;
  for (const auto& canvas : state["canvases"])
    if (canvas["name"] == name)
      for (const auto& button : canvas["buttons"]) buttons.insert(button["name"]);
  return buttons;
}

// A new game stops at its game-start screen; "Next" leads into play with the level, score and
// record on screen, and the game that screen saved is there again in the next run.
TEST(LevelLoopRunTest, PastTheGameStartScreenPlayShowsItsTextsAndTheNextRunContinues) {
  oil::test::TemporaryDirectory dir;
  // Both runs get the same data directory and seed; the first leaves a saved game there and the
  // second picks it up.
  std::string common =
      "--headless --screen 540x960 --dpi 216 --start play --hints off --fixed-dt 0.0166667 "
      "--seed 1 --data-dir " +
      dir.Path();
  ProgramRun atStart = RunProgram(common + " --frames 30 --dump-state " + dir.File("start.json"));
  ASSERT_EQ(atStart.exitCode, 0) << atStart.output;
  auto start = nlohmann::json::parse(ReadAll(dir.File("start.json")), nullptr, false);
  ASSERT_FALSE(start.is_discarded());
  EXPECT_EQ(start["Game"]["scene"], "LEVEL");
  EXPECT_EQ(CanvasButtons(start, "LevelCanvas").count("Next"), 1u) << "the game-start screen";
  for (const char* owned : {"Not found Menu/", "Not found PreFab/Ruler", "Not found Texture/Canvas",
                            "Not found Texture/Button", "Not found Texture/SignBoard"})
    EXPECT_EQ(atStart.output.find(owned), std::string::npos) << atStart.output;

  std::ofstream(dir.File("next.txt")) << "f40 tap Next\n";
  // The tap at frame 40 comes after the 30 frames that were enough to show "Next" in the first
  // run, and 50 more frames follow for play to begin.
  ProgramRun played = RunProgram(common + " --script " + dir.File("next.txt") +
                                 " --frames 90 --dump-state " + dir.File("play.json"));
  ASSERT_EQ(played.exitCode, 0) << played.output;
  auto play = nlohmann::json::parse(ReadAll(dir.File("play.json")), nullptr, false);
  ASSERT_FALSE(play.is_discarded());
  EXPECT_EQ(play["Game"]["scene"], "PLAY");
  auto texts = CanvasTexts(play, "PlayCanvas");
  EXPECT_EQ(texts["TextLevel"], "Lv.1.6cm/2.2");
  EXPECT_EQ(texts["TextScore"], "0/1000");
  EXPECT_EQ(texts["TextSize"], "0.00cm");
  // The whole set is compared, so an unexpected extra button fails as surely as a missing one.
  EXPECT_EQ(CanvasButtons(play, "PlayCanvas"), (std::set<std::string>{"HelpDR", "MenuDL"}));
  EXPECT_TRUE(CanvasButtons(play, "LevelCanvas").empty()) << "the game-start screen has gone";
  // Gathers, for the play canvas alone, which press each button reports, keyed by the button's
  // name.
  std::map<std::string, std::string> presses;
  for (const auto& menu : play["menus"])
    if (menu["name"] == "PlayCanvas")
      for (const auto& p : menu["presses"]) presses[p["button"]] = p["press"];
  EXPECT_EQ(presses["MenuDL"], "MenuDL_ON") << "what the menu corner reports to the game";
}

// The demo's level-up saved level 1.7 and its points; the next run continues from there.
TEST(LevelLoopRunTest, ALevelUpIsThereAgainAfterARestart) {
  oil::test::TemporaryDirectory dir;
  std::string common =
      "--headless --screen 540x960 --dpi 216 --start play --hints off --fixed-dt 0.0166667 "
      "--seed 1 --data-dir " +
      dir.Path();
  // No state is dumped here; what matters is what this run saves in the shared data directory.
  ProgramRun demo =
      RunProgram(common + " --script " OILPOOL_SOURCE_DIR "/assets/Demo/Play.txt --frames 1300");
  ASSERT_EQ(demo.exitCode, 0) << demo.output;
  ProgramRun again = RunProgram(common + " --frames 30 --dump-state " + dir.File("again.json"));
  ASSERT_EQ(again.exitCode, 0) << again.output;
  auto state = nlohmann::json::parse(ReadAll(dir.File("again.json")), nullptr, false);
  ASSERT_FALSE(state.is_discarded());
  // 1.7 has no exact binary form, so the comparison allows for a few rounding steps of a float.
  EXPECT_FLOAT_EQ(state["Game"]["level"].get<float>(), 1.7f);
  // The new game's text read "0/1000". A score above 1000 after the restart shows that the points
  // were kept and did not start again from 0 at the new level.
  EXPECT_GT(state["Game"]["score"].get<int>(), 1000);
  EXPECT_EQ(CanvasTexts(state, "PlayCanvas")["TextLevel"], "Lv.1.7cm/2.2");
}

}  // namespace
