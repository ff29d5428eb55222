/*
 * Turns a run's input into text and back: a header line with the start settings, a line for each
 * recorded frame, and an end line with the frame count, each closed by a checksum. HeaderLine,
 * FrameLine and EndLine write what RecordingLineReader::Read accepts, so a change to one side
 * needs the same change on the other. The reader takes lines one at a time from the first and
 * checks each against those before it; Finish must follow the last line, as it alone notices a
 * missing end. Parse runs that whole sequence over a text.
 */
#include "platform/device/InputRecording.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

#include "platform/core/Crc32.h"
#include "platform/device/Application.h"
#include "platform/device/Culture.h"
#include "platform/io/FileSystem.h"

namespace oil {
namespace {

constexpr const char* kMagic = "oilpool-replay";

// The shortest text that reads back to the same float.
std::string Num(float v) {
  // to_chars ignores the locale, so the decimal mark is a point everywhere. A value that is not
  // finite is still written, but ParseFinite refuses it on reading.
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, v);
  return error == std::errc() ? std::string(text, end) : "nan";
}

std::string Hex(uint32_t v) {
  // Eight digits and the closing zero.
  char text[9];
  std::snprintf(text, sizeof text, "%08x", v);
  return text;
}

// The checksum covers the body alone, not the space and star after it. The suffix is thus 10
// characters before the newline, the length Unsealed looks for.
std::string Sealed(const std::string& body) { return body + " *" + Hex(Crc32(body)) + "\n"; }

// The whole token must be the number: "12x", "+12", an empty token and a value too large for the
// type all fail. out may already be overwritten when it fails, as with "12x", so callers must not
// use it then.
template <class Number>
bool ParseWhole(std::string_view token, Number& out, int base = 10) {
  const char* end = token.data() + token.size();
  auto [stop, error] = std::from_chars(token.data(), end, out, base);
  return !token.empty() && error == std::errc() && stop == end;
}

bool ParseFinite(std::string_view token, float& out) {
  const char* end = token.data() + token.size();
  // from_chars also reads "inf" and "nan", hence the test for a finite value below.
  auto [stop, error] = std::from_chars(token.data(), end, out);
  return !token.empty() && error == std::errc() && stop == end && std::isfinite(out);
}

// One table serves both reading and writing, so the two cannot disagree on a name. A new kind
// needs a row here, or EventName gives an empty word for it.
const std::map<std::string, InputEvent::Kind>& EventNames() {
  using K = InputEvent::Kind;
  static const std::map<std::string, K> names = {
      {"mouse-down", K::MouseDown},   {"mouse-up", K::MouseUp},       {"mouse-move", K::MouseMove},
      {"finger-down", K::FingerDown}, {"finger-move", K::FingerMove}, {"finger-up", K::FingerUp},
      {"key-down", K::KeyDown},       {"key-up", K::KeyUp},           {"pad-down", K::PadDown},
      {"pad-up", K::PadUp},           {"pad-stick", K::PadStick}};
  return names;
}

std::string EventName(InputEvent::Kind kind) {
  for (const auto& [name, k] : EventNames())
    if (k == kind) return name;
  return {};
}

// The words of one line; `Fail` errors name the file and line.
class LineWords {
 public:
  LineWords(const std::string& body, std::string where) : where_(std::move(where)) {
    std::istringstream in(body);
    for (std::string w; in >> w;) words_.push_back(w);
  }
  bool AtEnd() const { return next_ >= words_.size(); }
  bool Word(std::string& out) {
    // Remembered for Expected, which must tell a wrong word from a missing one.
    ranOut_ = AtEnd();
    if (ranOut_) return false;
    out = words_[next_++];
    return true;
  }
  Error Fail(const std::string& what) const { return Error{where_ + ": " + what}; }
  // "expected ..., got "word"" for the word read last, or "... at the end of the line" when
  // the line had no more.
  Error Expected(const std::string& what) const {
    if (ranOut_ || next_ == 0) return Fail("expected " + what + " at the end of the line");
    return Fail("expected " + what + ", got \"" + words_[next_ - 1] + "\"");
  }
  // The word is used up even when it is no number or out of range, so that Expected can quote it.
  bool Int(int& out, int low, int high) {
    std::string w;
    return Word(w) && ParseWhole(w, out) && out >= low && out <= high;
  }
  bool Float(float& out) {
    std::string w;
    return Word(w) && ParseFinite(w, out);
  }

 private:
  std::vector<std::string> words_;
  size_t next_ = 0;
  bool ranOut_ = false;
  std::string where_;
};

// A window may be made tiny, or minimized to nothing, while it runs.
constexpr int kMaxScreen = 16384;

// Reads the arguments of an event whose name has already been taken from the line. An event joins
// the frame only once all its arguments are good. A screen size is kept apart from the events, at
// most one a frame.
Status ParseEvent(LineWords& in, const std::string& name, RecordedFrame& frame) {
  using K = InputEvent::Kind;
  if (name == "screen") {
    if (frame.screen) return in.Fail("a second screen size in one frame");
    int w = 0, h = 0;
    if (!in.Int(w, 0, kMaxScreen) || !in.Int(h, 0, kMaxScreen))
      return in.Expected("screen WIDTH HEIGHT, 0 to 16384 pixels each");
    frame.screen = std::pair{w, h};
    return {};
  }
  auto kind = EventNames().find(name);
  if (kind == EventNames().end()) return in.Expected("an event (mouse-down, key-up, screen, ...)");
  InputEvent e;
  e.kind = kind->second;
  switch (e.kind) {
    case K::KeyDown:
    case K::KeyUp: {
      std::string key;
      std::optional<KeyCode> k;
      if (!in.Word(key) || !(k = EnumFromName<KeyCode>(key))) return in.Expected("a key name");
      e.key = *k;
      break;
    }
    case K::PadDown:
    case K::PadUp: {
      std::string button;
      std::optional<PadButton> b;
      if (!in.Word(button) || !(b = EnumFromName<PadButton>(button)))
        return in.Expected("a pad button name");
      e.id = static_cast<int>(*b);
      break;
    }
    // A value beyond the range is refused, not clamped.
    case K::PadStick:
      if (!in.Float(e.position.x) || !in.Float(e.position.y) || std::abs(e.position.x) > 1 ||
          std::abs(e.position.y) > 1)
        return in.Expected("a stick X Y from -1 to 1");
      break;
    case K::MouseDown:
    case K::MouseUp:
      if (!in.Int(e.id, 0, 2)) return in.Expected("a mouse button 0, 1 or 2");
      // A button event has its number first and then a point, read just as for a move.
      [[fallthrough]];
    case K::MouseMove:
      if (!in.Float(e.position.x) || !in.Float(e.position.y))
        return in.Expected("a point X Y of finite numbers");
      break;
    case K::FingerDown:
    case K::FingerMove:
    case K::FingerUp:
      // Finger numbers have no fixed range, so whatever fits an int passes.
      if (!in.Int(e.id, INT32_MIN, INT32_MAX)) return in.Expected("a finger number");
      if (!in.Float(e.position.x) || !in.Float(e.position.y))
        return in.Expected("a point X Y of finite numbers");
      break;
  }
  frame.events.push_back(e);
  return {};
}

Status ParseHeaderField(LineWords& in, const std::string& key, const std::string& v,
                        RecordingStart& s) {
  auto bad = [&](const std::string& what) {
    return in.Fail(key + ": expected " + what + ", got \"" + v + "\"");
  };
  if (key == "program") {
    // The version must match exactly; even a newer one is refused, since the same input may then
    // lead to another run.
    if (v != Application::version)
      return in.Fail("recorded by oilpool " + v + "; this is oilpool " + Application::version +
                     ", whose runs may differ");
    s.program = v;
  } else if (key == "seed") {
    if (!ParseWhole(v, s.seed)) return bad("a whole number of at least 0");
  } else if (key == "screen") {
    // Splits at the first x: "1280x720" has it at index 4, giving width 1280 and height 720.
    size_t x = v.find('x');
    if (x == std::string::npos || !ParseWhole(std::string_view(v).substr(0, x), s.width) ||
        !ParseWhole(std::string_view(v).substr(x + 1), s.height) || s.width < 1 || s.height < 1 ||
        s.width > kMaxScreen || s.height > kMaxScreen)
      return bad("WIDTHxHEIGHT, 1 to 16384 pixels each");
  } else if (key == "dpi") {
    // What the display reported, which --dpi's bounds need not hold.
    if (!ParseFinite(v, s.dpi) || s.dpi <= 0) return bad("a density above 0");
  } else if (key == "lang") {
    if (!EnumFromName<SystemLanguage>(v)) return bad("a language name");
    s.language = v;
  } else if (key == "dt") {
    // "varies" leaves fixedDt as it was. Read takes a fixedDt of 0 to mean a varying step, which
    // is why a fixed step must be above 0.
    if (v != "varies" && (!ParseFinite(v, s.fixedDt) || s.fixedDt <= 0 || s.fixedDt > 1))
      return bad("seconds above 0 and at most 1, or varies");
  } else if (key == "scene") {
    s.scene = v;
  } else if (key == "start") {
    if (v != "play" && v != "title") return bad("play or title");
    // The title start is held as an empty string, which HeaderLine writes as "title" again.
    s.start = v == "play" ? v : "";
  } else if (key == "hints" || key == "ads" || key == "autoplay") {
    if (v != "on" && v != "off") return bad("on or off");
    // The ads field is stored inverted: "ads=off" sets noAds.
    if (key == "hints") s.hints = v == "on";
    else if (key == "ads") s.noAds = v == "off";
    else s.autoplay = v == "on";
  } else if (key == "culture") {
    if (!Culture::FromTags(v)) return bad("a culture tag, or three separated by commas");
    s.culture = v;
  } else if (key == "data") {
    // The length is tested apart because ParseWhole would also take fewer digits.
    if (v.size() != 8 || !ParseWhole(v, s.data, 16)) return bad("eight hexadecimal digits");
  } else if (key == "safe") {
    float r[4];
    size_t from = 0;
    for (int i = 0; i < 4; ++i) {
      // The first three numbers end at a comma and the fourth takes all that is left.
      // "0,20,400,760" gives 0, 20, 400 and 760; a fifth number would leave "760,5" for the last,
      // which fails to parse.
      size_t comma = i < 3 ? v.find(',', from) : v.size();
      if (comma == std::string::npos ||
          !ParseFinite(std::string_view(v).substr(from, comma - from), r[i]))
        return bad("four numbers X,Y,W,H");
      from = comma + 1;
    }
    if (r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0)
      return bad("four numbers X,Y,W,H with a positive size");
    s.safeArea = Rect(r[0], r[1], r[2], r[3]);
  } else {
    return in.Fail("unknown header field \"" + key + "\"");
  }
  return {};
}

// The format number follows the magic word; another format may seal its lines otherwise, so
// it is checked before the checksum.
Status CheckFormat(LineWords& in) {
  std::string magic, format;
  // The result is not needed: Read has already matched the magic word at the start of the line.
  in.Word(magic);
  if (!in.Word(format) || format != std::to_string(InputRecording::FORMAT))
    return in.Fail("format " + (format.empty() ? "missing" : "\"" + format + "\"") +
                   "; this program reads format " + std::to_string(InputRecording::FORMAT));
  return {};
}

Status ParseHeader(LineWords& in, RecordingStart& s) {
  // Read has checked the format on its own copy of the words. Here the call also steps past the
  // magic word and the number, so the loop starts at the first field.
  if (Status st = CheckFormat(in); !st) return st;
  std::map<std::string, bool> seen;
  for (std::string field; in.Word(field);) {
    // Splits at the first equals sign, so a value may hold more of them.
    size_t eq = field.find('=');
    if (eq == std::string::npos || eq == 0) return in.Expected("a field NAME=VALUE");
    std::string key = field.substr(0, eq);
    if (seen[key]) return in.Fail("header field \"" + key + "\" given twice");
    seen[key] = true;
    if (Status st = ParseHeaderField(in, key, field.substr(eq + 1), s); !st) return st;
  }
  // The fields safe, autoplay and culture are not listed because HeaderLine writes them only when
  // they are set.
  for (const char* key :
       {"program", "seed", "screen", "dpi", "lang", "dt", "scene", "start", "hints", "ads", "data"})
    if (!seen[key]) return in.Fail("the header lacks the field \"" + std::string(key) + "\"");
  return {};
}

// The line's text before its checksum, or an error when the checksum is missing or wrong.
Result<std::string> Unsealed(const std::string& line, const std::string& where) {
  // Searches from the end, so a " *" within the body does no harm. With the suffix " *0a1b2c3d"
  // the distance to the end is 10.
  size_t star = line.rfind(" *");
  if (star == std::string::npos || line.size() - star != 10)
    return Error{where +
                 ": no checksum at the end of the line (\" *\" and eight hexadecimal "
                 "digits): the line is damaged or cut short"};
  uint32_t sum = 0;
  std::string body = line.substr(0, star);
  if (!ParseWhole(std::string_view(line).substr(star + 2), sum, 16) || Crc32(body) != sum)
    return Error{where + ": checksum mismatch: the line is damaged"};
  return body;
}

}  // namespace

// Gives a frame for a frame line and an empty optional for the header and the end line. State
// carries over between calls: start_ from the header decides how later lines are read, and last_
// holds the last accepted frame.
Result<std::optional<RecordedFrame>> RecordingLineReader::Read(std::string line) {
  using Frame = std::optional<RecordedFrame>;
  ++lineNo_;
  // Taken off before the checksum is looked for, so a file with Windows line ends still reads.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const std::string where = name_ + ":" + std::to_string(lineNo_);
  if (ended_) return Error{where + ": text after the end line"};
  if (lineNo_ == 1) {
    if (line.rfind(std::string(kMagic) + " ", 0) != 0)
      return Error{where + ": expected the header line \"" + kMagic +
                   " ...\"; this is not a recording of a run"};
    LineWords format(line, where);
    if (Status s = CheckFormat(format); !s) return Error{s.error()};
  }
  auto body = Unsealed(line, where);
  if (!body) return Error{body.error()};
  LineWords in(body.value(), where);
  if (lineNo_ == 1) {
    if (Status s = ParseHeader(in, start_); !s) return Error{s.error()};
    return Frame{};
  }
  std::string first;
  if (!in.Word(first)) return in.Fail("an empty line");
  const bool varies = start_.fixedDt == 0;
  if (first == "end") {
    // With a fixed step, quiet frames may have no line, so a run can end well after its last one:
    // f40 followed by "end 100" is good. With varying steps the count must equal last_, as the
    // next check demands.
    if (!in.Int(frameCount_, std::max(last_, 1), InputRecording::MAX_FRAME))
      return in.Expected("end FRAMES, at least the last frame " + std::to_string(last_));
    if (varies && frameCount_ != last_)
      return in.Fail("the run lasted " + std::to_string(frameCount_) +
                     " frames but its steps stop at frame " + std::to_string(last_));
    if (!in.AtEnd()) return in.Expected("nothing after end FRAMES");
    ended_ = true;
    return Frame{};
  }
  RecordedFrame f;
  if (first.size() < 2 || first[0] != 'f' || !ParseWhole(first.substr(1), f.frame) || f.frame < 1 ||
      f.frame > InputRecording::MAX_FRAME)
    return in.Fail("expected f<frame> (1 to " + std::to_string(InputRecording::MAX_FRAME) +
                   ") or end, got \"" + first + "\"");
  // FrameAt's binary search relies on this rising order.
  if (f.frame <= last_)
    return in.Fail("frame " + std::to_string(f.frame) + " after frame " + std::to_string(last_) +
                   ": frames must go up");
  if (varies && f.frame != last_ + 1)
    return in.Fail("frame " + std::to_string(last_ + 1) +
                   " is missing: a run without a fixed step has a line for every frame");
  std::string word;
  if (varies) {
    // A step of 0 seconds is allowed here, unlike for the fixed step in the header.
    if (!in.Word(word) || word.rfind("dt=", 0) != 0 || !ParseFinite(word.substr(3), f.dt) ||
        f.dt < 0)
      return in.Expected("dt=SECONDS (at least 0) after the frame");
  }
  // ParseEvent uses up an event's arguments, so the next word here is again an event name or
  // "screen".
  while (in.Word(word)) {
    if (!varies && word.rfind("dt=", 0) == 0)
      return in.Fail("a frame's seconds in a run with a fixed step");
    if (Status s = ParseEvent(in, word, f); !s) return Error{s.error()};
  }
  // Moved on only once the whole line has been accepted.
  last_ = f.frame;
  return Frame{std::move(f)};
}

Status RecordingLineReader::Finish() const {
  if (lineNo_ == 0)
    return Error{name_ + ":1: expected the header line \"" + std::string(kMagic) +
                 " ...\"; the file is empty"};
  if (!ended_)
    return Error{name_ + ":" + std::to_string(lineNo_) +
                 ": the recording stops before its end line: it was cut short"};
  return {};
}

Result<InputRecording> InputRecording::Parse(const std::string& text, const std::string& name) {
  RecordingLineReader reader(name);
  InputRecording r;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // The newline at the end of the text makes no extra line, but a blank line after the end line
    // is an error.
    auto read = reader.Read(std::move(line));
    if (!read) return Error{read.error()};
    // The header and the end line give no frame to keep.
    if (read.value()) r.frames.push_back(std::move(*read.value()));
  }
  if (Status s = reader.Finish(); !s) return Error{s.error()};
  r.start = reader.start();
  r.frameCount = reader.frameCount();
  return r;
}

Result<InputRecording> InputRecording::LoadFile(const std::string& file) {
  auto text = FileSystem::ReadText(file, MAX_FILE_BYTES);
  if (!text) return Error{text.error()};
  return Parse(text.value(), file);
}

Result<std::string> InputRecording::HeaderLine(const RecordingStart& s) {
  // Fields are split at white space, so a space in the name would break the header apart. The
  // unsigned char matters because isspace is undefined for negative values.
  if (s.scene.empty() ||
      std::any_of(s.scene.begin(), s.scene.end(), [](unsigned char c) { return std::isspace(c); }))
    return Error{"cannot record the scene \"" + s.scene + "\": its name holds white space"};
  std::string line = std::string(kMagic) + " " + std::to_string(FORMAT) + " program=" + s.program +
                     " seed=" + std::to_string(s.seed) + " screen=" + std::to_string(s.width) +
                     "x" + std::to_string(s.height) + " dpi=" + Num(s.dpi) + " lang=" + s.language +
                     " dt=" + (s.fixedDt > 0 ? Num(s.fixedDt) : "varies") + " scene=" + s.scene +
                     " start=" + (s.start.empty() ? "title" : s.start) +
                     " hints=" + (s.hints ? "on" : "off") + " ads=" + (s.noAds ? "off" : "on") +
                     " data=" + Hex(s.data);
  if (s.safeArea)
    line += " safe=" + Num(s.safeArea->x) + "," + Num(s.safeArea->y) + "," +
            Num(s.safeArea->width) + "," + Num(s.safeArea->height);
  if (s.autoplay) line += " autoplay=on";
  if (!s.culture.empty()) line += " culture=" + s.culture;
  return Sealed(line);
}

// Writes the words in the order ParseEvent reads them: a move to 3.5, 10 in frame 12 becomes "f12
// mouse-move 3.5 10" and its checksum. withDt must be true just for runs with a varying step,
// since Read demands dt there and refuses it otherwise.
std::string InputRecording::FrameLine(const RecordedFrame& f, bool withDt) {
  using K = InputEvent::Kind;
  std::string line = "f" + std::to_string(f.frame);
  if (withDt) line += " dt=" + Num(f.dt);
  for (const InputEvent& e : f.events) {
    line += " " + EventName(e.kind);
    if (e.kind == K::KeyDown || e.kind == K::KeyUp) {
      line += " " + std::string(EnumToName(e.key));
      continue;
    }
    if (e.kind == K::PadDown || e.kind == K::PadUp) {
      line += " " + std::string(EnumToName(static_cast<PadButton>(e.id)));
      continue;
    }
    // Moves and the stick carry no number, and ParseEvent reads none for them.
    if (e.kind != K::MouseMove && e.kind != K::PadStick) line += " " + std::to_string(e.id);
    line += " " + Num(e.position.x) + " " + Num(e.position.y);
  }
  // The size goes after the events whenever it came in the frame; its place among them is not
  // kept.
  if (f.screen)
    line += " screen " + std::to_string(f.screen->first) + " " + std::to_string(f.screen->second);
  return Sealed(line);
}

std::string InputRecording::EndLine(int frameCount) {
  return Sealed("end " + std::to_string(frameCount));
}

// Needs frames in rising order, as Read ensures. With lines for frames 3, 7 and 9, asking for 5
// lands on 7 and gives null. The pointer goes into frames and lasts until that vector changes.
const RecordedFrame* InputRecording::FrameAt(int frame) const {
  auto it = std::lower_bound(frames.begin(), frames.end(), frame,
                             [](const RecordedFrame& f, int n) { return f.frame < n; });
  return it != frames.end() && it->frame == frame ? &*it : nullptr;
}

}  // namespace oil
