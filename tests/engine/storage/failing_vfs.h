/*
 * Wraps SQLite's default file layer in one that counts writes, truncations and syncs and can
 * refuse them. The constructor copies the real layer's table and replaces only the open call; Open
 * then gives each file a method table whose entries pass on to the real file. ShouldFail is the
 * one gate: Write, Truncate and Sync ask it first, and the other calls go straight through. SQLite
 * calls plain functions that get no pointer to the instance, so the state is static and shared.
 */
#pragma once

#include <sqlite3.h>

#include <cstdint>

namespace engine::testing {

// Puts a file layer under SQLite that can make writes, truncations and syncs fail, the way a full or
// failing disk does. While an instance lives it is SQLite's default file layer, so every connection opened
// meanwhile goes through it; close those connections before it goes away. One instance at a time.
class FailingVfs {
public:
    FailingVfs() {
        State& state = GetState();
        // The real layer must be looked up before registering, since afterwards the default is
        // this wrapper.
        state.real = sqlite3_vfs_find(nullptr);
        state.vfs = *state.real;
        state.vfs.pNext = nullptr;
        state.vfs.zName = "failing-test-vfs";
        // SQLite allocates this many bytes for each file it opens: room for the wrapper and, right
        // behind it, the real layer's own file object.
        state.vfs.szOsFile = static_cast<int>(sizeof(File)) + state.real->szOsFile;
        state.vfs.xOpen = &Open;
        state.armed = false;
        state.writes = 0;
        // The 1 makes it the default, so code that opens a database without naming a layer gets
        // this one.
        sqlite3_vfs_register(&state.vfs, 1);
    }
    ~FailingVfs() {
        State& state = GetState();
        sqlite3_vfs_unregister(&state.vfs);
        // Registering the real layer again with 1 makes it the default once more.
        sqlite3_vfs_register(state.real, 1);
    }
    FailingVfs(const FailingVfs&) = delete;
    FailingVfs& operator=(const FailingVfs&) = delete;

    // From now on, the first `okOperations` writes, truncations and syncs succeed and every later one
    // fails, until Heal.
    void FailAfter(int64_t okOperations) {
        // FailAfter(2) lets two operations pass and fails the third and later ones; FailAfter(0)
        // fails from the very next one. The budget counts from this call, not from the start of
        // the instance.
        GetState().armed = true;
        GetState().allowed = okOperations;
    }
    void Heal() { GetState().armed = false; }
    // Writes, truncations and syncs seen so far, failed or not.
    int64_t Operations() const { return GetState().writes; }

private:
    struct State {
        sqlite3_vfs* real = nullptr;
        sqlite3_vfs vfs{};
        bool armed = false;
        int64_t allowed = 0;
        int64_t writes = 0;
    };
    struct File {
        // This must stay the first member: SQLite holds a pointer to it, and Real casts that
        // pointer back to the whole File.
        sqlite3_file base;
        sqlite3_file* real;
    };

    static State& GetState() {
        static State state;
        return state;
    }
    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
    // Counts the operation first, so refused ones count too. The budget is only used up while
    // armed, so operations before FailAfter cost nothing.
    static bool ShouldFail() {
        State& state = GetState();
        ++state.writes;
        if (!state.armed) return false;
        if (state.allowed > 0) {
            --state.allowed;
            return false;
        }
        return true;
    }

    static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
    static int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
        return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
    }
    static int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
        // A refused write never reaches the real file, so the bytes on disk stay as they were.
        if (ShouldFail()) return SQLITE_IOERR_WRITE;
        return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        if (ShouldFail()) return SQLITE_IOERR_TRUNCATE;
        return Real(f)->pMethods->xTruncate(Real(f), size);
    }
    static int Sync(sqlite3_file* f, int flags) {
        if (ShouldFail()) return SQLITE_IOERR_FSYNC;
        return Real(f)->pMethods->xSync(Real(f), flags);
    }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) {
        return Real(f)->pMethods->xFileSize(Real(f), size);
    }
    static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
    static int CheckReservedLock(sqlite3_file* f, int* out) {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg) {
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) {
        return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    }
    static int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
        return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag) {
        return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
    }
    static int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
        return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
    }
    static int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
        return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
    }

    static const sqlite3_io_methods* Methods() {
        // The entries are matched by position, so their order must follow sqlite3_io_methods.
        // Version 3 is the one that has the shared memory calls and Fetch and Unfetch, so those
        // slots are filled as well.
        static const sqlite3_io_methods methods = {
            3,
            &Close,
            &Read,
            &Write,
            &Truncate,
            &Sync,
            &FileSize,
            &Lock,
            &Unlock,
            &CheckReservedLock,
            &FileControl,
            &SectorSize,
            &DeviceCharacteristics,
            &ShmMap,
            &ShmLock,
            &ShmBarrier,
            &ShmUnmap,
            &Fetch,
            &Unfetch,
        };
        return &methods;
    }

    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        State& state = GetState();
        auto* wrapper = reinterpret_cast<File*>(file);
        wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
        // Cleared first, so that a value found after xOpen was surely set by the real layer.
        wrapper->real->pMethods = nullptr;
        const int code = state.real->xOpen(state.real, name, wrapper->real, flags, outFlags);
        // SQLite closes a file whose methods are set, even if opening it failed. The wrapper
        // therefore shows methods exactly when the real file has some, and Close always has
        // something to forward to.
        file->pMethods = wrapper->real->pMethods != nullptr ? Methods() : nullptr;
        return code;
    }
};

}  // namespace engine::testing
