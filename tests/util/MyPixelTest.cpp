/*
 * Checks turning, cutting and averaging of pixel arrays, and copying them to and from a texture.
 * Arrays are stored row by row from the bottom, so pixel (x, y) of an image of width w is element
 * y * w + x. Sizes travel beside the array, and a mismatch comes back as an error result instead
 * of pixels. Image gives pixels values that reveal their source position, which makes a wrong
 * mapping visible.
 */
#include <gtest/gtest.h>

#include "util/MyPixel.h"

namespace {

using Pixels = MyPixel::Pixels;

// Three different channel values also expose a swap of channels, not just of pixels.
Color32 P(uint8_t v) { return {v, static_cast<uint8_t>(v + 1), static_cast<uint8_t>(v + 2), 255}; }

// A width x height image whose pixel (x, y) is P(10 * y + x).
Pixels Image(int width, int height) {
  // The row loop is the outer one, so for 3 x 2 the values run 0 1 2 10 11 12.
  Pixels out;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out.push_back(P(static_cast<uint8_t>(10 * y + x)));
  return out;
}

TEST(MyPixelTest, QuarterTurnsFollowTheirPixelMaps) {
  // 3 wide, 2 high:  row 1: 10 11 12 / row 0: 0 1 2
  const Pixels src = Image(3, 2);
  // RotateR: (x', y') <- (y', 1 - x'), result 2 wide and 3 high.
  EXPECT_EQ(MyPixel::RotateR(3, 2, src).value(), (Pixels{P(10), P(0), P(11), P(1), P(12), P(2)}));
  // RotateL: (x', y') <- (2 - y', x').
  EXPECT_EQ(MyPixel::RotateL(3, 2, src).value(), (Pixels{P(2), P(12), P(1), P(11), P(0), P(10)}));
  // A half turn keeps the size and simply reverses the array.
  EXPECT_EQ(MyPixel::Rotate180(3, 2, src).value(), (Pixels{P(12), P(11), P(10), P(2), P(1), P(0)}));
}

TEST(MyPixelTest, RotateRofTwoByOneKeepsTheElementsAndFourTurnsComeBack) {
  // The result is 1 wide and 2 high, yet its elements keep their order; only the size tells the
  // two images apart.
  EXPECT_EQ(MyPixel::RotateR(2, 1, {P(1), P(2)}).value(), (Pixels{P(1), P(2)}));

  const Pixels src = Image(4, 3);
  Pixels turned = src;
  int w = 4, h = 3;
  for (int i = 0; i < 4; ++i) {
    turned = MyPixel::RotateR(w, h, turned).value();
    // A quarter turn of 4 x 3 gives 3 x 4, so the next call needs the sides swapped or its size
    // would be wrong.
    std::swap(w, h);
  }
  EXPECT_EQ(turned, src);
  // A right turn undoes a left one.
  EXPECT_EQ(MyPixel::RotateR(3, 4, MyPixel::RotateL(4, 3, src).value()).value(), src);
}

TEST(MyPixelTest, TrimCutsAWindowAndRejectsOnesOutside) {
  const Pixels src = Image(4, 3);
  EXPECT_EQ(MyPixel::Trim(1, 1, 2, 2, 4, 3, src).value(), (Pixels{P(11), P(12), P(21), P(22)}));
  EXPECT_EQ(MyPixel::Trim(0, 0, 4, 3, 4, 3, src).value(), src);
  EXPECT_TRUE(MyPixel::Trim(0, 0, 0, 0, 4, 3, src).value().empty());
  // In turn: columns 3 and 4 of a width of 4, rows 2 and 3 of a height of 3, a negative start, and
  // a negative width.
  for (auto [sx, sy, tx, ty] : {std::array{3, 0, 2, 1}, std::array{0, 2, 1, 2},
                                std::array{-1, 0, 1, 1}, std::array{0, 0, -1, 1}}) {
    auto r = MyPixel::Trim(sx, sy, tx, ty, 4, 3, src);
    ASSERT_FALSE(r.ok()) << sx << "," << sy << " " << tx << "x" << ty;
    EXPECT_NE(r.error().find("outside"), std::string::npos) << r.error();
  }
}

TEST(MyPixelTest, ASizeThatDoesNotMatchTheArrayIsAnError) {
  auto r = MyPixel::RotateR(3, 3, Image(2, 2));
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), "pixel array of 4 pixels is not 3 x 3");
  // -2 times -2 is 4, the length of the array, so comparing the product alone would let this size
  // through.
  EXPECT_FALSE(MyPixel::RotateL(-2, -2, Image(2, 2)).ok());
  // The 1 x 1 window would fit, but 2 x 3 needs 6 pixels and the array has 4.
  EXPECT_FALSE(MyPixel::Trim(0, 0, 1, 1, 2, 3, Image(2, 2)).ok());
}

TEST(MyPixelTest, TexturePixelsStartAtTheBottomRowAndRoundTrip) {
  oil::Texture tex(2, 2);
  tex.SetPixel(0, 0, oil::Color::red());
  tex.SetPixel(1, 1, oil::Color::blue());
  Pixels px = MyPixel::GetPixels32(tex);
  ASSERT_EQ(px.size(), 4u);
  EXPECT_EQ(px[0], (Color32{255, 0, 0, 255}));
  EXPECT_EQ(px[3], (Color32{0, 0, 255, 255}));

  Pixels turned = MyPixel::RotateR(2, 2, px).value();
  uint64_t before = tex.version();
  ASSERT_TRUE(MyPixel::SetPixels32(tex, turned).ok());
  EXPECT_GT(tex.version(), before) << "the texture is marked for upload";
  EXPECT_EQ(MyPixel::GetPixels32(tex), turned);
  EXPECT_EQ(tex.GetPixel(1, 0), oil::Color::red()) << "(0, 0) goes to (height - 1, 0)";
  EXPECT_FALSE(MyPixel::SetPixels32(tex, Image(3, 1)).ok());
}

TEST(MyPixelTest, AverageColorIsTheMeanOfRgbWithAlphaOne) {
  oil::Texture tex(2, 1);
  // Alpha differs and is 0 here, so a mean weighted by alpha would give red 0 instead of 0.5 and
  // blue 0.6 instead of 0.4.
  tex.SetPixel(0, 0, oil::Color(1, 0, 0.2f, 0));
  tex.SetPixel(1, 0, oil::Color(0, 0, 0.6f, 0.5f));
  oil::Color avg = MyPixel::GetAverageColor(tex);
  EXPECT_NEAR(avg.r, 0.5f, 1e-3f);
  EXPECT_NEAR(avg.g, 0.0f, 1e-3f);
  EXPECT_NEAR(avg.b, 0.4f, 3e-3f);
  EXPECT_EQ(avg.a, 1.0f);
  // With no pixels there is nothing to divide by, and the result is black.
  EXPECT_EQ(MyPixel::GetAverageColor(oil::Texture(0, 0)), oil::Color::black());
}

}  // namespace
