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
    // The debuff icon over the bar (16 hero auras, 20 hero 20's weakening); -1 when none is shown.
    int32_t debuffImage = -1;
    void OnDebuffImage(int32_t idx) { debuffImage = idx; }
    void OffDebuffImage() { debuffImage = -1; }
    // Hands the bar back to its pool with every mark hidden.
    void ResetHpBar() {
        isUsed = false;
        fill = 1.0f;
        showsShield = false;
        shieldElement = 0;
        debuffImage = -1;
    }
};
