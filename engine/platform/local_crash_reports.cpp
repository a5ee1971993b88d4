#include "engine/platform/local_crash_reports.h"

#include <charconv>
#include <cmath>

#include "engine/platform/platform_log.h"

namespace engine {

namespace {
// Kept entries per list; a long run drops the oldest.
constexpr size_t kMaxEntries = 4096;

template <typename List>
void Trim(List& list) {
    if (list.size() > kMaxEntries) list.erase(list.begin(), list.begin() + (list.size() - kMaxEntries));
}
}  // namespace

void LocalCrashReports::SetCustomKey(const std::string& key, const std::string& value) {
    keys_[key] = value;
    history_.emplace_back(key, value);
    Trim(history_);
    log_.Write("crash-report key " + key + " = " + value);
}

void LocalCrashReports::SetCustomKey(const std::string& key, int32_t value) {
    SetCustomKey(key, std::to_string(value));
}

void LocalCrashReports::SetCustomKey(const std::string& key, bool value) {
    SetCustomKey(key, std::string(value ? "true" : "false"));
}

void LocalCrashReports::SetCustomKey(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        SetCustomKey(key, std::string(std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity")));
        return;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    SetCustomKey(key, std::string(buffer, result.ptr));
}

void LocalCrashReports::SetUserId(const std::string& userId) {
    userId_ = userId;
    log_.Write("crash-report user " + userId);
}

void LocalCrashReports::Log(const std::string& message) {
    logs_.push_back(message);
    Trim(logs_);
    log_.Write("crash-report log " + message);
}

std::string LocalCrashReports::CustomKey(const std::string& key) const {
    const auto it = keys_.find(key);
    return it == keys_.end() ? std::string() : it->second;
}

std::vector<std::string> LocalCrashReports::History(const std::string& key) const {
    std::vector<std::string> values;
    for (const auto& [k, v] : history_) {
        if (k == key) values.push_back(v);
    }
    return values;
}

}  // namespace engine
