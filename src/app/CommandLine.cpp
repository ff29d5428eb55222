/*
 * Turns the argument list into a filled CommandLine, driven by one table of flags. Parse finds
 * each argument's row in the table and hands the value to that row's `take` function, which checks
 * it and stores it. A taker returns nothing when it accepts the value and otherwise a text saying
 * what was expected, from which Parse builds the error. The first bad argument ends the parsing,
 * while checks that involve two flags wait until the whole list is read. Usage prints the same
 * rows, and Flags hands them out.
 */
#include "app/CommandLine.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/device/Application.h"

namespace {

using Expected = std::optional<std::string>;
// Success is the empty optional, so a taker's result tests as true exactly when the value was
// refused.
constexpr std::nullopt_t kTaken = std::nullopt;
// "" stands for the flag's own `expects` text.
const Expected kAsTheFlagSays = std::string();

// Only finite numbers: "nan" and "inf" are never a size, a density or a step.
bool ParseFloat(const std::string& s, float& out) {
  // stof throws when the text holds no number ("", "abc") or one beyond a float ("1e99"); both
  // become a plain false here.
  try {
    size_t used = 0;
    out = std::stof(s, &used);
    // stof stops at the first character it cannot use: "1.5x" gives 1.5 with `used` 3 against a
    // size of 4, so trailing text is refused. `out` has been written by then, even when the answer
    // is false.
    return used == s.size() && std::isfinite(out);
  } catch (const std::exception&) {
    return false;
  }
}

// Reads into a long long so that callers can check the range before they narrow it: 2147483648
// parses here and is then refused by Frames, where a direct cast to int would have changed its
// value.
bool ParseInt(const std::string& s, long long& out) {
  try {
    size_t used = 0;
    out = std::stoll(s, &used);
    return used == s.size();
  } catch (const std::exception&) {
    return false;
  }
}

std::string KnownLanguages() {
  std::string names;
  // Unknown is what a failed lookup gives, not a name to offer, so it is left out of the list.
  for (const auto& [name, language] : oil::EnumNames<oil::SystemLanguage>::values)
    if (language != oil::SystemLanguage::Unknown)
      names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

// The member to set is a template argument, which makes each instance an ordinary function that
// fits the table's `take` pointer. The value is ignored because Parse has already refused one for
// a switch.
template <bool CommandLine::*field>
Expected Switch(CommandLine& c, const std::string&) {
  c.*field = true;
  return kTaken;
}

// A file or folder name: an empty one would read as no flag at all, so it is refused.
template <std::string CommandLine::*field>
Expected Name(CommandLine& c, const std::string& v) {
  if (v.empty()) return kAsTheFlagSays;
  c.*field = v;
  return kTaken;
}

// Two flags that set one choice: the last one given wins.
template <std::optional<bool> CommandLine::*field, bool value>
Expected Choice(CommandLine& c, const std::string&) {
  c.*field = value;
  return kTaken;
}

Expected Seconds(CommandLine& c, const std::string& v) {
  float s;
  // Parsed into a local first, so `seconds` stays empty unless the value is good. The order of the
  // test matters: `s` has no value when ParseFloat fails.
  if (!ParseFloat(v, s) || s <= 0) return kAsTheFlagSays;
  c.seconds = s;
  return kTaken;
}

Expected Frames(CommandLine& c, const std::string& v) {
  long long n;
  // The upper bound makes the cast to int below lossless.
  if (!ParseInt(v, n) || n < 1 || n > std::numeric_limits<int>::max()) return kAsTheFlagSays;
  c.frames = static_cast<int>(n);
  return kTaken;
}

Expected DumpEvery(CommandLine& c, const std::string& v) {
  long long n;
  if (!ParseInt(v, n) || n < 1 || n > std::numeric_limits<int>::max()) return kAsTheFlagSays;
  c.dumpEvery = static_cast<int>(n);
  return kTaken;
}

Expected FixedDt(CommandLine& c, const std::string& v) {
  // Parses straight into the field, so a refused value such as 2 stays in `c`; that does no harm
  // because Parse then returns an error and drops `c`. Dpi works the same way.
  if (!ParseFloat(v, c.fixedDt) || c.fixedDt <= 0 || c.fixedDt > 1) return kAsTheFlagSays;
  return kTaken;
}

Expected Seed(CommandLine& c, const std::string& v) {
  long long n;
  // The number passes through a long long, so the largest seed is 9223372036854775807 although the
  // field is unsigned and could hold more.
  if (!ParseInt(v, n) || n < 0) return kAsTheFlagSays;
  c.seed = static_cast<unsigned long long>(n);
  return kTaken;
}

Expected Dpi(CommandLine& c, const std::string& v) {
  if (!ParseFloat(v, c.dpi) || c.dpi < 20 || c.dpi > 2000) return kAsTheFlagSays;
  return kTaken;
}

Expected ScreenSize(CommandLine& c, const std::string& v) {
  long long w, h;
  size_t x = v.find('x');
  // "1080x1920" splits at index 4 into "1080" and "1920". A second x stays in the right-hand part
  // and fails ParseInt. Width and height are stored together, only after both have passed.
  if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) ||
      w < 16 || h < 16 || w > 8192 || h > 8192)
    return kAsTheFlagSays;
  c.width = static_cast<int>(w);
  c.height = static_cast<int>(h);
  return kTaken;
}

Expected SafeArea(CommandLine& c, const std::string& v) {
  float r[4];
  int n = 0;
  // `n` counts the parts read and `start` becomes npos after the last one. "0,50,1080,1800" takes
  // four passes and ends with n at 4; "1,2,3" ends with 3 and is refused below.
  for (size_t start = 0; start != std::string::npos; ++n) {
    size_t comma = v.find(',', start);
    std::string part =
        v.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // The test for n == 4 must come first: it stops a fifth part from being written past the end
    // of `r`. An empty part, as in "1,,3,4", fails in ParseFloat.
    if (n == 4 || !ParseFloat(part, r[n])) return "four numbers X,Y,W,H";
    start = comma == std::string::npos ? comma : comma + 1;
  }
  if (n != 4) return "four numbers X,Y,W,H";
  // Zero is a valid x or y. Whether the area fits the screen is not known yet, since --screen may
  // still follow; CheckSafeArea decides that.
  if (r[2] <= 0 || r[3] <= 0 || r[0] < 0 || r[1] < 0) return "X,Y,W,H with a positive size";
  c.safeArea = oil::Rect(r[0], r[1], r[2], r[3]);
  return kTaken;
}

// An unknown language is no reason to stop: the system's is used instead.
Expected Language(CommandLine& c, const std::string& v) {
  c.language = v;
  if (oil::Application::ParseLanguage(v) == oil::SystemLanguage::Unknown) {
    c.warnings.push_back("--lang: unknown language \"" + v + "\"; known are " + KnownLanguages() +
                         " (or a code such as ja or en_US); using the system's language");
    // Emptied again, so that the field reads as if --lang had not been given.
    c.language.clear();
  }
  return kTaken;
}

Expected Start(CommandLine& c, const std::string& v) {
  if (v != "play") return kAsTheFlagSays;
  c.start = v;
  return kTaken;
}

Expected Hints(CommandLine& c, const std::string& v) {
  if (v != "on" && v != "off") return kAsTheFlagSays;
  c.hints = v == "on";
  return kTaken;
}

using C = CommandLine;
// The row order is the order of the options in --help and the man page. An empty placeholder makes
// a row a switch, for which Parse accepts no value. Help texts start in lower case and end without
// a full stop, because the man page capitalises the first letter and adds the stop itself.
const C::Flag kFlags[] = {
    {"--headless", "", "", "", "run without a window (software drawing offscreen)",
     Switch<&C::headless>},
    {"--frames", "", "N", "a whole number of frames from 1 to 2147483647", "stop after N frames",
     Frames},
    {"--fixed-dt", "", "S", "seconds above 0 and at most 1",
     "every frame advances the clock by exactly S seconds", FixedDt},
    {"--seed", "", "N", "a whole number of at least 0",
     "seed of the random numbers (with --fixed-dt: repeatable runs)", Seed},
    {"--screenshot", "", "FILE", "a file name", "write the last frame as a PNG",
     Name<&C::screenshot>},
    {"--dpi", "", "D", "a density from 20 to 2000",
     "pixel density of the screen (default: the display's, else 150)", Dpi},
    {"--screen", "", "WxH", "WIDTHxHEIGHT in pixels, 16 to 8192 each",
     "screen size in pixels (for example 1080x1920); in a window, the window's size", ScreenSize},
    {"--safe-area", "", "X,Y,W,H", "X,Y,W,H",
     "safe area in pixels from the top left (emulates a notch)", SafeArea},
    {"--data-dir", "", "DIR", "a directory",
     "where settings and saved files live (default: $XDG_DATA_HOME/oilpool, else "
     "~/.local/share/oilpool)",
     Name<&C::dataDir>},
    {"--lang", "", "NAME", "a language name",
     "system language (English, Japanese, ja, en_US, ...; default: the environment's)", Language},
    {"--script", "", "FILE", "a file name", "timed input events (see the README)",
     Name<&C::script>},
    {"--dump-state", "", "FILE", "a file name",
     "write a JSON snapshot of the game state and scene at exit", Name<&C::dumpState>},
    {"--dump-every", "", "N", "a whole number of frames from 1 to 2147483647",
     "with --dump-state: also keep the state (without the scene) every N frames, listed in the "
     "snapshot under \"every\"",
     DumpEvery},
    {"--scene", "", "ASSET", "a scene asset path", "the scene to load (default Scene/Game)",
     Name<&C::scene>},
    {"--start", "", "MODE", "play",
     "skip the title: play continues the saved game, or starts a new one when there is none (as "
     "the title's buttons do)",
     Start},
    {"--no-ads", "", "", "", "adverts never load", Switch<&C::noAds>},
    {"--fullscreen", "", "", "", "start covering the display (F11 or Alt+Enter switch)",
     Choice<&C::fullscreen, true>},
    {"--window", "", "", "", "start in a window (default: as the last run ended)",
     Choice<&C::fullscreen, false>},
    {"--hints", "", "on|off", "on or off",
     "first-time hints and the first game's help (default on; off: a scripted run never waits on "
     "one, none is used up)",
     Hints},
    {"--record", "", "FILE", "a file name", "write the run's start and every frame's input to FILE",
     Name<&C::record>},
    {"--replay", "", "FILE", "a file name",
     "run a recording again, input and all, exactly as it went: its start replaces the flags "
     "that shape a run (giving one of those is an error); the data folder must be as the "
     "recorded run found it (see the README)",
     Name<&C::replay>},
    {"--autoplay", "", "", "",
     "the game plays itself through the pointer: stirs, merges, bursts and answers every screen "
     "(repeatable with --seed and --fixed-dt); a status line on stdout every minute",
     Switch<&C::autoplay>},
    {"--seconds", "", "S", "seconds above 0", "stop after S seconds of real time", Seconds},
    {"--verbose", "", "", "",
     "also log what goes well: the play field's layout, the sound output, sign-in and reports "
     "(errors and warnings show always)",
     Switch<&C::verbose>},
    {"--help", "-h", "", "", "show this help and exit", Switch<&C::help>},
    {"--version", "-v", "", "", "show the version and exit", Switch<&C::version>},
};

// The alias is compared only where there is one; otherwise an empty argument would match the first
// row without an alias. The pointer leads into the static table, so it stays valid; null means no
// such flag.
const C::Flag* FindFlag(std::string_view written) {
  for (const C::Flag& flag : kFlags)
    if (written == flag.name || (!flag.alias.empty() && written == flag.alias)) return &flag;
  return nullptr;
}

// Breaks `text` into lines of at most `width` characters at spaces.
std::vector<std::string> Wrap(std::string_view text, size_t width) {
  // One empty line to begin with, so that back() is valid at once; an empty text comes back as
  // that single line.
  std::vector<std::string> lines(1);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(start, end - start);
    // The 1 is the joining space: at width 10, a line of 6 and a word of 4 need 11, so the word
    // starts a new line. A word longer than the width is never cut and gets a line to itself.
    if (!lines.back().empty() && lines.back().size() + 1 + word.size() > width)
      lines.emplace_back();
    if (!lines.back().empty()) lines.back() += ' ';
    lines.back() += word;
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::span<const CommandLine::Flag> CommandLine::Flags() { return kFlags; }

std::string CommandLine::Usage() {
  // The help text gets 79 - 24 = 55 characters a line.
  constexpr size_t kHelpColumn = 24, kWidth = 79;
  std::string usage = "usage: oilpool [options]\n";
  for (const Flag& flag : kFlags) {
    std::string names = "  ";
    if (!flag.alias.empty()) names += std::string(flag.alias) + ", ";
    names += flag.name;
    if (!flag.value.empty()) names += " " + std::string(flag.value);
    // Names too long for their column stand on a line of their own.
    if (names.size() + 2 > kHelpColumn) usage += names + "\n", names.clear();
    // Pads the names to the column, or makes a fully blank margin when they were just put on their
    // own line.
    names.resize(kHelpColumn, ' ');
    for (const std::string& line : Wrap(flag.help, kWidth - kHelpColumn)) {
      usage += names + line + "\n";
      names.assign(kHelpColumn, ' ');
    }
  }
  usage += "A flag's value may also follow an equals sign: --frames=600.\n";
  return usage;
}

oil::Result<CommandLine> CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLine c;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view written = args[i];
    std::optional<std::string> value;
    // Splits at the first equals sign, so the value may contain more: "--data-dir=a=b" gives
    // "a=b". Short forms are not split; "-h=1" is looked up whole and is unknown.
    if (size_t equals = written.find('='); written.starts_with("--") && equals != written.npos) {
      value = std::string(written.substr(equals + 1));
      written = written.substr(0, equals);
    }
    const Flag* flag = FindFlag(written);
    if (!flag) return oil::Error{"unknown option \"" + std::string(written) + "\" (see --help)"};
    // The table's long name, so that an alias is recorded in `given` and named in errors like its
    // full form.
    const std::string name(flag->name);
    c.given.push_back(name);
    if (flag->value.empty()) {
      // An equals sign with nothing after it still counts as a value: "--headless=" is refused.
      if (value) return oil::Error{name + ": takes no value, got \"" + *value + "\""};
    } else if (!value) {
      if (i + 1 >= args.size())
        return oil::Error{name + ": expected " + std::string(flag->expects)};
      // The next argument is taken whatever it looks like: in "--seed --help" the seed's value is
      // "--help", which Seed refuses.
      value = args[++i];
    }
    // An empty text from the taker selects the row's own `expects`: "--frames=0" gives "--frames:
    // expected a whole number of frames from 1 to 2147483647, got "0"".
    if (Expected wrong = flag->take(c, value.value_or("")))
      return oil::Error{name + ": expected " +
                        (wrong->empty() ? std::string(flag->expects) : *wrong) + ", got \"" +
                        value.value_or("") + "\""};
  }
  if (c.dumpEvery > 0 && c.dumpState.empty())
    c.warnings.push_back("--dump-every: keeps nothing without --dump-state FILE to write to");
  // Given in any order, the safe area and the screen are checked together.
  if (c.width > 0)
    if (oil::Status s = c.CheckSafeArea(c.width, c.height); !s) return oil::Error{s.error()};
  return c;
}

std::string CommandLine::DataFolder() const {
  return dataDir.empty() ? oil::Application::DefaultDataPath() : dataDir;
}

// Compares the right and bottom edges, and an edge that touches the screen's is inside: y 120 with
// height 1800 fits a screen 1920 high. Without a safe area the answer is Ok.
oil::Status CommandLine::CheckSafeArea(int screenWidth, int screenHeight) const {
  if (safeArea && (safeArea->x + safeArea->width > static_cast<float>(screenWidth) ||
                   safeArea->y + safeArea->height > static_cast<float>(screenHeight)))
    return oil::Error{"--safe-area: expected an area inside the " + std::to_string(screenWidth) +
                      "x" + std::to_string(screenHeight) + " screen"};
  return oil::Status::Ok();
}
