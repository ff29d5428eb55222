// The help pages, the language choice, the maker's menu and the review prompt, reached as a
// player reaches them and answered by tapping their buttons.
#include <gtest/gtest.h>

#include <string>

#include "TitleTestWorld.h"
#include "platform/device/Application.h"
#include "platform/io/SettingsStore.h"
#include "platform/standins/AdBanner.h"
#include "platform/standins/GameService.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "presentation/MUI.h"
#include "presentation/Signboard.h"
#include "services/Localize.h"
#include "services/MIO.h"
#include "util/MyObject.h"
#include "widgets/MyButton.h"
#include "widgets/MyCanvas.h"
#include "widgets/MyPageDots.h"
#include "widgets/MyScrollRect.h"

namespace oil::test {
namespace {

using oil::SettingsStore;

// The language is process-wide: every test starts from the device's own and leaves it so.
class HelpMenuTest : public ::testing::Test {
 protected:
  // The world is a local of each test body, so this runs before it is built and TearDown after it
  // is gone. No world ever has its texts unloaded under it.
  void SetUp() override { Localize::Unload(); }
  void TearDown() override { Localize::Unload(); }
};

// Handed to TitleTestWorld to fill its store. With this key set, "New" goes straight to the game;
// without it the first game opens the help pages, which would get in the way of most tests here.
void PlayedBefore() { SettingsStore::SetInt("AlreadyPlay", 1); }

// Gives null both when the help pages don't exist and when they have no such part. Most callers
// use the result unchecked, so the help must have been opened before.
GameObject* HelpPart(const char* name) {
  return Game::menuHelp ? MyObject::GetChildFromAll(*Game::menuHelp, name) : nullptr;
}
// Valid only while the help pages exist, shown or hidden. After a change of language they are gone
// until the help is opened again, so the reference shouldn't be kept.
MyPageDots& Pager() { return *HelpPart("PageDots")->GetComponent<MyPageDots>(); }
// Several dialogs share the one IsDialog flag, the language choice and the review prompt among
// them. The key tells which one is open.
bool HelpOpen() { return MUI::IsDialog && MUI::dialogKey == "Help"; }
// Looked up anew on each call; a scene without a banner counts as one that doesn't show it.
bool BannerVisible(TitleTestWorld& world) {
  AdBanner* banner = world.scene().FindObjectOfType<AdBanner>();
  return banner && banner->visible();
}

// From the title into a running game.
void StartPlaying(TitleTestWorld& world) {
  Application::showHints = false;  // no balloon over the pool, nor the first game's help
  world.Tap("New");
  world.PassGameStart();
  // A failed ASSERT in a helper leaves only the helper: the calling test runs on, and its own
  // checks will then fail too.
  ASSERT_EQ(Game::scene, Game::SCENE::PLAY);
}

// The play screen's help corner.
void OpenHelpInPlay(TitleTestWorld& world) {
  // The game-start screen is still fading out when play begins, so the corner is tapped only after
  // that.
  world.RunFor(TitleTestWorld::kFade);
  world.Tap("HelpDR");
}

// A swipe across the page from right to left by `pages` page widths at most.
void Swipe(TitleTestWorld& world, float fraction) {
  // The fraction is a share of the page's width. The finger starts at 90 % of the page, so 0.3
  // ends at 60 % and 0.7 at 20 %; above 0.9 it would leave the page. The help must be showing, as
  // the element found is used unchecked.
  Rect page = *FindShownElement(world.scene(), "HelpPages");
  float y = page.y + page.height / 2;
  float from = page.x + page.width * 0.9f;
  float to = from - page.width * fraction;
  world.Script("f1 drag " + std::to_string(from) + " " + std::to_string(y) + " " +
               std::to_string(to) + " " + std::to_string(y) + " 12\n");
  // Gives the pages time to turn or spring back before a test reads the page number.
  world.RunFor(1);
}

// The store is left empty, so this counts as the first game ever. The scene beneath the help is
// noted while it is open, because closing must lead back to that scene and not to the title.
TEST_F(HelpMenuTest, TheFirstGameOpensTheHelpOverItsStartAndClosingReturnsThere) {
  TitleTestWorld world;
  world.Tap("New");
  ASSERT_TRUE(HelpOpen());
  EXPECT_EQ(Game::scene, Game::SCENE::HELP);
  Game::SCENE started = Game::beforeScene;
  EXPECT_NE(started, Game::SCENE::TITLE) << "the help lies over the started game";
  world.CloseHelp();
  EXPECT_FALSE(MUI::IsDialog);
  EXPECT_EQ(Game::scene, started);
  world.RunFor(TitleTestWorld::kFade);
  EXPECT_FALSE(Game::menuHelp->activeSelf()) << "the help is kept, hidden, for next time";
}

TEST_F(HelpMenuTest, TheHelpInPlayReturnsToPlayWithoutTheBanner) {
  TitleTestWorld world(PlayedBefore);
  StartPlaying(world);
  OpenHelpInPlay(world);
  ASSERT_TRUE(HelpOpen());
  EXPECT_EQ(Game::scene, Game::SCENE::HELP);
  // Compared for exact equality a second later: a single frame counted while the help is open
  // would already change it.
  float clock = Game::playTime;
  world.RunFor(1);
  EXPECT_EQ(Game::playTime, clock) << "the help stops the clock";
  world.CloseHelp();
  EXPECT_EQ(Game::scene, Game::SCENE::PLAY);
  EXPECT_FALSE(BannerVisible(world)) << "play has no banner";
}

// The maker's menu is a dialog and not a scene of its own, so the help opened from it still
// remembers the title as the scene to return to. The banner must follow that: hidden under the
// help, back with the title.
TEST_F(HelpMenuTest, TheHelpFromTheTitleHidesTheBannerUntilItReturns) {
  TitleTestWorld world(PlayedBefore);
  ASSERT_TRUE(BannerVisible(world));
  MIO::ToVelkarisMenu(true);  // the maker's menu, whose "Help" row opens the pages
  world.RunFor(TitleTestWorld::kFade);
  world.Tap("Button_01");
  ASSERT_TRUE(HelpOpen());
  EXPECT_EQ(Game::beforeScene, Game::SCENE::TITLE);
  EXPECT_FALSE(BannerVisible(world));
  world.TapBeside();  // touching beside the pages closes them too
  EXPECT_FALSE(MUI::IsDialog);
  EXPECT_EQ(Game::scene, Game::SCENE::TITLE);
  EXPECT_TRUE(BannerVisible(world));
}

// Goes through each way of turning a page: swipes, the two arrows and the pager's own Next. The
// arrows must vanish at the ends, and the dots and the scroll position must agree with the page
// number.
TEST_F(HelpMenuTest, PagesTurnBySwipesAndArrowsAndTheDotsFollow) {
  TitleTestWorld world(PlayedBefore);
  StartPlaying(world);
  OpenHelpInPlay(world);
  world.RunFor(TitleTestWorld::kFade);
  EXPECT_EQ(Pager().page(), 0);
  EXPECT_FALSE(world.Shown("PagePrevious")) << "nothing before the first page";
  EXPECT_TRUE(world.Shown("PageNext"));

  Swipe(world, 0.3f);
  EXPECT_EQ(Pager().page(), 0) << "a short swipe springs back";
  Swipe(world, 0.7f);
  EXPECT_TRUE(HelpOpen()) << "turning a page is no answer";
  EXPECT_EQ(Pager().page(), 1);
  EXPECT_EQ(HelpPart("Dot_01")->GetComponent<Image>()->color, Pager().colorOn);
  EXPECT_EQ(HelpPart("Dot_00")->GetComponent<Image>()->color, Pager().colorOff);

  world.Tap("PageNext");
  world.RunFor(1);
  EXPECT_EQ(Pager().page(), 2);
  auto* scroll = HelpPart("HelpPages")->GetComponent<MyScrollRect>();
  // Seven pages share the scroll range from 0 to 1, so they rest at sixths: the third page, index
  // 2, at 2/6, or about 0.333.
  EXPECT_NEAR(scroll->snapPositionsH()[2], 2.0f / 6.0f, 1e-6f);
  world.Tap("PagePrevious");
  world.RunFor(1);
  EXPECT_EQ(Pager().page(), 1);
  // Six steps from page 1 would lead to 7, one too far; the pager must stop at 6, the last page.
  for (int i = 0; i < 6; ++i) Pager().Next();
  world.RunFor(1);
  EXPECT_EQ(Pager().page(), 6);
  EXPECT_FALSE(world.Shown("PageNext")) << "nothing after the last page";
  ASSERT_TRUE(HelpOpen());

  world.CloseHelp();
  world.RunFor(TitleTestWorld::kFade);
  // Kept to compare identity: a help opened again must be the same object, not a new copy, though
  // it goes back to its first page.
  GameObject* kept = Game::menuHelp.Get();
  Game::ToHelp(false);
  world.RunFor(TitleTestWorld::kFade);
  EXPECT_EQ(Game::menuHelp.Get(), kept) << "the same pages again";
  EXPECT_EQ(Pager().page(), 0) << "a help opened again starts at its first page";
}

// The pages are pictures with their words in them: each language has its own.
struct PagesIn {
  // "Japanese" or "English", as written under the key "Language".
  const char* language;  // stored choice
  const char* firstPage;
};
// Takes the unloading of the texts from HelpMenuTest and adds the parameter, so each language runs
// as a test of its own.
class HelpPictures : public HelpMenuTest, public ::testing::WithParamInterface<PagesIn> {};

TEST_P(HelpPictures, ShowTheLanguageInForce) {
  const PagesIn& c = GetParam();
  TitleTestWorld world([&c] {
    PlayedBefore();
    // The language has to be in the store before the files are loaded, because the load reads the
    // choice from there.
    SettingsStore::SetString("Language", c.language);
    Localize::LoadLanguageFile(true);  // as the program does with the store it starts with
  });
  Game::ToHelp(false);
  world.RunFor(TitleTestWorld::kFade);
  ASSERT_TRUE(HelpOpen());
  // In page order: picture i is expected in Item_0i_00, so a page moved or added changes this list
  // as well.
  const char* pages[] = {"Stir", "Merge", "Almighty", "Burst", "Chain", "Ruler", "GoalLine"};
  for (int i = 0; i < 7; ++i) {
    std::string item = "Item_0" + std::to_string(i) + "_00";
    auto* picture = HelpPart(item.c_str())->GetComponent<RawImage>();
    ASSERT_TRUE(picture->texture) << item;
    EXPECT_EQ(picture->texture->path(), "Texture/Help/" + std::string(pages[i]) + Localize::footer);
  }
  // The loop compares with the footer in force, which would also pass if the wrong language had
  // been loaded throughout. This path is written out in full and so catches that.
  EXPECT_EQ(HelpPart("Item_00_00")->GetComponent<RawImage>()->texture->path(), c.firstPage);
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpPictures,
                         ::testing::Values(PagesIn{"Japanese", "Texture/Help/Stir"},
                                           PagesIn{"English", "Texture/Help/Stir(Eng)"}));

// The title's globe corner opens the choice; either answer reloads the texts and rebuilds
// the title in that language, the one in force included.
struct LanguageChoice {
  // The answer to tap; the two buttons stand for the two languages.
  const char* button;
  // What the store must hold under "Language" afterwards.
  const char* stored;
  const char* logo;  // the title logo's picture
  // The caption of the title's "New" button, read as proof that the labels were rewritten too.
  const char* newGame;
};
class ChoosingALanguage : public HelpMenuTest,
                          public ::testing::WithParamInterface<LanguageChoice> {};

// Prepares what a change must sweep away, a help kept in English and a text that is in no language
// file, then answers the dialog and checks that both are gone while the title itself stays up.
TEST_P(ChoosingALanguage, ReloadsTheTextsAndRewritesTheTitleInPlace) {
  const LanguageChoice& c = GetParam();
  TitleTestWorld world(PlayedBefore);  // in English
  Game::ToHelp(false);                 // a kept help in English
  world.RunFor(TitleTestWorld::kFade);
  world.CloseHelp();
  ASSERT_TRUE(Game::menuHelp);
  // Set only in the table in memory. It disappears only if the table is really filled again from
  // the files, which shows the reload even when the answer is the language already in force.
  Localize::textTable.Set("Stale", "a text from before");

  world.RunFor(TitleTestWorld::kFade);  // until the help's backdrop has gone
  // Showing the title counts this up, so an unchanged value proves the title was rewritten in
  // place and not opened a second time.
  int32_t titleScreens = MIO::countForReview;
  world.Tap("Language");
  ASSERT_TRUE(MUI::IsDialog);
  EXPECT_EQ(MUI::dialogKey, "Language");
  world.RunFor(TitleTestWorld::kFade);
  world.Tap(c.button);
  EXPECT_FALSE(MUI::IsDialog);
  EXPECT_EQ(SettingsStore::GetString("Language", ""), c.stored);
  EXPECT_EQ(Localize::GetText("Stale"), "") << "the language files were read again";
  EXPECT_FALSE(Game::menuHelp) << "the help in the old language is gone";
  EXPECT_EQ(Game::scene, Game::SCENE::TITLE);
  EXPECT_EQ(MIO::countForReview, titleScreens) << "the same title, not shown again";
  EXPECT_FALSE(MUI::IsFade) << "no fade from white starts over";
  world.RunFor(1.2f);
  EXPECT_EQ(MIO::countForReview, titleScreens) << "nor counted a while later";
  EXPECT_EQ(Game::scrSignboard[0]->gameObject().name, std::string("Signboard_") + c.logo);
  GameObject* label = MyObject::GetChildFromAll(Game::canvasTitle->gameObject(), "Text_New");
  EXPECT_EQ(label->GetComponent<Text>()->text, c.newGame);

  // The old pages were dropped, so this builds new ones, whose pictures must carry the new footer.
  Game::ToHelp(false);
  world.RunFor(TitleTestWorld::kFade);
  EXPECT_EQ(HelpPart("Item_00_00")->GetComponent<RawImage>()->texture->path(),
            "Texture/Help/Stir" + Localize::footer)
      << "new pages in the new language";
}

// The worlds start in English, so the first case chooses the language already in force and the
// second one really changes it.
INSTANTIATE_TEST_SUITE_P(
    Answers, ChoosingALanguage,
    ::testing::Values(LanguageChoice{"Button_00", "English", "Title(Eng)", "New game"},
                      LanguageChoice{"Button_01", "Japanese", "Title", "はじめから"}));

// Changing the language from within a game ends at the title and gives up whatever was scored
// since the last save.
TEST_F(HelpMenuTest, ChoosingALanguageInAGameLeavesItUnsavedForTheTitle) {
  TitleTestWorld world(PlayedBefore);
  StartPlaying(world);
  int savedScore = SettingsStore::GetInt("Score", -1);
  // The choice is opened straight after this with no frame in between: a frame of play could find
  // the score above the need and open a level screen, which saves.
  Game::score = savedScore + 1234;  // scored since the game was last saved
  Game::ToLanguageChange();         // a language button on a screen of the game
  world.RunFor(TitleTestWorld::kFade);
  world.Tap("Button_01");
  EXPECT_EQ(Game::scene, Game::SCENE::TITLE);
  // Either sign will do: the drops are gone, or the walls that hold the pool are switched off.
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Oil").empty() || !Game::objWallLeft->activeSelf())
      << "the game's pool is left";
  EXPECT_EQ(SettingsStore::GetInt("Score", -1), savedScore) << "nothing was saved";
}

// The choice shows which language is in force, after a change too.
TEST_F(HelpMenuTest, TheLanguageInForceIsCheckedInTheChoice) {
  TitleTestWorld world(PlayedBefore);  // in English
  // Joins the names of all buttons whose mark is active. An empty result means none is checked and
  // "Button_00Button_01" both, so comparing with a single name demands exactly one. The buttons
  // are looked up in the dialog open at the time of the call.
  auto checked = [] {
    std::string on;
    for (const char* name : {"Button_00", "Button_01"}) {
      GameObject* button = MyObject::GetChildFromAll(MUI::scrDialog->gameObject(), name);
      GameObject* mark = button ? MyObject::GetChildFromAll(*button, "Mark") : nullptr;
      if (mark && mark->activeSelf()) on += name;
    }
    return on;
  };
  world.Tap("Language");
  world.RunFor(TitleTestWorld::kFade);
  EXPECT_EQ(checked(), "Button_00");
  // The answer closes the dialog, so it has to be opened once more to see the mark on its new
  // place.
  world.Tap("Button_01");  // Japanese
  world.RunFor(TitleTestWorld::kFade);
  world.Tap("Language");
  world.RunFor(TitleTestWorld::kFade);
  EXPECT_EQ(checked(), "Button_01");
}

// Back and touching beside the choice change nothing.
class DecliningALanguage : public HelpMenuTest, public ::testing::WithParamInterface<bool> {};

// The parameter is true for the Back button and false for a touch beside the dialog. The world's
// English comes from the device, not the store, so "Language" must still be missing afterwards.
TEST_P(DecliningALanguage, KeepsEverything) {
  TitleTestWorld world(PlayedBefore);
  // The counterpart to the check in ChoosingALanguage: here the text must survive, since declining
  // reads no files.
  Localize::textTable.Set("Stale", "kept");
  world.Tap("Language");
  world.RunFor(TitleTestWorld::kFade);
  if (GetParam()) world.Tap("Button_02");
  else world.TapBeside();
  EXPECT_FALSE(MUI::IsDialog);
  EXPECT_FALSE(SettingsStore::HasKey("Language"));
  EXPECT_EQ(Localize::GetText("Stale"), "kept");
  EXPECT_EQ(Game::canvasTitle->mode, MyCanvas::MODE::INPUT) << "the title stays as it was";
}

INSTANTIATE_TEST_SUITE_P(BackOrBeside, DecliningALanguage, ::testing::Bool());

// The maker's menu: with its back and help buttons, and without them, where the same rows
// come under other numbers.
struct MakerRow {
  // False leaves out the back and help rows, which moves the others up by two: the review is
  // Button_02 with them and Button_00 without.
  bool withHelp;
  const char* button;
  // What a tap on the row must bring about. NOTHING is the back row, which only closes the menu.
  enum { NOTHING, HELP, REVIEW, PRIVACY, CATALOG } action;
};
class MakerMenu : public HelpMenuTest, public ::testing::WithParamInterface<MakerRow> {};

// Each row must do its own thing and none of the others': only HELP changes the scene, only the
// last three open a page, and only REVIEW earns the achievement.
TEST_P(MakerMenu, EachRowDoesItsOwnThing) {
  const MakerRow& c = GetParam();
  TitleTestWorld world(PlayedBefore);
  // The list of opened pages may already hold entries, so only its growth is compared.
  size_t opened = Application::openedUrls().size();
  MIO::ToVelkarisMenu(c.withHelp);
  ASSERT_EQ(MUI::dialogKey, "VelkarisMenu");
  world.RunFor(TitleTestWorld::kFade);
  world.Tap(c.button);
  EXPECT_EQ(HelpOpen(), c.action == MakerRow::HELP);
  EXPECT_EQ(Game::scene, c.action == MakerRow::HELP ? Game::SCENE::HELP : Game::SCENE::TITLE);
  // Stays empty for the rows that open no page, which decides between the two checks below.
  std::string url;
  if (c.action == MakerRow::REVIEW) url = MIO::GetUrlReview(false);
  if (c.action == MakerRow::PRIVACY) url = MIO::links.privacyPolicy;
  if (c.action == MakerRow::CATALOG) url = MIO::GetUrlGameCatalog();
  if (url.empty()) {
    EXPECT_EQ(Application::openedUrls().size(), opened) << "no page opens";
  } else {
    ASSERT_EQ(Application::openedUrls().size(), opened + 1);
    EXPECT_EQ(Application::openedUrls().back(), url);
  }
  EXPECT_EQ(GameService::Progress(Game::ACHIEVEMENT_THANK_YOU),
            c.action == MakerRow::REVIEW ? 100.0 : 0.0)
      << "thanks for a review";
}

INSTANTIATE_TEST_SUITE_P(Rows, MakerMenu,
                         ::testing::Values(MakerRow{true, "Button_00", MakerRow::NOTHING},
                                           MakerRow{true, "Button_01", MakerRow::HELP},
                                           MakerRow{true, "Button_02", MakerRow::REVIEW},
                                           MakerRow{true, "Button_03", MakerRow::PRIVACY},
                                           MakerRow{true, "Button_04", MakerRow::CATALOG},
                                           MakerRow{false, "Button_00", MakerRow::REVIEW},
                                           MakerRow{false, "Button_01", MakerRow::PRIVACY},
                                           MakerRow{false, "Button_02", MakerRow::CATALOG}));

// The pause screen's maker corner: its "Help" row shows the pages over the pause screen,
// which is there again when they close; the corner pops back up.
TEST_F(HelpMenuTest, TheMakerCornerOfThePauseLeadsToTheHelpAndBack) {
  // Follows the whole way: play, pause, the corner's menu, its help row, and back. The help must
  // remember the pause as the scene beneath it, though the menu was open in between.
  TitleTestWorld world(PlayedBefore);
  StartPlaying(world);
  world.RunFor(TitleTestWorld::kFade);
  world.Tap("MenuDL");
  world.RunFor(1.2f);  // the pause screen and its corner have unfolded
  world.Tap("VelkarisUL");
  ASSERT_TRUE(MUI::IsDialog);
  EXPECT_EQ(MUI::dialogKey, "VelkarisMenu");
  // Fetched once and read again after the menu has closed: the same button must first be held down
  // and then released.
  auto* corner = GameObject::Find("VelkarisUL")->GetComponent<MyButton>();
  EXPECT_TRUE(corner->isOn) << "held down while its menu is open";
  world.RunFor(TitleTestWorld::kFade);
  world.Tap("Button_01");  // Help
  ASSERT_TRUE(HelpOpen());
  EXPECT_FALSE(corner->isOn);
  EXPECT_EQ(Game::beforeScene, Game::SCENE::PAUSE);
  world.CloseHelp();
  EXPECT_EQ(Game::scene, Game::SCENE::PAUSE);
}

// Closing the menu this way must act like its back row: no page opens and the title stays.
TEST_F(HelpMenuTest, TouchingBesideTheMakerMenuClosesIt) {
  TitleTestWorld world(PlayedBefore);
  size_t opened = Application::openedUrls().size();
  MIO::ToVelkarisMenu(true);
  world.TapBeside();
  EXPECT_FALSE(MUI::IsDialog);
  EXPECT_EQ(Game::scene, Game::SCENE::TITLE);
  EXPECT_EQ(Application::openedUrls().size(), opened);
}

// The review prompt over the title: its answers set when it comes back.
struct ReviewAnswer {
  const char* button;  // "" taps beside
  // Expected both in memory and in the store: 20 after Button_00 or a touch beside, -1 after
  // Button_01 and Button_02.
  int countAfter;
  // True for Button_01 alone; Button_02 leaves the same count but opens no page.
  bool opensReview;
};
class ReviewPrompt : public HelpMenuTest, public ::testing::WithParamInterface<ReviewAnswer> {};

// The dialog is first left alone for a while and must stay open, so that what follows can come
// only from the answer.
TEST_P(ReviewPrompt, AnswersAreReadEveryFrame) {
  const ReviewAnswer& c = GetParam();
  TitleTestWorld world(PlayedBefore);
  size_t opened = Application::openedUrls().size();
  // The call also reports whether the prompt was shown; without it there would be no answer to
  // give.
  ASSERT_TRUE(MIO::DispReviewDialog(true));
  ASSERT_EQ(MUI::dialogKey, "Review");
  world.RunFor(TitleTestWorld::kFade);
  world.RunFor(1);
  EXPECT_TRUE(MUI::IsDialog) << "no answer yet";
  // Tests the first character of the name: an empty one stands for a touch beside the dialog.
  if (*c.button) world.Tap(c.button);
  else world.TapBeside();
  EXPECT_FALSE(MUI::IsDialog);
  EXPECT_EQ(MIO::countForReview, c.countAfter);
  EXPECT_EQ(SettingsStore::GetInt("CountForReview", 0), c.countAfter);
  EXPECT_EQ(Application::openedUrls().size(), opened + (c.opensReview ? 1 : 0));
  EXPECT_EQ(Game::scene, Game::SCENE::TITLE);
}

// A touch beside the prompt must count the same as Button_00, so the first and last cases expect
// the same result.
INSTANTIATE_TEST_SUITE_P(Answers, ReviewPrompt,
                         ::testing::Values(ReviewAnswer{"Button_00", 20, false},
                                           ReviewAnswer{"Button_01", -1, true},
                                           ReviewAnswer{"Button_02", -1, false},
                                           ReviewAnswer{"", 20, false}));

}  // namespace
}  // namespace oil::test
