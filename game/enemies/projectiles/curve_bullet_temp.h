/*
 * Holds a growing chain of cubic curves and the place reached in it, count choosing the curve and
 * t the point on it.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Transform;
}

// A waving bullet whose side directions come from two template markers. It has no contact behaviour.
class CurveBullet_Temp : public engine::Behaviour {
public:
    engine::Vector3 dir;
    int32_t damage = 0;
    int32_t enemyType = 0;
    int32_t attackType = 1;
    bool isStop = false;
    // Neighbouring curves share an end point: the first uses entries 0 to 3, the second 3 to 6.
    std::vector<engine::Vector3> posArr;
    float t = 0.0f;
    engine::Ref<engine::Transform> pivot;
    float angle = 45.0f;
    engine::Vector3 dir1;
    engine::Vector3 dir2;
    float dis = 0.0f;
    engine::Vector3 targetPos;
    engine::Vector3 calcVec;
    // Index in posArr of the current curve's start, a multiple of 3.
    int32_t count = 0;
    std::array<engine::Ref<engine::Transform>, 2> DIR;
    float x = 0.0f;

    // Must come before Start, which reads the target once for the aim.
    void Init(const engine::Vector3& target) { targetPos = target; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void AppendSegment(const engine::Vector3& from);
    enemy_projectile::ProjectileLimits limits_;
};
