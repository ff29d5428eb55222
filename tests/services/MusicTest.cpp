/*
 * Drives the music service through its static functions and reads the result from the audio
 * sources it keeps in Music::music. Adding the component to a test scene fills that table, so a
 * test creates the player before it touches a slot. What start-up reads, such as the stored mute
 * setting or the asset root, has to be in place before that. Frames run on the test world move
 * playback on, and the state dump is compared with what the sources are doing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/io/SettingsStore.h"
#include "platform/scene/Assets.h"
#include "platform/scene/StateDump.h"
#include "services/Music.h"
#include "support/TemporaryDirectory.h"
#include "support/TestWorld.h"

namespace {

using BGM = GameBGM;

class MusicTest : public ::testing::Test {
 protected:
  // Start-up has run by the time AddComponent returns: the tests read the slots straight
  // afterwards, with no frame in between.
  void MakePlayer() { world.scene().CreateObject("Music")->AddComponent<Music>(); }
  // The enumerator is used directly as the index, with no bounds or null check, so MakePlayer has
  // to come first.
  static oil::AudioSource& Slot(BGM id) { return *Music::music[static_cast<size_t>(id)]; }

  oil::test::TestWorld world;
};

TEST_F(MusicTest, StartUpRegistersBothLoopingTracks) {
  MakePlayer();
  ASSERT_EQ(Music::music.size(), 2u);
  EXPECT_EQ(Slot(BGM::INST).clip()->path(), "Music/Inst");
  EXPECT_FLOAT_EQ(Slot(BGM::INST).volume(), 0.6f);
  EXPECT_TRUE(Slot(BGM::INST).loop());
  EXPECT_EQ(Slot(BGM::SONG).clip()->path(), "Music/Song");
  EXPECT_FLOAT_EQ(Slot(BGM::SONG).volume(), 1.0f);
  EXPECT_TRUE(Slot(BGM::SONG).loop());
  EXPECT_FALSE(Music::mute);
  EXPECT_FALSE(Slot(BGM::INST).isPlaying());
}

TEST_F(MusicTest, ADamagedTrackIsLoggedWithTheDecodersReasonAndAMissingOneAsNotFound) {
  oil::test::TemporaryDirectory assets;
  std::filesystem::create_directories(assets.File("Music"));
  // This file can be opened but not decoded, as nothing valid follows the Ogg signature, while no
  // Song file exists at all. The two tracks thus take different error paths in one start-up.
  std::ofstream(assets.File("Music/Inst.ogg")) << "OggS but not really";
  const std::string savedRoot = oil::Assets::root();
  // The asset root is static and outlives the test, so it is put back before the first check.
  oil::Assets::SetRoot(assets.Path());
  oil::Log::StartRecording();
  MakePlayer();
  oil::Log::StopRecording();
  oil::Assets::SetRoot(savedRoot);
  EXPECT_TRUE(oil::Log::Contains(oil::LogLevel::Error, "Cannot load Music/Inst: "));
  EXPECT_FALSE(oil::Log::Contains(oil::LogLevel::Error, "Not found Inst"));
  EXPECT_TRUE(oil::Log::Contains(oil::LogLevel::Error, "Not found Song"));
  EXPECT_FALSE(Slot(BGM::INST).clip());
}

TEST_F(MusicTest, ContLeavesAPlayingTrackAndStartsAStoppedOneFromTheBeginning) {
  MakePlayer();
  Music::Play(BGM::INST);
  world.RunFrames(30);
  float at = Slot(BGM::INST).time();
  // The position must be well away from zero, or the checks below could not tell a track left
  // alone from a restarted one.
  ASSERT_GT(at, 0.4f);
  Music::Cont(BGM::INST);
  EXPECT_FLOAT_EQ(Slot(BGM::INST).time(), at);
  Music::Cont(BGM::INST, 1.0f, 0.3f);
  EXPECT_FLOAT_EQ(Slot(BGM::INST).time(), at);
  EXPECT_FLOAT_EQ(Slot(BGM::INST).volume(), 0.3f) << "volume is set even when already playing";

  Music::Stop(BGM::INST);
  Music::Cont(BGM::INST);
  EXPECT_TRUE(Slot(BGM::INST).isPlaying());
  EXPECT_FLOAT_EQ(Slot(BGM::INST).time(), 0.0f);

  world.RunFrames(30);
  // A single number given to Play is the volume, whereas in the Cont call above the volume is the
  // second of two.
  Music::Play(BGM::INST, 0.8f);
  EXPECT_FLOAT_EQ(Slot(BGM::INST).time(), 0.0f) << "Play always restarts";
  EXPECT_FLOAT_EQ(Slot(BGM::INST).volume(), 0.8f);
}

TEST_F(MusicTest, StopOtherKeepsOnlyTheNamedTrack) {
  MakePlayer();
  Music::Play(BGM::INST);
  Music::Play(BGM::SONG, 1.0f, 0.6f);
  world.RunFrames(1);
  Music::StopOther(BGM::SONG);
  EXPECT_FALSE(Slot(BGM::INST).isPlaying());
  EXPECT_TRUE(Slot(BGM::SONG).isPlaying());
  Music::Stop();
  EXPECT_FALSE(Slot(BGM::SONG).isPlaying());
}

TEST_F(MusicTest, StoredMuteMusicMutesBeforeAnythingPlays) {
  oil::SettingsStore::SetInt("MuteMusic", 1);
  MakePlayer();
  EXPECT_TRUE(Music::mute);
  EXPECT_TRUE(Slot(BGM::INST).mute());
  EXPECT_TRUE(Slot(BGM::SONG).mute());
  Music::Play(BGM::SONG);
  world.RunFrames(1);
  EXPECT_TRUE(Slot(BGM::SONG).isPlaying());
  // Muting works on the voice's gain and leaves the track running. That is why the track can be
  // heard again below without another Play or even another frame.
  EXPECT_EQ(Slot(BGM::SONG).voice()->gain(), 0.0f);

  Music::Mute(false);
  EXPECT_FLOAT_EQ(Slot(BGM::SONG).voice()->gain(), 1.0f);
}

// The state dump's "music" lists the tracks heard now: a paused track is not among them, a
// muted one still is (it plays on, silenced).
TEST_F(MusicTest, TheStateDumpListsThePlayingTracksNotThePausedOnes) {
  MakePlayer();
  // Builds a new dump at each call, so the same lambda shows the state before and after the
  // changes.
  auto playing = [&] { return oil::StateDump::Make(world.scene())["music"]["playing"]; };
  EXPECT_EQ(playing(), oil::Json::array());
  Music::Play(BGM::INST);
  Music::Play(BGM::SONG);
  Music::Mute(true);
  world.RunFrames(1);
  EXPECT_EQ(playing(), oil::Json::array({"INST", "SONG"}));
  Slot(BGM::SONG).Pause();
  world.RunFrames(1);
  EXPECT_EQ(playing(), oil::Json::array({"INST"}));
}

}  // namespace
