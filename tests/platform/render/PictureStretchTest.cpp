// Our row-by-row stretch gives the very pixels SDL's linear stretch gives, growing and
// shrinking, by one pixel and by many, down to two pixels a side, through either loop.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/render/PictureStretch.h"

namespace oil {
namespace {

// Random pictures are stretched twice, by SDL and by LinearStretch, and the differing pixels are
// counted. SdlStretch gives the reference: its surfaces wrap the two vectors without copying, so
// SDL writes straight into out, and freeing the surfaces leaves the pixels alone. The pitch is
// four bytes times the width because rows are packed without padding. The test then takes rows
// from LinearStretch one at a time, from y = 0 up, and compares them with the same rows of SDL's
// picture, for both values of wide.
std::vector<uint32_t> SdlStretch(std::vector<uint32_t>& source, int w, int h, int toW, int toH) {
  std::vector<uint32_t> out(static_cast<size_t>(toW) * static_cast<size_t>(toH));
  SDL_Surface* from =
      SDL_CreateRGBSurfaceWithFormatFrom(source.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ABGR8888);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(out.data(), toW, toH, 32, toW * 4,
                                                       SDL_PIXELFORMAT_ABGR8888);
  EXPECT_EQ(SDL_SoftStretchLinear(from, nullptr, to, nullptr), 0) << SDL_GetError();
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  return out;
}

TEST(LinearStretch, GivesSdlsPixels) {
  // The fixed seed makes a failure repeatable. The generator runs on across sizes and passes, so
  // the two values of wide see different pixels.
  std::mt19937 random(11);
  const int sizes[][4] = {{386, 129, 349, 114}, {386, 129, 443, 131}, {172, 128, 73, 26},
                          {552, 45, 552, 11},   {2, 2, 9, 7},         {5, 3, 2, 2},
                          {64, 40, 65, 41},     {64, 40, 63, 39},     {3, 200, 301, 2},
                          {100, 100, 1, 1},     {7, 9, 3, 5}};
  for (bool wide : {false, true}) {
    for (const auto& s : sizes) {
      const int w = s[0], h = s[1], toW = s[2], toH = s[3];
      SCOPED_TRACE(testing::Message()
                   << (wide ? "wide " : "") << w << "x" << h << " to " << toW << "x" << toH);
      std::vector<uint32_t> source(static_cast<size_t>(w) * static_cast<size_t>(h));
      for (uint32_t& p : source) p = static_cast<uint32_t>(random());
      std::vector<uint32_t> sdl = SdlStretch(source, w, h, toW, toH);
      LinearStretch ours({source.data(), w, w, h, SourceOrder::RGBA}, toW, toH, wide);
      std::vector<uint32_t> row(static_cast<size_t>(toW));
      // Counted per size, so a bad stretch gives one failure instead of thousands.
      int wrong = 0;
      for (int y = 0; y < toH; ++y) {
        ours.Row(y, row.data());
        for (int x = 0; x < toW; ++x)
          wrong += row[static_cast<size_t>(x)] != sdl[static_cast<size_t>(y) * toW + x];
      }
      EXPECT_EQ(wrong, 0);
    }
  }
}

}  // namespace
}  // namespace oil
