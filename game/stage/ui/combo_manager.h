#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/instance_slot.h"

// The kill-combo counter of the stage: hits add to it, a pause in the fight sets it back.
class ComboManager : public engine::Behaviour {
public:
    static inline ComboManager* instance = nullptr;

    int32_t comboCount = 0;

    void AddCombo() { ++comboCount; }
    void ResetCombo() { comboCount = 0; }

protected:
    void Awake() override { engine::ClaimInstance(instance, this); }
    void OnDestroy() override { engine::ReleaseInstance(instance, this); }
};
