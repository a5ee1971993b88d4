#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

namespace engine {
class CapsuleCollider;
}

// The treant: rooted, it either throws a volley of stones at the hero or jumps onto where the hero stood,
// untouchable in the air, and fires a cross of bullets along the world axes when it lands.
class TreantController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    std::vector<const engine::Prefab*> bullets;  // 0 a lobbed stone, 1 a straight bullet
    std::vector<engine::Ref<engine::Transform>> spawns;
    engine::Vector3 desPos;
    int32_t randomNum = 0;
    std::array<engine::Vector3, 4> rangeAttackSpawnPos;
    std::array<engine::Vector3, 4> rangeAttackDirs;
    engine::Ref<engine::CapsuleCollider> collider;
    engine::Ref<engine::GameObject> warningCircle;
    engine::Vector3 warnigCirclePos{0.0f, 0.01f, 0.0f};

    engine::Routine AttackCoroutine() override;
    // The stone volley.
    void Attack() override;
    // Animation events of the jump clip.
    void JumpAttack();
    void EndJumpAttack();
    // The cross volley.
    void RangeAttack();

protected:
    void Awake() override;

private:
    engine::Routine JumpMoveCoroutine();
    engine::Routine LandingCoroutine();
    engine::Routine AttackDelayCoroutine();
    void ThrowStone(const engine::Transform& spawn, const engine::Vector3& target);
    bool landed_ = true;
};
