#pragma once
// The two checks and the one unpacking a PNG's data needs: zlib streams inflated into a buffer
// of the size their data must have, and CRC-32. The desktop uses libdeflate, several times
// faster than zlib at both; the browser build, which has zlib only, uses zlib.
#include <cstdint>
#include <span>

namespace oil {

// True when `stream` is a whole, valid zlib stream whose data fills `out` exactly.
bool InflateExactly(std::span<const std::uint8_t> stream, std::span<std::uint8_t> out);

// CRC-32 of `bytes` (the polynomial of PNG and zip).
std::uint32_t Crc32Of(std::span<const std::uint8_t> bytes);

}  // namespace oil
