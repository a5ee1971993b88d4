/*
 * Keeps settings in memory and mirrors them to one SQLite table. Open checks the file, moves a
 * damaged one aside, and loads the rows into a typed map; from then on reads and writes touch only
 * that map. Setters and deletes also note which keys changed, and Save turns those notes into one
 * transaction, clearing them only after the commit. When no file can be opened the store still
 * works, but Save returns false.
 */
#include "engine/storage/sqlite_settings_store.h"

#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>
#include <utility>
#include <variant>

namespace engine {

namespace {

// The one table of the file. For float rows ivalue holds the float's bit pattern, because a REAL column
// turns -0.0 into 0.0 and NaN into NULL; fvalue holds the same number for people reading the file.
constexpr const char* kCreateTableSql =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, ivalue INTEGER, "
    "fvalue REAL, svalue TEXT)";
// Columns beyond these are accepted; a table that lacks one of them counts as damaged.
constexpr const char* kRequiredColumns[] = {"key", "type", "ivalue", "fvalue", "svalue"};
constexpr int32_t kSchemaVersion = 1;
// How long SQLite waits for another connection's lock before a call fails as busy.
constexpr int kBusyTimeoutMs = 2000;
// Limits the log lines of one load: with 8 unreadable rows, five are named and a last line counts
// 3 more.
constexpr size_t kMaxRowReports = 5;
constexpr int32_t kMaxAsideIndex = 100000;
// Files SQLite keeps next to the database; they belong to it and move with it.
constexpr const char* kSidecarSuffixes[] = {"-wal", "-shm", "-journal"};

// The deleters let unique_ptr release SQLite objects on every return path, including the early
// ones in TryOpen.
struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DatabaseHandle = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Extended result codes carry the primary code in their low eight bits, so they are masked first:
// SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The message belongs to the latest call on the connection, so take it before making another call
// there. Without a connection, only the general text for the code is available.
std::string ErrorText(sqlite3* db, int code) {
    std::string text = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    text += " (code ";
    text += std::to_string(code);
    text += ")";
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    // Appends to the file name itself, where the / operator would start a new path part: "a.db"
    // and "-wal" give "a.db-wal".
    result += std::string(suffix);
    return result;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // Asked for after the text, since fetching the text may convert the value and change its size.
    // Using the length keeps zero bytes inside a text.
    const int length = sqlite3_column_bytes(statement, column);
    return text != nullptr ? std::string(text, static_cast<size_t>(length)) : std::string();
}

// Runs a statement to its end and resets it for the next use.
int RunToEnd(sqlite3_stmt* statement) {
    int code = SQLITE_ROW;
    while (code == SQLITE_ROW) code = sqlite3_step(statement);
    // A statement must be reset before it can be bound again. The code returned is that of the
    // last step, so success is SQLITE_DONE, not SQLITE_OK.
    sqlite3_reset(statement);
    return code;
}

bool InInt32Range(sqlite3_int64 value) {
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

// Reads one row of the prefs table; on failure says why in `why`.
bool ReadRow(sqlite3_stmt* row, std::string& key, SettingValue& value, std::string& why) {
    // The caller reuses the string from row to row; clearing it keeps a report about a bad key
    // from naming the previous row.
    key.clear();
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
        why = "its key is not a text";
        return false;
    }
    key = ColumnText(row, 0);
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
        why = "its type is not a number";
        return false;
    }
    // Kept at 64 bits so that a large number cannot shrink into a known type: 4294967297 cut to 32
    // bits would read as 1, an Int.
    const sqlite3_int64 type = sqlite3_column_int64(row, 1);
    const int ivalueType = sqlite3_column_type(row, 2);
    const sqlite3_int64 ivalue = sqlite3_column_int64(row, 2);
    const int fvalueType = sqlite3_column_type(row, 3);
    switch (type) {
        case static_cast<sqlite3_int64>(SettingType::Int):
            if (ivalueType != SQLITE_INTEGER || !InInt32Range(ivalue)) {
                why = "its integer value is missing or not a 32-bit integer";
                return false;
            }
            value = static_cast<int32_t>(ivalue);
            return true;
        case static_cast<sqlite3_int64>(SettingType::Float):
            // The bits fit a signed 32-bit integer: 1.0f is stored as 1065353216 and -0.0f as
            // -2147483648, and the cast gives back the same float.
            if (ivalueType == SQLITE_INTEGER && InInt32Range(ivalue)) {
                value = std::bit_cast<float>(static_cast<int32_t>(ivalue));
                return true;
            }
            // Only a NULL ivalue falls back to fvalue. An ivalue that is present but malformed
            // makes the row unreadable, even beside a good fvalue.
            if (ivalueType == SQLITE_NULL && (fvalueType == SQLITE_FLOAT || fvalueType == SQLITE_INTEGER)) {
                value = static_cast<float>(sqlite3_column_double(row, 3));
                return true;
            }
            why = "its float value is missing or malformed";
            return false;
        case static_cast<sqlite3_int64>(SettingType::String):
            if (sqlite3_column_type(row, 4) != SQLITE_TEXT) {
                why = "its text value is missing";
                return false;
            }
            value = ColumnText(row, 4);
            return true;
        default:
            why = "its type " + std::to_string(type) + " is unknown";
            return false;
    }
}

}  // namespace

// The open database with the statements that saving reuses. It is handed to the store only when
// complete, so a store with a connection can use any of them without checking.
struct SqliteSettingsStore::Connection {
    // Declared first so that it is destroyed after the statements.
    DatabaseHandle db;
    Statement begin;
    Statement commit;
    Statement rollback;
    // Replaces the whole row of a key, so no column of an earlier type is left behind.
    Statement upsert;
    Statement deleteKey;
    // Works by rowid because an unreadable row may have a key that is not a text and could not be
    // matched by one.
    Statement deleteRow;
    Statement deleteAll;

    // Prepares one statement of constant text.
    int Prepare(const char* sql, Statement& statement) {
        sqlite3_stmt* raw = nullptr;
        const int code = sqlite3_prepare_v2(db.get(), sql, -1, &raw, nullptr);
        // On failure SQLite leaves raw null, so the statement ends up empty rather than holding an
        // old one.
        statement.reset(raw);
        return code;
    }

    // Needs the prefs table to exist, since SQLite resolves table and column names while
    // preparing. Stops at the first failure and returns its code.
    int PrepareAll() {
        const std::pair<const char*, Statement*> all[] = {
            {"BEGIN IMMEDIATE", &begin},
            {"COMMIT", &commit},
            {"ROLLBACK", &rollback},
            {"INSERT OR REPLACE INTO prefs (key, type, ivalue, fvalue, svalue) VALUES (?1, ?2, ?3, ?4, ?5)",
             &upsert},
            {"DELETE FROM prefs WHERE key = ?1", &deleteKey},
            {"DELETE FROM prefs WHERE rowid = ?1", &deleteRow},
            {"DELETE FROM prefs", &deleteAll},
        };
        for (const auto& [sql, statement] : all) {
            const int code = Prepare(sql, *statement);
            if (code != SQLITE_OK) return code;
        }
        return SQLITE_OK;
    }

    // Runs constant SQL that returns no rows the caller needs.
    int Execute(const char* sql) { return sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr); }
};

SqliteSettingsStore::SqliteSettingsStore(SettingsLogCallback log) : log(std::move(log)) {}

// Does not save: changes since the last successful Save are lost unless the owner calls it first.
// Defined here, where Connection is a complete type.
SqliteSettingsStore::~SqliteSettingsStore() = default;

void SqliteSettingsStore::SetLogCallback(SettingsLogCallback callback) {
    log = std::move(callback);
}

// Falls back to stderr when no callback is set. The precision in the format is needed because a
// string_view need not end in a zero byte.
void SqliteSettingsStore::Report(std::string_view message) const {
    try {
        if (log) {
            log(message);
            return;
        }
        std::fprintf(stderr, "[settings] %.*s\n", static_cast<int>(message.size()), message.data());
    } catch (...) {
        // A failing log must not take the settings down with it.
    }
}

bool SqliteSettingsStore::IsOpen() const {
    // The connection is set only at the end of a successful TryOpen, so this also means that the
    // rows are loaded.
    return connection != nullptr;
}

bool SqliteSettingsStore::HasUnsavedChanges() const {
    // Unreadable rows count as a change, so the first Save after loading some writes to the file
    // even if no setting was touched.
    return clearAll || !dirtyKeys.empty() || !deletedKeys.empty() || !unreadableRows.empty();
}

// Returns the store to its state before Open and drops pending changes without writing them.
// Clearing reportedNoFile lets Save complain once more about a missing file.
void SqliteSettingsStore::Close() {
    connection.reset();
    filePath.clear();
    values.Clear();
    dirtyKeys.clear();
    deletedKeys.clear();
    clearAll = false;
    unreadableRows.clear();
    reportedNoFile = false;
}

// Returns true when the file is open and loaded. After false the store is empty but usable in
// memory. Settings made before the call are gone either way, because Close runs first.
bool SqliteSettingsStore::Open(const std::filesystem::path& path) {
    Close();
    filePath = path;
    const std::string shown = path.string();

    if (path.empty()) {
        Report("no settings file named; settings are kept in memory only and will not be saved");
        return false;
    }
    std::error_code error;
    const std::filesystem::path folder = path.parent_path();
    // SQLite can create the file but not its folder. A bare file name has an empty parent path and
    // means the current folder, so it skips the check.
    if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
        Report("cannot open settings file " + shown + ": its folder " + folder.string() +
               " does not exist; settings are kept in memory only and will not be saved");
        return false;
    }

    std::string reason;
    OpenOutcome outcome = TryOpen(reason);
    // The failed attempt has already closed its own connection, so the file is no longer held open
    // here while it is renamed.
    if (outcome == OpenOutcome::Damaged) {
        std::filesystem::path aside;
        std::string moveError;
        if (!MoveAside(aside, moveError)) {
            Report("settings file " + shown + " is damaged (" + reason + ") and could not be moved aside (" +
                   moveError + "); settings are kept in memory only and will not be saved");
            return false;
        }
        Report("settings file " + shown + " is damaged (" + reason + "); moved it to " + aside.string() +
               " and started fresh settings");
        // Tried once more only; if the fresh file fails too, the check below reports it instead of
        // moving files again.
        outcome = TryOpen(reason);
    }
    if (outcome != OpenOutcome::Ready) {
        Report("cannot open settings file " + shown + ": " + reason +
               "; settings are kept in memory only and will not be saved");
        return false;
    }
    // SQLite may open a write-protected file for reading although writing was asked for. The
    // loaded settings are still useful, so this is a warning and Open succeeds.
    if (sqlite3_db_readonly(connection->db.get(), "main") == 1) {
        Report("settings file " + shown + " is read-only; changes will not be saved");
    }
    return true;
}

// Builds everything in locals and moves it into the members as the last step, so a failure at any
// point leaves the store without a connection and with no half-loaded settings.
SqliteSettingsStore::OpenOutcome SqliteSettingsStore::TryOpen(std::string& reason) {
    auto opened = std::make_unique<Connection>();
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(filePath.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a connection even when opening fails, and it must be closed too;
    // so it is owned before the code is checked.
    opened->db.reset(raw);
    if (code != SQLITE_OK) {
        reason = ErrorText(raw, code);
        return OpenOutcome::Failed;
    }
    sqlite3* db = raw;
    // Gives more exact codes in the reports; IsDamage strips the extra bits.
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // The file is outside input: no schema-defined code may run with more trust than plain SQL.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);

    // Classifies a failure: damage sends the file aside, anything else (locked, no access) leaves it alone.
    auto fail = [&](int failedCode, std::string_view what) {
        reason = std::string(what) + ": " + ErrorText(db, failedCode);
        return IsDamage(failedCode) ? OpenOutcome::Damaged : OpenOutcome::Failed;
    };

    // Whole-file check. It also rolls back a transaction left behind by a killed process.
    {
        // The block finalizes the statement before the next stage, so no unfinished read stands in
        // the way of the later transaction and journal change.
        Statement check;
        code = opened->Prepare("PRAGMA integrity_check", check);
        // Opening reads little or nothing of the file, so one that is not a database at all first
        // shows up in this stage.
        if (code != SQLITE_OK) return fail(code, "cannot read it");
        std::string firstLine;
        bool first = true;
        // A sound file gives the single row "ok", a broken one a row for each problem. The first
        // row is kept for the report, and stepping on to the end shows whether the check itself
        // finished.
        while ((code = sqlite3_step(check.get())) == SQLITE_ROW) {
            if (first) firstLine = ColumnText(check.get(), 0);
            first = false;
        }
        if (code != SQLITE_DONE) return fail(code, "cannot check it");
        if (firstLine != "ok") {
            reason = "integrity check failed: " + firstLine;
            return OpenOutcome::Damaged;
        }
    }

    // Schema: the prefs table with its columns, or an empty database that becomes one.
    {
        Statement columns;
        // For a missing table this query gives no rows instead of an error, so an empty set of
        // names below means that there is no prefs table.
        code = opened->Prepare("SELECT name, pk FROM pragma_table_info('prefs')", columns);
        if (code != SQLITE_OK) return fail(code, "cannot read its schema");
        std::set<std::string, std::less<>> names;
        bool keyIsPrimary = false;
        while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
            const std::string name = ColumnText(columns.get(), 0);
            // The pk column is 0 outside the primary key and counts from 1 within it.
            if (name == "key" && sqlite3_column_int(columns.get(), 1) == 1) keyIsPrimary = true;
            names.insert(name);
        }
        if (code != SQLITE_DONE) return fail(code, "cannot read its schema");

        if (names.empty()) {
            Statement count;
            code = opened->Prepare("SELECT count(*) FROM sqlite_master", count);
            if (code != SQLITE_OK) return fail(code, "cannot read its schema");
            code = sqlite3_step(count.get());
            if (code != SQLITE_ROW) return fail(code, "cannot read its schema");
            // Tells a new, empty database from one that holds something else. The latter is
            // treated as damaged, so it is moved aside whole rather than having a table added to
            // it.
            if (sqlite3_column_int64(count.get(), 0) != 0) {
                reason = "it is a database without a prefs table";
                return OpenOutcome::Damaged;
            }
            // Table and version number go in together: a process killed halfway leaves an empty
            // database, which the next open sets up again.
            code = opened->Execute("BEGIN IMMEDIATE");
            if (code == SQLITE_OK) code = opened->Execute(kCreateTableSql);
            if (code == SQLITE_OK) {
                const std::string version = "PRAGMA user_version = " + std::to_string(kSchemaVersion);
                code = opened->Execute(version.c_str());
            }
            if (code == SQLITE_OK) code = opened->Execute("COMMIT");
            if (code != SQLITE_OK) {
                // The reason is taken before the rollback, whose own result would replace SQLite's
                // error message.
                const OpenOutcome outcome = fail(code, "cannot create the prefs table");
                // Autocommit is off only while a transaction is open; after some errors SQLite has
                // already rolled back by itself.
                if (sqlite3_get_autocommit(db) == 0) opened->Execute("ROLLBACK");
                return outcome;
            }
        } else {
            for (const char* required : kRequiredColumns) {
                if (names.find(std::string_view(required)) == names.end()) {
                    reason = std::string("its prefs table has no column ") + required;
                    return OpenOutcome::Damaged;
                }
            }
            // Without a unique key, INSERT OR REPLACE would find no conflict and add a second row
            // for a setting instead of replacing the first.
            if (!keyIsPrimary) {
                reason = "the key of its prefs table is not the primary key";
                return OpenOutcome::Damaged;
            }
        }
    }

    // Write-ahead log, synced at each commit: a commit is durable once Save returns, and a process killed
    // in the middle of one leaves the previous commit in place. Where the file system cannot hold a
    // write-ahead log, SQLite keeps its rollback journal, which gives the same guarantee.
    {
        Statement mode;
        // The result is ignored on purpose, as either journal will do; the sync setting below is
        // required.
        if (opened->Prepare("PRAGMA journal_mode = WAL", mode) == SQLITE_OK) RunToEnd(mode.get());
        code = opened->Execute("PRAGMA synchronous = FULL");
        if (code != SQLITE_OK) return fail(code, "cannot set it up");
    }

    // Every row into memory; rows that cannot be read are reported and removed at the next save.
    SettingValues loaded;
    std::vector<int64_t> unreadable;
    {
        Statement rows;
        // The rowid comes last, as column 5, so that a row can be removed later even when its key
        // is unusable.
        code = opened->Prepare("SELECT key, type, ivalue, fvalue, svalue, rowid FROM prefs", rows);
        if (code != SQLITE_OK) return fail(code, "cannot read its settings");
        std::string key;
        SettingValue value;
        std::string why;
        while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
            if (ReadRow(rows.get(), key, value, why)) {
                // The moved-from value is reused: ReadRow assigns it anew before it returns true.
                loaded.Set(key, std::move(value));
                continue;
            }
            unreadable.push_back(sqlite3_column_int64(rows.get(), 5));
            if (unreadable.size() <= kMaxRowReports) {
                Report("ignored stored setting \"" + key + "\" in " + filePath.string() + ": " + why +
                       "; it is removed at the next save");
            }
        }
        // A read that breaks off fails the whole open, so a partial set of settings is never taken
        // for the full one.
        if (code != SQLITE_DONE) return fail(code, "cannot read its settings");
        if (unreadable.size() > kMaxRowReports) {
            Report("ignored " + std::to_string(unreadable.size() - kMaxRowReports) +
                   " more unreadable stored settings in " + filePath.string());
        }
    }

    code = opened->PrepareAll();
    if (code != SQLITE_OK) return fail(code, "cannot prepare its statements");

    // Nothing after this point reports failure, so connection, values and rows to remove change
    // together.
    connection = std::move(opened);
    values = std::move(loaded);
    unreadableRows = std::move(unreadable);
    return OpenOutcome::Ready;
}

// Renames the damaged file to the first free numbered name: with "a.db.damaged-1" taken, "a.db"
// becomes "a.db.damaged-2". Earlier copies are kept. On success `aside` holds the new name.
bool SqliteSettingsStore::MoveAside(std::filesystem::path& aside, std::string& reason) const {
    std::error_code error;
    int32_t index = 1;
    for (;; ++index) {
        if (index > kMaxAsideIndex) {
            reason = "no free name for the damaged copy";
            return false;
        }
        aside = WithSuffix(filePath, ".damaged-" + std::to_string(index));
        const bool taken = std::filesystem::exists(aside, error);
        // A missing file is not an error for exists, so this means that the name could not be
        // checked.
        if (error) {
            reason = error.message();
            return false;
        }
        if (!taken) break;
    }
    std::filesystem::rename(filePath, aside, error);
    if (error) {
        reason = error.message();
        return false;
    }
    // A journal or write-ahead log left next to the fresh file would be replayed into it: move them along
    // with the damaged file, or remove them when they cannot be moved.
    for (const char* suffix : kSidecarSuffixes) {
        const std::filesystem::path sidecar = WithSuffix(filePath, suffix);
        if (!std::filesystem::exists(sidecar, error)) continue;
        // The suffix goes after the new name, as in "a.db.damaged-1-wal", which is where SQLite
        // looks for the log of the moved file.
        std::filesystem::rename(sidecar, WithSuffix(aside, suffix), error);
        // A successful remove clears the error left by the rename, so the next test fails only
        // when neither worked. The damaged file has moved by then, but returning false stops a
        // fresh one from being made beside the leftover.
        if (error) std::filesystem::remove(sidecar, error);
        if (error) {
            reason = "cannot remove " + sidecar.string() + ": " + error.message();
            return false;
        }
    }
    return true;
}

int32_t SqliteSettingsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    // Reads are answered from memory, so they see unsaved writes and cannot fail because of the
    // file.
    return values.FindInt(key).value_or(defaultValue);
}

float SqliteSettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return values.FindFloat(key).value_or(defaultValue);
}

std::string SqliteSettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* text = values.FindString(key);
    return text != nullptr ? *text : std::string(defaultValue);
}

// Keeps a key out of deletedKeys once it has a value again, so a key is pending either as a write
// or as a delete, not both. Call it after changing the map.
void SqliteSettingsStore::MarkWritten(std::string_view key) {
    const auto deleted = deletedKeys.find(key);
    if (deleted != deletedKeys.end()) deletedKeys.erase(deleted);
    if (dirtyKeys.find(key) == dirtyKeys.end()) dirtyKeys.emplace(key);
}

void SqliteSettingsStore::SetInt(std::string_view key, int32_t value) {
    values.Set(key, value);
    MarkWritten(key);
}

void SqliteSettingsStore::SetFloat(std::string_view key, float value) {
    values.Set(key, value);
    MarkWritten(key);
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
    values.Set(key, std::string(value));
    MarkWritten(key);
}

bool SqliteSettingsStore::HasKey(std::string_view key) const {
    return values.Has(key);
}

void SqliteSettingsStore::DeleteKey(std::string_view key) {
    // Memory holds every row of the file plus the pending changes, so a key it lacks is not in the file.
    if (!values.Erase(key)) return;
    const auto dirty = dirtyKeys.find(key);
    if (dirty != dirtyKeys.end()) dirtyKeys.erase(dirty);
    // Recorded even when the key was set and deleted between two saves; the DELETE then matches no
    // row, which still counts as success.
    deletedKeys.emplace(key);
}

void SqliteSettingsStore::DeleteAll() {
    values.Clear();
    dirtyKeys.clear();
    deletedKeys.clear();
    // Replaces the separate notes on keys. After DeleteAll and SetInt("volume", 5), the flag and
    // one dirty key are pending, so Save empties the table and then writes one row.
    clearAll = true;
}

bool SqliteSettingsStore::Save() {
    if (connection == nullptr) {
        // Reported once until the next Close or Open, so a game that saves often does not flood
        // the log.
        if (!reportedNoFile) {
            Report("settings not saved: no settings file is open, so they are kept in memory only");
            reportedNoFile = true;
        }
        return false;
    }
    if (!HasUnsavedChanges()) return true;

    std::string error;
    if (!WriteChanges(error)) {
        sqlite3* db = connection->db.get();
        // WriteChanges may fail with its transaction still open; left so, the next BEGIN would
        // fail. The error text was already taken, so the rollback cannot alter it.
        if (sqlite3_get_autocommit(db) == 0) RunToEnd(connection->rollback.get());
        Report("could not save settings to " + filePath.string() + ": " + error +
               "; the changes stay pending for the next save");
        return false;
    }
    // Cleared only after the commit. On failure the notes stay complete, and the next Save repeats
    // all of them, not just the step that failed.
    dirtyKeys.clear();
    deletedKeys.clear();
    clearAll = false;
    unreadableRows.clear();
    return true;
}

// Writes all pending changes in one transaction and needs an open connection. On failure it
// returns at once, leaving the rollback and the pending notes to Save.
bool SqliteSettingsStore::WriteChanges(std::string& error) {
    sqlite3* db = connection->db.get();
    auto failed = [&](int code, std::string_view step) {
        error = std::string(step) + ": " + ErrorText(db, code);
        return false;
    };

    // IMMEDIATE takes the write lock here, so another writer is met, after the busy timeout,
    // before anything has been changed.
    int code = RunToEnd(connection->begin.get());
    if (code != SQLITE_DONE) return failed(code, "cannot start the transaction");

    // Comes first, because dirty keys were set after the DeleteAll and must survive it.
    if (clearAll) {
        code = RunToEnd(connection->deleteAll.get());
        if (code != SQLITE_DONE) return failed(code, "cannot delete all settings");
    }

    sqlite3_stmt* deleteRow = connection->deleteRow.get();
    // Must come before the inserts: an emptied table hands out rowids from 1 again, so a late
    // delete of old row 1 could remove a setting just written.
    for (const int64_t row : unreadableRows) {
        sqlite3_bind_int64(deleteRow, 1, row);
        code = RunToEnd(deleteRow);
        if (code != SQLITE_DONE) return failed(code, "cannot remove an unreadable setting");
    }

    sqlite3_stmt* deleteKey = connection->deleteKey.get();
    for (const std::string& key : deletedKeys) {
        // TRANSIENT makes SQLite copy the bytes, and the explicit length carries keys that contain
        // zero bytes.
        sqlite3_bind_text64(deleteKey, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        code = RunToEnd(deleteKey);
        if (code != SQLITE_DONE) return failed(code, "cannot delete a setting");
    }

    sqlite3_stmt* upsert = connection->upsert.get();
    for (const std::string& key : dirtyKeys) {
        const SettingValue* value = values.Find(key);
        // Deleting a key also takes it off the dirty list, so this is only a guard against a null
        // pointer.
        if (value == nullptr) continue;
        // A reset keeps the old bindings. Without this, writing "name" as a text and then "volume"
        // as an integer would put the text into the svalue of "volume" too.
        sqlite3_clear_bindings(upsert);
        sqlite3_bind_text64(upsert, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        sqlite3_bind_int(upsert, 2, static_cast<int>(TypeOf(*value)));
        if (const auto* number = std::get_if<int32_t>(value)) {
            sqlite3_bind_int(upsert, 3, *number);
        } else if (const auto* real = std::get_if<float>(value)) {
            // The exact bits, which ReadRow turns back into the float.
            sqlite3_bind_int(upsert, 3, std::bit_cast<int32_t>(*real));
            // For NaN fvalue stays NULL from the clearing above; loading still restores it from
            // ivalue.
            if (!std::isnan(*real)) sqlite3_bind_double(upsert, 4, static_cast<double>(*real));
        } else {
            const auto& text = std::get<std::string>(*value);
            sqlite3_bind_text64(upsert, 5, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        code = RunToEnd(upsert);
        if (code != SQLITE_DONE) return failed(code, "cannot write a setting");
    }

    // A full disk or a lock can still stop the commit, so its result decides whether the save
    // succeeded.
    code = RunToEnd(connection->commit.get());
    if (code != SQLITE_DONE) return failed(code, "cannot commit the transaction");
    return true;
}

}  // namespace engine
