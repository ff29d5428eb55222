#pragma once
// Checks and escaping for the outside addresses the game opens and shares.
#include <string>
#include <string_view>

namespace WebAddress {

// An absolute http or https address with a host and nothing that a browser, an opener
// program or a log line could read as something else (no spaces or control characters).
bool IsWeb(std::string_view address);

// The text as one value of a URL query: UTF-8 bytes, everything but the unreserved
// characters (letters, digits, "-", ".", "_", "~") percent-encoded with upper-case hex.
std::string EscapeQuery(std::string_view text);

}  // namespace WebAddress
