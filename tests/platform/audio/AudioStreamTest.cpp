// Reading a sound file a piece at a time gives what decoding it whole does.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "AudioTestClip.h"
#include "platform/audio/AudioDecoder.h"
#include "platform/audio/AudioStream.h"
#include "support/TemporaryDirectory.h"

namespace oil {
namespace {

TEST(AudioStreamTest, TheHeaderGivesFormatAndLengthAndPiecesFollowEachOther) {
  test::TemporaryDirectory dir;
  // 5000 frames stay below 32768, where the counting values would wrap, so each sample identifies
  // its frame.
  ASSERT_TRUE(test::WriteCountingWav(dir.File("count.wav"), 5000, 8000).ok());
  auto opened = AudioStream::OpenFile(dir.File("count.wav"));
  ASSERT_TRUE(opened.ok()) << opened.error();
  AudioStream& stream = *opened.value();
  EXPECT_EQ(stream.channels(), 1);
  EXPECT_EQ(stream.sampleRate(), 8000);
  EXPECT_EQ(stream.frameCount(), 5000u);

  std::vector<std::int16_t> heard;
  std::vector<std::int16_t> piece(2000);
  std::vector<std::size_t> sizes;
  while (std::size_t read = stream.Read(piece.data(), piece.size())) {
    sizes.push_back(read);
    // Read returns how many frames it delivered. The last piece is short, and beyond `read` the
    // buffer still holds samples of the piece before.
    heard.insert(heard.end(), piece.begin(), piece.begin() + read);
  }
  EXPECT_EQ(sizes, (std::vector<std::size_t>{2000, 2000, 1000}));
  ASSERT_EQ(heard.size(), 5000u);
  for (std::size_t n = 0; n < heard.size(); ++n) ASSERT_EQ(heard[n], std::int16_t(n)) << n;
  // An empty failure text shows that the loop ended at the end of the file and not on a read
  // error.
  EXPECT_EQ(stream.failure(), "");

  // Seeks to the last frame, back to the first once the end has been reached, and then into the
  // middle. The initial -1 below does not occur in the file, so an unwritten sample would show.
  for (std::size_t frame : {4999u, 0u, 1234u}) {
    ASSERT_TRUE(stream.Seek(frame));
    std::int16_t sample = -1;
    ASSERT_EQ(stream.Read(&sample, 1), 1u);
    EXPECT_EQ(sample, std::int16_t(frame));
  }
}

TEST(AudioStreamTest, SixteenBitReadsMatchTheWholeClip) {
  test::TemporaryDirectory dir;
  auto wav = test::MakeWav(2, 22050, {0, 16384, -16384, 32767, -32768, 8192});
  ASSERT_TRUE(FileSystem::WriteBytes(dir.File("tone.wav"), wav).ok());
  auto whole = AudioClip::Create(DecodeAudioFile(dir.File("tone.wav")).value(), "tone").value();
  auto stream = std::move(AudioStream::OpenFile(dir.File("tone.wav")).value());
  std::vector<std::int16_t> read(6);
  // The count is in frames, so 3 stereo frames fill all six samples.
  ASSERT_EQ(stream->Read(read.data(), 3), 3u);
  // The stored -32768 becomes -1.0 and then -32767 in the whole clip. The stream must convert in
  // the same way; handing on the raw file values would not match.
  EXPECT_EQ(read, whole->samples());
}

}  // namespace
}  // namespace oil
