#include "platform/render/PngRows.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/core/LargePages.h"
#include "platform/render/Inflate.h"

namespace oil {
namespace {

constexpr size_t kSignatureBytes = 8;

uint32_t BigEndian32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

struct Chunk {
  std::string_view type;
  std::span<const uint8_t> data;
};

// The chunk at `at`, its CRC checked; none when it runs past the file or its CRC is wrong.
std::optional<Chunk> ChunkAt(std::span<const uint8_t> file, size_t at) {
  if (file.size() - at < 12) return std::nullopt;
  const size_t length = BigEndian32(&file[at]);
  if (length > file.size() - at - 12) return std::nullopt;
  const std::span<const uint8_t> typeAndData = file.subspan(at + 4, 4 + length);
  if (Crc32Of(typeAndData) != BigEndian32(&file[at + 8 + length])) return std::nullopt;
  return Chunk{{reinterpret_cast<const char*>(typeAndData.data()), 4}, typeAndData.subspan(4)};
}

uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Undoes one row's filter from `in` into `out` (which may lie before `in` in the same buffer:
// every byte of `in` is read before the byte at its place in `out` is written). `prior` is the
// row above, already unfiltered, or none for the top row. False for an unknown filter.
bool Unfilter(uint8_t filter, const uint8_t* in, uint8_t* out, const uint8_t* prior, size_t bytes,
              size_t bpp) {
  auto up = [prior](size_t i) -> int { return prior ? prior[i] : 0; };
  switch (filter) {
    case 0: std::memmove(out, in, bytes); return true;
    case 1:
      for (size_t i = 0; i < bytes; ++i) out[i] = in[i] + (i >= bpp ? out[i - bpp] : 0);
      return true;
    case 2:
      for (size_t i = 0; i < bytes; ++i) out[i] = static_cast<uint8_t>(in[i] + up(i));
      return true;
    case 3:
      for (size_t i = 0; i < bytes; ++i)
        out[i] = static_cast<uint8_t>(in[i] + ((i >= bpp ? out[i - bpp] : 0) + up(i)) / 2);
      return true;
    case 4:
      for (size_t i = 0; i < bytes; ++i)
        out[i] = static_cast<uint8_t>(
            in[i] + Paeth(i >= bpp ? out[i - bpp] : 0, up(i), i >= bpp ? up(i - bpp) : 0));
      return true;
    default: return false;
  }
}

}  // namespace

std::optional<std::vector<uint8_t>> DecodePngRows(std::span<const uint8_t> file, int width,
                                                  int height) {
  const std::optional<Chunk> header = ChunkAt(file, kSignatureBytes);
  if (!header || header->type != "IHDR" || header->data.size() != 13 || width <= 0 || height <= 0)
    return std::nullopt;
  const uint8_t* ihdr = header->data.data();
  const uint8_t depth = ihdr[8], colour = ihdr[9];
  if (BigEndian32(ihdr) != static_cast<uint32_t>(width) ||
      BigEndian32(ihdr + 4) != static_cast<uint32_t>(height) || depth != 8 ||
      (colour != 2 && colour != 6) || ihdr[10] != 0 || ihdr[11] != 0 || ihdr[12] != 0)
    return std::nullopt;

  // The image data: one IDAT as our art tools write it, read where it lies; several joined.
  std::span<const uint8_t> stream;
  std::vector<uint8_t> joined;
  int parts = 0;
  for (size_t at = kSignatureBytes + 12 + 13; at < file.size();) {
    const std::optional<Chunk> chunk = ChunkAt(file, at);
    if (!chunk) return std::nullopt;
    if (chunk->type == "IEND") break;
    if (chunk->type == "IDAT") {
      if (++parts == 2) joined.assign(stream.begin(), stream.end());
      if (parts >= 2) joined.insert(joined.end(), chunk->data.begin(), chunk->data.end());
      else stream = chunk->data;
    }
    at += 12 + chunk->data.size();
  }
  if (parts == 0) return std::nullopt;
  if (parts >= 2) stream = joined;

  const size_t w = static_cast<size_t>(width), h = static_cast<size_t>(height);
  const size_t bpp = colour == 6 ? 4 : 3, stride = w * bpp;
  std::vector<uint8_t> rows;
  rows.reserve((stride + 1) * h);
  OfferLargePages(rows.data(), rows.capacity());
  rows.resize((stride + 1) * h);
  if (!InflateExactly(stream, rows)) return std::nullopt;
  // Each row moves up over the filter bytes before it, in place.
  for (size_t y = 0; y < h; ++y) {
    const uint8_t* filtered = &rows[y * (stride + 1)];
    uint8_t* out = &rows[y * stride];
    if (!Unfilter(filtered[0], filtered + 1, out, y > 0 ? out - stride : nullptr, stride, bpp))
      return std::nullopt;
  }
  if (bpp == 4) {
    rows.resize(stride * h);
    return rows;
  }
  std::vector<uint8_t> rgba(w * h * 4);
  for (size_t i = 0; i < w * h; ++i) {
    std::memcpy(&rgba[i * 4], &rows[i * 3], 3);
    rgba[i * 4 + 3] = 255;
  }
  return rgba;
}

}  // namespace oil
