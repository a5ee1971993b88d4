#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/crash_report_service.h"

namespace engine {

class PlatformLog;

// Keeps the crash-report metadata in memory and writes each change as a line to the platform log.
// Values are kept as text: integers in decimal, booleans as "true"/"false", floats in their
// shortest exact form.
class LocalCrashReports final : public CrashReportService {
public:
    explicit LocalCrashReports(const PlatformLog& log) : log_(log) {}

    using CrashReportService::SetCustomKey;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void SetCustomKey(const std::string& key, int32_t value) override;
    void SetCustomKey(const std::string& key, bool value) override;
    void SetCustomKey(const std::string& key, float value) override;
    void SetUserId(const std::string& userId) override;
    void Log(const std::string& message) override;

    const std::map<std::string, std::string>& customKeys() const { return keys_; }
    // The value of a key, or empty when it was never set.
    std::string CustomKey(const std::string& key) const;
    // Every value a key was given, in order.
    std::vector<std::string> History(const std::string& key) const;
    const std::string& userId() const { return userId_; }
    const std::vector<std::string>& logs() const { return logs_; }

private:
    const PlatformLog& log_;
    std::map<std::string, std::string> keys_;
    std::vector<std::pair<std::string, std::string>> history_;
    std::string userId_;
    std::vector<std::string> logs_;
};

}  // namespace engine
