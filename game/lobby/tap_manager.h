#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// The lobby's bottom tab bar: pages 0 shop, 1 equipment and heroes, 2 home, 3 talent and mastery,
// 4 content modes.
class TapManager : public engine::Behaviour {
public:
    static TapManager* instance;

    int32_t currentTap = 2;
    bool lastMoveSlid = false;
    int32_t newItemCount = 0;

    // Switches to page |idx|; a negative idx jumps without the slide.
    void MoveTap(int32_t idx);
    void UpdateNewItemCount(int32_t count);

    // The equipment tab's count of worn items that can gain a level: set to `value` with `reset`,
    // otherwise moved by it.
    int32_t levelUpEquipItemCount = 0;
    void UpdateLevelUpEquipItemCount(int32_t value, bool reset);

protected:
    void Awake() override;
    void OnDestroy() override;
};
