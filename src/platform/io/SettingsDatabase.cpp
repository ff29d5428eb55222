/*
 * Keeps settings as key and value rows in an SQLite file and sorts failures into Unreadable and
 * Unavailable. A normal open checks integrity, reads the rows into loaded_ and then switches the
 * journal; a read-only open just reads the rows, trying two ways of opening the file. Later
 * changes go through Write as one transaction, which leaves loaded_ as it was. The object owns the
 * connection and closes it in its destructor.
 */
#include "platform/io/SettingsDatabase.h"

#include <sqlite3.h>

#include <cstdio>
#include <limits>

namespace oil {
namespace {

// Statements are finalized however the function that made them ends.
struct Statement {
  // Finalizing null does nothing, so a failed prepare needs no special case. Statements have to be
  // gone before sqlite3_close, which refuses to close a connection that still has some.
  sqlite3_stmt* handle = nullptr;
  ~Statement() { sqlite3_finalize(handle); }
};

bool IsDamage(int code) {
  // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
  // 0xff is 11, SQLITE_CORRUPT.
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the string need not outlive the call. The
  // explicit length keeps zero bytes inside it.
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void Bind(sqlite3_stmt* statement, int index, const SettingValue& value) {
  // The type bound here becomes the stored type that ReadAll later switches on. A float widens to
  // double without loss, so narrowing it on reading gives the same number back.
  if (const auto* i = std::get_if<std::int32_t>(&value)) sqlite3_bind_int(statement, index, *i);
  else if (const auto* f = std::get_if<float>(&value)) sqlite3_bind_double(statement, index, *f);
  else Bind(statement, index, std::get<std::string>(value));
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  // The text is asked for before its length, because that call may convert the value and the byte
  // count has to describe the converted form.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return std::string(text ? text : "",
                     static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

}  // namespace

std::variant<std::unique_ptr<SettingsDatabase>, SettingsFileError> SettingsDatabase::Open(
    const std::string& filePath) {
  sqlite3* db = nullptr;
  int code =
      sqlite3_open_v2(filePath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    // A failed open usually still yields a handle that carries the message; it is null when SQLite
    // could not allocate one. The message is copied before the close that ends its life.
    std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    sqlite3_close(db);
    return SettingsFileError{
        IsDamage(code) ? SettingsFileProblem::Unreadable : SettingsFileProblem::Unavailable,
        "cannot open settings store '" + filePath + "': " + reason};
  }
  // From here the object owns the connection, so the error returns below close it.
  std::unique_ptr<SettingsDatabase> database(new SettingsDatabase(db, filePath));
  // A file that turns out not to be ours must be left exactly as it was found, so the
  // journal is switched only after the checks.
  sqlite3_busy_timeout(db, 2000);
  if (auto error = database->CheckIntegrity()) {
    // The rows of a file with a damaged index may still all be there; whatever can be read
    // is kept, and the file is left as it was found.
    (void)database->ReadAll(false);
    // After a failed read this holds the rows that came before the failure, possibly none. The
    // caller gets the integrity error, not that of the read.
    error->salvaged = database->loaded_;
    return *error;
  }
  if (auto error = database->ReadAll(true)) return *error;
  if (auto error = database->UseDurableJournal()) return *error;
  return database;
}

std::variant<std::unique_ptr<SettingsDatabase>, SettingsFileError> SettingsDatabase::OpenReadOnly(
    const std::string& filePath) {
  // A file left in write-ahead mode needs its shared-memory file, which a read-only folder
  // cannot get; read as immutable there (nothing else writes: the folder takes no writes).
  std::string uriPath;
  for (char c : filePath) {
    // In a URI '?' starts the parameters, '#' the fragment and '%' an escape, so these are written
    // as escapes: "a?b" becomes "a%3Fb". The buffer holds the percent sign, two digits and the
    // terminator.
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uriPath += escaped;
    } else {
      uriPath += c;
    }
  }
  std::string reason;
  // The plain path comes first because it reads with SQLite's normal locking; immutable mode takes
  // no locks and does not look at a write-ahead log.
  for (const std::string& name : {filePath, "file:" + uriPath + "?immutable=1"}) {
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (code == SQLITE_OK) {
      std::unique_ptr<SettingsDatabase> database(new SettingsDatabase(db, filePath));
      // SQLite opens files lazily, so a file it cannot use may show only at this first read. A
      // failed attempt's object is destroyed before the next one, and its partial rows go with it.
      if (auto error = database->ReadAll(false); !error) return database;
      else reason = error->message;
      continue;
    }
    reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    sqlite3_close(db);
  }
  // The reason is that of the second attempt, which has replaced the first.
  return SettingsFileError{SettingsFileProblem::Unavailable,
                           "cannot read settings store '" + filePath + "': " + reason};
}

SettingsDatabase::~SettingsDatabase() { sqlite3_close(db_); }

std::string SettingsDatabase::Failure(const std::string& what) const {
  return what + " settings store '" + filePath_ + "': " + sqlite3_errmsg(db_);
}

// A write-ahead log with full syncs: a commit that returned survives a killed process and a
// power cut, and an interrupted one is rolled back when the file is next opened.
std::optional<SettingsFileError> SettingsDatabase::UseDurableJournal() {
  // Write-ahead mode is recorded in the file, but the synchronous level belongs to the connection
  // and has to be set at each open.
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"}) {
    int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
      return SettingsFileError{
          IsDamage(code) ? SettingsFileProblem::Unreadable : SettingsFileProblem::Unavailable,
          Failure("cannot open")};
  }
  return std::nullopt;
}

std::optional<SettingsFileError> SettingsDatabase::CheckIntegrity() {
  Statement check;
  // The argument ends the check after three problems, which keeps the message short.
  int code = sqlite3_prepare_v2(db_, "PRAGMA integrity_check(3)", -1, &check.handle, nullptr);
  if (code == SQLITE_OK) code = sqlite3_step(check.handle);
  if (code != SQLITE_ROW)
    return SettingsFileError{
        IsDamage(code) ? SettingsFileProblem::Unreadable : SettingsFileProblem::Unavailable,
        Failure("cannot check")};
  std::string verdict = ColumnText(check.handle, 0);
  // An intact file gives the single row "ok"; otherwise each row names a problem, and two rows "a"
  // and "b" become "a; b".
  while (verdict != "ok" && sqlite3_step(check.handle) == SQLITE_ROW)
    verdict += "; " + ColumnText(check.handle, 0);
  if (verdict != "ok")
    return SettingsFileError{SettingsFileProblem::Unreadable,
                             "settings store '" + filePath_ + "' is damaged: " + verdict};
  return std::nullopt;
}

// An empty file becomes a fresh store; a database of any other shape is not ours.
std::optional<SettingsFileError> SettingsDatabase::ReadAll(bool createWhenEmpty) {
  auto unreadable = [&](const std::string& reason) {
    return SettingsFileError{SettingsFileProblem::Unreadable,
                             "settings store '" + filePath_ + "' " + reason};
  };
  Statement tables;
  // A count of zero means a database with nothing in it, such as a newly created file. Without a
  // prior integrity check this is also the first real read, so a file that is no database fails
  // here.
  if (sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_schema", -1, &tables.handle, nullptr) !=
          SQLITE_OK ||
      sqlite3_step(tables.handle) != SQLITE_ROW)
    return unreadable("cannot be read: " + std::string(sqlite3_errmsg(db_)));
  // When creation is not allowed, an empty file goes on to the query below and is reported as
  // having no settings table.
  if (sqlite3_column_int(tables.handle, 0) == 0 && createWhenEmpty) {
    // The value column has no declared type, so SQLite converts nothing: the text "12" stays text
    // and does not come back as an int.
    Status created =
        Execute("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
    if (!created) return SettingsFileError{SettingsFileProblem::Unavailable, created.error()};
    return std::nullopt;
  }

  Statement rows;
  // Preparing fails when the table or either column is missing, which is how a foreign database is
  // recognised.
  if (sqlite3_prepare_v2(db_, "SELECT key, value FROM settings", -1, &rows.handle, nullptr) !=
      SQLITE_OK)
    return unreadable("has no settings table: " + std::string(sqlite3_errmsg(db_)));
  int code;
  while ((code = sqlite3_step(rows.handle)) == SQLITE_ROW) {
    std::string key = ColumnText(rows.handle, 0);
    // One value no setting can hold costs that key only, never the rest of the game.
    auto skip = [&](const std::string& why) {
      skipped_.push_back("settings store '" + filePath_ + "': skipped the value under '" + key +
                         "': " + why);
    };
    switch (sqlite3_column_type(rows.handle, 1)) {
      case SQLITE_INTEGER: {
        // Read at full width so that the range can be tested: 2147483648 is one past the largest
        // 32-bit int and is skipped, where a plain narrowing would turn it negative.
        sqlite3_int64 number = sqlite3_column_int64(rows.handle, 1);
        if (number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max())
          skip("an int beyond 32 bits");
        else loaded_[key] = static_cast<std::int32_t>(number);
        break;
      }
      case SQLITE_FLOAT:
        loaded_[key] = static_cast<float>(sqlite3_column_double(rows.handle, 1));
        break;
      case SQLITE_TEXT: loaded_[key] = ColumnText(rows.handle, 1); break;
      // Blobs and nulls end up here.
      default: skip("neither an int, a float nor a text");
    }
  }
  // Rows read before the failure stay in loaded_, which lets Open hand them over as salvaged.
  if (code != SQLITE_DONE) {
    if (IsDamage(code)) return unreadable("cannot be read: " + std::string(sqlite3_errmsg(db_)));
    return SettingsFileError{SettingsFileProblem::Unavailable, Failure("cannot read")};
  }
  return std::nullopt;
}

Status SettingsDatabase::FoldLog() {
  // Truncate mode copies the log into the main file and then cuts the log to zero bytes. It waits
  // for other readers and writers within the busy timeout and fails if they remain.
  if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) !=
      SQLITE_OK)
    return Error{Failure("cannot fold the log into")};
  return Status::Ok();
}

Status SettingsDatabase::Execute(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
    return Error{Failure("cannot write")};
  return Status::Ok();
}

Status SettingsDatabase::WriteChange(const std::string& key,
                                     const std::optional<SettingValue>& value) {
  Statement statement;
  // No value means the key is to be removed; removing an absent key succeeds. Otherwise the row is
  // added or takes the place of the one with the same key.
  const char* sql = value ? "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)"
                          : "DELETE FROM settings WHERE key = ?1";
  if (sqlite3_prepare_v2(db_, sql, -1, &statement.handle, nullptr) != SQLITE_OK)
    return Error{Failure("cannot write")};
  Bind(statement.handle, 1, key);
  if (value) Bind(statement.handle, 2, *value);
  // Neither statement returns rows, so one step runs it to completion.
  if (sqlite3_step(statement.handle) != SQLITE_DONE) return Error{Failure("cannot write")};
  return Status::Ok();
}

std::optional<SettingsFileError> SettingsDatabase::Write(
    const std::map<std::string, std::optional<SettingValue>>& changes, bool clearFirst) {
  // IMMEDIATE takes the write lock at the start, so a busy file fails here and not halfway through
  // the changes.
  Status written = Execute("BEGIN IMMEDIATE");
  // Each later step runs only while the ones before it succeeded, so the first failure skips the
  // rest and the commit. Clearing inside the same transaction means the old rows are lost only if
  // the new ones are stored.
  if (written && clearFirst) written = Execute("DELETE FROM settings");
  for (auto it = changes.begin(); written && it != changes.end(); ++it)
    written = WriteChange(it->first, it->second);
  if (written) written = Execute("COMMIT");
  if (written) return std::nullopt;
  // Read before the rollback, which replaces the connection's last error. The rollback's own
  // result is ignored, since after a failed BEGIN there is nothing to undo.
  int code = sqlite3_extended_errcode(db_);
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return SettingsFileError{
      IsDamage(code) ? SettingsFileProblem::Unreadable : SettingsFileProblem::Unavailable,
      written.error()};
}

}  // namespace oil
