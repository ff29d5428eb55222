// The title screen: the saved game's progress, "New" with its questions over a saved game,
// "Continue" only with one, and the "Complete" decal after the ending.
#include <gtest/gtest.h>

#include <string>

#include "TitleTestWorld.h"
#include "platform/io/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/Signboard.h"
#include "services/Localize.h"
#include "services/MIO.h"
#include "util/MyObject.h"
#include "widgets/MyCanvas.h"

namespace oil::test {
namespace {

using oil::SettingsStore;
// Taken from the enum's end marker, so the loops over flgHint and the "Hint n" keys grow with the
// list of hints.
constexpr int HINT_COUNT = static_cast<int>(Game::Hint::MAX);

// Handed to TitleTestWorld to fill the store that the title reads. The values differ from those of
// a new game, so a test can tell a kept save from a fresh start, and only hint 3 is marked as
// seen.
void SaveAGame() {
  SettingsStore::SetFloat("Level", 2.7f);
  SettingsStore::SetInt("Score", 4200);
  SettingsStore::SetFloat("RecordSize", 3.25f);
  SettingsStore::SetFloat("PlayTime", 640);
  SettingsStore::SetInt("Hint 3", 1);
}

// An absent object gives a readable text instead of a null access, so the failed comparison names
// what was not found. An object that is found must carry a Text.
std::string TitleText(const char* name) {
  GameObject* o = MyObject::GetChildFromAll(Game::canvasTitle->gameObject(), name);
  return o ? o->GetComponent<Text>()->text : "(missing " + std::string(name) + ")";
}

// An absent button counts as unusable too, which is why the tests also check Text_Continue.
bool ContinueUsable() {
  GameObject* o = MyObject::GetChildFromAll(Game::canvasTitle->gameObject(), "Button_Continue");
  return o && o->GetComponent<Button>()->interactable;
}

TEST(TitleTest, TheFifthFrameShowsTheTitleOverAPoolWithoutWalls) {
  TitleTestWorld world;
  EXPECT_EQ(Game::scene, Game::SCENE::TITLE);
  EXPECT_EQ(Game::canvasTitle->mode, MyCanvas::MODE::INPUT);
  EXPECT_FALSE(Game::objWallLeft->activeSelf());
  EXPECT_FALSE(Game::objGoalLine->activeSelf());
  EXPECT_TRUE(world.Shown("New"));
  EXPECT_TRUE(world.Shown("QuitUR"));
  EXPECT_EQ(Game::scrSignboard[0]->gameObject().name, "Signboard_Title(Eng)");
  // Timed drops come three seconds apart, so the run below has to outlast that wait before the
  // count can grow.
  int before = static_cast<int>(GameObject::FindGameObjectsWithTag("Oil").size());
  world.RunFor(4);
  EXPECT_GT(GameObject::FindGameObjectsWithTag("Oil").size(), static_cast<size_t>(before))
      << "the pool keeps spawning behind the title";
}

// So that start-up writes nothing to the store before the title is on screen, the title
// counts towards the review prompt (which saves the store) in its second frame.
TEST(TitleTest, TheTitleCountsTowardsTheReviewPromptOnceItIsOnScreen) {
  // The plain GameTestWorld leaves the warm-up to the test, which needs to stop between the
  // title's first and second frame. The count is stored once the world exists, so MIO has to load
  // it before any frame runs. It then goes from 5 to 4 in the second frame and stays there.
  GameTestWorld world(PoolTestWorld::Phone());
  SettingsStore::SetInt("CountForReview", 5);
  MIO::LoadCountForReview();
  world.RunFrames(GameTestWorld::kWarmUpFrames + 1);  // the title's first frame is drawn
  EXPECT_EQ(SettingsStore::GetInt("CountForReview", 0), 5);
  world.RunFrames(1);
  EXPECT_EQ(SettingsStore::GetInt("CountForReview", 0), 4);
  world.RunFrames(60);
  EXPECT_EQ(SettingsStore::GetInt("CountForReview", 0), 4) << "one title, one count";
}

// With no saved values the title shows dashes, not zeros, so an absent save cannot be mistaken for
// a game with a score of 0.
TEST(TitleTest, WithoutASavedGameTheProgressIsDashedAndContinueUnusable) {
  TitleTestWorld world;
  EXPECT_EQ(TitleText("Text_PlayTime"), "Play time: --:--:--");
  EXPECT_EQ(TitleText("Text_Level"), "Level: -- cm");
  EXPECT_EQ(TitleText("Text_Score"), "Score: --");
  EXPECT_EQ(TitleText("Text_Record"), "Record: -- cm");
  EXPECT_EQ(TitleText("Text_Continue"), "No save");
  EXPECT_FALSE(ContinueUsable());
  EXPECT_EQ(MIO::tweetText, Localize::GetText("TweetText1st"));
}

TEST(TitleTest, ASavedGameShowsItsProgressAndCanBeContinued) {
  TitleTestWorld world(SaveAGame);
  // The stored 640 seconds are 10 minutes and 40 seconds.
  EXPECT_EQ(TitleText("Text_PlayTime"), "Play time: 00:10:40.0");
  EXPECT_EQ(TitleText("Text_Level"), "Level: 2.7 cm");
  EXPECT_EQ(TitleText("Text_Score"), "Score: 4200");
  EXPECT_EQ(TitleText("Text_Record"), "Record: 3.25 cm");
  EXPECT_EQ(TitleText("Text_Continue"), "Continue");
  EXPECT_TRUE(ContinueUsable());
  world.Tap("Button_Continue");
  // Only leaving the title is checked, as another screen may come before play. The floats below
  // can be compared exactly because they are the same literals that SaveAGame stored.
  EXPECT_NE(Game::scene, Game::SCENE::TITLE);
  EXPECT_EQ(Game::level, 2.7f);
  EXPECT_EQ(Game::score, 4200);
  EXPECT_EQ(Game::recordSize, 3.25f);
  EXPECT_TRUE(Game::flgHint[3]) << "continuing keeps the hints seen";
  EXPECT_TRUE(Game::objWallLeft->activeSelf());
}

TEST(TitleTest, WithoutASavedGameNewStartsAtOnceWithEveryHintToCome) {
  TitleTestWorld world;
  world.Tap("New");
  // No "AlreadyPlay" is stored here, so the first game's help may open over the new game. The key
  // is looked at only if a dialog is open; any other dialog would mean that "New" had asked
  // something.
  EXPECT_TRUE(!MUI::IsDialog || MUI::dialogKey == "Help")
      << "nothing to lose, nothing to confirm: only the first game's help opens";
  EXPECT_NE(Game::scene, Game::SCENE::TITLE);
  EXPECT_EQ(Game::level, Game::startLevel);
  for (int i = 0; i < HINT_COUNT; ++i) EXPECT_FALSE(Game::flgHint[i]) << i;
  EXPECT_EQ(SettingsStore::GetInt("AlreadyPlay", 0), 1) << "the first game is noted";
  EXPECT_EQ(Game::canvasTitle->mode, MyCanvas::MODE::STANDBY);
}

// Over a saved game "New" asks whether to drop it, then whether hints are wanted.
struct HintAnswer {
  // Button_00 is yes to hints, which leaves each flag false so that the hint still comes.
  // Button_01 is no, which marks them all as seen.
  const char* button;
  bool everyHintShown;
};
class NewOverASavedGame : public ::testing::TestWithParam<HintAnswer> {};

// Both questions use the same button names, so dialogKey is what tells them apart. Each dialog
// gets its fade time before it is answered, and the title must stay until the second answer.
TEST_P(NewOverASavedGame, AsksTwiceAndStartsWithTheHintsAsAnswered) {
  TitleTestWorld world(SaveAGame);
  world.Tap("New");
  ASSERT_TRUE(MUI::IsDialog);
  EXPECT_EQ(MUI::dialogKey, "ConfirmNewGame");
  EXPECT_EQ(Game::scene, Game::SCENE::TITLE);
  world.RunFor(TitleTestWorld::kFade);
  world.Tap("Button_00");
  ASSERT_TRUE(MUI::IsDialog);
  EXPECT_EQ(MUI::dialogKey, "ConfirmWithHint");
  EXPECT_EQ(Game::scene, Game::SCENE::TITLE) << "no game before the second answer";
  world.RunFor(TitleTestWorld::kFade);
  world.Tap(GetParam().button);
  EXPECT_NE(Game::scene, Game::SCENE::TITLE);
  EXPECT_EQ(Game::level, Game::startLevel);
  EXPECT_EQ(Game::score, 0);
  // The flags in memory and in the store must agree. The default of -1 tells a hint that was never
  // written from one stored as 0. Hint 3 was saved as seen, so a yes also has to clear it.
  for (int i = 0; i < HINT_COUNT; ++i) {
    EXPECT_EQ(Game::flgHint[i], GetParam().everyHintShown) << i;
    EXPECT_EQ(SettingsStore::GetInt("Hint " + std::to_string(i), -1),
              GetParam().everyHintShown ? 1 : 0)
        << i;
  }
}

// No name generator is given, so the cases are listed by index: 0 for yes, 1 for no.
INSTANTIATE_TEST_SUITE_P(YesShowsHintsNoMarksThemSeen, NewOverASavedGame,
                         ::testing::Values(HintAnswer{"Button_00", false},
                                           HintAnswer{"Button_01", true}));

TEST(TitleTest, NoToTheNewGameQuestionKeepsTheSavedGame) {
  TitleTestWorld world(SaveAGame);
  world.Tap("New");
  world.RunFor(TitleTestWorld::kFade);
  world.Tap("Button_01");
  EXPECT_FALSE(MUI::IsDialog);
  EXPECT_EQ(Game::scene, Game::SCENE::TITLE);
  // The title already holds the saved level in Game::level, so a refused new game must leave it
  // alone.
  EXPECT_EQ(Game::level, 2.7f);
  EXPECT_GT(Game::touchLock, 0) << "the answering tap does not reach the pool";
}

// The first question has been answered with yes by now, yet the save may be dropped only after the
// second answer. Closing that dialog from outside therefore has to leave both the running values
// and the store as they were.
TEST(TitleTest, TouchingBesideTheHintQuestionStartsNothing) {
  TitleTestWorld world(SaveAGame);
  world.Tap("New");
  world.RunFor(TitleTestWorld::kFade);
  world.Tap("Button_00");
  ASSERT_EQ(MUI::dialogKey, "ConfirmWithHint");
  world.TapBeside();
  EXPECT_FALSE(MUI::IsDialog);
  EXPECT_EQ(Game::scene, Game::SCENE::TITLE);
  EXPECT_EQ(Game::level, 2.7f);
  EXPECT_EQ(Game::score, 4200);
  EXPECT_EQ(SettingsStore::GetFloat("Level", 0), 2.7f) << "the saved game is untouched";
  EXPECT_TRUE(world.Shown("New"));
}

TEST(TitleTest, TheCompleteDecalShowsOnlyOnceTheEndingWasSeen) {
  for (bool clear : {false, true}) {
    // The first round leaves the "Clear" key unwritten instead of storing 0, as for a player who
    // has not reached the ending. The decal object exists in both rounds; only its active state
    // differs.
    TitleTestWorld world([clear] {
      if (clear) SettingsStore::SetInt("Clear", 1);
    });
    Signboard& decal = *Game::scrDecal[0];
    EXPECT_EQ(decal.gameObject().activeSelf(), clear) << clear;
    if (clear) {
      EXPECT_EQ(decal.gameObject().name, "Signboard_Complete(Eng)");
    }
  }
}

TEST(TitleTest, InJapaneseTheLogoAndTextsAreJapanese) {
  // The language is stored and its file loaded in the set-up step, because the title picks its
  // logo and texts by language.
  TitleTestWorld world([] {
    SettingsStore::SetString("Language", "Japanese");
    Localize::LoadLanguageFile(true);
  });
  // The Japanese logo has the bare name; the English one carries the suffix "(Eng)".
  EXPECT_EQ(Game::scrSignboard[0]->gameObject().name, "Signboard_Title");
  EXPECT_EQ(TitleText("Text_Continue"), "セーブなし");
  EXPECT_EQ(TitleText("Text_New"), "はじめから");
  Localize::Unload();  // the next world loads its own language
}

}  // namespace
}  // namespace oil::test
