#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "game/enemies/raid/raid_boss_controller.h"

namespace engine {
class Collider;
}

class TigerBossAfterimageUltimate;
class TigerBossReflectBullet;
class TigerBossTraceBullet;
class TigerBossUltimate;

// The raid's tiger: it cannot die; it picks one of eight patterns by distance, turn progress and a
// no-repeat rule, grows stronger with each attack of a hero's turn, rages up to twice per turn (30 points of
// hits break the rage and stun it for 5 s), and kills the leaving hero with a scripted final attack.
class TigerBossController : public RaidBossController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    // The wall layer the jump and the dash look for.
    static constexpr int32_t kWallMask = 1 << 9;

    int32_t preRandomNum = -1;
    float tempDis = 0.0f;
    float warningDelay = 0.5f;
    const engine::Prefab* reflectBulletPrefab = nullptr;
    engine::Ref<TigerBossReflectBullet> reflectBullet;
    std::array<engine::Ref<engine::Transform>, 3> reflectBulletSpawnPos;
    bool isEndJump = true;
    bool isEndDash = true;
    engine::Ref<TigerBossUltimate> bossUltimate;
    const engine::Prefab* traceBulletPrefab = nullptr;
    std::array<engine::Ref<TigerBossTraceBullet>, 3> traceBullets;
    std::vector<engine::Ref<engine::Collider>> myColliders;
    engine::Ref<TigerBossAfterimageUltimate> afterimageUltimate;
    engine::Ref<engine::GameObject> breatheEffect, breatheWarning;
    bool isEndBreathe = true;
    engine::Ref<engine::Transform> breatheCalcTransform;
    bool isRange = false;
    int32_t currentRageCnt = 0;
    int32_t rageCnt = 0;
    bool isStun = false;
    float stunDelay = 5.0f;
    engine::Ref<engine::GameObject> warningCircle;
    float attackDelay = 2.0f;
    float rageAttackDelay = 1.5f;
    float dashDelay = 1.5f;
    float rageDelay = 1.0f;
    std::array<engine::Ref<engine::GameObject>, 2> finalAttackEffects;
    float breatheWarningDelay = 0.35f;
    engine::Ref<engine::GameObject> normalAttackWarning, normalAttackEffect, jumpEffect, dashEffect,
        startRageEffect, endRageEffect;

    // The hit on the hero of most attacks: damage + 5 percent of its maximum HP (10 for `wide`).
    int32_t HitDamage(int32_t percent = 5) const;

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // ---- called by the status and the afterimage ultimate ----
    void UpdateRageCnt(int32_t value);
    void OnWarningCircle();
    void EndAfterimageUltimateEffect();

    // ---- animation events ----
    void NormalAttack();
    void ReflectBulletAttack();
    void StartJumpAttack();
    void StartDashAttack();
    void TraceAttack();
    void UltimateAttack();
    void EndUltimateEffect();
    void EndUltimate();
    void StartAfterimageUltimate();
    void EndAfterimageUltimateEndAttack();
    void EndAfterimageUltimate();
    void StartBreatheAttack();
    void EndBreathAttack();
    void StartRange();
    void EndAttackAni();

protected:
    void Start() override;
    void Update() override;
    void PlayFinalAttackStart() override;
    void FinalBlow() override;
    void ClearFinalAttack() override;
    void ResetForNextHero() override;

private:
    // The rest after an attack: state Idle, then the pattern's wait.
    void StartRest();
    engine::Routine RestCoroutine();
    engine::Routine JumpCoroutine();
    engine::Routine DashCoroutine();
    engine::Routine BreatheCoroutine();
    engine::Routine StunCoroutine();
    // Ends an attack whose clip never sent its end event.
    engine::Routine AttackWatchCoroutine();
    void EndDash();
    void FaceHero();
    void HideAttackParts();
    void SetColliders(bool on);
    void HurtHero(int32_t dmg, int32_t attackType);

    engine::CoroutineHandle attackRoutine_, restRoutine_, moveRoutine_, watchRoutine_;
};
