#pragma once

#include <cstdint>

#include "engine/math/vector3.h"

// What one hit of the hero did to an enemy, recorded by the enemy as it happens and handed to the HUD,
// which turns it into the floating number, the combo and the boss bars. The enemy keeps the last one.
struct Hit {
    enum class Kind : int32_t {
        Damage = 0,     // an ordinary hit, on hit points or on a shield
        HeadShot = 1,   // the instant kill of a head shot
        Execution = 2,  // hero 13's finishing blow on a weakened enemy
    };

    Kind kind = Kind::Damage;
    // Where the enemy stood when it was hit.
    engine::Vector3 at;
    // The hit code (0 basic, 1 jump attack, 2 elemental, 3 tick, 4 skill, 5 explosion, 6 lingering area,
    // 7 ultimate) and the element (0 none, 1 fire, 2 ice, 3 poison, 4 electricity).
    int32_t attackCode = 0;
    int32_t element = 0;
    int32_t dealt = 0;
    bool critical = false;
    // The hit brought the enemy's hit points to 0 (a shield hit never kills).
    bool killed = false;
    // Hero 16's aura stood over the enemy (its numbers float in their own style).
    bool inAura = false;
    // 0 ordinary enemy, 1 boss, 2 member of a boss in several parts; and the hit points left after the hit.
    int32_t enemyType = 0;
    int32_t hpAfter = 0;

    // Basic, jump and ultimate hits count toward the combo.
    bool CountsForCombo() const {
        return kind == Kind::Damage && (attackCode == 0 || attackCode == 1 || attackCode == 7);
    }
    // The colour of the floating number: elemental hits and ticks take their element's (1 to 5), the
    // finishing blow 6, every other hit 0.
    int32_t TextColour() const {
        if (kind == Kind::Execution) return 6;
        return (attackCode == 2 || attackCode == 3) ? element + 1 : 0;
    }
};
