#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

class Drag_Scroll_View;

// One slot of the colour-variant row: the base look (index -1) or one variant.
class Chroma_Skin_Slot : public engine::Behaviour {
public:
    engine::Ref<Drag_Scroll_View> drag_scroll;
    int32_t slotIdx = 0;
    engine::Ref<engine::Image> slot_image;
    engine::Ref<engine::GameObject> block_panel, limited_icon;
    bool is_have = false;
    int32_t chroma_index = -1;
    int32_t chroma_price = -1;

    // `c` below 200 is a variant index; 200 + hero stands for that hero's base look.
    void Init_Slots(int32_t c, int32_t price, bool owned);
    void Block_Off();
    void ClickButton();
};
