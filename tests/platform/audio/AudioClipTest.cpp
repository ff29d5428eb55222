// Clips load by asset path from WAV and Ogg files; failures come back as values.
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Assets.h"

namespace oil {
namespace {

TEST(AudioClipTest, LoadsWavAndOggByAssetPath) {
  struct Case {
    const char* path;
    int channels;
  };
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
  EXPECT_NE(clip.error().find("Sound/NoSuchSound"), std::string::npos) << clip.error();
}

TEST(AudioClipTest, OnlyMonoAndStereoAreAccepted) {
  AudioData data;
  data.channels = 6;
  data.sampleRate = 44100;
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
  EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{-32767, -32767, 0, 16384, 32767}));
  EXPECT_FLOAT_EQ(clip->length(), 5.0f / 8000.0f);
}

}  // namespace
}  // namespace oil
