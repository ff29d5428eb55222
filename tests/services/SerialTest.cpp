/*
 * Checks the serialiser by writing objects to bytes and reading them back, and by feeding the
 * reader streams made by hand. Objects are turned into bytes by `Written`, and `Stream` puts a
 * valid header in front of hand-made value bytes. Except for truncated input, a refusal is checked
 * by a fragment of its error text, so failing for another reason doesn't pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SerialSamples.h"
#include "services/SerialReader.h"
#include "services/SerialWriter.h"

namespace {

using samples::Leaf;
using samples::Tree;
using Bytes = std::vector<std::uint8_t>;

// A failed write is reported but doesn't end the test, and the caller gets empty bytes, which the
// reader refuses.
Bytes Written(const auto& object) {
  auto bytes = SerialWriter::Write(object);
  EXPECT_TRUE(bytes) << bytes.error();
  return bytes.value_or({});
}

TEST(Serial, TreeRoundTripsWithSharingKept) {
  const Tree tree = samples::FullTree();
  auto read = SerialReader::Read<Tree>(Written(tree));
  ASSERT_TRUE(read) << read.error();
  const Tree& back = *read.value();
  EXPECT_EQ(back.flag, tree.flag);
  EXPECT_EQ(back.small, tree.small);
  EXPECT_EQ(back.big, tree.big);
  EXPECT_EQ(back.count, tree.count);
  EXPECT_EQ(back.exact, tree.exact);
  EXPECT_EQ(back.colour, tree.colour);
  EXPECT_EQ(back.bits, tree.bits);
  EXPECT_EQ(back.table, tree.table);
  EXPECT_EQ(back.inlineLeaf, tree.inlineLeaf);
  ASSERT_EQ(back.leaves.size(), 3u);
  EXPECT_EQ(*back.leaves[0], *tree.leaves[0]);
  EXPECT_EQ(back.leaves[1], nullptr);
  EXPECT_EQ(*back.leaves[2], *tree.leaves[2]);
  EXPECT_EQ(back.favourite, back.leaves[0]) << "one shared leaf, not two copies";
  ASSERT_TRUE(back.child);
  EXPECT_EQ(*back.child->favourite, *tree.child->favourite);
  // Writing the copy again also covers what isn't compared above, such as the other fields of
  // `child`.
  EXPECT_EQ(Written(back), Written(tree));
}

TEST(Serial, ObjectOfAnotherTypeIsRefusedByName) {
  auto read = SerialReader::Read<Tree>(Written(Leaf{"x", 1, 1}));
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().find("a 'Leaf' is stored where a 'Tree' is expected"), std::string::npos)
      << read.error();
}

TEST(Serial, ObjectThatContainsItselfCannotBeWritten) {
  auto tree = std::make_shared<Tree>();
  tree->child = std::make_shared<Tree>();
  tree->child->child = tree;
  auto bytes = SerialWriter::Write(*tree);
  // The two trees own each other through `shared_ptr`, so the loop is cut before the assertions:
  // an early return would otherwise leak both.
  tree->child->child.reset();
  ASSERT_FALSE(bytes);
  EXPECT_NE(bytes.error().find("'Tree' contains itself"), std::string::npos) << bytes.error();
}

// Two releases of one type: the second added a field.
struct NoteV1 {
  static constexpr const char* serialName = "Note";
  static constexpr std::uint32_t serialVersion = 1;
  std::string text;
  template <class A>
  void Serialize(A& a) {
    a.Field("text", text);
  }
};
struct NoteV2 {
  static constexpr const char* serialName = "Note";
  static constexpr std::uint32_t serialVersion = 2;
  std::string text;
  int stars = -1;
  template <class A>
  void Serialize(A& a) {
    a.Field("text", text);
    // When reading, `version()` is the stored object's version: for version 1 bytes the field is
    // skipped and `stars` keeps -1.
    if (a.version() >= 2) a.Field("stars", stars);
  }
};

TEST(Serial, OlderVersionReadsAndNewerIsRefused) {
  auto old = SerialReader::Read<NoteV2>(Written(NoteV1{"hi"}));
  ASSERT_TRUE(old) << old.error();
  EXPECT_EQ(old.value()->text, "hi");
  EXPECT_EQ(old.value()->stars, -1);
  auto newer = SerialReader::Read<NoteV1>(Written(NoteV2{"hi", 5}));
  ASSERT_FALSE(newer);
  EXPECT_NE(newer.error().find("'Note' version 2 is newer"), std::string::npos) << newer.error();
}

TEST(Serial, EveryTruncationFailsCleanly) {
  const Bytes whole = Written(samples::FullTree());
  for (std::size_t size = 0; size < whole.size(); ++size) {
    auto read = SerialReader::Read<Tree>(Bytes(whole.begin(), whole.begin() + size));
    ASSERT_FALSE(read) << "a prefix of " << size << " bytes was accepted";
  }
}

// A valid header, then the given value bytes.
Bytes Stream(std::initializer_list<std::uint8_t> value) {
  // Four magic bytes and format version 1, the byte that the LaterFormat case sets to 9.
  Bytes bytes{'O', 'I', 'L', 'S', 1};
  bytes.insert(bytes.end(), value);
  return bytes;
}

// One bad input. `name` becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores; `error` is a fragment of the expected message.
struct BrokenCase {
  const char* name;
  Bytes bytes;
  const char* error;
};

class SerialBrokenTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(SerialBrokenTest, FailsWithItsReason) {
  auto read = SerialReader::Read<Leaf>(GetParam().bytes);
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().find(GetParam().error), std::string::npos) << read.error();
}

std::vector<BrokenCase> BrokenCases() {
  // A Leaf: object id 1, name "Leaf", version 1, 3 fields; then its first field's name.
  Bytes leafHead = Stream({8, 1, 0, 0, 0, 4, 0, 0, 0, 'L', 'e', 'a', 'f', 1, 0, 0, 0, 3, 0, 0, 0});
  Bytes hugeText = leafHead;
  // After the name "label", tag 5 starts a string whose little-endian length is 0x7FFFFFFF, or
  // 2147483647, with no bytes behind it. The reader has to compare the length with what is left.
  hugeText.insert(hugeText.end(), {5, 0, 0, 0, 'l', 'a', 'b', 'e', 'l', 5, 0xFF, 0xFF, 0xFF, 0x7F});
  Bytes wrongField = leafHead;
  wrongField.insert(wrongField.end(), {5, 0, 0, 0, 'w', 'r', 'o', 'n', 'g', 0, 0, 0, 0, 0, 0});
  // The first value byte is a tag: 0 is null, 2 an integer of eight bytes, 8 an object with its id
  // and 9 a reference to an earlier id. The first object has id 1, so 7 is out of order. Tag 0xEE
  // is 238, and in TrailingBytes the first 0 is already a whole null root.
  return {
      {"Empty", {}, "not serialised data"},
      {"OtherMagic", {'P', 'K', 3, 4, 1, 0}, "not serialised data"},
      {"LaterFormat", {'O', 'I', 'L', 'S', 9, 0}, "format version 9"},
      {"UnknownTag", Stream({0xEE}), "unknown value tag 238"},
      {"RootNotAnObject", Stream({2, 0, 0, 0, 0, 0, 0, 0, 0}), "expected object, found integer"},
      {"TrailingBytes", Stream({0, 0}), "bytes after the end"},
      {"ReferenceFirst", Stream({9, 1, 0, 0, 0}), "reference to unknown object 1"},
      {"IdOutOfOrder", Stream({8, 7, 0, 0, 0}), "object id 7 out of order"},
      {"HugeText", hugeText, "runs past the end"},
      {"WrongFieldName", wrongField, "field 'label' expected, found 'wrong'"},
  };
}

INSTANTIATE_TEST_SUITE_P(Cases, SerialBrokenTest, ::testing::ValuesIn(BrokenCases()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A tree of nodes of any depth.
struct Node {
  static constexpr const char* serialName = "Node";
  static constexpr std::uint32_t serialVersion = 1;
  std::vector<Node> kids;
  template <class A>
  void Serialize(A& a) {
    a.Field("kids", kids);
  }
};

TEST(Serial, NestingBeyondTheLimitIsRefusedBothWays) {
  Node root;
  Node* last = &root;
  // Each list gets just one element, so no list reallocates under `last`. With the root this makes
  // MAX_DEPTH + 1 nested nodes.
  for (int i = 0; i < serial::MAX_DEPTH; ++i) last = &last->kids.emplace_back();
  auto written = SerialWriter::Write(root);
  ASSERT_FALSE(written);
  EXPECT_NE(written.error().find("nested deeper than"), std::string::npos) << written.error();

  // The same shape by hand, far deeper, ending in the middle of nowhere.
  Bytes bomb{'O', 'I', 'L', 'S', 1};
  for (int i = 0; i < 100000; ++i) {
    // One node of 34 bytes, ending in tag 6 and a count of 1, so the next round supplies its only
    // element. The root has id 1 and the nodes held by value have 0. The depth check must stop the
    // reader long before the data runs out.
    bomb.insert(bomb.end(), {8,   i == 0 ? std::uint8_t{1} : std::uint8_t{0},
                             0,   0,
                             0,   4,
                             0,   0,
                             0,   'N',
                             'o', 'd',
                             'e', 1,
                             0,   0,
                             0,   1,
                             0,   0,
                             0,   4,
                             0,   0,
                             0,   'k',
                             'i', 'd',
                             's', 6,
                             1,   0,
                             0,   0});
  }
  auto read = SerialReader::Read<Node>(bomb);
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().find("nested deeper than"), std::string::npos) << read.error();
}

TEST(Serial, NullRootReadsAsNone) {
  // Null is a successful read, unlike the empty input, which is an error.
  auto read = SerialReader::Read<Leaf>(Stream({0}));
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(read.value(), nullptr);
}

// The start of a Tree, read by a type whose `big` is narrower.
struct NarrowTree {
  // Same name and version as `Tree`, and the same first three fields in order, so the read gets as
  // far as `big`.
  static constexpr const char* serialName = "Tree";
  static constexpr std::uint32_t serialVersion = 1;
  bool flag = false;
  std::int8_t small = 0, big = 0;
  template <class A>
  void Serialize(A& a) {
    a.Field("flag", flag);
    a.Field("small", small);
    a.Field("big", big);
  }
};

TEST(Serial, IntegerOutsideItsFieldIsRefused) {
  Tree tree;
  // Fits the `int64_t` it is written from, but an `int8_t` ends at 127.
  tree.big = 300;
  auto read = SerialReader::Read<NarrowTree>(Written(tree));
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().find("300 is out of range"), std::string::npos) << read.error();
}

}  // namespace
