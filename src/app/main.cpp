// oilpool: the game, in a window or headless.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Runner.h"
#include "platform/device/Application.h"

namespace {

int Main(const std::vector<std::string>& args) {
  auto cmd = CommandLine::Parse(args);
  if (!cmd) {
    std::fprintf(stderr, "oilpool: %s\n", cmd.error().c_str());
    return 2;
  }
  if (cmd->help) {
    std::printf("%s", CommandLine::Usage().c_str());
    return 0;
  }
  if (cmd->version) {
    std::printf("Oilpool %s\n", oil::Application::version.c_str());
    return 0;
  }
  return RunGame(cmd.value());
}

}  // namespace

// Errors are values everywhere below; what still escapes (memory running out, a fault in the
// standard library) ends the run with its message instead of an abort.
int main(int argc, char** argv) {
  try {
    return Main(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "oilpool: stopped by an unexpected error: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "oilpool: stopped by an unexpected error\n");
  }
  return 1;
}
