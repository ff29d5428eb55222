// Listen-free checks of the shipped sounds and music: they decode, are audible, never clip,
// and the music loops without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioDecoder.h"

namespace oil {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = OILPOOL_DEFAULT_ASSET_DIR;

// Full scale is 1.0. The comparison is strict, so a peak of exactly 0.99 already fails.
constexpr float kClipLevel = 0.99f;
constexpr float kSilenceRms = 0.01f;  // -40 dBFS
constexpr double kShortestLoopSeconds = 60.0;

// Names the game loads: the interface sounds, the game's own sounds and the two music loops.
const char* const kRequiredFiles[] = {
    "Sound/Decide.wav",      "Sound/Cancel.wav",          "Sound/Cursor.wav",
    "Sound/Click.wav",       "Sound/Pause.wav",           "Sound/Tips.wav",
    "Sound/Beep.wav",        "Sound/DispCapture.wav",     "Sound/TitleCall.wav",
    "Sound/TitleFlash.wav",  "Sound/NewRecord.wav",       "Sound/Burst.wav",
    "Sound/CantCombine.wav", "Sound/ScoreAdd.wav",        "Sound/LevelUp.wav",
    "Sound/Bubble.wav",      "Sound/Bubble_Almighty.wav", "Sound/Ending.wav",
    "Sound/Stir/Stir_0.wav", "Sound/Stir/Stir_1.wav",     "Sound/Stir/Stir_2.wav",
    "Sound/Stir/Stir_3.wav", "Sound/Stir/Stir_4.wav",     "Music/Inst.ogg",
    "Music/Song.ogg",
};

// Lists the .wav and .ogg files below a folder, including subfolders such as Sound/Stir. A missing
// folder gives an empty list instead of the exception the iterator would throw, so callers assert
// that the list is not empty, or their loops would pass without checking a file. Extensions are
// compared with case, so ".WAV" is passed over.
std::vector<fs::path> AudioFilesUnder(const fs::path& dir) {
  std::vector<fs::path> files;
  if (!fs::exists(dir)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    auto ext = entry.path().extension();
    if (entry.is_regular_file() && (ext == ".wav" || ext == ".ogg")) files.push_back(entry.path());
  }
  // Directory iteration has no fixed order; sorting keeps the order of failure messages the same
  // from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

// The root mean square over all channels together. The sum is a double because a minute of stereo
// at 44100 Hz adds over five million small squares, where a float would lose precision. No samples
// count as silence, which also avoids dividing by zero.
float Rms(const std::vector<float>& samples) {
  double sum = 0.0;
  for (float s : samples) sum += double(s) * s;
  return samples.empty() ? 0.0f : float(std::sqrt(sum / samples.size()));
}

float Peak(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

TEST(AudioContent, EveryFileTheGameLoadsIsThere) {
  for (const char* name : kRequiredFiles) EXPECT_TRUE(fs::is_regular_file(kAssets / name)) << name;
}

TEST(AudioContent, EverySoundDecodesIsAudibleAndNeverClips) {
  // The folders are walked instead of the list of required names, so a newly added sound is held
  // to the same limits without being listed.
  auto files = AudioFilesUnder(kAssets / "Sound");
  auto music = AudioFilesUnder(kAssets / "Music");
  files.insert(files.end(), music.begin(), music.end());
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    auto audio = DecodeAudioFile(file.string());
    ASSERT_TRUE(audio.ok()) << audio.error();
    EXPECT_EQ(audio->sampleRate, 44100) << file;
    EXPECT_GT(Rms(audio->samples), kSilenceRms) << file << " is nearly silent";
    EXPECT_LT(Peak(audio->samples), kClipLevel) << file << " reaches full scale";
  }
}

// Playing a loop end-to-start must sound like any other moment of it: the step from the last
// frame to the first is compared, per channel, with the average step in the frames nearby.
TEST(AudioContent, MusicLoopsWithoutAClickAtTheSeam) {
  // At 44100 Hz, 2048 frames are about 46 ms at either end of the loop.
  constexpr std::size_t kNearby = 2048;
  constexpr float kAllowedRatio = 3.0f;
  auto files = AudioFilesUnder(kAssets / "Music");
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    auto audio = DecodeAudioFile(file.string());
    ASSERT_TRUE(audio.ok()) << audio.error();
    EXPECT_GE(audio->Seconds(), kShortestLoopSeconds) << file;
    const auto& x = audio->samples;
    const std::size_t channels = audio->channels, frames = audio->FrameCount();
    // Keeps the two windows from overlapping and the unsigned index arithmetic below from wrapping
    // around zero.
    ASSERT_GT(frames, 2 * kNearby) << file;
    for (std::size_t c = 0; c < channels; ++c) {
      // Samples are interleaved: in stereo, frame 3 of channel 1 is x[3 * 2 + 1], the element at
      // index 7.
      auto at = [&](std::size_t frame) { return x[frame * channels + c]; };
      double stepSum = 0.0;
      // Each pass adds one step from the start of the file and one from its end. A window of 2048
      // frames has 2047 steps between neighbours, hence the divisor 2 * (kNearby - 1).
      for (std::size_t i = 0; i + 1 < kNearby; ++i) {
        stepSum +=
            std::fabs(at(i + 1) - at(i)) + std::fabs(at(frames - 1 - i) - at(frames - 2 - i));
      }
      float meanStep = float(stepSum / (2 * (kNearby - 1)));
      // This is the jump a listener gets when the loop wraps. With a mean step of 0.01 nearby, a
      // seam step of up to 0.03 passes; where the surroundings are completely flat, the seam has
      // to be flat too.
      float seamStep = std::fabs(at(0) - at(frames - 1));
      EXPECT_LE(seamStep, kAllowedRatio * meanStep)
          << file << " channel " << c << ": seam step " << seamStep << ", mean step nearby "
          << meanStep;
    }
  }
}

}  // namespace
}  // namespace oil
