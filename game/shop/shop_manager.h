#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// The lobby shop: its category pages 0 boxes, 1 ruby, 2 gold, 3 diamond, 4 pick-up hero box.
class ShopManager : public engine::Behaviour {
public:
    int32_t currentCategory = 0;

    void Tap_Category(int32_t category);
};
