/*
 * Converts text by decoding UTF-8 to code points, mapping or filtering them one at a time, and
 * encoding the result again. The kana conversions look a character up in one table and take the
 * one at the same position in its partner, so paired tables must keep the same order. Characters
 * outside the tables pass through unchanged. The time texts are built from number patterns
 * instead, with the minutes and seconds shared between the clock and the date form.
 */
#include "util/MyText.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/device/Culture.h"
#include "util/NumberFormat.h"
#include "util/Utf8.h"

namespace {

// Tables used position by position.
constexpr std::u32string_view HALF_VOICED =
    U"ｳﾞｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞ"
    U"ﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ";
// Entry v here stands for the two characters at 2 * v and 2 * v + 1 of HALF_VOICED.
constexpr std::u32string_view FULL_VOICED =
    U"ヴガギグゲゴザジズゼゾダヂヅデド"
    U"バビブベボパピプペポ";
constexpr std::u32string_view HALF_KANA =
    U"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉ"
    U"ﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝ"
    U"ｧｨｩｪｫｯｬｭｮﾞﾟｰ";
constexpr std::u32string_view FULL_KANA =
    U"アイウエオカキクケコサシスセソタチツテトナニヌネノ"
    U"ハヒフヘホマミムメモヤユヨラリルレロワヲン"
    U"ァィゥェォッャュョ゛゜ー";
// The long vowel mark "ー" is not in this table, so it survives the change to hiragana.
constexpr std::u32string_view KATAKANA =
    U"アイウエオカキクケコサシスセソタチツテトナニヌネノ"
    U"ハヒフヘホマミムメモヤユヨラリルレロワヲン"
    U"ガギグゲゴザジズゼゾダヂヅデド"
    U"バビブベボパピプペポヴ"
    U"ァィゥェォッャュョ";
constexpr std::u32string_view HIRAGANA =
    U"あいうえおかきくけこさしすせそたちつてとなにぬねの"
    U"はひふへほまみむめもやゆよらりるれろわをん"
    U"がぎぐげござじずぜぞだぢづでど"
    U"ばびぶべぼぱぴぷぺぽぶ"
    U"ぁぃぅぇぉっゃゅょ";
constexpr std::u32string_view KANJI_DIGITS = U"○一二三四五六七八九";
constexpr std::u32string_view KANJI_PLACES = U"十百千万";

// These checks catch uneven tables at build time. A missing character would shift the pairs after
// it, and a short target table would be read past its end.
static_assert(HALF_VOICED.size() == 2 * FULL_VOICED.size());
static_assert(HALF_KANA.size() == FULL_KANA.size());
static_assert(KATAKANA.size() == HIRAGANA.size());
static_assert(FULL_VOICED.size() == 26 && FULL_KANA.size() == 58 && KATAKANA.size() == 81);

constexpr int MAX_KANSUUJI = 99999;
// From the basic Latin signs U+0021..U+007E to their full-width forms U+FF01..U+FF5E.
constexpr char32_t FULL_WIDTH_SHIFT = U'\uFF01' - U'!';
constexpr char32_t IDEOGRAPHIC_SPACE = U'\u3000';

// The character at the same position of `to`, or c itself when `from` lacks it.
char32_t MapByTable(char32_t c, std::u32string_view from, std::u32string_view to) {
  size_t at = from.find(c);
  return at == std::u32string_view::npos ? c : to[at];
}

// Full-width digits, letters, colon and hyphen-minus: the signs that have a half-width twin.
bool IsFullWidthTarget(char32_t c) {
  return (c >= U'０' && c <= U'９') || (c >= U'Ａ' && c <= U'Ｚ') || (c >= U'ａ' && c <= U'ｚ') ||
         c == U'：' || c == U'－';
}

// Whole units of a time, truncated toward zero; saturates instead of overflowing.
int WholePart(float value) {
  // Converting NaN or a value outside the range of int is undefined behaviour, so both are dealt
  // with before the cast.
  if (std::isnan(value)) return 0;
  constexpr float limit = 2147483520.0f;  // the largest float below 2^31
  return static_cast<int>(std::fmax(-limit, std::fmin(limit, value)));
}

// Minutes and seconds; the seconds' decimal separator is the device culture's.
std::string ClockTail(float tim) {
  std::string seconds = FormatNumber(std::fmod(tim, 60.0f), "00.0");
  // FormatNumber writes '.' in every culture, so the separator is swapped in afterwards.
  size_t point = seconds.find('.');
  if (point != std::string::npos)
    seconds.replace(point, 1, oil::Culture::Current().DecimalSeparator());
  // The total minutes are reduced to the part within the hour; the callers write the hours
  // themselves.
  return FormatNumber(WholePart(tim / 60) % 60, "00") + ":" + seconds;
}

}  // namespace

std::string MyText::ConvertToZenkakuKana(std::string_view txt) {
  std::u32string in = Utf8::Decode(txt);
  std::u32string out;
  out.reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    bool joined = false;
    if (i + 1 < in.size()) {
      // Pairs are tried before single characters. Otherwise "ｶﾞ" would come out as "カ" and a loose
      // "゛" instead of "ガ".
      for (size_t v = 0; v < FULL_VOICED.size() && !joined; ++v) {
        if (in[i] == HALF_VOICED[2 * v] && in[i + 1] == HALF_VOICED[2 * v + 1]) {
          out += FULL_VOICED[v];
          // Skips the mark as well, since the loop itself only steps over the letter.
          ++i;
          joined = true;
        }
      }
    }
    if (!joined) out += MapByTable(in[i], HALF_KANA, FULL_KANA);
  }
  return Utf8::Encode(out);
}

std::string MyText::ConvertToHiragana(std::string_view txt) {
  std::u32string chars = Utf8::Decode(txt);
  for (char32_t& c : chars) c = MapByTable(c, KATAKANA, HIRAGANA);
  return Utf8::Encode(chars);
}

std::string MyText::ConvertKansuuji(int num) {
  if (num < 0 || num > MAX_KANSUUJI) {
    oil::Log::Error("ConvertKansuuji: " + std::to_string(num) + " is outside 0 to 99999");
    return "";
  }
  std::u32string out;
  std::string digits = std::to_string(num);
  // Works from the ones place upward, putting each piece in front. For 105 the pieces are "五",
  // "○十" and "百".
  for (size_t place = 0; place < digits.size(); ++place) {
    int digit = digits[digits.size() - 1 - place] - '0';
    std::u32string piece;
    // A one is left unwritten before a place sign, so 10 is "十" and not "一十"; in the ones place it
    // is kept.
    if (place == 0 || digit != 1) piece += KANJI_DIGITS[static_cast<size_t>(digit)];
    // Five digits at most reach this point, so place - 1 stays within the four place signs.
    if (place > 0) piece += KANJI_PLACES[place - 1];
    out.insert(0, piece);
  }
  // Drops the zero of the ones place: 20 is built as "二十○" and ends as "二十". For 0 this empties
  // the text.
  if (out.back() == KANJI_DIGITS[0]) out.pop_back();
  return Utf8::Encode(out);
}

std::string MyText::ConvertToHankaku(std::string_view txt) {
  std::u32string chars = Utf8::Decode(txt);
  for (char32_t& c : chars) {
    if (c == IDEOGRAPHIC_SPACE) c = U' ';
    else if (IsFullWidthTarget(c)) c -= FULL_WIDTH_SHIFT;
  }
  return Utf8::Encode(chars);
}

std::string MyText::Banishies(std::string_view txt, std::string_view st) {
  std::u32string banned = Utf8::Decode(st);
  std::u32string out;
  for (char32_t c : Utf8::Decode(txt))
    if (banned.find(c) == std::u32string::npos) out += c;
  return Utf8::Encode(out);
}

std::string MyText::GetInParenthesis(std::string_view txt) {
  size_t close = txt.rfind(')');
  // With ")" as the first byte nothing can stand before it, and close - 1 would wrap round to a
  // search of the whole text.
  if (close == std::string_view::npos || close == 0) return "";
  // Searching bytes is enough here, because in UTF-8 a parenthesis byte never occurs inside a
  // longer character. "a(b)c(d)" gives "d".
  size_t open = txt.rfind('(', close - 1);
  if (open == std::string_view::npos) return "";
  return std::string(txt.substr(open + 1, close - open - 1));
}

bool MyText::InString(std::string_view txt, std::string_view moj) {
  std::u32string chars = Utf8::Decode(txt);
  // An empty moj has no character to find, so the answer is false.
  for (char32_t c : Utf8::Decode(moj))
    if (chars.find(c) != std::u32string::npos) return true;
  return false;
}

int MyText::CountChar(std::string_view s, char32_t c) {
  int count = 0;
  for (char32_t each : Utf8::Decode(s))
    if (each == c) ++count;
  return count;
}

std::string MyText::GetTimeString(float tim) {
  // 3725.5 seconds give 1 hour, then 62 minutes reduced to 2, then 5.5 seconds: "01:02:05.5" where
  // the separator is a point.
  return FormatNumber(WholePart(tim / 3600), "00") + ":" + ClockTail(tim);
}

std::string MyText::GetDateString(float tim) {
  // Hours are reduced to those within the day, so 90061 seconds read "01 01:01:01.0" with a point
  // as separator.
  return FormatNumber(WholePart(tim / 86400), "00") + " " +
         FormatNumber(WholePart(tim / 3600) % 24, "00") + ":" + ClockTail(tim);
}
