#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A key-value store of the player's settings: 32-bit integers, floats and texts.
//
// A key holds one value with one type. A read of another type than the one stored returns the caller's
// default (GetInt on a key stored as float or string gives the default); a write of another type replaces
// the value and its type. Writes are visible to reads at once; Save makes them durable.
//
// Implementations are used from the main thread only. A store that is destroyed while bound to
// PlayerPrefs unbinds itself, so the facade never reaches a dead store.
class SettingsStore {
public:
    virtual ~SettingsStore();

    virtual int32_t GetInt(std::string_view key, int32_t defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;

    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Makes every change so far durable. Returns false when that failed; the changes then stay pending
    // and the next Save tries again.
    virtual bool Save() = 0;
};

}  // namespace engine
