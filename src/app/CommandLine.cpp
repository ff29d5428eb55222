/*
 * Turns the argument list into a CommandLine, or into an error that names the flag at fault. Parse
 * walks the arguments once; a flag that needs a value takes the next argument, checks it with the
 * number readers and stores it in the result. The first bad flag ends the walk, while an unknown
 * language only adds a warning. What depends on two flags, the safe area inside the screen, waits
 * until the walk is over, so the order of flags does not matter.
 */
#include "app/CommandLine.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "platform/device/Application.h"

namespace {

// Only finite numbers: "nan" and "inf" are never a size, a density or a step.
bool ParseFloat(const std::string& s, float& out) {
  try {
    size_t used = 0;
    out = std::stof(s, &used);
    // The whole text must be used: "1.5s" stops after 3 of 4 characters and is refused.
    return used == s.size() && std::isfinite(out);
  } catch (const std::exception&) {
    return false;
  }
}

// Empty text and numbers beyond long long make stoll throw, which counts as a refusal like
// trailing characters do. Range checks are left to the caller.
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
  // Unknown is the value ParseLanguage gives for a name it can't place, so it is not offered as a
  // choice.
  for (const auto& [name, language] : oil::EnumNames<oil::SystemLanguage>::values)
    if (language != oil::SystemLanguage::Unknown)
      names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

}  // namespace

// Nothing ties this text to the chain of flags in Parse, so a new or changed flag has to be edited
// in both places.
const char* CommandLine::Usage() {
  return "usage: oilpool [options]\n"
         "  --headless            run without a window (software drawing offscreen)\n"
         "  --frames N            stop after N frames\n"
         "  --fixed-dt S          every frame advances the clock by exactly S seconds\n"
         "  --seed N              seed of the random numbers (with --fixed-dt: repeatable runs)\n"
         "  --screenshot FILE     write the last frame as a PNG\n"
         "  --dpi D               pixel density of the screen (default: the display's, else 150)\n"
         "  --screen WxH          screen size in pixels (for example 1080x1920)\n"
         "  --safe-area X,Y,W,H   safe area in pixels from the top left (emulates a notch)\n"
         "  --data-dir DIR        where settings and saved files live\n"
         "  --lang NAME           system language (English, Japanese, ja, en_US, ...)\n"
         "  --script FILE         timed input events (see the README)\n"
         "  --dump-state FILE     write a JSON snapshot of the game state and scene at exit\n"
         "  --scene ASSET         the scene to load (default Scene/Game)\n"
         "  --start MODE          skip the title: play continues the saved game, or starts a\n"
         "                        new one when there is none (as the title's buttons do)\n"
         "  --no-ads              adverts never load\n"
         "  --hints on|off        first-time hints and the first game's help (default on;\n"
         "                        off: a scripted run never waits on one, none is used up)\n"
         "  --record FILE         write the run's start and every frame's input to FILE\n"
         "  --replay FILE         run a recording again, input and all, exactly as it went:\n"
         "                        its start replaces the flags that shape a run (giving\n"
         "                        one of those is an error); the data folder must be as\n"
         "                        the recorded run found it (see the README)\n"
         "  --autoplay            the game plays itself through the pointer: stirs, merges,\n"
         "                        bursts and answers every screen (repeatable with --seed and\n"
         "                        --fixed-dt); a status line on stdout every minute\n"
         "  --seconds S           stop after S seconds of real time\n"
         "  --help, --version\n";
}

// The arguments must come without the program name, which would be refused as an unknown option.
// When a flag is repeated, the last value wins.
oil::Result<CommandLine> CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLine c;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Only flags get here, since value() steps over their values. A file that happens to be called
    // "--seed" is therefore not taken for the flag.
    c.given.push_back(a);
    // Moves i on to the value, so the loop goes on with the argument after it. The value is taken
    // whatever it looks like, even with leading dashes. At the end of the list it returns false
    // and leaves out as it was.
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    // Quotes the value only if one was read into v: "--hints maybe" gives `--hints: expected on or
    // off, got "maybe"`, and a lone "--hints" stops after "on or off". The reference a still names
    // the flag after value() has moved i.
    auto bad = [&](const char* what) {
      return oil::Error{a + ": expected " + what + (v.empty() ? "" : ", got \"" + v + "\"")};
    };
    if (a == "--headless") c.headless = true;
    else if (a == "--no-ads") c.noAds = true;
    else if (a == "--help" || a == "-h") c.help = true;
    else if (a == "--version") c.version = true;
    else if (a == "--autoplay") c.autoplay = true;
    else if (a == "--seconds") {
      float s;
      if (!value(v) || !ParseFloat(v, s) || s <= 0) return bad("seconds above 0");
      c.seconds = s;
    } else if (a == "--frames") {
      // Read as long long so that a number too large for int is refused by the range check instead
      // of being changed by the cast.
      long long n;
      if (!value(v) || !ParseInt(v, n) || n < 1 || n > std::numeric_limits<int>::max())
        return bad("a whole number of frames from 1 to 2147483647");
      c.frames = static_cast<int>(n);
    } else if (a == "--fixed-dt") {
      // Writes straight into the result, which is harmless on failure because the error is
      // returned in place of c. Refusing 0 keeps it free to mean that no fixed step was given.
      if (!value(v) || !ParseFloat(v, c.fixedDt) || c.fixedDt <= 0 || c.fixedDt > 1)
        return bad("seconds above 0 and at most 1");
    } else if (a == "--seed") {
      long long n;
      if (!value(v) || !ParseInt(v, n) || n < 0) return bad("a whole number of at least 0");
      c.seed = static_cast<unsigned long long>(n);
    } else if (a == "--dpi") {
      if (!value(v) || !ParseFloat(v, c.dpi) || c.dpi < 20 || c.dpi > 2000)
        return bad("a density from 20 to 2000");
    } else if (a == "--screen") {
      long long w, h;
      size_t x = std::string::npos;
      // The split is at the first x: "1080x1920" gives "1080" and "1920". In "1080x1920x2" the
      // second part is "1920x2", which ParseInt refuses for its trailing characters.
      if (!value(v) || (x = v.find('x')) == std::string::npos || !ParseInt(v.substr(0, x), w) ||
          !ParseInt(v.substr(x + 1), h) || w < 16 || h < 16 || w > 8192 || h > 8192)
        return bad("WIDTHxHEIGHT in pixels, 16 to 8192 each");
      c.width = static_cast<int>(w);
      c.height = static_cast<int>(h);
    } else if (a == "--safe-area") {
      float r[4];
      int n = 0;
      if (!value(v)) return bad("X,Y,W,H");
      // Each round reads one part and n counts them. For "0,100,1080,1720" the fourth part has no
      // comma after it, so start becomes npos and the loop ends with n at 4.
      for (size_t start = 0; start != std::string::npos; ++n) {
        size_t comma = v.find(',', start);
        std::string part =
            v.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // The test of n comes first because r has room for four numbers: a fifth part must be
        // refused before r[4] is touched.
        if (n == 4 || !ParseFloat(part, r[n])) return bad("four numbers X,Y,W,H");
        start = comma == std::string::npos ? comma : comma + 1;
      }
      // Catches too few parts: "1,2,3" leaves the loop with n at 3 and r[3] unset.
      if (n != 4) return bad("four numbers X,Y,W,H");
      if (r[2] <= 0 || r[3] <= 0 || r[0] < 0 || r[1] < 0)
        return bad("X,Y,W,H with a positive size");
      c.safeArea = oil::Rect(r[0], r[1], r[2], r[3]);
    } else if (a == "--screenshot") {
      if (!value(c.screenshot)) return bad("a file name");
    } else if (a == "--data-dir") {
      if (!value(c.dataDir)) return bad("a directory");
    } else if (a == "--lang") {
      if (!value(c.language)) return bad("a language name");
      // The run goes on with an empty language, the same state as when the flag is absent.
      if (oil::Application::ParseLanguage(c.language) == oil::SystemLanguage::Unknown) {
        c.warnings.push_back("--lang: unknown language \"" + c.language + "\"; known are " +
                             KnownLanguages() + " (or a code such as ja or en_US); using " +
                             "the system's language");
        c.language.clear();
      }
    } else if (a == "--script") {
      if (!value(c.script)) return bad("a file name");
    } else if (a == "--record") {
      if (!value(c.record)) return bad("a file name");
    } else if (a == "--replay") {
      if (!value(c.replay)) return bad("a file name");
    } else if (a == "--dump-state") {
      if (!value(c.dumpState)) return bad("a file name");
    } else if (a == "--scene") {
      if (!value(c.scene)) return bad("a scene asset path");
    } else if (a == "--start") {
      if (!value(v) || v != "play") return bad("play");
      c.start = v;
    } else if (a == "--hints") {
      if (!value(v) || (v != "on" && v != "off")) return bad("on or off");
      // Hints are on by default, so "on" matters only after an earlier "off".
      c.hints = v == "on";
    } else {
      return oil::Error{"unknown option \"" + a + "\" (see --help)"};
    }
  }
  // Given in any order, the safe area and the screen are checked together.
  if (c.width > 0)
    if (oil::Status s = c.CheckSafeArea(c.width, c.height); !s) return oil::Error{s.error()};
  return c;
}

// Without a safe area any screen passes. Only the right and bottom edges are compared, as Parse
// has already refused a negative x or y. Touching the edge is allowed: on 1080x1920 the area
// 0,100,1080,1820 ends at 1920 and passes, while a height of 1821 does not.
oil::Status CommandLine::CheckSafeArea(int screenWidth, int screenHeight) const {
  if (safeArea && (safeArea->x + safeArea->width > static_cast<float>(screenWidth) ||
                   safeArea->y + safeArea->height > static_cast<float>(screenHeight)))
    return oil::Error{"--safe-area: expected an area inside the " + std::to_string(screenWidth) +
                      "x" + std::to_string(screenHeight) + " screen"};
  return oil::Status::Ok();
}
