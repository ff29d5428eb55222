#pragma once
// A run's outside input, frame by frame, as text: what --record writes and --replay feeds
// back in place of the live input, so that the replayed run is the recorded one.
//
//   oilpool-replay 1 program=V seed=N screen=WxH dpi=D lang=NAME dt=S|varies scene=ASSET
//     start=play|title hints=on|off ads=on|off data=CRC [safe=X,Y,W,H] [autoplay=on]
//     [culture=TAGS]
//     *CRC                                                                 (one line)
//   f<N> [dt=S] EVENT... *CRC        a frame with input, or any frame when dt varies
//   end <frames> *CRC
//
// Events: mouse-down|mouse-up B X Y, mouse-move X Y, finger-down|finger-move|finger-up ID X Y,
// key-down|key-up NAME, screen W H (the game's screen took that size). Positions are screen
// pixels from the bottom left. Every line ends in the CRC-32 of the text before " *", as eight
// hexadecimal digits. Numbers are written so that they read back to the same bits.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Result.h"
#include "platform/device/Input.h"

namespace oil {

// What a run starts from, besides its input.
struct RecordingStart {
  std::string program;  // the version of the program that recorded
  uint64_t seed = 0;
  int width = 0, height = 0;  // the screen in pixels
  float dpi = 0;
  std::string language;  // a SystemLanguage name
  float fixedDt = 0;     // 0: each frame's seconds are in its line
  std::string scene;
  std::string start;  // Application::startMode
  bool hints = true;
  bool noAds = false;
  uint32_t data = 0;             // digest of the data folder's files before the run
  std::optional<Rect> safeArea;  // as the runner's --safe-area gives it
  bool autoplay = false;         // the automatic player plays; its input is made again
  std::string culture;           // Culture::Tags() of the run; empty: the replaying device's
  bool operator==(const RecordingStart&) const = default;
};

struct RecordedFrame {
  int frame = 0;
  float dt = 0;  // the frame's real seconds, kept when the run has no fixed step
  std::vector<InputEvent> events;
  std::optional<std::pair<int, int>> screen;  // the size the screen took in this frame
  bool empty() const { return events.empty() && !screen; }
  bool operator==(const RecordedFrame&) const = default;
};

// Reads a recording a line at a time, checking each line as it comes, so that a long one need
// not be in memory whole.
class RecordingLineReader {
 public:
  explicit RecordingLineReader(std::string name) : name_(std::move(name)) {}
  // The next line, without its line end: the frame it holds (none for the header and the end
  // line), or an error "<name>:<line>: <what>".
  Result<std::optional<RecordedFrame>> Read(std::string line);
  // After the last line: an error when the recording was empty or never reached its end line.
  Status Finish() const;

  const RecordingStart& start() const { return start_; }
  int frameCount() const { return frameCount_; }  // from the end line
  int line() const { return lineNo_; }

 private:
  std::string name_;
  RecordingStart start_;
  int lineNo_ = 0;
  int last_ = 0;  // the last frame read
  int frameCount_ = 0;
  bool ended_ = false;
};

struct InputRecording {
  static constexpr int FORMAT = 1;
  static constexpr size_t MAX_FILE_BYTES = size_t{256} << 20;  // hours of play
  static constexpr int MAX_FRAME = 1'000'000'000;

  RecordingStart start;
  std::vector<RecordedFrame> frames;  // rising frame numbers
  int frameCount = 0;                 // how many frames the run lasted

  // The whole text (see RecordingStream for a file read as it plays), or an error "<name>:<line>:
  // <what>" for anything damaged, malformed, out of order or of another format or program version.
  static Result<InputRecording> Parse(const std::string& text, const std::string& name);
  static Result<InputRecording> LoadFile(const std::string& file);

  // Lines as the recorder writes them, newline included. A scene is one word; HeaderLine
  // gives an error for one that is not.
  static Result<std::string> HeaderLine(const RecordingStart& start);
  static std::string FrameLine(const RecordedFrame& frame, bool withDt);
  static std::string EndLine(int frameCount);

  // The recorded input of a frame, or none when it had none.
  const RecordedFrame* FrameAt(int frame) const;
};

}  // namespace oil
