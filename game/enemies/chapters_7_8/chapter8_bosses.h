#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/enemies/framework/roster_routines.h"

namespace engine {
class CapsuleCollider;
class Collider;
}  // namespace engine

class EnemyAttackCollider;
class HatGhoulBossPlusBullet;
class HatGuoulBossReflectBullet;
class IceExplosionBullet;
class TempBullet;

// What the chapter 8 bosses share: the pattern record that refuses a third repeat, the watch on the clip's
// end event (with its limit), and the rest after an attack.
class Chapter8Boss : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    int32_t randomNum = 0;
    roster::RepeatGuard guard;

    // Clip event: the end of every attack clip.
    virtual void EndAttackAni();

protected:
    // The clip of this attack starts now: its end event is watched from here.
    void BeginClip();
    // Hides what the pattern showed (the end event's first step).
    virtual void HideLeftovers() {}
    bool ended_ = true;
};

// The cyclops boss: a leap onto a marked spot (only against a distant hero), a swing that throws a fan of
// slash waves (any distance), a spinning charge (only against a near hero).
class CyclopsBossController : public Chapter8Boss {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    float tempDis = 0.0f;
    float jumpAttackDis = 0.0f;
    engine::Vector3 jumpDir;
    engine::Vector3 jumpAttackPos;
    engine::Ref<engine::GameObject> jumpAttackMark;
    float jumpAttackAimingTime = 0.5f;
    bool isEndJump = true;
    engine::Ref<engine::GameObject> jumpAttackEffect;
    engine::Vector3 spinDashDir;
    bool isEndSpinDash = true;
    engine::Ref<engine::GameObject> spinhWarning;
    engine::Ref<engine::GameObject> spinEffect;
    engine::Ref<engine::GameObject> splashEffect;
    engine::Ref<engine::GameObject> normalAttackWarning;
    engine::Ref<engine::GameObject> normalAttackEffect;
    const engine::Prefab* slashBulletPrefab = nullptr;  // carries a TempBullet
    engine::Ref<TempBullet> tempBullet;
    float warningDelay = 0.5f;

    // Beyond this squared distance the leap may come, within it the charge.
    static constexpr float kFarSquared = 35.0f;
    static constexpr float kLeapTime = 0.4f;
    static constexpr float kSpinDashSpeed = 17.5f;
    // The patterns a hero at squared distance d may see: [low, high].
    static void PatternRange(float d, int32_t& low, int32_t& high);
    // The steps of a leap timed by one frame of `frameTime` (frames per second rounded, times 0.4); 0 for a
    // frame time that is not above 0.
    static int32_t LeapSteps(float frameTime);

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    // Clip events.
    void StartJumpAttack();
    void JumpAttack();
    void NormalAttack();
    void SpinAttack();
    void StartSpinDash();
    void EndSpinDash();
    void SplashAttack();
    void EndAttackAni() override;

protected:
    void Start() override;
    void HideLeftovers() override;
    engine::Routine LeapCoroutine();
    engine::Routine SpinDashCoroutine();
};

// The demon boss: a breath, a smash of the whole room but its safe zone (the zone farthest from the hero),
// an orb throwing curving bolts; after every three to five attacks a walk to a random point of the room.
class DemonBossController : public Chapter8Boss {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Ref<engine::GameObject> startBreatheEffect;
    engine::Ref<engine::GameObject> breatheEffect;
    engine::Ref<engine::Collider> breatheCollider;
    engine::Ref<EnemyAttackCollider> myBreathe;
    std::vector<engine::Ref<engine::GameObject>> smashWarnings;
    std::vector<engine::Ref<engine::GameObject>> smashEffects;
    int32_t smashIdx = 0;
    float warningDelay = 0.75f;
    const engine::Prefab* spawnBulletPrefab = nullptr;  // carries a DemonBossSpawnBullet
    int32_t ranMoveValue = 3;
    int32_t ranMoveCnt = 0;
    engine::Vector3 ranMovePos;
    engine::Vector3 calcVec;

    // Half the safe rectangle around the safe zone's warning.
    static constexpr float kSafeHalfX = 4.25f;
    static constexpr float kSafeHalfZ = 5.25f;
    static constexpr float kWalkSpeed = 5.0f;
    // A walk that has not arrived after this long ends where it is.
    static constexpr float kWalkLimit = 6.0f;
    // The zone whose warning is farthest from the hero (the lower index on equal distances); `previous`
    // when every distance is zero.
    static int32_t SafeZone(const std::vector<engine::Vector3>& zones, const engine::Vector3& hero,
                            int32_t previous);
    // Whether the hero stands inside the safe rectangle around `zone` (bounds included).
    static bool InSafeRect(const engine::Vector3& zone, const engine::Vector3& hero);

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    void StartSmashAttack();
    // Clip events.
    void StartBreathAttack();
    void EndBreatheAttack();
    void SmashAttack();
    void SpawnBulletAttack();
    void EndAttackAni() override;

protected:
    void Start() override;
    void HideLeftovers() override;
    engine::Routine MoveToPlayerCoroutine();
};

// The hat ghoul boss: bouncing bullets, a close swipe (walking up first from beyond 3 units), four lobbed
// bombs that land around the hero.
class HatGhoulBossController : public Chapter8Boss {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Ref<engine::GameObject> normalWarning;
    float warningDelay = 0.35f;
    engine::Ref<engine::GameObject> normalEffect;
    const engine::Prefab* reflectBulletPrefab = nullptr;  // carries a HatGuoulBossReflectBullet
    engine::Ref<HatGuoulBossReflectBullet> tempReflectBullet;
    const engine::Prefab* plusBulletPrefab = nullptr;  // carries a HatGhoulBossPlusBullet
    engine::Ref<HatGhoulBossPlusBullet> tempPlusBullet;
    bool isDash = false;
    engine::Vector3 calcVec;

    static constexpr float kSwipeReach = 3.0f;
    static constexpr float kApproachSpeed = 5.0f;
    // An approach that has not reached the hero after this long swipes from where it stands.
    static constexpr float kApproachLimit = 6.0f;

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    void PlusBulletAttack();
    // Clip events.
    void NormalAttack();
    void ReflectAttack();
    void LookPlayer();
    void StartDash();
    void EndDash();
    void PlayAttackSound();
    void EndAttackAni() override;

protected:
    void Start() override;
    void HideLeftovers() override;
    engine::Routine MoveToPlayerCoroutine();
    engine::Routine LungeCoroutine();
};

// The dragon the lich king calls: hidden until called, then it shoots at the hero every 3 s of idle time
// and breathes when the lich orders it.
class LichKingBossDragon : public engine::Behaviour {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    int32_t damage = 0;
    engine::Ref<engine::Animator> myAnimator;
    std::vector<engine::Ref<EnemyAttackCollider>> breatheColliders;
    engine::Ref<engine::GameObject> breatheEffect;
    const engine::Prefab* normalBulletPrefab = nullptr;  // carries a DragonBossBullet
    engine::Ref<engine::Transform> spawnPos;
    engine::Vector3 calcVec3;
    bool endAttackAni = true;
    // Whether the dragon may be ordered to breathe (its last attack has ended).
    bool GetCanAttackBreathe() const { return endAttackAni; }
    float calcTime = -7.0f;

    void Init(int32_t damge);
    void BreatheAttack();
    // Clip events.
    void NormalAttack();
    void StartBreatheAttack();
    void EndBreathAttack();
    void EndAttackAni();

protected:
    void Update() override;
};

// The lich king boss: bolt rows, a chain strike on the hero's spot, a fan of three bolts; on its fourth
// attack it calls its dragon, which later breathes on its order.
class LichKingBossController : public Chapter8Boss {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    int32_t bornDragonCnt = 4;
    bool isOnBornDragon = false;
    int32_t breatheCnt = 0;
    engine::Ref<LichKingBossDragon> bornDragon;
    const engine::Prefab* warningBulletPrefab = nullptr;  // carries a LichKingBossWarningBullet
    engine::Ref<engine::Transform> warningBulletSpawnPos;
    engine::Ref<engine::Transform> warningBulletSpawnPos2;
    float warningBulletSpawnDeay = 0.1f;
    float warningBulletSpawnDeay2 = 1.0f;
    const engine::Prefab* chainAttackPrefab = nullptr;  // carries a LichKingBossChainBullet
    engine::Ref<engine::GameObject> chainWarning;
    const engine::Prefab* circleBulletPrefab = nullptr;  // carries a TempBullet
    engine::Ref<engine::GameObject> breatheWarning;
    engine::Ref<engine::GameObject> wallGameObject;
    float breatheAttackDealy = 3.0f;
    engine::Vector3 calcVec;

    static constexpr int32_t kRowBolts = 6;
    static constexpr float kRowSpacing = 1.75f;

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    void DeadEnemy() override;
    // Clip events.
    void ChainAttack();
    void CirclaAttack();
    void CallBornDragon();
    void BreatheAttack();
    void EndAttackAni() override;

protected:
    void Start() override;
    void HideLeftovers() override;
    int32_t EverydayChoice();
    engine::Routine SpawnWarningBulletCoroutine();
};

// The orc warrior boss: a homing blade wave, a close combo ending in a long thrust (walking up first from
// beyond 4.5 units), a shoulder slam sending a line of ground bursts.
class OrcWarriorBossController : public Chapter8Boss {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Ref<engine::GameObject> bladeEffect;
    const engine::Prefab* gudedBulletPrefab = nullptr;  // carries a RemainGuidedBullet
    engine::Ref<engine::GameObject> comboWarning;
    engine::Ref<engine::GameObject> comboEffect;
    engine::Ref<engine::GameObject> sholderAttackWarning;
    const engine::Prefab* stoneBullet = nullptr;  // carries an IceExplosionBullet
    engine::Ref<IceExplosionBullet> iceExplosionBullet;
    float warningDelay = 0.5f;
    std::vector<engine::Collider*> tempColliders;
    engine::Vector3 calcVec;

    static constexpr float kApproachFrom = 4.5f;
    static constexpr float kApproachTo = 3.5f;
    static constexpr float kApproachSpeed = 5.0f;
    static constexpr float kApproachLimit = 6.0f;
    static constexpr float kThrustReach = 9.0f;
    static constexpr float kThrustRadius = 1.5f;

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    // Clip events.
    void BladeAttack();
    void ComboAttack();
    void LookPlayer();
    void FinalComboAttack();
    void SholderAttack();
    void EndAttackAni() override;

protected:
    void Start() override;
    void HideLeftovers() override;
    engine::Routine MoveToPlayerCoroutine();
};
