#include "platform/render/PictureBlend.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

// The row loops are kept free of branches so that the compiler makes them work on several
// pixels at once; on x86-64 a second build of each for AVX2 is picked at load time where
// present.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__linux__)
#define OIL_WIDE_LOOP [[gnu::target_clones("avx2", "default")]]
#else
#define OIL_WIDE_LOOP
#endif

namespace oil {
namespace {

// A pixel is worked on as two pairs of channels in the 16-bit halves of a word: (B, R) and
// (G, A) of the target, whose low byte is blue.
constexpr uint32_t kPair = 0x00ff00ffu;

// Both halves (each at most 255 * 255) / 255, cut down as an integer division cuts.
inline uint32_t DivideBy255(uint32_t x) {
  return ((x + 0x00010001u + ((x >> 8) & kPair)) >> 8) & kPair;
}

// Both halves times `factor` (at most 255), >> 8.
inline uint32_t ScaleBy256(uint32_t pairs, uint32_t factor) {
  return ((pairs * factor) >> 8) & kPair;
}

// The low channel of the pairs times `low`, the high one times `high`, each / 255.
inline uint32_t ScaleEach(uint32_t pairs, uint32_t low, uint32_t high) {
  return DivideBy255((pairs & 0xffu) * low + (((pairs >> 16) * high) << 16));
}

inline uint32_t SwapHalves(uint32_t pairs) { return ((pairs << 16) | (pairs >> 16)) & kPair; }

// The source's red and blue as the target's (B, R) pair.
template <SourceOrder kOrder>
inline uint32_t BlueRed(uint32_t p) {
  return kOrder == SourceOrder::BGRA ? p & kPair : SwapHalves(p & kPair);
}

template <SourceOrder kOrder>
[[gnu::always_inline]] inline void PlainRow(const uint32_t* __restrict source,
                                            uint32_t* __restrict out, int n) {
  for (int i = 0; i < n; ++i) {
    const uint32_t p = source[i], under = out[i];
    const uint32_t alpha = p >> 24, keep = 255 - alpha;
    const uint32_t br = BlueRed<kOrder>(p), g = (p >> 8) & 0xffu;
    const uint32_t blendedBR = ScaleBy256(br, alpha) + ScaleBy256(under & kPair, keep);
    const uint32_t blendedGA =
        ScaleBy256(g | 0x00ff0000u, alpha) + ScaleBy256((under >> 8) & kPair, keep);
    const uint32_t blended = blendedBR | (blendedGA << 8);
    const uint32_t whole = br | (g << 8) | (alpha << 24);
    out[i] = alpha == 0 ? under : alpha == 255 ? whole : blended;
  }
}

template <SourceOrder kOrder>
[[gnu::always_inline]] inline void TintedRow(const uint32_t* __restrict source,
                                             uint32_t* __restrict out, int n,
                                             const uint8_t tint[4]) {
  const uint32_t tg = tint[1], ta = tint[3];
  // The tints of the source's first pair, low channel first.
  const uint32_t tLow = kOrder == SourceOrder::BGRA ? tint[2] : tint[0];
  const uint32_t tHigh = kOrder == SourceOrder::BGRA ? tint[0] : tint[2];
  for (int i = 0; i < n; ++i) {
    const uint32_t p = source[i];
    const uint32_t first = ScaleEach(p & kPair, tLow, tHigh);
    const uint32_t ga = ScaleEach((p >> 8) & kPair, tg, ta);
    const uint32_t alpha = ga >> 16, keep = 255 - alpha;
    const uint32_t shownFirst = DivideBy255(first * alpha);
    const uint32_t shownBR = kOrder == SourceOrder::BGRA ? shownFirst : SwapHalves(shownFirst);
    const uint32_t shownG = DivideBy255((ga & 0xffu) * alpha);
    const uint32_t under = out[i];
    const uint32_t br = shownBR + DivideBy255((under & kPair) * keep);
    const uint32_t gaOut = (shownG | (alpha << 16)) + DivideBy255(((under >> 8) & kPair) * keep);
    out[i] = br | (gaOut << 8);
  }
}

// The same blends for a source of one colour (a plain panel, a fade): what the source gives
// each pixel is worked out once, as the loops above work it out for every pixel.
template <SourceOrder kOrder>
[[gnu::always_inline]] inline void PlainColourRow(uint32_t p, uint32_t* __restrict out, int n) {
  const uint32_t alpha = p >> 24, keep = 255 - alpha;
  const uint32_t br = BlueRed<kOrder>(p), g = (p >> 8) & 0xffu;
  if (alpha == 0) return;
  if (alpha == 255) {
    std::fill(out, out + n, br | (g << 8) | (alpha << 24));
    return;
  }
  const uint32_t sourceBR = ScaleBy256(br, alpha), sourceGA = ScaleBy256(g | 0x00ff0000u, alpha);
  for (int i = 0; i < n; ++i) {
    const uint32_t under = out[i];
    out[i] = (sourceBR + ScaleBy256(under & kPair, keep)) |
             ((sourceGA + ScaleBy256((under >> 8) & kPair, keep)) << 8);
  }
}

template <SourceOrder kOrder>
[[gnu::always_inline]] inline void TintedColourRow(uint32_t p, uint32_t* __restrict out, int n,
                                                   const uint8_t tint[4]) {
  const uint32_t tLow = kOrder == SourceOrder::BGRA ? tint[2] : tint[0];
  const uint32_t tHigh = kOrder == SourceOrder::BGRA ? tint[0] : tint[2];
  const uint32_t first = ScaleEach(p & kPair, tLow, tHigh);
  const uint32_t ga = ScaleEach((p >> 8) & kPair, tint[1], tint[3]);
  const uint32_t alpha = ga >> 16, keep = 255 - alpha;
  const uint32_t shownFirst = DivideBy255(first * alpha);
  const uint32_t shownBR = kOrder == SourceOrder::BGRA ? shownFirst : SwapHalves(shownFirst);
  const uint32_t shownGA = DivideBy255((ga & 0xffu) * alpha) | (alpha << 16);
  for (int i = 0; i < n; ++i) {
    const uint32_t under = out[i];
    out[i] = (shownBR + DivideBy255((under & kPair) * keep)) |
             ((shownGA + DivideBy255(((under >> 8) & kPair) * keep)) << 8);
  }
}

using RowBlend = void (*)(const uint32_t*, uint32_t*, int, const uint8_t*);

OIL_WIDE_LOOP void PlainRowRGBA(const uint32_t* s, uint32_t* o, int n, const uint8_t*) {
  PlainRow<SourceOrder::RGBA>(s, o, n);
}
OIL_WIDE_LOOP void PlainRowBGRA(const uint32_t* s, uint32_t* o, int n, const uint8_t*) {
  PlainRow<SourceOrder::BGRA>(s, o, n);
}
OIL_WIDE_LOOP void TintedRowRGBA(const uint32_t* s, uint32_t* o, int n, const uint8_t* t) {
  TintedRow<SourceOrder::RGBA>(s, o, n, t);
}
OIL_WIDE_LOOP void TintedRowBGRA(const uint32_t* s, uint32_t* o, int n, const uint8_t* t) {
  TintedRow<SourceOrder::BGRA>(s, o, n, t);
}

OIL_WIDE_LOOP void PlainColourRowRGBA(const uint32_t* s, uint32_t* o, int n, const uint8_t*) {
  PlainColourRow<SourceOrder::RGBA>(*s, o, n);
}
OIL_WIDE_LOOP void PlainColourRowBGRA(const uint32_t* s, uint32_t* o, int n, const uint8_t*) {
  PlainColourRow<SourceOrder::BGRA>(*s, o, n);
}
OIL_WIDE_LOOP void TintedColourRowRGBA(const uint32_t* s, uint32_t* o, int n, const uint8_t* t) {
  TintedColourRow<SourceOrder::RGBA>(*s, o, n, t);
}
OIL_WIDE_LOOP void TintedColourRowBGRA(const uint32_t* s, uint32_t* o, int n, const uint8_t* t) {
  TintedColourRow<SourceOrder::BGRA>(*s, o, n, t);
}

// Every row the same row, of one colour all along.
bool OneColour(const BlendSource& source) {
  return source.pitch == 0 && source.width > 0 &&
         std::all_of(source.pixels, source.pixels + source.width,
                     [first = source.pixels[0]](uint32_t p) { return p == first; });
}

}  // namespace

void BlendPicture(const BlendSource& source, const BlendTarget& target, int x, int y,
                  const uint8_t tint[4]) {
  static_assert(std::endian::native == std::endian::little, "RGBA bytes read as one word");
  if (tint[3] == 0) return;
  const bool tinted = (tint[0] & tint[1] & tint[2] & tint[3]) != 255;
  const bool rgba = source.order == SourceOrder::RGBA;
  const RowBlend blend = OneColour(source)
                             ? (tinted ? (rgba ? TintedColourRowRGBA : TintedColourRowBGRA)
                                       : (rgba ? PlainColourRowRGBA : PlainColourRowBGRA))
                             : (tinted ? (rgba ? TintedRowRGBA : TintedRowBGRA)
                                       : (rgba ? PlainRowRGBA : PlainRowBGRA));
  const uint32_t* row = source.pixels;
  uint32_t* out = target.pixels + static_cast<ptrdiff_t>(target.pitch) * y + x;
  for (int j = 0; j < source.height; ++j, row += source.pitch, out += target.pitch)
    blend(row, out, source.width, tint);
}

void CopyPicture(const BlendSource& source, const BlendTarget& target, int x, int y) {
  const uint32_t* row = source.pixels;
  uint32_t* out = target.pixels + static_cast<ptrdiff_t>(target.pitch) * y + x;
  const size_t bytes = static_cast<size_t>(source.width) * sizeof(uint32_t);
  for (int j = 0; j < source.height; ++j, row += source.pitch, out += target.pitch)
    std::memcpy(out, row, bytes);
}

}  // namespace oil
