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
  std::string record;  // --record FILE
  std::string replay;  // --replay FILE
  bool autoplay = false;
  std::optional<float> seconds;  // stop after this much real time
  bool help = false;
  bool version = false;
  // Values the runner replaced by a fallback, each a sentence naming the flag; for stderr.
  std::vector<std::string> warnings;
  // Every flag given, in order ("--seed", ...), so that a replay can refuse those it sets.
  std::vector<std::string> given;

  static oil::Result<CommandLine> Parse(const std::vector<std::string>& args);
  // The safe area, if given, lies inside a screen of this size.
  oil::Status CheckSafeArea(int screenWidth, int screenHeight) const;
  static const char* Usage();
};
