/*
 * Checks that the settings store hands values back by type and that writes and deletions survive
 * closing and reopening its database file. The store is one static object shared by the whole
 * process: setters and getters work on values in memory, Save or Close brings changes to the file,
 * and reopening makes later reads depend on what was written. The fixture therefore opens the
 * store on a file in its own temporary directory and closes it after each test. The closed-store
 * test at the end relies on that.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include "platform/io/SettingsStore.h"
#include "support/TemporaryDirectory.h"

namespace oil {
namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SettingsStore::Open(path)); }
  // Runs before the fixture's members are destroyed, so the store is closed while its directory
  // still exists.
  void TearDown() override { (void)SettingsStore::Close(); }

  // Close also writes unsaved changes, so a value found after Reopen may have been written by
  // either Save or Close.
  void Reopen() {
    ASSERT_TRUE(SettingsStore::Close());
    ASSERT_TRUE(SettingsStore::Open(path));
  }

  test::TemporaryDirectory directory;
  // Initialised from directory, which must stay declared above it.
  std::string path = directory.File("settings.db");
};

struct StoredCase {
  std::string key;
  SettingValue value;
};

class SettingsRoundTrip : public SettingsStoreTest,
                          public ::testing::WithParamInterface<StoredCase> {};

TEST_P(SettingsRoundTrip, ValueComesBackAfterSaveAndReopen) {
  const StoredCase& c = GetParam();
  // A variant holds one alternative, so exactly one of these three setters runs.
  if (auto* i = std::get_if<std::int32_t>(&c.value)) SettingsStore::SetInt(c.key, *i);
  if (auto* f = std::get_if<float>(&c.value)) SettingsStore::SetFloat(c.key, *f);
  if (auto* s = std::get_if<std::string>(&c.value)) SettingsStore::SetString(c.key, *s);
  ASSERT_TRUE(SettingsStore::Save());
  Reopen();

  ASSERT_TRUE(SettingsStore::HasKey(c.key));
  if (auto* i = std::get_if<std::int32_t>(&c.value)) {
    // The defaults -7 and "-" match no stored value in the table, so a read that falls back to its
    // default fails the test.
    EXPECT_EQ(SettingsStore::GetInt(c.key, -7), *i);
  } else if (auto* f = std::get_if<float>(&c.value)) {
    // Compared exactly, without tolerance: 0.1f, the subnormal 1e-38f and infinity must all come
    // back unchanged.
    EXPECT_EQ(SettingsStore::GetFloat(c.key, -7), *f);
  } else {
    EXPECT_EQ(SettingsStore::GetString(c.key, "-"), std::get<std::string>(c.value));
  }
}

// The explicit length 3 keeps the text from ending at its NUL byte. The key with quotes and SQL in
// it must be stored as plain data.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsRoundTrip,
    ::testing::Values(
        StoredCase{"Score", 12345}, StoredCase{"Lowest", std::numeric_limits<std::int32_t>::min()},
        StoredCase{"Highest", std::numeric_limits<std::int32_t>::max()}, StoredCase{"Level", 0.1f},
        StoredCase{"Tiny", 1e-38f}, StoredCase{"Far", std::numeric_limits<float>::infinity()},
        StoredCase{"Language", std::string("日本語")}, StoredCase{"Empty", std::string()},
        StoredCase{"Nul", std::string("a\0b", 3)},
        StoredCase{"x'); DROP TABLE settings; --", std::string("'\"; --")}, StoredCase{"", 5}));

TEST_F(SettingsStoreTest, ReadingAsAnotherTypeGivesTheDefault) {
  SettingsStore::SetInt("n", 3);
  SettingsStore::SetFloat("f", 2.5f);
  SettingsStore::SetString("s", "7");
  // Nothing is converted: the int 3 is not read as 3.0, nor the text "7" as 7.
  EXPECT_EQ(SettingsStore::GetFloat("n", 9.5f), 9.5f);
  EXPECT_EQ(SettingsStore::GetString("n", "def"), "def");
  EXPECT_EQ(SettingsStore::GetInt("f", 4), 4);
  EXPECT_EQ(SettingsStore::GetInt("s", 4), 4);
  EXPECT_EQ(SettingsStore::GetInt("missing", 11), 11);
  EXPECT_EQ(SettingsStore::GetString("missing"), "");
  EXPECT_FALSE(SettingsStore::HasKey("missing"));
}

TEST_F(SettingsStoreTest, SettingAnotherTypeReplacesTheKey) {
  SettingsStore::SetInt("k", 3);
  // Puts the int row in the file first, so that the second save has to replace it rather than add
  // a new key.
  ASSERT_TRUE(SettingsStore::Save());
  SettingsStore::SetString("k", "three");
  ASSERT_TRUE(SettingsStore::Save());
  Reopen();
  EXPECT_EQ(SettingsStore::GetInt("k", -1), -1);
  EXPECT_EQ(SettingsStore::GetString("k"), "three");
}

TEST_F(SettingsStoreTest, NanIsRefusedAndTheKeyKeepsItsValue) {
  SettingsStore::SetFloat("f", 1.5f);
  SettingsStore::SetFloat("f", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(SettingsStore::GetFloat("f"), 1.5f);
  EXPECT_TRUE(SettingsStore::Save());
}

// The first save puts both rows in the file. DeleteKey then shows in memory at once, and the
// second save must remove the row.
TEST_F(SettingsStoreTest, DeletionsAreSaved) {
  SettingsStore::SetInt("gone", 1);
  SettingsStore::SetInt("kept", 2);
  ASSERT_TRUE(SettingsStore::Save());
  SettingsStore::DeleteKey("gone");
  EXPECT_FALSE(SettingsStore::HasKey("gone"));
  ASSERT_TRUE(SettingsStore::Save());
  Reopen();
  EXPECT_FALSE(SettingsStore::HasKey("gone"));
  EXPECT_EQ(SettingsStore::GetInt("kept"), 2);
}

TEST_F(SettingsStoreTest, DeleteAllErasesSavedKeysButKeepsLaterOnes) {
  SettingsStore::SetInt("old", 1);
  SettingsStore::SetString("older", "x");
  ASSERT_TRUE(SettingsStore::Save());
  SettingsStore::DeleteAll();
  // Set after DeleteAll but before the save, so one save has to erase the old rows and still keep
  // this one.
  SettingsStore::SetInt("new", 2);
  ASSERT_TRUE(SettingsStore::Save());
  Reopen();
  EXPECT_FALSE(SettingsStore::HasKey("old"));
  EXPECT_FALSE(SettingsStore::HasKey("older"));
  EXPECT_EQ(SettingsStore::GetInt("new"), 2);
}

// The browser copies the store's file alone when the page is left: after FoldLog the file
// holds every write, the unsaved ones too, and the log is empty.
TEST_F(SettingsStoreTest, FoldLogLeavesEveryWriteInTheFileAlone) {
  SettingsStore::SetInt("Score", 488);
  ASSERT_TRUE(SettingsStore::Save());
  // Left unsaved on purpose: FoldLog must write it as well as fold in the saved Score.
  SettingsStore::SetFloat("PlayTime", 12.5f);
  ASSERT_TRUE(SettingsStore::FoldLog());
  // SQLite names its write-ahead log after the database with "-wal" added.
  const std::string log = path + "-wal";
  EXPECT_TRUE(!std::filesystem::exists(log) || std::filesystem::file_size(log) == 0);

  test::TemporaryDirectory elsewhere;
  // Copied while the store is still open, since closing could fold the log itself and hide a
  // FoldLog that did nothing.
  std::filesystem::copy_file(path, elsewhere.File("settings.db"));
  ASSERT_TRUE(SettingsStore::Close());
  ASSERT_TRUE(SettingsStore::Open(elsewhere.File("settings.db")));
  EXPECT_EQ(SettingsStore::GetInt("Score"), 488);
  EXPECT_EQ(SettingsStore::GetFloat("PlayTime"), 12.5f);
}

TEST_F(SettingsStoreTest, UnsavedChangesAreWrittenByClose) {
  SettingsStore::SetInt("n", 8);
  // No Save comes before this, so the Close inside Reopen has to do the writing.
  Reopen();
  EXPECT_EQ(SettingsStore::GetInt("n"), 8);
}

TEST(SettingsStoreClosed, KeepsValuesInMemoryButCannotSave) {
  // This test has no fixture, so it holds only if every earlier test in the process closed the
  // store.
  ASSERT_FALSE(SettingsStore::IsOpen());
  SettingsStore::SetInt("n", 1);
  EXPECT_EQ(SettingsStore::GetInt("n"), 1);
  Status saved = SettingsStore::Save();
  ASSERT_FALSE(saved);
  EXPECT_NE(saved.error().find("not open"), std::string::npos);
  // Clears the value from the shared memory so that it cannot reach a later test.
  SettingsStore::DeleteAll();
}

}  // namespace
}  // namespace oil
