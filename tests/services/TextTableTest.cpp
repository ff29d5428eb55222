/*
 * Tests a table of keys and texts that keeps insertion order, and the expansion of `<%key%>`
 * references in it. Texts are expanded one after another in that order and an inserted text isn't
 * scanned again, so the order of the entries and of the calls decides the result.
 */
#include <gtest/gtest.h>

#include "services/TextTable.h"

namespace {

TextTable Table(std::initializer_list<std::pair<const char*, const char*>> entries) {
  TextTable t;
  for (const auto& [key, text] : entries) t.Set(key, text);
  return t;
}

TEST(TextTableTest, AReplacedKeyKeepsItsPlace) {
  TextTable t = Table({{"a", "1"}, {"b", "2"}});
  // `Set` returns false when the key was already there.
  EXPECT_FALSE(t.Set("a", "3"));
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t.entries()[0].key, "a");
  EXPECT_EQ(t.entries()[0].text, "3");
  EXPECT_EQ(*t.Find(std::string_view("b")), "2");
}

TEST(TextTableTest, ANestedReferenceResolvesOnlyWhenItsTextComesFirst) {
  // "inner" precedes "outer", so "outer" sees it expanded; "late" comes after "early".
  TextTable t = Table({{"leaf", "L"},
                       {"inner", "<%leaf%>!"},
                       {"outer", "(<%inner%>)"},
                       {"early", "<%late%>"},
                       {"late", "<%leaf%>"}});
  EXPECT_TRUE(TextTable::ExpandReferences(t, {&t}).empty());
  EXPECT_EQ(*t.Find("outer"), "(L!)");
  EXPECT_EQ(*t.Find("early"), "<%leaf%>") << "late was inserted as read";
  EXPECT_EQ(*t.Find("late"), "L");
}

TEST(TextTableTest, ASelfReferenceIsInsertedOnceWithoutLooping) {
  TextTable t = Table({{"me", "a<%me%>b"}});
  TextTable::ExpandReferences(t, {&t});
  // The reference is replaced by the text as it was: a + a<%me%>b + b. The new reference inside
  // isn't expanded.
  EXPECT_EQ(*t.Find("me"), "aa<%me%>bb");
}

TEST(TextTableTest, LaterSourcesSeeTheTextAsEarlierSourcesLeftIt) {
  TextTable first = Table({{"x", "<%y%>"}});
  TextTable second = Table({{"y", "Y"}, {"z", "<%x%>"}});
  // `first` has to be expanded first: if `second` went before it, `z` would end up as `<%y%>`.
  TextTable::ExpandReferences(first, {&first, &second});
  EXPECT_EQ(*first.Find("x"), "Y");
  TextTable::ExpandReferences(second, {&first, &second});
  EXPECT_EQ(*second.Find("z"), "Y");
}

TEST(TextTableTest, DoublingReferencesStopAtTheSizeLimit) {
  // Each text holds the one before it twice: 2^40 copies if nothing stopped it.
  TextTable t;
  t.Set("k0", "0123456789");
  for (int i = 1; i <= 40; ++i) {
    std::string ref = "<%k" + std::to_string(i - 1) + "%>";
    t.Set("k" + std::to_string(i), ref + ref);
  }
  std::vector<std::string> tooLong = TextTable::ExpandReferences(t, {&t});
  ASSERT_FALSE(tooLong.empty());
  EXPECT_EQ(tooLong.front(), "k13");  // 10 * 2^13 bytes passes 64 KiB
  for (const TextTable::Entry& e : t.entries())
    EXPECT_LE(e.text.size(), TextTable::MAX_EXPANDED_BYTES);
  // k12 is 40960 bytes, under the limit of 65536; k13 would be 81920.
  EXPECT_EQ(t.Find("k12")->size(), 10u * 4096u);
}

}  // namespace
