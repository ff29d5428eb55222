#pragma once
// Text conversions, most of them for Japanese: half-width to full-width katakana, katakana to
// hiragana, kanji numerals, full-width to half-width letters and digits, small searches and
// time texts. Text is UTF-8; every operation works on Unicode characters, not bytes.
#include <string>
#include <string_view>

class MyText {
 public:
  // Half-width katakana to full-width; a voiced or semi-voiced mark joins the letter before it
  // where that letter has a voiced form, and a leftover mark becomes "゛" or "゜".
  static std::string ConvertToZenkakuKana(std::string_view txt);
  // Katakana to hiragana; note that "ヴ" becomes "ぶ". Other characters are kept.
  static std::string ConvertToHiragana(std::string_view txt);
  // num from 0 to 99999 as kanji numerals: 0 is "", 10 is "十", 105 is "百○十五".
  // Outside that range the result is "" and an error naming the number is logged.
  static std::string ConvertKansuuji(int num);
  // Full-width digits, letters, colon and hyphen-minus to basic Latin; ideographic space to " ".
  static std::string ConvertToHankaku(std::string_view txt);
  // txt without any character that occurs in st.
  static std::string Banishies(std::string_view txt, std::string_view st);
  // The text between the last ")" and the "(" before it, or "" when there is no such pair.
  static std::string GetInParenthesis(std::string_view txt);
  // Whether any character of moj occurs in txt.
  static bool InString(std::string_view txt, std::string_view moj);
  static int CountChar(std::string_view s, char32_t c);
  // "hh:mm:ss.s" with hours unbounded; seconds rounded by the "00.0" format, so 59.96 reads
  // "00:00:60.0". The seconds' decimal separator is the device culture's ("00:00:05,5").
  static std::string GetTimeString(float tim);
  // "dd hh:mm:ss.s" with days unbounded.
  static std::string GetDateString(float tim);
};
