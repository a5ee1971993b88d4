#pragma once

#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

// The bomb-throwing goblin: wanders, and in range keeps turning to the hero until the clip's "Attack"
// event lobs a bomb at where the hero stands.
class GoblinMagicController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Ref<engine::Transform> spawnPos;
    const engine::Prefab* bullet = nullptr;  // a bomb
    engine::Vector3 desPos;
    bool endAttackAni = false;

    engine::Routine AttackCoroutine() override;
    void Attack() override;
    void MoveState() override;
    void DeadEnemy() override;

protected:
    void Start() override;
    // Lobs one bomb of `type` from the spawn point at the hero (the Bomb on the copy's root, or on any of
    // its children when `searchChildren`); answers it, or null.
    class Bomb* ThrowBomb(int32_t type, float speed, float range, bool searchChildren);
};
