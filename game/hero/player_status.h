#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// The hero's stat component in a stage: its battle stats come from the battle stat snapshot.
class PlayerStatus : public engine::Behaviour {
public:
    static PlayerStatus* instance;

    bool living = true;              // the hero is alive
    bool isOnHero12Passive = false;  // hero 12's passive is running
    int32_t Damage = 0;              // the hero's damage in the run

protected:
    void Awake() override;
    void OnDestroy() override;
};
