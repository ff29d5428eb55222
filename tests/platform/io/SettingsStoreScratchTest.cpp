// A scratch session of the store: changes live in memory only and go at its end.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/io/SettingsStore.h"
#include "support/TemporaryDirectory.h"

namespace oil {
namespace {

// Reads in binary so that two snapshots can be compared byte for byte. A file that cannot be
// opened gives an empty string.
std::string Bytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class SettingsStoreScratchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SettingsStore::Open(path));
    SettingsStore::SetInt("Score", 1234);
    SettingsStore::SetString("Language", "Japanese");
    // The file as a closed store leaves it.
    ASSERT_TRUE(SettingsStore::Close());
    // Taken while the store is closed, so tests close it again before they compare.
    before = Bytes(path);
    ASSERT_TRUE(SettingsStore::Open(path));
  }
  void TearDown() override { (void)SettingsStore::Close(); }

  // What a demo game does to a store: changes, deletions, a wipe, saves.
  static void PlayAround() {
    SettingsStore::SetInt("Score", 99);
    // "Level" is not in the stored file, so finding it after the session would mean that a scratch
    // change leaked.
    SettingsStore::SetFloat("Level", 3.5f);
    SettingsStore::DeleteKey("Language");
    // Save reports success during a session although nothing reaches the file, so a game needs no
    // special case.
    ASSERT_TRUE(SettingsStore::Save());
    SettingsStore::EndOfFrame();
  }

  // Declared before the path, which is built from it.
  test::TemporaryDirectory directory;
  std::string path = directory.File("settings.db");
  std::string before;
};

TEST_F(SettingsStoreScratchTest, ChangesAreSeenDuringTheSessionAndNeverWritten) {
  SettingsStore::BeginScratch();
  PlayAround();
  EXPECT_EQ(SettingsStore::GetInt("Score"), 99);
  EXPECT_FALSE(SettingsStore::HasKey("Language"));
  // Even a wipe of everything must be undone when the session ends.
  SettingsStore::DeleteAll();
  ASSERT_TRUE(SettingsStore::Save());
  SettingsStore::EndScratch();
  EXPECT_FALSE(SettingsStore::InScratch());
  EXPECT_EQ(SettingsStore::GetInt("Score"), 1234);
  EXPECT_EQ(SettingsStore::GetString("Language"), "Japanese");
  EXPECT_FALSE(SettingsStore::HasKey("Level"));
  ASSERT_TRUE(SettingsStore::Close());
  // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
  EXPECT_TRUE(Bytes(path) == before) << "the file changed";
}

TEST_F(SettingsStoreScratchTest, AChangeNotYetWrittenAtTheStartIsStillWrittenAfter) {
  // Still unsaved when the session begins: it must neither be dropped with the scratch changes nor
  // be forgotten as already written.
  SettingsStore::SetInt("Clear", 1);
  SettingsStore::BeginScratch();
  PlayAround();
  SettingsStore::EndScratch();
  ASSERT_TRUE(SettingsStore::Close());
  ASSERT_TRUE(SettingsStore::Open(path));
  EXPECT_EQ(SettingsStore::GetInt("Clear"), 1);
  EXPECT_EQ(SettingsStore::GetInt("Score"), 1234);
  EXPECT_FALSE(SettingsStore::HasKey("Level"));
}

TEST_F(SettingsStoreScratchTest, ClosingDuringASessionEndsItWithoutWritingIt) {
  SettingsStore::BeginScratch();
  PlayAround();
  // Close normally writes pending changes, but here those of the session have to be discarded.
  ASSERT_TRUE(SettingsStore::Close());
  EXPECT_FALSE(SettingsStore::InScratch());
  EXPECT_TRUE(Bytes(path) == before) << "the file changed";
}

}  // namespace
}  // namespace oil
