#pragma once
// The SQLite file behind SettingsStore: opens and checks it, loads every key, writes changes.
// Owns its connection; closing (destruction) leaves the file complete.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Result.h"
#include "platform/io/SettingValue.h"

struct sqlite3;

namespace oil {

// Why a file could not be used: damaged or foreign files can be moved aside, other
// failures (permissions, locks, disk) must not cost the player the file.
enum class SettingsFileProblem { Unreadable, Unavailable };

struct SettingsFileError {
  SettingsFileProblem problem;
  std::string message;
  // What could still be read from an unreadable file, to be written to the fresh store.
  std::map<std::string, SettingValue> salvaged;
};

class SettingsDatabase {
 public:
  // Opens `filePath`, creating an empty store when it doesn't exist, and reads every key.
  // A row whose value no setting can hold is skipped and named in SkippedRows(). Fails when
  // the file is not a sound store of ours (the whole of it is checked) or cannot be opened.
  static std::variant<std::unique_ptr<SettingsDatabase>, SettingsFileError> Open(
      const std::string& filePath);

  // Reads `filePath` without writing anything beside it: for a folder or disk that takes no
  // writes. Write() fails on it. A missing file is an error.
  static std::variant<std::unique_ptr<SettingsDatabase>, SettingsFileError> OpenReadOnly(
      const std::string& filePath);

  ~SettingsDatabase();
  SettingsDatabase(const SettingsDatabase&) = delete;
  SettingsDatabase& operator=(const SettingsDatabase&) = delete;

  // The keys read when the file was opened.
  const std::map<std::string, SettingValue>& Loaded() const { return loaded_; }
  // One message for each row left out of Loaded(), naming its key.
  const std::vector<std::string>& SkippedRows() const { return skipped_; }
  const std::string& filePath() const { return filePath_; }

  // Writes the changed keys in one transaction: a key mapped to nothing is deleted;
  // `clearFirst` erases every key before writing. All or nothing; a failure says whether the
  // file turned out damaged.
  std::optional<SettingsFileError> Write(
      const std::map<std::string, std::optional<SettingValue>>& changes, bool clearFirst);
  // Moves what the write-ahead log holds into the file and empties the log.
  Status FoldLog();

 private:
  SettingsDatabase(sqlite3* db, std::string filePath) : db_(db), filePath_(std::move(filePath)) {}
  std::optional<SettingsFileError> CheckIntegrity();
  std::optional<SettingsFileError> ReadAll(bool createWhenEmpty);
  std::optional<SettingsFileError> UseDurableJournal();
  Status Execute(const char* sql);
  Status WriteChange(const std::string& key, const std::optional<SettingValue>& value);
  std::string Failure(const std::string& what) const;

  sqlite3* db_;
  std::string filePath_;
  std::map<std::string, SettingValue> loaded_;
  std::vector<std::string> skipped_;
};

}  // namespace oil
