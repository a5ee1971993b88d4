#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/box_collider.h"

// The stage's follow camera as the room transition drives it: the camera bounds of the slot in play.
class FollowCam : public engine::Behaviour {
public:
    engine::Ref<engine::BoxCollider> camArea;
    int32_t camAreaSlot = -1;

    void SetCamArea(engine::BoxCollider* area, int32_t slot) {
        camArea = area;
        camAreaSlot = slot;
    }

    // Shakes of the hero's hits on enemies (counted; the camera motion belongs to the camera's own code).
    int32_t criticalShakeCount = 0;
    int32_t headShotShakeCount = 0;
    void shake_cri() { ++criticalShakeCount; }
    void shake_head_shot() { ++headShotShakeCount; }

    // The short shake of an enemy's heavy attack (dash ends, landings, roots), counted like the hit shakes.
    int32_t enemyAttackShakeCount = 0;
    void EnemyAttackShake() { ++enemyAttackShakeCount; }
};
