// Damage that leaves the settings readable costs nothing: a bad row is skipped alone, a
// damaged index is found when the store opens, and a file that goes bad under a save is moved
// aside and rewritten from memory. Every case reads the player's settings back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/io/ChildProcess.h"
#include "platform/io/FileSystem.h"
#include "platform/io/SettingsStore.h"
#include "support/TemporaryDirectory.h"

namespace oil {
namespace {

const char* const SCHEMA = "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);";

void RunSqlite(const std::string& path, const std::string& sql) {
  Result<int> ran = ChildProcess::Run({"sqlite3", path}, sql);
  ASSERT_TRUE(ran) << ran.error();
  ASSERT_EQ(ran.value(), 0);
}

// Points the index entry of the first key at the row of another: the table stays readable and
// the file's structure sound, but deleting the other key finds the index wrong.
void MisdirectIndexEntry(const std::string& path, const std::string& key, std::uint8_t row) {
  Result<std::vector<std::uint8_t>> bytes = FileSystem::ReadBytes(path);
  ASSERT_TRUE(bytes);
  std::string text(bytes->begin(), bytes->end());
  // In the index a key is followed by its row number; in the table by its value.
  size_t at = text.find(key + '\x02');
  ASSERT_NE(at, std::string::npos);
  // In place, as a failing disk would: an open store keeps reading the same file.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(static_cast<std::streamoff>(at + key.size()));
  file.put(static_cast<char>(row));
  ASSERT_TRUE(file.good());
}

class SettingsStoreDamage : public ::testing::Test {
 protected:
  void TearDown() override {
    Log::StopRecording();
    (void)SettingsStore::Close();
  }

  std::vector<std::string> MovedAside() const {
    std::vector<std::string> aside;
    const std::regex asideName(R"(settings\.db\.corrupt-\d{8}-\d{6}(-\d+)?)");
    for (const auto& entry : std::filesystem::directory_iterator(directory.Path()))
      if (std::regex_match(entry.path().filename().string(), asideName))
        aside.push_back(entry.path().string());
    return aside;
  }

  // Level 3, Name "ann" and Score 120 are there, also after another close and open.
  void ExpectPlayersSettings() {
    for (int pass = 0; pass < 2; ++pass) {
      EXPECT_EQ(SettingsStore::GetInt("Level"), 3);
      EXPECT_EQ(SettingsStore::GetString("Name"), "ann");
      EXPECT_EQ(SettingsStore::GetInt("Score"), 120);
      ASSERT_TRUE(SettingsStore::Close());
      ASSERT_TRUE(SettingsStore::Open(path));
    }
  }

  test::TemporaryDirectory directory;
  std::string path = directory.File("settings.db");
};

struct BadRowCase {
  const char* name;
  const char* row;
  const char* why;
};

class SettingsStoreBadRow : public SettingsStoreDamage,
                            public ::testing::WithParamInterface<BadRowCase> {};

TEST_P(SettingsStoreBadRow, IsSkippedWithAWarningAndTheRestLoads) {
  RunSqlite(path,
            std::string(SCHEMA) +
                "INSERT INTO settings VALUES ('Level', 3), ('Name', 'ann'), ('Score', 120), " +
                GetParam().row + ";");
  ASSERT_FALSE(HasFatalFailure());

  Log::StartRecording();
  ASSERT_TRUE(SettingsStore::Open(path));
  Log::StopRecording();
  EXPECT_TRUE(MovedAside().empty());
  ASSERT_EQ(Log::Recorded().size(), 1u);
  EXPECT_EQ(Log::Recorded()[0].level, LogLevel::Warning);
  EXPECT_EQ(Log::Recorded()[0].text, "settings store '" + path + "': skipped the value under '" +
                                         "Extra': " + GetParam().why);
  EXPECT_FALSE(SettingsStore::HasKey("Extra"));
  SettingsStore::SetInt("Level", 3);  // a save of its own leaves the row alone
  SettingsStore::SetInt("Moves", 9);
  ExpectPlayersSettings();
  EXPECT_EQ(SettingsStore::GetInt("Moves"), 9);
}

INSTANTIATE_TEST_SUITE_P(Rows, SettingsStoreBadRow,
                         ::testing::Values(BadRowCase{"Blob", "('Extra', x'00ff')",
                                                      "neither an int, a float nor a text"},
                                           BadRowCase{"IntBeyond32Bits", "('Extra', 5000000000)",
                                                      "an int beyond 32 bits"},
                                           BadRowCase{"IntBelow32Bits", "('Extra', -2147483649)",
                                                      "an int beyond 32 bits"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(SettingsStoreDamage, DamagedIndexIsFoundOnOpenAndTheRowsAreKept) {
  RunSqlite(path, std::string(SCHEMA) +
                      "INSERT INTO settings VALUES ('Level', 3), ('Name', 'ann'), ('Score', 120);");
  MisdirectIndexEntry(path, "Name", 3);
  ASSERT_FALSE(HasFatalFailure());
  Result<std::vector<std::uint8_t>> original = FileSystem::ReadBytes(path);

  Log::StartRecording();
  ASSERT_TRUE(SettingsStore::Open(path));
  Log::StopRecording();
  std::vector<std::string> aside = MovedAside();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(FileSystem::ReadBytes(aside[0]).value(), original.value());
  ASSERT_EQ(Log::Recorded().size(), 1u);
  EXPECT_EQ(Log::Recorded()[0].level, LogLevel::Error);
  EXPECT_NE(Log::Recorded()[0].text.find("is damaged: row"), std::string::npos)
      << Log::Recorded()[0].text;
  EXPECT_NE(Log::Recorded()[0].text.find("'" + aside[0] + "'"), std::string::npos);
  EXPECT_NE(Log::Recorded()[0].text.find("with the 3 settings kept"), std::string::npos);
  ExpectPlayersSettings();
}

TEST_F(SettingsStoreDamage, SaveThatFindsTheFileDamagedWritesMemoryToAFreshStore) {
  RunSqlite(path, std::string(SCHEMA) +
                      "INSERT INTO settings VALUES ('Level', 3), ('Name', 'ann'), ('Score', 120);");
  ASSERT_TRUE(SettingsStore::Open(path));
  // The file goes bad under the open store; another program's write makes the store read it
  // again.
  MisdirectIndexEntry(path, "Name", 3);
  RunSqlite(path, "PRAGMA user_version = 7;");
  ASSERT_FALSE(HasFatalFailure());
  SettingsStore::SetString("Name", "bea");
  ASSERT_TRUE(SettingsStore::Save());  // goes through, but leaves the index worse
  ASSERT_TRUE(MovedAside().empty());

  SettingsStore::DeleteKey("Score");  // meets the misdirected index
  Log::StartRecording();
  Status saved = SettingsStore::Save();
  Log::StopRecording();
  ASSERT_TRUE(saved) << saved.error();
  ASSERT_EQ(MovedAside().size(), 1u);
  ASSERT_EQ(Log::Recorded().size(), 1u);
  EXPECT_EQ(Log::Recorded()[0].level, LogLevel::Error);
  EXPECT_NE(Log::Recorded()[0].text.find("malformed"), std::string::npos)
      << Log::Recorded()[0].text;
  EXPECT_NE(Log::Recorded()[0].text.find("with the 2 settings kept"), std::string::npos)
      << Log::Recorded()[0].text;
  SettingsStore::SetString("Name", "ann");
  SettingsStore::SetInt("Score", 120);
  ExpectPlayersSettings();
}

}  // namespace
}  // namespace oil
