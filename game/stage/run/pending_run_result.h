#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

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

    // The stored setting that holds it.
    static constexpr const char* kKey = "PendingGameResult";

    // Writes it and saves the stored settings at once.
    void Store() const;
    // The stored result; absent when none is stored or the stored text is damaged or out of range (a
    // damaged one is deleted).
    static std::optional<PendingRunResult> Load();
    static void Clear();

    // Sends the request; the callback gets the result code.
    void Send(std::function<void(const std::string&)> callback) const;
    // Whether a code means the backend took the result (and credited it, now or before).
    bool Accepted(const std::string& code) const;
};
