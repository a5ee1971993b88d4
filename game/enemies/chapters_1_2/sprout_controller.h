#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

class TempBullet;

// The sprout: rooted, it turns on the spot firing a spiral of 24 bullets (one per frame, 15 degrees
// apart) or a fan from all its spawn points; left alone in its room it may call another plant.
class SproutController : public EnemyController {
public:
    std::vector<const engine::Prefab*> bullets;  // 0 the spiral's, 1 the fan's
    std::vector<engine::Ref<engine::Transform>> spawns;
    std::vector<const engine::Prefab*> monsters;  // the plants it may call
    engine::Vector3 rotateVec3{0.0f, 15.0f, 0.0f};
    int32_t cnt = 0;
    int32_t randomNum = 0;
    engine::Ref<TempBullet> tempBullet;

    engine::Routine AttackCoroutine() override;
    void SummonsMonster();

private:
    engine::Routine SpiralCoroutine();
    engine::Routine FanCoroutine();
    void Fire(const engine::Prefab* prefab, const engine::Transform& spawn);
    void EndAttack();
};
