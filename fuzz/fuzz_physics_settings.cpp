// The "physics" section of scene files on any JSON: settings a world can step with (finite,
// none negative, a finite pull in the pool plane) or an error that names the file and place.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/Json.h"
#include "platform/physics/PhysicsSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  oil::Json json = oil::Json::parse(text, nullptr, false);
  if (json.is_discarded()) return 0;
  auto parsed = oil::PhysicsSettings::Parse(json, oil::PhysicsSettings{}, "fuzz.json", "/physics");
  if (!parsed) {
    if (parsed.error().rfind("fuzz.json", 0) != 0) __builtin_trap();
    return 0;
  }
  const oil::PhysicsSettings& s = parsed.value();
  for (float v : {s.gravityStrength, s.drag, s.angularDrag, s.friction, s.bounciness})
    if (!std::isfinite(v) || v < 0) __builtin_trap();
  for (float v : {s.gravityDirection.x, s.gravityDirection.y, s.gravityDirection.z})
    if (!std::isfinite(v)) __builtin_trap();
  oil::Vector2 pull = s.PlaneGravity();
  if (!std::isfinite(pull.x) || !std::isfinite(pull.y)) __builtin_trap();
  return 0;
}
