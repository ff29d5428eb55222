#pragma once
// The runner's flags.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Result.h"

struct CommandLine {
  bool headless = false;
  std::optional<int> frames;
  float fixedDt = 0;
  std::optional<unsigned long long> seed;
  std::string screenshot;
  float dpi = 0;
  int width = 0, height = 0;
  std::optional<oil::Rect> safeArea;  // as given: x, y from the top left of the screen
  std::string dataDir;
  std::string language;
  std::string script;
  std::string dumpState;
  std::string scene = "Scene/Game";
  std::string start;
  bool noAds = false;
  bool hints = true;
  bool help = false;
  bool version = false;

  static oil::Result<CommandLine> Parse(const std::vector<std::string>& args);
  static const char* Usage();
};
