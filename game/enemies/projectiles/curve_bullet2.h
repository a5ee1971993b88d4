#pragma once

#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Collider;
}

// A bullet that swings out along a quadratic curve to a target point, optionally coming back to its start
// along the mirror curve one or more times. Walls and cover are flown through; only the hero stops it.
class CurveBullet2 : public engine::Behaviour {
public:
    engine::Vector3 dir;
    int32_t damage = 0;
    int32_t enemyType = 0;
    int32_t attackType = 1;
    int32_t soundType = 999;
    float speed = 1.0f;  // curves per second
    bool isStop = false;
    std::array<engine::Vector3, 3> posArr;  // start, control, end
    float calcTime = 0.0f;
    float angle = 60.0f;
    engine::Vector3 dir1;
    float dis = 0.0f;
    engine::Vector3 startPos;
    engine::Vector3 targetPos;
    engine::Vector3 calcVec;
    int32_t type = 0;  // the side of the curve
    engine::Ref<engine::GameObject> bulletEffect;
    engine::Ref<engine::Collider> bulletCollider;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowPos;
    engine::Ref<engine::GameObject> hitEffect;
    int32_t changeDir = 0;  // returns left

    void Init(const engine::Vector3& desPos, int32_t side, int32_t damge, int32_t kind, float curveSpeed,
              float curveAngle);
    void SetChangDir(int32_t value) { changeDir = value; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void End();
    enemy_projectile::ProjectileLimits limits_;
};
