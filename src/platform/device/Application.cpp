#include "platform/device/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/Log.h"

extern char** environ;

namespace oil {

void Application::OpenURL(const std::string& url) {
  openedUrls_.push_back(url);
  bool web = url.starts_with("https://") || url.starts_with("http://") ||
             url.starts_with("market://") || url.starts_with("itms-apps://") ||
             url.starts_with("mailto:");
  if (!web) {
    Log::Warning("not opening an address of an unknown kind: " + url);
    return;
  }
  if (isHeadless) {
    Log::Info("would open " + url);
    return;
  }
  // An argument vector, never a shell: the address cannot become a command.
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
    Log::Warning("cannot start xdg-open for " + url);
    return;
  }
  // xdg-open hands over to the browser and returns at once.
  int status = 0;
  waitpid(pid, &status, 0);
}

SystemLanguage Application::ParseLanguage(const std::string& name) {
  if (auto named = EnumFromName<SystemLanguage>(name)) return *named;
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  struct Code {
    const char* prefix;
    SystemLanguage language;
  };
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
    if (v && *v && std::string(v) != "C" && std::string(v) != "POSIX") return ParseLanguage(v);
  }
  return SystemLanguage::English;
}

std::string Application::DefaultDataPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::string(xdg) + "/oilpool";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/oilpool";
  return ".oilpool";
}

}  // namespace oil
