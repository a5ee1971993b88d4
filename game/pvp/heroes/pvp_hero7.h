#pragma once

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "game/pvp/skills/pvp_hero.h"

namespace engine {
class GameObject;
}
class PvpHeroStatus;

// Hero 7: +30 attack speed for star + 2 seconds, fired at its next swing once the counter is full; with
// its hero buff the nearest living ally gets hero buff 7.
class PvpHero7 : public PvpHero {
public:
    static constexpr int32_t kSpeedUp = 30;

    engine::Ref<engine::GameObject> passiveEffect;
    float passiveTime = 3.0f;
    engine::CoroutineHandle activeRoutine;
    engine::Ref<PvpHeroStatus> tempHero;

    bool UseHeroActive() override;
    void DeadHero() override;

private:
    engine::Routine Boost();
};
