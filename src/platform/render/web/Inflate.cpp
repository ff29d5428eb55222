/*
 * Inflates zlib streams and computes CRC-32 through zlib.
 */
#include "platform/render/Inflate.h"

#include <zlib.h>

namespace oil {

bool InflateExactly(std::span<const std::uint8_t> stream, std::span<std::uint8_t> out) {
  uLongf size = static_cast<uLongf>(out.size());
  uLong read = static_cast<uLong>(stream.size());
  // Too much output gives Z_BUF_ERROR and too little leaves size short, so both fail.
  return uncompress2(out.data(), &size, stream.data(), &read) == Z_OK && size == out.size();
}

std::uint32_t Crc32Of(std::span<const std::uint8_t> bytes) {
  return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

}  // namespace oil
