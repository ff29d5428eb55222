// The runner's flags: what each accepts, and the message a bad value gets.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

// Feeds argument lists straight to CommandLine::Parse and inspects the result it returns. A
// refused list makes ok() false and leaves its message in error(), while an accepted one gives its
// values through ->. An unknown language is neither: the result stays ok and the complaint goes
// into warnings. The safe area is compared with the screen inside Parse when --screen is given,
// and through CheckSafeArea once a size is known otherwise.
TEST(CommandLineTest, BadValuesAreErrorsNamingTheFlag) {
  struct Case {
    std::vector<std::string> args;
    // A fragment to be found in the message, not the whole of it. Rows that stop before the "got"
    // part leave the rest of the wording free to change.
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
  };
  // The two rows that combine --safe-area with --screen swap the flags' order, so the fit can't be
  // judged until both are read: 40 + 1280 = 1320 passes the height of 1280, and 700 + 40 = 740
  // passes the width of 720.
  for (const Case& c : cases) {
    auto cmd = CommandLine::Parse(c.args);
    // Stops the whole loop at the first list accepted, since error() is read next. The printed
    // flag is the list's first, which in the row starting with --screen isn't the one at fault.
    ASSERT_FALSE(cmd.ok()) << c.args[0];
    EXPECT_NE(cmd.error().find(c.error), std::string::npos) << cmd.error();
  }
}

TEST(CommandLineTest, GoodValuesAreKept) {
  auto cmd = CommandLine::Parse({"--headless", "--frames", "2147483647", "--fixed-dt", "0.5",
                                 "--dpi", "432", "--screen", "1080x1920", "--safe-area",
                                 "0,80,1080,1760", "--start", "play", "--hints", "off", "--lang",
                                 "ja", "--record", "run.rec"});
  ASSERT_TRUE(cmd.ok()) << cmd.error();
  // The largest 32-bit signed int is still accepted; one more is refused in the table above.
  EXPECT_EQ(cmd->frames, 2147483647);
  // Exact comparison works because 0.5 has an exact binary form, as do the whole numbers below.
  EXPECT_EQ(cmd->fixedDt, 0.5f);
  EXPECT_EQ(cmd->dpi, 432.0f);
  EXPECT_EQ(cmd->safeArea->height, 1760.0f);
  EXPECT_EQ(cmd->start, "play");
  EXPECT_FALSE(cmd->hints);
  EXPECT_EQ(cmd->language, "ja");
  EXPECT_EQ(cmd->record, "run.rec");
  EXPECT_TRUE(cmd->warnings.empty());
  // Only the flags are listed, without their values and in the order typed: 19 arguments give 10
  // entries.
  EXPECT_EQ(cmd->given,
            (std::vector<std::string>{"--headless", "--frames", "--fixed-dt", "--dpi", "--screen",
                                      "--safe-area", "--start", "--hints", "--lang", "--record"}));
}

TEST(CommandLineTest, AnUnknownLanguageFallsBackWithAWarningNamingTheKnownOnes) {
  auto cmd = CommandLine::Parse({"--lang", "Klingon"});
  ASSERT_TRUE(cmd.ok()) << cmd.error();
  EXPECT_TRUE(cmd->language.empty()) << "the system's language is used";
  ASSERT_EQ(cmd->warnings.size(), 1u);
  const std::string& w = cmd->warnings[0];
  EXPECT_NE(w.find("--lang: unknown language \"Klingon\""), std::string::npos) << w;
  EXPECT_NE(w.find("English, Japanese"), std::string::npos) << w;
  // The search is case-sensitive, so the message's own "unknown" doesn't match; a capitalised
  // "Unknown" among the listed languages would.
  EXPECT_EQ(w.find("Unknown"), std::string::npos) << w;
}

TEST(CommandLineTest, TheSafeAreaOfAHeadlessRunMustFitItsDefaultScreen) {
  auto cmd = CommandLine::Parse({"--headless", "--safe-area", "0,0,1080,1920"});
  ASSERT_TRUE(cmd.ok()) << "the screen is not known yet";
  // 1080 is wider than 480, so this fails; below, an area exactly as large as the screen fits.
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
  // Zero is the excluded bound, and "nan" must be refused although float parsers commonly accept
  // it.
  for (const char* bad : {"0", "-3", "nan", "soon"}) {
    auto refused = CommandLine::Parse({"--seconds", bad});
    ASSERT_FALSE(refused.ok()) << bad;
    EXPECT_NE(refused.error().find("--seconds: expected seconds above 0"), std::string::npos);
  }
}

}  // namespace
