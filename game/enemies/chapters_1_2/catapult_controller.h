#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

class Bomb;

// The catapult: a stationary engine that loads a bomb onto its arm ("ReloadBullet"), waits its attack
// pause, and in range swings the arm: "SetAttackPos" marks where the hero stands and "Attack" launches the
// loaded bomb there. It attacks only with a bomb loaded.
class CatapultController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Ref<engine::Transform> spawnPos;  // the launch point on the arm
    const engine::Prefab* bullet = nullptr;
    engine::Ref<Bomb> bomb;  // the loaded bomb (kept after its launch until the next load)
    engine::Vector3 bombScale{0.57f, 0.57f, 0.57f};
    engine::Vector3 desPos;
    int32_t type = 0;

    engine::Routine AttackCoroutine() override;
    void Attack() override;

    // Animation events.
    void SetAttackPos();
    void ReloadBullet();

protected:
    void Start() override;

private:
    engine::Routine ReloadDelay();
    int32_t loads_ = 0;  // bombs loaded so far
};
