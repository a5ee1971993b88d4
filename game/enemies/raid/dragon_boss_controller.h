#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "game/enemies/raid/raid_boss_controller.h"

namespace engine {
class Collider;
}

class DragonBossBullet;
class DragonBossExpandBullet;
class DragonBossMeteorUltimate;
class DragonBossReturnBullet;
class DragonBossSwordBullet;
class DragonWindBullet;
class MeteorBullet;

// The raid's dragon: it cannot die; it attacks in a loop of ten weighted patterns (by the orbs on the field
// and the attacks made), its difficulty follows the damage the current hero has dealt and its damage grows
// with every attack of a hero's turn. Each turn begins with a debuff roar; when a turn ends and another
// hero follows, its final attack kills the leaving hero and it resets for the next one.
class DragonBossController : public RaidBossController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    // The ultimate object ends the ultimate at 5 s and itself at 8.4 s; without it the window closes here.
    static constexpr float kUltimateLimit = 10.0f;
    static constexpr float kUltimateRest = 7.0f;
    static constexpr int32_t kSwordLanes = 9;

    // A breath volume's trap: sets the trap's basic damage (the traps live in the stage's layer, so the
    // template hands the dragon a setter for each).
    using TrapDamage = std::function<void(int32_t)>;

    int32_t preRandomNum = 0;
    int32_t currentDifficulty = 1;
    const engine::Prefab* meteorBulletPrefab = nullptr;
    engine::Ref<MeteorBullet> tempMeteorBullet;
    engine::Vector3 calcVec3;
    int32_t meteorCount = 0;
    engine::Ref<engine::Transform> spawnPos;
    const engine::Prefab* bulletPrefab = nullptr;
    engine::Ref<DragonBossBullet> tempBullet;
    int32_t normalCount = 0;
    const engine::Prefab* expandBulletPrefab = nullptr;
    engine::Ref<DragonBossExpandBullet> tempExpandBullet;
    std::vector<engine::Ref<DragonBossExpandBullet>> dragonBossExpandBullets;
    int32_t expandBulletCount = 0;
    std::array<engine::Ref<engine::GameObject>, 2> breatheEffects;
    std::array<engine::Ref<engine::Collider>, 3> breatheColliders;
    engine::Vector3 breatheOriginAngle;
    engine::Vector3 playerTempPos;
    bool isEndBreathe = true;
    const engine::Prefab* windBulletPrefab = nullptr;
    engine::Ref<DragonWindBullet> tempWindBullet;
    std::array<engine::Ref<engine::Transform>, 3> windSpawnPositions;
    const engine::Prefab* returnBulletPrefab = nullptr;
    engine::Ref<DragonBossReturnBullet> tempReturnBullet;
    const engine::Prefab* swordBulletPrefab = nullptr;
    std::vector<engine::Ref<engine::Transform>> swardSpawnPositions;
    engine::Ref<DragonBossSwordBullet> tempSwordBullet;
    int32_t tempNum = 0;
    std::vector<bool> swordRandomArr;
    const engine::Prefab* meteorUltimatePrefab = nullptr;
    engine::Ref<DragonBossMeteorUltimate> tempMeteorUltimate;
    engine::Ref<engine::GameObject> bigBreatheWarning;
    float bigBreatheDelay = 1.0f;
    engine::Ref<engine::GameObject> finalAttackEffect;
    bool isOnlyPeerAttack = true;
    float maxHpDmgPercent = 0.01f;
    std::vector<TrapDamage> breatheTraps;
    int32_t heroCnt = 0;

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    // ---- called by the ultimate object ----
    void EndMeteorUltimate();
    void SetIsEndUltimateTrue();

    // ---- animation events ----
    void NormalAttack();
    void MeteorAttack();
    void BreatheAttakck();
    void EndBreatheAttack();
    void BigBreatheAttakck();
    void EndBigBreatheAttack();
    void WindAttack();
    void ReturnAttack();
    void SwordAttack();
    void StartDragonPeer();
    void DragonPeer();
    void EndDragonPeer();
    void MeteorUltimate();
    void ExplosionExpandBulelt();
    void EndAttackAni();
    void OnFinalAttackEffect();

    // The orbs of the list that still lie on the field.
    int32_t LiveOrbCount() const;

protected:
    void Start() override;
    void PlayFinalAttackStart() override;
    void FinalBlow() override;
    void ResetForNextHero() override;
    // Steps 7 and 9 of an attack, after its counts: the difficulty from what the current hero has dealt,
    // and the attack's damage with the breath traps'. A copy of the dragon that keeps its first values
    // replaces it.
    virtual void GrowWithTurn();

private:
    void SetTrapDamage(int32_t dmg);
    void SetVolume(size_t idx, bool on);
    // The rest after an attack: state Idle, then the pattern's wait.
    void StartRest();
    engine::Routine RestCoroutine();
    engine::Routine BigBreatheDelayCoroutine();
    engine::Routine BreatheCoroutine();
    engine::Routine BigBreatheCoroutine();
    engine::Routine WindBlurCoroutine();
    engine::Routine AttackWatchCoroutine();

    engine::CoroutineHandle restRoutine_, breatheRoutine_, watchRoutine_, bigBreatheDelay_;
    bool resting_ = false;
    int32_t attackSerial_ = 0;
};
