#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Prefab;
class Transform;
}  // namespace engine

// A ring of twelve fire pillars, 30 degrees apart and 5 units from the pivot, that stands 8 s. Each pillar's
// attack collider hurts the hero.
class IprisBossFireTrap : public engine::Behaviour {
public:
    int32_t damage = 0;
    int32_t enemyType = 0;
    int32_t enemyAttackType = 0;
    engine::Ref<engine::Transform> pivotTransform;
    engine::Vector3 rotateVec3{0.0f, 30.0f, 0.0f};
    const engine::Prefab* firePillar = nullptr;               // carries an EnemyAttackCollider
    engine::Ref<engine::GameObject> tempEnemyAttackCollider;  // the last pillar made
    float spwanDelay = 0.035f;

    void Init(int32_t dmg, int32_t kind, int32_t attackKind);

protected:
    void FixedUpdate() override;

private:
    engine::Routine Ring();
};
