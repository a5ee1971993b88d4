#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class BoxCollider;
class Collider;
}  // namespace engine

class EnemyStatus;

// A boss's hit box on a child object: the first collider to touch it switches the box off, and when that
// collider is the hero's it takes three times the owner's damage as a boss melee hit.
class BossDash : public engine::Behaviour {
public:
    engine::Ref<EnemyStatus> myStatus;
    engine::Ref<engine::BoxCollider> weaponCollider;

    void OnTriggerEnter(engine::Collider& other) override;
};
