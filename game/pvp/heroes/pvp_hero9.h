#pragma once

#include <cstdint>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "game/pvp/skills/pvp_hero.h"

namespace engine {
class GameObject;
}

// Hero 9: when hit with a full counter, it takes 30 % less damage per star for 3 s; with its hero buff
// it also sends back part of each hit (the damage intake does that while the guard runs).
class PvpHero9 : public PvpHero {
public:
    float passiveDelay = 3.0f;
    int32_t activeValue = 30;
    engine::CoroutineHandle activeRoutine;
    engine::Ref<engine::GameObject> activeEffect, heroBuffEffetc;

    bool HeroActive2() override;
    void DeadHero() override;

private:
    engine::Routine Guard();
};
