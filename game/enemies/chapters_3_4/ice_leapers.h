#pragma once

#include <cstdint>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/enemy_controller.h"

namespace engine {
class CapsuleCollider;
class Collision;
}  // namespace engine

class TrailMaker;

// The ice bunny: chases, and in range leaps out of sight (30 frames up, 0.3 s away, 30 frames down) onto
// the hero's spot, clamped into the room; untouchable from take-off to landing, and jumps again no
// sooner than 5 to 9 s after its last take-off.
class IceBunnyController : public EnemyController {
public:
    engine::Ref<engine::CapsuleCollider> capsuleCollider;
    engine::Ref<engine::GameObject> warningCircle;
    engine::Vector3 warnigCirclePos{0.0f, 0.01f, 0.0f};
    engine::Ref<engine::GameObject> myShadow;
    engine::Vector3 desPos;
    float jumpAttackDelay = 0.3f;
    engine::Ref<engine::GameObject> jumpEffect;
    bool canJumpAttack = true;

    static constexpr int32_t kFlightFrames = 30;
    // The landing point for a hero at `hero`: lifted by (0.01, 0.1, 0.01) and, with a room, clamped into
    // it (x to -5.7..5.7; z to 0..18, 72..85 for a room of size 0, or size x 40 .. + 18 in a tower room).
    static engine::Vector3 LandingPoint(const engine::Vector3& hero, bool hasRoom, int32_t roomSize,
                                        bool tower);

    engine::Routine AttackCoroutine() override;
    void Attack() override;
    void InAttackRangeCanNotAttack() override;
    void OutAttackRange() override;
    void MoveState() override;

protected:
    void Start() override;
    engine::Routine JumpCooldown();
    engine::Routine JumpCoroutine();
};

// The ice ghost: roams on its body 2 s at a time and rests 1 s; in range it shows a trail toward the hero
// for 1 s, then dashes along it at 25 units per second, shooting one shot (type 0) or two (type 1). The
// dash ends at a "Wall", and also after `kDashLimit` seconds or when the room changes.
class IceGhostController : public EnemyController {
public:
    engine::Vector3 dashDir;
    engine::Vector3 randomMoveDir;
    float randomMoveTime = 2.0f;
    const engine::Prefab* trailMaker = nullptr;
    engine::Ref<TrailMaker> trail;
    float dashSpeed = 25.0f;
    const engine::Prefab* bulletPrefab = nullptr;
    engine::Ref<engine::Transform> spawnPos;
    float bulletTime = 0.3f;
    float tempTime = 0.0f;
    int32_t bulletAttackCount = 0;
    int32_t type = 0;

    static constexpr float kDashLimit = 3.0f;

    engine::Routine AttackCoroutine() override;
    void MoveState() override;
    void DeadEnemy() override;
    virtual engine::Routine DashAttackCoroutine();
    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    engine::Routine RandomMoveCoroutine();
    engine::Routine DashWatch();
    // The end of a dash: at a wall, by the limit or at the room change.
    void EndDash();
    bool Halted() const;
};

// The ice wolf: roams along the world axes 1 s at a time; in range its dash clip sends it at the hero at
// 10 units per second until the clip's `EndDash`. A wall or an obstacle stops it in place; the dash also
// ends after `kDashLimit` seconds or when the room changes.
class IceWolfController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    int32_t randomNum = 0;
    engine::Vector3 dashDir;
    engine::Vector3 randomDir;
    engine::CoroutineHandle asdasd;
    float dashSpeed = 10.0f;
    engine::Ref<engine::GameObject> dashEffect;

    static constexpr float kDashLimit = 5.0f;
    // The world axis of a drawn number: 0 right, 1 forward, 2 back, 3 left.
    static engine::Vector3 AxisOf(int32_t n);

    engine::Routine AttackCoroutine() override;
    // The dash clip's start (also the framework's attack slot).
    void Attack() override;
    void OutAttackRange() override;
    void MoveState() override;
    // The dash clip's end.
    void EndDash();
    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    engine::Routine RandomMoveCoroutine();
    engine::Routine DashWatch();
    void StartRoaming();
    void MoveBody(const engine::Vector3& delta);
    bool Halted() const;
    bool dashing_ = false;
};
