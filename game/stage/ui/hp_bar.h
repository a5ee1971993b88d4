#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// One enemy health bar of the pool: the fill it shows and whether a shield stands.
class HpBar : public engine::Behaviour {
public:
    bool isUsed = false;
    float fill = 1.0f;
    bool showsShield = false;
    int32_t shieldElement = 0;

    void UpdateHpBar(float ratio, bool isShield) {
        fill = ratio;
        showsShield = isShield;
    }
    void OnShield(int32_t elementalDef) {
        showsShield = true;
        shieldElement = elementalDef;
    }
};
