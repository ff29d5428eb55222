/*
 * Feeds small hand-made sound files to the decoder through both of its entry points, a path on
 * disk and a buffer in memory. Good data must give the same samples either way, and bad data must
 * come back as an error that names its source. The bad inputs form a table run by one
 * parameterized test, which writes each to a fresh temporary directory, decodes it there and then
 * passes the same bytes from memory. A directory and an empty buffer do not fit that table and
 * have tests of their own.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AudioTestClip.h"
#include "platform/audio/AudioDecoder.h"
#include "platform/io/FileSystem.h"
#include "support/TemporaryDirectory.h"

namespace oil {
namespace {

using namespace std::string_literals;
using test::MakeWav;

// Copies as many bytes as the string holds. Data with zero bytes inside must therefore arrive as
// an `s` literal; a plain literal would be cut at its first zero.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A sound of a format libsndfile reads but the game never ships: one 8-bit AIFF frame.
std::vector<std::uint8_t> OneFrameAiff() {
  // The adjacent pieces join into one literal before the closing `s` applies, so the zero bytes in
  // all of them are kept.
  return Bytes(
      "FORM\0\0\0\x2f"
      "AIFF"
      "COMM\0\0\0\x12"
      "\0\x01"
      "\0\0\0\x01"
      "\0\x08"
      "\x40\x0e\xac\x44\0\0\0\0\0\0"  // 44100 as an 80-bit float
      "SSND\0\0\0\x09"
      "\0\0\0\0"
      "\0\0\0\0"
      "\x40"s);
}

TEST(AudioDecoder, DecodesInterleavedStereoWavFromFileAndMemory) {
  test::TemporaryDirectory dir;
  // Six values in two channels make three frames, stored left, right, left, right.
  auto wav = MakeWav(2, 22050, {0, 16384, -16384, 32767, -32768, 8192});
  ASSERT_TRUE(FileSystem::WriteBytes(dir.File("tone.wav"), wav).ok());

  for (auto audio :
       {DecodeAudioFile(dir.File("tone.wav")), DecodeAudioMemory(wav.data(), wav.size(), "tone")}) {
    ASSERT_TRUE(audio.ok()) << audio.error();
    EXPECT_EQ(audio->channels, 2);
    EXPECT_EQ(audio->sampleRate, 22050);
    EXPECT_EQ(audio->FrameCount(), 3u);
    // Decoding divides by 32768, so the range is lopsided: -32768 gives exactly -1.0, while 32767
    // stays just below 1.0.
    std::vector<float> expected{0.0f, 0.5f, -0.5f, 32767.0f / 32768.0f, -1.0f, 0.25f};
    ASSERT_EQ(audio->samples.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
      EXPECT_FLOAT_EQ(audio->samples[i], expected[i]) << i;
  }
}

struct BadFile {
  const char* label;
  const char* fileName;  // nullptr: the file is not made
  std::vector<std::uint8_t> bytes;
  const char* reason;
};

class AudioDecoderErrors : public testing::TestWithParam<BadFile> {};

TEST_P(AudioDecoderErrors, NameTheFileAndWhatFailed) {
  const BadFile& bad = GetParam();
  test::TemporaryDirectory dir;
  // The directory is new and empty, so a name that is not written is sure to be missing.
  std::string path = dir.File(bad.fileName ? bad.fileName : "missing.wav");
  if (bad.fileName) {
    ASSERT_TRUE(FileSystem::WriteBytes(path, bad.bytes).ok());
  }

  auto audio = DecodeAudioFile(path);
  ASSERT_FALSE(audio.ok());
  EXPECT_NE(audio.error().find(path), std::string::npos) << audio.error();
  EXPECT_NE(audio.error().find(bad.reason), std::string::npos) << audio.error();

  // A missing file has no bytes, so there is nothing to try from memory.
  if (!bad.fileName) return;
  auto fromMemory = DecodeAudioMemory(bad.bytes.data(), bad.bytes.size(), "Sound/Bad");
  ASSERT_FALSE(fromMemory.ok());
  EXPECT_NE(fromMemory.error().find("Sound/Bad"), std::string::npos) << fromMemory.error();
}

// The file names end in .wav even for text and AIFF data, so the contents must decide.
// AnotherFormat gets the same reason as plain text, though the library could read it: the decoder
// accepts less than the library does. NoSamples has a complete header and fails for its empty
// data. The labels become test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioDecoderErrors,
    testing::Values(BadFile{"Missing", nullptr, {}, "does not exist"},
                    BadFile{"Text", "notes.wav", Bytes("not a sound at all, just words\n"),
                            "not a readable sound format"},
                    BadFile{"TruncatedHeader", "cut.wav", Bytes("RIFF\x24\0\0\0WAVEfm"s),
                            "not a readable sound format"},
                    BadFile{"NoSamples", "empty.wav", MakeWav(1, 44100, {}), "no samples"},
                    BadFile{"AnotherFormat", "aiff.wav", OneFrameAiff(),
                            "not a readable sound format"}),
    [](const testing::TestParamInfo<BadFile>& param) { return std::string(param.param.label); });

// The path exists, so the error has to differ from the one for a missing file.
TEST(AudioDecoder, DirectoryIsNotAFile) {
  test::TemporaryDirectory dir;
  auto audio = DecodeAudioFile(dir.Path());
  ASSERT_FALSE(audio.ok());
  EXPECT_NE(audio.error().find("is not a file"), std::string::npos) << audio.error();
}

TEST(AudioDecoder, EmptyMemoryIsAnError) {
  auto audio = DecodeAudioMemory(nullptr, 0, "Sound/Nothing");
  ASSERT_FALSE(audio.ok());
  EXPECT_NE(audio.error().find("Sound/Nothing"), std::string::npos) << audio.error();
}

}  // namespace
}  // namespace oil
