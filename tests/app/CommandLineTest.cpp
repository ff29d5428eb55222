// The runner's flags: what each accepts, and the message a bad value gets.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>

#include "app/CommandLine.h"

namespace {

// Each row is parsed by itself and must fail with an error that contains the row's text. The match
// is a substring, so a short row pins only the flag and the start of the message, while a longer
// one also pins the quoted value. The safe-area rows with a screen give the two flags in both
// orders, so the fit can only be judged once all arguments are read: 40 + 1280 = 1320 is past
// 1280, and 700 + 40 = 740 is past 720.
TEST(CommandLineTest, BadValuesAreErrorsNamingTheFlag) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--dpi", "nan"}, "--dpi: expected a density from 20 to 2000, got \"nan\""},
      {{"--dpi", "inf"}, "--dpi: expected a density"},
      {{"--dpi", "150dpi"}, "--dpi: expected a density"},
      {{"--fixed-dt", "nan"}, "--fixed-dt: expected seconds above 0"},
      {{"--fixed-dt", "-inf"}, "--fixed-dt: expected seconds above 0"},
      {{"--frames", "2147483648"}, "--frames: expected a whole number of frames from 1"},
      {{"--frames", "0"}, "--frames: expected a whole number of frames from 1"},
      {{"--frames"}, "--frames: expected a whole number"},
      {{"--seed", "-1"}, "--seed: expected a whole number of at least 0"},
      {{"--screen", "10x10"}, "--screen: expected WIDTHxHEIGHT"},
      {{"--safe-area", "nan,0,10,10"}, "--safe-area: expected four numbers X,Y,W,H"},
      {{"--safe-area", "0,0,inf,10"}, "--safe-area: expected four numbers X,Y,W,H"},
      {{"--safe-area", "0,0,10,10,5"}, "--safe-area: expected four numbers X,Y,W,H"},
      {{"--safe-area", "0,0,10"}, "--safe-area: expected four numbers X,Y,W,H"},
      {{"--safe-area", "0,0,10,"}, "--safe-area: expected four numbers X,Y,W,H"},
      {{"--safe-area", "0,0,0,10"}, "--safe-area: expected X,Y,W,H with a positive size"},
      {{"--safe-area", "0,40,720,1280", "--screen", "720x1280"},
       "--safe-area: expected an area inside the 720x1280 screen"},
      {{"--screen", "720x1280", "--safe-area", "700,0,40,100"},
       "--safe-area: expected an area inside the 720x1280 screen"},
      {{"--start", "resume"}, "--start: expected play, got \"resume\""},
      {{"--start"}, "--start: expected play"},
      {{"--hints", "maybe"}, "--hints: expected on or off, got \"maybe\""},
      {{"--hints"}, "--hints: expected on or off"},
      {{"--record"}, "--record: expected a file name"},
      {{"--replay"}, "--replay: expected a file name"},
      {{"--scipt", "a.txt"}, "unknown option \"--scipt\""},
      {{"--data-dir", ""}, "--data-dir: expected a directory, got \"\""},
      {{"--dump-every", "0", "--dump-state", "s.json"}, "--dump-every: expected a whole number"},
  };
  for (const Case& c : cases) {
    auto cmd = CommandLine::Parse(c.args);
    // A row that parses ends the whole test here, because there would be no error to read below.
    // The message prints the first argument, so every row needs at least one.
    ASSERT_FALSE(cmd.ok()) << c.args[0];
    EXPECT_NE(cmd.error().find(c.error), std::string::npos) << cmd.error();
  }
}

// One command line mixes switches and flags with values, so a flag that swallowed its neighbour's
// argument would shift everything after it.
TEST(CommandLineTest, GoodValuesAreKept) {
  auto cmd = CommandLine::Parse(
      {"--headless",     "--frames",     "2147483647", "--fixed-dt", "0.5",
       "--dpi",          "432",          "--screen",   "1080x1920",  "--safe-area",
       "0,80,1080,1760", "--start",      "play",       "--hints",    "off",
       "--lang",         "ja",           "--record",   "run.rec",    "--dump-state",
       "s.json",         "--dump-every", "30"});
  ASSERT_TRUE(cmd.ok()) << cmd.error();
  // The largest 32-bit int is still accepted; the table above refuses 2147483648, one more, so the
  // two tests pin the upper limit from both sides.
  EXPECT_EQ(cmd->frames, 2147483647);
  // Exact comparison works because 0.5 has an exact float form, as do the whole numbers below.
  EXPECT_EQ(cmd->fixedDt, 0.5f);
  EXPECT_EQ(cmd->dpi, 432.0f);
  // The area fits its screen: 80 + 1760 = 1840, within the height of 1920.
  EXPECT_EQ(cmd->safeArea->height, 1760.0f);
  EXPECT_EQ(cmd->start, "play");
  EXPECT_FALSE(cmd->hints);
  EXPECT_EQ(cmd->language, "ja");
  EXPECT_EQ(cmd->record, "run.rec");
  EXPECT_EQ(cmd->dumpEvery, 30);
  // No warning is due, since --dump-every comes with --dump-state here and the language is a known
  // one.
  EXPECT_TRUE(cmd->warnings.empty());
  // The list holds the flag names alone, without their values, in the order they were typed.
  EXPECT_EQ(cmd->given,
            (std::vector<std::string>{"--headless", "--frames", "--fixed-dt", "--dpi", "--screen",
                                      "--safe-area", "--start", "--hints", "--lang", "--record",
                                      "--dump-state", "--dump-every"}));
}

// An interval with no file to write to is harmless, so parsing succeeds and the remark goes into
// the warnings instead of the error.
TEST(CommandLineTest, DumpEveryWithoutAStateFileIsAWarning) {
  auto cmd = CommandLine::Parse({"--dump-every", "30"});
  ASSERT_TRUE(cmd.ok()) << cmd.error();
  // The count is asserted first, because indexing an empty vector below would be undefined.
  ASSERT_EQ(cmd->warnings.size(), 1u);
  EXPECT_NE(cmd->warnings[0].find("without --dump-state"), std::string::npos) << cmd->warnings[0];
}

TEST(CommandLineTest, AnUnknownLanguageFallsBackWithAWarningNamingTheKnownOnes) {
  auto cmd = CommandLine::Parse({"--lang", "Klingon"});
  ASSERT_TRUE(cmd.ok()) << cmd.error();
  EXPECT_TRUE(cmd->language.empty()) << "the system's language is used";
  ASSERT_EQ(cmd->warnings.size(), 1u);
  const std::string& w = cmd->warnings[0];
  EXPECT_NE(w.find("--lang: unknown language \"Klingon\""), std::string::npos) << w;
  EXPECT_NE(w.find("English, Japanese"), std::string::npos) << w;
  // The search is case-sensitive: the lower-case "unknown" at the start of the message does not
  // match, but a listed language called "Unknown" would.
  EXPECT_EQ(w.find("Unknown"), std::string::npos) << w;
}

// Without --screen the parser has no size to compare with, so it accepts the area and leaves the
// fit to CheckSafeArea, called once the size is known. 1080x1920 is too large for 480x800, yet an
// area exactly as large as the screen passes.
TEST(CommandLineTest, TheSafeAreaOfAHeadlessRunMustFitItsDefaultScreen) {
  auto cmd = CommandLine::Parse({"--headless", "--safe-area", "0,0,1080,1920"});
  ASSERT_TRUE(cmd.ok()) << "the screen is not known yet";
  EXPECT_FALSE(cmd->CheckSafeArea(480, 800).ok());
  EXPECT_TRUE(cmd->CheckSafeArea(1080, 1920).ok());
}

}  // namespace

namespace {

TEST(CommandLineTest, TheAutomaticPlayerAndARealTimeLimit) {
  auto cmd = CommandLine::Parse({"--autoplay", "--seconds", "90.5"});
  ASSERT_TRUE(cmd.ok()) << cmd.error();
  EXPECT_TRUE(cmd->autoplay);
  EXPECT_EQ(cmd->seconds, 90.5f);
  EXPECT_FALSE(CommandLine::Parse({})->autoplay);
  // "nan" is here because it compares false with every number, so a plain test for "0 or less"
  // would let it through.
  for (const char* bad : {"0", "-3", "nan", "soon"}) {
    auto refused = CommandLine::Parse({"--seconds", bad});
    ASSERT_FALSE(refused.ok()) << bad;
    EXPECT_NE(refused.error().find("--seconds: expected seconds above 0"), std::string::npos);
  }
}

}  // namespace

namespace {

// A value each flag of the table accepts; a flag added to the table needs one here.
const std::map<std::string, std::string> kGoodValues = {
    {"--frames", "600"},          {"--fixed-dt", "0.02"},     {"--seed", "5"},
    {"--screenshot", "a.png"},    {"--dpi", "320"},           {"--screen", "720x1280"},
    {"--safe-area", "0,0,10,10"}, {"--data-dir", "d"},        {"--lang", "ja"},
    {"--script", "s.txt"},        {"--dump-state", "s.json"}, {"--scene", "Scene/Game"},
    {"--start", "play"},          {"--hints", "off"},         {"--record", "r.rec"},
    {"--replay", "r.rec"},        {"--seconds", "2.5"},       {"--dump-every", "30"},
};

TEST(CommandLineTest, EveryFlagTakesItsValueAfterASpaceOrAnEqualsSign) {
  for (const CommandLine::Flag& flag : CommandLine::Flags()) {
    const std::string name(flag.name);
    // An empty value text in the table marks a switch: it must parse alone and refuse anything
    // joined to it with an equals sign.
    if (flag.value.empty()) {
      ASSERT_TRUE(CommandLine::Parse({name}).ok()) << name;
      auto refused = CommandLine::Parse({name + "=yes"});
      ASSERT_FALSE(refused.ok()) << name;
      EXPECT_EQ(refused.error(), name + ": takes no value, got \"yes\"");
      continue;
    }
    // Checked before at(), which would throw without naming the flag that lacks an entry.
    ASSERT_TRUE(kGoodValues.count(name)) << name << " has no good value in this test";
    const std::string& good = kGoodValues.at(name);
    auto spaced = CommandLine::Parse({name, good});
    auto joined = CommandLine::Parse({name + "=" + good});
    // Each flag stands alone here, so a good value must not depend on another flag; --dump-every
    // passes because its missing state file is only a warning.
    ASSERT_TRUE(spaced.ok()) << spaced.error();
    ASSERT_TRUE(joined.ok()) << joined.error();
    // The joined form is recorded under the bare name, with "=" and the value cut off.
    EXPECT_EQ(joined->given, std::vector<std::string>{name});
  }
  auto split = CommandLine::Parse({"--script=a=b.txt", "--frames=1"});
  ASSERT_TRUE(split.ok()) << split.error();
  EXPECT_EQ(split->script, "a=b.txt") << "only the first equals sign ends the name";
  EXPECT_EQ(split->frames, 1);
  auto bad = CommandLine::Parse({"--frames=soon"});
  ASSERT_FALSE(bad.ok());
  EXPECT_NE(bad.error().find("--frames: expected a whole number of frames from 1 to 2147483647, "
                             "got \"soon\""),
            std::string::npos)
      << bad.error();
}

TEST(CommandLineTest, AnEmptyFileOrFolderNameIsRefusedNotTakenAsNoFlag) {
  for (const char* flag : {"--data-dir", "--screenshot", "--dump-state", "--script", "--record",
                           "--replay", "--scene"}) {
    // The two ways to type an empty value: a separate empty argument, and nothing after the equals
    // sign.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{flag, ""}, std::vector<std::string>{std::string(flag) + "="}}) {
      auto cmd = CommandLine::Parse(args);
      ASSERT_FALSE(cmd.ok()) << flag;
      // The text stops at "a" so that it fits both the file and the directory messages.
      EXPECT_NE(cmd.error().find(std::string(flag) + ": expected a"), std::string::npos)
          << cmd.error();
      EXPECT_NE(cmd.error().find("got \"\""), std::string::npos) << cmd.error();
    }
  }
}

TEST(CommandLineTest, ShortFormsAndVerbose) {
  auto cmd = CommandLine::Parse({"-v", "-h", "--verbose"});
  ASSERT_TRUE(cmd.ok()) << cmd.error();
  EXPECT_TRUE(cmd->version);
  EXPECT_TRUE(cmd->help);
  EXPECT_TRUE(cmd->verbose);
  // Short forms are recorded under their long names, and -v means --version, not --verbose.
  EXPECT_EQ(cmd->given, (std::vector<std::string>{"--version", "--help", "--verbose"}));
  EXPECT_FALSE(CommandLine::Parse({})->verbose);
  EXPECT_FALSE(CommandLine::Parse({"-x"}).ok());
  EXPECT_FALSE(CommandLine::Parse({"-v=1"}).ok()) << "short forms take no value";
}

TEST(CommandLineTest, TheHelpShowsEveryFlagOfTheTableWithinEightyColumns) {
  const std::string usage = CommandLine::Usage();
  for (const CommandLine::Flag& flag : CommandLine::Flags()) {
    std::string names =
        std::string(flag.name) + (flag.value.empty() ? "" : " " + std::string(flag.value));
    EXPECT_NE(usage.find(names), std::string::npos) << names;
    // The search for a space starts at index 12, so the sample has at least 12 characters and ends
    // on a whole word: "Run without a window" would give "Run without a". With no space from there
    // on, find returns npos and the whole help is taken.
    std::string firstWords(flag.help.substr(0, flag.help.find(' ', 12)));
    EXPECT_NE(usage.find(firstWords), std::string::npos) << firstWords;
  }
  EXPECT_NE(usage.find("-v, --version"), std::string::npos);
  std::istringstream lines(usage);
  // The limit of 79 leaves the last of eighty columns free; size() counts bytes, so a non-ASCII
  // character would count more than once.
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

}  // namespace

// The optional keeps three cases apart: neither flag given, fullscreen and window. When both are
// given, the later one overrides the earlier.
TEST(CommandLineTest, FullscreenAndWindowChooseTheStartTheLastOneGiven) {
  struct Case {
    std::vector<std::string> args;
    std::optional<bool> fullscreen;
  } cases[] = {
      {{}, std::nullopt},
      {{"--fullscreen"}, true},
      {{"--window"}, false},
      {{"--fullscreen", "--window"}, false},
      {{"--window", "--fullscreen"}, true},
  };
  for (const Case& c : cases) {
    auto cmd = CommandLine::Parse(c.args);
    ASSERT_TRUE(cmd) << cmd.error();
    // An empty optional equals only another empty one, so a false cannot pass for "not given". The
    // first row has no arguments, so the message prints their count rather than args[0].
    EXPECT_EQ(cmd->fullscreen, c.fullscreen) << c.args.size();
  }
}
