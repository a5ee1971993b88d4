#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Collider;
}

// A bullet that weaves forward in an endless S-shaped wave of 4-unit cubic segments until a contact (low
// cover is passed through) or the next room.
class CurveBullet : public engine::Behaviour {
public:
    engine::Vector3 dir;
    int32_t damage = 0;
    int32_t enemyType = 0;
    int32_t attackType = 1;
    int32_t soundType = 999;
    bool isStop = false;
    std::vector<engine::Vector3> posArr;  // segment k uses entries 3k to 3k+3
    float t = 0.0f;
    engine::Ref<engine::Transform> pivot;
    float angle = 45.0f;
    engine::Vector3 dir1;
    engine::Vector3 dir2;
    float dis = 0.0f;
    engine::Vector3 targetPos;
    engine::Vector3 calcVec;
    int32_t count = 0;
    int32_t type = 0;  // the side the wave starts on
    engine::Ref<engine::GameObject> bulletEffect;
    engine::Ref<engine::Collider> bulletCollider;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowPos;
    engine::Ref<engine::GameObject> hitEffect;

    // Must come in the frame of creation: the wave is laid out on the first frame.
    void Init(const engine::Vector3& target, int32_t side);

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void AppendSegment(const engine::Vector3& from);
    enemy_projectile::ProjectileLimits limits_;
};
