#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class Lobby_Info_Manager;

// One cell of the name-tag picker.
class Captain_Nametag_Slot : public engine::Behaviour {
public:
    engine::Ref<Lobby_Info_Manager> info_manager;
    engine::Ref<engine::Button> slot_btn;
    engine::Ref<engine::Image> nametag_image;
    // The tag's name under its picture.
    engine::Ref<engine::Text> name_text;
    int32_t nametag_index = 0;
    bool is_have = false;

    void Init_Slot(int32_t index, bool have, bool is_equipped);
    void Click_Slot();
};
