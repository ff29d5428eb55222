#pragma once
// The runner's flags: one table, read by the parser, --help and the man page alike.
#include <optional>
#include <span>
#include <string>
#include <string_view>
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
  int dumpEvery = 0;  // with dumpState: also a light snapshot every this many frames
  std::string scene = "Scene/Game";
  std::string start;
  bool noAds = false;
  std::optional<bool> fullscreen;  // --fullscreen, --window; none: as the last run ended
  bool hints = true;
  std::string record;  // --record FILE
  std::string replay;  // --replay FILE
  bool autoplay = false;
  std::optional<float> seconds;  // stop after this much real time
  bool verbose = false;          // info lines of the log are shown too
  bool help = false;
  bool version = false;
  // Values the runner replaced by a fallback, each a sentence naming the flag; for stderr.
  std::vector<std::string> warnings;
  // Every flag given, in order ("--seed", ...), so that a replay can refuse those it sets.
  std::vector<std::string> given;

  // One flag: how it is written, what it does, and how its value is taken.
  struct Flag {
    std::string_view name;     // "--frames"
    std::string_view alias;    // a short form ("-v"), or ""
    std::string_view value;    // the value's placeholder in the help ("N"); "" for a switch
    std::string_view expects;  // what a missing value should have been
    std::string_view help;     // what it does, unwrapped
    // Takes the value into the command line; on failure, what was expected instead.
    std::optional<std::string> (*take)(CommandLine& into, const std::string& value);
  };
  static std::span<const Flag> Flags();

  // `--flag value` and `--flag=value` alike; a switch takes no value.
  static oil::Result<CommandLine> Parse(const std::vector<std::string>& args);
  // The folder of the settings store and saved files: --data-dir, else the user's own.
  std::string DataFolder() const;
  // The safe area, if given, lies inside a screen of this size.
  oil::Status CheckSafeArea(int screenWidth, int screenHeight) const;
  // --help's text, from the table.
  static std::string Usage();
};
