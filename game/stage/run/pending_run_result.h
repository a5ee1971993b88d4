#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/backend_api/records/run_result_request.h"
#include "game/backend_api/server_function_game_runs.h"

// A run's result as it was sent to the backend, kept in the stored settings from the moment it is first
// sent until the backend accepts it, so that the rewards of a run whose reply was lost, or whose process
// was killed before the reply, are sent again (with the same seed, which the backend deduplicates) at
// the next start. Lives outside the run save: the run save is deleted before the result is sent.
struct PendingRunResult : RunResultRequest {
    // The first run after the tutorial sends the tutorial's result request instead.
    bool tutorial = false;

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

    // Sends the request; the callback gets the reply (or its code). The tutorial's result confirms only
    // its code.
    void Send(ServerFunctionGameRuns::RunResultCallback callback) const;
    // Whether a code means the backend took the result (and credited it, now or before).
    bool Accepted(const std::string& code) const;
};
