#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The answer of a mission request that names values: an achievement claim's ruby, or the daily missions
// the backend holds as claimed after a claim-all. "ERROR" for a reply that does not fit, with neither.
struct MissionReply {
    std::string msg = "ERROR";
    // The ruby an achievement claim pays ("OK"); 0 otherwise.
    int32_t achieveReward = 0;
    // After a claim-all, the daily missions held as claimed (bit k: mission k), when the reply names them.
    std::optional<int32_t> dailyAllClaimed;
};
