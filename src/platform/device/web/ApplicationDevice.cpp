#include <emscripten.h>

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/device/Application.h"

namespace oil {
namespace {

// clang-format off
// With "noopener" the browser gives back no window, so whether a blocker stopped it is unknown.
EM_JS(void, oil_web_open_tab, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener");
});

EM_JS(char*, oil_web_language, (), {
  var tag = (navigator.languages && navigator.languages[0]) || navigator.language || "en";
  var size = lengthBytesUTF8(tag) + 1;
  var p = _malloc(size);
  stringToUTF8(tag, p, size);
  return p;
});
// clang-format on

}  // namespace

// A page has no opener commands: the browser itself opens the address.
std::vector<std::string> Application::OpenCommand() { return {}; }

void Application::Launch(const std::string& url) {
  oil_web_open_tab(url.c_str());
  Log::Info("opened " + url + " in a new tab");
}

// The browser's first language ("ja", "en-US"), parsed as the desktop's locale names are.
SystemLanguage Application::DetectSystemLanguage(EnvironmentLookup /*lookup*/) {
  char* tag = oil_web_language();
  SystemLanguage language = ParseLanguage(tag);
  std::free(tag);
  return language;
}

// The page mounts the browser's persistent store here before the game starts.
std::string Application::DefaultDataPath(EnvironmentLookup /*lookup*/) { return "/persistent"; }

}  // namespace oil
