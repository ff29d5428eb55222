#pragma once
// The multilingual string order the cultures share, in three levels as dictionaries and
// phone keyboards sort: first the letters themselves (accents, case and kana kind ignored),
// then the accents (plain before accented), then case and width (lower case before upper
// case, hiragana before katakana, normal before full-width). Spaces and signs come before
// digits, digits before letters, Latin letters before other scripts; "ß", "æ", "œ" and "ĳ"
// sort as "ss", "ae", "oe" and "ij". Strings equal on all three levels fall back to their
// code points, so that only identical strings compare equal. A prefix comes first, which puts
// the empty string before every other.
#include <string_view>

namespace oil {

// Negative, zero or positive as a comes before, with or after b. lettersAfterZ are lower-case
// letters that the culture's alphabet puts, in that order, after z (with their upper cases).
int CollationCompare(std::string_view a, std::string_view b, std::u32string_view lettersAfterZ);

}  // namespace oil
