#include "platform/ui/LineBreakRules.h"

#include <string_view>

namespace oil {
namespace {

bool In(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

bool IsWide(char32_t c) { return c >= 0x2E80 && !(c >= 0xFF61 && c <= 0xFF9F); }
bool IsHiragana(char32_t c) { return c >= 0x3041 && c <= 0x309F; }
bool IsKatakana(char32_t c) { return (c >= 0x30A0 && c <= 0x30FF) || (c >= 0xFF66 && c <= 0xFF9F); }
bool IsKanji(char32_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF); }
bool IsLetterOrDigit(char32_t c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) ||
         (c >= 0xFF41 && c <= 0xFF5A);
}

// Closing marks, punctuation, small kana, the long-vowel mark and iteration marks.
bool MayNotStartALine(char32_t c) {
  return In(
      U"、。，．・：；？！ー～…‥）」』】〕〉》｝〙〗’”ゝゞヽヾ々〻"
      U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
      U",.!?;:)]}%",
      c);
}
bool MayNotEndALine(char32_t c) { return In(U"（「『【〔〈《｛〘〖‘“([{", c); }
bool EndsAClause(char32_t c) { return In(U"、。，．？！…）」』】〕〉》｝,.!?;:)]}", c); }

}  // namespace

bool LineBreakRules::IsPunctuation(char32_t c) { return EndsAClause(c); }

BreakQuality LineBreakRules::Between(char32_t before, char32_t after) {
  if (IsBlank(after) || MayNotStartALine(after) || MayNotEndALine(before))
    return BreakQuality::Never;
  if (IsBlank(before)) return BreakQuality::Clause;
  if (!IsWide(before) && !IsWide(after)) return BreakQuality::Never;  // inside a Latin word
  if (EndsAClause(before)) return BreakQuality::Clause;
  // お and ご before a kanji are its honorific prefix (お願い), not the end of a phrase.
  if (IsHiragana(before) && !(In(U"おご", before) && IsKanji(after)) &&
      (IsKanji(after) || IsKatakana(after) || IsLetterOrDigit(after) || MayNotEndALine(after)))
    return BreakQuality::Phrase;
  // After a particle or the te-form a new phrase starts, also in hiragana (して|くっつける),
  // unless a second particle follows (には, でも).
  if (In(U"をにがはへてでも", before) && IsHiragana(after) && !In(U"はもの", after))
    return BreakQuality::Phrase;
  return BreakQuality::Possible;
}

float LineBreakRules::Bonus(BreakQuality q) {
  switch (q) {
    case BreakQuality::Clause: return 0.7f;
    case BreakQuality::Phrase: return 0.6f;
    default: return 0;
  }
}

}  // namespace oil
