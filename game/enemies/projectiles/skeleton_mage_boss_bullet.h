#pragma once

#include <array>
#include <cstdint>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Prefab;
class Transform;
}  // namespace engine

// The skeleton mage's slow orb: half a second after it appears it fires four small bullets along the axes
// and, a frame later, four along the diagonals; then one volley every spawnDelayValue seconds, alternating
// axes and diagonals. It passes through the hero, hurting him, and vanishes a second after it meets a wall.
class SkeletonMageBossBullet : public TempBullet {
public:
    const engine::Prefab* bullet = nullptr;   // the small bullets, a TempBullet
    engine::Ref<engine::Transform> spawnPos;  // the pivot turned to aim the diagonal volleys
    float spawnDelayValue = 0.0f;             // set by the creator before the first frame
    float spawnDelay = 0.0f;
    engine::Ref<TempBullet> tempBullet;  // the small bullet made last
    engine::Vector3 bulletScale{0.5f, 0.5f, 0.5f};
    std::array<engine::Vector3, 4> attackDir{engine::Vector3(0, 0, 1), engine::Vector3(1, 0, 0),
                                             engine::Vector3(0, 0, -1), engine::Vector3(-1, 0, 0)};
    engine::Vector3 rotateVec{0.0f, 45.0f, 0.0f};
    engine::Vector3 rotateVec2{0.0f, 90.0f, 0.0f};  // not used
    int32_t count = 0;                              // volleys fired after the first pair
    bool isFirst = true;

    void InitBullet(int32_t kind, int32_t dmg, int32_t attack) {
        enemyType = kind;
        damage = dmg;
        attackType = attack;
    }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;

private:
    engine::Routine Fire();
    void AxisVolley();
    void DiagonalVolley();
    void Shoot(const engine::Vector3& at, const engine::Vector3& d);
    bool ended_ = false;
};
