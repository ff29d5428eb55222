// A store file that cannot be read is moved aside, reported, and replaced by a fresh store.
#include <gtest/gtest.h>

#include <filesystem>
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

struct DamageCase {
  const char* name;
  // Makes the unreadable file at the path.
  void (*damage)(const std::string& path);
};

// The ASSERT macros return from the function they stand in, so a failure here ends only this
// helper. The test checks HasFatalFailure afterwards to stop as well.
void WriteFile(const std::string& path, const std::string& bytes) {
  ASSERT_TRUE(FileSystem::WriteText(path, bytes));
}

// Has the sqlite3 command-line program build the file, so what it holds does not depend on the
// store under test.
void MakeWithSqlite(const std::string& path, const std::string& sql) {
  Result<int> made = ChildProcess::Run({"sqlite3", path}, sql);
  ASSERT_TRUE(made) << made.error();
  ASSERT_EQ(made.value(), 0);
}

void NotADatabase(const std::string& path) {
  WriteFile(path, "Level=3\nScore=120\n" + std::string(4096, 'x'));
}

// Fills a real store with 400 values of 100 bytes, so that it spans many pages, then spoils it.
void OverwrittenPages(const std::string& path) {
  ASSERT_TRUE(SettingsStore::Open(path));
  for (int i = 0; i < 400; ++i)
    SettingsStore::SetString("key " + std::to_string(i), std::string(100, 'v'));
  // Closed first, so that the bytes read next are the finished file and no open connection sees
  // them change.
  ASSERT_TRUE(SettingsStore::Close());
  Result<std::vector<std::uint8_t>> bytes = FileSystem::ReadBytes(path);
  ASSERT_TRUE(bytes);
  ASSERT_GT(bytes->size(), 8192u);
  // The first 4096 bytes, which include SQLite's header, stay whole: the file still looks like a
  // database and the damage shows only further in. Beyond them every seventh byte is overwritten.
  for (size_t i = 4096; i < bytes->size(); i += 7) (*bytes)[i] = 0xA5;
  ASSERT_TRUE(FileSystem::WriteBytes(path, *bytes));
}

// A sound database that lacks the settings table: it is intact but no settings store.
void AnotherProgramsDatabase(const std::string& path) {
  MakeWithSqlite(path,
                 "CREATE TABLE scores (player TEXT, points INTEGER);"
                 "INSERT INTO scores VALUES ('a', 3);");
}

class SettingsStoreRecovery : public ::testing::TestWithParam<DamageCase> {
 protected:
  // The store and the log recording are static and outlive a test, so both are ended here even
  // when an assertion stopped the test early.
  void TearDown() override {
    Log::StopRecording();
    (void)SettingsStore::Close();
  }
  test::TemporaryDirectory directory;
  std::string path = directory.File("settings.db");
};

TEST_P(SettingsStoreRecovery, UnreadableFileIsMovedAsideAndReplaced) {
  GetParam().damage(path);
  ASSERT_FALSE(HasFatalFailure());
  // Read before the store opens the path, since afterwards a fresh store is there.
  Result<std::vector<std::uint8_t>> original = FileSystem::ReadBytes(path);
  ASSERT_TRUE(original);

  Log::StartRecording();
  ASSERT_TRUE(SettingsStore::Open(path));
  Log::StopRecording();

  std::vector<std::string> aside;
  // The whole name must match, so the new store and any file with a further suffix are not
  // counted.
  const std::regex asideName(R"(settings\.db\.corrupt-\d{8}-\d{6})");
  for (const auto& entry : std::filesystem::directory_iterator(directory.Path())) {
    std::string name = entry.path().filename().string();
    if (std::regex_match(name, asideName)) aside.push_back(entry.path().string());
  }
  ASSERT_EQ(aside.size(), 1u);
  // The moved file keeps every byte, so nothing of the player's data is lost by the replacement.
  EXPECT_EQ(FileSystem::ReadBytes(aside[0]).value(), original.value());
  ASSERT_EQ(Log::Recorded().size(), 1u);
  EXPECT_EQ(Log::Recorded()[0].level, LogLevel::Error);
  EXPECT_NE(Log::Recorded()[0].text.find("'" + path + "'"), std::string::npos);
  EXPECT_NE(Log::Recorded()[0].text.find("'" + aside[0] + "'"), std::string::npos);

  // The text file of the first case contains "Level=3", but nothing is salvaged from it.
  EXPECT_FALSE(SettingsStore::HasKey("Level"));
  SettingsStore::SetInt("Level", 4);
  // Closing and opening again shows that the replacement is a working store on disk and not just
  // values in memory.
  ASSERT_TRUE(SettingsStore::Close());
  ASSERT_TRUE(SettingsStore::Open(path));
  EXPECT_EQ(SettingsStore::GetInt("Level"), 4);
}

INSTANTIATE_TEST_SUITE_P(Damage, SettingsStoreRecovery,
                         ::testing::Values(DamageCase{"NotADatabase", NotADatabase},
                                           DamageCase{"OverwrittenPages", OverwrittenPages},
                                           DamageCase{"AnotherProgramsDatabase",
                                                      AnotherProgramsDatabase}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Being unable to open a path is no proof of damage, so Open fails, moves nothing aside and leaves
// the store closed.
TEST(SettingsStoreOpen, FileThatCannotBeOpenedIsReportedAndLeftAlone) {
  test::TemporaryDirectory directory;
  const std::string blocked = directory.File("store-is-a-directory");
  ASSERT_TRUE(FileSystem::CreateDirectories(blocked));
  Status opened = SettingsStore::Open(blocked);
  ASSERT_FALSE(opened);
  EXPECT_NE(opened.error().find(blocked), std::string::npos);
  EXPECT_FALSE(SettingsStore::IsOpen());
  EXPECT_TRUE(std::filesystem::is_directory(blocked));
  // One entry means that no moved copy and no new store appeared beside the directory.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.Path()), {}), 1);
}

// SQLite takes a file of zero bytes for an empty database, so this is a first start and not
// damage: nothing is logged.
TEST(SettingsStoreOpen, EmptyFileBecomesAFreshStore) {
  test::TemporaryDirectory directory;
  const std::string path = directory.File("settings.db");
  ASSERT_TRUE(FileSystem::WriteText(path, ""));
  Log::StartRecording();
  ASSERT_TRUE(SettingsStore::Open(path));
  Log::StopRecording();
  EXPECT_TRUE(Log::Recorded().empty());
  SettingsStore::SetString("a", "b");
  ASSERT_TRUE(SettingsStore::Close());
  ASSERT_TRUE(SettingsStore::Open(path));
  EXPECT_EQ(SettingsStore::GetString("a"), "b");
  ASSERT_TRUE(SettingsStore::Close());
}

}  // namespace
}  // namespace oil
