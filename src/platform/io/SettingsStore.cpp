/*
 * Keeps the settings in static containers in memory and brings the file level with them when
 * asked: getters and setters touch only `values` and `changedKeys`, and Write() turns the marked
 * keys into one SettingsDatabase::Write(). Open() ends in a working database, a fresh one after a
 * damaged file was moved aside, or memory only with `notKept` set. Write() first compares the file
 * at the path with `openedFile`, so a replaced file gets the whole of memory rather than a few
 * changes.
 */
#include "platform/io/SettingsStore.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/io/FileSystem.h"

namespace oil {
namespace {

// Resolves to whole seconds, so two calls can return the same text; MoveAside() has to tell such
// names apart.
std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Moves the file (and with `companions` its log files, which belong to it) out of the way to
// "<file>.<why>-<time>", never over an earlier moved-aside file. Returns the new name.
Result<std::string> MoveAside(const std::string& filePath, const std::string& why,
                              bool companions) {
  std::string base = filePath + "." + why + "-" + Timestamp();
  std::string target = base;
  // rename() silently replaces an existing target on POSIX, so this search is what protects
  // earlier copies. If "<base>" is taken, the next tries are "<base>-2" and "<base>-3".
  for (int n = 2; std::filesystem::exists(target); ++n) target = base + "-" + std::to_string(n);
  if (std::rename(filePath.c_str(), target.c_str()) != 0)
    return Error{"cannot move settings store '" + filePath + "' to '" + target +
                 "': " + std::strerror(errno)};
  if (!companions) return target;
  // SQLite looks for a log under the database's own name plus the suffix, so the suffix goes after
  // the new name: "settings.db.corrupt-<time>-wal".
  for (const char* companion : SettingsStore::companionSuffixes) {
    std::string from = filePath + companion;
    if (std::filesystem::exists(from)) std::rename(from.c_str(), (target + companion).c_str());
  }
  return target;
}

}  // namespace

Status SettingsStore::Open(const std::string& filePath) {
  // The old store is saved while its values and database are still in place. A failed save is
  // logged and does not stop the new file from being opened.
  if (IsOpen()) {
    if (Status closed = Close(); !closed) Log::Error(closed.error());
  }
  // BeginScratch() doesn't ask for an open store, so a session can exist even when Close() was not
  // called above. It is dropped, not restored, because the values are about to be replaced.
  scratch.reset();
  notKept = {};
  openedFile.reset();
  std::string folder = std::filesystem::path(filePath).parent_path().string();
  // The folder is tested, not just the file, because SQLite creates its companion files there. A
  // bare "settings.db" has an empty parent path, which stands for the current directory.
  if (FolderWriteCheck check = CheckFolderWritable(folder.empty() ? "." : folder);
      check.problem != WriteProblem::None)
    return OpenReadOnly(filePath, check);
  auto opened = SettingsDatabase::Open(filePath);
  if (auto* failure = std::get_if<SettingsFileError>(&opened)) {
    // A file that is merely unavailable stays where it is and is tried again for reading; only an
    // unreadable one reaches StartAfresh().
    if (failure->problem == SettingsFileProblem::Unavailable)
      return OpenReadOnly(filePath, {WriteProblem::Other, failure->message});
    if (Status fresh = StartAfresh(filePath, failure->message, failure->salvaged); !fresh)
      return fresh;
    // Moved from only now, since StartAfresh() wrote these same settings to the file. Memory and
    // file agree, so nothing is marked as changed below.
    values = std::move(failure->salvaged);
  } else {
    database = std::move(std::get<std::unique_ptr<SettingsDatabase>>(opened));
    values = database->Loaded();
    for (const std::string& skipped : database->SkippedRows()) Log::Warning(skipped);
  }
  // Taken after opening, because the file may not have existed before.
  openedFile = FileIdentity::Of(filePath);
  changedKeys.clear();
  clearPending = false;
  lastWriteError.clear();
  return Status::Ok();
}

// Setting `notKept` makes IsOpen() true although `database` stays null, and Write() then succeeds
// without touching the file. The connection used for reading ends with its block. If reading
// fails, `notKept` is still None and the store counts as closed; a missing file just gives empty
// settings.
Status SettingsStore::OpenReadOnly(const std::string& filePath, FolderWriteCheck why) {
  database.reset();
  values.clear();
  std::error_code unknown;
  if (std::filesystem::exists(filePath, unknown)) {
    auto opened = SettingsDatabase::OpenReadOnly(filePath);
    if (auto* failure = std::get_if<SettingsFileError>(&opened))
      return Error{failure->message + " (and it cannot be written: " + why.reason + ")"};
    auto& read = std::get<std::unique_ptr<SettingsDatabase>>(opened);
    values = read->Loaded();
    for (const std::string& skipped : read->SkippedRows()) Log::Warning(skipped);
  }
  notKept = std::move(why);
  changedKeys.clear();
  clearPending = false;
  Log::Warning("progress cannot be kept: settings store '" + filePath + "' cannot be written (" +
               notKept.reason + "); the saved game is read from it and nothing is saved");
  return Status::Ok();
}

Status SettingsStore::WriteToMovedFile() {
  // A copy, because filePath() returns a reference into the database object that is destroyed
  // further down.
  const std::string filePath = database->filePath();
  std::string what = "was removed while the game ran";
  std::error_code unknown;
  if (std::filesystem::exists(filePath, unknown)) {
    // Log files still at the path are the old file's, not the replacement's.
    Result<std::string> moved = MoveAside(filePath, "replaced", false);
    if (!moved) return Error{moved.error()};
    what = "was replaced by another file while the game ran (kept as '" + moved.value() + "')";
  } else if (Status made = FileSystem::CreateDirectories(
                 std::filesystem::path(filePath).parent_path().string());
             !made) {
    return Error{"settings store '" + filePath + "' " + what +
                 " and cannot be made again: " + made.error()};
  }
  database.reset();  // its file is no longer at the path; until here a failure retries later
  // What the old file left in its log is in memory; read into the fresh file it would
  // overwrite pages that are not its own.
  std::error_code ignored;
  for (const char* companion : SettingsStore::companionSuffixes)
    std::filesystem::remove(filePath + companion, ignored);
  auto opened = SettingsDatabase::Open(filePath);
  if (auto* failure = std::get_if<SettingsFileError>(&opened)) return Error{failure->message};
  database = std::move(std::get<std::unique_ptr<SettingsDatabase>>(opened));
  // Each value is wrapped in an optional, so no key here asks for a deletion.
  std::map<std::string, std::optional<SettingValue>> all(values.begin(), values.end());
  if (auto failed = database->Write(all, true)) return Error{failed->message};
  // Updated only once the write has succeeded; after a failed write it still describes the old
  // file.
  openedFile = FileIdentity::Of(filePath);
  // The full write covers whatever was pending: a key deleted earlier is absent from `values`, and
  // so from the fresh file too.
  changedKeys.clear();
  clearPending = false;
  Log::Warning("settings store '" + filePath + "' " + what + "; wrote the whole current game (" +
               std::to_string(values.size()) + " settings) to a fresh store there");
  return Status::Ok();
}

// filePath is a copy: the caller's may belong to the store that closes first.
Status SettingsStore::StartAfresh(
    std::string filePath,  // NOLINT(performance-unnecessary-value-param)
    const std::string& problem, const std::map<std::string, SettingValue>& keep) {
  // The connection is closed before the rename, so it no longer works on the file being moved.
  database.reset();
  Result<std::string> moved = MoveAside(filePath, "corrupt", true);
  if (!moved) return Error{problem + "; " + moved.error()};
  auto opened = SettingsDatabase::Open(filePath);
  if (auto* again = std::get_if<SettingsFileError>(&opened)) return Error{again->message};
  database = std::move(std::get<std::unique_ptr<SettingsDatabase>>(opened));
  openedFile = FileIdentity::Of(filePath);
  // `keep` is the salvaged rows on opening and `values` on a failed write. Pending marks are left
  // alone here; both callers clear them after success.
  std::map<std::string, std::optional<SettingValue>> all(keep.begin(), keep.end());
  if (auto failed = database->Write(all, true)) return Error{failed->message};
  Log::Error(problem + "; moved it to '" + moved.value() + "' and started a fresh store at '" +
             filePath + "' with the " + std::to_string(keep.size()) + " settings kept");
  return Status::Ok();
}

Status SettingsStore::Close() {
  // Must come before the save: during a scratch session Write() returns early, and changes pending
  // from before the session would be lost when memory is cleared.
  EndScratch();
  Status saved = IsOpen() ? Write(true) : Status::Ok();
  database.reset();
  notKept = {};
  openedFile.reset();
  values.clear();
  changedKeys.clear();
  clearPending = false;
  return saved;
}

// The type must match exactly, without conversion: an int 5 read as a float gives the default.
template <class T>
T SettingsStore::Get(const std::string& key, const T& defaultValue) {
  auto found = values.find(key);
  if (found == values.end()) return defaultValue;
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : defaultValue;
}

std::int32_t SettingsStore::GetInt(const std::string& key, std::int32_t defaultValue) {
  return Get(key, defaultValue);
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) {
  return Get(key, defaultValue);
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) {
  return Get(key, defaultValue);
}

void SettingsStore::Set(const std::string& key, SettingValue value) {
  auto found = values.find(key);
  // An unchanged value is not marked, so setting the same value every frame causes no write.
  // Comparison includes the type: int 1 and float 1.0 differ, and the later one replaces the
  // earlier.
  if (found != values.end() && found->second == value) return;
  values[key] = std::move(value);
  changedKeys.insert(key);
}

void SettingsStore::SetInt(const std::string& key, std::int32_t value) { Set(key, value); }

void SettingsStore::SetFloat(const std::string& key, float value) {
  // NaN never equals itself, so Set() would mark the key as changed on every call.
  if (std::isnan(value)) {
    Log::Error("settings key '" + key + "': NaN cannot be stored; the key keeps its value");
    return;
  }
  Set(key, value);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool SettingsStore::HasKey(const std::string& key) { return values.count(key) != 0; }

std::optional<SettingValue> SettingsStore::Stored(const std::string& key) {
  auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

void SettingsStore::DeleteKey(const std::string& key) {
  // A key that isn't in memory needs no deletion in the file, so it is not marked.
  if (values.erase(key) != 0) changedKeys.insert(key);
}

void SettingsStore::DeleteAll() {
  values.clear();
  // Earlier marks are pointless once the file is to be erased. Keys set afterwards are marked
  // again and written after the erasing: Set a, DeleteAll, Set b ends as a clear plus a write of
  // b.
  changedKeys.clear();
  clearPending = true;
}

Status SettingsStore::Save() { return Write(false); }

Status SettingsStore::FoldLog() {
  // Saving comes first so that the pending changes are in the database before the log is folded.
  if (Status saved = Save(); !saved) return saved;
  if (!database || InScratch() || notKept.problem != WriteProblem::None) return Status::Ok();
  return database->FoldLog();
}

Status SettingsStore::Write(bool closing) {
  if (!IsOpen()) return Error{"settings store is not open; nothing can be saved"};
  // Past this line `database` is not null: an open store without one has `notKept` set and returns
  // here.
  if (InScratch() || notKept.problem != WriteProblem::None) return Status::Ok();
  const bool pending = !changedKeys.empty() || clearPending;
  // Frames without changes end here, before the file is looked up; only closing goes on to check
  // it.
  if (!pending && !closing) return Status::Ok();
  if (FileIdentity::Of(database->filePath()) != openedFile) return WriteToMovedFile();
  if (!pending) return Status::Ok();
  std::map<std::string, std::optional<SettingValue>> changes;
  // The marks carry no values, so the current ones are looked up now. A key set three times since
  // the last write is written once, with its last value; one no longer in `values` becomes a
  // deletion.
  for (const std::string& key : changedKeys) {
    auto found = values.find(key);
    changes[key] = found == values.end() ? std::nullopt : std::optional(found->second);
  }
  if (auto failed = database->Write(changes, clearPending)) {
    // Returns before the marks are cleared, so the next save tries the same changes again.
    if (failed->problem == SettingsFileProblem::Unavailable) return Error{failed->message};
    // The file went bad under the store: what memory holds is the whole of the settings.
    if (Status fresh = StartAfresh(database->filePath(), failed->message, values); !fresh)
      return fresh;
  }
  changedKeys.clear();
  clearPending = false;
  return Status::Ok();
}

void SettingsStore::BeginScratch() {
  // A second call keeps the first snapshot, so EndScratch() goes back to the outermost start.
  if (InScratch()) return;
  scratch = std::make_unique<Snapshot>(Snapshot{values, changedKeys, clearPending});
}

void SettingsStore::EndScratch() {
  if (!InScratch()) return;
  // All three parts go back together, as the marks only make sense with their values. With a=1
  // pending, a session setting a=2 and b=3 ends with a=1, only a marked, and b gone.
  values = std::move(scratch->values);
  changedKeys = std::move(scratch->changedKeys);
  clearPending = scratch->clearPending;
  scratch.reset();
}

void SettingsStore::EndOfFrame() {
  if (!IsOpen()) return;
  Status saved = Save();
  if (saved) {
    lastWriteError.clear();
  } else if (saved.error() != lastWriteError) {
    lastWriteError = saved.error();
    Log::Error(lastWriteError);
  }
}

}  // namespace oil
