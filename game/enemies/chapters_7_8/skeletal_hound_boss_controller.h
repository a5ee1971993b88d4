#pragma once

#include <cstdint>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/enemies/framework/roster_routines.h"

class DirChangeBullet;
class SplitBullet;

// The skeletal hound: spits two zigzagging bullets, fires a bullet that splits where it strikes, or leaps
// onto a marked spot at most 7 units away, invulnerable in the air; its clips can add a ring-shaped bone
// wave.
class SkeletalHoundBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    int32_t randomNum = 0;
    roster::RepeatGuard guard{0, 0};
    engine::Ref<engine::Transform> spawnGameObject;
    const engine::Prefab* dirChangeBulletPrefab = nullptr;  // carries a DirChangeBullet
    engine::Ref<DirChangeBullet> dirChangeBullet;
    const engine::Prefab* splitBulletPrefab = nullptr;  // carries a SplitBullet
    engine::Ref<SplitBullet> splitBullet;
    float jumpAttackDis = 0.0f;
    engine::Vector3 jumpDir;
    engine::Vector3 jumpAttackPos;
    engine::Ref<engine::GameObject> jumpAttackMark;
    float jumpAttackAimingTime = 0.5f;
    bool isEndJump = true;
    engine::Ref<engine::GameObject> jumpAttackEffect;
    engine::Ref<engine::GameObject> splashAttackMark;
    engine::Ref<engine::GameObject> bornWaveAttackEffect;

    static constexpr float kMaxLeap = 7.0f;
    static constexpr float kLeapTime = 0.4f;
    static constexpr float kLandingReach = 2.85f;
    static constexpr float kZigzagAngle = 70.0f;
    static constexpr float kZigzagTime = 0.74f;

    // Where a leap from `from` at a hero at `hero` lands and how long it is.
    struct Leap {
        engine::Vector3 mark;
        engine::Vector3 dir;
        float distance = 0.0f;
    };
    static Leap PlanLeap(const engine::Vector3& from, const engine::Vector3& hero);
    // The leap's steps for a frame time: round(1 / dt) frames a second (halves to even), times the leap
    // time; 0 for a frame time that is not above 0.
    static int32_t LeapSteps(float frameTime);
    // The bone wave reaches a hero strictly between 5.5 and 10 units.
    static bool BoneWaveHits(float distance) { return distance > 5.5f && distance < 10.0f; }

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    // Clip events.
    void ShootDirChangeBullet();
    void SplitBulletAttack();
    void LookPlayer();
    void StartJumpAttack();
    void JumpAttack();
    void StartBornWaveAttack();
    void BornWaveAttack();
    void EndAttackAni();

protected:
    void Start() override;
    engine::Routine LeapCoroutine();
    void BeginClip();
    bool ended_ = true;
};
