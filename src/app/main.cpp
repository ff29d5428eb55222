// oilpool: the game, in a window or headless.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Runner.h"
#include "platform/device/Application.h"

int main(int argc, char** argv) {
  auto cmd = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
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
