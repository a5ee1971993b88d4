#pragma once

#include "engine/core/ref.h"
#include "game/enemies/projectiles/bomb.h"

namespace engine {
class Prefab;
class Transform;
}  // namespace engine

// A bomb that throws a second bomb when it lands: from its launch point at height 1 towards where the hero
// is at that moment.
class DoubleBombBullet : public Bomb {
public:
    const engine::Prefab* bullet = nullptr;  // the second bomb's template
    engine::Ref<engine::Transform> launchPoint;

    using Bomb::InitBomb;
    // Throws the second bomb.
    void InitBomb();

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    engine::Routine SimulateBomb() override;
};
