/*
 * Checks the text form of an input recording: a header line, a line for each recorded frame and an
 * end line, each closed by a checksum. Sample builds a recording and Text writes it; the tests
 * then read it back, whole through InputRecording::Parse or frame by frame through
 * RecordingStream, or damage it and compare the error. A recording has either a fixed step, where
 * frames without input are left out, or a varying one, where every frame has a line with its own
 * dt. Because of the checksums, a test after some other fault must seal its altered line again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/Crc32.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/device/InputRecording.h"
#include "platform/device/RecordingStream.h"
#include "platform/io/FileSystem.h"
#include "support/TemporaryDirectory.h"

namespace oil {
namespace {

// A fixedDt of 0 stands for a varying step. The program must be the running version, since a
// recording from another one is refused.
RecordingStart Start(float fixedDt) {
  RecordingStart s;
  s.program = Application::version;
  // The largest 64-bit unsigned value, which would not survive a detour through a signed integer
  // or a double.
  s.seed = 18446744073709551615ull;
  s.width = 1080;
  s.height = 1920;
  s.dpi = 11.5f;  // as a display may report it
  s.language = "Japanese";
  s.fixedDt = fixedDt;
  s.scene = "Scene/Game";
  s.start = "play";
  s.hints = false;
  s.data = 0x0badf00d;
  return s;
}

InputRecording Sample(float fixedDt) {
  using K = InputEvent::Kind;
  InputRecording r;
  r.start = Start(fixedDt);
  r.start.safeArea = Rect(0, 0.1f, 1080, 1800.5f);
  r.start.autoplay = true;
  r.start.culture = "de-DE,ja-JP,C";
  // The values are picked to be hard to write as text: 0.1f has no exact decimal form, -0.0f has a
  // sign that is easily lost, 1e-7f is tiny and a finger's id is negative. The last member is the
  // new screen size, present only in frames where it changed.
  r.frames = {
      {1, 1.0f / 60, {{K::MouseMove, 0, KeyCode::None, {0.1f, -0.0f}}}, {}},
      {2,
       0.0331f,
       {{K::MouseDown, 2, KeyCode::None, {540.25f, 1e-7f}},
        {K::FingerDown, -7, KeyCode::None, {3, 4}},
        {K::KeyDown, 0, KeyCode::RightAlt, {}}},
       std::pair{720, 1280}},
      {3,
       0,
       {{K::KeyUp, 0, KeyCode::Escape, {}},
        {K::FingerUp, 9, KeyCode::None, {1, 2}},
        {K::PadDown, static_cast<int>(PadButton::Start), KeyCode::None, {}},
        {K::PadUp, static_cast<int>(PadButton::DpadLeft), KeyCode::None, {}},
        {K::PadStick, 0, KeyCode::None, {-0.25f, 1}}},
       std::pair{0, 0}},  // the window minimized
  };
  r.frameCount = 3;
  return r;
}

// The flag tells FrameLine whether to write dt, which is needed only when the step varies.
std::string Text(const InputRecording& r) {
  std::string text = InputRecording::HeaderLine(r.start).value();
  for (const RecordedFrame& f : r.frames)
    text += InputRecording::FrameLine(f, r.start.fixedDt == 0);
  return text + InputRecording::EndLine(r.frameCount);
}

// A line with its right checksum, for files damaged otherwise.
std::string Sealed(const std::string& body) {
  // Eight hexadecimal digits and the closing null. The sum covers the body alone, without the " *"
  // before it.
  char sum[9];
  std::snprintf(sum, sizeof sum, "%08x", Crc32(body));
  return body + " *" + sum + "\n";
}

TEST(InputRecordingTest, LinesReadBackToTheSameBits) {
  for (float fixedDt : {0.0f, 0.0166667f}) {
    InputRecording r = Sample(fixedDt);
    // Under a fixed step the lines carry no dt and it reads back as 0, so the expected frames are
    // cleared to match.
    if (fixedDt > 0)
      for (RecordedFrame& f : r.frames) f.dt = 0;
    auto back = InputRecording::Parse(Text(r), "run.rec");
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back->start, r.start);
    EXPECT_EQ(back->frames, r.frames);
    EXPECT_EQ(back->frameCount, 3);
    // -0.0f equals 0.0f, so the comparison of frames above would not notice a lost sign.
    EXPECT_TRUE(std::signbit(back->frames[0].events[0].position.y));
  }
}

// Only frame 5 of 40 has a line. The length of the run therefore comes from the end line and not
// from the last frame written.
TEST(InputRecordingTest, FramesWithoutInputAreLeftOutUnderAFixedStep) {
  InputRecording r = Sample(0.02f);
  r.frames = {{5, 0, {{InputEvent::Kind::KeyDown, 0, KeyCode::P, {}}}, {}}};
  r.frameCount = 40;
  auto back = InputRecording::Parse(Text(r), "run.rec");
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(back->FrameAt(4), nullptr);
  ASSERT_NE(back->FrameAt(5), nullptr);
  EXPECT_EQ(back->FrameAt(5)->events[0].key, KeyCode::P);
  EXPECT_EQ(back->frameCount, 40);
}

// Spaces separate the header's fields, so a name containing one could not be read back as a single
// value.
TEST(InputRecordingTest, ASceneNameWithWhiteSpaceCannotBeRecorded) {
  RecordingStart s = Start(0.02f);
  s.scene = "Scene/My Game";
  EXPECT_FALSE(InputRecording::HeaderLine(s).ok());
}

// Each damaged file is refused with its line and what was wrong.
TEST(InputRecordingTest, DamagedFilesAreRefusedNamingLineAndFault) {
  const std::string good = Text(Sample(0));
  const std::string fixed = InputRecording::HeaderLine(Start(0.02f)).value();
  const std::string varies = InputRecording::HeaderLine(Start(0)).value();
  // The checksum is cut off so that the line can be sealed again with the other version in it;
  // otherwise the checksum could be the fault reported.
  std::string oldProgram = fixed.substr(0, fixed.rfind(" *"));
  oldProgram.replace(oldProgram.find("program=") + 8, Application::version.size(), "0.0.0-old");
  // This header keeps a checksum that no longer fits, yet the expected error names the format: the
  // format is judged first.
  std::string otherFormat = fixed;
  otherFormat.replace(otherFormat.find(" 1 "), 3, " 9 ");
  std::string flipped = good;
  // "mouse-down " is 11 characters long, so this turns button 2 into button 1. The line still
  // makes sense and only its checksum gives it away.
  flipped[flipped.find("mouse-down 2") + 11] = '1';
  // Keeps the line break and the first five characters of frame 3's line, so the text ends before
  // any checksum.
  const std::string cut = good.substr(0, good.find("\nf3") + 6);
  struct Case {
    const char* name;
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"empty", "",
       "run.rec:1: expected the header line \"oilpool-replay ...\"; the file is empty"},
      {"missing header", Sealed("f1 key-down P") + InputRecording::EndLine(1),
       "run.rec:1: expected the header line \"oilpool-replay ...\"; this is not a recording"},
      {"other format", otherFormat, "run.rec:1: format \"9\"; this program reads format 1"},
      {"other program", Sealed(oldProgram),
       "run.rec:1: recorded by oilpool 0.0.0-old; this is oilpool " + Application::version},
      {"bad checksum", flipped, "run.rec:3: checksum mismatch: the line is damaged"},
      {"truncated line", cut, "run.rec:4: no checksum at the end of the line"},
      {"no end line", good.substr(0, good.find("end ")),
       "run.rec:4: the recording stops before its end line: it was cut short"},
      {"bad number", fixed + Sealed("f2 mouse-move 12 1O"),
       "run.rec:2: expected a point X Y of finite numbers, got \"1O\""},
      {"not finite", fixed + Sealed("f2 mouse-move nan 1"),
       "run.rec:2: expected a point X Y of finite numbers, got \"nan\""},
      {"out of order", fixed + Sealed("f7 key-down P") + Sealed("f5 key-up P"),
       "run.rec:3: frame 5 after frame 7: frames must go up"},
      {"repeated frame", fixed + Sealed("f7 key-down P") + Sealed("f7 key-up P"),
       "run.rec:3: frame 7 after frame 7: frames must go up"},
      {"missing step", varies + Sealed("f1 dt=0.016") + Sealed("f3 dt=0.016"),
       "run.rec:3: frame 2 is missing: a run without a fixed step has a line for every frame"},
      {"end before last frame", fixed + Sealed("f7 key-down P") + Sealed("end 6"),
       "run.rec:3: expected end FRAMES, at least the last frame 7, got \"6\""},
      {"unknown key", fixed + Sealed("f1 key-down Q"), "run.rec:2: expected a key name, got \"Q\""},
      {"unknown event", fixed + Sealed("f1 wheel 3"),
       "run.rec:2: expected an event (mouse-down, key-up, screen, ...), got \"wheel\""},
      {"text after end", good + Sealed("f9 key-down P"), "run.rec:6: text after the end line"},
      {"unknown culture", Sealed(fixed.substr(0, fixed.rfind(" *")) + " culture=xx-YY"),
       "run.rec:1: culture: expected a culture tag, or three separated by commas, got \"xx-YY\""},
      {"missing field", Sealed("oilpool-replay 1 program=" + Application::version + " seed=1"),
       "run.rec:1: the header lacks the field \"screen\""},
  };
  test::TemporaryDirectory dir;
  for (const Case& c : cases) {
    auto r = InputRecording::Parse(c.text, "run.rec");
    ASSERT_FALSE(r.ok()) << c.name;
    // Only the beginning is compared, so a message may go on after the expected part.
    EXPECT_EQ(r.error().substr(0, c.error.size()), c.error) << c.name << ": " << r.error();
    // Read from its file a line at a time, the same file gives the same error.
    ASSERT_TRUE(FileSystem::WriteText(dir.File("run.rec"), c.text));
    // Open itself must fail, even for a fault in the last line: the whole file is checked before
    // the first frame is handed out.
    auto streamed = RecordingStream::Open(dir.File("run.rec"));
    ASSERT_FALSE(streamed.ok()) << c.name;
    const std::string expected = dir.Path() + "/" + c.error;
    EXPECT_EQ(streamed.error().substr(0, expected.size()), expected)
        << c.name << ": " << streamed.error();
  }
}

// A replay reads its file as it plays: each frame's input when its frame comes, the same
// frame again for the same frame, none for frames without input or already past.
TEST(RecordingStreamTest, FramesComeFromTheFileAsTheReplayAsksForThem) {
  test::TemporaryDirectory dir;
  InputRecording r = Sample(0.02f);
  // The input now lies in frames 1, 5 and 9 of 12, leaving gaps between them and after the last.
  r.frames[1].frame = 5;
  r.frames[2].frame = 9;
  r.frameCount = 12;
  for (RecordedFrame& f : r.frames) f.dt = 0;
  ASSERT_TRUE(FileSystem::WriteText(dir.File("run.rec"), Text(r)));
  auto stream = RecordingStream::Open(dir.File("run.rec"));
  ASSERT_TRUE(stream.ok()) << stream.error();
  EXPECT_EQ(stream->start, r.start);
  EXPECT_EQ(stream->frameCount, 12);
  for (int frame = 1; frame <= 12; ++frame) {
    const RecordedFrame* got = stream->FrameAt(frame);
    const RecordedFrame* expected = r.FrameAt(frame);
    ASSERT_EQ(got != nullptr, expected != nullptr) << "frame " << frame;
    if (got) {
      EXPECT_EQ(*got, *expected) << "frame " << frame;
      // The same pointer is expected, not just an equal frame: asking again must not read on in
      // the file.
      EXPECT_EQ(stream->FrameAt(frame), got) << "asked again";
    }
  }
  // The stream only moves forward. It has reached frame 12, so frame 5 is gone, though the
  // recording in memory could still give it.
  EXPECT_EQ(stream->FrameAt(5), nullptr) << "a frame already past";
}

TEST(RecordingStreamTest, ALineBeyondTheBoundOrAFileChangedMidReplayIsAClearError) {
  test::TemporaryDirectory dir;
  const std::string header = InputRecording::HeaderLine(Start(0.02f)).value();
  ASSERT_TRUE(FileSystem::WriteText(
      dir.File("long.rec"), header + std::string(RecordingStream::MAX_LINE_BYTES + 1, 'f')));
  auto longLine = RecordingStream::Open(dir.File("long.rec"));
  ASSERT_FALSE(longLine.ok());
  EXPECT_EQ(longLine.error(), dir.File("long.rec") + ":2: a line longer than 1 MiB");

  InputRecording r;
  r.start = Start(0.02f);
  for (int frame = 1; frame <= 5000; ++frame)
    r.frames.push_back({frame, 0, {{InputEvent::Kind::KeyDown, 0, KeyCode::P, {}}}, {}});
  r.frameCount = 5000;
  const std::string text = Text(r);
  ASSERT_TRUE(FileSystem::WriteText(dir.File("run.rec"), text));
  auto stream = RecordingStream::Open(dir.File("run.rec"));
  ASSERT_TRUE(stream.ok()) << stream.error();
  ASSERT_NE(stream->FrameAt(1), nullptr);
  // Written over in place after the check, far beyond what has been read so far: the input
  // stops there.
  {
    // "r+b" writes into the existing file and keeps its length; "wb" would empty it first.
    std::FILE* f = std::fopen(dir.File("run.rec").c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    // The search finds the line break before frame 4000, and the 1 steps over it, so the line's
    // own start is overwritten.
    std::fseek(f, static_cast<long>(text.find("\nf4000 ") + 1), SEEK_SET);
    std::fputs("garbage", f);
    std::fclose(f);
  }
  Log::StartRecording();
  // The last line before the damage is still delivered. Frame 4001 is intact in the file but is
  // refused as well, since nothing is read past a bad line.
  EXPECT_NE(stream->FrameAt(3999), nullptr);
  EXPECT_EQ(stream->FrameAt(4000), nullptr);
  EXPECT_EQ(stream->FrameAt(4001), nullptr);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "the replay's input stops here"));
  Log::StopRecording();
}

}  // namespace
}  // namespace oil
