#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class Lobby_Info_Manager;

// One cell of the captain picker.
class Captain_Hero_Slot : public engine::Behaviour {
public:
    engine::Ref<Lobby_Info_Manager> info_manager;
    engine::Ref<engine::Button> slot_btn;
    engine::Ref<engine::Image> hero_image, grade_image;
    // The hero's name under its portrait (a skin's name when the hero wears one).
    engine::Ref<engine::Text> name_text;
    int32_t hero_index = 0;

    // Hero index from 0.
    void Init_Slot(int32_t index, bool has_hero);
    void Click_Slot();
};
