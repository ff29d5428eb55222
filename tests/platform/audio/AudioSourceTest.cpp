// Audio sources on the silent device of a headless world: play state follows the frame clock.
#include <gtest/gtest.h>

#include <cmath>

#include "AudioTestClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "support/TemporaryDirectory.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  // Makes a source on a new object in the world's scene. The pointer is not owned by the caller
  // and serves as long as the world does; repeated calls give independent sources, even though the
  // objects share a name.
  AudioSource* MakeSource(float clipSeconds) {
    AudioSource* s = world.scene().CreateObject("Speaker")->AddComponent<AudioSource>();
    s->SetClip(test::MakeClip(clipSeconds));
    return s;
  }
  test::TestWorld world;  // 60 frames a second
};

TEST_F(AudioSourceTest, MutedSourceKeepsPlayingAndIsHeardWhereItHasGotTo) {
  AudioSource* s = MakeSource(2.0f);
  s->SetVolume(0.5f);
  s->Play();
  s->SetMute(true);
  world.RunFrames(30);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->voice()->gain(), 0.0f);
  // No frame runs after this reading, so the position can be compared for exact equality once the
  // sound is unmuted.
  float reached = s->time();
  EXPECT_NEAR(reached, 0.5f, 1e-3f);

  s->SetMute(false);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->voice()->gain(), 0.5f);
  EXPECT_EQ(s->time(), reached);  // not restarted
}

// Pitch, looping and the number of frames to run go in; the play state and the position in seconds
// are what must come out.
struct ClockCase {
  float pitch;
  bool loop;
  int frames;
  bool playing;
  float time;
};

class AudioClockTest : public AudioSourceTest, public ::testing::WithParamInterface<ClockCase> {};

// Held whole or streamed alike: the silent device needs only the clip's length.
TEST_P(AudioClockTest, HalfSecondClipFollowsTheClockScaledByPitch) {
  const ClockCase& c = GetParam();
  test::TemporaryDirectory dir;
  auto streamed = test::MakeStreamedClip(dir.File("half.wav"), 0.5f);
  // MakeStreamedClip returns null when the file cannot be written or opened, so the pointer is
  // tested before it is used.
  ASSERT_TRUE(streamed && streamed->streamed());
  for (auto clip : {test::MakeClip(0.5f), streamed}) {
    AudioSource* s = MakeSource(0.5f);
    // Replaces the clip MakeSource has just set with the one under test.
    s->SetClip(clip);
    s->SetPitch(c.pitch);
    s->SetLoop(c.loop);
    s->Play();
    world.RunFrames(c.frames);
    EXPECT_EQ(s->isPlaying(), c.playing) << "streamed " << clip->streamed();
    EXPECT_NEAR(s->time(), c.time, 1e-3f) << "streamed " << clip->streamed();
  }
}

// The position is frames / 60 * pitch: 54 frames at pitch 0.5 reach 0.45 s. Without a loop, 36
// frames at pitch 1 would reach 0.6 s, past the end at 0.5, so the source stops and reads 0. With
// a loop the length is taken off instead: 0.6 - 0.5 = 0.1, and at pitch 2, 1.2 - 2 * 0.5 = 0.2.
INSTANTIATE_TEST_SUITE_P(Cases, AudioClockTest,
                         ::testing::Values(ClockCase{1, false, 24, true, 0.4f},
                                           ClockCase{1, false, 36, false, 0},  // ended, rewound
                                           ClockCase{2, false, 12, true, 0.4f},
                                           ClockCase{2, false, 18, false, 0},
                                           ClockCase{0.5f, false, 54, true, 0.45f},
                                           ClockCase{1, true, 36, true, 0.1f},    // wrapped once
                                           ClockCase{2, true, 36, true, 0.2f}));  // wrapped twice

// `set` is given to both setters; the other two are what each must make of it.
struct LevelCase {
  float set;
  float volume;
  float pitch;
};

TEST_F(AudioSourceTest, VolumeIsClampedAndPitchKeptPositiveOnTheVoice) {
  // Volume is held to 0..1, while pitch has a lower bound above zero and passes 3 unchanged. At
  // zero or below it becomes MinPitch, so a source can be slowed but not halted or reversed
  // through its pitch.
  for (LevelCase c :
       {LevelCase{-1, 0, AudioSource::MinPitch}, LevelCase{0, 0, AudioSource::MinPitch},
        LevelCase{0.25f, 0.25f, 0.25f}, LevelCase{3, 1, 3}}) {
    AudioSource* s = MakeSource(1);
    s->SetVolume(c.set);
    s->SetPitch(c.set);
    EXPECT_EQ(s->volume(), c.volume) << c.set;
    EXPECT_EQ(s->voice()->gain(), c.volume) << c.set;
    EXPECT_EQ(s->pitch(), c.pitch) << c.set;
    EXPECT_EQ(s->voice()->pitch(), c.pitch) << c.set;
  }
}

TEST_F(AudioSourceTest, NotANumberIsRefusedWithAnErrorAndChangesNothing) {
  AudioSource* s = MakeSource(1);
  s->SetVolume(0.3f);
  s->SetPitch(1.2f);
  Log::StartRecording();
  // NaN compares false with everything, so it can slip through an ordinary range clamp and needs a
  // check of its own. The old values must stay on the voice, not just in the source.
  s->SetVolume(NAN);
  s->SetPitch(INFINITY);
  Log::StopRecording();
  EXPECT_EQ(s->voice()->gain(), 0.3f);
  EXPECT_EQ(s->voice()->pitch(), 1.2f);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "volume is not a number"));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "pitch is not finite"));
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayRestarts) {
  AudioSource* s = MakeSource(2);
  s->Play();
  world.RunFrames(30);
  s->Pause();
  // Another half second passes while paused, and the position must still read 0.5.
  world.RunFrames(30);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.5f, 1e-3f);

  s->UnPause();
  // Six frames add 0.1 s to the held 0.5, so resuming continues and does not rewind.
  world.RunFrames(6);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.6f, 1e-3f);

  // Unlike UnPause, Play on a source already playing goes back to the start at once, before
  // another frame runs.
  s->Play();
  EXPECT_EQ(s->time(), 0.0f);
  s->Stop();
  s->UnPause();  // only a paused source resumes
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
  AudioSource* s = MakeSource(1);
  s->SetClip(nullptr);
  s->Play();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsAndADisabledSourceDoesNotStart) {
  AudioSource* s = MakeSource(1);
  s->Play();
  s->SetEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  // The call is ignored while the source is disabled, and no play state may be left behind by it.
  s->Play();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheObjectBecomesActive) {
  GameObject* o = world.scene().CreateObject("Speaker");
  // The object is switched off before the source is added, so the clip and playOnAwake are in
  // place by the time it becomes active.
  o->SetActive(false);
  auto* s = o->AddComponent<AudioSource>();
  s->SetClip(test::MakeClip(1));
  s->playOnAwake = true;
  EXPECT_FALSE(s->isPlaying());
  o->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FALSE(MakeSource(1)->isPlaying());  // off by default
}

}  // namespace
}  // namespace oil
