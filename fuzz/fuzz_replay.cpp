// The recording reader on any text: an error naming the file and line, or a recording whose
// frames rise within its length, whose numbers are finite and whose lines, written again,
// read back to the same recording.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/device/InputRecording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto parsed = oil::InputRecording::Parse(text, "fuzz");
  if (!parsed) {
    if (parsed.error().rfind("fuzz:", 0) != 0) __builtin_trap();  // errors name the line
    return 0;
  }
  const oil::InputRecording& r = parsed.value();
  const bool varies = r.start.fixedDt == 0;
  int last = 0;
  for (const oil::RecordedFrame& f : r.frames) {
    if (f.frame <= last || (varies && f.frame != last + 1)) __builtin_trap();
    if (!std::isfinite(f.dt) || f.dt < 0) __builtin_trap();
    for (const oil::InputEvent& e : f.events)
      if (!std::isfinite(e.position.x) || !std::isfinite(e.position.y)) __builtin_trap();
    if (r.FrameAt(f.frame) != &f) __builtin_trap();
    last = f.frame;
  }
  if (r.frameCount < last || r.frameCount < 1) __builtin_trap();

  auto header = oil::InputRecording::HeaderLine(r.start);
  if (!header) __builtin_trap();  // a scene read from a recording is one word
  std::string again = header.value();
  for (const oil::RecordedFrame& f : r.frames) again += oil::InputRecording::FrameLine(f, varies);
  again += oil::InputRecording::EndLine(r.frameCount);
  auto reread = oil::InputRecording::Parse(again, "fuzz");
  if (!reread || !(reread->start == r.start) || reread->frames != r.frames ||
      reread->frameCount != r.frameCount)
    __builtin_trap();
  return 0;
}
