#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

class DirChangeBullet;
class DryadRoot;
class TempBullet;

// The dryad boss: rooted, she fires a volley of slow and zig-zag bullets, lays a ring of held bullets in a
// charged spiral and releases it, or raises a root under a warning circle at the hero. At 70 % and 40 %
// of her hit points she summons two plants and enrages the room's normal enemies for 5 s.
class DryadBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    // Whether an attack at this hit-point ratio summons, given the summons already made.
    static bool ShouldSummon(int32_t summonCount, float hpRatio) {
        return (summonCount == 0 && hpRatio <= 0.7f) || (summonCount == 1 && hpRatio <= 0.4f);
    }
    // Damage of an enemy raised by rage, and brought back after it (both truncated).
    static int32_t RageDamage(int32_t damage);
    static int32_t CalmDamage(int32_t damage);

    engine::Ref<engine::Transform> spawnPos;
    const engine::Prefab* slowBullet = nullptr;
    const engine::Prefab* dirChangeTemplate = nullptr;
    engine::Ref<DirChangeBullet> dirChangeBullet;
    engine::Vector3 spreadBulletSize{0.7f, 0.7f, 0.7f};
    std::vector<const engine::Prefab*> monsters;  // the first summon's template, then the second's
    int32_t summonCount = 0;
    std::vector<engine::Ref<BattleEnemy>> summondEnemyList;
    bool useRageSkill = false;
    float rageTime = 5.0f;
    int32_t randomNum = 0;
    bool endAni = false;
    int32_t cnt = 0;
    engine::Vector3 rotateVec3{0.0f, 6.0f, 0.0f};
    float spreadAttackAniDelay = 0.05f;
    std::vector<engine::Ref<TempBullet>> spawnedBullets;
    engine::CoroutineHandle spreadCoroutine;
    engine::Ref<TempBullet> tempBullet;
    engine::Vector3 randomDir;
    engine::Ref<engine::GameObject> warningCircle;
    engine::Ref<DryadRoot> dryadRoot;

    engine::Routine AttackCoroutine() override;
    void DeadEnemy() override;

    // Animation events.
    void SlowAttack();
    void EndAttackAni() { endAni = true; }
    void SpreadAttack();
    void ShootSpreadBullet();
    void SummonEnemay();
    void RootAttack();

    void ShootSlowBullet();
    void ShootDirChangeBullet();
    void SummonsMonster();
    void RageSummonEnemy();

protected:
    void Start() override;

private:
    engine::Routine SpreadCharge();
    engine::Routine RageTimer();
    engine::Routine RootCoroutine();
    engine::Routine EndLater(float seconds);
    TempBullet* MakeBullet(const engine::Prefab* prefab, const engine::Vector3& at,
                           const engine::Vector3& dir);
    bool summonPending_ = false;
    bool spreadPending_ = false;
    bool rootPending_ = false;
};
