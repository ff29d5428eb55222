/*
 * Checks an address and time-out before a request is made, and strips an address down to what a
 * message may show.
 */
#include "platform/io/WebRequest.h"

#include <cctype>
#include <cmath>

namespace oil {
namespace {

std::string LowerScheme(const std::string& url) {
  auto scheme = url.substr(0, url.find(':'));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return url.find("://") == scheme.size() ? scheme : "";
}

std::string EscapeControls(const std::string& text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    // Unsigned, so that UTF-8 bytes from 0x80 up don't count as below 0x20. A line feed, 0x0A,
    // becomes "%0A".
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) out += {'%', hex[byte >> 4], hex[byte & 15]};
    else out += c;
  }
  return out;
}

}  // namespace

std::string WebRequest::AddressForLog(const std::string& url) {
  std::string address = url.substr(0, url.find_first_of("?#"));
  size_t hostStart = address.find("://");
  hostStart = hostStart == std::string::npos ? 0 : hostStart + 3;
  size_t hostEnd = address.find('/', hostStart);
  size_t at = address.rfind('@', hostEnd == std::string::npos ? address.size() : hostEnd);
  if (at != std::string::npos && at >= hostStart) address.erase(hostStart, at + 1 - hostStart);
  return EscapeControls(address);
}

Result<std::string> WebRequest::CheckRequest(const std::string& url, float timeoutSeconds) {
  const std::string scheme = LowerScheme(url);
  if (scheme != "http" && scheme != "https")
    return Error{"only http and https addresses can be fetched"};
  // Written as a negated comparison so that NaN is refused too.
  if (!(timeoutSeconds > 0) || !std::isfinite(timeoutSeconds))
    return Error{"the time-out must be a positive number of seconds, not " +
                 std::to_string(timeoutSeconds)};
  return scheme;
}

}  // namespace oil
