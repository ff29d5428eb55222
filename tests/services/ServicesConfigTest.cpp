// The services' configuration file: the shipped one is complete, and a malformed one is
// refused with the file, the key and what is wrong there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/scene/Assets.h"
#include "platform/scene/TextAsset.h"
#include "services/ServicesConfig.h"
#include "support/TemporaryDirectory.h"
#include "support/TestWorld.h"

namespace {

class ServicesConfigTest : public ::testing::Test {
 protected:
  // Gives the shipped file as JSON that a test may edit. Starting from a complete file and
  // changing one place means that an error can come from that change alone. It is read afresh at
  // each call, so edits do not add up.
  oil::Json Shipped() {
    auto text = oil::Assets::Load<oil::TextAsset>(ServicesConfig::ASSET);
    EXPECT_TRUE(text.ok()) << text.error();
    return oil::Json::parse(text.value()->text);
  }
  oil::test::TestWorld world;  // the asset folder
};

TEST_F(ServicesConfigTest, TheShippedFileHoldsEveryId) {
  auto config = ServicesConfig::Load();
  ASSERT_TRUE(config.ok()) << config.error();
  const ServicesConfig::GameService& g = config->gameService;
  // Pointers are listed so that one loop covers all the entries; an entry added to the
  // configuration has to be added here too, or it goes unchecked.
  for (const ServicesConfig::Entry* e :
       {&g.leaderboardScore, &g.leaderboardLevel, &g.leaderboardRecord, &g.leaderboardPlayTime,
        &g.achievementWelcome, &g.achievementTutorial, &g.achievementBgmOff, &g.achievementThankYou,
        &g.achievementSingingVoice}) {
    EXPECT_FALSE(e->id.empty());
    EXPECT_FALSE(e->title.empty()) << e->id;
  }
  EXPECT_EQ(g.achievementSingingVoice.title, "Singing Voice");
  // Scores in hundredths show as centimetres and as a time.
  using Display = oil::GameService::ScoreDisplay;
  // Two decimals turn the whole number on the board back into the measure: a level reported as 330
  // reads as 3.30 cm.
  EXPECT_EQ(g.leaderboardLevel.display, (Display{Display::Kind::Number, 2, "cm"}));
  EXPECT_EQ(g.leaderboardPlayTime.display, (Display{Display::Kind::Time, 2, ""}));
  EXPECT_EQ(g.leaderboardScore.display, Display{}) << "a whole number without a display";
  // The length that the advert service expects: its own tests have ids of 37 and 39 characters
  // refused.
  EXPECT_EQ(config->adverts.bannerAndroid.size(), 38u);
}

TEST_F(ServicesConfigTest, AMalformedFileNamesTheKeyAndWhatIsWrong) {
  struct Case {
    const char* pointer;  // where the shipped content is changed
    // Since null means removal, this table cannot express a key that is present with a null value.
    oil::Json value;      // null: removed
    const char* error;
  };
  // The cases cover keys left out, values of the wrong type, ids that are empty or contain a
  // space, and display settings outside what is allowed. Each error names the full path of the
  // key, so whoever edits the file can find the place.
  const Case cases[] = {
      {"/gameService", nullptr, "Services.json: /gameService: missing"},
      {"/gameService/leaderboards", "boards", "/gameService/leaderboards: expected an object"},
      {"/gameService/leaderboards/level/id", 3,
       "/gameService/leaderboards/level/id: expected a string"},
      {"/gameService/achievements/bgmOff/id", "music off",
       "/gameService/achievements/bgmOff/id: \"music off\" is not an id"},
      {"/gameService/achievements/tutorial/id", "", "/gameService/achievements/tutorial/id: \"\""},
      {"/gameService/achievements/thankYou/title", nullptr,
       "/gameService/achievements/thankYou/title: missing"},
      {"/adverts/interstitialIPhone", nullptr, "/adverts/interstitialIPhone: missing"},
      {"/adverts/appIdAndroid", true, "/adverts/appIdAndroid: expected a string"},
      {"/gameService/leaderboards/level/display/type", "metres",
       "/gameService/leaderboards/level/display/type: expected \"number\" or \"time\""},
      {"/gameService/leaderboards/level/display/type", nullptr,
       "/gameService/leaderboards/level/display/type: missing"},
      {"/gameService/leaderboards/playTime/display/decimals", 7,
       "/gameService/leaderboards/playTime/display/decimals: expected a whole number from 0"},
      {"/gameService/leaderboards/record/display/unit", 1,
       "/gameService/leaderboards/record/display/unit: expected a string"},
  };
  for (const Case& c : cases) {
    oil::Json content = Shipped();
    oil::Json::json_pointer at(c.pointer);
    // Removing a key needs the object that holds it. For /adverts/appIdAndroid that would be
    // /adverts with the key appIdAndroid; for /gameService the parent is the root itself.
    if (c.value.is_null()) content[at.parent_pointer()].erase(at.back());
    else content[at] = c.value;
    // Parse works on the text it is given; the second argument is the name that its messages begin
    // with.
    auto parsed = ServicesConfig::Parse(content.dump(), "Config/Services.json");
    ASSERT_FALSE(parsed.ok()) << c.pointer;
    // A part of the message is enough here, as several entries in the table stop before its end.
    // The check below makes sure that the file name comes first.
    EXPECT_NE(parsed.error().find(c.error), std::string::npos) << parsed.error();
    EXPECT_TRUE(parsed.error().starts_with("Config/Services.json: ")) << parsed.error();
  }
}

TEST_F(ServicesConfigTest, EmptyAdvertIdsAreTakenAndOtherSectionsLeftToTheirReaders) {
  oil::Json content = Shipped();
  // An empty advert id is accepted, whereas an empty achievement id was refused above.
  content["adverts"]["bannerIPhone"] = "";
  // A section that this parser does not know is passed over and is not an error, so other code can
  // keep its settings in the same file.
  content["store"] = {{"address", "https://oilpool.example/"}};
  auto parsed = ServicesConfig::Parse(content.dump(), "Services.json");
  ASSERT_TRUE(parsed.ok()) << parsed.error();
  EXPECT_EQ(parsed->adverts.bannerIPhone, "");
}

// Two boards under one id would be one board on the service: taken, with a warning naming the
// file, both keys and the id.
TEST_F(ServicesConfigTest, BoardsOrAchievementsSharingAnIdAreWarnedAbout) {
  oil::Json content = Shipped();
  // Three boards are given the id that the score board already has, which makes three clashes with
  // one owner.
  for (const char* board : {"level", "record", "playTime"})
    content["gameService"]["leaderboards"][board]["id"] = "oilpool.leaderboard.score";
  content["gameService"]["achievements"]["tutorial"]["id"] = "oilpool.achievement.welcome";
  // Recording covers the parse and nothing else, so the list compared below holds no warnings from
  // loading the shipped file.
  oil::Log::StartRecording();
  auto parsed = ServicesConfig::Parse(content.dump(), "Config/Services.json");
  oil::Log::StopRecording();
  ASSERT_TRUE(parsed.ok()) << parsed.error();
  std::vector<std::string> warnings;
  for (const oil::LogLine& line : oil::Log::Recorded())
    if (line.level == oil::LogLevel::Warning) warnings.push_back(line.text);
  const std::string shared =
      "\"oilpool.leaderboard.score\" is also the id of /gameService/leaderboards/score; each "
      "needs an id of its own, or both report to the same one";
  // The whole list is compared, so order and number count too. Each clash is reported against the
  // first board with that id: playTime names score, not record, although record has the same id by
  // then.
  EXPECT_EQ(warnings,
            (std::vector<std::string>{
                "Config/Services.json: /gameService/leaderboards/level/id: " + shared,
                "Config/Services.json: /gameService/leaderboards/record/id: " + shared,
                "Config/Services.json: /gameService/leaderboards/playTime/id: " + shared,
                "Config/Services.json: /gameService/achievements/tutorial/id: "
                "\"oilpool.achievement.welcome\" is also the id of "
                "/gameService/achievements/welcome; each needs an id of its own, or both report "
                "to the same one"}));
}

// A file that cannot be read is one error, and a folder in its place is not "not found".
TEST_F(ServicesConfigTest, AFolderInPlaceOfTheFileIsNamedAsSuch) {
  oil::test::TemporaryDirectory content;
  // The last part of the path is created as a folder too, so something exists under the file's
  // exact name but cannot be read as a file.
  std::filesystem::create_directories(content.File("Config/Services.json"));
  const std::string root = oil::Assets::root();
  oil::Assets::SetRoot(content.Path());
  auto loaded = ServicesConfig::Load();
  // The root is restored before the first ASSERT, because a failing one leaves the test at once
  // and later tests would then look in the temporary folder.
  oil::Assets::SetRoot(root);
  ASSERT_FALSE(loaded.ok());
  EXPECT_EQ(loaded.error(),
            "cannot read " + content.File("Config/Services.json") + ": it is a folder, not a file");
}

TEST_F(ServicesConfigTest, TextThatIsNotJsonOrAMissingFileIsAnError) {
  auto broken = ServicesConfig::Parse("{\"gameService\": ", "Config/Services.json");
  ASSERT_FALSE(broken.ok());
  // The text breaks off after the first key, so there is no key to blame and the message gives the
  // root, "/", as the place.
  EXPECT_EQ(broken.error(), "Config/Services.json: /: not valid JSON");
  // Load takes the asset path without its extension, and without an argument it reads the shipped
  // configuration.
  auto missing = ServicesConfig::Load("Config/NoSuchServices");
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error().find("Config/NoSuchServices"), std::string::npos) << missing.error();
}

}  // namespace
