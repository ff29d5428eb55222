/*
 * Reads a recording twice through one open file. Open runs every line through a temporary
 * RecordingLineReader, copies out the start and the frame count, and rewinds. Playing then uses
 * the stream's own reader, with FrameAt pulling lines until current_ holds the asked frame or a
 * later one, so no more than one frame is kept at a time.
 */
#include "platform/device/RecordingStream.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"

namespace oil {
namespace {

enum class LineRead { Line, End, TooLong, Failed };

// The next line without its newline; a line longer than `cap` is never held whole.
LineRead NextLine(std::FILE* in, std::string& line, size_t cap) {
  line.clear();
  char chunk[1 << 16];
  while (std::fgets(chunk, sizeof chunk, in)) {
    size_t n = std::strlen(chunk);
    bool complete = n > 0 && chunk[n - 1] == '\n';
    line.append(chunk, complete ? n - 1 : n);
    // Checked after each chunk of up to 64 KiB, so reading stops soon after a line passes the cap.
    if (line.size() > cap) return LineRead::TooLong;
    if (complete) return LineRead::Line;
  }
  if (std::ferror(in)) return LineRead::Failed;
  return line.empty() ? LineRead::End : LineRead::Line;  // a last line without a newline
}

std::string CannotRead(const std::string& file) {
  return "cannot read " + file + ": " + std::strerror(errno);
}

}  // namespace

Result<RecordingStream> RecordingStream::Open(const std::string& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return Error{CannotRead(file)};
  if (S_ISDIR(st.st_mode)) return Error{"cannot read " + file + ": it is a folder"};
  if (static_cast<size_t>(st.st_size) > InputRecording::MAX_FILE_BYTES)
    return Error{file + " is larger than " + std::to_string(InputRecording::MAX_FILE_BYTES >> 20) +
                 " MiB"};
  RecordingStream stream(file);
  stream.in_.reset(std::fopen(file.c_str(), "rb"));
  if (!stream.in_) return Error{CannotRead(file)};

  RecordingLineReader check(file);
  std::string line;
  for (LineRead got; (got = NextLine(stream.in_.get(), line, MAX_LINE_BYTES)) != LineRead::End;) {
    if (got == LineRead::Failed) return Error{CannotRead(file)};
    // The overlong line never reached `check`, so its number is one past the last line read.
    if (got == LineRead::TooLong)
      return Error{file + ":" + std::to_string(check.line() + 1) + ": a line longer than " +
                   std::to_string(MAX_LINE_BYTES >> 20) + " MiB"};
    auto read = check.Read(std::move(line));
    if (!read) return Error{read.error()};
  }
  if (Status s = check.Finish(); !s) return Error{s.error()};
  stream.start = check.start();
  stream.frameCount = check.frameCount();
  std::rewind(stream.in_.get());
  return stream;
}

bool RecordingStream::ReadNextFrame() {
  std::string line;
  while (!done_) {
    LineRead got = NextLine(in_.get(), line, MAX_LINE_BYTES);
    if (got == LineRead::End) break;
    auto read = got == LineRead::Line
                    ? reader_.Read(std::move(line))
                    : Result<std::optional<RecordedFrame>>(Error{CannotRead(file_)});
    if (!read) {
      Log::Error("the replay's input stops here: " + read.error() +
                 " (the file changed since the replay began)");
      break;
    }
    if (read.value()) {
      current_ = std::move(*read.value());
      return true;
    }
  }
  done_ = true;
  current_.reset();
  return false;
}

// A frame past the asked one waits in current_: with lines for frames 5 and 9, asking for 6 reads
// 9 and returns null, and asking for 9 later returns it. The pointer leads into current_, so it
// holds only until a call reads on.
const RecordedFrame* RecordingStream::FrameAt(int frame) {
  while (!done_ && (!current_ || current_->frame < frame)) ReadNextFrame();
  return current_ && current_->frame == frame ? &*current_ : nullptr;
}

}  // namespace oil
