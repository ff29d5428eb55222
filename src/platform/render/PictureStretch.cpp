#include "platform/render/PictureStretch.h"

#include <cstddef>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define OIL_HAS_WIDE_LOOP 1
#else
#define OIL_HAS_WIDE_LOOP 0
#endif

namespace oil {
namespace {

constexpr int kWhole = 128;  // weights are in 128ths

// The two source rows blended channel by channel: row0 * (128 - weight) + row1 * weight.
void BlendRows(const uint8_t* row0, const uint8_t* row1, int weight, uint16_t* out, int n) {
  const int keep = kWhole - weight;
  for (int i = 0; i < n; ++i) out[i] = static_cast<uint16_t>(row0[i] * keep + row1[i] * weight);
}

// Each output pixel from its two blended source pixels, cut to whole levels by >> 14.
void BlendColumns(const uint16_t* blended, const LinearStretch::Column* at, uint32_t* out, int n) {
  for (int x = 0; x < n; ++x) {
    const uint16_t* a = blended + static_cast<ptrdiff_t>(at[x].index) * 4;
    const int keep = at[x].weights[0], next = at[x].weights[1];
    uint32_t pixel = 0;
    for (int c = 0; c < 4; ++c)
      pixel |= static_cast<uint32_t>((a[c] * keep + a[c + 4] * next) >> 14) << (8 * c);
    out[x] = pixel;
  }
}

#if OIL_HAS_WIDE_LOOP
// Two output pixels, x and x + 1, as four 32-bit channels in each half: each pixel's two
// source pixels (eight 16-bit channels) loaded together, their channels paired and
// multiplied-and-added with the weights.
[[gnu::target("avx2")]] inline __m256i TwoPixels(const uint16_t* blended,
                                                 const LinearStretch::Column* at, int x) {
  // Within each half: channels a0 a1 a2 a3 b0 b1 b2 b3 to a0 b0 a1 b1 a2 b2 a3 b3.
  const __m256i pair = _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15, 0, 1,
                                        8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
  auto load = [](const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); };
  const uint16_t* a = blended + static_cast<ptrdiff_t>(at[x].index) * 4;
  const uint16_t* b = blended + static_cast<ptrdiff_t>(at[x + 1].index) * 4;
  const __m256i pixels = _mm256_inserti128_si256(_mm256_castsi128_si256(load(a)), load(b), 1);
  const __m256i weights = _mm256_inserti128_si256(_mm256_castsi128_si256(load(at[x].weights)),
                                                  load(at[x + 1].weights), 1);
  return _mm256_srli_epi32(_mm256_madd_epi16(_mm256_shuffle_epi8(pixels, pair), weights), 14);
}

// BlendRows sixteen channels at a time.
[[gnu::target("avx2")]] void BlendRowsWide(const uint8_t* row0, const uint8_t* row1, int weight,
                                           uint16_t* out, int n) {
  const __m256i next = _mm256_set1_epi16(static_cast<short>(weight));
  const __m256i keep = _mm256_set1_epi16(static_cast<short>(kWhole - weight));
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m256i a =
        _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row0 + i)));
    const __m256i b =
        _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row1 + i)));
    const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(a, keep), _mm256_mullo_epi16(b, next));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), sum);
  }
  BlendRows(row0 + i, row1 + i, weight, out + i, n - i);
}

// BlendColumns four pixels at a time.
[[gnu::target("avx2")]] void BlendColumnsWide(const uint16_t* blended,
                                              const LinearStretch::Column* at, uint32_t* out,
                                              int n) {
  const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  int x = 0;
  for (; x + 4 <= n; x += 4) {
    // Halves: (x, x + 2) and (x + 1, x + 3), packed to bytes and put in order.
    const __m256i words =
        _mm256_packs_epi32(TwoPixels(blended, at, x), TwoPixels(blended, at, x + 2));
    const __m256i bytes = _mm256_packus_epi16(words, words);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                     _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(bytes, order)));
  }
  BlendColumns(blended, at + x, out + x, n - x);
}
#endif

}  // namespace

bool LinearStretch::WideLoopAvailable() {
#if OIL_HAS_WIDE_LOOP
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

// SDL's pixel centres: a step of the sizes' ratio in 16.16 fixed point, the first centre at
// half a step (rounded), less half a pixel. Those before the first source pixel take it
// whole; those past the last but one take the last whole.
std::vector<LinearStretch::Sample> LinearStretch::Samples(int sourceCount, int count) {
  const int64_t step = (static_cast<int64_t>(sourceCount) << 16) / count;
  int64_t at = ((step * 0x8000 + 0x8000) >> 16) - 0x8000;
  std::vector<Sample> samples(static_cast<size_t>(count));
  for (Sample& s : samples) {
    if (at < 0) s = {0, 0};
    else if ((at >> 16) > sourceCount - 2) s = {sourceCount - 2, kWhole};
    else s = {static_cast<int>(at >> 16), static_cast<int>((at >> 9) & (kWhole - 1))};
    at += step;
  }
  return samples;
}

LinearStretch::LinearStretch(const BlendSource& source, int width, int height, bool wide)
    : source_(source),
      wide_(wide && WideLoopAvailable()),
      rows_(Samples(source.height, height)),
      blended_(static_cast<size_t>(source.width) * 4) {
  for (const Sample& s : Samples(source.width, width)) {
    Column c;
    c.index = s.index;
    for (int k = 0; k < 8; k += 2) {
      c.weights[k] = static_cast<int16_t>(kWhole - s.weight);
      c.weights[k + 1] = static_cast<int16_t>(s.weight);
    }
    columns_.push_back(c);
  }
}

void LinearStretch::Row(int y, uint32_t* out) {
  const Sample row = rows_[static_cast<size_t>(y)];
  const auto* first = reinterpret_cast<const uint8_t*>(
      source_.pixels + static_cast<ptrdiff_t>(row.index) * source_.pitch);
  const uint8_t* second = first + static_cast<ptrdiff_t>(source_.pitch) * 4;
  const int channels = source_.width * 4, n = static_cast<int>(columns_.size());
#if OIL_HAS_WIDE_LOOP
  if (wide_) {
    BlendRowsWide(first, second, row.weight, blended_.data(), channels);
    BlendColumnsWide(blended_.data(), columns_.data(), out, n);
    return;
  }
#endif
  BlendRows(first, second, row.weight, blended_.data(), channels);
  BlendColumns(blended_.data(), columns_.data(), out, n);
}

}  // namespace oil
