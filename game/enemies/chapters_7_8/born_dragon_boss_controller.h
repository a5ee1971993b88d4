#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/enemies/framework/roster_routines.h"

class TempArea;
class TempBullet;
class WarningLine;

// One laser emitter on the bone dragon's body: charged by Init, it aims its pivot at the hero's place on
// the floor 1.2 s later, shows its warning line for 0.25 s, pauses 0.15 s and fires one beam that hurts the
// hero once; a second later its glow and beam go out.
class BornDragonBossLaserBullet : public engine::Behaviour {
public:
    int32_t damage = 0;
    bool isAiming = false;
    float calcTime = 0.0f;
    engine::Ref<engine::Transform> pivot;
    engine::Vector3 aimingDir;
    std::vector<engine::Ref<WarningLine>> warnningLines;
    engine::Ref<engine::GameObject> chargingEffect;
    engine::Ref<engine::GameObject> bulletEffect;
    float warningDelay = 0.25f;
    float fireDelay = 0.15f;
    float activeFalseDelay = 1.0f;
    std::vector<engine::RaycastHit> hitInfos;

    static constexpr float kChargeTime = 1.2f;
    static constexpr float kBeamRadius = 0.25f;
    static constexpr float kBeamLength = 50.0f;

    void Init(int32_t dmg);

protected:
    void Update() override;
    engine::Routine FireCoroutine();
    engine::Transform* Pivot();
};

// The bone dragon: a tail sweep that hurts everything within 6 units and throws three bullets, a charge at
// the hero that leaves burning ground and stops at a wall, a volley of aimed lasers from its emitters, and
// a three-lane ground attack that strikes the hero's lane first. A charge comes after at most three other
// attacks.
class BornDragonBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    int32_t randomNum = 0;
    roster::RepeatGuard guard{0, 0};
    int32_t dashAttackCnt = 0;
    engine::Ref<engine::GameObject> tailEffect;
    engine::Ref<engine::GameObject> tailWarningMark;
    float tailWarningDelay = 0.5f;
    bool isEndTailAttack = true;
    engine::Ref<engine::Transform> spawnPos;
    const engine::Prefab* bulletPrefab = nullptr;  // carries a TempBullet
    engine::Ref<TempBullet> tempBullet;
    engine::Ref<engine::GameObject> dashWarningMark;
    float dashWarningDelay = 0.35f;
    bool isEndDash = true;
    engine::Vector3 dashDir;
    const engine::Prefab* dashTrapPrefab = nullptr;  // carries a TempArea
    engine::Ref<TempArea> tempArea;
    std::vector<engine::Ref<BornDragonBossLaserBullet>> laserbullets;
    int32_t laserCnt = 0;
    std::array<bool, 3> areaAttackFlag{};
    std::array<engine::Ref<engine::GameObject>, 3> areaAttackWarnings;
    std::array<engine::Ref<engine::GameObject>, 3> areaAttackEffects;
    float areaAttackDelay = 1.3f;
    float areaAttackDelay2 = 2.0f;
    float areaDamagedDelay = 0.15f;
    float soundDelay = 0.5f;

    // A charge is forced once this many attacks have started since the last one.
    static constexpr int32_t kForcedChargeCount = 4;
    // The charge stops at a wall this far ahead of the body.
    static constexpr float kWallLookAhead = 3.0f;
    static constexpr float kChargeSpeed = 20.0f;
    static constexpr float kTailReachSq = 36.0f;
    // The lane of the hero's x: 0 the left (x < -3), 1 the right (x > 3), 2 the middle.
    static int32_t LaneOf(float x);
    // Whether a strike of `lane` reaches a hero at x.
    static bool InLane(int32_t lane, float x);
    // The next pattern: a charge once the count reaches kForcedChargeCount (history untouched), else a
    // guarded draw of 0 to 3. Counts the attack.
    static int32_t ChoosePattern(int32_t& dashCount, roster::RepeatGuard& guard);

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    void DeadEnemy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    // Clip events.
    void StartTailAttack();
    void EndTailAttack();
    void TailBulletAttack();
    void StartDash();
    void EndDash();
    void LaserAttack();
    void StartAreaAttack();
    void EndAttackAni();

protected:
    void Start() override;
    engine::Routine TailDamageCoroutine();
    engine::Routine TailSoundCoroutine();
    engine::Routine DashCoroutine();
    engine::Routine AreaAttackCoroutine();
    engine::Routine LaneHitCoroutine();
    engine::Routine RestCoroutine(float pause);
    void StrikeLane(int32_t lane);
    void MakePatch(const engine::Vector3& at, float scale);
    void HideLanes();
    bool ended_ = true;
};
