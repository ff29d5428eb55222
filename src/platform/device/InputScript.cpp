/*
 * Turns the text of a timed input script into a flat list of events and passes single events on to
 * Input. Each line loses its comment, its first word sets the timing, its second picks a parser
 * for the arguments, and that parser fills one event which ParseLine appends last. Actions made of
 * several events append the earlier ones themselves and leave the final one to ParseLine, so the
 * list keeps the written order. Apply, in the header, walks that list every frame and calls
 * FeedEvent for what is due.
 */
#include "platform/device/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/io/FileSystem.h"

namespace oil {
namespace {

Error LineError(const std::string& name, int line, const std::string& what) {
  return Error{name + ":" + std::to_string(line) + ": " + what};
}

// The whole token must be used up: "12abc" stops at the "a" and fails. A number too large for the
// type fails as well, as does a leading space or plus sign.
template <class Number>
bool ParseWhole(const std::string& token, Number& out) {
  const char* end = token.data() + token.size();
  auto [stop, error] = std::from_chars(token.data(), end, out);
  return error == std::errc() && stop == end;
}

// A whole token as a finite number: "12abc", "nan" and "inf" are not numbers here.
bool ParseFinite(const std::string& token, float& out) {
  return ParseWhole(token, out) && std::isfinite(out);
}

// The words of one line, read one by one; `last` is the word read last, for errors.
struct LineReader {
  std::istringstream in;
  std::string last;

  bool Word(std::string& out) {
    if (!(in >> out)) return false;
    last = out;
    return true;
  }
  bool Number(float& out) {
    std::string word;
    return Word(word) && ParseFinite(word, out);
  }
  bool Point(ScriptEvent& e) {
    // The first word may already be the X, so its place is kept: for "press 10 20" the "10" is
    // read, put back by seekg and read again as a number. seekg also clears the end-of-input mark
    // that reading a line's last word sets.
    std::streampos at = in.tellg();
    std::string first;
    if (!Word(first)) return false;
    if (first == "world") e.world = true;
    else in.seekg(at);
    return Number(e.position.x) && Number(e.position.y);
  }
  bool AtEnd() {
    in >> std::ws;
    return in.eof();
  }
  std::string Got() const { return last.empty() ? "" : ", got \"" + last + "\""; }
};

// A frame after `frame`, refused when the count would leave the range scripts may use.
bool Later(int frame, long long by, int& out) {
  // Added up in long long, so that a frame near the limit cannot overflow int before the
  // comparison. On refusal `out` keeps its old value.
  long long later = static_cast<long long>(frame) + by;
  if (later > InputScript::MAX_FRAME) return false;
  out = static_cast<int>(later);
  return true;
}

Error Beyond() { return Error{"frames go up to " + std::to_string(InputScript::MAX_FRAME)}; }
Error TooManyEvents() {
  return Error{"a script holds at most " + std::to_string(InputScript::MAX_EVENTS) + " events"};
}

// The timing word: f<frame> (from 1) or <seconds>s.
Status ParseWhen(const std::string& when, ScriptEvent& e) {
  const Error bad{"expected f<frame> or <seconds>s, got \"" + when + "\""};
  if (when.size() > 1 && when[0] == 'f') {
    // Wider than the int it ends up in, so that f5000000000 is told about the frame limit instead
    // of being called malformed.
    long long frame = 0;
    if (!ParseWhole(when.substr(1), frame)) return bad;
    if (frame < 1) return Error{"frames count from 1"};
    if (frame > InputScript::MAX_FRAME) return Beyond();
    e.frame = static_cast<int>(frame);
    return {};
  }
  if (when.size() > 1 && when.back() == 's') {
    // The frame stays 0 on this path, which is how MoveOn, ParseDrag and Due tell seconds from
    // frames.
    if (!ParseFinite(when.substr(0, when.size() - 1), e.seconds)) return bad;
    if (e.seconds < 0) return Error{"times cannot be negative"};
    return {};
  }
  return bad;
}

// e becomes the event of the frame after it: a key's up, a tap's release.
Status MoveOn(ScriptEvent& e) {
  // An event timed in seconds has no frame number to add to. It keeps its time, and the flag makes
  // Apply wait for a frame after the one that fed the event before it, so its partner must sit
  // directly before it in the list.
  if (e.frame == 0) {
    e.nextFrame = true;
    return {};
  }
  if (!Later(e.frame, 1, e.frame)) return Beyond();
  return {};
}

const std::string kPoint = "X Y or world X Z";

Status ParsePoint(LineReader& in, ScriptEvent& e) {
  if (!in.Point(e)) return Error{"expected a point: " + kPoint + in.Got()};
  return {};
}

Status ParseRelease(LineReader& in, ScriptEvent& e) {
  e.kind = ScriptEvent::Kind::Release;
  // A bare release has no place of its own; FeedEvent then lets go wherever the pointer was last.
  e.hasPosition = !in.AtEnd();
  if (e.hasPosition && !in.Point(e))
    return Error{"expected nothing or a point: " + kPoint + in.Got()};
  return {};
}

Status ParseTouch(LineReader& in, ScriptEvent& e) {
  std::string id, phase;
  if (!in.Word(id) || !ParseWhole(id, e.fingerId) || !in.Word(phase))
    return Error{"expected touch ID down|move|up X Y" + in.Got()};
  if (phase == "down") e.kind = ScriptEvent::Kind::TouchDown;
  else if (phase == "move") e.kind = ScriptEvent::Kind::TouchMove;
  else if (phase == "up") e.kind = ScriptEvent::Kind::TouchUp;
  else return Error{"expected down, move or up, got \"" + phase + "\""};
  return ParsePoint(in, e);
}

// Down in this frame onto events; e becomes the up of the next.
Status ParseKey(LineReader& in, ScriptEvent& e, std::vector<ScriptEvent>& events) {
  std::string key;
  in.Word(key);
  auto k = EnumFromName<KeyCode>(key);
  if (!k) return Error{"unknown key \"" + key + "\""};
  e.kind = ScriptEvent::Kind::KeyDown;
  e.key = *k;
  // The list gets a copy as the down, and e is reused with the same line and timing: a key at f10
  // goes down in frame 10 and up in frame 11.
  events.push_back(e);
  e.kind = ScriptEvent::Kind::KeyUp;
  return MoveOn(e);
}

// A pad button's down or up; with no edge given, the down onto events and e the up of the next.
Status ParsePad(LineReader& in, ScriptEvent& e, std::vector<ScriptEvent>& events) {
  std::string button, edge;
  in.Word(button);
  auto b = EnumFromName<PadButton>(button);
  if (!b) return Error{"unknown pad button \"" + button + "\""};
  e.pad = *b;
  bool hasEdge = in.Word(edge);
  if (hasEdge && edge != "down" && edge != "up")
    return Error{"expected down or up, got \"" + edge + "\""};
  // With no edge given this is PadDown, the kind the push below needs. With an edge, e is the
  // line's only event.
  e.kind = edge == "up" ? ScriptEvent::Kind::PadUp : ScriptEvent::Kind::PadDown;
  if (hasEdge) return {};
  events.push_back(e);
  e.kind = ScriptEvent::Kind::PadUp;
  return MoveOn(e);
}

Status ParseStick(LineReader& in, ScriptEvent& e) {
  std::string x, y;
  // The ends -1 and 1 are allowed. The position holds the stick's tilt here, not pixels, and
  // `world` stays false so that Apply does not convert it.
  if (!in.Word(x) || !in.Word(y) || !ParseFinite(x, e.position.x) ||
      !ParseFinite(y, e.position.y) || std::abs(e.position.x) > 1 || std::abs(e.position.y) > 1)
    return Error{"expected stick X Y from -1 to 1" + in.Got()};
  e.kind = ScriptEvent::Kind::PadStick;
  return {};
}

// The press on the element onto events; e becomes the release of the next frame.
Status ParseTap(LineReader& in, ScriptEvent& e, std::vector<ScriptEvent>& events) {
  // Only the name is kept; Apply looks the element up when the tap is due, so it need not exist
  // while the script is parsed.
  if (!in.Word(e.target)) return Error{"expected tap NAME"};
  e.kind = ScriptEvent::Kind::Tap;
  events.push_back(e);
  e.kind = ScriptEvent::Kind::Release;
  // The release follows the pointer, which the press has by then moved to the element.
  e.hasPosition = false;
  return MoveOn(e);
}

// The press and one move a frame onto events; e becomes the release after the last move.
Status ParseDrag(LineReader& in, ScriptEvent& e, std::vector<ScriptEvent>& events) {
  ScriptEvent from = e, to = e;
  std::string word;
  int steps = 0;
  // At least one step is required, since the moves below divide by the number of steps.
  if (!in.Point(from) || !in.Point(to) || !in.Word(word) || !ParseWhole(word, steps) || steps < 1)
    return Error{"expected drag X0 Y0 X1 Y1 FRAMES" + in.Got()};
  if (e.frame == 0) return Error{"drag needs frame timing (f<N>)"};
  if (steps > InputScript::MAX_DRAG_FRAMES)
    return Error{"a drag lasts at most " + std::to_string(InputScript::MAX_DRAG_FRAMES) +
                 " frames, not " + word};
  // "f10 drag 0 0 100 0 4" presses in frame 10, moves in frames 11 to 14 to x = 25, 50, 75 and
  // 100, and releases in frame 15. Checking that last frame first keeps every move's frame in
  // range too.
  if (!Later(e.frame, steps + 1LL, to.frame)) return Beyond();
  // The steps plus the press and the release, counted before anything is appended, so a refused
  // drag does not grow the list.
  if (events.size() + steps + 2 > InputScript::MAX_EVENTS) return TooManyEvents();
  from.kind = ScriptEvent::Kind::Press;
  events.push_back(from);
  for (int i = 1; i <= steps; ++i) {
    ScriptEvent m = from;
    m.kind = ScriptEvent::Kind::Move;
    m.frame = e.frame + i;
    float t = static_cast<float>(i) / static_cast<float>(steps);
    m.position = from.position + (to.position - from.position) * t;
    events.push_back(m);
  }
  e = to;
  e.kind = ScriptEvent::Kind::Release;
  return {};
}

// The action's arguments into e, the line's last event; the events before it onto events.
Status ParseAction(const std::string& action, LineReader& in, ScriptEvent& e,
                   std::vector<ScriptEvent>& events) {
  if (action == "press" || action == "move") {
    e.kind = action == "press" ? ScriptEvent::Kind::Press : ScriptEvent::Kind::Move;
    return ParsePoint(in, e);
  }
  if (action == "release") return ParseRelease(in, e);
  if (action == "touch") return ParseTouch(in, e);
  if (action == "key") return ParseKey(in, e, events);
  if (action == "pad") return ParsePad(in, e, events);
  if (action == "stick") return ParseStick(in, e);
  if (action == "tap") return ParseTap(in, e, events);
  if (action == "drag") return ParseDrag(in, e, events);
  return Error{"unknown action \"" + action + "\""};
}

// One line's events onto events: none for a blank or comment line.
Status ParseLine(const std::string& raw, int lineNo, std::vector<ScriptEvent>& events) {
  // Without a '#', find gives npos and substr takes the whole line. A carriage return at the end
  // counts as white space and is skipped.
  LineReader in{std::istringstream(raw.substr(0, raw.find('#'))), ""};
  std::string when, action;
  if (!in.Word(when)) return {};
  if (!in.Word(action)) return Error{"expected an action after \"" + when + "\""};
  ScriptEvent e;
  e.line = lineNo;
  if (Status timed = ParseWhen(when, e); !timed) return timed;
  if (Status read = ParseAction(action, in, e, events); !read) return read;
  // Parsers stop after their own arguments, so a leftover word is caught here: "f3 press 1 2 3" is
  // refused for its "3".
  if (std::string extra; in.Word(extra)) return Error{"unexpected \"" + extra + "\""};
  if (events.size() + 1 > InputScript::MAX_EVENTS) return TooManyEvents();
  events.push_back(e);
  return {};
}

}  // namespace

// The first bad line ends the parse and discards the events read so far. The name is kept for
// errors that come up while playing.
Result<InputScript> InputScript::Parse(const std::string& text, const std::string& name) {
  std::vector<ScriptEvent> events;
  std::istringstream lines(text);
  std::string raw;
  for (int lineNo = 1; std::getline(lines, raw); ++lineNo)
    if (Status line = ParseLine(raw, lineNo, events); !line)
      return LineError(name, lineNo, line.error());
  InputScript script = FromEvents(std::move(events));
  script.name_ = name;
  return script;
}

InputScript InputScript::FromEvents(std::vector<ScriptEvent> events) {
  InputScript s;
  s.events_ = std::move(events);
  // Both lists run parallel to events_, and Apply indexes all three with the same number, so their
  // sizes must stay equal.
  s.done_.assign(s.events_.size(), false);
  s.fedFrame_.assign(s.events_.size(), 0);
  return s;
}

bool InputScript::HasPadEvents() const {
  using K = ScriptEvent::Kind;
  return std::any_of(events_.begin(), events_.end(), [](const ScriptEvent& e) {
    return e.kind == K::PadDown || e.kind == K::PadUp || e.kind == K::PadStick;
  });
}

Result<InputScript> InputScript::LoadFile(const std::string& file) {
  auto text = FileSystem::ReadText(file, MAX_FILE_BYTES);
  if (!text) return Error{text.error()};
  return Parse(text.value(), file);
}

Error InputScript::MissingElement(const ScriptEvent& e) const {
  return LineError(name_.empty() ? "script" : name_, e.line,
                   "no interface element named \"" + e.target + "\" is shown");
}

namespace {
ScriptPadRoute padRoute = nullptr;
}  // namespace

void SetScriptPadRoute(ScriptPadRoute route) { padRoute = route; }

// Positions must already be screen pixels: Apply converts world points and turns taps into presses
// before calling this. Pad events leave early when a route is set; finger events do not touch
// `pointer`.
void FeedEvent(const ScriptEvent& e, Vector2& pointer) {
  using K = ScriptEvent::Kind;
  bool pad = e.kind == K::PadDown || e.kind == K::PadUp || e.kind == K::PadStick;
  if (pad && padRoute) {
    padRoute(e);
    return;
  }
  switch (e.kind) {
    case K::Press:
      pointer = e.position;
      Input::MouseMove(e.position);
      Input::MouseDown(0, e.position);
      break;
    case K::Move:
      pointer = e.position;
      Input::MouseMove(e.position);
      break;
    case K::Release:
      if (e.hasPosition) pointer = e.position;
      Input::MouseMove(pointer);
      Input::MouseUp(0, pointer);
      break;
    case K::TouchDown: Input::FingerDown(e.fingerId, e.position); break;
    case K::TouchMove: Input::FingerMove(e.fingerId, e.position); break;
    case K::TouchUp: Input::FingerUp(e.fingerId, e.position); break;
    case K::KeyDown: Input::KeyDown(e.key); break;
    case K::KeyUp: Input::KeyUp(e.key); break;
    case K::PadDown: Input::PadDown(e.pad); break;
    case K::PadUp: Input::PadUp(e.pad); break;
    case K::PadStick: Input::PadStick(e.position); break;
    case K::Tap: break;  // resolved into a press by Apply
  }
}

}  // namespace oil
