#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Metadata attached to later crash reports: keyed values, the user, and breadcrumb lines.
class CrashReportService {
public:
    virtual ~CrashReportService() = default;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetCustomKey(const std::string& key, int32_t value) = 0;
    virtual void SetCustomKey(const std::string& key, bool value) = 0;
    virtual void SetCustomKey(const std::string& key, float value) = 0;
    // Keeps a text literal a text (it would otherwise choose the bool overload).
    void SetCustomKey(const std::string& key, const char* value) { SetCustomKey(key, std::string(value)); }
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Log(const std::string& message) = 0;
};

}  // namespace engine
