#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// One acquired-item notice: what it shows (a reward code) while it is in use.
class AcquiredItemSlot : public engine::Behaviour {
public:
    bool isUsed = false;
    int32_t shownType = 0;
    int32_t shownIdx = 0;
    int32_t shownValue = 0;

    void InitSlotItem(int32_t idx) { Show(0, idx, 1); }
    void InitSlotScroll(int32_t idx, int32_t value) { Show(1, idx, value); }
    void InitSlotEventGoods() { Show(-99, 0, 0); }
    void InitSlotDungeonGoods(int32_t value) { Show(-98, 0, value); }
    void InitSlotDungeonBonus(int32_t idx, int32_t value) { Show(-97, idx, value); }
    void InitSlotSurvivalGoods(int32_t value) { Show(-96, 0, value); }

private:
    void Show(int32_t type, int32_t idx, int32_t value) {
        shownType = type;
        shownIdx = idx;
        shownValue = value;
    }
};
