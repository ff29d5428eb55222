/*
 * Walks the bytes once, taking the sequence length from each lead byte and then folding in six
 * bits per continuation byte.
 */
#include "platform/core/Utf8Decode.h"

namespace oil {

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    // Yields the count of continuation bytes: 0xE3 >> 4 is 14, so two follow. A stray continuation
    // byte matches no pattern and gives -1.
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    char32_t c = extra == 0 ? b : extra == 1 ? b & 0x1F : extra == 2 ? b & 0x0F : b & 0x07;
    bool ok = extra >= 0;
    for (int k = 1; ok && k <= extra; ++k) {
      if (i + static_cast<size_t>(k) >= s.size()) {
        ok = false;
        break;
      }
      auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((n >> 6) != 2) {
        ok = false;
        break;
      }
      c = (c << 6) | (n & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are malformed too.
    static constexpr char32_t minimum[4] = {0, 0x80, 0x800, 0x10000};
    // ok is tested first because extra may be -1, which must not index the table.
    if (ok && (c < minimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) ok = false;
    if (!ok) {
      out.push_back(0xFFFD);
      // Only one byte is skipped, so a valid character right after a broken lead byte is still
      // read.
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

}  // namespace oil
