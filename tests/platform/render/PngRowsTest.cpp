// Our own decoder of plain PNGs gives the very bytes libpng gives, for every row filter, both
// colour types, data in one chunk or many, and every shipped picture; a damaged file is left
// to libpng, which decodes what it can and names what is wrong.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Crc32.h"
#include "platform/io/FileSystem.h"
#include "platform/render/PictureHeader.h"
#include "platform/render/PngRows.h"
#include "platform/render/Texture.h"

namespace oil {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Soft gradients with a little noise, so that every filter leaves different bytes.
Bytes Pattern(int width, int height, int channels) {
  Bytes px;
  std::uint32_t noise = 12345;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < channels; ++c) {
        noise = noise * 1664525u + 1013904223u;
        px.push_back(static_cast<std::uint8_t>(x * 7 + y * 3 * (c + 1) + (noise >> 29)));
      }
  return px;
}

// Written by libpng with one row filter for every row; `chunkBytes` bounds each IDAT.
Bytes WritePng(const Bytes& px, int width, int height, int channels, int filter,
               size_t chunkBytes) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  Bytes out;
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t n) {
        auto* sink = static_cast<Bytes*>(png_get_io_ptr(p));
        sink->insert(sink->end(), data, data + n);
      },
      nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, filter);
  png_set_compression_buffer_size(png, chunkBytes);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y)
    png_write_row(png, &px[static_cast<size_t>(y) * static_cast<size_t>(width * channels)]);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

// libpng's own reading, as RGBA rows.
Bytes LibpngRows(const Bytes& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return {};
  image.format = PNG_FORMAT_RGBA;
  Bytes px(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, px.data(), 0, nullptr)) return {};
  return px;
}

TEST(PngRows, EveryFilterAndColourTypeGivesLibpngsBytes) {
  struct Case {
    const char* name;
    int filter, channels;
    size_t chunkBytes;
  };
  const Case cases[] = {
      {"none", PNG_FILTER_NONE, 4, 1 << 20},
      {"sub", PNG_FILTER_SUB, 4, 1 << 20},
      {"up", PNG_FILTER_UP, 4, 1 << 20},
      {"average", PNG_FILTER_AVG, 4, 1 << 20},
      {"paeth", PNG_FILTER_PAETH, 4, 1 << 20},
      {"paeth rgb", PNG_FILTER_PAETH, 3, 1 << 20},
      {"average rgb", PNG_FILTER_AVG, 3, 1 << 20},
      {"all, many chunks", PNG_ALL_FILTERS, 4, 64},
      {"all rgb, many chunks", PNG_ALL_FILTERS, 3, 100},
  };
  constexpr int kWidth = 37, kHeight = 23;  // odd sizes: rows that end mid-word
  for (const Case& c : cases) {
    const Bytes file = WritePng(Pattern(kWidth, kHeight, c.channels), kWidth, kHeight, c.channels,
                                c.filter, c.chunkBytes);
    const auto rows = DecodePngRows(file, kWidth, kHeight);
    ASSERT_TRUE(rows.has_value()) << c.name;
    EXPECT_EQ(*rows, LibpngRows(file)) << c.name;
  }
}

TEST(PngRows, ShippedPicturesGiveLibpngsBytes) {
  int checked = 0;
  const std::filesystem::path root = std::string(OILPOOL_DEFAULT_ASSET_DIR) + "/Texture";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".png") continue;
    const Bytes file = FileSystem::ReadBytes(entry.path().string()).value();
    const Bytes expected = LibpngRows(file);
    const auto header = ReadPictureHeader(file, entry.path().string(), Texture::MAX_SIDE);
    ASSERT_TRUE(header.ok()) << header.error();
    const auto rows = DecodePngRows(file, header.value().width, header.value().height);
    ASSERT_TRUE(rows.has_value()) << entry.path();
    EXPECT_TRUE(*rows == expected) << entry.path();
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

// A damaged or odd file is not ours to decode: libpng decodes it as before, or names the fault.
TEST(PngRows, DamagedFilesAreLeftToLibpng) {
  constexpr int kWidth = 16, kHeight = 8;
  const Bytes good =
      WritePng(Pattern(kWidth, kHeight + 2, 4), kWidth, kHeight, 4, PNG_FILTER_SUB, 1 << 20);
  // The IDAT's data begins after the signature, IHDR (25 bytes) and the IDAT's own 8.
  constexpr size_t kIdatData = 8 + 25 + 8;
  Bytes badCrc = good;
  badCrc[kIdatData + 3] ^= 0x40;
  const Bytes cut(good.begin(), good.end() - 30);
  const Bytes notPlain =
      WritePng(Pattern(kWidth, kHeight, 4), kWidth, kHeight, 4, PNG_FILTER_NONE, 1 << 20);
  struct Case {
    const char* name;
    const Bytes& file;
    int width, height;
  };
  const Case cases[] = {
      {"a chunk's CRC is wrong", badCrc, kWidth, kHeight},
      {"the file is cut short", cut, kWidth, kHeight},
      {"another size than its header's", notPlain, kWidth + 1, kHeight},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(DecodePngRows(c.file, c.width, c.height).has_value()) << c.name;
  }
  for (const Bytes& damaged : {badCrc, cut}) {
    auto decoded = Texture::Decode(damaged, "Broken.png");
    ASSERT_FALSE(decoded.ok());
    EXPECT_NE(decoded.error().find("Broken.png"), std::string::npos) << decoded.error();
  }
}

// Data for more rows than the header holds: libpng keeps the rows it was told of.
TEST(PngRows, DataBeyondThePictureIsLeftToLibpng) {
  constexpr int kWidth = 9, kHeight = 5;
  Bytes file =
      WritePng(Pattern(kWidth, kHeight + 3, 4), kWidth, kHeight + 3, 4, PNG_FILTER_UP, 1 << 20);
  // Tell IHDR of fewer rows, its CRC made again.
  file[8 + 8 + 7] = kHeight;
  const std::uint32_t crc = Crc32({reinterpret_cast<const char*>(&file[8 + 4]), 4 + 13});
  for (int i = 0; i < 4; ++i) file[8 + 8 + 13 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
  EXPECT_FALSE(DecodePngRows(file, kWidth, kHeight).has_value());
  auto decoded = Texture::Decode(file, "Long.png");
  ASSERT_TRUE(decoded.ok()) << decoded.error();
  EXPECT_EQ(decoded.value()->rgba(), LibpngRows(file));
}

}  // namespace
}  // namespace oil
