/*
 * Checks the list helpers for inserting, appending and appending without duplicates, which return
 * a new list and leave the argument unchanged. The int, string and bool forms are expected to
 * behave alike.
 */
#include <gtest/gtest.h>

#include "util/MyArray.h"

namespace {

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

TEST(MyArrayTest, InsertsMoveLaterElementsUpAndPastTheEndAppends) {
  struct Case {
    int ofs;
    Ints expected;
  };
  const Ints list{1, 2, 3};
  // Offsets outside the list are accepted: -1 inserts at the front like 0, and 7 appends like 3,
  // the list's length.
  for (const Case& c : {Case{0, {9, 1, 2, 3}}, Case{1, {1, 9, 2, 3}}, Case{2, {1, 2, 9, 3}},
                        Case{3, {1, 2, 3, 9}}, Case{7, {1, 2, 3, 9}}, Case{-1, {9, 1, 2, 3}}}) {
    EXPECT_EQ(MyArray::IntIns(list, 9, c.ofs), c.expected) << "ofs " << c.ofs;
  }
  EXPECT_EQ(list, (Ints{1, 2, 3})) << "the argument stays as it was";
  EXPECT_EQ(MyArray::StrIns({"a", "b"}, "x", 1), (Strings{"a", "x", "b"}));
  EXPECT_EQ(MyArray::BoolIns({true, true}, false, 1), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(MyArray::IntIns({}, 4, 0), Ints{4});
}

TEST(MyArrayTest, AddAppendsToACopy) {
  const Strings list{"a"};
  EXPECT_EQ(MyArray::StrAdd(list, "b"), (Strings{"a", "b"}));
  EXPECT_EQ(MyArray::StrAdd({}, "b"), Strings{"b"});
  EXPECT_EQ(list, Strings{"a"});
  EXPECT_EQ(MyArray::IntAdd({1}, 2), (Ints{1, 2}));
  EXPECT_EQ(MyArray::BoolAdd({}, true), std::vector<bool>{true});
}

TEST(MyArrayTest, AddUniqueKeepsAListThatHasTheString) {
  const Strings list{"Oil", "Burst"};
  EXPECT_EQ(MyArray::StrAddUnique(list, "Burst"), list);
  // "burst" differs from "Burst" by case alone and is added. The empty string is an ordinary value
  // too and is added to an empty list.
  EXPECT_EQ(MyArray::StrAddUnique(list, "burst"), (Strings{"Oil", "Burst", "burst"}))
      << "comparison is exact";
  EXPECT_EQ(MyArray::StrAddUnique({}, ""), Strings{""});
}

}  // namespace
