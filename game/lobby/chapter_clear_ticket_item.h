#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// One item row of the sweep panel's reward view: the design item's name, icon and type emblem.
class Chapter_Clear_Ticket_Item : public engine::Behaviour {
public:
    engine::Ref<engine::Text> item_name;
    engine::Ref<engine::Image> item_image;
    engine::Ref<engine::Image> item_emblem;

    // Shows design item `index`: its name, its icon (atlas 2 by item number) and its type emblem
    // (atlas 4 by item type). An item the design table lacks shows an empty name and no pictures.
    void Set_Reward_Item(int32_t index);
};
