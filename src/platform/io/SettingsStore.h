#pragma once
// The persistent key-value store of player settings: 32-bit ints, floats and UTF-8 strings.
//
// Values live in memory; the file (SQLite, in the data directory) is written by Save(), by
// Close() and by EndOfFrame(), each time with the changed keys in one transaction, so a crash
// loses at most the changes of the frame it happened in. A key holds one type at a time:
// setting it with another type replaces it, and reading it as another type gives the default.
// A file that is damaged or not a store, when opened or when a write finds it so, is moved
// aside to "<file>.corrupt-<YYYYMMDD-HHMMSS>", logged as an error, and replaced by a fresh
// store holding every setting that could be kept: the rows still readable on open, the values
// in memory on a write. A single row no setting can hold is skipped with a warning naming its
// key; the rest loads.
//
// A data folder that takes no writes when the store is opened (read-only, or a full disk)
// still gives the saved settings: they are read, kept in memory only, and NotKept() says why.
// A file deleted or replaced while the store is open (or its folder removed) is noticed at
// the next save: the whole of memory goes into a fresh store at the path, and a replacing
// file is kept aside as "<file>.replaced-<YYYYMMDD-HHMMSS>". Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/core/Result.h"
#include "platform/io/FileIdentity.h"
#include "platform/io/FolderWritable.h"
#include "platform/io/SettingValue.h"
#include "platform/io/SettingsDatabase.h"

namespace oil {

class SettingsStore {
 public:
  // The store's file in a data folder, and the companions SQLite keeps beside it.
  static constexpr const char* fileName = "settings.db";
  static constexpr const char* companionSuffixes[] = {"-wal", "-shm", "-journal"};

  // Opens (or creates) the store at `filePath` and loads every key, replacing what is in
  // memory. Closes the store open before, saving it. Fails, leaving the store closed, when the
  // file can neither be used nor be moved aside (for instance a directory without write access).
  static Status Open(const std::string& filePath);
  // Saves and closes; memory is emptied. The store is closed even when the save fails.
  static Status Close();
  static bool IsOpen() { return database != nullptr || notKept.problem != WriteProblem::None; }
  // Why the settings are kept in memory only; problem None while they are written.
  static const FolderWriteCheck& NotKept() { return notKept; }

  static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, std::int32_t value);
  // NaN cannot be stored: it is logged as an error and the key is left as it was.
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  // The value under `key` whatever its type, or none.
  static std::optional<SettingValue> Stored(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Writes the keys changed since the last write, deletions included, in one transaction.
  // On failure the changes stay pending for the next write. Kept in memory only (NotKept),
  // it writes nothing and succeeds.
  static Status Save();
  // Saves, then folds the write-ahead log into the store's file and empties it, so that the
  // file alone holds every write: for a copy of it made elsewhere (the browser keeps one when
  // the page is left). Kept in memory only, it writes nothing and succeeds.
  static Status FoldLog();
  // A scratch session: from BeginScratch to EndScratch changes live in memory only and no
  // write reaches the file; EndScratch gives back the values (and the changes not yet
  // written) of BeginScratch, as if the session had never been. Close ends one first.
  static void BeginScratch();
  static void EndScratch();
  static bool InScratch() { return scratch != nullptr; }

  // Called by the engine at the end of every frame: writes this frame's changes, if any.
  // A failure is logged (once until the next success) and retried next frame.
  static void EndOfFrame();

 private:
  static void Set(const std::string& key, SettingValue value);
  // Save, and on closing also a check of the file when nothing has changed.
  static Status Write(bool closing);
  // Reads what the file holds into memory, for a store that cannot be written.
  static Status OpenReadOnly(const std::string& filePath, FolderWriteCheck why);
  // The file at the path is not the one opened: memory goes to a fresh store there.
  static Status WriteToMovedFile();
  // Moves the damaged file aside and writes `keep` to a fresh store in its place.
  static Status StartAfresh(std::string filePath, const std::string& problem,
                            const std::map<std::string, SettingValue>& keep);
  template <class T>
  static T Get(const std::string& key, const T& defaultValue);

  inline static std::map<std::string, SettingValue> values;
  inline static std::set<std::string> changedKeys;
  inline static bool clearPending = false;
  inline static std::unique_ptr<SettingsDatabase> database;
  inline static std::string lastWriteError;
  inline static FolderWriteCheck notKept;
  inline static std::optional<FileIdentity> openedFile;
  struct Snapshot {
    std::map<std::string, SettingValue> values;
    std::set<std::string> changedKeys;
    bool clearPending = false;
  };
  inline static std::unique_ptr<Snapshot> scratch;
};

}  // namespace oil
