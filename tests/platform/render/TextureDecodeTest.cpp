// Pictures are PNG, JPEG or WebP told by their first bytes, at most 8192 a side by their header,
// and decoded by the loader of that format only; anything else is refused by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/io/FileSystem.h"
#include "platform/render/PictureHeader.h"
#include "platform/render/Texture.h"
#include "support/TemporaryDirectory.h"

namespace oil {
namespace {

using Bytes = std::vector<std::uint8_t>;

void PutBigEndian(Bytes& bytes, std::uint32_t value, int count) {
  for (int i = count - 1; i >= 0; --i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutChunk(Bytes& b, const std::string& type, std::uint32_t length) {
  PutBigEndian(b, length, 4);
  b.insert(b.end(), type.begin(), type.end());
}

// The signature, the IHDR chunk and the closing IEND: a header, without pixels.
Bytes PngHeader(std::uint32_t width, std::uint32_t height, bool closed = true) {
  Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  PutBigEndian(b, 13, 4);
  b.insert(b.end(), {'I', 'H', 'D', 'R'});
  PutBigEndian(b, width, 4);
  PutBigEndian(b, height, 4);
  b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
  if (closed) {
    PutChunk(b, "IEND", 0);
    PutBigEndian(b, 0xae426082, 4);
  }
  return b;
}

// Pixel data claiming a gigabyte in a file of a few bytes: the decoder went on inflating
// bytes that were never there for minutes.
Bytes PngWithOverlongData() {
  Bytes b = PngHeader(64, 32, false);
  PutChunk(b, "IDAT", 1191182434);
  b.insert(b.end(), {0x78, 0xda, 0xed, 0xd9, 0x31, 0x01, 0x00});
  PutChunk(b, "IEND", 0);
  PutBigEndian(b, 0xae426082, 4);
  return b;
}

// Start of image, a comment segment, then a baseline frame header.
Bytes JpegHeader(std::uint32_t width, std::uint32_t height) {
  Bytes b = {0xff, 0xd8, 0xff, 0xfe, 0x00, 0x04, 'h', 'i', 0xff, 0xc0, 0x00, 0x0b, 8};
  PutBigEndian(b, height, 2);
  PutBigEndian(b, width, 2);
  b.insert(b.end(), {1, 1, 0x11, 0});
  return b;
}

// A layered-image file whose header claims 65535 x 65535 pixels: decoded by content, it
// made the decoder allocate gigabytes.
Bytes LayeredImage() {
  std::string magic = "gimp xcf file";
  Bytes b(magic.begin(), magic.end());
  b.push_back(0);
  PutBigEndian(b, 0xffff, 4);
  PutBigEndian(b, 0xffff, 4);
  PutBigEndian(b, 0, 4);
  return b;
}

void PutLittleEndian(Bytes& bytes, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The RIFF header (its length saying exactly the bytes there), then a first chunk of 18 bytes.
Bytes WebpFile(const std::string& chunk, const Bytes& body, std::uint32_t extraLength = 0) {
  Bytes b = {'R', 'I', 'F', 'F'};
  PutLittleEndian(b, 4 + 8 + 18 + extraLength, 4);
  b.insert(b.end(), {'W', 'E', 'B', 'P'});
  b.insert(b.end(), chunk.begin(), chunk.end());
  PutLittleEndian(b, 18, 4);
  b.insert(b.end(), body.begin(), body.end());
  b.resize(12 + 8 + 18, 0);
  return b;
}

// A lossy key frame: frame tag, start code, 14-bit width and height.
Bytes WebpLossy(std::uint32_t width, std::uint32_t height) {
  Bytes body = {0x50, 0x01, 0x00, 0x9d, 0x01, 0x2a};
  PutLittleEndian(body, width, 2);
  PutLittleEndian(body, height, 2);
  return WebpFile("VP8 ", body);
}

// A lossless frame: signature, then width - 1 and height - 1 in 14 bits each.
Bytes WebpLossless(std::uint32_t width, std::uint32_t height) {
  Bytes body = {0x2f};
  PutLittleEndian(body, (width - 1) | (height - 1) << 14, 4);
  return WebpFile("VP8L", body);
}

// The extended header: flags, reserved bytes, then the canvas's width - 1 and height - 1.
Bytes WebpExtended(std::uint32_t width, std::uint32_t height, std::uint32_t extraLength = 0) {
  Bytes body = {0x10, 0, 0, 0};
  PutLittleEndian(body, width - 1, 3);
  PutLittleEndian(body, height - 1, 3);
  return WebpFile("VP8X", body, extraLength);
}

Bytes CutShort(Bytes bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

struct RefusedCase {
  const char* name;
  Bytes bytes;
  const char* says;
};

class RefusedPicture : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedPicture, IsRefusedByNameBeforeDecoding) {
  auto decoded = Texture::Decode(GetParam().bytes, "Art/Drop.png");
  ASSERT_FALSE(decoded);
  EXPECT_EQ(decoded.error(), std::string("Art/Drop.png: ") + GetParam().says);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, RefusedPicture,
    ::testing::Values(
        RefusedCase{"LayeredImageNamedPng", LayeredImage(), "not a PNG, JPEG or WebP picture"},
        RefusedCase{"Empty", {}, "not a PNG, JPEG or WebP picture"},
        RefusedCase{"RiffThatIsNoPicture", CutShort(WebpLossy(1, 1), 8),
                    "not a PNG, JPEG or WebP picture"},
        RefusedCase{"WebpTooLarge", WebpExtended(9000, 9000), "9000x9000 is larger than 8192x8192"},
        RefusedCase{"WebpOfUnknownChunk", WebpFile("ALPH", {}),
                    "WebP picture without its frame header"},
        RefusedCase{"WebpLossyWithoutStartCode", WebpFile("VP8 ", {0x50, 0x01, 0x00, 0x9d}),
                    "WebP picture without its frame header"},
        RefusedCase{"WebpHeaderCutShort", CutShort(WebpLossless(4, 4), 24),
                    "WebP picture without its frame header"},
        RefusedCase{"WebpClaimingMoreThanThere", WebpExtended(4, 4, 1000),
                    "WebP picture cut short"},
        RefusedCase{"PngTooLarge", PngHeader(9000, 9000), "9000x9000 is larger than 8192x8192"},
        RefusedCase{"PngTooWide", PngHeader(8193, 1), "8193x1 is larger than 8192x8192"},
        RefusedCase{"PngSideBeyond31Bits", PngHeader(0x80000000u, 1),
                    "2147483648x1 is larger than 8192x8192"},
        RefusedCase{"JpegTooLarge", JpegHeader(9000, 9000), "9000x9000 is larger than 8192x8192"},
        RefusedCase{"PngWithoutPixels", PngHeader(0, 5), "a picture of 0x5 pixels is empty"},
        RefusedCase{"JpegOfUnknownHeight", JpegHeader(4, 0), "a picture of 4x0 pixels is empty"},
        RefusedCase{"PngCutShort", CutShort(PngHeader(4, 4), 20),
                    "PNG picture without its IHDR header"},
        RefusedCase{"PngWithoutEnd", PngHeader(4, 4, false), "PNG picture cut short"},
        RefusedCase{"PngDataPastTheEnd", PngWithOverlongData(), "PNG picture cut short"},
        RefusedCase{"JpegScanBeforeFrame",
                    {0xff, 0xd8, 0xff, 0xda, 0x00, 0x02},
                    "JPEG picture without its frame header"},
        RefusedCase{"JpegSegmentPastTheEnd",
                    {0xff, 0xd8, 0xff, 0xe0, 0x10, 0x00, 'J'},
                    "JPEG picture without its frame header"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PictureHeader, GivesFormatAndSizeOfTheLargestAllowed) {
  auto png = ReadPictureHeader(PngHeader(8192, 8192), "a.png", Texture::MAX_SIDE);
  ASSERT_TRUE(png) << png.error();
  EXPECT_EQ(png->format, PictureFormat::PNG);
  EXPECT_EQ(png->width, 8192);
  EXPECT_EQ(png->height, 8192);
  auto jpeg = ReadPictureHeader(JpegHeader(640, 480), "a.jpg", Texture::MAX_SIDE);
  ASSERT_TRUE(jpeg) << jpeg.error();
  EXPECT_EQ(jpeg->format, PictureFormat::JPEG);
  EXPECT_EQ(jpeg->width, 640);
  EXPECT_EQ(jpeg->height, 480);
  // Each of WebP's three kinds of first chunk keeps the size its own way.
  for (const Bytes& webp :
       {WebpLossy(8192, 8192), WebpLossless(8192, 8192), WebpExtended(8192, 8192)}) {
    auto header = ReadPictureHeader(webp, "a.webp", Texture::MAX_SIDE);
    ASSERT_TRUE(header) << header.error();
    EXPECT_EQ(header->format, PictureFormat::WEBP);
    EXPECT_EQ(header->width, 8192);
    EXPECT_EQ(header->height, 8192);
  }
  auto odd = ReadPictureHeader(WebpLossless(3, 5), "a.webp", Texture::MAX_SIDE);
  ASSERT_TRUE(odd) << odd.error();
  EXPECT_EQ(odd->width, 3);
  EXPECT_EQ(odd->height, 5);
}

// The browser build ships its pictures as WebP: a lossless one decodes to the very pixels
// drawn, a lossy one with see-through pixels to the same size with its alpha exact.
TEST(TextureDecode, WebpDecodesLosslessExactlyAndLossyWithItsAlpha) {
  auto pixelOf = [](int x, int y) {
    return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(x * 60),
                                       static_cast<std::uint8_t>(y * 100), 200,
                                       static_cast<std::uint8_t>((x + y) % 2 == 0 ? 255 : 128)};
  };
  for (const char* file : {"Drop4x3Lossless.webp", "Drop4x3.webp"}) {
    SCOPED_TRACE(file);
    auto picture = Texture::LoadFile(std::string(OILPOOL_TEST_DATA_DIR "/pictures/") + file);
    ASSERT_TRUE(picture) << picture.error();
    ASSERT_EQ(picture.value()->width(), 4);
    ASSERT_EQ(picture.value()->height(), 3);
    const bool exact = std::string(file).find("Lossless") != std::string::npos;
    const std::vector<std::uint8_t>& rgba = picture.value()->rgba();
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) {
        const std::uint8_t* got = &rgba[(y * 4 + x) * 4];
        auto want = pixelOf(x, y);
        EXPECT_EQ(got[3], want[3]) << x << "," << y;
        for (int c = 0; c < 3 && exact; ++c) EXPECT_EQ(got[c], want[c]) << x << "," << y;
      }
  }
}

TEST(TextureDecode, PngAndJpegDecodeWhateverTheFileIsCalled) {
  Texture drawn(3, 2);
  drawn.SetPixel(2, 1, Color(1, 0, 0, 1));
  test::TemporaryDirectory directory;
  ASSERT_TRUE(FileSystem::WriteBytes(directory.File("Drawn.jpg"), drawn.EncodeToPNG().value()));
  auto png = Texture::LoadFile(directory.File("Drawn.jpg"));
  ASSERT_TRUE(png) << png.error();
  EXPECT_EQ(png.value()->rgba(), drawn.rgba());

  auto photo = FileSystem::ReadBytes(OILPOOL_TEST_DATA_DIR "/pictures/Photo3x2.jpg");
  ASSERT_TRUE(photo) << photo.error();
  ASSERT_TRUE(FileSystem::WriteBytes(directory.File("Photo.png"), photo.value()));
  auto jpeg = Texture::LoadFile(directory.File("Photo.png"));
  ASSERT_TRUE(jpeg) << jpeg.error();
  EXPECT_EQ(jpeg.value()->width(), 3);
  EXPECT_EQ(jpeg.value()->height(), 2);
}

TEST(TextureDecode, BrokenPixelsAfterAGoodHeaderAreAnErrorNamingThePicture) {
  Bytes png = PngHeader(4, 4);  // no image data follows
  auto decoded = Texture::Decode(png, "Art/Drop.png");
  ASSERT_FALSE(decoded);
  EXPECT_EQ(decoded.error().rfind("Art/Drop.png: cannot decode picture", 0), 0u) << decoded.error();
}

std::uint32_t Crc32(const std::uint8_t* data, size_t size) {
  std::uint32_t crc = 0xffffffffu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// The same file with a gAMA chunk (of the usual 1/2.2) after its header: SDL_image ignores
// it, but the direct decoder leaves such files to SDL_image.
Bytes WithGammaChunk(const Bytes& png) {
  Bytes chunk;
  PutChunk(chunk, "gAMA", 4);
  PutBigEndian(chunk, 45455, 4);
  PutBigEndian(chunk, Crc32(chunk.data() + 4, chunk.size() - 4), 4);
  constexpr size_t kHeaderEnd = 33;  // signature and IHDR
  Bytes out(png.size() + chunk.size());
  std::copy(png.begin(), png.begin() + kHeaderEnd, out.begin());
  std::copy(chunk.begin(), chunk.end(), out.begin() + kHeaderEnd);
  std::copy(png.begin() + kHeaderEnd, png.end(),
            out.begin() + kHeaderEnd + static_cast<ptrdiff_t>(chunk.size()));
  return out;
}

// Plain 8-bit RGB and RGBA files decode straight into the picture's rows; those must be the
// bytes SDL_image gives for the same file, for made pictures and shipped ones alike.
TEST(TextureDecode, PlainPngsDecodeToTheSameRowsAsThroughSdlImage) {
  Texture rgba(5, 3), rgb(4, 2, TextureFormat::RGB24);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      rgba.SetPixel(x, y, Color(0.2f * x, 0.3f * y, 0.5f, 0.25f * (x + y) / 2));
      rgb.SetPixel(x % 4, y % 2, Color(0.1f * y, 0.2f * x, 0.9f, 1));
    }
  struct Case {
    std::string name;
    Bytes png;
  };
  std::vector<Case> cases = {{"made RGBA", rgba.EncodeToPNG().value()},
                             {"made RGB", rgb.EncodeToPNG().value()}};
  for (const char* shipped : {"Texture/Pool/Water.png", "Texture/Button/Round/Menu.png",
                              "Texture/Canvas/GameStart(Eng).png"})
    cases.push_back(
        {shipped,
         FileSystem::ReadBytes(std::string(OILPOOL_SOURCE_DIR "/assets/") + shipped).value()});
  for (const Case& c : cases) {
    auto direct = Texture::Decode(c.png, c.name);
    auto throughSdl = Texture::Decode(WithGammaChunk(c.png), c.name);
    ASSERT_TRUE(direct && throughSdl) << c.name;
    EXPECT_EQ(direct.value()->width(), throughSdl.value()->width()) << c.name;
    EXPECT_EQ(direct.value()->rgba(), throughSdl.value()->rgba()) << c.name;
  }
  auto made = Texture::Decode(rgb.EncodeToPNG().value());
  ASSERT_TRUE(made);
  EXPECT_EQ(made.value()->rgba(), rgb.rgba());
}

struct RowsCase {
  const char* name;
  bool hasRows;
  int width, height, pitch;
};

class RowsWithoutPixels : public ::testing::TestWithParam<RowsCase> {};

// An empty surface has no pixels to copy from; copying none from nowhere is undefined.
TEST_P(RowsWithoutPixels, AreRefusedWithoutCopying) {
  std::uint8_t pixel[4] = {};
  const RowsCase& c = GetParam();
  auto texture = Texture::FromRows(c.hasRows ? pixel : nullptr, c.width, c.height, c.pitch, "x");
  ASSERT_FALSE(texture);
  EXPECT_NE(texture.error().find("has no rows to copy"), std::string::npos) << texture.error();
}

INSTANTIATE_TEST_SUITE_P(Rows, RowsWithoutPixels,
                         ::testing::Values(RowsCase{"NoPixelsNoWidth", false, 0, 3, 0},
                                           RowsCase{"NoPixels", false, 1, 1, 4},
                                           RowsCase{"NoRows", true, 1, 0, 4},
                                           RowsCase{"PitchShorterThanARow", true, 1, 1, 0}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TextureFromRows, CopiesRowsTopFirstSkippingThePadding) {
  const std::uint8_t rows[] = {1, 2, 3, 4, 99, 99, 5, 6, 7, 8, 99, 99};
  auto texture = Texture::FromRows(rows, 1, 2, 6, "x");
  ASSERT_TRUE(texture) << texture.error();
  EXPECT_EQ(texture.value()->rgba(), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
}  // namespace oil
