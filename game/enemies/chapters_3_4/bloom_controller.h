#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/enemy_controller.h"

class ParabolaBullet;

// The bloom: wanders, and in range lobs `type` shots from its launch points at the clip's "Attack"
// event, the first at the hero's spot and the others around it; the clip's "EndAttack" starts its rest.
class BloomController : public EnemyController {
public:
    const engine::Prefab* bullet = nullptr;
    std::vector<engine::Ref<engine::Transform>> spawnPos;
    int32_t type = 2;  // shots per attack
    int32_t randNum = 0;
    engine::Vector3 desPos;
    engine::Ref<ParabolaBullet> tempBullet;
    bool restStarted = false;

    engine::Routine AttackCoroutine() override;
    void Attack() override;
    void EndAttackAni();
    void MoveState() override;

protected:
    void Start() override;
    void OnDestroy() override;
};
