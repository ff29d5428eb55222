#include "platform/render/PictureBlend.h"

#include <bit>
#include <cstddef>

// The row loop is kept free of branches so that the compiler makes it work on several pixels
// at once; on x86-64 a second build of it for AVX2 is picked at load time where present.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__linux__)
#define OIL_WIDE_LOOP [[gnu::target_clones("avx2", "default")]]
#else
#define OIL_WIDE_LOOP
#endif

namespace oil {
namespace {

// A pixel is worked on as two pairs of channels in the 16-bit halves of a word.
constexpr uint32_t kPair = 0x00ff00ffu;

// Both halves (each at most 255 * 255) / 255, cut down as an integer division cuts.
inline uint32_t DivideBy255(uint32_t x) {
  return ((x + 0x00010001u + ((x >> 8) & kPair)) >> 8) & kPair;
}

// The low channel of the pairs times `low`, the high one times `high`, each / 255.
inline uint32_t ScaleEach(uint32_t pairs, uint32_t low, uint32_t high) {
  return DivideBy255((pairs & 0xffu) * low + (((pairs >> 16) * high) << 16));
}

OIL_WIDE_LOOP
void BlendRow(const uint32_t* __restrict source, uint32_t* __restrict out, int n,
              const uint8_t tint[4]) {
  const uint32_t tr = tint[0], tg = tint[1], tb = tint[2], ta = tint[3];
  for (int i = 0; i < n; ++i) {
    // Source words hold R, G, B, A from the low byte up: pairs (R, B) and (G, A).
    const uint32_t p = source[i];
    const uint32_t rb = ScaleEach(p & kPair, tr, tb);
    const uint32_t ga = ScaleEach((p >> 8) & kPair, tg, ta);
    const uint32_t alpha = ga >> 16, keep = 255 - alpha;
    const uint32_t shownRB = DivideBy255(rb * alpha);
    const uint32_t shownG = DivideBy255((ga & 0xffu) * alpha);
    // Onto the target's pairs (B, R) and (G, A): R and B change places.
    const uint32_t shownBR = ((shownRB << 16) | (shownRB >> 16)) & kPair;
    const uint32_t under = out[i];
    const uint32_t br = shownBR + DivideBy255((under & kPair) * keep);
    const uint32_t gaOut = (shownG | (alpha << 16)) + DivideBy255(((under >> 8) & kPair) * keep);
    out[i] = br | (gaOut << 8);
  }
}

}  // namespace

void BlendPicture(const BlendSource& source, const BlendTarget& target, int x, int y,
                  const uint8_t tint[4]) {
  static_assert(std::endian::native == std::endian::little, "RGBA bytes read as one word");
  if (tint[3] == 0) return;
  const auto* row = reinterpret_cast<const uint32_t*>(source.rgba);
  for (int j = 0; j < source.height; ++j, row += source.width)
    BlendRow(row, target.pixels + static_cast<size_t>(target.pitch) * (y + j) + x, source.width,
             tint);
}

}  // namespace oil
