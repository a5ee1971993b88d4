#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/instance_slot.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

// The range auras of heroes 4, 7 and 16: a trigger volume tagged "HeroPassive" around the hero whose
// enemies report entering and leaving it. The count of enemies inside (`enemiesInArea`) sets the aura's
// state: the dark elf's (hero 4) is on while the aura is empty, the harpy's (hero 7) and hero 16's while
// at least one enemy is inside. The ring's alpha shows the state.
class HeroPassiveAreaBase : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> passiveRange;
    engine::Color tempColor;
    bool isOnPassive = true;
    int32_t enemiesInArea = 0;

    void EnterArea();
    void ExitArea();
    // Applies the state for the count; only a count of 0 or 1 changes anything.
    virtual void CheckPassive() = 0;

protected:
    // Writes the ring's start colour with a new alpha.
    void SetAlpha(float alpha);
    // At two stars of the hero the aura (volume and ring) is half as wide again.
    void ScaleForStars(int32_t heroIdx);
};

template <typename Self>
class HeroPassiveArea : public HeroPassiveAreaBase {
public:
    static inline Self* instance = nullptr;

protected:
    void Awake() override { engine::ClaimInstance(instance, static_cast<Self*>(this)); }
    void OnDestroy() override { engine::ReleaseInstance(instance, static_cast<Self*>(this)); }
};

class DarkElfPassive : public HeroPassiveArea<DarkElfPassive> {
public:
    void CheckPassive() override;

protected:
    void Awake() override;
};

class HarpyPassive : public HeroPassiveArea<HarpyPassive> {
public:
    HarpyPassive() { isOnPassive = false; }
    void CheckPassive() override;

protected:
    void Awake() override;
};

class Hero16Passive : public HeroPassiveArea<Hero16Passive> {
public:
    void CheckPassive() override;
};
