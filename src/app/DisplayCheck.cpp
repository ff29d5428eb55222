/*
 * Judges from the environment and the flags alone whether a window could open; --headless or a
 * single non-empty variable is enough to let the run go on.
 */
#include "app/DisplayCheck.h"

#include <cstdlib>

namespace {

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

}  // namespace

std::optional<std::string> MissingDisplayMessage(const CommandLine& cmd) {
  if (cmd.headless || Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER"))
    return std::nullopt;
  return "no display found (DISPLAY and WAYLAND_DISPLAY are not set), so no window can open; "
         "start it from a desktop session, or use --headless to run without a window";
}
