#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <variant>

#include "game/Game.h"
#include "platform/core/Log.h"
#include "platform/io/SettingsStore.h"
#include "support/CrashAfter.h"
#include "support/TemporaryDirectory.h"

namespace {

using oil::SettingsStore;
// Hint keys are numbered from 0, so the last one is HINT_COUNT - 1.
constexpr int HINT_COUNT = static_cast<int>(Game::Hint::MAX);

class GameSaveTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  void TearDown() override {
    // The store is closed while the directory member, which holds its file, still exists.
    ASSERT_TRUE(SettingsStore::Close());
    Game::ResetRecord();
  }
  // A program start: a fresh record, the store from disk, the saved game loaded.
  void Start() {
    // The reset must come before the load: LoadData leaves a number alone when its key is missing,
    // so values of the earlier run would otherwise pass for loaded ones.
    Game::ResetRecord();
    ASSERT_TRUE(SettingsStore::Open(path));
    Game::LoadData();
  }
  // Ends the program without saving anything more (the store is closed as at normal exit,
  // so only what the game itself wrote counts), then starts it again.
  void Restart() {
    ASSERT_TRUE(SettingsStore::Close());
    Start();
  }
  // Plays a level screen: the game reached `lvl` with `sco` points after `seconds`.
  static void LevelScreen(float lvl, int sco, float seconds) {
    Game::level = lvl;
    Game::score = sco;
    Game::playTime = seconds;
    Game::SaveData();
  }

  // Must stay above `path`, whose initialiser calls it; members are initialised in the order of
  // their declaration.
  oil::test::TemporaryDirectory directory;
  const std::string path = directory.File("settings.db");
};

// A level of -1 is what a record without a saved game shows.
TEST_F(GameSaveTest, FreshStartHasNoSavedGame) {
  EXPECT_EQ(Game::level, -1);
  EXPECT_EQ(Game::score, 0);
  EXPECT_TRUE(Game::flagPopup);
  EXPECT_FALSE(Game::flagClear);
  EXPECT_EQ(Game::nowBGM, Game::BGM::INST);
  for (bool shown : Game::flgHint) EXPECT_FALSE(shown);
  EXPECT_FALSE(SettingsStore::HasKey("Level")) << "loading writes nothing";
}

// The game-start screen is SaveInit followed by the save of the first level screen.
TEST_F(GameSaveTest, NewGameResumesAtTheStartLevel) {
  // Saves a well advanced game first, so that the new game has old values to replace.
  LevelScreen(4.5f, 9000, 600);
  Game::recordSize = 6;
  Game::flagPopup = false;
  Game::nowBGM = Game::BGM::SONG;
  Game::flagClear = true;
  Game::flgHint[2] = true;
  Game::SaveData();

  Game::startLevel = 1.3f;
  // Between SaveInit and SaveData the store still holds level 4.5, so a program that ended here
  // would resume at the old level. Only SaveData puts 1.3 in its place.
  Game::SaveInit();
  EXPECT_EQ(SettingsStore::GetFloat("Level", 0), 4.5f) << "SaveInit leaves the level keys";
  Game::SaveData();
  EXPECT_EQ(SettingsStore::GetFloat("Level", 0), 1.3f);
  EXPECT_EQ(SettingsStore::GetInt("Score", -1), 0);

  Restart();
  EXPECT_EQ(Game::level, 1.3f);
  EXPECT_EQ(Game::score, 0);
  EXPECT_EQ(Game::recordSize, 0);
  EXPECT_EQ(Game::playTime, 0);
  EXPECT_TRUE(Game::flagPopup);
  EXPECT_EQ(Game::nowBGM, Game::BGM::INST);
  for (bool shown : Game::flgHint) EXPECT_FALSE(shown);
  EXPECT_FALSE(Game::flagClear) << "SaveData does not write Clear";
}

// The saved pair is 1500 points and 95.5 seconds. The later 2400 and 130 live in memory only and
// are wiped by the restart.
TEST_F(GameSaveTest, QuitBetweenLevelUpsResumesAtTheLastLevelScreen) {
  LevelScreen(2.1f, 1500, 95.5f);
  Game::score = 2400;  // points and time after the level screen are lost on quitting
  Game::playTime = 130;
  Restart();
  EXPECT_EQ(Game::level, 2.1f);
  EXPECT_EQ(Game::score, 1500);
  EXPECT_EQ(Game::playTime, 95.5f);
}

// Floats are compared exactly, so the store must not round them. Flags are stored as 0 or 1, the
// song as 1, and the two hints set are the first and the last.
TEST_F(GameSaveTest, EveryKeyIsWrittenAsStored) {
  Game::level = 3.7f;
  Game::score = 123456;
  Game::recordSize = 8.25f;
  Game::playTime = 3600.5f;
  Game::flagPopup = false;
  Game::nowBGM = Game::BGM::SONG;
  Game::flgHint[0] = Game::flgHint[11] = true;
  Game::SaveData();
  EXPECT_EQ(SettingsStore::GetFloat("Level", 0), 3.7f);
  EXPECT_EQ(SettingsStore::GetInt("Score", 0), 123456);
  EXPECT_EQ(SettingsStore::GetFloat("RecordSize", 0), 8.25f);
  EXPECT_EQ(SettingsStore::GetFloat("PlayTime", 0), 3600.5f);
  EXPECT_EQ(SettingsStore::GetInt("Popup", -1), 0);
  EXPECT_EQ(SettingsStore::GetInt("NowBGM", -1), 1);
  for (int i = 0; i < HINT_COUNT; ++i)
    EXPECT_EQ(SettingsStore::GetInt("Hint " + std::to_string(i), -1), i == 0 || i == 11 ? 1 : 0)
        << i;
  EXPECT_FALSE(SettingsStore::HasKey("Clear"));
  EXPECT_FALSE(SettingsStore::HasKey("Hint 12"));
}

// Any stored value but 0 reads as true, here 2 and -1. For the music only a known number counts: 1
// gives SONG, while 7 and -1, one on each side of the range, fall back to INST.
TEST_F(GameSaveTest, StoredIntsReadAsFlagsAndUnknownMusicAsInstrumental) {
  SettingsStore::SetInt("Popup", 0);
  SettingsStore::SetInt("Clear", 2);
  SettingsStore::SetInt("Hint 5", -1);
  for (int stored : {7, -1}) {
    SettingsStore::SetInt("NowBGM", stored);
    Game::LoadData();
    EXPECT_EQ(Game::nowBGM, Game::BGM::INST) << stored;
  }
  EXPECT_FALSE(Game::flagPopup);
  EXPECT_TRUE(Game::flagClear);
  EXPECT_TRUE(Game::flgHint[5]);
  SettingsStore::SetInt("NowBGM", 1);
  Game::LoadData();
  EXPECT_EQ(Game::nowBGM, Game::BGM::SONG);
}

// A value the game cannot use is never taken without a word: the warning names the key, what
// it holds and the default taken instead.
TEST_F(GameSaveTest, StoredValuesOfTheWrongTypeOrRangeAreWarnedAboutAndTheDefaultTaken) {
  struct Case {
    const char* key;
    oil::SettingValue stored;
    std::string warning;
  };
  const Case cases[] = {
      {"NowBGM", 99,
       "settings key \"NowBGM\" holds the int 99, not a music: 0 (the instrumental) or 1 (the "
       "song); using 0 (the instrumental)"},
      {"Popup", 2.5f,
       "settings key \"Popup\" holds the float 2.5, not an int; using 1 (the default)"},
      {"Level", std::string("3.25"),
       "settings key \"Level\" holds the text \"3.25\", not a float; using -1 (as it stands)"},
      {"Score", 7.5f,
       "settings key \"Score\" holds the float 7.5, not an int; using 0 (as it stands)"},
  };
  for (const Case& c : cases) {
    Game::ResetRecord();
    std::visit(
        [&](const auto& v) {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::int32_t>)
            SettingsStore::SetInt(c.key, v);
          else if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>)
            SettingsStore::SetFloat(c.key, v);
          else SettingsStore::SetString(c.key, v);
        },
        c.stored);
    oil::Log::StartRecording();
    Game::LoadData();
    oil::Log::StopRecording();
    EXPECT_TRUE(oil::Log::Contains(oil::LogLevel::Warning, c.warning)) << c.key;
    SettingsStore::DeleteKey(c.key);
  }
  EXPECT_EQ(Game::level, -1);
  EXPECT_TRUE(Game::flagPopup);

  // Any int other than 0 is true, as stored booleans are read: no warning for it.
  SettingsStore::SetInt("Popup", 2);
  oil::Log::StartRecording();
  Game::LoadData();
  oil::Log::StopRecording();
  EXPECT_TRUE(Game::flagPopup);
  EXPECT_FALSE(oil::Log::Contains(oil::LogLevel::Warning, "Popup"));
}

// The store is empty here, so LoadData has nothing to put in place of the four numbers.
TEST_F(GameSaveTest, MissingNumbersKeepTheCurrentValues) {
  Game::level = 5;
  Game::score = 77;
  Game::recordSize = 2;
  Game::playTime = 9;
  Game::LoadData();
  EXPECT_EQ(Game::level, 5);
  EXPECT_EQ(Game::score, 77);
  EXPECT_EQ(Game::recordSize, 2);
  EXPECT_EQ(Game::playTime, 9);
}

TEST_F(GameSaveTest, HintShownAfterTheLastSaveShowsAgainUnlessInitHintMarkedIt) {
  LevelScreen(1, 0, 0);
  Game::flgHint[static_cast<int>(Game::Hint::BURST)] = true;  // shown, not saved yet
  Restart();
  EXPECT_FALSE(Game::flgHint[static_cast<int>(Game::Hint::BURST)]);

  // No SaveData follows either InitHint call, so the marks last through the restart only because
  // InitHint writes them itself.
  Game::InitHint(true);
  Restart();
  for (bool shown : Game::flgHint) EXPECT_TRUE(shown);
  Game::InitHint(false);
  Restart();
  for (bool shown : Game::flgHint) EXPECT_FALSE(shown);
}

// The store is closed here first because the body opens the same path itself.
TEST_F(GameSaveTest, KillRightAfterALevelScreenKeepsItsLevelAndScore) {
  ASSERT_TRUE(SettingsStore::Close());
  oil::test::CrashAfter([&] {
    if (!SettingsStore::Open(path)) ::_exit(2);
    Game::LoadData();
    // Nothing after this call saves or closes the store, so SaveData alone must have brought the
    // values to disk.
    LevelScreen(6.4f, 31000, 1200);
    Game::score = 32000;  // points after the level screen, never saved
  });
  Start();
  EXPECT_EQ(Game::level, 6.4f);
  EXPECT_EQ(Game::score, 31000);
  EXPECT_EQ(Game::playTime, 1200);
}

// The ending dialog writes "Clear" and flushes at once; new games keep it.
TEST_F(GameSaveTest, ClearFlushedAtOnceSurvivesAKillAndNewGames) {
  ASSERT_TRUE(SettingsStore::Close());
  oil::test::CrashAfter([&] {
    if (!SettingsStore::Open(path)) ::_exit(2);
    SettingsStore::SetInt("Clear", 1);
    // SetInt is followed by an explicit Save, since the store is never closed in this body.
    if (!SettingsStore::Save()) ::_exit(3);
  });
  Start();
  EXPECT_TRUE(Game::flagClear);
  // SaveInit and SaveData together make a new game. The restart after them shows that the flag is
  // still on disk and not just in memory.
  Game::SaveInit();
  Game::SaveData();
  Restart();
  EXPECT_TRUE(Game::flagClear);
}

}  // namespace
