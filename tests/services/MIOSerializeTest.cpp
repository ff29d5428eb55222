/*
 * Checks that object graphs saved through MIO can be loaded again, from the settings store and
 * from binary files, and that the Base64 coding is strict. In the store a graph is kept as Base64
 * text under a key and is read back as a requested type. A load has three outcomes: the object, a
 * null pointer without an error for a key never written, or an error naming the key.
 */
#include <gtest/gtest.h>

#include "SerialSamples.h"
#include "SettingsFixture.h"
#include "services/Base64.h"
#include "services/MIOSerialize.h"

namespace {

using oil::SettingsStore;
using samples::Leaf;
using samples::Tree;

class MIOSerializeTest : public SettingsFixture {};

TEST_F(MIOSerializeTest, SavedGraphLoadsBackFromTheStore) {
  ASSERT_TRUE(MIO::Serialize::Save("tree", samples::FullTree()));
  EXPECT_TRUE(Base64::Decode(SettingsStore::GetString("tree"))) << "kept as Base64 text";
  auto back = MIO::Serialize::Load<Tree>("tree");
  ASSERT_TRUE(back) << back.error();
  ASSERT_TRUE(back.value());
  EXPECT_EQ(back.value()->inlineLeaf, samples::FullTree().inlineLeaf);
  EXPECT_EQ(back.value()->favourite, back.value()->leaves[0]);
}

TEST_F(MIOSerializeTest, KeyNeverWrittenIsNoneAndStaysMissing) {
  auto none = MIO::Serialize::Load<Leaf>("never");
  ASSERT_TRUE(none) << none.error();
  EXPECT_EQ(none.value(), nullptr);
  // Loading must not create the key as a side effect.
  EXPECT_FALSE(SettingsStore::HasKey("never"));
}

// Each key fails at a different point: "tree" is sound data of another type, "text" cannot be
// decoded, "base64" decodes to three bytes that are no graph, and "number" is not a string at all.
TEST_F(MIOSerializeTest, StoredValuesThatAreNoLeafAreErrorsNamingTheKey) {
  ASSERT_TRUE(MIO::Serialize::Save("tree", Tree{}));
  SettingsStore::SetString("text", "not base64!");
  SettingsStore::SetString("base64", Base64::Encode(std::vector<std::uint8_t>{1, 2, 3}));
  SettingsStore::SetInt("number", 7);
  for (const auto& [key, reason] :
       {std::pair{"tree", "a 'Tree' is stored where a 'Leaf'"}, std::pair{"text", "Base64"},
        std::pair{"base64", "not serialised data"}, std::pair{"number", "not serialised data"}}) {
    auto loaded = MIO::Serialize::Load<Leaf>(key);
    ASSERT_FALSE(loaded) << key;
    EXPECT_NE(loaded.error().find(std::string("setting '") + key + "'"), std::string::npos)
        << loaded.error();
    EXPECT_NE(loaded.error().find(reason), std::string::npos) << loaded.error();
  }
}

TEST(MIOBinaryFile, GraphRoundTripsAndForeignFilesFail) {
  oil::test::TemporaryDirectory directory;
  const std::string file = directory.File("tree.bin");
  ASSERT_TRUE(MIO::SaveToBinaryFile(samples::FullTree(), file));
  auto back = MIO::LoadFromBinaryFile<Tree>(file);
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(back.value()->table, samples::FullTree().table);

  // The text starts with OILS, so those four letters alone must not be enough for a file to pass
  // as a saved graph.
  ASSERT_TRUE(MIO::FileSaveText(file, "OILS, but only in name"));
  auto foreign = MIO::LoadFromBinaryFile<Tree>(file);
  ASSERT_FALSE(foreign);
  EXPECT_NE(foreign.error().find(file), std::string::npos) << foreign.error();
  EXPECT_FALSE(MIO::LoadFromBinaryFile<Tree>(directory.File("absent.bin")));
}

struct Base64Case {
  std::string bytes, text;
};

// One byte needs two padding signs, two need one and three need none. The bytes FB FF split into
// the six-bit values 62, 63 and 60, which covers both "+" and "/".
TEST(Base64, KnownVectorsBothWays) {
  for (const auto& [bytes, text] :
       {Base64Case{"", ""}, Base64Case{"f", "Zg=="}, Base64Case{"fo", "Zm8="},
        Base64Case{"foo", "Zm9v"}, Base64Case{"foob", "Zm9vYg=="},
        Base64Case{"\xFB\xFF", "+/8="}}) {
    std::vector<std::uint8_t> raw(bytes.begin(), bytes.end());
    EXPECT_EQ(Base64::Encode(raw), text);
    auto decoded = Base64::Decode(text);
    ASSERT_TRUE(decoded) << text << ": " << decoded.error();
    EXPECT_EQ(decoded.value(), raw) << text;
  }
}

// Besides wrong lengths, misplaced padding and white space, unused bits must be zero: "Zg==" is
// the letter f, while "Zh==" differs only in a bit that belongs to no byte.
TEST(Base64, MalformedTextIsRefused) {
  for (const char* text :
       {"Zg=", "Zg", "Z===", "Zh==", "Zm9=", "Zg==Zg==", "Zm 9", "Zm9v\n", "=Zm9"})
    EXPECT_FALSE(Base64::Decode(text)) << '"' << text << '"';
}

}  // namespace
