/*
 * Checks outside addresses before Launch gets them, and turns locale or language names into a
 * SystemLanguage. OpenURL records each address it is given, refused ones included, then passes on
 * only a listed scheme without blanks or control characters. ParseLanguage tries the enum's own
 * names first and lower-case prefixes after that.
 */
#include "platform/device/Application.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace oil {

void Application::OpenURL(const std::string& url) {
  openedUrls_.push_back(url);
  bool web = url.starts_with("https://") || url.starts_with("http://") ||
             url.starts_with("market://") || url.starts_with("itms-apps://") ||
             url.starts_with("mailto:");
  // The cast keeps bytes from 0x80 up, negative where char is signed, from counting as control
  // characters.
  bool plain = std::none_of(url.begin(), url.end(), [](char c) {
    return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F;
  });
  if (!web || !plain) {
    Log::Warning("not opening an address of an unknown kind: " + url);
    return;
  }
  Launch(url);
}

std::vector<std::string> Application::TakeUnopenedUrls() {
  std::vector<std::string> taken;
  taken.swap(unopenedUrls_);
  return taken;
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
  // The first match wins, so the longer Chinese prefixes must stand before plain zh: "zh_TW.UTF-8"
  // becomes "zh_tw.utf-8" and stops at the first row.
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

}  // namespace oil
