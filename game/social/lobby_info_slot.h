#pragma once

#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

// One hero cell of a profile: the portrait (skin or hero) and the stars.
class Lobby_Info_Slot : public engine::Behaviour {
public:
    engine::Ref<engine::Image> hero_image;
    std::array<engine::Ref<engine::GameObject>, 5> starImages;

    // Hero and skin numbers from 1 (skin 0: none).
    void Init_Slot(int32_t hero_index, int32_t hero_level, int32_t hero_upgrade, int32_t hero_skin);
    void Init_Slot_Close();
};
