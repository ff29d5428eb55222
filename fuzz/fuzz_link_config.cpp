// The link configuration reader and the query escaping of the share text: any input either
// parses into http(s) addresses or is an error naming the file, and escaping leaves only
// unreserved characters and percent signs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "services/LinkConfig.h"
#include "services/WebAddress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto parsed = LinkConfig::Parse(text, "Services.json");
  if (parsed) {
    for (const std::string* address : {&parsed->appStoreHost, &parsed->privacyPolicy,
                                       &parsed->shortUrlAndroid, &parsed->socialNetworkHost})
      if (!WebAddress::IsWeb(*address)) std::abort();
  } else if (parsed.error().rfind("Services.json: ", 0) != 0) {
    std::abort();
  }
  for (char c : WebAddress::EscapeQuery(text)) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '.' || c == '_' || c == '~' || c == '%';
    if (!unreserved) std::abort();
  }
  return 0;
}
