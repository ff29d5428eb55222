/*
 * Checks how the raw content of a language file becomes texts, working on strings alone without a
 * world or files. SplitLines and Unescape are tested by themselves, then ReadRecords and
 * ReadTexts, which pick one column. Both hand back problems as strings that name the line.
 */
#include <gtest/gtest.h>

#include "services/LanguageFile.h"

namespace {

using Lines = std::vector<std::string_view>;

TEST(LanguageFileTest, LinesEndAtCrLfOrCrLf) {
  struct Case {
    std::string_view text;
    Lines lines;
  };
  // An ending closes a line and does not open another, so "a\n" is one line. In "a\r\r\nb" the
  // first \r stands alone and \r\n is one ending, which leaves an empty line between.
  for (const Case& c :
       {Case{"", {}}, Case{"a", {"a"}}, Case{"a\n", {"a"}}, Case{"a\r\nb", {"a", "b"}},
        Case{"a\rb\r", {"a", "b"}}, Case{"a\n\nb", {"a", "", "b"}},
        Case{"a\r\r\nb", {"a", "", "b"}}, Case{"\n", {""}}, Case{"a\n\r", {"a", ""}}}) {
    EXPECT_EQ(LanguageFile::SplitLines(c.text), c.lines)
        << testing::PrintToString(std::string(c.text));
  }
}

TEST(LanguageFileTest, BackslashNBecomesALineBreakAndNothingElseChanges) {
  EXPECT_EQ(LanguageFile::Unescape("a\\nb\\n"), "a\nb\n");
  // A backslash does not escape another: the first stays and the second joins the n.
  EXPECT_EQ(LanguageFile::Unescape("\\\\n"), "\\\n");
  EXPECT_EQ(LanguageFile::Unescape("\\t \\ n\\"), "\\t \\ n\\");
}

TEST(LanguageFileTest, RecordsSkipCommentsAndEmptyLinesAndKeepEmptyTrailingFields) {
  TextTable table;
  // The last tab of the "empty" record closes its second field, so the third exists and is empty.
  auto problems = LanguageFile::ReadRecords("// note\ta\tb\n\n//\nk\tj\te\textra\nempty\tj\t\n",
                                            LanguageFile::TWO_LANGUAGE, 2, table);
  EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(*table.Find("k"), "e");
  EXPECT_EQ(*table.Find("empty"), "");
  EXPECT_EQ(table.Find("// note"), nullptr);
}

TEST(LanguageFileTest, ShortMultiRecordsAreReportedAndFallBackToEnglish) {
  TextTable table;
  auto problems =
      LanguageFile::ReadRecords("header\nk\tj\te\n", LanguageFile::MULTI_LANGUAGE, 7, table);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "line 2: key \"k\" has 3 fields, 9 expected");
  EXPECT_EQ(*table.Find("k"), "e");
}

TEST(LanguageFileTest, AdditionalTextsKeepEmptyLinesInOrder) {
  std::vector<std::string> problems;
  // The empty line is reported but keeps its place as "", so later texts do not move up.
  auto texts = LanguageFile::ReadTexts("a|A\r\n\r\n// skip|x\r\nb|B|", 3, problems);
  EXPECT_EQ(texts, (std::vector<std::string>{"A", "", "B"}));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "line 2: a text without its English field");
}

}  // namespace
