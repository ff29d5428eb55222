#pragma once
// Base64 with the standard alphabet and padding (RFC 4648, section 4).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

class Base64 {
 public:
  static std::string Encode(std::span<const std::uint8_t> bytes);
  // Strict: the length is a multiple of four, only alphabet characters, padding only at the
  // end, and no stray bits in the last group.
  static oil::Result<std::vector<std::uint8_t>> Decode(std::string_view text);
};
