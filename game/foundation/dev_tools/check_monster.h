#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// Developer preview: shows the monster group and the map of one chapter (1 to 4) and hides the others.
class Check_Monster : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> ch1_monster, ch2_monster, ch3_monster, ch4_monster;
    engine::Ref<engine::GameObject> ch1_map, ch2_map, ch3_map, ch4_map;

    // Any other chapter number changes nothing.
    void Set_Monster(int32_t i);
};
