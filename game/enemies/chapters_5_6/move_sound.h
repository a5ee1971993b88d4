#pragma once

#include <cstdint>

#include "game/foundation/sound/sound_manager.h"

namespace chapter5 {

// A move sound by its fixed number (dashes, leaps and falling axes use these).
inline void PlayMoveNumber(int32_t n) {
    if (SoundManager::instance) SoundManager::instance->PlayEnemyMove(n);
}

}  // namespace chapter5
