#pragma once
// Where a line of text may break between two characters, and how good a place that is.
// Latin words break at blanks only. Japanese may break between any two characters except
// before a closing mark, small kana, the long-vowel and iteration marks or punctuation, and
// after an opening mark; the better places are after a blank or a clause's punctuation, and
// at the start of a phrase (hiragana followed by a kanji, katakana, digit or letter, or a
// particle followed by hiragana), so that words such as 新しい or 大きく stay whole where the
// line has room for it.
namespace oil {

enum class BreakQuality { Never = -1, Possible = 0, Phrase = 1, Clause = 2 };

class LineBreakRules {
 public:
  // The quality of a break between `before` and `after` (the next line would start with it).
  static BreakQuality Between(char32_t before, char32_t after);
  static bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
  // Marks that end a clause or a sentence (、。！？ and the like).
  static bool IsPunctuation(char32_t c);
  // How much a break of this quality is worth against a fuller line: a line broken at a
  // clause may be this much of the width shorter than one broken anywhere, and still win.
  static float Bonus(BreakQuality q);
  // Lines of this many characters or fewer (punctuation aside) at the end of a paragraph read
  // as cut off.
  static constexpr int ORPHAN_LENGTH = 2;
};

}  // namespace oil
