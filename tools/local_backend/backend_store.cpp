/*
 * Keeps a game server's accounts, and the mails, coupons, sessions, runs and friend links that
 * belong to them, in one SQLite file, with the calls of a request forming one transaction.
 * BeginRequest ties a Request to the calling thread, and each Statement then asks ConnectionFor
 * where to run. A request reads from a pooled read-only snapshot until its first change;
 * BecomeWriter then moves it to the main connection, under the writer mutex, until CommitRequest
 * or RollbackRequest ends it. Calls made outside a request use the main connection directly.
 * Parsed accounts sit in a cache shared by all threads, which is emptied whenever a rollback or
 * another connection's commit may have made it differ from the file.
 */
#include "tools/local_backend/backend_store.h"

#include "tools/local_backend/record_fields.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <unordered_map>

#include <utility>

namespace local_backend {

// The statements of a connection, prepared once each and kept for reuse: preparing one costs about as
// much as running it. A statement in use is taken off its list, so that the same text may run twice at once
// (a query inside a loop over another).
struct BackendStore::StatementCache {
    // Keyed by the SQL text. A list grows beyond one statement when the same text was in use twice
    // at once. The statements belong to one connection and must be finalized before it is closed.
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>> idle;
    ~StatementCache() {
        for (auto& [sql, statements] : idle) {
            for (sqlite3_stmt* stmt : statements) sqlite3_finalize(stmt);
        }
    }
};

// A read-only connection a request reads through before it changes anything, in a read transaction of
// its own (one snapshot for all its reads).
struct BackendStore::Reader {
    sqlite3* db = nullptr;
    StatementCache statements;
    // True while a read transaction is open on `db`, which GiveBackReader then has to end.
    bool reading = false;
    // sqlite3_close refuses to close a connection that still has statements, so they are finalized
    // here first; the member cache's own destructor would run only after this body.
    ~Reader() {
        for (auto& [sql, list] : statements.idle) {
            for (sqlite3_stmt* stmt : list) sqlite3_finalize(stmt);
        }
        // Emptied so that the destructor of `statements`, which runs next, does not finalize the
        // same statements a second time.
        statements.idle.clear();
        if (db) sqlite3_close(db);
    }
};

// A request in flight on the thread that handles it.
struct BackendStore::Request {
    // The thread has one current request for all stores, so the request records which store it
    // belongs to; CurrentRequest compares it.
    const BackendStore* store = nullptr;
    // Sorted; unused when `every`.
    std::vector<int64_t> accounts;
    // Set by the BeginRequest that takes no accounts: the request counts as holding each of them.
    bool every = false;
    // True from the moment BEGIN IMMEDIATE succeeds on the main connection. While it is set the
    // request owns `writer`, and its reads and writes alike go to the main connection.
    bool writing = false;
    // Set when the request could not become the writer, or did so too late for what it had read.
    // CommitRequest then returns false.
    bool failed = false;
    // A held account's record was read from the cache before the request became the writer.
    bool readCache = false;
    // Owned by the request from TakeReader until GiveBackReader puts it back in the pool; null
    // before the first read and once the request writes.
    Reader* reader = nullptr;
    // Held from the first change to the end of the request, so the requests of this store write
    // one at a time.
    std::unique_lock<std::mutex> writer;
    // Tells whether the request may use the cache entry of this account. A writer may use that of
    // any account, since nobody else can commit a change to the file meanwhile. Otherwise the
    // account has to be in the sorted list, which the binary search relies on.
    bool Holds(int64_t userIndex) const {
        return every || writing || std::binary_search(accounts.begin(), accounts.end(), userIndex);
    }
};

namespace {
// Set by BeginRequest and cleared by EndRequest, so a request has to begin, work and end on the
// same thread.
thread_local BackendStore::Request* currentRequest = nullptr;

// The wait of a connection that finds the file locked (a checkpoint, or a reader's moment of taking its
// snapshot): a short sleep and again, for up to two seconds. SQLite's own timed wait sleeps at least a
// millisecond and then longer, which under a crowd of connections became the requests' slowest tail.
int WaitBriefly(void*, int attempt) {
    // 2,000,000 microseconds in steps of 50 make 40,000 attempts. Returning 0 after them tells
    // SQLite to stop waiting, and the blocked call fails as busy.
    constexpr int kAttempts = 2'000'000 / 50;
    if (attempt >= kAttempts) return 0;
    // The first 20 attempts sleep for zero time, which suits a lock that is released almost at
    // once; later ones pause for 50 microseconds.
    std::this_thread::sleep_for(std::chrono::microseconds(attempt < 20 ? 0 : 50));
    return 1;
}

// Statements that only read may run on a request's own connection.
bool OnlyReads(const char* sql) {
    while (*sql == ' ' || *sql == '\n') ++sql;
    return std::strncmp(sql, "SELECT", 6) == 0;
}
}  // namespace

// The request of this thread if it belongs to this store, otherwise null. Without the comparison,
// two stores used on one thread would take each other's requests for their own.
BackendStore::Request* BackendStore::CurrentRequest() const {
    return currentRequest && currentRequest->store == this ? currentRequest : nullptr;
}

// A prepared statement with bound parameters on the connection the calling thread uses for it, given
// back to that connection's cache, reset, on scope exit.
struct BackendStore::Statement {
    // Stays null when no connection could be had or the text did not prepare. Bind then does
    // nothing and Step returns SQLITE_ERROR, so callers that check the step need no separate test
    // of ok().
    sqlite3_stmt* stmt = nullptr;
    sqlite3* db = nullptr;
    StatementCache* cache = nullptr;
    std::string sql;
    // Creating a statement can change the state of the request: a first SELECT opens its snapshot,
    // and a first statement of another kind takes the writer mutex and starts the transaction.
    Statement(BackendStore& owner, const char* text) : sql(text) {
        db = owner.ConnectionFor(text, &cache);
        if (!db) return;
        auto& idle = cache->idle[sql];
        // Taking the statement off the list is what lets a second one with the same text exist
        // beside it; the destructor returns both.
        if (!idle.empty()) {
            stmt = idle.back();
            idle.pop_back();
        } else if (sqlite3_prepare_v2(db, text, -1, &stmt, nullptr) != SQLITE_OK) {
            stmt = nullptr;
        }
    }
    // The reset ends the statement's run, which lets go of the rows it was reading, and clearing
    // the bindings keeps this use's values from leaking into the next one.
    ~Statement() {
        if (!stmt) return;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        cache->idle[sql].push_back(stmt);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return stmt != nullptr; }
    // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary such as the result of
    // record.dump() may be bound. The index counts from 1.
    void Bind(int index, const std::string& text) {
        if (stmt)
            sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void Bind(int index, int64_t value) {
        if (stmt) sqlite3_bind_int64(stmt, index, value);
    }
    int Step() { return stmt ? sqlite3_step(stmt) : SQLITE_ERROR; }
    // The rows the last step changed (a statement that changes rows runs on the main connection).
    int Changes() const { return db ? sqlite3_changes(db) : 0; }
    // The row id of the connection's latest insert, so it has to be read straight after this
    // statement's own step.
    int64_t InsertedRow() const { return db ? sqlite3_last_insert_rowid(db) : 0; }
    // Valid only after a step that returned SQLITE_ROW; columns count from 0, unlike parameters. A
    // NULL column reads as an empty string, and the byte count keeps text with embedded zero bytes
    // whole.
    std::string Text(int column) {
        const unsigned char* text = sqlite3_column_text(stmt, column);
        return text ? std::string(reinterpret_cast<const char*>(text),
                                  static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
                    : std::string();
    }
    int64_t Int(int column) { return sqlite3_column_int64(stmt, column); }
};

// Runs an UPDATE whose ?1 is the new value and ?2 the account. It succeeds only when exactly one
// row matched, so an unknown account gives false. SQLite counts a matched row even if the value
// was the same already.
template <typename Value>
bool BackendStore::UpdateAccount(const char* sql, const Value& value, int64_t userIndex) {
    Statement update(*this, sql);
    update.Bind(1, value);
    update.Bind(2, userIndex);
    return update.Step() == SQLITE_DONE && update.Changes() == 1;
}

BackendStore::BackendStore() : statements_(std::make_unique<StatementCache>()) {}

// The order matters: pooled readers close themselves, then the main connection's statements are
// finalized, and only then can sqlite3_close close that connection.
BackendStore::~BackendStore() {
    idleReaders_.clear();
    statements_.reset();
    if (db_) sqlite3_close(db_);
}

// Chooses the connection for a statement and the cache that goes with it. Outside a request, or
// once the request writes, that is the main connection. A SELECT before that goes to the request's
// reader; anything else first makes the request the writer. Null means the request could not
// become one, and the statement must not run.
sqlite3* BackendStore::ConnectionFor(const char* sql, StatementCache** statements) {
    *statements = statements_.get();
    Request* request = CurrentRequest();
    if (!request || request->writing) return db_;
    if (separateReaders_ && OnlyReads(sql)) {
        if (!request->reader) {
            request->reader = TakeReader();
            // Without a reader the query still runs, at the price of taking the writer mutex.
            if (!request->reader) return BecomeWriter(*request) ? db_ : nullptr;
        }
        if (!request->reader->reading) {
            // Opened once per request, so all its reads see the same state of the file whatever
            // others commit in between. A plain BEGIN takes no snapshot yet; the first SELECT
            // does.
            if (sqlite3_exec(request->reader->db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
                GiveBackReader(*request);
                return BecomeWriter(*request) ? db_ : nullptr;
            }
            request->reader->reading = true;
        }
        *statements = &request->reader->statements;
        return request->reader->db;
    }
    return BecomeWriter(*request) ? db_ : nullptr;
}

// Hands out an idle read-only connection or opens a new one, so the pool grows to the largest
// number of readers in use at once. The caller owns the result and returns it through
// GiveBackReader. Null means the file could not be opened.
BackendStore::Reader* BackendStore::TakeReader() {
    {
        std::lock_guard<std::mutex> lock(readersMutex_);
        if (!idleReaders_.empty()) {
            Reader* reader = idleReaders_.back().release();
            idleReaders_.pop_back();
            return reader;
        }
    }
    auto reader = std::make_unique<Reader>();
    // SQLITE_OPEN_NOMUTEX leaves out SQLite's own locking for the connection, so one thread at a
    // time may use it. SQLite can hand back a handle even when opening fails; the Reader's
    // destructor closes it.
    if (sqlite3_open_v2(path_.c_str(), &reader->db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK)
        return nullptr;
    sqlite3_busy_handler(reader->db, WaitBriefly, nullptr);
    return reader.release();
}

// Ends the request's snapshot and puts the reader in the pool. Does nothing when the request has
// no reader, so it may be called more than once.
void BackendStore::GiveBackReader(Request& request) {
    if (!request.reader) return;
    std::unique_ptr<Reader> reader(request.reader);
    request.reader = nullptr;
    if (reader->reading) {
        // Without this the next request would inherit the old snapshot and miss what was committed
        // since; an open snapshot also keeps a checkpoint from recycling the log.
        sqlite3_exec(reader->db, "COMMIT", nullptr, nullptr, nullptr);
        reader->reading = false;
    }
    std::lock_guard<std::mutex> lock(readersMutex_);
    idleReaders_.push_back(std::move(reader));
}

// Turns a reading request into the writing one: it gives up its snapshot, waits for the writer
// mutex and opens a transaction on the main connection. Calling it again while writing costs
// nothing. Whatever the request read before this point may have changed while it waited, and the
// cache check at the end covers the part of it that came from cached records.
bool BackendStore::BecomeWriter(Request& request) {
    if (request.writing) return true;
    if (request.failed) return false;
    // Its reads from here on must see its own changes.
    GiveBackReader(request);
    // Blocks until the current writer's request has ended. The reader has been given back by now,
    // so no snapshot stays open during the wait.
    request.writer = std::unique_lock<std::mutex>(writer_);
    // A transaction left open (a request whose handling ended without committing) is not this request's.
    if (!sqlite3_get_autocommit(db_)) {
        ExecOnMain("ROLLBACK", nullptr);
        ForgetAccounts();
    }
    // IMMEDIATE takes the file's write lock now. A plain BEGIN would take it at the first change,
    // where the request could still find another process writing.
    if (!ExecOnMain("BEGIN IMMEDIATE", nullptr)) {
        request.failed = true;
        request.writer.unlock();
        return false;
    }
    request.writing = true;
    // Another connection's commit (a second server on the file) makes the cached records stale: they are
    // dropped, and a request that already acted on one of them fails whole rather than write over it.
    const int64_t before = dataVersion_;
    // The data version moves when another connection commits, not when this one does. Example: the
    // store last saw 5 and now reads 6, so the cache is emptied, and a request that had used a
    // cached record fails. With 5 both times it goes on.
    ForgetIfChangedElsewhere();
    if (before >= 0 && dataVersion_ != before && request.readCache) {
        // The transaction stays open and `writing` stays set; because of `failed`, CommitRequest
        // rolls everything back.
        request.failed = true;
        return false;
    }
    return true;
}

// Runs SQL on the main connection without looking at the request, which is why BecomeWriter and
// the code that ends transactions use it. The text may hold several statements; they run in order
// and stop at the first that fails.
bool BackendStore::ExecOnMain(const char* sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        if (error) *error = message ? message : "sqlite error";
        // SQLite allocated the message, so SQLite has to free it, also when the caller wants no
        // error text.
        sqlite3_free(message);
        return false;
    }
    return true;
}

// Inside a request the SQL becomes part of the request's transaction; outside one each statement
// commits by itself unless a savepoint is open.
bool BackendStore::Exec(const char* sql, std::string* error) {
    if (Request* request = CurrentRequest(); request && !BecomeWriter(*request)) {
        if (error) *error = "cannot begin the request's transaction";
        return false;
    }
    return ExecOnMain(sql, error);
}

// Opens a group of changes that stand or fall together. Inside a request it nests in the
// transaction; outside one the savepoint itself starts a transaction, which the release commits.
// Each successful call needs one EndSteps.
bool BackendStore::BeginSteps() {
    return Exec("SAVEPOINT steps", nullptr);
}

// Keeps the group when `ok` is true, otherwise undoes it and returns false, so callers can return
// its result directly.
bool BackendStore::EndSteps(bool ok) {
    if (ok) return Exec("RELEASE steps", nullptr);
    // The cache may already hold a record from the steps being undone, for instance one SetRecord
    // stored in FinishRun.
    ForgetAccounts();
    Exec("ROLLBACK TO steps", nullptr);
    // ROLLBACK TO undoes the changes but leaves the savepoint open; it has to be released as well
    // or it would stay on the stack.
    Exec("RELEASE steps", nullptr);
    return false;
}

// Begins a request that may touch any account. It becomes the writer at once, so its reads already
// see the latest committed state and nothing can change under them. On failure no request is left
// behind.
bool BackendStore::BeginRequest() {
    // An earlier request on this thread that was never ended is undone here, so its changes cannot
    // slip into the new one.
    if (CurrentRequest()) RollbackRequest();
    auto* request = new Request;
    request->store = this;
    request->every = true;
    currentRequest = request;
    if (BecomeWriter(*request)) return true;
    EndRequest(*request);
    return false;
}

// Begins a request for the given accounts and touches neither the file nor the writer mutex; that
// waits for the first statement. The store takes no lock on the accounts, so the caller must see
// to it, as AccountLocks does, that no other request holds one of them at the same time.
bool BackendStore::BeginRequest(std::vector<int64_t> accounts) {
    if (CurrentRequest()) RollbackRequest();
    auto* request = new Request;
    request->store = this;
    std::sort(accounts.begin(), accounts.end());
    request->accounts = std::move(accounts);
    currentRequest = request;
    return true;
}

// Releases what the request still has and deletes it, so the reference is dead afterwards. The
// transaction must be finished before this call, because unlocking the mutex lets the next writer
// use the main connection.
void BackendStore::EndRequest(Request& request) {
    GiveBackReader(request);
    if (request.writer.owns_lock()) request.writer.unlock();
    if (currentRequest == &request) currentRequest = nullptr;
    delete &request;
}

// Ends the request and tells whether its changes are in the file. A request that only read has
// nothing to commit and succeeds. True is the only result after which a caller may report the
// changes as done; without a request the result is false.
bool BackendStore::CommitRequest() {
    Request* request = CurrentRequest();
    if (!request) return false;
    bool ok = !request->failed;
    if (request->writing) {
        if (!ok || !ExecOnMain("COMMIT", nullptr)) {
            ok = false;
            // A failed COMMIT can leave the transaction open, for example when the file is busy,
            // or can already have rolled it back. The autocommit state tells which.
            if (!sqlite3_get_autocommit(db_)) ExecOnMain("ROLLBACK", nullptr);
            // Records changed by the request entered the cache before the commit and are now ahead
            // of the file.
            ForgetAccounts();
        }
        request->writing = false;
    }
    EndRequest(*request);
    return ok;
}

// Drops the changes of the request and ends it. Without a request it still rolls back a
// transaction left open on the main connection, so it also serves as a clean-up call.
void BackendStore::RollbackRequest() {
    Request* request = CurrentRequest();
    if (!request) {
        if (!sqlite3_get_autocommit(db_)) ExecOnMain("ROLLBACK", nullptr);
        ForgetAccounts();
        return;
    }
    // A request that has only read changed neither the file nor the main connection's transaction,
    // so the cache is kept.
    if (request->writing) {
        if (!sqlite3_get_autocommit(db_)) ExecOnMain("ROLLBACK", nullptr);
        ForgetAccounts();
        request->writing = false;
    }
    EndRequest(*request);
}

// Empties the shared cache. Entries are shared pointers, so an account view handed out earlier
// stays valid for its holder.
void BackendStore::ForgetAccounts() {
    std::lock_guard<std::mutex> lock(cacheMutex_);
    accounts_.clear();
}

void BackendStore::ForgetIfChangedElsewhere() {
    Statement version(*this, "PRAGMA data_version");
    const int64_t now = version.Step() == SQLITE_ROW ? version.Int(0) : -1;
    if (now != dataVersion_ || now < 0) ForgetAccounts();
    dataVersion_ = now;
}

// A request may use the cache only for accounts it holds. Example: a request for accounts 4 and 9
// that looks at account 7 gets the row from its own snapshot and does not cache it, because the
// request of account 7 may be replacing that record right now.
bool BackendStore::MayCache(int64_t userIndex) const {
    const Request* request = CurrentRequest();
    return !request || request->Holds(userIndex);
}

// A cached account: the account and its record's text as the file holds it.
struct BackendStore::Cached {
    Account account;
    // Kept beside the parsed record so that FindShared can skip parsing, and StoreRecord can skip
    // writing, when the text is the same.
    std::string recordText;
};

// Wraps a freshly read account and stores it in the cache if the request may do so. The caller
// gets the entry either way, so an account that is not held is just read and parsed again next
// time.
std::shared_ptr<const BackendStore::Cached> BackendStore::Remember(Account account, std::string recordText) {
    auto cached = std::make_shared<Cached>(Cached{std::move(account), std::move(recordText)});
    if (!MayCache(cached->account.userIndex)) return cached;
    std::lock_guard<std::mutex> lock(cacheMutex_);
    // A simple bound on memory: at 4096 entries the whole cache is dropped and fills again from
    // the file.
    if (accounts_.size() >= 4096) accounts_.clear();
    accounts_[cached->account.userIndex] = cached;
    return cached;
}

// Returns the cache entry of an account the request may use, or null when the caller has to read
// the file.
std::shared_ptr<const BackendStore::Cached> BackendStore::CachedAccount(int64_t userIndex) {
    if (!MayCache(userIndex)) return nullptr;
    std::shared_ptr<const Cached> cached;
    {
        std::lock_guard<std::mutex> lock(cacheMutex_);
        if (const auto known = accounts_.find(userIndex); known != accounts_.end()) cached = known->second;
    }
    // Noted for BecomeWriter: what the request decides from this entry is only valid if no other
    // connection has committed by the time it starts writing. A request that already writes has
    // passed that check.
    if (Request* request = CurrentRequest(); cached && request && !request->writing)
        request->readCache = true;
    return cached;
}

// Opens the file, sets how it is journalled and creates the tables that do not exist yet, so it
// serves both a new file and an existing one. No request may be running, since the connections of
// the last start are closed.
bool BackendStore::Open(const std::string& path, std::string* error) {
    // A server started again opens its file again: the connection of the last start is closed first.
    ForgetAccounts();
    idleReaders_.clear();
    path_ = path;
    // A second connection to ":memory:" or to an empty path would open a different, empty
    // database. Such stores, and paths with the "file:" prefix, do all their work on the main
    // connection.
    separateReaders_ = !path.empty() && path != ":memory:" && path.rfind("file:", 0) != 0;
    if (db_) {
        // Replacing the cache finalizes the old connection's statements, without which
        // sqlite3_close would refuse.
        statements_ = std::make_unique<StatementCache>();
        sqlite3_close(db_);
        db_ = nullptr;
    }
    if (sqlite3_open_v2(path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // The message has to be fetched before the close, as it belongs to the connection.
        if (error) *error = db_ ? sqlite3_errmsg(db_) : "cannot open the database";
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    sqlite3_busy_handler(db_, WaitBriefly, nullptr);
    // Write-ahead logging: a commit appends its pages to the log in one write instead of journalling
    // and rewriting the file's pages. With synchronous = NORMAL a commit is in the log (written through
    // the operating system) before its reply is sent, so a crash or kill of the server loses nothing
    // answered; only a power cut or a crash of the system itself can take back the last commits since the
    // log was last synced (at each checkpoint), and the file is never corrupted. FULL would sync the disk
    // at every commit, about a millisecond here, which caps the server, one writer at a time, at several
    // hundred requests a second.
    if (!Exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;", error)) {
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    // foreign_keys is a setting of the connection, not of the file, and has to be switched on at
    // each open; the ON DELETE CASCADE clauses depend on it. AUTOINCREMENT keeps the number of a
    // deleted account or mail from being given out again. A column added to one of these
    // statements does not reach a table that already exists.
    return Exec(
        "PRAGMA foreign_keys = ON;"
        "CREATE TABLE IF NOT EXISTS accounts ("
        " user_index INTEGER PRIMARY KEY AUTOINCREMENT,"
        " devicenumber TEXT NOT NULL UNIQUE,"
        " accessdevicenumber TEXT NOT NULL,"
        " nickname TEXT NOT NULL UNIQUE,"
        " country TEXT NOT NULL,"
        " ostype TEXT NOT NULL,"
        " banned INTEGER NOT NULL DEFAULT 0,"
        " last_login TEXT NOT NULL DEFAULT '',"
        " record TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS coupons ("
        " coupon_id TEXT PRIMARY KEY,"
        " coupon_type INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS coupon_uses ("
        " coupon_id TEXT NOT NULL REFERENCES coupons(coupon_id),"
        " user_index INTEGER NOT NULL REFERENCES accounts(user_index) ON DELETE CASCADE,"
        " PRIMARY KEY (coupon_id, user_index));"
        "CREATE TABLE IF NOT EXISTS mails ("
        " mail_index INTEGER PRIMARY KEY AUTOINCREMENT,"
        " user_index INTEGER NOT NULL REFERENCES accounts(user_index) ON DELETE CASCADE,"
        " title TEXT NOT NULL,"
        " body TEXT NOT NULL,"
        " reward_type_1 INTEGER NOT NULL,"
        " reward_1 INTEGER NOT NULL,"
        " reward_type_2 INTEGER NOT NULL,"
        " reward_2 INTEGER NOT NULL,"
        " end_date TEXT NOT NULL,"
        " received INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS ads_times ("
        " user_index INTEGER PRIMARY KEY REFERENCES accounts(user_index) ON DELETE CASCADE,"
        " gold TEXT NOT NULL,"
        " ruby TEXT NOT NULL,"
        " hero TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS season_pass ("
        " user_index INTEGER NOT NULL REFERENCES accounts(user_index) ON DELETE CASCADE,"
        " season INTEGER NOT NULL,"
        " level INTEGER NOT NULL,"
        " exp INTEGER NOT NULL,"
        " normal INTEGER NOT NULL,"
        " special INTEGER NOT NULL,"
        " premium INTEGER NOT NULL,"
        " daily_flags INTEGER NOT NULL,"
        " PRIMARY KEY (user_index, season));"
        "CREATE TABLE IF NOT EXISTS special_event ("
        " user_index INTEGER NOT NULL REFERENCES accounts(user_index) ON DELETE CASCADE,"
        " season INTEGER NOT NULL,"
        " token INTEGER NOT NULL,"
        " token_today INTEGER NOT NULL,"
        " login_cnt INTEGER NOT NULL,"
        " login_clear INTEGER NOT NULL,"
        " shop_flag INTEGER NOT NULL,"
        " last_day TEXT NOT NULL,"
        " PRIMARY KEY (user_index, season));"
        "CREATE TABLE IF NOT EXISTS run_starts ("
        " start_index INTEGER PRIMARY KEY AUTOINCREMENT,"
        " user_index INTEGER NOT NULL REFERENCES accounts(user_index) ON DELETE CASCADE,"
        " game_type INTEGER NOT NULL,"
        " started TEXT NOT NULL,"
        " finished INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS run_results ("
        " user_index INTEGER NOT NULL REFERENCES accounts(user_index) ON DELETE CASCADE,"
        " random_seed TEXT NOT NULL,"
        " reply TEXT NOT NULL,"
        " PRIMARY KEY (user_index, random_seed));"
        // The signed-in installations: the digest of each session credential and its account. Deleting an
        // account signs it out everywhere.
        "CREATE TABLE IF NOT EXISTS sessions ("
        " token_digest TEXT PRIMARY KEY,"
        " user_index INTEGER NOT NULL REFERENCES accounts(user_index) ON DELETE CASCADE,"
        " created TEXT NOT NULL);"
        "CREATE INDEX IF NOT EXISTS sessions_by_account ON sessions(user_index);",
        error);
}

// Makes this the account's one session: the older ones are deleted and the new digest is added.
// Both are one group, so when the insert fails, for example because the digest exists already, the
// account keeps the session it had.
bool BackendStore::OpenSession(int64_t userIndex, const std::string& tokenDigest, const std::string& when) {
    if (!BeginSteps()) return false;
    Statement drop(*this, "DELETE FROM sessions WHERE user_index = ?1");
    drop.Bind(1, userIndex);
    Statement add(*this, "INSERT INTO sessions (token_digest, user_index, created) VALUES (?1, ?2, ?3)");
    add.Bind(1, tokenDigest);
    add.Bind(2, userIndex);
    add.Bind(3, when);
    return EndSteps(drop.Step() == SQLITE_DONE && add.Step() == SQLITE_DONE);
}

// A digest that is not stored and a query that fails both give no account.
std::optional<int64_t> BackendStore::SessionAccount(const std::string& tokenDigest) {
    Statement find(*this, "SELECT user_index FROM sessions WHERE token_digest = ?1");
    find.Bind(1, tokenDigest);
    if (find.Step() != SQLITE_ROW) return std::nullopt;
    return find.Int(0);
}

// Signs the account out everywhere. Having no session to delete is a success too.
bool BackendStore::CloseSessions(int64_t userIndex) {
    Statement drop(*this, "DELETE FROM sessions WHERE user_index = ?1");
    drop.Bind(1, userIndex);
    return drop.Step() == SQLITE_DONE;
}

// Builds the record of a new account, which also stands in for a stored record that cannot be
// parsed. ordered_json keeps the fields in the order they are set here, so an unchanged record
// dumps to the same text, which is what StoreRecord compares.
nlohmann::ordered_json BackendStore::NewRecord() {
    using nlohmann::ordered_json;
    ordered_json r = ordered_json::object();
    r["player_level"] = 1;
    r["score"] = 0;
    r["energy"] = 20;
    r["gold"] = 1000;
    r["ruby"] = 100;
    r["diamond"] = 0;
    r["raid_token"] = 0;
    r["goldkey"] = 0;
    r["rubykey"] = 0;
    r["summon_card"] = 0;
    r["mystic_cube"] = 0;
    for (const char* key :
         {"scroll_hero", "scroll_sword", "scroll_bow", "scroll_magic", "scroll_armor", "scroll_ring",
          "scroll_bracelet", "scroll_earring", "scroll_necklace", "scroll_skill_sword", "scroll_skill_bow",
          "scroll_skill_magic", "scroll_option"}) {
        r[key] = 0;
    }
    r["hero_token"] = ordered_json::array();
    ordered_json talents = ordered_json::object();
    // The talents are an object inside the record: ability_1 to ability_9 and mastery_1 to
    // mastery_12, all at 0.
    for (int n = 1; n <= 9; ++n) talents["ability_" + std::to_string(n)] = 0;
    for (int n = 1; n <= 12; ++n) talents["mastery_" + std::to_string(n)] = 0;
    r["talents"] = talents;
    for (int n = 1; n <= 14; ++n) r["achieve_" + std::to_string(n) + "_clear"] = 0;
    for (int n = 1; n <= 14; ++n) r["achieve_" + std::to_string(n) + "_my"] = 0;
    r["daily_clear"] = 0;
    r["daily_exp"] = 0;
    for (int n = 1; n <= 15; ++n) {
        // Of the fifteen daily fields, five are counters and start at 0; the others are flags and
        // start as false. The distinction decides the JSON type.
        const bool isNumber = n == 2 || n == 3 || n == 10 || n == 11 || n == 12;
        if (isNumber) {
            r["daily_" + std::to_string(n)] = 0;
        } else {
            r["daily_" + std::to_string(n)] = false;
        }
    }
    for (const char* key : {"reward_20", "reward_40", "reward_60", "reward_80", "reward_100"}) r[key] = false;
    r["weekly_clear"] = 0;
    r["weekly_exp"] = 0;
    for (int n = 1; n <= 10; ++n) r["weekly_" + std::to_string(n)] = 0;
    for (const char* key : {"weekly_reward_1", "weekly_reward_3", "weekly_reward_5", "weekly_reward_7"})
        r[key] = false;
    r["energy_date"] = "2000-01-01 00:00:00";
    r["ads_date"] = "2000-01-01 00:00:00";
    r["event_new_condition"] = 0;
    r["event_new_clear"] = 0;
    r["package"] = 0;
    r["clear_ticket"] = 0;
    r["skill_reset_ticket"] = 0;
    r["event_1"] = 0;
    r["event_2"] = 0;
    r["event_3"] = 0;
    r["raid_cnt"] = 0;
    r["raid_cnt_2"] = 0;
    r["pvp_cnt"] = 0;
    r["tutorial_index"] = 0;
    r["captain_hero"] = 0;
    r["nametag"] = 0;
    r["package_2"] = 0;
    r["chapter_clear"] = 0;
    r["hell_clear"] = 0;
    r["chapter_reward_bit"] = 0;
    r["hell_reward_bit"] = 0;
    r["chapter_special_bit"] = 0;
    r["hell_special_bit"] = 0;
    // The starting inventory: a sword, a bow and a magic weapon, grade 1 as the backend counts.
    r["user_item_index"] = {1, 2, 3};
    r["item_index"] = {1, 3, 5};
    r["item_grade"] = {1, 1, 1};
    r["item_level"] = {1, 1, 1};
    r["item_option_1"] = {0, 0, 0};
    r["item_option_2"] = {0, 0, 0};
    r["item_option_3"] = {0, 0, 0};
    r["item_bookmark"] = {false, false, false};
    // The starting hero (the backend numbers heroes from 1; hero 1 fights at range) wearing the bow.
    r["hero_index"] = {1};
    r["hero_level"] = {1};
    r["hero_upgrade"] = {0};
    r["hero_skin"] = {0};
    r["hero_chroma"] = {0};
    r["hero_special"] = {0};
    r["hero_weapon"] = {2};
    r["hero_armor"] = {0};
    r["hero_ring"] = {0};
    r["hero_bracelet"] = {0};
    r["hero_earring"] = {0};
    r["hero_necklace"] = {0};
    r["hero_combat"] = {0};
    r["top_1"] = 0;
    r["top_2"] = 0;
    r["top_3"] = 0;
    r["is_got_tax"] = false;
    r["ingame_ads"] = 0;
    r["is_buy_dia"] = false;
    r["is_got_energy"] = false;
    r["is_daily_ruby"] = false;
    r["is_daily_dia"] = false;
    r["is_daily_free_pack"] = false;
    r["mychroma"] = 0;
    r["mychroma_2"] = 0;
    r["myskin"] = 0;
    r["mynametag"] = 0;
    return r;
}

// Creates an account with the starting record. The device is checked before the nickname, so a
// request in which both are taken reports the device. `userIndex` may be null and is written only
// on success.
AddUserResult BackendStore::AddUser(const std::string& nickname, const std::string& devicenumber,
                                    const std::string& accessdevicenumber, const std::string& country,
                                    const std::string& ostype, int64_t* userIndex) {
    if (FindByDevice(devicenumber)) return AddUserResult::DeviceTaken;
    if (NicknameExists(nickname)) return AddUserResult::NicknameTaken;
    Statement insert(
        *this,
        "INSERT INTO accounts (devicenumber, accessdevicenumber, nickname, country, ostype, record)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    insert.Bind(1, devicenumber);
    insert.Bind(2, accessdevicenumber);
    insert.Bind(3, nickname);
    insert.Bind(4, country);
    insert.Bind(5, ostype);
    // Made by a server that asks a platform id for the platform's proof
    // (tools/local_backend/record_fields.h).
    nlohmann::ordered_json record = NewRecord();
    record[fields::kProofEraKey] = true;
    insert.Bind(6, record.dump());
    // The UNIQUE columns have the last word even after the two checks; a refused insert is
    // reported as NicknameTaken.
    if (insert.Step() != SQLITE_DONE) return AddUserResult::NicknameTaken;
    if (userIndex) *userIndex = insert.InsertedRow();
    return AddUserResult::Ok;
}

// Reads one account straight from the file, without looking in the cache or adding to it. The
// query must select the six columns in the order read below, and `bind` sets its parameters before
// the step.
std::optional<Account> BackendStore::FindWhere(const char* sql, const std::function<void(Statement&)>& bind) {
    Statement query(*this, sql);
    if (!query.ok()) return std::nullopt;
    bind(query);
    if (query.Step() != SQLITE_ROW) return std::nullopt;
    Account account;
    account.userIndex = query.Int(0);
    account.devicenumber = query.Text(1);
    account.nickname = query.Text(2);
    account.banned = query.Int(3) != 0;
    account.lastLogin = query.Text(4);
    // The `false` turns parse errors into a discarded value instead of an exception. A record that
    // is not a JSON object is replaced by a starting record in the result; the row itself is left
    // as it is.
    account.record = nlohmann::ordered_json::parse(query.Text(5), nullptr, false);
    if (account.record.is_discarded() || !account.record.is_object()) account.record = NewRecord();
    return account;
}

// Like FindWhere, but goes through the cache. The row is always read; what the cache saves is
// parsing the record, the costly part for a large one. The cached entry is returned only if all
// its fields equal the row, otherwise the row is parsed and takes its place.
std::shared_ptr<const BackendStore::Cached> BackendStore::FindShared(
    const char* sql, const std::function<void(Statement&)>& bind) {
    Statement query(*this, sql);
    if (!query.ok()) return nullptr;
    bind(query);
    if (query.Step() != SQLITE_ROW) return nullptr;
    Account account;
    account.userIndex = query.Int(0);
    account.devicenumber = query.Text(1);
    account.nickname = query.Text(2);
    account.banned = query.Int(3) != 0;
    account.lastLogin = query.Text(4);
    std::string recordText = query.Text(5);
    // The cached account is the row as it stands when nothing differs: its record need not be parsed.
    if (std::shared_ptr<const Cached> cached = CachedAccount(account.userIndex);
        cached && cached->recordText == recordText && cached->account.devicenumber == account.devicenumber &&
        cached->account.nickname == account.nickname && cached->account.banned == account.banned &&
        cached->account.lastLogin == account.lastLogin) {
        return cached;
    }
    account.record = nlohmann::ordered_json::parse(recordText, nullptr, false);
    if (account.record.is_discarded() || !account.record.is_object()) account.record = NewRecord();
    return Remember(std::move(account), std::move(recordText));
}

// Finds an account by its device and returns a copy. The cache is keyed by account number, so the
// query has to run each time.
std::optional<Account> BackendStore::FindByDevice(const std::string& devicenumber) {
    if (!CurrentRequest()) ForgetIfChangedElsewhere();
    const std::shared_ptr<const Cached> cached = FindShared(
        "SELECT user_index, devicenumber, nickname, banned, last_login, record FROM accounts WHERE "
        "devicenumber = ?1",
        [&](Statement& s) { s.Bind(1, devicenumber); });
    if (!cached) return std::nullopt;
    return cached->account;
}

// Looks a device up outside the thread's request, seeing just what is committed. It can therefore
// tell which account a request is for before that request begins. No result does not prove the
// device unknown: a store without separate readers and a failed read give none either.
std::optional<int64_t> BackendStore::CommittedAccountOfDevice(const std::string& devicenumber) {
    if (!separateReaders_) return std::nullopt;
    Reader* reader = TakeReader();
    if (!reader) return std::nullopt;
    std::optional<int64_t> found;
    // Prepared by hand because Statement would pick its connection by the thread's current
    // request.
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(reader->db, "SELECT user_index FROM accounts WHERE devicenumber = ?1", -1, &stmt,
                           nullptr) == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, devicenumber.data(), static_cast<int>(devicenumber.size()),
                          SQLITE_TRANSIENT);
        if (sqlite3_step(stmt) == SQLITE_ROW) found = sqlite3_column_int64(stmt, 0);
    }
    sqlite3_finalize(stmt);
    // A stand-alone Request that just carries the reader to GiveBackReader. It is not made the
    // thread's current request, and as no BEGIN was run there is no transaction to end.
    Request idle;
    idle.reader = reader;
    GiveBackReader(idle);
    return found;
}

// Gives a shared, read-only view of an account. A cache hit answers without a query, so this is
// the cheapest way to read a record; null means no such account or a failed query.
std::shared_ptr<const Account> BackendStore::ViewByIndex(int64_t userIndex) {
    if (!CurrentRequest()) ForgetIfChangedElsewhere();
    std::shared_ptr<const Cached> cached = CachedAccount(userIndex);
    if (!cached) {
        cached = FindShared(
            "SELECT user_index, devicenumber, nickname, banned, last_login, record FROM accounts WHERE "
            "user_index = ?1",
            [&](Statement& s) { s.Bind(1, userIndex); });
    }
    if (!cached) return nullptr;
    // The pointer shows the Account but shares ownership of the whole cache entry, which stays
    // alive after the cache has dropped or replaced it.
    return std::shared_ptr<const Account>(cached, &cached->account);
}

// Returns a copy the caller may change, for example to edit the record and pass it to SetRecord,
// without touching the cached one.
std::optional<Account> BackendStore::FindByIndex(int64_t userIndex) {
    const std::shared_ptr<const Account> account = ViewByIndex(userIndex);
    if (!account) return std::nullopt;
    return *account;
}

// Compares exactly, as the UNIQUE column does: "Star" and "star" are different nicknames.
bool BackendStore::NicknameExists(const std::string& nickname) {
    Statement query(*this, "SELECT 1 FROM accounts WHERE nickname = ?1");
    query.Bind(1, nickname);
    return query.Step() == SQLITE_ROW;
}

// Changes the row first, then the cached entry, if there is one. A nickname that another account
// has breaks the UNIQUE rule, so the result is false and the cache stays as it was.
bool BackendStore::SetNickname(int64_t userIndex, const std::string& nickname) {
    if (!UpdateAccount("UPDATE accounts SET nickname = ?1 WHERE user_index = ?2", nickname, userIndex))
        return false;
    std::lock_guard<std::mutex> lock(cacheMutex_);
    if (const auto known = accounts_.find(userIndex); known != accounts_.end())
        known->second->account.nickname = nickname;
    return true;
}

bool BackendStore::SetRecord(int64_t userIndex, const nlohmann::ordered_json& record) {
    return StoreRecord(userIndex, record, nullptr);
}

// For a caller that no longer needs the record: it can be moved into the cache instead of copied.
// The content of `record` must not be relied on afterwards.
bool BackendStore::SetRecord(int64_t userIndex, nlohmann::ordered_json&& record) {
    return StoreRecord(userIndex, record, &record);
}

// Writes the record if its text differs from the cached one, then renews the cache entry.
// `movable` is null or points to the same object as `record`, so `record` must not be read after
// the move.
bool BackendStore::StoreRecord(int64_t userIndex, const nlohmann::ordered_json& record,
                               nlohmann::ordered_json* movable) {
    std::string text = record.dump();
    // The file holds this record already (the cache is the file's row for an account the caller holds).
    const std::shared_ptr<const Cached> known = CachedAccount(userIndex);
    // An unchanged record is a success without a statement, which also keeps a request that has
    // only read from becoming the writer.
    if (known && known->recordText == text) return true;
    if (!UpdateAccount("UPDATE accounts SET record = ?1 WHERE user_index = ?2", text, userIndex))
        return false;
    if (!known) return true;
    // The new record takes the entry's place; a reader still viewing the old entry keeps it whole.
    auto changed = std::make_shared<Cached>();
    changed->account.userIndex = known->account.userIndex;
    changed->account.devicenumber = known->account.devicenumber;
    changed->account.nickname = known->account.nickname;
    changed->account.banned = known->account.banned;
    changed->account.lastLogin = known->account.lastLogin;
    changed->account.record = movable ? std::move(*movable) : record;
    changed->recordText = std::move(text);
    std::lock_guard<std::mutex> lock(cacheMutex_);
    // The entry may have been dropped or replaced since it was looked up, since becoming the
    // writer can empty the cache. The new one is stored only in place of the very entry it was
    // built from.
    if (const auto entry = accounts_.find(userIndex); entry != accounts_.end() && entry->second == known)
        entry->second = std::move(changed);
    return true;
}

// Stores `when` as the text it is given; the row goes first, then the cached entry if there is
// one.
bool BackendStore::SetLastLogin(int64_t userIndex, const std::string& when) {
    if (!UpdateAccount("UPDATE accounts SET last_login = ?1 WHERE user_index = ?2", when, userIndex))
        return false;
    std::lock_guard<std::mutex> lock(cacheMutex_);
    if (const auto known = accounts_.find(userIndex); known != accounts_.end())
        known->second->account.lastLogin = when;
    return true;
}

// The column is an integer, 0 or 1, and the readers take any value but 0 as banned.
bool BackendStore::SetBanned(int64_t userIndex, bool banned) {
    if (!UpdateAccount("UPDATE accounts SET banned = ?1 WHERE user_index = ?2",
                       static_cast<int64_t>(banned ? 1 : 0), userIndex))
        return false;
    std::lock_guard<std::mutex> lock(cacheMutex_);
    if (const auto known = accounts_.find(userIndex); known != accounts_.end())
        known->second->account.banned = banned;
    return true;
}

// Removes the account and, through ON DELETE CASCADE, its rows in the tables that refer to it,
// such as mails, sessions and runs.
bool BackendStore::DeleteAccount(int64_t userIndex) {
    {
        std::lock_guard<std::mutex> lock(cacheMutex_);
        // Dropped before the row is deleted. If the delete then fails, the only cost is reading
        // the account again.
        accounts_.erase(userIndex);
    }
    Statement remove(*this, "DELETE FROM accounts WHERE user_index = ?1");
    remove.Bind(1, userIndex);
    // The count covers the account row alone, not the rows the cascade removed, so 1 is right
    // however much the account owned.
    return remove.Step() == SQLITE_DONE && remove.Changes() == 1;
}

// Moves the account to another device, which then finds it through FindByDevice. The result is
// false if the device already belongs to another account. The access device is a separate column
// and does not change.
bool BackendStore::SetDevice(int64_t userIndex, const std::string& devicenumber) {
    if (!UpdateAccount("UPDATE accounts SET devicenumber = ?1 WHERE user_index = ?2", devicenumber,
                       userIndex))
        return false;
    std::lock_guard<std::mutex> lock(cacheMutex_);
    if (const auto known = accounts_.find(userIndex); known != accounts_.end())
        known->second->account.devicenumber = devicenumber;
    return true;
}

// Read from the file each time, because Account does not carry this column.
std::optional<std::string> BackendStore::AccessDevice(int64_t userIndex) {
    Statement query(*this, "SELECT accessdevicenumber FROM accounts WHERE user_index = ?1");
    query.Bind(1, userIndex);
    if (query.Step() != SQLITE_ROW) return std::nullopt;
    return query.Text(0);
}

// Adding a coupon that exists already sets its type to the new one.
bool BackendStore::AddCoupon(const std::string& couponId, int32_t couponType) {
    Statement insert(*this, "INSERT OR REPLACE INTO coupons (coupon_id, coupon_type) VALUES (?1, ?2)");
    insert.Bind(1, couponId);
    insert.Bind(2, static_cast<int64_t>(couponType));
    return insert.Step() == SQLITE_DONE;
}

// Marks a coupon as used by this account and reports its type; handing out the reward is up to the
// caller. Account and coupon are checked first because OR IGNORE does not cover the foreign keys
// that link a use to both.
CouponResult BackendStore::UseCoupon(int64_t userIndex, const std::string& couponId, int32_t* couponType) {
    if (!FindByIndex(userIndex)) return CouponResult::NoAccount;
    Statement coupon(*this, "SELECT coupon_type FROM coupons WHERE coupon_id = ?1");
    coupon.Bind(1, couponId);
    if (coupon.Step() != SQLITE_ROW) return CouponResult::Unknown;
    const int32_t type = static_cast<int32_t>(coupon.Int(0));
    Statement use(*this, "INSERT OR IGNORE INTO coupon_uses (coupon_id, user_index) VALUES (?1, ?2)");
    use.Bind(1, couponId);
    use.Bind(2, userIndex);
    // The table's key is the coupon and the account together. A second use is ignored by the
    // insert and changes 0 rows, while another account can still use the same coupon.
    if (use.Step() != SQLITE_DONE || use.Changes() == 0) return CouponResult::AlreadyUsed;
    if (couponType) *couponType = type;
    return CouponResult::Ok;
}

// Stores the mail as not yet received. The number in `mail` is ignored; the new one is reported
// through `mailIndex` when that is not null.
bool BackendStore::AddMail(int64_t userIndex, const Mail& mail, int64_t* mailIndex) {
    Statement insert(*this,
                     "INSERT INTO mails (user_index, title, body, reward_type_1, reward_1, reward_type_2,"
                     " reward_2, end_date) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    insert.Bind(1, userIndex);
    insert.Bind(2, mail.title);
    insert.Bind(3, mail.text);
    insert.Bind(4, int64_t{mail.rewardType1});
    insert.Bind(5, int64_t{mail.reward1});
    insert.Bind(6, int64_t{mail.rewardType2});
    insert.Bind(7, int64_t{mail.reward2});
    insert.Bind(8, mail.endDate);
    if (insert.Step() != SQLITE_DONE) return false;
    if (mailIndex) *mailIndex = insert.InsertedRow();
    return true;
}

// Lists the mails that can still be claimed, oldest first. Dates are compared as text, so `now`
// must have the same year-first, zero-padded form as the stored end dates. A mail whose end date
// equals `now` is already over.
std::vector<Mail> BackendStore::OpenMails(int64_t userIndex, const std::string& now) {
    std::vector<Mail> mails;
    Statement query(
        *this,
        "SELECT mail_index, title, body, reward_type_1, reward_1, reward_type_2, reward_2, end_date"
        " FROM mails WHERE user_index = ?1 AND received = 0 AND end_date > ?2 ORDER BY mail_index");
    query.Bind(1, userIndex);
    query.Bind(2, now);
    while (query.Step() == SQLITE_ROW) {
        Mail mail;
        mail.mailIndex = query.Int(0);
        mail.title = query.Text(1);
        mail.text = query.Text(2);
        mail.rewardType1 = static_cast<int32_t>(query.Int(3));
        mail.reward1 = static_cast<int32_t>(query.Int(4));
        mail.rewardType2 = static_cast<int32_t>(query.Int(5));
        mail.reward2 = static_cast<int32_t>(query.Int(6));
        mail.endDate = query.Text(7);
        mails.push_back(std::move(mail));
    }
    return mails;
}

// An account without a row gets the default times; nothing is written for it.
AdsTimes BackendStore::AdsTimesOf(int64_t userIndex) {
    AdsTimes times;
    Statement query(*this, "SELECT gold, ruby, hero FROM ads_times WHERE user_index = ?1");
    query.Bind(1, userIndex);
    if (query.Step() == SQLITE_ROW) {
        times.gold = query.Text(0);
        times.ruby = query.Text(1);
        times.hero = query.Text(2);
    }
    return times;
}

// Creates the account's row or replaces all three times in it, so a caller that changes one should
// start from AdsTimesOf.
bool BackendStore::SetAdsTimes(int64_t userIndex, const AdsTimes& times) {
    Statement upsert(*this,
                     "INSERT INTO ads_times (user_index, gold, ruby, hero) VALUES (?1, ?2, ?3, ?4)"
                     " ON CONFLICT(user_index) DO UPDATE SET gold = ?2, ruby = ?3, hero = ?4");
    upsert.Bind(1, userIndex);
    upsert.Bind(2, times.gold);
    upsert.Bind(3, times.ruby);
    upsert.Bind(4, times.hero);
    return upsert.Step() == SQLITE_DONE;
}

// Returns the account's pass for the season and stores the starting state on the first call, so
// even this read can make the request the writer.
std::optional<SeasonPassState> BackendStore::SeasonPassOf(int64_t userIndex, int32_t season) {
    Statement query(*this,
                    "SELECT level, exp, normal, special, premium, daily_flags FROM season_pass"
                    " WHERE user_index = ?1 AND season = ?2");
    query.Bind(1, userIndex);
    query.Bind(2, int64_t{season});
    SeasonPassState state;
    const int step = query.Step();
    if (step == SQLITE_ROW) {
        state.level = static_cast<int32_t>(query.Int(0));
        state.exp = static_cast<int32_t>(query.Int(1));
        state.normal = query.Int(2);
        state.special = query.Int(3);
        state.premium = query.Int(4);
        state.dailyFlags = static_cast<int32_t>(query.Int(5));
        return state;
    }
    // A failed query must not be taken for a missing row: the store below would overwrite real
    // progress with the starting state.
    if (step != SQLITE_DONE) return std::nullopt;
    return SetSeasonPass(userIndex, season, state) ? std::optional<SeasonPassState>(state) : std::nullopt;
}

// Replaces the whole state of the season, so start from SeasonPassOf when only part of it changes.
// Passes of other seasons are separate rows.
bool BackendStore::SetSeasonPass(int64_t userIndex, int32_t season, const SeasonPassState& state) {
    Statement upsert(*this,
                     "INSERT INTO season_pass (user_index, season, level, exp, normal, special, premium,"
                     " daily_flags) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"
                     " ON CONFLICT(user_index, season) DO UPDATE SET level = ?3, exp = ?4, normal = ?5,"
                     " special = ?6, premium = ?7, daily_flags = ?8");
    upsert.Bind(1, userIndex);
    upsert.Bind(2, int64_t{season});
    upsert.Bind(3, int64_t{state.level});
    upsert.Bind(4, int64_t{state.exp});
    upsert.Bind(5, state.normal);
    upsert.Bind(6, state.special);
    upsert.Bind(7, state.premium);
    upsert.Bind(8, int64_t{state.dailyFlags});
    return upsert.Step() == SQLITE_DONE;
}

// Returns the event state and counts the visit if it is the first of the day. Further visits on
// the same day write nothing, so it may be called as often as needed.
std::optional<SpecialEventState> BackendStore::SpecialEventVisit(int64_t userIndex, int32_t season,
                                                                 const std::string& today) {
    Statement query(
        *this,
        "SELECT token, token_today, login_cnt, login_clear, shop_flag, last_day FROM special_event"
        " WHERE user_index = ?1 AND season = ?2");
    query.Bind(1, userIndex);
    query.Bind(2, int64_t{season});
    SpecialEventState state;
    std::string lastDay;
    const int step = query.Step();
    if (step == SQLITE_ROW) {
        state.token = static_cast<int32_t>(query.Int(0));
        state.tokenToday = static_cast<int32_t>(query.Int(1));
        state.loginCount = static_cast<int32_t>(query.Int(2));
        state.loginClear = static_cast<int32_t>(query.Int(3));
        state.shopFlags = query.Int(4);
        lastDay = query.Text(5);
    } else if (step != SQLITE_DONE) {
        return std::nullopt;
    }
    // Any day other than the stored one counts, earlier or later. Without a row `lastDay` stays
    // empty, so the first visit is counted too. Example: a stored count of 3 becomes 4, while 7
    // stays 7.
    if (lastDay != today) {
        // A new day of the event: one more login day, and today's tokens start again.
        state.loginCount = std::min(state.loginCount + 1, 7);
        state.tokenToday = 0;
        Statement upsert(*this,
                         "INSERT INTO special_event (user_index, season, token, token_today, login_cnt,"
                         " login_clear, shop_flag, last_day) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"
                         " ON CONFLICT(user_index, season) DO UPDATE SET token_today = ?4, login_cnt = ?5,"
                         " last_day = ?8");
        upsert.Bind(1, userIndex);
        upsert.Bind(2, int64_t{season});
        upsert.Bind(3, int64_t{state.token});
        upsert.Bind(4, int64_t{state.tokenToday});
        upsert.Bind(5, int64_t{state.loginCount});
        upsert.Bind(6, int64_t{state.loginClear});
        upsert.Bind(7, state.shopFlags);
        upsert.Bind(8, today);
        if (upsert.Step() != SQLITE_DONE) return std::nullopt;
    }
    return state;
}

// Saves the state into the row that SpecialEventVisit made. It leaves last_day alone, so saving
// does not affect whether the next visit counts as a new day.
bool BackendStore::SetSpecialEvent(int64_t userIndex, int32_t season, const SpecialEventState& state) {
    Statement update(
        *this,
        "UPDATE special_event SET token = ?3, token_today = ?4, login_cnt = ?5, login_clear = ?6,"
        " shop_flag = ?7 WHERE user_index = ?1 AND season = ?2");
    update.Bind(1, userIndex);
    update.Bind(2, int64_t{season});
    update.Bind(3, int64_t{state.token});
    update.Bind(4, int64_t{state.tokenToday});
    update.Bind(5, int64_t{state.loginCount});
    update.Bind(6, int64_t{state.loginClear});
    update.Bind(7, state.shopFlags);
    return update.Step() == SQLITE_DONE;
}

// Each call adds a new unfinished row, so an account can have several open starts of one game
// type.
bool BackendStore::AddRunStart(int64_t userIndex, int32_t gameType, const std::string& when) {
    Statement s(*this, "INSERT INTO run_starts (user_index, game_type, started) VALUES (?, ?, ?)");
    s.Bind(1, userIndex);
    s.Bind(2, static_cast<int64_t>(gameType));
    s.Bind(3, when);
    return s.Step() == SQLITE_DONE;
}

// Takes the oldest unfinished start, so runs are closed in the order they began. Example: with
// open starts 11 and 14 it returns 11 until FinishRun closes it, then 14.
std::optional<int64_t> BackendStore::OpenRunStart(int64_t userIndex, int32_t gameType) {
    Statement s(*this,
                "SELECT start_index FROM run_starts WHERE user_index = ? AND game_type = ? AND finished = 0"
                " ORDER BY start_index LIMIT 1");
    s.Bind(1, userIndex);
    s.Bind(2, static_cast<int64_t>(gameType));
    if (s.Step() != SQLITE_ROW) return std::nullopt;
    return s.Int(0);
}

// The reply stored by FinishRun for this seed. It lets a result that is sent twice get the same
// answer again instead of being applied twice.
std::optional<std::string> BackendStore::RunResultReply(int64_t userIndex, const std::string& randomSeed) {
    Statement s(*this, "SELECT reply FROM run_results WHERE user_index = ? AND random_seed = ?");
    s.Bind(1, userIndex);
    s.Bind(2, randomSeed);
    if (s.Step() != SQLITE_ROW) return std::nullopt;
    return s.Text(0);
}

// Closes a run: the new record, the finished mark and the reply are stored together or not at all.
// A crash or a refused step therefore cannot leave a reward without its reply.
bool BackendStore::FinishRun(int64_t userIndex, int64_t startIndex, const std::string& randomSeed,
                             const std::string& reply, nlohmann::ordered_json record) {
    if (!BeginSteps()) return false;
    bool ok = SetRecord(userIndex, std::move(record));
    if (ok) {
        Statement s(
            *this,
            "UPDATE run_starts SET finished = 1 WHERE start_index = ? AND user_index = ? AND finished = 0");
        s.Bind(1, startIndex);
        s.Bind(2, userIndex);
        // A start that is already finished, or belongs to another account, matches no row; the
        // record stored above is then undone.
        ok = s.Step() == SQLITE_DONE && s.Changes() == 1;
    }
    if (ok) {
        Statement s(*this, "INSERT INTO run_results (user_index, random_seed, reply) VALUES (?, ?, ?)");
        s.Bind(1, userIndex);
        s.Bind(2, randomSeed);
        s.Bind(3, reply);
        // The seed is part of the key, so a second result with the same seed fails here and takes
        // the whole group back.
        ok = s.Step() == SQLITE_DONE;
    }
    return EndSteps(ok);
}

// ---- PvP season ----

std::optional<int64_t> BackendStore::PvpRank(int64_t userIndex, int64_t point) {
    // Counts the other accounts with more points; those that have none yet count with
    // kPvpStartPoints. Equal points share a rank: with others at 1200, 1100 and 1100, a score of
    // 1100 has one account ahead and ranks 2. The points come from the caller, so a score not
    // stored yet can be ranked.
    Statement query(*this,
                    "SELECT COUNT(*) FROM accounts WHERE user_index <> ?1 AND "
                    "COALESCE(json_extract(record, '$.pvp_point'), ?3) > ?2");
    if (!query.ok()) return std::nullopt;
    query.Bind(1, userIndex);
    query.Bind(2, point);
    query.Bind(3, kPvpStartPoints);
    if (query.Step() != SQLITE_ROW) return std::nullopt;
    return query.Int(0) + 1;
}

// Picks the account whose points are nearest, leaving out the player and banned accounts. On a tie
// the lower number wins: for 1000 points, account 5 with 1010 comes before account 8 with 990.
std::optional<Account> BackendStore::PvpOpponent(int64_t userIndex, int64_t point) {
    return FindWhere(
        "SELECT user_index, devicenumber, nickname, banned, last_login, record FROM accounts WHERE "
        "user_index <> ?1 AND banned = 0 ORDER BY "
        "ABS(COALESCE(json_extract(record, '$.pvp_point'), ?3) - ?2), user_index LIMIT 1",
        [&](Statement& s) {
            s.Bind(1, userIndex);
            s.Bind(2, point);
            s.Bind(3, kPvpStartPoints);
        });
}

// A higher floor is better, and on the same floor a shorter time. Example: for floor 10 in 80
// seconds, others at floor 12 and at floor 10 in 75 seconds are ahead, while floor 10 in 80 and
// floor 9 are not, so the rank is 3. Accounts without a best floor are not counted.
std::optional<int64_t> BackendStore::TowerRank(int64_t userIndex, int32_t type, int64_t floor,
                                               int64_t seconds) {
    // The type becomes part of a field name in the record, and only 1 to 3 are accepted.
    if (type < 1 || type > 3) return std::nullopt;
    const std::string t = std::to_string(type);
    Statement query(*this,
                    "SELECT COUNT(*) FROM accounts WHERE user_index <> ?1 AND "
                    "json_extract(record, ?4) IS NOT NULL AND (json_extract(record, ?4) > ?2 OR "
                    "(json_extract(record, ?4) = ?2 AND COALESCE(json_extract(record, ?5), 0) < ?3))");
    if (!query.ok()) return std::nullopt;
    query.Bind(1, userIndex);
    query.Bind(2, floor);
    query.Bind(3, seconds);
    query.Bind(4, "$.top_best_floor_" + t);
    query.Bind(5, "$.top_best_time_" + t);
    if (query.Step() != SQLITE_ROW) return std::nullopt;
    return query.Int(0) + 1;
}

// ---- mail claims ----

std::optional<StoredMail> BackendStore::FindMail(int64_t userIndex, int64_t mailIndex) {
    // Finds a mail whether or not it is received or expired, so the caller can tell these cases
    // apart; OpenMails hides both. The account is part of the condition, so another account's mail
    // is not found.
    Statement query(
        *this,
        "SELECT mail_index, title, body, reward_type_1, reward_1, reward_type_2, reward_2, end_date,"
        " received FROM mails WHERE user_index = ?1 AND mail_index = ?2");
    if (!query.ok()) return std::nullopt;
    query.Bind(1, userIndex);
    query.Bind(2, mailIndex);
    if (query.Step() != SQLITE_ROW) return std::nullopt;
    StoredMail stored;
    stored.mail.mailIndex = query.Int(0);
    stored.mail.title = query.Text(1);
    stored.mail.text = query.Text(2);
    stored.mail.rewardType1 = static_cast<int32_t>(query.Int(3));
    stored.mail.reward1 = static_cast<int32_t>(query.Int(4));
    stored.mail.rewardType2 = static_cast<int32_t>(query.Int(5));
    stored.mail.reward2 = static_cast<int32_t>(query.Int(6));
    stored.mail.endDate = query.Text(7);
    stored.received = query.Int(8) != 0;
    return stored;
}

// Succeeds only for the call that turns the mark from 0 to 1. A caller should give the reward only
// on true, in the same request, so that a mail pays out once.
bool BackendStore::SetMailReceived(int64_t userIndex, int64_t mailIndex) {
    Statement update(
        *this, "UPDATE mails SET received = 1 WHERE user_index = ?1 AND mail_index = ?2 AND received = 0");
    if (!update.ok()) return false;
    update.Bind(1, userIndex);
    update.Bind(2, mailIndex);
    return update.Step() == SQLITE_DONE && update.Changes() == 1;
}

// ---- rankings, raid and friends ----

namespace {
// The order must match the column numbers FindAllWhere reads, and the queries that use it must
// name the accounts table `a`.
constexpr const char* kAccountColumns =
    "a.user_index, a.devicenumber, a.nickname, a.banned, a.last_login, a.record";
}  // namespace

// Reads each matching row into its own copy and leaves the cache alone, since a list is mostly
// made of other players' accounts. No match and a query that cannot be prepared both give an empty
// list; a failure part way ends the list there.
std::vector<Account> BackendStore::FindAllWhere(const char* sql,
                                                const std::function<void(Statement&)>& bind) {
    std::vector<Account> accounts;
    Statement query(*this, sql);
    if (!query.ok()) return accounts;
    bind(query);
    while (query.Step() == SQLITE_ROW) {
        Account account;
        account.userIndex = query.Int(0);
        account.devicenumber = query.Text(1);
        account.nickname = query.Text(2);
        account.banned = query.Int(3) != 0;
        account.lastLogin = query.Text(4);
        account.record = nlohmann::ordered_json::parse(query.Text(5), nullptr, false);
        if (account.record.is_discarded() || !account.record.is_object()) account.record = NewRecord();
        accounts.push_back(std::move(account));
    }
    return accounts;
}

// One page of the tower ranking, in the order TowerRank counts by: floor descending, then time
// ascending. The account number comes last so that equal results have a fixed order and do not
// repeat or go missing between pages.
std::vector<Account> BackendStore::TowerPage(int32_t type, int64_t offset, int64_t count) {
    if (type < 1 || type > 3 || offset < 0 || count <= 0) return {};
    const std::string t = std::to_string(type);
    const std::string sql = std::string("SELECT ") + kAccountColumns +
                            " FROM accounts a WHERE json_extract(a.record, ?1) IS NOT NULL ORDER BY "
                            "json_extract(a.record, ?1) DESC, COALESCE(json_extract(a.record, ?2), 0) ASC, "
                            "a.user_index ASC LIMIT ?3 OFFSET ?4";
    return FindAllWhere(sql.c_str(), [&](Statement& s) {
        s.Bind(1, "$.top_best_floor_" + t);
        s.Bind(2, "$.top_best_time_" + t);
        s.Bind(3, count);
        s.Bind(4, offset);
    });
}

// One page of the raid ranking, best points first and the lower account number first among equals.
// Accounts without points for this raid type are left out.
std::vector<Account> BackendStore::RaidPage(int32_t type, int64_t offset, int64_t count) {
    if (type < 1 || type > 2 || offset < 0 || count <= 0) return {};
    const std::string sql = std::string("SELECT ") + kAccountColumns +
                            " FROM accounts a WHERE json_extract(a.record, ?1) IS NOT NULL ORDER BY "
                            "json_extract(a.record, ?1) DESC, a.user_index ASC LIMIT ?2 OFFSET ?3";
    return FindAllWhere(sql.c_str(), [&](Statement& s) {
        s.Bind(1, "$.raid_best_point_" + std::to_string(type));
        s.Bind(2, count);
        s.Bind(3, offset);
    });
}

// Covers all accounts: one that has no points yet is placed with kPvpStartPoints, as in PvpRank.
std::vector<Account> BackendStore::PvpPage(int64_t offset, int64_t count) {
    if (offset < 0 || count <= 0) return {};
    const std::string sql = std::string("SELECT ") + kAccountColumns +
                            " FROM accounts a ORDER BY COALESCE(json_extract(a.record, '$.pvp_point'), ?1) "
                            "DESC, a.user_index ASC LIMIT ?2 OFFSET ?3";
    return FindAllWhere(sql.c_str(), [&](Statement& s) {
        s.Bind(1, kPvpStartPoints);
        s.Bind(2, count);
        s.Bind(3, offset);
    });
}

// Breaks ties by account number just as RaidPage does, so the rank is the position in that list.
// Example: account 9 with 500 points, beside account 4 with 500 and account 6 with 700, has two
// ahead and ranks 3.
std::optional<int64_t> BackendStore::RaidRank(int64_t userIndex, int32_t type, int64_t point) {
    if (type < 1 || type > 2) return std::nullopt;
    Statement query(
        *this,
        "SELECT COUNT(*) FROM accounts WHERE user_index <> ?1 AND json_extract(record, ?3) IS NOT "
        "NULL AND (json_extract(record, ?3) > ?2 OR (json_extract(record, ?3) = ?2 AND "
        "user_index < ?1))");
    if (!query.ok()) return std::nullopt;
    query.Bind(1, userIndex);
    query.Bind(2, point);
    query.Bind(3, "$.raid_best_point_" + std::to_string(type));
    if (query.Step() != SQLITE_ROW) return std::nullopt;
    return query.Int(0) + 1;
}

// Uses FindWhere because the account is usually somebody else's: the result is a separate copy and
// does not enter the cache.
std::optional<Account> BackendStore::FindByNickname(const std::string& nickname) {
    return FindWhere(
        "SELECT user_index, devicenumber, nickname, banned, last_login, record FROM accounts WHERE "
        "nickname = ?1",
        [&](Statement& s) { s.Bind(1, nickname); });
}

// The friend links: one row each way for a friendship (friends = 1), one row from the sender to the
// receiver for a request (friends = 0). Made on first use, so stores of earlier versions gain it.
bool BackendStore::FriendTable() {
    // The friend methods call this before their first query. As it is not a SELECT, it makes the
    // request the writer, even for one that merely counts friends. The UNIQUE pair allows one row
    // per direction between two accounts.
    return Exec(
        "CREATE TABLE IF NOT EXISTS friend_links ("
        " link_index INTEGER PRIMARY KEY AUTOINCREMENT,"
        " user_index INTEGER NOT NULL REFERENCES accounts(user_index) ON DELETE CASCADE,"
        " other_index INTEGER NOT NULL REFERENCES accounts(user_index) ON DELETE CASCADE,"
        " friends INTEGER NOT NULL,"
        " UNIQUE (user_index, other_index));",
        nullptr);
}

// Describes the link as seen from `userIndex`. Example: after account 3 asks account 8, the state
// of 3 towards 8 is Sent and that of 8 towards 3 is Received. No value means the query failed,
// which is different from None.
std::optional<BackendStore::FriendState> BackendStore::FriendStateOf(int64_t userIndex, int64_t otherIndex) {
    if (!FriendTable()) return std::nullopt;
    Statement query(
        *this,
        "SELECT user_index, friends FROM friend_links WHERE (user_index = ?1 AND other_index = ?2) "
        "OR (user_index = ?2 AND other_index = ?1) ORDER BY friends DESC LIMIT 1");
    if (!query.ok()) return std::nullopt;
    query.Bind(1, userIndex);
    query.Bind(2, otherIndex);
    const int step = query.Step();
    // Must be told apart from an error: finishing without a row is the normal answer for two
    // accounts with no link.
    if (step == SQLITE_DONE) return FriendState::None;
    if (step != SQLITE_ROW) return std::nullopt;
    if (query.Int(1) != 0) return FriendState::Friends;
    return query.Int(0) == userIndex ? FriendState::Sent : FriendState::Received;
}

namespace {
// The link rows of a list: friends (1) and sent requests (3) are the account's own rows, received
// requests (2) the rows pointing at it; the listed account is the other end.
const char* FriendListCondition(int32_t list) {
    // Each fragment starts at FROM, so FriendAccounts and FriendCount can put different columns
    // before it and still agree on what a list holds. ?1 is the account whose list it is.
    switch (list) {
        case 1:
            return " FROM friend_links f JOIN accounts a ON a.user_index = f.other_index WHERE f.user_index "
                   "= ?1 "
                   "AND f.friends = 1";
        case 2:
            // The one list read from the other side: the row belongs to the sender, so the join
            // goes through user_index.
            return " FROM friend_links f JOIN accounts a ON a.user_index = f.user_index WHERE f.other_index "
                   "= ?1 "
                   "AND f.friends = 0";
        case 3:
            return " FROM friend_links f JOIN accounts a ON a.user_index = f.other_index WHERE f.user_index "
                   "= ?1 "
                   "AND f.friends = 0";
        default:
            // An unknown list number; both callers check for it before they touch the file.
            return nullptr;
    }
}
}  // namespace

// The accounts of one list, oldest link first. Accepting a request makes new rows, so friends are
// ordered by when the friendship began, not by when it was asked for.
std::vector<Account> BackendStore::FriendAccounts(int64_t userIndex, int32_t list) {
    const char* condition = FriendListCondition(list);
    if (!condition || !FriendTable()) return {};
    const std::string sql = std::string("SELECT ") + kAccountColumns + condition + " ORDER BY f.link_index";
    return FindAllWhere(sql.c_str(), [&](Statement& s) { s.Bind(1, userIndex); });
}

// Counts without loading any account. An unknown list or a failed query gives no value, so it
// cannot be mistaken for a count of 0.
std::optional<int64_t> BackendStore::FriendCount(int64_t userIndex, int32_t list) {
    const char* condition = FriendListCondition(list);
    if (!condition || !FriendTable()) return std::nullopt;
    const std::string sql = std::string("SELECT COUNT(*)") + condition;
    Statement query(*this, sql.c_str());
    if (!query.ok()) return std::nullopt;
    query.Bind(1, userIndex);
    if (query.Step() != SQLITE_ROW) return std::nullopt;
    return query.Int(0);
}

// Fails for a request to oneself and, through the UNIQUE pair, when the sender already has a
// request or a friendship with the receiver. A request in the other direction does not block it.
bool BackendStore::AddFriendRequest(int64_t fromIndex, int64_t toIndex) {
    if (fromIndex == toIndex || !FriendTable()) return false;
    Statement insert(*this, "INSERT INTO friend_links (user_index, other_index, friends) VALUES (?1, ?2, 0)");
    if (!insert.ok()) return false;
    insert.Bind(1, fromIndex);
    insert.Bind(2, toIndex);
    return insert.Step() == SQLITE_DONE;
}

// Deletes a request that is still open; a friendship in the same direction is left alone. The
// result is false if there was no such request.
bool BackendStore::RemoveFriendRequest(int64_t fromIndex, int64_t toIndex) {
    if (!FriendTable()) return false;
    Statement remove(*this,
                     "DELETE FROM friend_links WHERE user_index = ?1 AND other_index = ?2 AND friends = 0");
    if (!remove.ok()) return false;
    remove.Bind(1, fromIndex);
    remove.Bind(2, toIndex);
    return remove.Step() == SQLITE_DONE && remove.Changes() == 1;
}

// `fromIndex` is the account that sent the request and `toIndex` the one that accepts it. The
// deletes and inserts form one group, so a friendship cannot end up with just one of its two rows.
bool BackendStore::AcceptFriendRequest(int64_t fromIndex, int64_t toIndex) {
    if (fromIndex == toIndex || !FriendTable()) return false;
    if (!BeginSteps()) return false;
    // Does two jobs: it proves that there is a request to accept, and it frees the pair for the
    // friendship row, which the UNIQUE rule would otherwise refuse.
    bool ok = RemoveFriendRequest(fromIndex, toIndex);
    if (ok) {
        // A request the other way, if any, is answered by the same friendship.
        Statement stale(*this, "DELETE FROM friend_links WHERE user_index = ?1 AND other_index = ?2");
        stale.Bind(1, toIndex);
        stale.Bind(2, fromIndex);
        ok = stale.Step() == SQLITE_DONE;
    }
    // One row each way, so that either account finds the friendship among its own rows. For 3 and
    // 8 these are (3, 8) and (8, 3), both with friends = 1.
    for (const auto& [a, b] : {std::pair{fromIndex, toIndex}, std::pair{toIndex, fromIndex}}) {
        if (!ok) break;
        Statement insert(*this,
                         "INSERT INTO friend_links (user_index, other_index, friends) VALUES (?1, ?2, 1)");
        insert.Bind(1, a);
        insert.Bind(2, b);
        ok = insert.Step() == SQLITE_DONE;
    }
    return EndSteps(ok);
}

// Either of the two may end the friendship, and the rows of both directions go at once. Requests
// that are still open are not touched.
bool BackendStore::RemoveFriends(int64_t userIndex, int64_t otherIndex) {
    if (!FriendTable()) return false;
    Statement remove(
        *this,
        "DELETE FROM friend_links WHERE friends = 1 AND ((user_index = ?1 AND other_index = ?2) OR "
        "(user_index = ?2 AND other_index = ?1))");
    if (!remove.ok()) return false;
    remove.Bind(1, userIndex);
    remove.Bind(2, otherIndex);
    // Normally two rows go, one per direction, so the test is for more than none rather than for
    // exactly one.
    return remove.Step() == SQLITE_DONE && remove.Changes() > 0;
}

}  // namespace local_backend
