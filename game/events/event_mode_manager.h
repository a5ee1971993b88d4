#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// The lobby's event start panel.
class Event_Mode_Manager : public engine::Behaviour {
public:
    // Maximum HP of a hero with its own equipment and weapon class, computed on a scratch copy of the
    // player record's stat slots; the record's slots, current hero, equipment list and weapon class are
    // put back afterwards. Needs only the player record, so it may be called without a panel.
    static int32_t GetHeroMaxHp(int32_t hero_index);
};
