// The input-script reader, then playing what it read through the input state for the
// frames the script covers (bounded). Every event it keeps is due in a frame or at a time
// scripts may use, at a finite point.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/device/Input.h"
#include "platform/device/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto script = oil::InputScript::Parse(text, "fuzz");
  if (!script) {
    if (script.error().rfind("fuzz:", 0) != 0) __builtin_trap();  // errors name the line
    return 0;
  }
  const auto& events = script->events();
  if (events.size() > oil::InputScript::MAX_EVENTS) __builtin_trap();
  int lastFrame = 0;
  for (const oil::ScriptEvent& e : events) {
    if (e.frame < 0 || e.frame > oil::InputScript::MAX_FRAME + 1) __builtin_trap();
    if (e.frame == 0 && !(e.seconds >= 0 && std::isfinite(e.seconds))) __builtin_trap();
    if (!std::isfinite(e.position.x) || !std::isfinite(e.position.y)) __builtin_trap();
    lastFrame = std::max(lastFrame, e.frame);
  }

  oil::Input::Reset();
  auto toScreen = [](oil::Vector2 p) { return p * 10.0f; };
  auto find = [](const std::string& name) -> std::optional<oil::Vector2> {
    if (name.size() % 2) return std::nullopt;
    return oil::Vector2(static_cast<float>(name.size()), 1);
  };
  const int frames = std::min(lastFrame + 1, 200);
  for (int frame = 1; frame <= frames; ++frame) {
    oil::Input::BeginFrame();
    if (!script->Apply(frame, static_cast<float>(frame) / 60.0f, toScreen, find)) break;
  }
  oil::Input::Reset();
  return 0;
}
