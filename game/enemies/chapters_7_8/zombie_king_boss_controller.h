#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/enemies/framework/roster_routines.h"

class CurveBullet2;
class FattyZombieController;
class TempBullet;

// The zombie king: summons fat zombies every 15 seconds (its first attack always) and can order the
// living ones into a suicide run; otherwise it bites forward in a steering dash, roars out four
// accelerating shots, or smashes the ground to send eight curving bullets all around.
class ZombieKingBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    int32_t randomNum = 0;  // 0 bite dash, 1 roar, 2 smash, 3 explosion order, 4 summon
    roster::RepeatGuard guard{0, 0};
    bool canSummon = false;
    float summonDelay = 15.0f;
    const engine::Prefab* summonEnemyPrefab = nullptr;  // a fat zombie
    std::vector<engine::Ref<EnemyStatus>> summonedEnemys;
    std::vector<engine::Ref<FattyZombieController>> summonedEnemyContoriller;
    int32_t summonEnemyCount = 0;
    engine::Vector3 summonPos;
    engine::Ref<EnemyStatus> tempEnemy;
    engine::Ref<engine::GameObject> summonEffect;
    std::vector<engine::Ref<engine::GameObject>> summonEffects;  // one marker per enemy of a summon clip
    bool isEndBiteDash = true;
    engine::Vector3 biteDashDir;
    engine::Ref<engine::GameObject> biteEffect;
    engine::Ref<engine::GameObject> dahsEffect;
    float dashDealy = 0.1f;
    engine::Ref<engine::GameObject> roarEffect;
    engine::Ref<engine::Transform> spawnPos;
    const engine::Prefab* roarBulletPrefeb = nullptr;  // carries a TempBullet
    engine::Ref<TempBullet> tempRoraBullet;
    float roarAttackDelay = 0.25f;
    engine::Ref<engine::Transform> fistPos;
    const engine::Prefab* bulletPrefab = nullptr;  // carries a CurveBullet2
    engine::Ref<CurveBullet2> tempBullet;
    engine::Ref<engine::GameObject> craterEffect;
    engine::Vector3 calcVec;

    static constexpr float kBiteSpeed = 20.0f;
    static constexpr int32_t kSmashBullets = 8;
    // A summon point is drawn again while it lies closer than this to the hero, at most kSummonRedraws times.
    static constexpr float kSummonClearance = 2.0f;
    static constexpr int32_t kSummonRedraws = 100;

    // The explosion order comes with `living` (2 or more) living summons and a draw (0 to 100) below 15 each.
    static bool OrdersExplosion(int32_t living, float draw) {
        return living >= 2 && draw < static_cast<float>(living) * 15.0f;
    }
    // The next pattern: the summon while it is ready, the explosion order as above, else a guarded draw of
    // 0 to 2 (the only draws that enter the history).
    static int32_t ChoosePattern(bool ready, int32_t living, float draw, roster::RepeatGuard& guard);
    // The smash's speed for a hero `distance` from the fist: (17 - max(distance, 7)) x 0.1 + 1.
    static float SmashSpeed(float distance);
    // The targets of the smash bullets: fist + (r x dir.x, 1, r x dir.z) for dir = forward turned by i x 45
    // degrees, i = -1 to 6, r = max(distance, 7).
    static std::array<engine::Vector3, kSmashBullets> SmashTargets(const engine::Vector3& fist,
                                                                   const engine::Vector3& forward,
                                                                   float distance);

    // The summons that exist and live.
    int32_t LivingSummons() const;

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    // Clip events.
    void StartBiteDash();
    void EndBiteDash();
    void RoarAttack();
    void CurveBulletAttack2();
    void SummonEnemy();
    void ExplosionAttack();
    void EndAttackAni();

protected:
    void Start() override;
    engine::Routine BiteDashCoroutine();
    engine::Routine RoarCoroutine();
    engine::Routine SummonCoolDown();
    engine::Routine RestCoroutine(float pause);
    bool ended_ = true;
};
