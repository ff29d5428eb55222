// The runner's flags: the input is split at NUL bytes into arguments. Whatever is accepted
// holds values a run can use.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLine.h"

// Turns the bytes into an argument list, calls CommandLine::Parse and traps when the outcome
// breaks one of its rules. Empty input still gives one empty argument, which Parse refuses as an
// unknown option. A refusal must carry a message. In an accepted result 0 means that a dpi, step
// or width was not given, so 0 passes beside the allowed range. With a screen size present, the
// safe area must pass CheckSafeArea again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) args.emplace_back();
    else args.back() += static_cast<char>(data[i]);
  }
  auto cmd = CommandLine::Parse(args);
  if (!cmd) {
    if (cmd.error().empty()) __builtin_trap();
    return 0;
  }
  if (cmd->frames && *cmd->frames < 1) __builtin_trap();
  if (!std::isfinite(cmd->dpi) || !std::isfinite(cmd->fixedDt) || cmd->fixedDt < 0 ||
      cmd->fixedDt > 1)
    __builtin_trap();
  if (cmd->dpi != 0 && (cmd->dpi < 20 || cmd->dpi > 2000)) __builtin_trap();
  if (cmd->width != 0 && (cmd->width < 16 || cmd->height < 16)) __builtin_trap();
  if (cmd->safeArea) {
    const oil::Rect& r = *cmd->safeArea;
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) ||
        !std::isfinite(r.height) || r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0)
      __builtin_trap();
    if (cmd->width > 0 && !cmd->CheckSafeArea(cmd->width, cmd->height).ok()) __builtin_trap();
  }
  if (!cmd->start.empty() && cmd->start != "play") __builtin_trap();
  return 0;
}
