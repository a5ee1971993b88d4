#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/enemy_controller.h"

class CurveBullet;

// The skeleton mage: wanders, and in range casts one curving shot at the hero at the clip's "Attack"
// event, or two mirrored ones when `type` is 1.
class SkeletonMageController : public EnemyController {
public:
    engine::Ref<engine::Transform> spawnGameObject;
    const engine::Prefab* bullet = nullptr;
    float aniTimer = 0.2f;
    bool endAttackAni = false;
    int32_t type = 0;
    engine::Ref<CurveBullet> tempBullet;

    engine::Routine AttackCoroutine() override;
    void Attack() override;
    void MoveState() override;

protected:
    void Start() override;
    void OnDestroy() override;
};
