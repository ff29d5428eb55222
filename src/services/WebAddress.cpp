/*
 * Tests and encodes address text byte by byte. IsWeb matches a scheme, then looks at what follows
 * it and at each byte of the whole address, while EscapeQuery builds an encoded copy.
 */
#include "services/WebAddress.h"

#include <cctype>

namespace WebAddress {

bool IsWeb(std::string_view address) {
  std::string_view rest;
  for (std::string_view scheme : {"https://", "http://"}) {
    if (address.size() < scheme.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < scheme.size(); ++i)
      same = same && std::tolower(static_cast<unsigned char>(address[i])) == scheme[i];
    if (same) {
      rest = address.substr(scheme.size());
      break;
    }
  }
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#')
    return false;
  for (unsigned char c : address)
    if (c <= 0x20 || c == 0x7F) return false;
  return true;
}

std::string EscapeQuery(std::string_view text) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(text.size());
  for (unsigned char c : text) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (unreserved || c == '-' || c == '.' || c == '_' || c == '~') {
      escaped += static_cast<char>(c);
    } else {
      escaped += '%';
      // High four bits first: a space, 0x20, becomes %20.
      escaped += HEX[c >> 4];
      escaped += HEX[c & 0x0F];
    }
  }
  return escaped;
}

}  // namespace WebAddress
