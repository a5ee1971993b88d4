#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class Inventory;

// One target of the swapping panel: touching it puts the popup's item into that equip slot.
class SwapItemSlot : public engine::Behaviour {
public:
    engine::Ref<Inventory> inven;

    void TouchSwapSlot(int32_t equipSlotIdx);
};
