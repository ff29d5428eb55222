#include "platform/device/InputScript.h"

#include <sstream>

#include "platform/io/FileSystem.h"

namespace oil {
namespace {

Error LineError(const std::string& name, int line, const std::string& what) {
  return Error{name + ":" + std::to_string(line) + ": " + what};
}

bool ReadPoint(std::istringstream& in, ScriptEvent& e) {
  std::string first;
  if (!(in >> first)) return false;
  if (first == "world") {
    e.world = true;
    return static_cast<bool>(in >> e.position.x >> e.position.y);
  }
  try {
    e.position.x = std::stof(first);
  } catch (...) {
    return false;
  }
  return static_cast<bool>(in >> e.position.y);
}

}  // namespace

Result<InputScript> InputScript::Parse(const std::string& text, const std::string& name) {
  std::vector<ScriptEvent> events;
  std::istringstream lines(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(lines, raw)) {
    ++lineNo;
    std::string line = raw.substr(0, raw.find('#'));
    std::istringstream in(line);
    std::string when, action;
    if (!(in >> when)) continue;
    if (!(in >> action))
      return LineError(name, lineNo, "expected an action after \"" + when + "\"");
    ScriptEvent e;
    e.line = lineNo;
    try {
      if (when.size() > 1 && when[0] == 'f') {
        e.frame = std::stoi(when.substr(1));
        if (e.frame < 1) return LineError(name, lineNo, "frames count from 1");
      } else if (when.size() > 1 && when.back() == 's') {
        e.seconds = std::stof(when.substr(0, when.size() - 1));
        if (e.seconds < 0) return LineError(name, lineNo, "times cannot be negative");
      } else {
        return LineError(name, lineNo, "expected f<frame> or <seconds>s, got \"" + when + "\"");
      }
    } catch (...) {
      return LineError(name, lineNo, "expected f<frame> or <seconds>s, got \"" + when + "\"");
    }
    if (action == "press" || action == "move") {
      e.kind = action == "press" ? ScriptEvent::Kind::Press : ScriptEvent::Kind::Move;
      if (!ReadPoint(in, e)) return LineError(name, lineNo, "expected a point: X Y or world X Z");
    } else if (action == "release") {
      e.kind = ScriptEvent::Kind::Release;
      std::streampos at = in.tellg();
      if (!ReadPoint(in, e)) {
        e.hasPosition = false;
        in.clear();
        in.seekg(at);
      }
    } else if (action == "touch") {
      std::string phase;
      if (!(in >> e.fingerId >> phase))
        return LineError(name, lineNo, "expected touch ID down|move|up X Y");
      if (phase == "down") e.kind = ScriptEvent::Kind::TouchDown;
      else if (phase == "move") e.kind = ScriptEvent::Kind::TouchMove;
      else if (phase == "up") e.kind = ScriptEvent::Kind::TouchUp;
      else return LineError(name, lineNo, "expected down, move or up, got \"" + phase + "\"");
      if (!ReadPoint(in, e)) return LineError(name, lineNo, "expected a point: X Y or world X Z");
    } else if (action == "key") {
      std::string key;
      in >> key;
      auto k = EnumFromName<KeyCode>(key);
      if (!k) return LineError(name, lineNo, "unknown key \"" + key + "\"");
      e.kind = ScriptEvent::Kind::KeyDown;
      e.key = *k;
      events.push_back(e);
      e.kind = ScriptEvent::Kind::KeyUp;
      if (e.frame > 0) ++e.frame;
      else e.seconds += 1e-3f;
    } else if (action == "tap") {
      if (!(in >> e.target)) return LineError(name, lineNo, "expected tap NAME");
      e.kind = ScriptEvent::Kind::Tap;
      events.push_back(e);
      e.kind = ScriptEvent::Kind::Release;
      e.hasPosition = false;
      if (e.frame > 0) ++e.frame;
      else e.seconds += 1e-3f;
    } else if (action == "drag") {
      ScriptEvent from = e, to = e;
      int steps = 0;
      if (!ReadPoint(in, from) || !ReadPoint(in, to) || !(in >> steps) || steps < 1)
        return LineError(name, lineNo, "expected drag X0 Y0 X1 Y1 FRAMES");
      if (e.frame == 0) return LineError(name, lineNo, "drag needs frame timing (f<N>)");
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
      e.frame += steps + 1;
    } else {
      return LineError(name, lineNo, "unknown action \"" + action + "\"");
    }
    std::string extra;
    if (in >> extra) return LineError(name, lineNo, "unexpected \"" + extra + "\"");
    events.push_back(e);
  }
  InputScript script = FromEvents(std::move(events));
  script.name_ = name;
  return script;
}

InputScript InputScript::FromEvents(std::vector<ScriptEvent> events) {
  InputScript s;
  s.events_ = std::move(events);
  s.done_.assign(s.events_.size(), false);
  return s;
}

Result<InputScript> InputScript::LoadFile(const std::string& file) {
  auto text = FileSystem::ReadText(file);
  if (!text) return Error{text.error()};
  return Parse(text.value(), file);
}

Error InputScript::MissingElement(const ScriptEvent& e) const {
  return LineError(name_.empty() ? "script" : name_, e.line,
                   "no interface element named \"" + e.target + "\" is shown");
}

void InputScript::Feed(const ScriptEvent& e) {
  using K = ScriptEvent::Kind;
  switch (e.kind) {
    case K::Press:
      lastPointer_ = e.position;
      Input::MouseMove(e.position);
      Input::MouseDown(0, e.position);
      break;
    case K::Move:
      lastPointer_ = e.position;
      Input::MouseMove(e.position);
      break;
    case K::Release:
      if (e.hasPosition) lastPointer_ = e.position;
      Input::MouseMove(lastPointer_);
      Input::MouseUp(0, lastPointer_);
      break;
    case K::TouchDown: Input::FingerDown(e.fingerId, e.position); break;
    case K::TouchMove: Input::FingerMove(e.fingerId, e.position); break;
    case K::TouchUp: Input::FingerUp(e.fingerId, e.position); break;
    case K::KeyDown: Input::KeyDown(e.key); break;
    case K::KeyUp: Input::KeyUp(e.key); break;
    case K::Tap: break;  // resolved into a press by Apply
  }
}

}  // namespace oil
