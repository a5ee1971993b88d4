#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/instance_slot.h"

// The aura areas of heroes 4, 7 and 16 (objects tagged "HeroPassive" around the hero): enemies report
// entering and leaving them. Least behaviour: each counts the enemies inside; the hero's passive code gives
// the auras their effects.
template <typename Self>
class HeroPassiveArea : public engine::Behaviour {
public:
    static inline Self* instance = nullptr;
    int32_t enemiesInArea = 0;

    void EnterArea() { ++enemiesInArea; }
    void ExitArea() {
        if (enemiesInArea > 0) --enemiesInArea;
    }

protected:
    void Awake() override { engine::ClaimInstance(instance, static_cast<Self*>(this)); }
    void OnDestroy() override { engine::ReleaseInstance(instance, static_cast<Self*>(this)); }
};

class DarkElfPassive : public HeroPassiveArea<DarkElfPassive> {};
class HarpyPassive : public HeroPassiveArea<HarpyPassive> {};
class Hero16Passive : public HeroPassiveArea<Hero16Passive> {};
