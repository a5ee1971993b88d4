#pragma once

#include <filesystem>
#include <string>

namespace test_support {

// Removes a test's SQLite database with its write-ahead log and shared-memory files. A backend's store
// closes its connection only when the backend is destroyed, after a fixture's destructor has run, so the
// log files are still there when the fixture removes the database and would otherwise stay behind.
inline void RemoveDatabase(const std::filesystem::path& database) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(database.string() + suffix, ignored);
}

}  // namespace test_support
