// The picture loader on any bytes: a texture whose size its header announced, within the
// limit, or an error that names the picture. Never a decoder for a format we don't ship.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/render/PictureHeader.h"
#include "platform/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  auto header = oil::ReadPictureHeader(bytes, "fuzz.png", oil::Texture::MAX_SIDE);
  auto texture = oil::Texture::Decode(bytes, "fuzz.png");
  if (!texture) {
    if (texture.error().rfind("fuzz.png: ", 0) != 0) std::abort();
    return 0;
  }
  const oil::Texture& t = *texture.value();
  if (!header || t.width() != header->width || t.height() != header->height) std::abort();
  if (t.rgba().size() != static_cast<size_t>(t.width()) * t.height() * 4) std::abort();
  return 0;
}
