/*
 * Checks text helpers for Japanese and plain text: conversion between kana and character widths,
 * numbers in kanji, time and date texts, text in parentheses and searches by character. Most tests
 * are tables of input and expected output run through one loop, with the input printed on failure.
 * The time texts depend on the current culture, so those tests set it first. Input is UTF-8, and
 * the helpers must treat a multi-byte character as one unit.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/core/Log.h"
#include "support/CultureScope.h"
#include "util/MyText.h"

namespace {

struct Conversion {
  const char* input;
  const char* expected;
};

// Takes a plain function pointer, so it serves any converter from a string view to a string.
void ExpectConversions(std::string (*convert)(std::string_view),
                       std::initializer_list<Conversion> cases) {
  for (const Conversion& c : cases) EXPECT_EQ(convert(c.input), c.expected) << c.input;
}

// In half-width text a voiced letter is two characters, the letter and its mark. They join into
// one full-width letter only if that letter has such a form; otherwise both are widened
// separately.
TEST(MyTextTest, ConvertToZenkakuKana) {
  ExpectConversions(MyText::ConvertToZenkakuKana,
                    {
                        Conversion{"ｶﾞｷﾞ", "ガギ"},
                        Conversion{"ｱﾞ", "ア゛"},  // no voiced form: the mark stays, full-width
                        Conversion{"ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ", "パピプペポ"},
                        Conversion{"ｳﾞｧｲｵﾘﾝ", "ヴァイオリン"},
                        Conversion{"ｶﾟ", "カ゜"},  // semi-voiced mark on a letter that only voices
                        Conversion{"ﾞｶ", "゛カ"},  // a mark before its letter does not join
                        Conversion{"ｶﾞﾞ", "ガ゛"},
                        Conversion{"ｺｰﾋｰ ｯｬｭｮ", "コーヒー ッャュョ"},
                        Conversion{"abc ｶﾅ 漢字 ｡", "abc カナ 漢字 ｡"},  // outside the tables: kept
                        Conversion{"", ""},
                    });
}

// Only full-width katakana changes; the half-width ｶ in the last case stays, so such text must go
// through ConvertToZenkakuKana first.
TEST(MyTextTest, ConvertToHiragana) {
  ExpectConversions(
      MyText::ConvertToHiragana,
      {
          Conversion{"カタカナabc", "かたかなabc"},
          Conversion{"ガギグゲゴパピプペポ", "がぎぐげごぱぴぷぺぽ"},
          Conversion{"ヴ", "ぶ"},
          Conversion{"ァィゥェォッャュョ", "ぁぃぅぇぉっゃゅょ"},
          Conversion{"コーヒー", "こーひー"},  // the long mark is not katakana of the table
          Conversion{"ひらがな漢字ｶ", "ひらがな漢字ｶ"},
      });
}

// From the highest non-zero digit down, a digit is written before its unit. A 1 before a unit is
// dropped, a 0 before a unit becomes ○, and a 0 in the ones place writes nothing. So 105 is 百,
// then ○十, then 五, and 0 gives an empty text.
TEST(MyTextTest, ConvertKansuuji) {
  struct Case {
    int num;
    const char* expected;
  };
  for (const Case& c : {
           Case{0, ""},
           Case{1, "一"},
           Case{7, "七"},
           Case{10, "十"},
           Case{11, "十一"},
           Case{20, "二十"},
           Case{25, "二十五"},
           Case{100, "百○十"},
           Case{105, "百○十五"},
           Case{111, "百十一"},
           Case{3000, "三千○百○十"},
           Case{10000, "万○千○百○十"},
           Case{12345, "万二千三百四十五"},
           Case{99999, "九万九千九百九十九"},
       }) {
    EXPECT_EQ(MyText::ConvertKansuuji(c.num), c.expected) << c.num;
  }
}

TEST(MyTextTest, ConvertKansuujiOutOfRangeIsEmptyAndLogged) {
  // The range ends at 99999. The last value is the smallest int, written as a difference because
  // 2147483648 does not fit an int.
  for (int num : {-1, 100000, -2147483647 - 1}) {
    oil::Log::StartRecording();
    EXPECT_EQ(MyText::ConvertKansuuji(num), "") << num;
    EXPECT_TRUE(oil::Log::Contains(oil::LogLevel::Error, std::to_string(num))) << num;
    oil::Log::StopRecording();
  }
}

// Letters, digits, the wide space, the colon and the minus become ASCII; kanji and half-width kana
// pass through unchanged.
TEST(MyTextTest, ConvertToHankaku) {
  ExpectConversions(MyText::ConvertToHankaku,
                    {
                        Conversion{"ＡＢＣ　１２３", "ABC 123"},
                        Conversion{"ａｚＡＺ０９：－", "azAZ09:-"},
                        Conversion{"ＴＥＬ：０３－１２３４", "TEL:03-1234"},
                        // Other full-width signs are outside the pattern and stay.
                        Conversion{"！？（１）", "！？（1）"},
                        Conversion{"日本語ｶﾅ abc", "日本語ｶﾅ abc"},
                    });
}

TEST(MyTextTest, TimeAndDateStrings) {
  // Fixes the decimal point, which would otherwise follow the culture the tests run under.
  CultureScope culture("C");
  struct Case {
    float tim;
    const char* time;
    const char* date;
  };
  // Hours in the time text grow past 24, while the date text moves whole days to the front: 90061
  // s is 25:01:01 or 1 day and 01:01:01, and 360000 s is 100 hours or 4 days and 4 hours.
  for (const Case& c : {
           Case{0, "00:00:00.0", "00 00:00:00.0"},
           Case{3725.5f, "01:02:05.5", "00 01:02:05.5"},
           Case{59.96f, "00:00:60.0", "00 00:00:60.0"},  // the format rounds the seconds up
           Case{59.94f, "00:00:59.9", "00 00:00:59.9"},
           Case{0.05f, "00:00:00.1", "00 00:00:00.1"},
           Case{3599.9f, "00:59:59.9", "00 00:59:59.9"},
           Case{86399, "23:59:59.0", "00 23:59:59.0"},
           Case{90061, "25:01:01.0", "01 01:01:01.0"},
           Case{360000, "100:00:00.0", "04 04:00:00.0"},
           Case{86400 * 12 + 7200.5f, "290:00:00.5", "12 02:00:00.5"},
       }) {
    EXPECT_EQ(MyText::GetTimeString(c.tim), c.time) << c.tim;
    EXPECT_EQ(MyText::GetDateString(c.tim), c.date) << c.tim;
  }
}

// Both times end in .5, which a float holds exactly, so the rows differ only by the separator.
struct SeparatorCase {
  const char* culture;
  const char* time;  // GetTimeString(3725.5)
  const char* date;  // GetDateString(90061.5)
};

TEST(MyTextTest, TimeTextsUseTheCulturesDecimalSeparator) {
  for (const SeparatorCase& c : {
           SeparatorCase{"C", "01:02:05.5", "01 01:01:01.5"},
           SeparatorCase{"en_US", "01:02:05.5", "01 01:01:01.5"},
           SeparatorCase{"de_DE", "01:02:05,5", "01 01:01:01,5"},
           SeparatorCase{"ja_JP", "01:02:05.5", "01 01:01:01.5"},
           SeparatorCase{"fr_FR", "01:02:05,5", "01 01:01:01,5"},
       }) {
    // Lives for one pass of the loop, so it must be made before the two calls that depend on it.
    CultureScope culture(c.culture);
    EXPECT_EQ(MyText::GetTimeString(3725.5f), c.time) << c.culture;
    EXPECT_EQ(MyText::GetDateString(90061.5f), c.date) << c.culture;
  }
}

// The result runs from the last "(" to the last ")", which is why "(a(b)" gives "b" but "(a)b)"
// gives "a)b". Without such a pair it is empty, the same as for "()".
TEST(MyTextTest, GetInParenthesis) {
  ExpectConversions(MyText::GetInParenthesis,
                    {
                        Conversion{"Yes(120)", "120"},
                        Conversion{"Yes", ""},
                        Conversion{")", ""},
                        Conversion{"a)", ""},
                        Conversion{"()", ""},
                        Conversion{"(a)(b)", "b"},
                        Conversion{"(a(b)", "b"},
                        Conversion{"(a)b)", "a)b"},  // inner ")" is plain text
                        Conversion{"(x)tail", "x"},
                        Conversion{"はい(４０)", "４０"},
                    });
}

TEST(MyTextTest, SearchesWorkOnCharacters) {
  // The second argument is a set of characters to remove, not a text to find; the next line
  // removes two different marks with one call.
  EXPECT_EQ(MyText::Banishies("a-b-c", "-"), "abc");
  EXPECT_EQ(MyText::Banishies("あ・い、う", "・、"), "あいう");
  EXPECT_EQ(MyText::Banishies("abc", ""), "abc");
  EXPECT_EQ(MyText::CountChar("a-b-c", U'-'), 2);
  EXPECT_EQ(MyText::CountChar("ああいあ", U'あ'), 3);
  EXPECT_EQ(MyText::CountChar("", U'a'), 0);
  // True needs just one shared character: "xyc" is not part of "abc", but both have c.
  EXPECT_FALSE(MyText::InString("abc", "xyz"));
  EXPECT_TRUE(MyText::InString("abc", "xyc"));
  EXPECT_TRUE(MyText::InString("かな", "な"));
  // "あ" and "ぃ" share their first two UTF-8 bytes; only whole characters match.
  EXPECT_FALSE(MyText::InString("あ", "ぃ"));
  // An empty set has no character to find, unlike the usual substring search, where an empty text
  // matches.
  EXPECT_FALSE(MyText::InString("abc", ""));
}

}  // namespace
