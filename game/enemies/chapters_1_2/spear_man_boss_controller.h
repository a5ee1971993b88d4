#pragma once

#include <cstdint>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

class SpearBossWeapon;
class TempBullet;

namespace engine {
class Collider;
}

// The spearman boss: near the hero it thrusts (0) or leaps (1); farther away it leaps, swings (2) or sends
// spear auras (3). A leap lands on a marked point at most 7 units away, keeps the boss untouchable in the
// air and releases a ring of nine auras at the landing.
class SpearManBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    // The landing point of a leap from `boss` at a hero at `hero`: the hero's spot (nudged by 0.03) when
    // within 7 units, else 7 units toward it; `distance` answers the leap's length.
    static engine::Vector3 LeapTarget(const engine::Vector3& boss, const engine::Vector3& hero,
                                      float& distance);

    int32_t randomNum = 0;
    engine::Ref<SpearBossWeapon> weapon;
    engine::Ref<engine::Collider> spearCollider;
    engine::Ref<engine::GameObject> jumpAttackMark;
    engine::Ref<engine::GameObject> jumpAttackEffect;
    engine::Vector3 jumpAttackPos;
    engine::Vector3 jumpDir;
    float jumpAttackDis = 0.0f;
    float jumpAttackAimingTime = 0.5f;
    bool isEndJump = true;
    const engine::Prefab* spearAura = nullptr;
    engine::Ref<engine::Transform> spwanPos;
    const engine::Prefab* slashBullet = nullptr;
    engine::Ref<TempBullet> spearBullet;
    engine::Vector3 slashScale{0.7f, 0.5f, 0.7f};
    engine::CoroutineHandle aimingCoroutine;

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;

    // Animation events.
    void LookAtPlayer();
    void SpearMeleeAttack();
    void AimingPlayer();
    void SetThrowPos();
    void StartJumpAttack();
    void JumpAttack();
    void SpearAuraAttack();
    void SwingAttack();
    void SlashAttack();
    void EndAttackAnim();

protected:
    void Start() override;

private:
    engine::Routine AimingCoroutine();
    engine::Routine JumpCoroutine();
    engine::Routine EndAttackCoroutine();
    TempBullet* Shot(const engine::Prefab* prefab, const engine::Vector3& at, const engine::Vector3& dir,
                     float speed);
    void HitAround(float range);
    bool endEventCame_ = true;
};
