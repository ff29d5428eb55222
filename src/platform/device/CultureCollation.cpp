/*
 * Decodes both strings and turns each character into one or more elements that carry a weight for
 * each of three levels. The element lists are then compared over their full length one level at a
 * time, so an accent or capital matters only when all the letters agree. A culture's own letters
 * enter while the elements are built, which leaves the comparison itself the same for every
 * culture. Byte order settles what remains.
 */
#include "platform/device/CultureCollation.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Utf8Decode.h"

namespace oil {
namespace {

// One sorting position. A character such as "æ" produces two of these, so element counts can
// differ from character counts.
struct Element {
  uint32_t primary;
  uint32_t secondary;  // 0 for a plain letter, else the accented letter itself
  uint32_t tertiary;   // 0 lower case; 1 upper case or katakana; +2 full-width
};

// The numeric values are the sort order of the groups, since they fill the top byte of a primary
// weight.
enum Group : uint32_t { SIGN = 1, DIGIT = 2, LATIN = 3, OTHER = 4 };
// weight must stay below 2^24 or it would spill into the group; code points end at 0x10FFFF and
// fit.
constexpr uint32_t Primary(Group g, uint32_t weight) { return (g << 24) | weight; }

// Base letter of U+00C0..U+017F: a letter, '1' "ae", '2' "ss", '3' "oe", '4' "ij",
// '.' a sign, '#' a letter of its own.
constexpr std::string_view LATIN_BASE =
    "aaaaaa1ceeeeiiiidnooooo.ouuuuy#2aaaaaa1ceeeeiiiidnooooo.ouuuuy#y"
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii44jjkkklllllll"
    "lllnnnnnnnnnoooooo33rrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";
constexpr char32_t LATIN_FIRST = 0xC0;

// From U+0100 on, capitals and small letters alternate. Usually the even code is the capital
// (U+0100, U+0101), but between U+0139 and U+0148 and after U+0178 it is the odd one. The codes
// tested singly break that pattern. Below U+0100 the capitals form a block, with the
// multiplication sign U+00D7 in its midst.
bool IsUpperExtended(char32_t c) {
  if (c < 0x100) return c < 0xDF && c != 0xD7;
  if (c == 0x178) return true;
  if (c == 0x138 || c == 0x149 || c == 0x17F) return false;
  bool oddIsUpper = (c > 0x138 && c < 0x149) || c > 0x178;
  return (c % 2 == 1) == oddIsUpper;
}

char32_t LowerExtended(char32_t c) {
  if (!IsUpperExtended(c)) return c;
  if (c == 0x178) return 0xFF;
  // U+00C4 becomes U+00E4 and U+0100 becomes U+0101.
  return c < 0x100 ? c + 0x20 : c + 1;
}

// Upper case of Greek and Cyrillic folded to lower case, with whether it was upper.
char32_t LowerOtherScript(char32_t c, bool& upper) {
  upper = true;
  if (c >= 0x391 && c <= 0x3A9) return c + 0x20;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  upper = false;
  return c;
}

void AppendLatin(char32_t lower, uint32_t secondary, uint32_t tertiary,
                 std::u32string_view lettersAfterZ, std::vector<Element>& out) {
  // A letter listed by the culture gets a weight from 26 up, past z at 25: in a list "åäö", "ä"
  // weighs 27. Its secondary weight is 0 because there it is a letter of its own, not an accented
  // one.
  size_t tailored = lettersAfterZ.find(lower);
  if (tailored != std::u32string_view::npos) {
    out.push_back({Primary(LATIN, 26 + static_cast<uint32_t>(tailored)), 0, tertiary});
    return;
  }
  out.push_back({Primary(LATIN, lower - U'a'), secondary, tertiary});
}

void AppendElements(char32_t c, std::u32string_view lettersAfterZ, std::vector<Element>& out) {
  uint32_t width = 0;
  if (c >= 0xFF01 && c <= 0xFF5E) {
    // Full-width forms lie 0xFEE0 above ASCII: U+FF21 becomes "A" and ends with tertiary 3, 2 for
    // width and 1 for the capital.
    c -= 0xFF01 - 0x21;
    width = 2;
  } else if (c == 0x3000) {
    c = U' ';
    width = 2;
  }
  if (c >= U'0' && c <= U'9') {
    out.push_back({Primary(DIGIT, c - U'0'), 0, width});
  } else if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) {
    bool upper = c <= U'Z';
    AppendLatin(upper ? c + 0x20 : c, 0, width + (upper ? 1 : 0), lettersAfterZ, out);
  } else if (c >= LATIN_FIRST && c < LATIN_FIRST + LATIN_BASE.size()) {
    char base = LATIN_BASE[c - LATIN_FIRST];
    char32_t lower = LowerExtended(c);
    uint32_t tertiary = IsUpperExtended(c) ? 1 : 0;
    if (base == '.') {
      out.push_back({Primary(SIGN, c), 0, 0});
    } else if (base == '#' || lettersAfterZ.find(lower) != std::u32string_view::npos) {
      // Starting at 0x1000 places these letters behind z and the culture's listed letters.
      if (base == '#') out.push_back({Primary(LATIN, 0x1000 + lower), 0, tertiary});
      else AppendLatin(lower, 0, tertiary, lettersAfterZ, out);
    } else if (base >= 'a') {
      // The lower-case form serves as the accent weight, so "É" and "é" tie on accents and differ
      // only in case.
      AppendLatin(static_cast<char32_t>(base), lower, tertiary, lettersAfterZ, out);
    } else {
      static constexpr std::string_view EXPANSIONS[] = {"ae", "ss", "oe", "ij"};
      std::string_view letters = EXPANSIONS[base - '1'];
      // Only the first half carries the secondary weight. That is enough to sort "æ" after "ae"
      // once the letters tie.
      AppendLatin(static_cast<char32_t>(letters[0]), lower, tertiary, lettersAfterZ, out);
      AppendLatin(static_cast<char32_t>(letters[1]), 0, tertiary, lettersAfterZ, out);
    }
  } else if (c < 0x80 || (c >= 0xA0 && c < 0xC0) || (c >= 0x2000 && c < 0x2070) ||
             (c >= 0x3000 && c < 0x3040)) {
    // Letters and digits were taken out above, so the ASCII left here is signs, spaces and control
    // characters.
    out.push_back({Primary(SIGN, c), 0, width});
  } else if (c >= 0x30A1 && c <= 0x30F6) {
    // U+30A2 minus 0x60 is U+3042, the same syllable in hiragana; the tertiary 1 then puts
    // katakana second.
    out.push_back({Primary(OTHER, c - 0x60), 0, 1});  // katakana sorts with its hiragana
  } else {
    bool upper = false;
    char32_t lower = LowerOtherScript(c, upper);
    out.push_back({Primary(OTHER, lower), 0, upper ? 1u : 0u});
  }
}

std::vector<Element> Elements(std::string_view text, std::u32string_view lettersAfterZ) {
  std::vector<Element> out;
  for (char32_t c : DecodeUtf8(text)) AppendElements(c, lettersAfterZ, out);
  return out;
}

template <class Level>
int CompareLevel(const std::vector<Element>& a, const std::vector<Element>& b, Level level) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    uint32_t x = level(a[i]), y = level(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  // When one list is a prefix of the other, the shorter sorts first. This can only decide the
  // primary pass, as lists of unequal length never get past it.
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

int CollationCompare(std::string_view a, std::string_view b, std::u32string_view lettersAfterZ) {
  std::vector<Element> x = Elements(a, lettersAfterZ), y = Elements(b, lettersAfterZ);
  // "Ab" against "aa" is settled here by b and a, whatever the case; "a" against "A" ties twice
  // and is settled by the tertiary weights 0 and 1.
  if (int c = CompareLevel(x, y, [](const Element& e) { return e.primary; })) return c;
  if (int c = CompareLevel(x, y, [](const Element& e) { return e.secondary; })) return c;
  if (int c = CompareLevel(x, y, [](const Element& e) { return e.tertiary; })) return c;
  // Comparing the bytes of well-formed UTF-8 gives code point order, and only identical strings
  // return 0.
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

}  // namespace oil
