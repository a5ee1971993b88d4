#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/enemy_controller.h"

class ReflectBullet;
class WarningLine;

// The skeleton archer: wanders, and in range aims 0.7 s with the hero followed, shows its warning line for
// 0.3 s and shoots a reflecting arrow at the clip's "Attack" event, bouncing `type` - 1 times along the
// line's stored directions.
class SkeletonArcherController : public EnemyController {
public:
    engine::Ref<engine::Transform> spawnGameObject;
    const engine::Prefab* bullet = nullptr;
    engine::Ref<WarningLine> warnningLine;
    bool aiming = false;
    bool endAttackAni = false;
    bool canDrawLine = false;
    float aimingTime = 0.7f;
    float drawLineTime = 0.3f;
    int32_t type = 1;  // segments of the warning line: bounces + 1
    engine::Ref<ReflectBullet> tempBullet;

    engine::Routine AttackCoroutine() override;
    void Attack() override;
    void MoveState() override;
    void DeadEnemy() override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
