#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/enemies/chapters_3_4/ghost_controller.h"

// The ghost mage: a ghost that, at each attack, either dashes like the ghost or casts one slow shot along
// its facing at the clip's "Attack" event, resting at "EndAttack".
class GhostMageContorller : public GhostController {
public:
    int32_t randNum = 0;  // 0 dash, 1 shot
    const engine::Prefab* bullet = nullptr;
    engine::Ref<engine::Transform> spawnPos;
    bool restStarted = false;

    engine::Routine AttackCoroutine() override;
    void BulletAttack();
    void EndAttackAnim();

protected:
    void Start() override;
    void OnDestroy() override;
};
