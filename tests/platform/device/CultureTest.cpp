/*
 * Checks how a Culture is chosen, from locale variables, a name or a list of tags, and how the
 * chosen one writes and reads dates, gives its decimal separator and orders strings. A culture
 * covers three concerns, numbers, dates and order, and each may come from a different locale;
 * Describe shows which did. The environment tests go through FromFake, which lends its variables
 * to FakeGetenv for the length of one call. Tests of the log note record around that call, since
 * the note is written while the culture is being chosen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/Culture.h"

namespace {

using namespace std::chrono;
using oil::Culture;

struct Environment {
  std::map<std::string, std::string> variables;
};

// FromEnvironment takes a plain function; the fake environment of the running test sits here.
Environment* fakeEnvironment = nullptr;
// Works only inside FromFake, which sets the pointer it follows. A variable set to "" comes back
// as an empty string and not as null, which the case with an empty LC_ALL relies on.
const char* FakeGetenv(const char* variable) {
  auto it = fakeEnvironment->variables.find(variable);
  return it == fakeEnvironment->variables.end() ? nullptr : it->second.c_str();
}

// The environment is taken by value, so the global points at a parameter that lives until the
// return. It is set back to null before that, or it would be left dangling.
Culture FromFake(Environment environment) {
  fakeEnvironment = &environment;
  Culture culture = Culture::FromEnvironment(FakeGetenv);
  fakeEnvironment = nullptr;
  return culture;
}

// The separator follows the numbers concern alone. The description is a single tag when all three
// concerns agree, and otherwise names each.
struct EnvironmentCase {
  Environment environment;
  std::string described;
  std::string separator;
};

// LC_ALL overrides LANG, but an empty LC_ALL is passed over. A variable for one concern changes
// just that one: LANG=ja_JP with LC_NUMERIC=de_DE gives the comma of de-DE, while dates and order
// stay ja-JP. The encoding and a modifier such as @euro do not affect the choice.
TEST(CultureTest, EnvironmentPicksEachConcernLikeADesktopProgram) {
  for (const EnvironmentCase& c : {
           EnvironmentCase{{}, "invariant", "."},
           EnvironmentCase{{{{"LANG", "C"}}}, "invariant", "."},
           EnvironmentCase{{{{"LANG", "POSIX"}}}, "invariant", "."},
           EnvironmentCase{{{{"LANG", "C.UTF-8"}}}, "invariant", "."},
           EnvironmentCase{{{{"LANG", "de_DE.UTF-8"}}}, "de-DE", ","},
           EnvironmentCase{{{{"LANG", "de_AT.UTF-8@euro"}}}, "de-AT", ","},
           EnvironmentCase{
               {{{"LANG", "de_LU.UTF-8"}}}, "de-DE", ","},  // the language's main region
           EnvironmentCase{{{{"LANG", "ja_JP.UTF-8"}}}, "ja-JP", "."},
           EnvironmentCase{{{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}}}, "fr-FR", ","},
           EnvironmentCase{{{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", ""}}}, "de-DE", ","},
           EnvironmentCase{{{{"LANG", "ja_JP.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}}},
                           "numbers de-DE, dates ja-JP, order ja-JP",
                           ","},
           EnvironmentCase{
               {{{"LANG", "en_US.UTF-8"}, {"LC_TIME", "de_DE"}, {"LC_COLLATE", "sv_SE"}}},
               "numbers en-US, dates de-DE, order sv-SE",
               "."},
       }) {
    Culture culture = FromFake(c.environment);
    EXPECT_EQ(culture.Describe(), c.described) << c.described;
    EXPECT_EQ(culture.DecimalSeparator(), c.separator) << c.described;
  }
}

TEST(CultureTest, AnUnknownLocaleFallsBackToInvariantWithANoteNotAnError) {
  oil::Log::StartRecording();
  Culture culture = FromFake({{{"LANG", "xx_YY.UTF-8"}}});
  oil::Log::StopRecording();
  EXPECT_EQ(culture.Describe(), "invariant");
  EXPECT_TRUE(oil::Log::Contains(oil::LogLevel::Info, "xx_YY.UTF-8"));
  // The note is expected at Info level; this loop makes sure that no error is logged beside it.
  for (const oil::LogLine& line : oil::Log::Recorded())
    EXPECT_NE(line.level, oil::LogLevel::Error) << line.text;
}

// The note names what falls back because of the unknown name, and only that; the culture's
// description that follows agrees with it.
TEST(CultureTest, TheNoteNamesOnlyTheConcernsThatFallBack) {
  struct Case {
    Environment environment;
    std::string note;
    std::string described;
  };
  // In the first case only order falls back, since LANG still supplies numbers and dates. In the
  // second LANG is unknown, but LC_TIME covers dates, so the note lists numbers and order only.
  for (const Case& c : {
           Case{{{{"LANG", "de_DE.UTF-8"}, {"LC_COLLATE", "tr_TR.UTF-8"}}},
                "no culture rules for LC_COLLATE=\"tr_TR.UTF-8\"; order follows the invariant "
                "culture",
                "numbers de-DE, dates de-DE, order invariant"},
           Case{{{{"LANG", "xx_YY"}, {"LC_TIME", "de_DE"}}},
                "no culture rules for LANG=\"xx_YY\"; numbers and order follow the invariant "
                "culture",
                "numbers invariant, dates de-DE, order invariant"},
           Case{{{{"LC_ALL", "xx_YY"}}},
                "no culture rules for LC_ALL=\"xx_YY\"; numbers, dates and order follow the "
                "invariant culture",
                "invariant"},
       }) {
    oil::Log::StartRecording();
    Culture culture = FromFake(c.environment);
    oil::Log::StopRecording();
    // One unknown variable gives one line, however many concerns it decides. The assertion also
    // guards the access to the first line below.
    ASSERT_EQ(oil::Log::Recorded().size(), 1u) << c.note;
    EXPECT_EQ(oil::Log::Recorded()[0].text, c.note);
    EXPECT_EQ(culture.Describe(), c.described);
  }
}

TEST(CultureTest, SetCurrentOverridesUntilReset) {
  Culture::SetCurrent(*Culture::Named("de_DE"));
  EXPECT_EQ(Culture::Current().DecimalSeparator(), ",");
  Culture::SetCurrent(Culture::Invariant());
  EXPECT_EQ(Culture::Current().DecimalSeparator(), ".");
  // The current culture is shared by the whole process, so the override is dropped here before
  // other tests run.
  Culture::ResetCurrent();
  EXPECT_FALSE(Culture::Named("xx"));
  EXPECT_FALSE(Culture::Named(""));
}

// Each text is both the expected output and the input read back, so padding, separators and spaces
// must match exactly.
struct DateTimeCase {
  const char* culture;
  const char* afternoon;  // 2024-03-09 17:05:42
  const char* morning;    // 2024-11-23 00:07:03
};

TEST(CultureTest, DefaultDateTimeFormReadsBackToTheSecond) {
  // The two times differ in what they reveal. The first has a one-digit day and month, which shows
  // padding, and an hour past noon. The second is just after midnight: hour 0 is 12 AM in en_US, 0
  // in ja_JP and 00 in de_DE.
  const sys_seconds afternoon = sys_days{2024y / March / 9} + 17h + 5min + 42s;
  const sys_seconds morning = sys_days{2024y / November / 23} + 0h + 7min + 3s;
  for (const DateTimeCase& c : {
           DateTimeCase{"C", "03/09/2024 17:05:42", "11/23/2024 00:07:03"},
           DateTimeCase{"en_US", "3/9/2024 5:05:42 PM", "11/23/2024 12:07:03 AM"},
           DateTimeCase{"de_DE", "09.03.2024 17:05:42", "23.11.2024 00:07:03"},
           DateTimeCase{"ja_JP", "2024/03/09 17:05:42", "2024/11/23 0:07:03"},
           DateTimeCase{"fr_FR", "09/03/2024 17:05:42", "23/11/2024 00:07:03"},
           DateTimeCase{"ko_KR", "2024-03-09 오후 5:05:42", "2024-11-23 오전 12:07:03"},
           DateTimeCase{"fi_FI", "9.3.2024 17.05.42", "23.11.2024 0.07.03"},
       }) {
    Culture culture = *Culture::Named(c.culture);
    EXPECT_EQ(culture.FormatDateTime(afternoon), c.afternoon) << c.culture;
    EXPECT_EQ(culture.FormatDateTime(morning), c.morning) << c.culture;
    EXPECT_EQ(culture.ParseDateTime(c.afternoon), afternoon) << c.culture;
    EXPECT_EQ(culture.ParseDateTime(c.morning), morning) << c.culture;
  }
}

// Strict does not mean equal to the written form: en_US also takes a lower-case "pm" and leading
// zeros. In de_DE, though, the day "1" without its zero is refused.
TEST(CultureTest, ParsingIsStrict) {
  Culture us = *Culture::Named("en_US");
  EXPECT_EQ(us.ParseDateTime("3/9/2024 5:05:42 pm"),
            sys_days{2024y / March / 9} + 17h + 5min + 42s);
  EXPECT_EQ(us.ParseDateTime("03/09/2024 05:05:42 PM"),
            sys_days{2024y / March / 9} + 17h + 5min + 42s);
  Culture de = *Culture::Named("de_DE");
  // 2024 is a leap year, so this day exists; the same day in 2023 is among the refused texts
  // below.
  EXPECT_EQ(de.ParseDateTime("29.02.2024 00:00:00"), sys_days{2024y / February / 29});
  for (const char* text :
       {"", "gestern", "30.02.2024 10:00:00", "29.02.2023 00:00:00", "01.13.2024 00:00:00",
        "01.01.2024 24:00:00", "01.01.2024 23:60:00", "01.01.2024 23:59:60", "1.01.2024 00:00:00",
        " 01.01.2024 00:00:00", "01.01.2024 00:00:00 ", "01.01.0000 00:00:00",
        "01.01.+024 00:00:00", "2024-01-01 00:00:00"})
    EXPECT_FALSE(de.ParseDateTime(text)) << '"' << text << '"';
  // With AM or PM the hour runs from 1 to 12, so 0 and 13 are refused, as is a time with no mark
  // or an unknown one.
  for (const char* text :
       {"3/9/2024 17:05:42", "3/9/2024 13:05:42 PM", "3/9/2024 0:05:42 AM", "3/9/2024 5:05:42 XM"})
    EXPECT_FALSE(us.ParseDateTime(text)) << '"' << text << '"';
}

// Each list sorted by the culture's order, smallest first.
struct OrderCase {
  const char* culture;
  std::vector<std::string> sorted;
};

// Accents and case only break ties between the same letters. In en_US "Cote" comes before "coté",
// because the accent outweighs the case. In de_DE "Maße" sorts as "Masse" with a tie-break, so
// both precede "Mast". In sv_SE å, ä and ö are letters after z, while de_DE keeps "Äpfel" next to
// "Apfel".
TEST(CultureTest, StringOrder) {
  for (const OrderCase& c : {
           // The empty string first; case after accents after letters.
           OrderCase{"C", {"", " ", "!", "1", "10", "2", "a", "A", "á", "Á", "ab", "b", "z"}},
           OrderCase{"en_US", {"", "cote", "Cote", "coté", "côte", "Côte", "côté"}},
           OrderCase{"de_DE",
                     {"Apfel", "Äpfel", "Bar", "Masse", "Maße", "Mast", "über", "Ufer", "Zug"}},
           OrderCase{"fr_FR", {"cote", "côte", "coter", "élan", "Élan", "elle"}},
           OrderCase{"ja_JP", {"abc", "あい", "アイ", "いか", "カメ", "がら", "日本"}},
           OrderCase{"sv_SE", {"ara", "ost", "zebra", "åka", "älg", "Älg", "öl"}},
           OrderCase{"ja_JP", {"abc", "ａｂｃ", "abd"}},  // full width only breaks a tie
       }) {
    Culture culture = *Culture::Named(c.culture);
    for (size_t i = 0; i < c.sorted.size(); ++i) {
      EXPECT_EQ(culture.Compare(c.sorted[i], c.sorted[i]), 0) << c.sorted[i];
      // Compares each string with all later ones, not just its neighbour, and in both directions.
      // An order that is not transitive or not symmetric would pass a check of neighbours alone.
      for (size_t j = i + 1; j < c.sorted.size(); ++j) {
        EXPECT_LT(culture.Compare(c.sorted[i], c.sorted[j]), 0)
            << c.culture << ": \"" << c.sorted[i] << "\" before \"" << c.sorted[j] << '"';
        EXPECT_GT(culture.Compare(c.sorted[j], c.sorted[i]), 0) << c.culture;
      }
    }
  }
}

TEST(CultureTest, MalformedTextStillHasAPlace) {
  Culture culture = Culture::Invariant();
  // The byte ff never occurs in UTF-8, and e3 81 is the start of a three-byte character without
  // its end. Neither may be ignored: the first text must differ from "a", and the second must sort
  // after the empty string.
  std::string broken = "a\xff", truncated = "\xe3\x81";
  EXPECT_NE(culture.Compare(broken, "a"), 0);
  EXPECT_EQ(culture.Compare(truncated, truncated), 0);
  EXPECT_LT(culture.Compare("", truncated), 0);
}

}  // namespace

// Tags are one name when the three concerns agree, or three names otherwise. Three equal names
// read in come back as one, so the text form is unique. Two or four names, or an empty one between
// commas, are refused.
TEST(CultureTest, TagsReadBackToTheSameCulture) {
  for (const char* tags : {"C", "de-DE", "ja-JP", "de-DE,ja-JP,C", "C,C,sv-SE"}) {
    std::optional<Culture> culture = Culture::FromTags(tags);
    ASSERT_TRUE(culture) << tags;
    EXPECT_EQ(culture->Tags(), tags);
  }
  EXPECT_EQ(Culture::FromTags("de-DE,de-DE,de-DE")->Tags(), "de-DE");
  for (const char* bad : {"", "xx-YY", "de-DE,ja-JP", "C,C,C,C", "de-DE,,C"})
    EXPECT_FALSE(Culture::FromTags(bad)) << '"' << bad << '"';
}
