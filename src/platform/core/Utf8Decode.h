#pragma once
// UTF-8 to code points for the engine's own text handling. A byte that does not start a
// well-formed sequence (truncated, overlong, surrogate, beyond U+10FFFF) reads as U+FFFD.
#include <string>
#include <string_view>

namespace oil {

std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace oil
