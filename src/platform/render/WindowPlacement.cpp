/*
 * Turns a window placement into JSON text and back, and keeps it in a file. Load hands the file's
 * text to Parse, which accepts it only when all five fields are present and in range; Save writes
 * what ToText produces, with the same keys. Parse returns its errors, while Load logs them as
 * warnings and gives an empty result, so its caller has one case to handle.
 */
#include "platform/render/WindowPlacement.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/io/FileSystem.h"

namespace oil {

namespace {

constexpr int kMaxCoordinate = 1 << 16;

}  // namespace

Result<WindowPlacement> WindowPlacement::Parse(const std::string& text, const std::string& file) {
  // With exceptions off, malformed text yields a discarded value, which is no object and so fails
  // the next check.
  Json j = Json::parse(text, nullptr, false);
  if (!j.is_object()) return Error{file + ": expected a JSON object"};
  WindowPlacement p;
  struct Field {
    const char* name;
    int* value;
    int min, max;
  } fields[] = {{"x", &p.x, -kMaxCoordinate, kMaxCoordinate},
                {"y", &p.y, -kMaxCoordinate, kMaxCoordinate},
                {"width", &p.width, MIN_WIDTH, kMaxCoordinate},
                {"height", &p.height, MIN_HEIGHT, kMaxCoordinate}};
  for (const Field& f : fields) {
    auto it = j.find(f.name);
    // The range is checked on the JSON value before get<int> narrows it: 4294967296 is refused
    // here instead of being cut to 0.
    if (it == j.end() || !it->is_number_integer() || *it < f.min || *it > f.max)
      return Error{file + ": " + f.name + ": expected a whole number from " +
                   std::to_string(f.min) + " to " + std::to_string(f.max)};
    *f.value = it->get<int>();
  }
  auto full = j.find("fullscreen");
  if (full == j.end() || !full->is_boolean())
    return Error{file + ": fullscreen: expected true or false"};
  p.fullscreen = full->get<bool>();
  return p;
}

std::optional<WindowPlacement> WindowPlacement::Load(const std::string& file) {
  if (!FileSystem::Exists(file)) return std::nullopt;
  auto text = FileSystem::ReadText(file, 4096);
  if (!text) {
    Log::Warning("the window opens where it likes: " + text.error());
    return std::nullopt;
  }
  auto placement = Parse(text.value(), file);
  if (!placement) {
    Log::Warning("the window opens where it likes: " + placement.error());
    return std::nullopt;
  }
  return placement.value();
}

std::string WindowPlacement::ToText() const {
  Json j = {{"x", x}, {"y", y}, {"width", width}, {"height", height}, {"fullscreen", fullscreen}};
  return j.dump(2) + "\n";
}

Status WindowPlacement::Save(const std::string& file) const {
  return FileSystem::WriteText(file, ToText());
}

}  // namespace oil
