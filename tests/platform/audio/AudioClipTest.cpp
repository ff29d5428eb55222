// Clips load by asset path from WAV and Ogg files; failures come back as values.
#include <gtest/gtest.h>

#include <filesystem>

#include "AudioTestClip.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/scene/Assets.h"
#include "support/TemporaryDirectory.h"

namespace oil {
namespace {

TEST(AudioClipTest, LoadsWavAndOggByAssetPath) {
  struct Case {
    const char* path;
    int channels;
  };
  // The asset paths carry no file extension: Assets finds the file behind each one, so a caller
  // need not know whether a sound is stored as WAV or Ogg.
  for (Case c : {Case{"Sound/Decide", 1}, Case{"Music/Inst", 2}}) {
    auto clip = Assets::Load<AudioClip>(c.path);
    ASSERT_TRUE(clip.ok()) << clip.error();
    EXPECT_EQ(clip.value()->channels(), c.channels) << c.path;
    EXPECT_GT(clip.value()->length(), 0.1f) << c.path;
  }
  Assets::UnloadAll();
}

TEST(AudioClipTest, MissingClipIsReportedToTheCaller) {
  auto clip = Assets::Load<AudioClip>("Sound/NoSuchSound");
  ASSERT_FALSE(clip.ok());
  // The error has to name the asset path that was asked for, since the caller gets nothing else to
  // tell which clip failed.
  EXPECT_NE(clip.error().find("Sound/NoSuchSound"), std::string::npos) << clip.error();
}

TEST(AudioClipTest, OnlyMonoAndStereoAreAccepted) {
  AudioData data;
  data.channels = 6;
  data.sampleRate = 44100;
  // 600 samples make 100 whole frames of 6 channels, so the channel count is what gets the clip
  // refused, not a frame left incomplete.
  data.samples.assign(600, 0.0f);
  auto clip = AudioClip::Create(data, "surround");
  ASSERT_FALSE(clip.ok());
  EXPECT_NE(clip.error().find("surround has 6 channels"), std::string::npos) << clip.error();
}

TEST(AudioClipTest, SamplesAreClampedToFullScale) {
  AudioData data;
  data.channels = 1;
  data.sampleRate = 8000;
  data.samples = {-2.0f, -1.0f, 0.0f, 0.5f, 1.5f};
  auto clip = AudioClip::Create(data, "loud").value();
  // Full scale is 32767 both ways, so -1 becomes -32767 and -32768 does not appear. 0.5 * 32767 =
  // 16383.5 rounds to 16384, while -2 and 1.5 are held to the ends.
  EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{-32767, -32767, 0, 16384, 32767}));
  EXPECT_FLOAT_EQ(clip->length(), 5.0f / 8000.0f);
}

// A clip's length, the loading asked for, and whether the clip must end up streamed.
struct LoadingCase {
  float seconds;
  ClipLoading loading;
  bool streamed;
};

TEST(AudioClipTest, LongClipsStreamAndShortOnesAreHeldWhole) {
  test::TemporaryDirectory dir;
  // The two ByLength cases sit on either side of the length at which streaming begins; the other
  // two ask for the opposite of what their length alone would give.
  for (LoadingCase c : {LoadingCase{9.5f, ClipLoading::ByLength, false},
                        LoadingCase{10.5f, ClipLoading::ByLength, true},
                        LoadingCase{10.5f, ClipLoading::Whole, false},
                        LoadingCase{0.5f, ClipLoading::Streamed, true}}) {
    // At 1000 frames a second 9.5 s is 9500 frames. The lengths all end in .5, which a float holds
    // exactly, so the cast cuts nothing off.
    const int frames = static_cast<int>(c.seconds * 1000);
    ASSERT_TRUE(test::WriteCountingWav(dir.File("clip.wav"), frames, 1000).ok());
    auto clip = AudioClip::LoadFile(dir.File("clip.wav"), c.loading);
    ASSERT_TRUE(clip.ok()) << clip.error();
    EXPECT_EQ(clip.value()->streamed(), c.streamed) << c.seconds;
    EXPECT_EQ(clip.value()->frameCount(), static_cast<std::size_t>(frames)) << c.seconds;
    EXPECT_FLOAT_EQ(clip.value()->length(), c.seconds);
    // A streamed clip hands out no samples, yet its frame count above is still the full one; code
    // that needs the length must not take it from samples().
    EXPECT_EQ(clip.value()->samples().size(), c.streamed ? 0u : static_cast<std::size_t>(frames));
  }
}

// Loading a streamed clip reads its header only: with the file gone, the clip still knows its
// format and length, and only a voice that would decode it hears of the loss.
TEST(AudioClipTest, AStreamedClipKnowsItsLengthWithoutItsSamples) {
  test::TemporaryDirectory dir;
  ASSERT_TRUE(test::WriteCountingWav(dir.File("long.wav"), 30000, 1000).ok());
  auto clip = AudioClip::LoadFile(dir.File("long.wav"), ClipLoading::Streamed).value();
  // From here on, whatever the clip answers must come from what it kept when it was loaded.
  std::filesystem::remove(dir.File("long.wav"));
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frequency(), 1000);
  EXPECT_FLOAT_EQ(clip->length(), 30.0f);
  auto stream = clip->OpenStream();
  ASSERT_FALSE(stream.ok());
  EXPECT_NE(stream.error().find("long.wav does not exist"), std::string::npos) << stream.error();
  EXPECT_FALSE(test::MakeClip(1)->OpenStream().ok());  // a whole clip has nothing to stream
}

// Loading a whole clip reads its header only: its samples are those its file holds when they
// are first asked for, and a file gone by then is logged once and plays silent.
TEST(AudioClipTest, AWholeClipIsDecodedWhenItsSamplesAreFirstAskedFor) {
  test::TemporaryDirectory dir;
  const std::string file = dir.File("short.wav");
  ASSERT_TRUE(test::WriteCountingWav(file, 2000, 1000).ok());
  auto clip = AudioClip::LoadFile(file).value();
  // The rewritten file has the same format and frame count, so the length holds either way; only
  // the samples differ, 7s in place of 0, 1, 2 and on. Getting 7s back shows that decoding waited
  // until samples() was called.
  ASSERT_TRUE(
      FileSystem::WriteBytes(file, test::MakeWav(1, 1000, std::vector<std::int16_t>(2000, 7))));
  EXPECT_FALSE(clip->streamed());
  EXPECT_FLOAT_EQ(clip->length(), 2.0f);
  EXPECT_EQ(clip->samples(), std::vector<std::int16_t>(2000, 7));

  auto lost = AudioClip::LoadFile(file).value();
  std::filesystem::remove(file);
  EXPECT_FLOAT_EQ(lost->length(), 2.0f);
  Log::StartRecording();
  EXPECT_TRUE(lost->samples().empty());
  // Asked a second time, the clip must neither fail differently nor log again; the single recorded
  // line below covers both calls.
  EXPECT_TRUE(lost->samples().empty());
  Log::StopRecording();
  // An ASSERT, because the next check indexes the first recorded line.
  ASSERT_EQ(Log::Recorded().size(), 1u);
  EXPECT_NE(Log::Recorded()[0].text.find("short.wav"), std::string::npos)
      << Log::Recorded()[0].text;
}

TEST(AudioClipTest, ShippedMusicStreamsWithTheLengthItDecodesTo) {
  for (const char* path : {"Music/Inst", "Music/Song"}) {
    auto clip = Assets::Load<AudioClip>(path);
    ASSERT_TRUE(clip.ok()) << clip.error();
    EXPECT_TRUE(clip.value()->streamed()) << path;
    EXPECT_TRUE(clip.value()->samples().empty()) << path;
    // Decoding the whole file counts the frames that are really there, which checks the count the
    // streamed clip gives without holding any samples.
    auto decoded = DecodeAudioFile(Assets::FileFor(path, typeid(AudioClip)));
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(clip.value()->frameCount(), decoded->FrameCount()) << path;
    EXPECT_EQ(clip.value()->channels(), decoded->channels) << path;
  }
  Assets::UnloadAll();
}

}  // namespace
}  // namespace oil
