#pragma once

#include <cstdint>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/enemy_controller.h"

class TempBullet;

// The skeleton grunt: stands its ground and picks one of four patterns: a spinning dash at the hero, an
// aimed overhead swing that cracks the floor and throws a ring of shots, a close strike (only with the
// hero within 4 units), or a telegraphed leap that lands with a shock wave and a ring of shots.
class SkeletonGruntBossController : public EnemyController {
public:
    int32_t randomNum = 0;  // 0 spin, 1 swing, 2 strike, 3 leap
    bool isEndSpinDash = true;
    engine::Vector3 spinDashDir;
    float dashSpeed = 5.0f;
    engine::Ref<engine::GameObject> spinEffect;
    engine::Ref<engine::GameObject> bossWeapon;
    engine::Ref<engine::GameObject> craterEffect;
    engine::CoroutineHandle container;
    bool isEndJump = true;
    engine::Vector3 jumpDir;
    float dis = 0.0f;
    engine::Vector3 jumpAttackPos;
    engine::Ref<engine::GameObject> jumpAttackMark;
    const engine::Prefab* bulletPrefab = nullptr;
    engine::Ref<TempBullet> bullet;
    engine::Ref<engine::Transform> spawnPos;
    engine::Vector3 rotateVec{0.0f, 40.0f, 0.0f};

    // The strike is chosen only with the hero within this many units.
    static constexpr float kStrikeChoice = 4.0f;
    // The leap: the landing mark and the speed for a hero `distance` away along `forward` from `at`.
    struct Leap {
        engine::Vector3 mark;
        float speed;
    };
    static Leap PlanLeap(const engine::Vector3& at, const engine::Vector3& forward,
                         const engine::Vector3& hero);
    // Whether the weapon stands inside the room, where the swing throws its ring.
    static bool InsideRoom(const engine::Vector3& weapon, bool tower);

    engine::Routine AttackCoroutine() override;
    void Attack() override;
    void Attack2();
    void EndAttackAni();
    void StartJumpAttack();
    void EndAimingPlayer();
    void EnemyAnimatorControl() override;

protected:
    void Start() override;
    void OnDestroy() override;
    engine::Routine AimingCoroutine();
    engine::Routine SpinDash();
    engine::Routine JumpMove();
    engine::Routine EndAttackCoroutine();
    engine::Routine EndWatch();
    void Ring(const engine::Vector3& at);
    void EndSpin();
    bool ended_ = false;
};
