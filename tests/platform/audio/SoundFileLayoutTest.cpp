// Sound files whose container claims more than the file holds, or that stop short, are told
// apart from whole ones before a decoder reads them; the stream says so once, by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioTestClip.h"
#include "platform/audio/AudioDecoder.h"
#include "platform/audio/SoundFileLayout.h"
#include "platform/core/Log.h"
#include "platform/io/FileSystem.h"
#include "platform/scene/Assets.h"
#include "support/TemporaryDirectory.h"

namespace oil {
namespace {

std::vector<std::uint8_t> Wav() { return test::MakeWav(1, 8000, std::vector<std::int16_t>(1000)); }

std::vector<std::uint8_t> Song() {
  return FileSystem::ReadBytes(Assets::root() + "/Music/Song.ogg").value();
}

void Patch32(std::vector<std::uint8_t>& bytes, size_t at, std::uint32_t value) {
  ASSERT_LE(at + 4, bytes.size());
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::string Check(const std::vector<std::uint8_t>& bytes) {
  return CheckSoundFileLayout(bytes.data(), bytes.size());
}

TEST(SoundFileLayoutTest, WholeFilesPassAndDamagedOnesSayWhatIsWrong) {
  std::vector<std::uint8_t> wav = Wav();
  std::vector<std::uint8_t> song = Song();
  ASSERT_GT(song.size(), 10000u);
  std::vector<std::uint8_t> claims4G = wav, dataClaims = wav, noData = wav;
  Patch32(claims4G, 4, 0xFFFFFFF0u);
  Patch32(dataClaims, 40, 4000);  // the data chunk's size, 2000 bytes there
  noData[36] = 'j';               // "data" becomes "jata"
  std::vector<std::uint8_t> halfSong(song.begin(), song.begin() + song.size() / 2);
  // Whole pages only, the last one gone: a stream without its end.
  const size_t lastPage = std::string(song.begin(), song.end()).rfind("OggS");
  std::vector<std::uint8_t> lastPageGone(song.begin(), song.begin() + lastPage);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::string problem;
  };
  const Case cases[] = {
      {"whole wav", wav, ""},
      {"whole ogg", song, ""},
      {"wav claiming 4 GB", claims4G,
       "its header claims 4294967288 bytes but the file holds 2044 bytes: it is cut short or its "
       "header is wrong"},
      {"data chunk claiming more", dataClaims,
       "its \"data\" chunk claims 4000 bytes but only 2000 bytes follow: it is cut short or its "
       "header is wrong"},
      {"wav without samples", noData, "it holds no \"data\" chunk of samples"},
      {"ogg cut in half", halfSong, "it ends in the middle of page"},
      {"ogg without its last page", lastPageGone, "without its last page: it is cut short"},
  };
  for (const Case& c : cases) {
    std::string problem = Check(c.bytes);
    if (c.problem.empty()) EXPECT_EQ(problem, "") << c.name;
    else EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
  }
}

// The decoder plays what there is; the file's name and its fault are logged once.
TEST(SoundFileLayoutTest, AStreamOfACutFileWarnsOnceByNameAndPlaysWhatThereIs) {
  test::TemporaryDirectory dir;
  std::vector<std::uint8_t> song = Song();
  std::vector<std::uint8_t> half(song.begin(), song.begin() + song.size() / 2);
  ASSERT_TRUE(FileSystem::WriteBytes(dir.File("Half.ogg"), half));
  Log::StartRecording();
  for (int i = 0; i < 2; ++i) {
    auto decoded = DecodeAudioFile(dir.File("Half.ogg"));
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_GT(decoded->Seconds(), 1.0);
  }
  Log::StopRecording();
  int warnings = 0;
  for (const LogLine& line : Log::Recorded())
    if (line.level == LogLevel::Warning &&
        line.text.rfind("Audio file " + dir.File("Half.ogg") + ": it ends in the middle of page",
                        0) == 0 &&
        line.text.find("; it plays as far as it can be read") != std::string::npos)
      ++warnings;
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace oil
