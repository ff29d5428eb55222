#pragma once
// The program as the device sees it: identity, language, data folder, pacing, quitting and
// opening outside addresses.
#include <string>
#include <vector>

#include "platform/core/EnumNames.h"

namespace oil {

enum class SystemLanguage {
  Unknown,
  English,
  Japanese,
  French,
  German,
  Spanish,
  Portuguese,
  Italian,
  Russian,
  Dutch,
  Indonesian,
  Korean,
  ChineseSimplified,
  ChineseTraditional,
};

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

class Application {
 public:
  inline static std::string productName = "Oilpool";
  inline static std::string identifier = "org.oilpool.game";
  inline static std::string version = OILPOOL_VERSION;
  inline static RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  inline static SystemLanguage systemLanguage = SystemLanguage::English;
  // Where settings and saved files live ($XDG_DATA_HOME/oilpool or --data-dir).
  inline static std::string persistentDataPath;
  inline static int targetFrameRate = 60;
  // True in a run without a window (tests, --headless): outside addresses are only logged.
  inline static bool isHeadless = false;
  // What the runner was asked to start straight into (--start), "" for the normal start.
  inline static std::string startMode;
  // The window has the player: focused, and neither minimised nor hidden (always, headless).
  inline static bool isFocused = true;
  // Adverts never load (--no-ads).
  inline static bool noAds = false;
  // First-time hints may stop play (--hints off: scripted runs never wait on one).
  inline static bool showHints = true;

  // Opens an http(s) or store address in the user's browser (never through a shell): with
  // the opener command when one is configured, else with xdg-open; headless runs without a
  // configured command only log it. In the browser the address opens in a new tab.
  static void OpenURL(const std::string& url);
  // The environment variable OILPOOL_OPEN_COMMAND: a program and fixed arguments separated by
  // white space, the address following as one more argument. Empty when unset.
  static std::vector<std::string> OpenCommand();
  static constexpr const char* openCommandVariable = "OILPOOL_OPEN_COMMAND";
  static const std::vector<std::string>& openedUrls() { return openedUrls_; }
  // The addresses that no opener could open (xdg-open missing or failing) since the last
  // call, for the game to show the player.
  static std::vector<std::string> TakeUnopenedUrls();
  // Asks the engine to end the program after this frame.
  static void Quit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }
  static void ResetQuit() { quitRequested_ = false; }

  // "ja_JP.UTF-8", "Japanese", "ja" and the like; Unknown when not recognised.
  static SystemLanguage ParseLanguage(const std::string& name);
  // Reads one environment variable; null when unset. getenv by default.
  using EnvironmentLookup = const char* (*)(const char* variable);
  // The language of the user's environment: the first known one of LANGUAGE's list, else the
  // messages locale (LC_ALL, else LC_MESSAGES, else LANG); English in the C locale, where
  // LANGUAGE is not read either (as gettext does). In the browser: the browser's language.
  static SystemLanguage DetectSystemLanguage(EnvironmentLookup lookup = nullptr);
  // $XDG_DATA_HOME/oilpool, or ~/.local/share/oilpool, with the home folder from HOME or,
  // without it, the user's passwd entry. In the browser: the persistent folder the page
  // mounts.
  static std::string DefaultDataPath(EnvironmentLookup lookup = nullptr);

 private:
  // Hands a checked address to the device's browser.
  static void Launch(const std::string& url);

  inline static bool quitRequested_ = false;
  inline static std::vector<std::string> openedUrls_;
  inline static std::vector<std::string> unopenedUrls_;
};

}  // namespace oil

OIL_ENUM_NAMES(oil::SystemLanguage, {"Unknown", oil::SystemLanguage::Unknown},
               {"English", oil::SystemLanguage::English},
               {"Japanese", oil::SystemLanguage::Japanese}, {"French", oil::SystemLanguage::French},
               {"German", oil::SystemLanguage::German}, {"Spanish", oil::SystemLanguage::Spanish},
               {"Portuguese", oil::SystemLanguage::Portuguese},
               {"Italian", oil::SystemLanguage::Italian}, {"Russian", oil::SystemLanguage::Russian},
               {"Dutch", oil::SystemLanguage::Dutch},
               {"Indonesian", oil::SystemLanguage::Indonesian},
               {"Korean", oil::SystemLanguage::Korean},
               {"ChineseSimplified", oil::SystemLanguage::ChineseSimplified},
               {"ChineseTraditional", oil::SystemLanguage::ChineseTraditional});
