#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

namespace engine {
class Collision;
class ParticleSystem;
}  // namespace engine

class Bomb;
class FlameJet;
class StageInfo;
class TempBullet;
class TrailMaker;

// The cyclops: chases, stops 2 units short of its reach and dashes into a blow ("StartDashAttack" to
// "EndDash"); the blow at "MeleeAttack" hurts a hero near the blow effect, "EndAttackAnim" ends it.
class CyclopsController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Vector3 dashDir;
    float dashSpeed = 10.0f;
    engine::Vector3 calcVec;

    // The blow reaches a hero within this distance of the blow effect.
    static constexpr float kBlowReach = 1.7f;

    engine::Routine AttackCoroutine() override;
    void InAttackRangeCanNotAttack() override;
    void OutAttackRange() override;
    void MoveState() override;
    // Clip events.
    void StartDashAttack();
    void MeleeAttack();
    void EndDash();
    void EndAttackAnim();

protected:
    void Start() override;
    void FixedUpdate() override;
    bool ended_ = true;
};

// The orc warrior: chases, stops 0.75 units short of its reach and strikes at "Attack" (3.5 units ahead).
class OrcWarriorController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Vector3 calcVec;

    static constexpr float kBlowReach = 3.5f;
    static constexpr float kBlowCone = 0.2f;

    engine::Routine AttackCoroutine() override;
    void InAttackRangeCanNotAttack() override;
    void OutAttackRange() override;
    void MoveState() override;
    // Clip events.
    void Attack() override;
    void EndAttackAnim();

protected:
    bool ended_ = true;
};

// What the wandering demons share: an attack opened by the clip's bool, ended by "EndAttack" (or the
// event limit), and a wander between attacks at 1 unit per second or, with
// `wanderAtAgentSpeed`, at the agent's speed.
class Chapter8Wanderer : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Routine AttackCoroutine() override;
    void MoveState() override;
    // Clip event: the end of the clip.
    virtual void EndAttack();

protected:
    virtual bool wanderAtAgentSpeed() const { return false; }
    // Whether the opening holds the frame step (isWait) at once.
    virtual bool holdsAtOpening() const { return false; }
    // What the end event finishes when it never comes.
    virtual void FinishMissing() {}
    bool ended_ = true;
};

// The bomb demon lobs a burning bomb onto the hero's position.
class DemonBombController : public Chapter8Wanderer {
public:
    const engine::Prefab* bulletPrefab = nullptr;  // carries a Bomb
    engine::Ref<engine::Transform> spawnPos;
    engine::Ref<Bomb> tempBullet;

    void Attack() override;
};

// The grunt demon fires a straight bolt along its muzzle.
class DemonGruntController : public Chapter8Wanderer {
public:
    const engine::Prefab* bulletPrefab = nullptr;  // carries a TempBullet
    engine::Ref<engine::Transform> spawnPos;
    engine::Ref<TempBullet> tempBullet;

    void Attack() override;
};

// The stone golem marks the hero's spot, then drops a rock onto it from 30 units up; the rock splits into
// two bolts on landing (except for the golem numbered 99).
class StoneGolemController : public Chapter8Wanderer {
public:
    const engine::Prefab* bulletPrefab = nullptr;  // carries a SplitSkyBullet
    engine::Ref<engine::GameObject> warningCircle;
    float warningDelay = 0.3f;
    engine::Vector3 calcVec;

    static constexpr float kDropHeight = 30.0f;
    static constexpr int32_t kWholeRockId = 99;

    engine::Routine AttackCoroutine() override;
    void Attack() override;
    void EndAttack() override;
};

// The fatty demon sets off its fire jet ("Attack" to "EndSpreadAttack").
class DemonFattyController : public Chapter8Wanderer {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Ref<FlameJet> fireSpreadTrap;
    engine::Ref<engine::ParticleSystem> fireSpreadEffect;

    void Attack() override;
    void EndSpreadAttack();

protected:
    bool wanderAtAgentSpeed() const override { return true; }
    void FinishMissing() override;
    bool burning_ = false;
};

// The imp dashes in a random direction ("StartDashAttack" to "EndDash"; a wall or obstacle stops it where
// it is) and throws a slash wave at "Attack".
class DemonImpController : public Chapter8Wanderer {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Vector3 dashDir;
    engine::Vector3 randomDir;
    float dashSpeed = 5.0f;
    bool endDash = true;
    engine::Ref<engine::GameObject> dashEffect;
    const engine::Prefab* slashPrefab = nullptr;  // carries a TempBullet
    engine::Ref<engine::Transform> slashSpawnPos;
    engine::Ref<TempBullet> tempBullet;

    // Clip events.
    void StartDashAttack();
    void Attack() override;
    void EndDash();
    void EndAttack() override;

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void Start() override;
    bool wanderAtAgentSpeed() const override { return true; }
    bool holdsAtOpening() const override { return true; }
    void FinishMissing() override;
    engine::Routine DashCoroutine();
};

// The micro demon: walks at random; its attack shows its dash line, charges at the hero until a wall stops
// it and then fires three fans of bolts ("BulletAttack" once per volley, "EndBulletAttack"). A charge that
// meets no wall ends after kChargeLimit, and a charge that outlives its room ends there.
class MicroDemonController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Vector3 dashDir;
    float dashSpeed = 25.0f;
    engine::Vector3 randomMoveDir;
    float randomMoveTime = 2.0f;
    const engine::Prefab* trailMaker = nullptr;  // carries a TrailMaker
    engine::Ref<TrailMaker> trail;
    engine::Vector3 trailVec3;
    const engine::Prefab* bulletPrefab = nullptr;  // carries a TempBullet
    std::vector<engine::Ref<engine::Transform>> spawnGameObjects;
    engine::Ref<TempBullet> tempBullet;
    int32_t bulletAttackCnt = 0;
    engine::Vector3 bulletDir = engine::Vector3(0.0f, 15.0f, 0.0f);

    // Longer than a charge across the widest room.
    static constexpr float kChargeLimit = 3.0f;

    engine::Routine AttackCoroutine() override;
    void MoveState() override;
    void DeadEnemy() override;
    void StartDashAttack();
    virtual engine::Routine DashAttackCoroutine();
    void StartBulletAttack();
    // Clip events.
    void BulletAttack();
    void EndBulletAttack();

    // The direction of one volley's bolt from a muzzle facing `forward`: volley 0 straight, the others
    // turned by `turn` degrees about each axis.
    static engine::Vector3 VolleyDir(const engine::Vector3& forward, int32_t volley,
                                     const engine::Vector3& turn);

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    engine::Routine RandomMoveCoroutine();
    engine::Routine DelayCoroutine();
    // Ends the charge: with `fire` into the volleys, else straight back to Idle.
    void EndCharge(bool fire);
    float chargeTime_ = 0.0f;
    StageInfo* chargeRoom_ = nullptr;
    bool fireEnded_ = true;
};
