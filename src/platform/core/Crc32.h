#pragma once
// CRC-32 (the IEEE polynomial of zip and PNG): catches damaged text, not forgery.
#include <cstdint>
#include <string_view>

namespace oil {

// Continues `crc` (0 to start) over `bytes`.
uint32_t Crc32(std::string_view bytes, uint32_t crc = 0);

}  // namespace oil
