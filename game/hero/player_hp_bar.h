#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// The hero's hit-point bar over its head: the HP share, the shield share and the bar's size by the
// maximum HP. The bar's looks come with the HUD; this holds what the hero shows on it.
class PlayerHpBar : public engine::Behaviour {
public:
    float hpRatio = 1.0f;
    float shieldRatio = 0.0f;
    int32_t maxHp = 0;

    void UpdateHpBar(float ratio) { hpRatio = ratio; }
    void UpdateShieldBar(float ratio) { shieldRatio = ratio; }
    void SetPlayerHpSize(int32_t value) { maxHp = value; }
};
