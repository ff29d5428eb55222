#pragma once
// A recording file read for --replay as the run goes, a frame's line at a time, so that a long
// recording never sits in memory whole. Opening reads the whole file once to check every line
// (a replay is refused before it starts, never halfway); playing reads it again from the top.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Result.h"
#include "platform/device/InputRecording.h"

namespace oil {

class RecordingStream {
 public:
  static constexpr size_t MAX_LINE_BYTES = size_t{1} << 20;

  // The file checked line by line; errors as InputRecording::Parse gives them, or naming the
  // file when it cannot be read, is larger than InputRecording::MAX_FILE_BYTES or holds a line
  // longer than MAX_LINE_BYTES.
  static Result<RecordingStream> Open(const std::string& file);

  RecordingStart start;
  int frameCount = 0;  // how many frames the run lasted

  // The recorded input of a frame, or none when it had none. Frames are asked for in rising
  // order; the same frame may be asked for again. A file that changed since it was checked
  // ends the input there, logged as an error.
  const RecordedFrame* FrameAt(int frame);

 private:
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  explicit RecordingStream(std::string file) : file_(file), reader_(std::move(file)) {}
  // Reads on to the next frame line into current_; false at the end or on a failure.
  bool ReadNextFrame();

  std::string file_;
  std::unique_ptr<std::FILE, Closer> in_;
  RecordingLineReader reader_;
  std::optional<RecordedFrame> current_;
  bool done_ = false;
};

}  // namespace oil
