/*
 * Derives the program's surroundings from environment variables and passes outside addresses to an
 * opener program. OpenURL records the address, checks its form, picks a command and runs it as a
 * child process, reporting failures only in the log. The language and data folder lookups return
 * their answer without storing it, so the caller decides where it goes.
 */
#include "platform/device/Application.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/io/ChildProcess.h"

namespace oil {

std::vector<std::string> Application::OpenCommand() {
  std::vector<std::string> words;
  const char* configured = std::getenv(openCommandVariable);
  std::istringstream stream(configured ? configured : "");
  // Extraction splits on runs of white space and knows no quoting, so a program path containing a
  // space cannot be expressed. A blank variable gives the same empty list as an unset one.
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

void Application::OpenURL(const std::string& url) {
  // Recorded before the checks, so openedUrls() also lists addresses that are then refused or only
  // logged.
  openedUrls_.push_back(url);
  bool web = url.starts_with("https://") || url.starts_with("http://") ||
             url.starts_with("market://") || url.starts_with("itms-apps://") ||
             url.starts_with("mailto:");
  // Rejects spaces, control characters and DEL. The cast matters where char is signed: bytes of
  // 0x80 and above would otherwise be negative and count as control characters.
  bool plain = std::none_of(url.begin(), url.end(), [](char c) {
    return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F;
  });
  if (!web || !plain) {
    Log::Warning("not opening an address of an unknown kind: " + url);
    return;
  }
  std::vector<std::string> command = OpenCommand();
  if (command.empty()) {
    // Reached only without a configured command, so a headless run that has one still starts it.
    if (isHeadless) {
      Log::Info("would open " + url);
      return;
    }
    command = {"xdg-open"};
  }
  // An argument vector, never a shell: the address cannot become a command. The opener
  // hands over to the browser and returns at once.
  command.push_back(url);
  Result<int> ran = ChildProcess::Run(command);
  // Two failures are told apart: no result from running the command, and a command that ran but
  // returned a nonzero status.
  if (!ran) Log::Warning("cannot open " + url + ": " + ran.error());
  else if (ran.value() != 0)
    Log::Warning("'" + command[0] + "' could not open " + url + " (exit status " +
                 std::to_string(ran.value()) + ")");
}

SystemLanguage Application::ParseLanguage(const std::string& name) {
  // Enum names come first because the prefixes below cover locale codes only: "German" starts with
  // none of them.
  if (auto named = EnumFromName<SystemLanguage>(name)) return *named;
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  struct Code {
    const char* prefix;
    SystemLanguage language;
  };
  // The first matching prefix wins, so the Traditional entries must precede plain "zh".
  // "zh_TW.UTF-8" is lowered to "zh_tw.utf-8" and gives ChineseTraditional, while "zh_CN" falls
  // through to ChineseSimplified.
  static const Code codes[] = {
      {"zh_tw", SystemLanguage::ChineseTraditional},
      {"zh_hk", SystemLanguage::ChineseTraditional},
      {"zh-tw", SystemLanguage::ChineseTraditional},
      {"zh", SystemLanguage::ChineseSimplified},
      {"ja", SystemLanguage::Japanese},
      {"en", SystemLanguage::English},
      {"fr", SystemLanguage::French},
      {"de", SystemLanguage::German},
      {"es", SystemLanguage::Spanish},
      {"pt", SystemLanguage::Portuguese},
      {"it", SystemLanguage::Italian},
      {"ru", SystemLanguage::Russian},
      {"nl", SystemLanguage::Dutch},
      {"id", SystemLanguage::Indonesian},
      {"ko", SystemLanguage::Korean},
  };
  for (const Code& c : codes)
    if (lower.starts_with(c.prefix)) return c.language;
  return SystemLanguage::Unknown;
}

SystemLanguage Application::DetectSystemLanguage() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // The first variable that names a real locale decides, even if ParseLanguage returns Unknown
    // for it.
    if (v && *v && std::string(v) != "C" && std::string(v) != "POSIX") return ParseLanguage(v);
  }
  return SystemLanguage::English;
}

std::string Application::DefaultDataPath() {
  // A relative XDG_DATA_HOME is invalid and ignored, as the XDG base directories ask.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
    return std::string(xdg) + "/oilpool";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/oilpool";
  // Without a usable variable the folder is relative to the working directory.
  return ".oilpool";
}

}  // namespace oil
