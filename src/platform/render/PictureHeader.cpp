#include "platform/render/PictureHeader.h"

#include <algorithm>
#include <array>

namespace oil {
namespace {

constexpr std::array<std::uint8_t, 8> PNG_SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | bytes[at + i];
  return value;
}

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> prefix) {
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

// Start-of-frame markers, which carry the size; C4, C8 and CC share the range but are not.
bool IsFrameMarker(std::uint8_t m) {
  return m >= 0xc0 && m <= 0xcf && m != 0xc4 && m != 0xc8 && m != 0xcc;
}

// Markers that stand alone, without a length: TEM, the restart markers and SOI.
bool IsStandalone(std::uint8_t m) { return m == 0x01 || (m >= 0xd0 && m <= 0xd8); }

struct Size {
  std::uint32_t width, height;
};

Result<Size> PngSize(std::span<const std::uint8_t> bytes, const std::string& name) {
  // The signature is followed by the IHDR chunk: length 13, type, width, height.
  static constexpr std::array<std::uint8_t, 4> IHDR = {'I', 'H', 'D', 'R'};
  if (bytes.size() < 24 || BigEndian(bytes, 8, 4) != 13 ||
      !std::equal(IHDR.begin(), IHDR.end(), bytes.begin() + 12))
    return Error{name + ": PNG picture without its IHDR header"};
  return Size{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

// The decoder reads past the end of the bytes as if more followed, so a chunk that claims
// more than is there would keep it inflating nothing for minutes: every chunk must fit, up
// to the closing IEND.
bool PngChunksFit(std::span<const std::uint8_t> bytes) {
  static constexpr std::array<std::uint8_t, 4> IEND = {'I', 'E', 'N', 'D'};
  for (size_t at = PNG_SIGNATURE.size(); at + 12 <= bytes.size();) {
    size_t length = BigEndian(bytes, at, 4);
    if (length > bytes.size() - at - 12) return false;
    if (std::equal(IEND.begin(), IEND.end(), bytes.begin() + at + 4)) return true;
    at += 12 + length;
  }
  return false;
}

Result<Size> JpegSize(std::span<const std::uint8_t> bytes, const std::string& name) {
  Error cut{name + ": JPEG picture without its frame header"};
  size_t at = 2;
  while (true) {
    if (at >= bytes.size() || bytes[at] != 0xff) return cut;
    while (at < bytes.size() && bytes[at] == 0xff) ++at;  // fill bytes
    if (at >= bytes.size()) return cut;
    std::uint8_t marker = bytes[at++];
    if (IsStandalone(marker)) continue;
    // Scan data or the end before a frame header: the size is nowhere.
    if (marker == 0xda || marker == 0xd9 || at + 2 > bytes.size()) return cut;
    std::uint32_t length = BigEndian(bytes, at, 2);
    if (length < 2 || at + length > bytes.size()) return cut;
    if (IsFrameMarker(marker)) {
      // Precision, height, width, component count.
      if (length < 8) return cut;
      return Size{BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 3, 2)};
    }
    at += length;
  }
}

std::uint32_t LittleEndian(std::span<const std::uint8_t> bytes, size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
  return value;
}

// RIFF, the file's length, WEBP, then the first chunk: a lossy frame ("VP8 "), a lossless one
// ("VP8L") or the extended header ("VP8X"), each keeping the size its own way.
Result<Size> WebpSize(std::span<const std::uint8_t> bytes, const std::string& name) {
  Error cut{name + ": WebP picture without its frame header"};
  if (bytes.size() < 30) return cut;
  auto chunk = [&](const char* type) { return std::equal(type, type + 4, bytes.begin() + 12); };
  if (chunk("VP8 ")) {
    // A frame tag of three bytes, then the key frame's start code 9D 01 2A.
    if (bytes[23] != 0x9d || bytes[24] != 0x01 || bytes[25] != 0x2a) return cut;
    return Size{LittleEndian(bytes, 26, 2) & 0x3fff, LittleEndian(bytes, 28, 2) & 0x3fff};
  }
  if (chunk("VP8L")) {
    // The signature byte 2F, then 14 bits of width - 1 and 14 bits of height - 1.
    if (bytes[20] != 0x2f) return cut;
    std::uint32_t bits = LittleEndian(bytes, 21, 4);
    return Size{(bits & 0x3fff) + 1, ((bits >> 14) & 0x3fff) + 1};
  }
  if (chunk("VP8X"))  // flags, three reserved bytes, then 24 bits each of width - 1, height - 1
    return Size{LittleEndian(bytes, 24, 3) + 1, LittleEndian(bytes, 27, 3) + 1};
  return cut;
}

// The RIFF header says how long the file is; a file shorter than that was cut.
bool WebpFits(std::span<const std::uint8_t> bytes) {
  return LittleEndian(bytes, 4, 4) <= bytes.size() - 8;
}

}  // namespace

Result<PictureHeader> ReadPictureHeader(std::span<const std::uint8_t> bytes,
                                        const std::string& name, int maxSide) {
  static constexpr std::array<std::uint8_t, 3> JPEG_SIGNATURE = {0xff, 0xd8, 0xff};
  static constexpr std::array<std::uint8_t, 4> WEBP_RIFF = {'R', 'I', 'F', 'F'};
  static constexpr std::array<std::uint8_t, 4> WEBP_FORM = {'W', 'E', 'B', 'P'};
  PictureFormat format;
  Result<Size> size = Error{};
  if (StartsWith(bytes, PNG_SIGNATURE)) {
    format = PictureFormat::PNG;
    size = PngSize(bytes, name);
  } else if (StartsWith(bytes, JPEG_SIGNATURE)) {
    format = PictureFormat::JPEG;
    size = JpegSize(bytes, name);
  } else if (bytes.size() >= 12 && StartsWith(bytes, WEBP_RIFF) &&
             std::equal(WEBP_FORM.begin(), WEBP_FORM.end(), bytes.begin() + 8)) {
    format = PictureFormat::WEBP;
    size = WebpSize(bytes, name);
  } else {
    return Error{name + ": not a PNG, JPEG or WebP picture"};
  }
  if (!size) return Error{size.error()};
  std::string dimensions = std::to_string(size->width) + "x" + std::to_string(size->height);
  if (size->width == 0 || size->height == 0)
    return Error{name + ": a picture of " + dimensions + " pixels is empty"};
  auto limit = static_cast<std::uint32_t>(maxSide);
  if (size->width > limit || size->height > limit)
    return Error{name + ": " + dimensions + " is larger than " + std::to_string(maxSide) + "x" +
                 std::to_string(maxSide)};
  if (format == PictureFormat::PNG && !PngChunksFit(bytes))
    return Error{name + ": PNG picture cut short"};
  if (format == PictureFormat::WEBP && !WebpFits(bytes))
    return Error{name + ": WebP picture cut short"};
  return PictureHeader{format, static_cast<int>(size->width), static_cast<int>(size->height)};
}

}  // namespace oil
