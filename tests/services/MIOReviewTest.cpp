// The review prompt every twentieth title screen until answered, the answer kept across
// restarts, and the quit and maker menus.
#include <gtest/gtest.h>

#include "platform/io/SettingsStore.h"
#include "platform/ui/Text.h"
#include "services/CommandRecorder.h"
#include "services/MIO.h"
#include "widgets/CanvasTestWorld.h"

namespace oil::test {
namespace {

// Runs the real MIO component in a test world with its own settings store, with a recorder in
// place of the browser.
class MIOReviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set up before MIO exists, so no page can open unrecorded.
    recorder.Record(Application::openCommandVariable, "open");
    world.scene().CreateObject("System")->AddComponent<MIO>();
    // One frame lets the new component start before a test uses it.
    world.RunFrames(1);
  }

  // Title screens until the prompt opens; 0 when it did not within `most`.
  int TitlesUntilPrompt(int most) {
    // Each unforced call counts as one title screen, so the result is also the number of steps the
    // counter took.
    for (int n = 1; n <= most; ++n)
      if (MIO::DispReviewDialog(false)) return n;
    return 0;
  }
  // Plays the player's part on the open prompt: 0 is later, 1 rates now, 2 is never. The press
  // comes after the fade-in, and ReviewInSwitch then acts on the button pressed.
  void Answer(int button) {
    ASSERT_TRUE(MUI::IsDialog);
    world.RunFor(MUI::scrDialog->termFadeIn);
    CanvasTestWorld::Press(*MUI::scrDialog, button);
    MIO::ReviewInSwitch();
    // The answer may already have removed the dialog, so its fade-out time is read only while it
    // exists.
    world.RunFor(MUI::scrDialog ? MUI::scrDialog->termFadeOut : 0);
  }
  // Imitates a new start of the program. The static counter would survive, so it is set back to 20
  // first; a value other than 20 afterwards can only come from the reopened file.
  void Restart() {
    ASSERT_TRUE(SettingsStore::Close());
    MIO::countForReview = MIO::MAX_COUNT_TO_REVIEW;
    ASSERT_TRUE(SettingsStore::Open(world.dataDir() + "/settings.db"));
    MIO::LoadCountForReview();
  }
  std::string Message() const {
    return CanvasTestWorld::Find(*MUI::scrDialog, "TextMessage")->GetComponent<Text>()->text;
  }
  // A button that does not exist gives an empty label, as one without text would, so the tests
  // look at BuiltButton itself when the number of buttons matters.
  std::string Label(int n) const {
    GameObject* button = CanvasTestWorld::BuiltButton(*MUI::scrDialog, n);
    return button ? MyObject::GetChildFromAll(*button, "Text")->GetComponent<Text>()->text : "";
  }

  // Declared before the world, so it is built first and destroyed last, and still records while
  // the world is taken down.
  CommandRecorder recorder;
  CanvasTestWorld world;
};

TEST_F(MIOReviewTest, FreshInstallPromptsOnTheTwentiethTitleAndAgainAfterLater) {
  EXPECT_EQ(MIO::countForReview, 20);
  EXPECT_EQ(TitlesUntilPrompt(100), 20);
  EXPECT_EQ(MUI::dialogKey, "Review");
  EXPECT_EQ(MUI::scrDialog->effect, MyCanvas::EFFECT::SWELL);
  EXPECT_EQ(Message(), "Oilpool " + Localize::GetText("ReviewFooter"));
  // The fallback -5 is no possible count, so 20 proves that the key was written. A player who
  // closes the game at the prompt thus starts a new round of twenty.
  EXPECT_EQ(SettingsStore::GetInt("CountForReview", -5), 20) << "saved before the answer";

  Answer(0);  // later
  EXPECT_EQ(MIO::countForReview, 20);
  EXPECT_TRUE(recorder.Arguments("open").empty());
  EXPECT_EQ(TitlesUntilPrompt(100), 20);
}

TEST_F(MIOReviewTest, RatingNowOpensTheReviewPageAndThePromptNeverReturns) {
  ASSERT_EQ(TitlesUntilPrompt(100), 20);
  Answer(1);
  // -1 marks the question as settled, and no number of title screens brings the prompt back.
  EXPECT_EQ(MIO::countForReview, -1);
  EXPECT_EQ(recorder.Arguments("open"), (std::vector<std::string>{MIO::GetUrlReview(false)}));
  Restart();
  EXPECT_EQ(MIO::countForReview, -1);
  EXPECT_EQ(TitlesUntilPrompt(100), 0);
}

// Refusing for good ends in the same -1 as rating, only without opening a page.
TEST_F(MIOReviewTest, NeverLastsAcrossRestarts) {
  ASSERT_EQ(TitlesUntilPrompt(100), 20);
  Answer(2);
  EXPECT_EQ(MIO::countForReview, -1);
  EXPECT_TRUE(recorder.Arguments("open").empty());
  Restart();
  EXPECT_EQ(TitlesUntilPrompt(100), 0);
  EXPECT_EQ(SettingsStore::GetInt("CountForReview", 0), -1);
}

TEST_F(MIOReviewTest, TheCountSurvivesARestart) {
  EXPECT_EQ(TitlesUntilPrompt(7), 0);
  Restart();
  // Seven titles leave 20 - 7 = 13, and the prompt then comes at the thirteenth title after the
  // restart.
  EXPECT_EQ(MIO::countForReview, 13);
  EXPECT_EQ(TitlesUntilPrompt(100), 13);
}

// Forcing ignores even the settled state of -1 and puts the count back to 20, so the regular
// prompts begin again.
TEST_F(MIOReviewTest, ForcedPromptOpensWhateverTheCountAndResetsIt) {
  MIO::SaveCountForReview(-1);
  EXPECT_TRUE(MIO::DispReviewDialog(true));
  EXPECT_EQ(MUI::dialogKey, "Review");
  EXPECT_EQ(MIO::countForReview, 20);
}

// A prompt is due when counting reaches zero, not when zero is found at the start: that is turned
// into -1 and never prompts.
TEST_F(MIOReviewTest, ACountOfZeroFoundAtTheStartEndsThePrompts) {
  MIO::SaveCountForReview(0);
  EXPECT_EQ(TitlesUntilPrompt(100), 0);
  EXPECT_EQ(MIO::countForReview, -1);
}

// The dialog is only built and read here, with no button pressed.
TEST_F(MIOReviewTest, QuitConfirmationAsksToQuitTheGame) {
  MIO::ToSystemMenu();
  EXPECT_EQ(MUI::dialogKey, "SystemMenu");
  EXPECT_EQ(Message(), "Quit Oilpool?");
  EXPECT_EQ(Label(0), Localize::GetText("Yes"));
  EXPECT_EQ(Label(1), Localize::GetText("No"));
}

TEST_F(MIOReviewTest, MakersMenuShowsTheVersionAndItsButtons) {
  // With true, the menu starts with Back and Help, which moves the other three buttons from 0, 1
  // and 2 to 2, 3 and 4.
  MIO::ToVelkarisMenu(true);
  world.RunFrames(1);  // the separator rows' templates are gone
  EXPECT_EQ(MUI::dialogKey, "VelkarisMenu");
  EXPECT_EQ(Message(), "Oilpool ver " + Game::version);
  EXPECT_EQ(Label(0), "Back");
  EXPECT_EQ(Label(1), "Help");
  // The star and the shield say what they are.
  EXPECT_EQ(Label(2), Localize::GetText("VelkarisReview"));
  EXPECT_EQ(Label(3), Localize::GetText("PrivacyPolicy"));
  EXPECT_EQ(Label(4), Localize::GetText("VelkarisCatalog"));
  // Button 4 exists and button 5 does not, which fixes the size of the menu at five; the shorter
  // menu below ends after three.
  EXPECT_NE(CanvasTestWorld::BuiltButton(*MUI::scrDialog, 4), nullptr);
  EXPECT_EQ(CanvasTestWorld::BuiltButton(*MUI::scrDialog, 5), nullptr);
  // Closes the first menu, so the labels read next belong to the second one.
  MUI::DialogDestroy();

  MIO::ToVelkarisMenu(false);
  world.RunFrames(1);
  EXPECT_EQ(Label(0), Localize::GetText("VelkarisReview"));
  EXPECT_EQ(Label(1), Localize::GetText("PrivacyPolicy"));
  EXPECT_NE(CanvasTestWorld::BuiltButton(*MUI::scrDialog, 2), nullptr);
  EXPECT_EQ(CanvasTestWorld::BuiltButton(*MUI::scrDialog, 3), nullptr);
}

}  // namespace
}  // namespace oil::test
