#pragma once
// Turns, crops and averages pixel arrays. A pixel array holds rows from the bottom row up:
// the pixel at column x, row y of an image `width` wide is element y * width + x, the same
// origin as Texture::GetPixel. An array whose size doesn't match the sizes given is an error.
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Result.h"
#include "platform/render/Texture.h"
#include "util/Color32.h"

class MyPixel {
 public:
  using Pixels = std::vector<Color32>;

  // A quarter turn clockwise: the result is height wide and width high, and its pixel
  // (x', y') is the source pixel (y', height - 1 - x').
  static oil::Result<Pixels> RotateR(int width, int height, const Pixels& cols);
  // A quarter turn anticlockwise: pixel (x', y') is the source pixel (width - 1 - y', x').
  static oil::Result<Pixels> RotateL(int width, int height, const Pixels& cols);
  // A half turn: the elements in reverse order.
  static oil::Result<Pixels> Rotate180(int width, int height, const Pixels& cols);
  // The tx by ty window at column sx, row sy of an image `width` wide; the window must lie
  // inside the source. `height` only checks the size of cols.
  static oil::Result<Pixels> Trim(int sx, int sy, int tx, int ty, int width, int height,
                                  const Pixels& cols);
  // Mean red, green and blue over every pixel, alpha 1; black for a texture without pixels.
  static oil::Color GetAverageColor(const oil::Texture& tex);

  // The texture's pixels in the order above, and back (the texture must have the same size).
  static Pixels GetPixels32(const oil::Texture& tex);
  static oil::Status SetPixels32(oil::Texture& tex, const Pixels& cols);
};
