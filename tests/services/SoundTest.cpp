/*
 * Exercises the sound service, which keeps two static tables of audio sources, one for game sounds
 * and one for interface sounds. Adding the component fills both, and the static functions then
 * pick a source by its id, so the player has to exist before a slot is used. The tests read the
 * sources back for clip, volume, pitch and position, running frames where playback has to advance.
 * Stored settings and clips assigned in the scene count at start-up and are therefore set before
 * it.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/io/SettingsStore.h"
#include "platform/scene/Assets.h"
#include "services/Sound.h"
#include "support/TemporaryDirectory.h"
#include "support/TestWorld.h"

namespace {

using UiSE = Sound::SE;

class SoundTest : public ::testing::Test {
 protected:
  // Returns the object because the audio sources are components on it, and one test counts them
  // there.
  oil::GameObject* MakePlayer() {
    oil::GameObject* obj = world.scene().CreateObject("Sound");
    obj->AddComponent<Sound>();
    return obj;
  }
  // The two overloads keep the tables apart: both enumerations start from zero, so the type of the
  // id decides which table is read. The index is not checked.
  static oil::AudioSource& Slot(GameSE id) { return *Sound::sound[static_cast<size_t>(id)]; }
  static oil::AudioSource& Slot(UiSE id) { return *Sound::soundSys[static_cast<size_t>(id)]; }

  oil::test::TestWorld world;
};

TEST_F(SoundTest, StartUpMakesOneSlotPerIdAndRegistersEveryClip) {
  oil::GameObject* obj = MakePlayer();
  ASSERT_EQ(Sound::sound.size(), 15u);
  ASSERT_EQ(Sound::soundSys.size(), 8u);
  // 15 game sounds and 8 interface sounds make 23 sources, all on the one object.
  EXPECT_EQ(obj->GetComponents<oil::AudioSource>().size(), 23u);

  struct Case {
    GameSE id;
    const char* path;
    float volume;
  };
  // A sample from both ends of the table, with one volume that differs from 1. Id 14 is the last
  // of the 15 slots and holds the stir clip numbered 4, so a slip in the numbering of the stir
  // sounds would show there.
  for (const Case& c :
       {Case{GameSE::TITLE_CALL, "Sound/TitleCall", 1},
        Case{GameSE::TITLE_FLASH, "Sound/TitleFlash", 0.5f},
        Case{GameSE::BUBBLE_ALMIGHTY, "Sound/Bubble_Almighty", 1},
        Case{GameSE::ENDING, "Sound/Ending", 1}, Case{GameSE::STIR, "Sound/Stir/Stir_0", 1},
        Case{static_cast<GameSE>(14), "Sound/Stir/Stir_4", 1}}) {
    oil::AudioSource& slot = Slot(c.id);
    ASSERT_TRUE(slot.clip()) << c.path;
    EXPECT_EQ(slot.clip()->path(), c.path);
    EXPECT_FLOAT_EQ(slot.volume(), c.volume) << c.path;
    EXPECT_FALSE(slot.loop());
    EXPECT_FALSE(slot.isPlaying()) << "slots don't play by themselves";
  }
  for (int i = 0; i < 8; ++i)
    EXPECT_TRUE(Slot(static_cast<UiSE>(i)).clip()) << "interface sound " << i;
  EXPECT_EQ(Slot(UiSE::DISP_CAPTURE).clip()->path(), "Sound/DispCapture");
}

TEST_F(SoundTest, ReplayRestartsAnIdAndDifferentIdsPlayTogether) {
  MakePlayer();
  Sound::Play(GameSE::LEVEL_UP);
  world.RunFrames(6);
  ASSERT_TRUE(Sound::Check(GameSE::LEVEL_UP));
  // Playback must have moved on, or the return to zero after the second Play would prove nothing.
  EXPECT_GT(Slot(GameSE::LEVEL_UP).time(), 0.05f);

  Sound::Play(GameSE::LEVEL_UP);
  EXPECT_FLOAT_EQ(Slot(GameSE::LEVEL_UP).time(), 0.0f) << "restarted, not overlapped";
  // Play takes the pitch before the volume, while Set takes the volume before the pitch.
  Sound::Play(UiSE::DECIDE, 1.5f, 0.25f);
  world.RunFrames(1);
  EXPECT_TRUE(Sound::Check(GameSE::LEVEL_UP));
  EXPECT_TRUE(Sound::Check(UiSE::DECIDE));
  EXPECT_FLOAT_EQ(Slot(UiSE::DECIDE).pitch(), 1.5f);
  EXPECT_FLOAT_EQ(Slot(UiSE::DECIDE).volume(), 0.25f);

  // Without an id, Stop silences both tables.
  Sound::Stop();
  EXPECT_FALSE(Sound::Check(GameSE::LEVEL_UP));
  EXPECT_FALSE(Sound::Check(UiSE::DECIDE));
}

TEST_F(SoundTest, MutedSoundsRunSilentlyAndCheckStillSeesThem) {
  MakePlayer();
  Sound::Mute(true);
  Sound::Play(GameSE::BURST);
  world.RunFrames(2);
  EXPECT_TRUE(Sound::mute);
  EXPECT_TRUE(Sound::Check(GameSE::BURST));
  EXPECT_EQ(Slot(GameSE::BURST).voice()->gain(), 0.0f);
  // No frame runs between this reading and the comparison, so the position must match exactly; a
  // restart on unmuting would bring it back to zero.
  float at = Slot(GameSE::BURST).time();
  Sound::Mute(false);
  EXPECT_FLOAT_EQ(Slot(GameSE::BURST).voice()->gain(), 1.0f) << "heard at once";
  EXPECT_FLOAT_EQ(Slot(GameSE::BURST).time(), at) << "where it has got to";
}

TEST_F(SoundTest, PlayLoopLoopsUntilTheSlotIsSetAgain) {
  MakePlayer();
  Sound::PlayLoop(UiSE::BEEP);
  EXPECT_TRUE(Slot(UiSE::BEEP).loop());
  world.RunFrames(120);  // longer than the clip
  EXPECT_TRUE(Sound::Check(UiSE::BEEP));
  Sound::Set(UiSE::BEEP, "Beep", 1, 1);
  EXPECT_FALSE(Slot(UiSE::BEEP).loop());
}

TEST_F(SoundTest, AMissingClipLogsItsNameAndLeavesTheSlotSilent) {
  MakePlayer();
  // Gives the slot values that differ from those in the failing call, so the checks can tell
  // whether 0.9 and 0.5 were applied. The clip is removed, but volume and pitch stay.
  Sound::Set(GameSE::SCORE_ADD, "ScoreAdd", 0.3f, 1.2f);
  oil::Log::StartRecording();
  Sound::Set(GameSE::SCORE_ADD, "NoSuchSound", 0.9f, 0.5f);
  oil::Log::StopRecording();
  EXPECT_TRUE(oil::Log::Contains(oil::LogLevel::Error, "Not found NoSuchSound"));
  EXPECT_FALSE(Slot(GameSE::SCORE_ADD).clip());
  EXPECT_FLOAT_EQ(Slot(GameSE::SCORE_ADD).volume(), 0.3f) << "settings left as they were";
  EXPECT_FLOAT_EQ(Slot(GameSE::SCORE_ADD).pitch(), 1.2f);
  Sound::Play(GameSE::SCORE_ADD);
  EXPECT_FALSE(Sound::Check(GameSE::SCORE_ADD));
}

TEST_F(SoundTest, AnInterfaceClipFromTheSceneIsUsedAndAnEmptyOneIsLoadedByName) {
  // Loaded while the normal asset root is still set, as nothing can be found once it points to the
  // empty folder.
  auto clip = oil::Assets::Load<oil::AudioClip>("Sound/Burst").value();
  oil::test::TemporaryDirectory noAssets;
  const std::string root = oil::Assets::root();
  oil::Assets::SetRoot(noAssets.Path());

  oil::Scene& scene = world.scene();
  // Between BeginBuild and EndBuild the new component does not start up yet, which leaves time to
  // assign its clip. ActivateTree then runs the start-up, and with it the loading by name, inside
  // the recording.
  scene.BeginBuild();
  oil::GameObject* obj = scene.CreateObject("Sound");
  obj->AddComponent<Sound>()->cancel = clip;
  scene.EndBuild();
  oil::Log::StartRecording();
  scene.ActivateTree(*obj);
  oil::Log::StopRecording();
  oil::Assets::SetRoot(root);

  EXPECT_EQ(Slot(UiSE::CANCEL).clip(), clip);
  EXPECT_TRUE(oil::Log::Contains(oil::LogLevel::Error, "Not found Decide"));
  EXPECT_FALSE(oil::Log::Contains(oil::LogLevel::Error, "Not found Cancel"));
  EXPECT_TRUE(oil::Log::Contains(oil::LogLevel::Error, "Not found Stir/Stir_4"));
  Sound::Play(UiSE::DECIDE);
  Sound::Play(UiSE::CANCEL);
  EXPECT_FALSE(Sound::Check(UiSE::DECIDE));
  EXPECT_TRUE(Sound::Check(UiSE::CANCEL));

  // The clip-or-name form registers at volume 1 and pitch 1 whatever it is given.
  Sound::Set(UiSE::CANCEL, "Cancel", clip, 0.2f, 2.0f);
  EXPECT_FLOAT_EQ(Slot(UiSE::CANCEL).volume(), 1.0f);
  EXPECT_FLOAT_EQ(Slot(UiSE::CANCEL).pitch(), 1.0f);
}

TEST_F(SoundTest, StoredMuteSoundIsAppliedAtStartUp) {
  // Stored before the player is made, because the setting is read at start-up and applied to both
  // tables.
  oil::SettingsStore::SetInt("MuteSound", 2);  // any non-zero int is true
  MakePlayer();
  EXPECT_TRUE(Sound::mute);
  EXPECT_TRUE(Slot(GameSE::TITLE_CALL).mute());
  EXPECT_TRUE(Slot(UiSE::CLICK).mute());
}

}  // namespace
