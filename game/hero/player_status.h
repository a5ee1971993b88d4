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
    int32_t resurrectionCount = 0;   // revives in the run
    // Revives the hero: alive again and the run's stage state back to Start; `byRuby` marks a revive
    // paid for (by ruby or advertisement).
    void Resurrection(bool byRuby);

protected:
    void Awake() override;
    void OnDestroy() override;
};
