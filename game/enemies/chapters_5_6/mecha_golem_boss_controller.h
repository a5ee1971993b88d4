#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/chapters_5_6/clip_watch.h"
#include "game/enemies/framework/enemy_controller.h"

namespace engine {
class Collider;
class TrailRenderer;
}  // namespace engine

class EnemyAttackCollider;
class TempBullet;

// The mecha golem: three patterns, never one three times in a row, the first only with the hero within
// 10 units: fist blows through hit boxes, twin guns spraying pairs of bullets, and a leap of at most
// 7 units onto the hero's spot, untouchable in the air, ending in a ground blast.
class MechaGolemBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    int32_t randomNum = 0;  // 0 "Attack", 1 "Attack2", 2 the leap ("Attack3")
    int32_t preRandomNum = -1;
    int32_t randomCount = 0;
    std::vector<engine::Ref<EnemyAttackCollider>> enemyAttackColliders;
    std::array<engine::Ref<engine::Collider>, 2> fistColliders;
    std::array<engine::Ref<engine::TrailRenderer>, 2> fistTrails;
    std::array<engine::Ref<engine::GameObject>, 2> fistEffects;
    std::array<engine::Ref<engine::Transform>, 2> spwanPos;
    const engine::Prefab* bullet = nullptr;
    engine::Ref<TempBullet> tempBullet;
    bool isRangeAttack = false;
    float fireDelay = 0.25f;
    std::vector<engine::Ref<engine::GameObject>> fireEffects;
    std::array<engine::Vector3, 3> rotateVecs{engine::Vector3(0, -30, 0), engine::Vector3(0, 60, 0),
                                              engine::Vector3(0, -30, 0)};
    engine::Vector3 jumpDir;
    float dis = 0.0f;
    engine::Vector3 jumpAttackPos;
    engine::Ref<engine::GameObject> jumpAttackMark;
    bool isEndJump = true;
    engine::Ref<engine::GameObject> craterEffect;
    engine::Vector3 calcVec;

    static constexpr int32_t kMaxLeapSteps = 40;
    static constexpr float kLeapReach = 7.0f;
    // The lowest pattern drawn with the hero `distance` away: the fists (0) only closer than 10 units.
    static int32_t LowestPattern(float distance);
    // The length of one leap step: `dis` over the first frame's rate, at most 40 per second.
    static float LeapStep(float dis, float firstFrameTime);
    // The landing point and the leap's length for a golem at `at` facing `forward` and the hero at `hero`.
    static engine::Vector3 LandingPoint(const engine::Vector3& at, const engine::Vector3& forward,
                                        const engine::Vector3& hero, float& dis);

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    // Clip events.
    void StartFistAttack();
    void EndFistAttack();
    void PlayFistAttackSound();
    void StartRangeAttack();
    void EndRangeAttack();
    void StartJumpAttack();
    void EndJumpAttack();
    void EndAttackAni();
    // The landing.
    void JumpAttack();

protected:
    void Start() override;
    engine::Routine RangeAttackCoroutine();
    engine::Routine JumpAttackCoroutine();
    engine::Routine EndAttackAnimCoroutine();
    void Fists(bool on);
    chapter5::ClipWatch clip_;
};
