#pragma once

#include <cstdint>

#include "game/account/record/player_info.h"

namespace chapter7 {

// The event limit of a boss's attack clip, past the longest clip of the chapter.
inline constexpr float kBossClipLimit = 8.0f;

// The player's attack class (1 for the weapon types 1 and 2), which lengthens some bosses' rests.
inline int32_t PlayerAttackClass() {
    return PlayerInfo::instance ? PlayerInfo::instance->Record().playerAttackType : 0;
}

}  // namespace chapter7
