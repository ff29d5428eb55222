#pragma once
// UTF-8 <-> Unicode code points. Game text is UTF-8 in std::string; helpers that work on
// characters decode to code points first. Malformed input never fails: every byte that does not
// start a well-formed sequence (truncated, overlong, surrogate, beyond U+10FFFF) reads as
// U+FFFD, so a bad byte costs one character and nothing after it.
#include <string>
#include <string_view>

class Utf8 {
 public:
  static constexpr char32_t REPLACEMENT = U'\uFFFD';

  static std::u32string Decode(std::string_view text);
  static std::string Encode(std::u32string_view chars);
  // Appends one code point; surrogates and values beyond U+10FFFF append U+FFFD.
  static void Append(std::string& out, char32_t c);
};
