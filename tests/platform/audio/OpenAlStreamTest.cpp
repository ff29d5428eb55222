// Streamed clips on OpenAL's null backend: the buffer queue is filled, refilled as the source
// plays, loops on from the first frame after the last, and starts again where it is asked to.
#include <gtest/gtest.h>

#include <filesystem>

#include "AudioTestClip.h"
#include "NullOpenAl.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/OpenAlStream.h"
#include "platform/core/Log.h"
#include "platform/scene/Assets.h"
#include "support/TemporaryDirectory.h"

namespace oil {
namespace {

constexpr int kRate = 8000;  // pieces of 2000 frames
constexpr std::size_t kPiece = 2000;

class OpenAlStreamTest : public test::OpenAlSourceTest {
 protected:
  void SetUp() override {
    OpenAlSourceTest::SetUp();
    if (IsSkipped()) return;
    alGenSources(1, &source);
  }
  void TearDown() override {
    stream.reset();
    if (source) alDeleteSources(1, &source);
    OpenAlSourceTest::TearDown();
  }

  // A counting clip of `frames` frames streamed onto the source.
  void StreamCounting(int frames) {
    ASSERT_TRUE(test::WriteCountingWav(dir.File("count.wav"), frames, kRate).ok());
    auto file = AudioStream::OpenFile(dir.File("count.wav"));
    ASSERT_TRUE(file.ok()) << file.error();
    auto made = OpenAlStream::Create(source, std::move(file.value()), std::weak_ptr<bool>(alive));
    ASSERT_TRUE(made.ok()) << made.error();
    stream = std::move(made.value());
  }

  ALint SourceInt(ALenum what) const {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
  }

  // The clip frames each queued piece starts at, with their lengths checked on OpenAL's side.
  std::vector<std::size_t> Starts() const {
    std::vector<std::size_t> starts;
    for (const auto& piece : stream->queued()) {
      ALint bytes = 0;
      alGetBufferi(piece.buffer, AL_SIZE, &bytes);
      EXPECT_EQ(static_cast<std::size_t>(bytes), piece.frames * sizeof(std::int16_t));
      starts.push_back(piece.start);
    }
    EXPECT_EQ(SourceInt(AL_BUFFERS_QUEUED), static_cast<ALint>(starts.size()));
    return starts;
  }

  test::TemporaryDirectory dir;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  ALuint source = 0;
  std::unique_ptr<OpenAlStream> stream;
};

TEST_F(OpenAlStreamTest, PiecesPlayedAreRefilledWithTheNextOnes) {
  StreamCounting(24000);
  stream->Restart(0, false);
  EXPECT_EQ(Starts(), (std::vector<std::size_t>{0, 2000, 4000, 6000}));
  alSourcePlay(source);
  ASSERT_TRUE(RunUntil([&] { return SourceInt(AL_BUFFERS_PROCESSED) >= 1; }));
  stream->Refill(false);
  std::vector<std::size_t> starts = Starts();
  ASSERT_EQ(starts.size(), std::size_t(OpenAlStream::PieceCount));
  EXPECT_GE(starts.front(), kPiece);
  for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_EQ(starts[i], starts[i - 1] + kPiece);
  EXPECT_GE(stream->Position(), starts.front());
  EXPECT_EQ(SourceInt(AL_SOURCE_STATE), AL_PLAYING);
}

// 4800 frames: two whole pieces and one of 800, then the loop goes on from frame 0.
TEST_F(OpenAlStreamTest, ALoopGoesOnFromTheFirstFrameAfterTheLast) {
  StreamCounting(4800);
  stream->Restart(0, false);
  EXPECT_EQ(Starts(), (std::vector<std::size_t>{0, 2000, 4000}));
  EXPECT_EQ(stream->queued().back().frames, 800u);

  stream->Restart(0, true);
  EXPECT_EQ(Starts(), (std::vector<std::size_t>{0, 2000, 4000, 0}));
  alSourcePlay(source);
  // Past the seam, the source goes on playing without a stop, in the clip's first piece.
  ASSERT_TRUE(RunUntil([&] { return SourceInt(AL_BUFFERS_PROCESSED) >= 3; }));
  stream->Refill(true);
  EXPECT_EQ(stream->queued().front().start, 0u);
  EXPECT_LT(stream->Position(), kPiece);
  EXPECT_EQ(SourceInt(AL_SOURCE_STATE), AL_PLAYING);
  EXPECT_FALSE(stream->PlayedOut(true));
}

TEST_F(OpenAlStreamTest, WithoutALoopTheSourcePlaysOutAfterTheLastPiece) {
  StreamCounting(2400);
  stream->Restart(0, false);
  alSourcePlay(source);
  ASSERT_TRUE(RunUntil([&] {
    stream->Refill(false);
    return stream->PlayedOut(false);
  }));
  EXPECT_EQ(SourceInt(AL_SOURCE_STATE), AL_STOPPED);
}

TEST_F(OpenAlStreamTest, RestartQueuesAfreshFromTheFrameAsked) {
  StreamCounting(24000);
  stream->Restart(0, false);
  alSourcePlay(source);
  ASSERT_TRUE(RunUntil([&] { return SourceInt(AL_BUFFERS_PROCESSED) >= 1; }));
  for (std::size_t frame : {0u, 3000u, 23000u}) {
    stream->Restart(frame, false);
    EXPECT_EQ(SourceInt(AL_SOURCE_STATE), AL_INITIAL);
    EXPECT_EQ(stream->queued().front().start, frame);
    EXPECT_EQ(stream->Position(), frame);
  }
  EXPECT_EQ(Starts(), (std::vector<std::size_t>{23000}));  // the end is near
}

// The shipped music through an audio source: the play state and position hold as with a clip
// held whole, and a loop wraps to the start without stopping.
class StreamedSourceTest : public test::OpenAlSourceTest {};

TEST_F(StreamedSourceTest, StreamedMusicPausesSeeksStopsAndLoops) {
  auto clip = Assets::Load<AudioClip>("Music/Inst");
  ASSERT_TRUE(clip.ok()) << clip.error();
  ASSERT_TRUE(clip.value()->streamed());
  const float length = clip.value()->length();
  auto* s = scene.CreateObject("Speaker")->AddComponent<AudioSource>();
  s->SetClip(clip.value());
  s->SetLoop(true);
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  ASSERT_TRUE(RunUntil([&] { return s->time() > 0.05f; }));

  s->Pause();
  float held = s->time();
  RunUntil([] { return false; }, 0.05f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), held);
  s->SetTime(30);
  EXPECT_NEAR(s->time(), 30.0f, 1e-3f);
  EXPECT_FALSE(s->isPlaying());
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_GE(s->time(), 30.0f);

  s->SetTime(length - 0.05f);
  ASSERT_TRUE(RunUntil([&] { return s->time() < 1.0f; }));
  EXPECT_TRUE(s->isPlaying());

  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_LT(s->time(), 0.1f);

  s->SetLoop(false);
  s->SetTime(length - 0.05f);
  EXPECT_TRUE(RunUntil([&] { return !s->isPlaying(); }));
  EXPECT_EQ(s->time(), 0.0f);
  Assets::UnloadAll();
}

// The queue holds a second of music; a frame later than that finds the source dry, and the
// music goes on from where its pieces ended instead of counting as stopped.
TEST_F(StreamedSourceTest, AFrameLateEnoughToEmptyTheQueueDoesNotStopTheMusic) {
  auto clip = Assets::Load<AudioClip>("Music/Inst");
  ASSERT_TRUE(clip.ok()) << clip.error();
  auto* s = scene.CreateObject("Speaker")->AddComponent<AudioSource>();
  s->SetClip(clip.value());
  s->Play();
  const float queued = OpenAlStream::PieceCount * OpenAlStream::PieceSeconds;
  std::this_thread::sleep_for(std::chrono::duration<float>(queued + 0.3f));
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), queued, 0.01f);
  device->Update(queued + 0.3f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_TRUE(RunUntil([&] { return s->time() > queued + 0.05f; }));
  Assets::UnloadAll();
}

TEST_F(StreamedSourceTest, AStreamedClipWhoseFileWentIsReportedAndStaysSilent) {
  test::TemporaryDirectory dir;
  auto clip = test::MakeStreamedClip(dir.File("gone.wav"), 2);
  ASSERT_TRUE(clip);
  std::filesystem::remove(dir.File("gone.wav"));
  auto* s = scene.CreateObject("Speaker")->AddComponent<AudioSource>();
  Log::StartRecording();
  s->SetClip(clip);
  s->Play();
  Log::StopRecording();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "gone.wav does not exist; it stays silent"));
}

}  // namespace
}  // namespace oil
