#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A run's result as it was sent to the backend, kept in the stored settings from the moment it is first
// sent until the backend accepts it, so that the rewards of a run whose reply was lost, or whose process
// was killed before the reply, are sent again (with the same seed, which the backend deduplicates) at
// the next start. Lives outside the run save: the run save is deleted before the result is sent.
struct PendingRunResult {
    // The first run after the tutorial sends the tutorial's result request instead.
    bool tutorial = false;
    int32_t user_index = 0;
    bool game_type = false;
    int32_t chapter = 1;
    int32_t stage = 1;
    int32_t clear_stage = 0;
    int32_t monster_kill = 0;
    int32_t result_gold = 0;
    int32_t result_exp = 0;
    int32_t result_scroll_hero = 0;
    int32_t result_scroll_1 = 0;
    int32_t result_scroll_2 = 0;
    std::string result_item;
    int32_t weapon_type = 0;
    std::string random_seed;

    // The stored setting that holds the results waiting for their confirmation, oldest first.
    static constexpr const char* kKey = "PendingGameResult";
    // The most results kept; beyond it the oldest is dropped.
    static constexpr size_t kMaxKept = 16;

    // Writes it (in place of a kept result with the same seed, else after the others) and saves the
    // stored settings at once.
    void Store() const;
    // The results kept, oldest first; a damaged or out-of-range entry is dropped (and deleted).
    static std::vector<PendingRunResult> LoadAll();
    // The oldest kept result, or the one with `seed`.
    static std::optional<PendingRunResult> Load();
    static std::optional<PendingRunResult> Find(const std::string& seed);
    // Forgets the result with `seed` (confirmed, or refused for good).
    static void Clear(const std::string& seed);

    // Sends the request; the callback gets the result code.
    void Send(std::function<void(const std::string&)> callback) const;
    // Whether a code means the backend took the result (and credited it, now or before).
    bool Accepted(const std::string& code) const;
};
