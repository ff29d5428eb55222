#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/io/ChildProcess.h"

namespace oil {

std::vector<std::string> Application::OpenCommand() {
  std::vector<std::string> words;
  const char* configured = std::getenv(openCommandVariable);
  std::istringstream stream(configured ? configured : "");
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

void Application::Launch(const std::string& url) {
  std::vector<std::string> command = OpenCommand();
  if (command.empty()) {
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
  if (ran && ran.value() == 0) return;
  // The player is told the address, to open it by hand.
  unopenedUrls_.push_back(url);
  if (!ran) Log::Warning("cannot open " + url + ": " + ran.error());
  else
    Log::Warning("'" + command[0] + "' could not open " + url + " (exit status " +
                 std::to_string(ran.value()) + ")");
}

namespace {

std::string Variable(Application::EnvironmentLookup lookup, const char* name) {
  const char* value = lookup ? lookup(name) : std::getenv(name);
  return value ? value : "";
}

}  // namespace

SystemLanguage Application::DetectSystemLanguage(EnvironmentLookup lookup) {
  std::string messages;
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (!(messages = Variable(lookup, var)).empty()) break;
  if (messages == "C" || messages == "POSIX" || messages.starts_with("C."))
    return SystemLanguage::English;
  std::istringstream preferred(Variable(lookup, "LANGUAGE"));
  for (std::string name; std::getline(preferred, name, ':');)
    if (SystemLanguage language = ParseLanguage(name); language != SystemLanguage::Unknown)
      return language;
  return messages.empty() ? SystemLanguage::English : ParseLanguage(messages);
}

std::string Application::DefaultDataPath(EnvironmentLookup lookup) {
  // A relative XDG_DATA_HOME is invalid and ignored, as the XDG base directories ask.
  if (std::string xdg = Variable(lookup, "XDG_DATA_HOME"); xdg.starts_with('/'))
    return xdg + "/oilpool";
  std::string home = Variable(lookup, "HOME");
  if (home.empty())
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) home = entry->pw_dir;
  // Without any home, the folder the game was started in.
  if (home.empty()) return ".oilpool";
  return home + "/.local/share/oilpool";
}

}  // namespace oil
