#pragma once

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "game/pvp/skills/pvp_hero.h"

namespace engine {
class GameObject;
}

// Hero 5: when hit with a full counter, it heals 30 % of its health per star step (30, 40, 50 %) over
// 5 s, twice that with its hero buff.
class PvpHero5 : public PvpHero {
public:
    static constexpr int32_t kTicks = 25;

    engine::Ref<engine::GameObject> passiveEffect;
    float recoveryDelay = 0.2f;
    engine::CoroutineHandle activeRoutine;

    bool HeroActive2() override;
    void DeadHero() override;

    // The heal of one tick for a unit of `maxHp` at `star`.
    static int32_t TickAmount(int32_t star, bool withHeroBuff, int32_t maxHp);

private:
    engine::Routine Recovery();
};
