/*
 * Checks that the SQLite settings store keeps values exactly, survives missing, damaged and
 * half-readable files, and saves all or nothing when the disk fails. Stores are built by the
 * fixture with a reporter that appends to a log, so tests check messages as well as values.
 * Helpers with their own SQLite connection prepare files and count rows without going through the
 * store. The damage tests run one scenario over several kinds of broken file, and the fault tests
 * put FailingVfs under the store to break saves at chosen operations.
 */
#include "engine/storage/sqlite_settings_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tests/engine/storage/failing_vfs.h"
#include "tests/engine/storage/temp_folder.h"

namespace engine {
namespace {

using testing::FailingVfs;
using testing::TempFolder;

class SqliteSettingsStoreTest : public ::testing::Test {
protected:
    // The folder is declared before the file path, so it already exists when the path is built
    // from it.
    SqliteSettingsStoreTest() : file(folder.File("prefs.db")) {}

    // A store whose reports land in `log`.
    std::unique_ptr<SqliteSettingsStore> NewStore() {
        // The reporter holds a pointer to the fixture, so a store must be gone before the fixture
        // is.
        return std::make_unique<SqliteSettingsStore>([this](std::string_view m) { log.emplace_back(m); });
    }
    std::unique_ptr<SqliteSettingsStore> OpenStore(const std::filesystem::path& path) {
        auto store = NewStore();
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(store->Open(path));
        return store;
    }
    bool LogMentions(std::string_view text) const {
        for (const std::string& line : log) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::string LogText() const {
        std::string all;
        for (const std::string& line : log) all += line + "\n";
        return all;
    }

    TempFolder folder;
    std::filesystem::path file;
    std::vector<std::string> log;
};

// Runs constant SQL on a file through a connection of its own.
void ExecuteOn(const std::filesystem::path& path, const char* sql) {
    sqlite3* db = nullptr;
    // Opening creates the file if there is none, which is how tests make a database with a table
    // of their own.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    EXPECT_EQ(code, SQLITE_OK) << (error != nullptr ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Counts what has reached the file, whatever a store still holds in memory. Gives -1 if the file
// or the table cannot be read, so a failure is not mistaken for an empty table. Finalize and close
// both accept null, so they run on each path.
int64_t CountRows(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    int64_t count = -1;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        count = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

// The generator's sequence is fixed by the C++ standard, so a seed gives the same bytes on each
// run and platform.
std::string RandomBytes(size_t count, uint32_t seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
    return bytes;
}

TEST_F(SqliteSettingsStoreTest, ValuesSurviveCloseAndReopen) {
    {
        auto store = OpenStore(file);
        store->SetInt("Language", 2);
        store->SetFloat("BGMVolume", 0.3f);
        store->SetString("login_value", "device");
        store->SetInt("ChangedType", 1);
        store->SetString("ChangedType", "now text");
        store->SetInt("Removed", 9);
        EXPECT_TRUE(store->HasUnsavedChanges());
        EXPECT_TRUE(store->Save());
        EXPECT_FALSE(store->HasUnsavedChanges());
        // The key is already in the file here, so the second save has to remove a stored row, not
        // just drop a pending change.
        store->DeleteKey("Removed");
        EXPECT_TRUE(store->Save());
    }
    auto store = OpenStore(file);
    EXPECT_EQ(store->GetInt("Language", 0), 2);
    EXPECT_EQ(store->GetFloat("BGMVolume", 0.0f), 0.3f);
    EXPECT_EQ(store->GetString("login_value", ""), "device");
    EXPECT_EQ(store->GetString("ChangedType", ""), "now text");
    // The change from int to text went through the file too, so the int reading must give its
    // default.
    EXPECT_EQ(store->GetInt("ChangedType", -1), -1);
    EXPECT_FALSE(store->HasKey("Removed"));
    // Four rows are left: Language, BGMVolume, login_value and ChangedType, which has one row in
    // spite of its two writes.
    EXPECT_EQ(CountRows(file), 4);
    EXPECT_TRUE(log.empty()) << LogText();
}

TEST_F(SqliteSettingsStoreTest, ChangesWithoutSaveAreNotWritten) {
    {
        auto store = OpenStore(file);
        store->SetInt("Saved", 1);
        ASSERT_TRUE(store->Save());
        store->SetInt("Saved", 2);
        store->SetInt("Unsaved", 1);
        // The store is destroyed right after this with all three changes pending; destroying it
        // must not save them.
        store->DeleteAll();
    }
    auto store = OpenStore(file);
    EXPECT_EQ(store->GetInt("Saved", 0), 1);
    EXPECT_FALSE(store->HasKey("Unsaved"));
}

TEST_F(SqliteSettingsStoreTest, DeleteAllThenSetKeepsOnlyTheNewValues) {
    {
        auto store = OpenStore(file);
        for (int i = 0; i < 20; ++i) store->SetInt("old" + std::to_string(i), i);
        ASSERT_TRUE(store->Save());
        store->DeleteAll();
        store->SetString("new", "value");
        // Set, delete and set again within one save: only the last step counts, and the DeleteAll
        // before them must not wipe it.
        store->DeleteKey("new");
        store->SetString("new", "again");
        ASSERT_TRUE(store->Save());
    }
    auto store = OpenStore(file);
    EXPECT_EQ(CountRows(file), 1);
    EXPECT_EQ(store->GetString("new", ""), "again");
    EXPECT_FALSE(store->HasKey("old0"));
}

TEST_F(SqliteSettingsStoreTest, NumbersRoundTripExactly) {
    // Values that a trip through text or a wrong conversion would change: signed zero, the
    // smallest and largest floats and the infinities. 16777217 is 2^24 + 1, which a float cannot
    // hold, so the literal is already 16777216.
    const float floats[] = {0.1f,
                            1.0f / 3.0f,
                            -0.0f,
                            0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            16777217.0f,
                            123456.789f};
    const int32_t ints[] = {0, -1, 1, std::numeric_limits<int32_t>::min(),
                            std::numeric_limits<int32_t>::max()};
    {
        auto store = OpenStore(file);
        for (size_t i = 0; i < std::size(floats); ++i) store->SetFloat("f" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < std::size(ints); ++i) store->SetInt("i" + std::to_string(i), ints[i]);
        // SQLite turns a NaN bound as a number into NULL, so the store has to bring it back in
        // some other way than reading the plain column.
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        ASSERT_TRUE(store->Save());
    }
    auto store = OpenStore(file);
    for (size_t i = 0; i < std::size(floats); ++i) {
        const float read = store->GetFloat("f" + std::to_string(i), 42.0f);
        // The bits are compared because -0.0f == 0.0f is true, which would hide a lost sign.
        EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(floats[i])) << floats[i];
    }
    for (size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(store->GetInt("i" + std::to_string(i), 42), ints[i]);
    // A NaN is unequal to itself, so only its kind is checked, not its bits.
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 0.0f)));
}

TEST_F(SqliteSettingsStoreTest, KeysAndTextsKeepEveryCharacter) {
    // The texts serve as keys and as values, so they must all differ. The explicit length 10 keeps
    // the text after the NUL (3 + 1 + 6 characters); without it the string would end at "nul".
    const std::vector<std::string> texts = {
        "it's",
        "\"quoted\"",
        "'); DROP TABLE prefs; --",
        "%s %n %d",
        "한국어 설정",
        "emoji \xF0\x9F\x8E\xAE",
        "",
        std::string("nul\0inside", 10),
        "line\nbreak\ttab\\backslash",
        std::string(200000, 'x'),
    };
    {
        auto store = OpenStore(file);
        for (size_t i = 0; i < texts.size(); ++i) {
            // Each text is stored under the one before it and the last wraps round to the first,
            // so a mix-up of keys and values shows.
            store->SetString(texts[i], texts[(i + 1) % texts.size()]);
        }
        ASSERT_TRUE(store->Save());
    }
    auto store = OpenStore(file);
    EXPECT_EQ(CountRows(file), static_cast<int64_t>(texts.size()));
    for (size_t i = 0; i < texts.size(); ++i) {
        // Cut to 40 characters, or a failure would print the text of 200000 characters.
        SCOPED_TRACE(texts[i].substr(0, 40));
        ASSERT_TRUE(store->HasKey(texts[i]));
        EXPECT_EQ(store->GetString(texts[i], "missing"), texts[(i + 1) % texts.size()]);
    }
    // A key cut off at its NUL would show up under this name.
    EXPECT_FALSE(store->HasKey("nul"));
}

TEST_F(SqliteSettingsStoreTest, MissingFolderKeepsWorkingInMemory) {
    const auto path = folder.File("no such folder") / "prefs.db";
    auto store = NewStore();
    EXPECT_FALSE(store->Open(path));
    EXPECT_FALSE(store->IsOpen());
    EXPECT_TRUE(LogMentions("does not exist")) << LogText();

    store->SetInt("Language", 3);
    EXPECT_EQ(store->GetInt("Language", 0), 3);
    // Emptied so that the next message checked can only come from Save.
    log.clear();
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(LogMentions("not saved")) << LogText();
    EXPECT_EQ(store->GetInt("Language", 0), 3);
    // The store must not create the missing folder, neither on Open nor on Save.
    EXPECT_FALSE(std::filesystem::exists(path.parent_path()));
}

TEST_F(SqliteSettingsStoreTest, UnopenableFileIsLeftAlone) {
    // A folder where the file should be is no damaged file: it must not be moved away.
    std::filesystem::create_directory(file);
    auto store = NewStore();
    EXPECT_FALSE(store->Open(file));
    EXPECT_TRUE(LogMentions("cannot open")) << LogText();
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));
    // Even without a file, values can be set and read in memory.
    store->SetString("k", "v");
    EXPECT_EQ(store->GetString("k", ""), "v");
}

TEST_F(SqliteSettingsStoreTest, UnreadableRowsAreSkippedReportedAndRemoved) {
    // Type 1 reads ivalue, 2 reads fvalue and 3 reads svalue. The five bad rows have an unknown
    // type, text in the integer column, a number beyond 32 bits (1099511627776 is 2^40), no text
    // where one is due, and a key that is a blob.
    ExecuteOn(file,
              "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, ivalue INTEGER, "
              "fvalue REAL, svalue TEXT);"
              "INSERT INTO prefs VALUES ('good', 1, 5, NULL, NULL);"
              "INSERT INTO prefs VALUES ('plain float', 2, NULL, 0.25, NULL);"
              "INSERT INTO prefs VALUES ('unknown type', 9, 1, NULL, NULL);"
              "INSERT INTO prefs VALUES ('text as int', 1, 'abc', NULL, NULL);"
              "INSERT INTO prefs VALUES ('too big', 1, 1099511627776, NULL, NULL);"
              "INSERT INTO prefs VALUES ('no text', 3, NULL, NULL, NULL);"
              "INSERT INTO prefs VALUES (x'00ff', 1, 1, NULL, NULL);");
    auto store = OpenStore(file);
    EXPECT_EQ(store->GetInt("good", 0), 5);
    EXPECT_EQ(store->GetFloat("plain float", 0.0f), 0.25f);
    for (const char* bad : {"unknown type", "text as int", "too big", "no text"}) {
        EXPECT_FALSE(store->HasKey(bad)) << bad;
        EXPECT_TRUE(LogMentions(bad)) << LogText();
    }
    // Single bad rows do not make the file a damaged one: it stays in place and its good rows are
    // used.
    EXPECT_FALSE(LogMentions("damaged")) << LogText();
    // Skipping the rows leaves their removal pending, so the file only changes with the next save.
    EXPECT_TRUE(store->HasUnsavedChanges());
    EXPECT_TRUE(store->Save());
    // Seven rows less the five bad ones. This also covers the row with the blob key, which has no
    // name to look for in the log.
    EXPECT_EQ(CountRows(file), 2);

    log.clear();
    // The new store is opened before the assignment destroys the old one, so for a moment both
    // have the file open.
    store = OpenStore(file);
    EXPECT_TRUE(log.empty()) << LogText();
    EXPECT_EQ(store->GetInt("good", 0), 5);
}

// Damaged files: each is moved aside unchanged, the report names both paths, and a fresh store works.
struct DamagedFileCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

void PrintTo(const DamagedFileCase& damaged, std::ostream* out) {
    *out << damaged.name;
}

class SqliteSettingsStoreDamageTest : public SqliteSettingsStoreTest,
                                      public ::testing::WithParamInterface<DamagedFileCase> {};

TEST_P(SqliteSettingsStoreDamageTest, DamagedFileIsMovedAsideAndAFreshStoreWorks) {
    GetParam().make(file);
    // Read before the store opens the file, so it can be compared with the copy that was moved
    // aside.
    const std::string original = TempFolder::ReadBytes(file);
    // An earlier damaged copy keeps its name; the new one takes the first free number.
    TempFolder::WriteBytes(file.string() + ".damaged-1", "earlier");
    const std::filesystem::path aside = file.string() + ".damaged-2";

    {
        auto store = NewStore();
        // Open succeeds although the file was damaged, because a new empty store takes its place.
        EXPECT_TRUE(store->Open(file));
        EXPECT_TRUE(LogMentions("damaged")) << LogText();
        EXPECT_TRUE(LogMentions(aside.string())) << LogText();
        EXPECT_EQ(TempFolder::ReadBytes(aside), original);
        EXPECT_EQ(TempFolder::ReadBytes(file.string() + ".damaged-1"), "earlier");
        EXPECT_FALSE(store->HasKey("Language"));
        store->SetInt("Language", 4);
        EXPECT_TRUE(store->Save());
    }
    log.clear();
    auto store = OpenStore(file);
    EXPECT_TRUE(log.empty()) << LogText();
    EXPECT_EQ(store->GetInt("Language", 0), 4);
    // The second Open found a good file, so nothing more was moved aside.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-3"));
}

// A real settings file with enough rows for several pages, then a stretch in its middle overwritten.
void MakeOverwrittenStore(const std::filesystem::path& path) {
    {
        // The store is closed at the end of this block, before the bytes are read and changed.
        SqliteSettingsStore store([](std::string_view) {});
        ASSERT_TRUE(store.Open(path));
        for (int i = 0; i < 400; ++i)
            store.SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
        ASSERT_TRUE(store.Save());
    }
    std::string bytes = TempFolder::ReadBytes(path);
    // Makes sure that the stretch replaced below lies well inside the file.
    ASSERT_GT(bytes.size(), 6u * 4096u);
    const std::string noise = RandomBytes(3000, 7);
    // The 3000 bytes run from 12296 to 15296, so the start of the file stays whole. It still looks
    // like a database, and the damage only shows further in.
    bytes.replace(3 * 4096 + 8, noise.size(), noise);
    TempFolder::WriteBytes(path, bytes);
}

// The first two are no databases at all. The next three are sound SQLite files whose tables do not
// fit, which the store must treat as damaged too. The last has the right table but broken content.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SqliteSettingsStoreDamageTest,
    ::testing::Values(
        DamagedFileCase{"RandomBytes",
                        [](const auto& p) { TempFolder::WriteBytes(p, RandomBytes(8192, 1)); }},
        DamagedFileCase{"TextFile",
                        [](const auto& p) { TempFolder::WriteBytes(p, "Language=2\nIsMuteBGM=1\n"); }},
        DamagedFileCase{"OtherTable",
                        [](const auto& p) {
                            ExecuteOn(p,
                                      "CREATE TABLE scores (name TEXT, points INTEGER);"
                                      "INSERT INTO scores VALUES ('a', 1);");
                        }},
        DamagedFileCase{"PrefsWithOtherColumns",
                        [](const auto& p) { ExecuteOn(p, "CREATE TABLE prefs (name TEXT, value TEXT);"); }},
        DamagedFileCase{"PrefsWithoutPrimaryKey",
                        [](const auto& p) {
                            // The column names and types fit and only the primary key is missing,
                            // so checking the names alone would let this file pass.
                            ExecuteOn(p,
                                      "CREATE TABLE prefs (key TEXT, type INTEGER, ivalue INTEGER, "
                                      "fvalue REAL, svalue TEXT);");
                        }},
        DamagedFileCase{"OverwrittenPages", [](const auto& p) { MakeOverwrittenStore(p); }}),
    [](const ::testing::TestParamInfo<DamagedFileCase>& info) { return std::string(info.param.name); });

TEST_F(SqliteSettingsStoreTest, EmptyFileBecomesAFreshStore) {
    // SQLite takes a file of zero bytes for a new database, so it is neither reported nor moved
    // aside.
    TempFolder::WriteBytes(file, "");
    auto store = OpenStore(file);
    EXPECT_TRUE(log.empty()) << LogText();
    store->SetInt("k", 1);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(CountRows(file), 1);
}

TEST_F(SqliteSettingsStoreTest, DamagedFileWithWriteAheadLogGivesACleanFreshStore) {
    // A settings file whose latest save still sits in its write-ahead log, and whose main file then had
    // a page overwritten: none of it may reach the fresh store.
    const auto source = folder.File("source.db");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(source.c_str(), &db), SQLITE_OK);
    std::string sql =
        "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, ivalue INTEGER, "
        "fvalue REAL, svalue TEXT);";
    for (int i = 0; i < 300; ++i) {
        sql += "INSERT INTO prefs VALUES ('key" + std::to_string(i) + "', 3, NULL, NULL, '" +
               std::string(100, 'a' + i % 26) + "');";
    }
    // The checkpoint moves the 300 rows into the main file and empties the log, so the last insert
    // is found in the log only.
    sql += "PRAGMA wal_checkpoint(TRUNCATE); INSERT INTO prefs VALUES ('Language', 1, 9, NULL, NULL);";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    // Copied while the connection is open, because closing the last connection would merge the log
    // into the main file and delete it.
    std::filesystem::copy_file(source, file);
    std::filesystem::copy_file(source.string() + "-wal", file.string() + "-wal");
    sqlite3_close(db);
    std::string bytes = TempFolder::ReadBytes(file);
    ASSERT_GT(bytes.size(), 8u * 4096u);
    // Bytes 20488 to 23488 are replaced with as many others, so the size stays the same and the
    // start of the file stays whole.
    bytes.replace(5 * 4096 + 8, 3000, RandomBytes(3000, 5));
    TempFolder::WriteBytes(file, bytes);

    auto store = NewStore();
    EXPECT_TRUE(store->Open(file));
    EXPECT_TRUE(LogMentions("damaged")) << LogText();
    // This row existed only in the log; finding it would mean that the old log was applied to the
    // new file.
    EXPECT_FALSE(store->HasKey("Language"));
    EXPECT_FALSE(store->HasKey("key0"));
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged-1"));
    store->SetInt("fresh", 1);
    ASSERT_TRUE(store->Save());
    // Closes the store, so the row is counted from what it left on disk.
    store.reset();
    EXPECT_EQ(CountRows(file), 1);
}

// Saves through a file layer that fails on command.
class SqliteSettingsStoreFaultTest : public SqliteSettingsStoreTest {
protected:
    using State = std::map<std::string, std::string>;

    // Everything the store holds, as text, for comparing whole states.
    static State Snapshot(const SqliteSettingsStore& store, int32_t keys) {
        State state;
        for (int32_t i = 0; i < keys; ++i) {
            const std::string key = "slot" + std::to_string(i);
            if (store.HasKey(key)) state[key] = store.GetString(key, "?");
        }
        if (store.HasKey("counter")) state["counter"] = std::to_string(store.GetInt("counter", 0));
        if (store.HasKey("gone")) state["gone"] = "present";
        return state;
    }
    // Reads through a second store, so it sees only what was saved and none of the first store's
    // pending changes. It uses the same file layer, so call Heal first if failures are on.
    State SnapshotOfFile(int32_t keys) {
        SqliteSettingsStore reader([this](std::string_view m) { log.emplace_back(m); });
        EXPECT_TRUE(reader.Open(file));
        return Snapshot(reader, keys);
    }

    // Created before the test body runs, so the stores opened there use it. They are locals of the
    // test and close before it is destroyed.
    FailingVfs vfs;
};

TEST_F(SqliteSettingsStoreFaultTest, FailedSaveReportsAndKeepsTheChangesForTheNextSave) {
    auto store = OpenStore(file);
    store->SetInt("counter", 1);
    ASSERT_TRUE(store->Save());

    store->SetInt("counter", 2);
    store->SetString("slot0", "new");
    vfs.FailAfter(0);
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(LogMentions("could not save")) << LogText();
    EXPECT_TRUE(store->HasUnsavedChanges());
    EXPECT_EQ(store->GetInt("counter", 0), 2);
    // The failed save kept its changes pending, so trying again fails too and does not pass as
    // having nothing to save.
    EXPECT_FALSE(store->Save());

    vfs.Heal();
    // The file still has the old counter and no slot0, although the store in memory already reads
    // the new values.
    EXPECT_EQ(SnapshotOfFile(1), (State{{"counter", "1"}}));
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_EQ(SnapshotOfFile(1), (State{{"counter", "2"}, {"slot0", "new"}}));
}

TEST_F(SqliteSettingsStoreFaultTest, SaveWithoutChangesWritesNothing) {
    auto store = OpenStore(file);
    store->SetInt("counter", 1);
    ASSERT_TRUE(store->Save());
    const int64_t before = vfs.Operations();
    EXPECT_TRUE(store->Save());
    store->DeleteKey("never written");
    EXPECT_TRUE(store->Save());
    // Not even a sync may happen: a save without changes, or after deleting an unknown key, must
    // leave the disk alone.
    EXPECT_EQ(vfs.Operations(), before);
}

TEST_F(SqliteSettingsStoreFaultTest, SaveIsAllOrNothingWhereverTheDiskFails) {
    // Values of equal size, so that the new save rewrites the same pages in place.
    constexpr int32_t kKeys = 60;
    const State before = [&] {
        State s;
        for (int32_t i = 0; i < kKeys; ++i) s["slot" + std::to_string(i)] = std::string(300, 'A' + i % 26);
        s["counter"] = "1";
        s["gone"] = "present";
        return s;
    }();
    const State after = [&] {
        State s;
        for (int32_t i = 0; i < kKeys; ++i) s["slot" + std::to_string(i)] = std::string(300, 'a' + i % 26);
        s["counter"] = "2";
        return s;
    }();

    int32_t failures = 0;
    // Breaks the second save at its first operation, then at its second, and so on, until one has
    // enough operations to finish. If a save needs five, the rounds with 0 to 4 fail and the round
    // with 5 ends the loop.
    for (int64_t allowed = 0;; ++allowed) {
        SCOPED_TRACE("operations allowed: " + std::to_string(allowed));
        // Stops the test if saves never succeed, as the loop has no other limit.
        ASSERT_LT(allowed, 10000);
        // Each round starts without the main file and without SQLite's side files, since a log
        // left over from the last round could bring its data back.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(file.string() + suffix);
        auto store = OpenStore(file);
        for (int32_t i = 0; i < kKeys; ++i)
            store->SetString("slot" + std::to_string(i), before.at("slot" + std::to_string(i)));
        store->SetInt("counter", 1);
        store->SetString("gone", "x");
        ASSERT_TRUE(store->Save());
        ASSERT_EQ(Snapshot(*store, kKeys), before);

        for (int32_t i = 0; i < kKeys; ++i)
            store->SetString("slot" + std::to_string(i), after.at("slot" + std::to_string(i)));
        store->SetInt("counter", 2);
        store->DeleteKey("gone");
        // Switched on only now, so the budget covers the second save alone and not the setup.
        vfs.FailAfter(allowed);
        const bool saved = store->Save();
        // Healed before anything is read, since opening a store on the file may need to write.
        vfs.Heal();
        if (saved) {
            EXPECT_EQ(SnapshotOfFile(kKeys), after);
            break;
        }
        ++failures;
        // A failed sync may still leave the whole transaction in the file; half of one, never.
        const State onDisk = SnapshotOfFile(kKeys);
        EXPECT_TRUE(onDisk == before || onDisk == after) << "a save was half written";
        // Whatever the disk holds, the store in memory keeps the new values, and the retry below
        // must bring the file to the same state.
        EXPECT_EQ(Snapshot(*store, kKeys), after);
        EXPECT_TRUE(store->Save());
        EXPECT_EQ(SnapshotOfFile(kKeys), after);
    }
    // Shows that the save really was broken at several different points; had it passed in the
    // first round, nothing would have been tested.
    EXPECT_GT(failures, 3);
    // An interrupted save must not make the file look damaged to the stores that open it
    // afterwards.
    EXPECT_FALSE(LogMentions("damaged")) << LogText();
}

}  // namespace
}  // namespace engine
