/*
 * Converts between UTF-8 bytes and code points, putting REPLACEMENT where the input is malformed.
 * Decoding accepts a sequence only after its length, continuation bytes and value have all been
 * checked, and encoding applies the same limits to the code points it is given.
 */
#include "util/Utf8.h"

namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      out += static_cast<char32_t>(lead);
      ++i;
      continue;
    }
    // A continuation byte cannot lead a sequence and gets length 0, which marks it malformed.
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    char32_t c = lead & (0x7F >> length);
    // The length is compared with the remaining text before any following byte is read.
    bool wellFormed = length > 0 && lead <= 0xF4 && i + length <= text.size();
    for (size_t k = 1; wellFormed && k < length; ++k) {
      auto b = static_cast<unsigned char>(text[i + k]);
      wellFormed = IsContinuation(b);
      c = (c << 6) | (b & 0x3F);
    }
    static constexpr char32_t smallestOf[] = {0, 0, 0x80, 0x800, 0x10000};
    // The minimum refuses values written in more bytes than they need, such as C0 80 for 0;
    // surrogates are refused too.
    wellFormed =
        wellFormed && c >= smallestOf[length] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
    if (wellFormed) {
      out += c;
      i += length;
    } else {
      out += REPLACEMENT;
      // Only one byte is skipped, so a valid character right after a broken one is still read. A
      // text ending in E3 81 yields two replacements.
      ++i;
    }
  }
  return out;
}

void Utf8::Append(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = REPLACEMENT;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // Four bits go into the lead and six into each following byte: U+3042 becomes E3 81 82.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Utf8::Encode(std::u32string_view chars) {
  std::string out;
  out.reserve(chars.size());
  for (char32_t c : chars) Append(out, c);
  return out;
}
