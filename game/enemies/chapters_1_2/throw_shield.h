#pragma once

#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/temp_bullet.h"

class KnightBossController;

// The knight's straight-thrown shield: it hurts the hero at every contact without stopping, and at its
// first wall it halts, bursts three wind blades toward the hero and flies back to the knight, who catches
// it.
class ThrowShield : public TempBullet {
public:
    engine::Ref<KnightBossController> parent;
    const engine::Prefab* windBullet = nullptr;

    void Init(KnightBossController* knight);
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine ReturnCoroutine();
    bool returning_ = false;
};
