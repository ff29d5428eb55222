/*
 * Rearranges and measures pixels held as flat arrays, with one index formula shared by the turns,
 * the crop and the texture write. Each operation that takes an array checks its size against the
 * stated width and height first, and the indexing after that relies on the check. Results are
 * built in a new array, so the source stays unchanged. Textures store their rows in the opposite
 * order, so the copies to and from a texture flip the row number while the columns stay as they
 * are.
 */
#include "util/MyPixel.h"

#include <cstdint>
#include <string>

namespace {

// The product is taken in 64 bits: 65536 x 65536 would wrap to 0 in 32 bits and pass for an empty
// array. Negative sizes are refused separately because -2 x -3 would otherwise match 6 pixels.
oil::Status CheckSize(int width, int height, const MyPixel::Pixels& cols) {
  if (width < 0 || height < 0 ||
      static_cast<int64_t>(width) * height != static_cast<int64_t>(cols.size()))
    return oil::Error{"pixel array of " + std::to_string(cols.size()) + " pixels is not " +
                      std::to_string(width) + " x " + std::to_string(height)};
  return {};
}

// No range check here; x must be below width and y below the height. Both are widened before
// multiplying so that a large image does not overflow int.
size_t At(int x, int y, int width) {
  return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
}

}  // namespace

oil::Result<MyPixel::Pixels> MyPixel::RotateR(int width, int height, const Pixels& cols) {
  if (oil::Status s = CheckSize(width, height, cols); !s) return oil::Error{s.error()};
  Pixels out(cols.size());
  // The loops run over the result, whose width is the source height, hence At(x, y, height) on the
  // left. A 2 wide, 3 high source 0 1 2 3 4 5 becomes 4 2 0 5 3 1, now 3 wide.
  for (int y = 0; y < width; ++y)
    for (int x = 0; x < height; ++x) out[At(x, y, height)] = cols[At(y, height - 1 - x, width)];
  return out;
}

oil::Result<MyPixel::Pixels> MyPixel::RotateL(int width, int height, const Pixels& cols) {
  if (oil::Status s = CheckSize(width, height, cols); !s) return oil::Error{s.error()};
  Pixels out(cols.size());
  // The opposite turn of the same 2 by 3 source 0 1 2 3 4 5 gives 1 3 5 0 2 4.
  for (int y = 0; y < width; ++y)
    for (int x = 0; x < height; ++x) out[At(x, y, height)] = cols[At(width - 1 - y, x, width)];
  return out;
}

oil::Result<MyPixel::Pixels> MyPixel::Rotate180(int width, int height, const Pixels& cols) {
  if (oil::Status s = CheckSize(width, height, cols); !s) return oil::Error{s.error()};
  // Element i moves to size - 1 - i, which mirrors column and row at once, so no index arithmetic
  // is needed.
  return Pixels(cols.rbegin(), cols.rend());
}

oil::Result<MyPixel::Pixels> MyPixel::Trim(int sx, int sy, int tx, int ty, int width, int height,
                                           const Pixels& cols) {
  if (oil::Status s = CheckSize(width, height, cols); !s) return oil::Error{s.error()};
  if (sx < 0 || sy < 0 || tx < 0 || ty < 0 || sx + tx > width || sy + ty > height)
    return oil::Error{"trim window " + std::to_string(tx) + " x " + std::to_string(ty) + " at (" +
                      std::to_string(sx) + ", " + std::to_string(sy) + ") is outside the " +
                      std::to_string(width) + " x " + std::to_string(height) + " image"};
  Pixels out;
  out.reserve(static_cast<size_t>(tx) * static_cast<size_t>(ty));
  // Rows are appended in order, so the result is tx wide with no gaps; a window with tx or ty of 0
  // gives an empty array.
  for (int y = 0; y < ty; ++y)
    for (int x = 0; x < tx; ++x) out.push_back(cols[At(sx + x, sy + y, width)]);
  return out;
}

oil::Color MyPixel::GetAverageColor(const oil::Texture& tex) {
  const std::vector<uint8_t>& rgba = tex.rgba();
  // Four bytes make one pixel; the fourth, alpha, is left out of the sums and does not weight the
  // colour.
  size_t count = rgba.size() / 4;
  if (count == 0) return oil::Color::black();
  uint64_t sum[3] = {0, 0, 0};
  for (size_t i = 0; i < count; ++i)
    for (int c = 0; c < 3; ++c) sum[c] += rgba[i * 4 + static_cast<size_t>(c)];
  // The mean is taken in double and then scaled from 0..255 to 0..1, so two pixels with red 0 and
  // 255 give 0.5.
  auto mean = [count](uint64_t s) {
    return static_cast<float>(static_cast<double>(s) / static_cast<double>(count)) / 255.0f;
  };
  return {mean(sum[0]), mean(sum[1]), mean(sum[2]), 1};
}

MyPixel::Pixels MyPixel::GetPixels32(const oil::Texture& tex) {
  Pixels out;
  out.reserve(static_cast<size_t>(tex.width()) * static_cast<size_t>(tex.height()));
  const std::vector<uint8_t>& rgba = tex.rgba();
  // The texture keeps its top row first.
  for (int y = 0; y < tex.height(); ++y) {
    // Row 0 of the array is the bottom one, so in a texture 4 high it is read from stored row 3.
    size_t row = static_cast<size_t>(tex.height() - 1 - y) * static_cast<size_t>(tex.width());
    for (int x = 0; x < tex.width(); ++x) {
      const uint8_t* p = &rgba[(row + static_cast<size_t>(x)) * 4];
      out.push_back({p[0], p[1], p[2], p[3]});
    }
  }
  return out;
}

oil::Status MyPixel::SetPixels32(oil::Texture& tex, const Pixels& cols) {
  if (oil::Status s = CheckSize(tex.width(), tex.height(), cols); !s) return s;
  std::vector<uint8_t>& rgba = tex.rgbaMutable();
  for (int y = 0; y < tex.height(); ++y) {
    size_t row = static_cast<size_t>(tex.height() - 1 - y) * static_cast<size_t>(tex.width());
    for (int x = 0; x < tex.width(); ++x) {
      const Color32& c = cols[At(x, y, tex.width())];
      uint8_t* p = &rgba[(row + static_cast<size_t>(x)) * 4];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      // An RGB24 texture carries no alpha, so its fourth byte is kept opaque whatever the array
      // says.
      p[3] = tex.format() == oil::TextureFormat::RGB24 ? 255 : c.a;
    }
  }
  // Called once, after the whole image is written; a size mismatch returns before any byte
  // changes.
  tex.Apply();
  return {};
}
