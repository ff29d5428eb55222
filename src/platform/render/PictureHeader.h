#pragma once
// What a picture file is and how large, read from its first bytes without decoding it, so
// that a foreign format or a huge picture is refused before any decoder allocates for it.
#include <cstdint>
#include <span>
#include <string>

#include "platform/core/Result.h"

namespace oil {

enum class PictureFormat { PNG, JPEG, WEBP };

struct PictureHeader {
  PictureFormat format;
  int width;
  int height;
};

// The format by its signature, the size from the PNG IHDR chunk, the JPEG frame header or
// the WebP frame header.
// Fails, naming `name`, for anything else, for a cut-short header or PNG file, and for an
// empty picture or one larger than `maxSide` a side.
Result<PictureHeader> ReadPictureHeader(std::span<const std::uint8_t> bytes,
                                        const std::string& name, int maxSide);

}  // namespace oil
