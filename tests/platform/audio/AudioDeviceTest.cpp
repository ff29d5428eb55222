// Choosing the sound output, and sources on OpenAL where a (null) OpenAL device opens.
#include <gtest/gtest.h>

#include <cstdlib>

#include "AudioTestClip.h"
#include "NullOpenAl.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Scene.h"

namespace oil {
namespace {

// No device opens under this name, so the tests using it behave the same on machines with and
// without sound hardware.
const char* const kNoSuchDevice = "no such sound device";

TEST(AudioDeviceTest, SilentDeviceWhenNoDeviceOpens) {
  Log::StartRecording();
  auto device = AudioDevice::Create(AudioOutput::Auto, kNoSuchDevice);
  Log::StopRecording();
  ASSERT_TRUE(device.ok());
  EXPECT_TRUE(device.value()->silent());
  ASSERT_EQ(Log::Recorded().size(), 1u);  // one line at start, nothing more
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "sound output: silent (no sound device opens"));
}

TEST(AudioDeviceTest, EnvironmentForcesTheSilentDevice) {
  // The variable belongs to the whole process. It is removed right after Create and before the
  // first assertion, since a failed ASSERT returns early and would leave later tests silent.
  setenv("OILPOOL_AUDIO", "silent", 1);
  auto device = AudioDevice::Create(AudioOutput::Auto);
  unsetenv("OILPOOL_AUDIO");
  ASSERT_TRUE(device.ok());
  EXPECT_TRUE(device.value()->silent());
}

// Auto falls back to silence for the same device name; an explicit request for OpenAL must fail
// instead and name the device.
TEST(AudioDeviceTest, AskingForOpenAlWithoutADeviceIsAnError) {
  auto device = AudioDevice::Create(AudioOutput::OpenAl, kNoSuchDevice);
  ASSERT_FALSE(device.ok());
  EXPECT_NE(device.error().find(kNoSuchDevice), std::string::npos) << device.error();
}

TEST(AudioDeviceTest, SilentVoicesAdvanceOnlyWhileTheirDeviceLives) {
  auto device = std::move(AudioDevice::Create(AudioOutput::Silent).value());
  auto voice = device->CreateVoice();
  voice->SetClip(test::MakeClip(1));
  voice->Play();
  // A silent voice moves by the seconds passed to Update, not by real time, so the position is
  // exact without waiting.
  device->Update(0.25f);
  EXPECT_FLOAT_EQ(voice->time(), 0.25f);
  // The voice is owned separately and may outlive its device, so it must not depend on the device
  // still being there.
  device.reset();
  voice->Pause();  // still answers after its device is gone
  EXPECT_FALSE(voice->IsPlaying());
}

using test::OpenAlSourceTest;

TEST_F(OpenAlSourceTest, VolumePitchAndMuteReachTheOpenAlSource) {
  // A silent device could echo the values set below without OpenAL, so the test first makes sure
  // it has a real one.
  ASSERT_FALSE(device->silent());
  auto* s = scene.CreateObject("Speaker")->AddComponent<AudioSource>();
  // OpenAL plays in real time here, even on the null backend; five seconds leave ample room before
  // the clip could end between the checks.
  s->SetClip(test::MakeClip(5));
  s->SetVolume(0.3f);
  s->SetPitch(1.5f);
  EXPECT_FLOAT_EQ(s->voice()->gain(), 0.3f);  // read with alGetSourcef
  EXPECT_FLOAT_EQ(s->voice()->pitch(), 1.5f);

  s->Play();
  s->SetMute(true);
  EXPECT_TRUE(s->isPlaying());
  // Muting sets the gain to zero but leaves the source's volume alone, which is how 0.3 comes back
  // below.
  EXPECT_EQ(s->voice()->gain(), 0.0f);
  s->SetMute(false);
  EXPECT_FLOAT_EQ(s->voice()->gain(), 0.3f);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(OpenAlSourceTest, ClipsFromTheAssetFolderPlay) {
  auto clip = Assets::Load<AudioClip>("Sound/Decide");
  ASSERT_TRUE(clip.ok()) << clip.error();
  auto* s = scene.CreateObject("Speaker")->AddComponent<AudioSource>();
  s->SetClip(clip.value());
  s->Play();
  EXPECT_TRUE(s->isPlaying());
}

}  // namespace
}  // namespace oil
