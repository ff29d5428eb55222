/*
 * Sample object graphs whose `Serialize` templates hand each field, with its name, to whatever
 * archive is passed in, so one body serves both writing and reading. `Tree` holds `Leaf` objects
 * by value and by pointer and may hold a child `Tree`; `FullTree` fills one with edge values.
 * Fields are handled in the order of the calls.
 */
#pragma once
// Small serialisable types that use every kind of field, for the serialisation tests and the
// fuzz target.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace samples {

enum class Colour : std::uint8_t { Red, Green, Blue };

struct Leaf {
  static constexpr const char* serialName = "Leaf";
  static constexpr std::uint32_t serialVersion = 1;
  std::string label;
  float weight = 0;
  std::optional<int> rank;
  template <class Archive>
  void Serialize(Archive& archive) {
    // The reader expects these names in this order, so reordering or renaming a field changes the
    // stored format.
    archive.Field("label", label);
    archive.Field("weight", weight);
    archive.Field("rank", rank);
  }
  bool operator==(const Leaf&) const = default;
};

struct Tree {
  static constexpr const char* serialName = "Tree";
  static constexpr std::uint32_t serialVersion = 1;
  bool flag = false;
  std::int8_t small = 0;
  std::int64_t big = 0;
  std::uint32_t count = 0;
  double exact = 0;
  Colour colour = Colour::Red;
  std::vector<bool> bits;
  std::map<std::string, std::vector<float>> table;
  Leaf inlineLeaf;
  std::vector<std::shared_ptr<Leaf>> leaves;
  std::shared_ptr<Leaf> favourite;
  std::shared_ptr<Tree> child;
  template <class Archive>
  void Serialize(Archive& archive) {
    archive.Field("flag", flag);
    archive.Field("small", small);
    archive.Field("big", big);
    archive.Field("count", count);
    archive.Field("exact", exact);
    archive.Field("colour", colour);
    archive.Field("bits", bits);
    archive.Field("table", table);
    archive.Field("inlineLeaf", inlineLeaf);
    archive.Field("leaves", leaves);
    archive.Field("favourite", favourite);
    archive.Field("child", child);
  }
};

// A tree that uses every field, with one leaf shared by the list and `favourite`.
inline Tree FullTree() {
  Tree tree;
  tree.flag = true;
  tree.small = -128;
  tree.big = INT64_MIN;
  tree.count = 4000000000u;
  tree.exact = 0.1;
  tree.colour = Colour::Blue;
  tree.bits = {true, false, true};
  // An empty key with an empty list, and a non-ASCII key. `-0.0f == 0.0f`, so comparing the maps
  // alone wouldn't show a lost sign.
  tree.table = {{"", {}}, {"\xE3\x81\x82", {1.5f, -0.0f}}};
  tree.inlineLeaf = {"inline", 2.5f, std::nullopt};
  auto shared = std::make_shared<Leaf>(Leaf{"shared", 1.0f, 7});
  // The length 6 is needed: built from the bare literal, the string would stop at the zero byte
  // and hold only "nul".
  tree.leaves = {shared, nullptr, std::make_shared<Leaf>(Leaf{std::string("nul\0in", 6), -1, 0})};
  tree.favourite = shared;
  tree.child = std::make_shared<Tree>();
  tree.child->favourite = std::make_shared<Leaf>(Leaf{"deep", 3, 3});
  return tree;
}

}  // namespace samples
