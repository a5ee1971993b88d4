#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// A lightning hazard of the tower: every 5 to 15 seconds of play it marks the hero's spot, and 0.9 s
// later the strike hurts the hero when it is still within 1.5 of it.
class TopLightningTrap : public engine::Behaviour {
public:
    static constexpr float kStrikeRange = 1.5f;
    // How long the bolt stays shown after its hit.
    static constexpr float kBoltShown = 0.35f;
    float time = 0.0f;
    float spawnTime = 0.0f;
    engine::Ref<engine::GameObject> warningMark;
    engine::Ref<engine::GameObject> lightningEffect;
    float warningDelay = 0.75f;
    float damageDelay = 0.15f;
    float calcDis = 0.0f;

    // The hit of a strike on a hero of maximum HP maxHp.
    static int32_t StrikeDamage(int32_t maxHp);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Routine Strike();
    engine::CoroutineHandle strike_;
};
