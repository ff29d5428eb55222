// The loop a player goes through: title, a new game, play, the pause screen with its
// switches, saving back to the title and continuing the saved game.
#include <gtest/gtest.h>

#include <string>

#include "TitleTestWorld.h"
#include "platform/io/SettingsStore.h"
#include "platform/ui/Toggle.h"
#include "services/Music.h"
#include "util/MyObject.h"
#include "widgets/MyCanvas.h"

namespace oil::test {
namespace {

using oil::SettingsStore;

// Plays the game through its screens with scripted taps and checks the pause screen: what it
// stops, how its buttons leave it and how its switches mirror and change the options. A test
// typically starts a new game, opens the pause screen and taps parts by name, then reads the
// static Game state and what reached SettingsStore. Screens and dialogs fade, so time is run
// between opening one and tapping what it shows. PausePart looks a part up below the pause canvas,
// for switches that are read rather than tapped.
GameObject* PausePart(const char* name) {
  return MyObject::GetChildFromAll(Game::canvasPause->gameObject(), name);
}

// Reads the toggle itself and not the option behind it, so a test sees what the screen shows. The
// named part must exist and carry a Toggle, as the lookup is used at once.
bool IsOn(const char* toggle) { return PausePart(toggle)->GetComponent<Toggle>()->isOn(); }

TEST(PauseTest, TitleNewPlayPauseSaveTitleContinue) {
  TitleTestWorld world;
  world.StartNewGame();
  world.RunFor(1);
  Game::score = 876;  // what a few bursts would have scored, short of a level-up
  Game::recordSize = 2.5f;
  // Noted before the trip to the title, so that the stored and the restored level are both
  // compared with the one in force during play.
  float level = Game::level;
  float playTime = Game::playTime;
  EXPECT_GT(playTime, 0) << "the clock runs in play";

  world.OpenPause();
  EXPECT_TRUE(world.Shown("Back"));
  world.Tap("Save");
  ASSERT_TRUE(MUI::IsDialog);
  EXPECT_EQ(MUI::dialogKey, "ConfirmSuspend");
  world.RunFor(TitleTestWorld::kFade);
  world.Tap("Button_00");  // Yes
  EXPECT_EQ(Game::scene, Game::SCENE::TITLE);
  // The fallback of 0 differs from the expected 876, so a key that was never written fails here.
  EXPECT_EQ(SettingsStore::GetInt("Score", 0), 876);
  EXPECT_EQ(SettingsStore::GetFloat("Level", 0), level);
  EXPECT_EQ(SettingsStore::GetFloat("RecordSize", 0), 2.5f);
  EXPECT_LE(GameObject::FindGameObjectsWithTag("Oil").size(), 1u)
      << "the game's drops are gone; the title's backdrop spawns anew";

  world.RunFor(1.2f);
  world.Tap("Button_Continue");
  // A continued game passes the game-start screen as well before it reaches PLAY.
  world.PassGameStart();
  EXPECT_EQ(Game::scene, Game::SCENE::PLAY);
  EXPECT_EQ(Game::score, 876);
  EXPECT_EQ(Game::level, level);
  EXPECT_EQ(Game::recordSize, 2.5f);
}

// Past the title (the runner's "--start play") the waiting pause screen must not lie over
// the play screen, where its backdrop would take the taps meant for the corner buttons.
TEST(PauseTest, UntilThePauseItsScreenIsNotThere) {
  // The phone options give 480 / 192 * 2.54 = 6.35 cm of width. The plain GameTestWorld leaves the
  // start mode to this test.
  GameTestWorld world(PoolTestWorld::Phone());
  SettingsStore::SetInt("AlreadyPlay", 1);  // no first-game help over the play screen
  Application::startMode = "play";
  Application::showHints = false;
  world.RunFrames(GameTestWorld::kWarmUpFrames);
  // The start mode is static and would send later tests straight into play; the warm-up has
  // already used it by now.
  Application::startMode.clear();
  world.PressNextAndWait();
  ASSERT_EQ(Game::scene, Game::SCENE::PLAY);
  EXPECT_FALSE(Game::canvasPause->gameObject().activeInHierarchy());
  Game::ToPause();
  // Checked without running a frame: ToPause itself has to activate the canvas.
  EXPECT_TRUE(Game::canvasPause->gameObject().activeInHierarchy());
}

TEST(PauseTest, DropsMoveButNothingSpawnsAndTheClockStandsStill) {
  TitleTestWorld world;
  world.StartNewGame();
  world.OpenPause();
  EXPECT_FALSE(Game::IsPause) << "the pool is not frozen";
  int serial = Game::serialNumber;
  float playTime = Game::playTime;
  // Two full intervals make at least one timed spawn fall due, wherever the spawn counter stood
  // when the pause began.
  world.RunFor(2 * Game::SPAWN_INTERVAL);
  EXPECT_EQ(Game::serialNumber, serial) << "no drop is laid while paused";
  EXPECT_EQ(Game::playTime, playTime);
}

TEST(PauseTest, BackResumesPlayWithAShortTouchLock) {
  TitleTestWorld world;
  world.StartNewGame();
  world.OpenPause();
  world.Tap("Back");
  EXPECT_EQ(Game::scene, Game::SCENE::PLAY);
  // The lock keeps the tap that closed the screen from also acting on the pool.
  EXPECT_GT(Game::touchLock, 0);
  world.RunFor(TitleTestWorld::kFade);
  EXPECT_EQ(Game::canvasPause->mode, MyCanvas::MODE::STANDBY);
  float playTime = Game::playTime;
  world.RunFor(1);
  EXPECT_GT(Game::playTime, playTime);
}

TEST(PauseTest, ShareSavesAndReturnsToTheTitle) {
  TitleTestWorld world;
  world.StartNewGame();
  Game::score = 77;
  world.OpenPause();
  world.Tap("Save");
  world.RunFor(TitleTestWorld::kFade);
  // Share must store the score and leave for the title just as Yes does, so 77 is expected in the
  // store.
  world.Tap("Button_01");  // Share
  EXPECT_EQ(Game::scene, Game::SCENE::TITLE);
  EXPECT_EQ(SettingsStore::GetInt("Score", 0), 77);
}

TEST(PauseTest, NoToSavingStaysOnThePauseScreen) {
  TitleTestWorld world;
  world.StartNewGame();
  Game::score = 77;
  world.OpenPause();
  world.Tap("Save");
  world.RunFor(TitleTestWorld::kFade);
  world.Tap("Button_02");  // No
  EXPECT_FALSE(MUI::IsDialog);
  EXPECT_EQ(Game::scene, Game::SCENE::PAUSE);
  // Holds both for a key never written, which reads as 0, and for one with an older score.
  EXPECT_NE(SettingsStore::GetInt("Score", 0), 77);
  world.RunFor(TitleTestWorld::kFade);
  EXPECT_TRUE(world.Shown("Save")) << "the pause screen takes taps again";
}

TEST(PauseTest, ThePopupSwitchFollowsAndSetsTheOption) {
  TitleTestWorld world;
  world.StartNewGame();
  world.OpenPause();
  EXPECT_TRUE(IsOn("Toggle_PopupOn"));
  world.Tap("Toggle_PopupOff");
  EXPECT_FALSE(Game::flagPopup);
  world.Tap("Toggle_PopupOn");
  EXPECT_TRUE(Game::flagPopup);
}

// The music switch shows the music in force: off when muted, else the song or the tune.
struct MusicCase {
  // Mute outranks the chosen music: both muted cases expect Toggle_Off, one with INST and one with
  // SONG.
  bool muted;
  Game::BGM bgm;
  // Decides whether Toggle_Song is there at all, so the cases with SONG set it.
  bool clear;
  const char* shown;
};
class MusicSwitch : public ::testing::TestWithParam<MusicCase> {};

TEST_P(MusicSwitch, ShowsTheMusicInForce) {
  const MusicCase& c = GetParam();
  TitleTestWorld world([&c] { SettingsStore::SetInt("Clear", c.clear ? 1 : 0); });
  world.StartNewGame();
  // Mute and music are set before the screen opens, so it is the opening that has to bring the
  // switches in line.
  Music::Mute(c.muted);
  Game::nowBGM = c.bgm;
  world.OpenPause();
  EXPECT_TRUE(IsOn(c.shown));
  EXPECT_EQ(PausePart("Toggle_Song")->activeSelf(), c.clear) << "the song only after the ending";
  // The mute state is static and would carry over into the next case.
  Music::Mute(false);
}

INSTANTIATE_TEST_SUITE_P(States, MusicSwitch,
                         ::testing::Values(MusicCase{false, Game::BGM::INST, false, "Toggle_Inst"},
                                           MusicCase{true, Game::BGM::INST, false, "Toggle_Off"},
                                           MusicCase{false, Game::BGM::SONG, true, "Toggle_Song"},
                                           MusicCase{true, Game::BGM::SONG, true, "Toggle_Off"}));

TEST(PauseTest, TheMusicSwitchMutesChoosesAndRemembers) {
  TitleTestWorld world([] { SettingsStore::SetInt("Clear", 1); });
  world.StartNewGame();
  world.OpenPause();
  world.Tap("Toggle_Off");
  EXPECT_TRUE(Music::mute);
  // The fallbacks in this test are the opposite of the expected value, 0 where 1 is due and 1
  // where 0 is due, so a missing key cannot pass.
  EXPECT_EQ(SettingsStore::GetInt("MuteMusic", 0), 1);
  world.Tap("Toggle_Song");
  // Choosing any music also lifts the mute; there is no separate switch for it.
  EXPECT_FALSE(Music::mute);
  EXPECT_EQ(Game::nowBGM, Game::BGM::SONG);
  EXPECT_EQ(SettingsStore::GetInt("MuteMusic", 1), 0);
  // The store keeps 1 for SONG and 0 for INST.
  EXPECT_EQ(SettingsStore::GetInt("NowBGM", 0), 1);
  world.Tap("Toggle_Inst");
  EXPECT_EQ(Game::nowBGM, Game::BGM::INST);
  EXPECT_EQ(SettingsStore::GetInt("NowBGM", 1), 0);
}

}  // namespace
}  // namespace oil::test
