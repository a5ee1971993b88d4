#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/setting_values.h"
#include "engine/storage/settings_store.h"

namespace engine {

// Receives the store's reports (a damaged file moved aside, a failed save). The text carries no prefix.
using SettingsLogCallback = std::function<void(std::string_view)>;

// Settings kept in one SQLite file named by the caller.
//
// Open loads every row into memory; reads and writes work on memory, and each written or deleted key is
// remembered until Save writes all of them in one transaction, so the file always holds the state of the
// last completed Save, even when the process is killed in the middle of one. A file that cannot be used
// (damaged, not a settings database) is moved aside to "<path>.damaged-<n>" and a fresh one is started; a
// file that cannot be opened at all leaves the store working in memory. Every such event goes to the log
// callback; nothing throws.
class SqliteSettingsStore final : public SettingsStore {
public:
    // An empty callback reports to stderr with the prefix "[settings] ".
    explicit SqliteSettingsStore(SettingsLogCallback log = {});
    // Closes the file; changes not saved are dropped.
    ~SqliteSettingsStore() override;

    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    // Closes any file open before, then opens the file at `path` (created when missing; its folder must
    // exist) and loads it. Returns true when the store is backed by the file, false when it works in memory
    // only, in which case the reason has gone to the log.
    bool Open(const std::filesystem::path& path);
    // Closes the file and forgets every value, saved or not.
    void Close();
    // True while a settings file backs the store.
    bool IsOpen() const;
    const std::filesystem::path& Path() const { return filePath; }
    // True while changes wait for a Save.
    bool HasUnsavedChanges() const;

    void SetLogCallback(SettingsLogCallback log);

    int32_t GetInt(std::string_view key, int32_t defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;

    void SetInt(std::string_view key, int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    // Writes every pending change in one transaction. Returns true when the file holds them all (or there
    // was nothing to write); false when the write failed or no file is open, with a report to the log.
    // After a failure the changes stay pending for the next Save.
    bool Save() override;

private:
    struct Connection;
    enum class OpenOutcome : int32_t { Ready = 0, Damaged = 1, Failed = 2 };

    OpenOutcome TryOpen(std::string& reason);
    bool MoveAside(std::filesystem::path& aside, std::string& reason) const;
    bool WriteChanges(std::string& error);
    void MarkWritten(std::string_view key);
    void Report(std::string_view message) const;

    SettingsLogCallback log;
    std::filesystem::path filePath;
    std::unique_ptr<Connection> connection;
    SettingValues values;
    // Keys written since the last Save, keys deleted since then, and whether DeleteAll came first.
    std::set<std::string, std::less<>> dirtyKeys;
    std::set<std::string, std::less<>> deletedKeys;
    bool clearAll = false;
    // Rows of the file that could not be read; the next Save removes them.
    std::vector<int64_t> unreadableRows;
    bool reportedNoFile = false;
};

}  // namespace engine
