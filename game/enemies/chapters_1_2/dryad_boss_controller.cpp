/*
 * Drives the dryad boss's fight: AttackCoroutine picks a summon or one of three attacks, and
 * events in the clips call back into the handlers that do the work. The volley and the summon are
 * finished by AttackCoroutine itself, while the root and spiral attacks are handed to their own
 * coroutines. `isAttackCoroutine` stays set until the routine that finishes the attack clears it.
 * The pending flags record that a clip's event is still awaited, which lets a time limit step in
 * when it does not come.
 */
#include "game/enemies/chapters_1_2/dryad_boss_controller.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/chapters_1_2/dryad_root.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/dir_change_bullet.h"

// Works in double and drops the fraction: 15 gives 22.5 and so 22.
int32_t DryadBossController::RageDamage(int32_t damage) {
    return static_cast<int32_t>(static_cast<double>(damage) * 1.5);
}

// Undoes RageDamage up to truncation: 20 rises to 30 and returns to 20, while 15 rises to 22 and
// returns to 14.
int32_t DryadBossController::CalmDamage(int32_t damage) {
    return static_cast<int32_t>(static_cast<double>(damage) / 1.5);
}

void DryadBossController::Start() {
    BossStartDelay();
}

engine::Routine DryadBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    if (enemyStatus) enemyStatus->state = CharacterState::Attack;
    // The casts keep the fraction, so 69 of 100 gives 0.69. Without a status or a positive maximum
    // the ratio is 1, at which ShouldSummon refuses.
    const float ratio = enemyStatus && enemyStatus->maxHp > 0 ? static_cast<float>(enemyStatus->currentHp) /
                                                                    static_cast<float>(enemyStatus->maxHp)
                                                              : 1.0f;
    if (ShouldSummon(summonCount, ratio)) {
        // Raised before the event can come, because SummonsMonster picks its template by this
        // count. A boss that drops straight from 80 % to 30 % summons at count 0 now and at count
        // 1 on its next attack.
        ++summonCount;
        summonPending_ = true;
        if (animator) animator->SetTrigger("Summon");
        co_await engine::NextFrame{};
        if (enemyStatus && enemyStatus->living) enemyStatus->state = CharacterState::Idle;
        EnemyAnimatorControl();
        co_await engine::WaitForSeconds{attackDelay};
        // A summon clip that never sent its event still summons.
        if (summonPending_) SummonEnemay();
        isAttackCoroutine = false;
        co_return;
    }
    // A draw of 1 fires the volley, 2 raises the root and the remaining value charges the spiral.
    randomNum = engine::Random::Range(0, 3);
    if (randomNum == 1) {
        // Cleared before the animator is updated, so a flag left by an earlier volley cannot end
        // the wait at once. The SlowAttack event fires the bullets while this coroutine waits for
        // EndAttackAni or the limit.
        endAni = false;
        EnemyAnimatorControl();
        co_await engine::WaitUntil([this] { return endAni; }, roster::kEventLimit);
        if (enemyStatus && enemyStatus->living) enemyStatus->state = CharacterState::Idle;
        EnemyAnimatorControl();
        co_await engine::WaitForSeconds{attackDelay};
        isAttackCoroutine = false;
    } else if (randomNum == 2) {
        if (animator) animator->SetTrigger("RootAttack");
        engine::Vector3 at;
        if (warningCircle && roster::HeroPosition(at)) {
            // Marks where the hero stands now. RootCoroutine reads this position back, so the root
            // comes up here even if the hero has moved on.
            warningCircle->transform()->SetPosition(engine::Vector3(at.x, 0.03f, at.z));
            warningCircle->SetActive(true);
        }
        roster::PlayWarningCircle();
        // From here AttackCoroutine returns with isAttackCoroutine still set. RootCoroutine clears
        // it after the RootAttack event, or EndLater does when the limit passes first.
        rootPending_ = true;
        StartCoroutine(EndLater(roster::kEventLimit));
        co_await engine::NextFrame{};
    } else {
        if (animator) animator->SetTrigger("SpreadAttack");
        // Same hand-over as the root attack: SpreadCharge clears isAttackCoroutine once the
        // SpreadAttack event has started it.
        spreadPending_ = true;
        StartCoroutine(EndLater(roster::kEventLimit));
        co_await engine::NextFrame{};
    }
}

// The limit of the root and spiral attacks: when their clip's event has not come by then, the attack
// ends so that the boss goes on deciding.
engine::Routine DryadBossController::EndLater(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // The event handlers clear their own flag on arrival, so a flag still set here belongs to an
    // attack whose event is outstanding.
    if (rootPending_ || spreadPending_) {
        rootPending_ = false;
        spreadPending_ = false;
        if (enemyStatus && enemyStatus->living) enemyStatus->state = CharacterState::Idle;
        EnemyAnimatorControl();
        isAttackCoroutine = false;
    }
}

// Spawns a bullet with the boss's damage and type. The result is null without a status, a spawned
// object or a TempBullet on it, so callers must check it; speed and scale are theirs to set. `dir`
// steers the flight, while the object's rotation comes from spawnPos.
TempBullet* DryadBossController::MakeBullet(const engine::Prefab* prefab, const engine::Vector3& at,
                                            const engine::Vector3& dir) {
    if (!enemyStatus) return nullptr;
    engine::GameObject* made =
        roster::Spawn(prefab, at, spawnPos ? spawnPos->rotation() : engine::Quaternion::identity);
    TempBullet* shot = made ? made->GetComponent<TempBullet>() : nullptr;
    if (!shot) return nullptr;
    shot->UpdateDir(dir);
    shot->damage = enemyStatus->damage;
    shot->enemyType = enemyStatus->enemyType;
    return shot;
}

void DryadBossController::SlowAttack() {
    ShootSlowBullet();
    ShootDirChangeBullet();
    if (enemyStatus) roster::PlayAttackSound(*enemyStatus);
}

void DryadBossController::ShootSlowBullet() {
    const engine::Vector3 at = spawnPos ? spawnPos->position() : Root()->position();
    const engine::Vector3 facing = Root()->forward();
    // Fans out from the boss's facing, one bullet straight ahead and one turned 40 to either side.
    // The hero's present position plays no part, unlike in ShootDirChangeBullet.
    for (const float turn : {0.0f, -40.0f, 40.0f}) {
        if (TempBullet* shot = MakeBullet(slowBullet, at, roster::TurnY(facing, turn))) {
            shot->SetSpeed(0.75f);
            shot->transform()->SetLocalScale(spreadBulletSize);
        }
    }
}

void DryadBossController::ShootDirChangeBullet() {
    const engine::Vector3 at = spawnPos ? spawnPos->position() : Root()->position();
    engine::Vector3 hero;
    const engine::Vector3 aim =
        roster::HeroPosition(hero) ? roster::DirTo(Root()->position(), hero) : Root()->forward();
    // Both bullets share their start and aim and differ just in dirType, 0 and 1. A template whose
    // bullet is no DirChangeBullet still fires, without a dirType.
    for (int32_t type = 0; type < 2; ++type) {
        TempBullet* shot = MakeBullet(dirChangeTemplate, at, aim);
        dirChangeBullet = dynamic_cast<DirChangeBullet*>(shot);
        if (!shot) continue;
        if (dirChangeBullet) dirChangeBullet->dirType = type;
        shot->SetSpeed(1.0f);
        shot->transform()->SetLocalScale(spreadBulletSize);
    }
}

void DryadBossController::SpreadAttack() {
    // Cleared first, so that EndLater does not end an attack that has begun to charge.
    spreadPending_ = false;
    // Stays at 0 for the whole charge, until SpreadCharge puts it back to 1.
    if (animator) animator->SetFloat("AttackSpeed", 0.0f);
    // The handle is kept so that DeadEnemy can stop a charge halfway.
    spreadCoroutine = StartCoroutine(SpreadCharge());
    roster::PlayAttackNumber(25);
}

engine::Routine DryadBossController::SpreadCharge() {
    co_await engine::WaitForSeconds{spreadAttackAniDelay};
    // Drawn once for the whole ring, so that its bullets move apart at one rate after the release.
    const float speed = engine::Random::Range(0.75f, 1.25f);
    cnt = 0;
    spawnedBullets.clear();
    while (cnt < 60) {
        // Every fourth step lays a bullet, so 60 steps give 15. With the default turn of 6 degrees
        // a step they lie 24 degrees apart and close a full circle. Steps are frames, so the
        // charge's length in seconds depends on the frame rate.
        if (cnt % 4 == 0 && spawnPos) {
            const engine::Vector3 facing = spawnPos->forward();
            if (TempBullet* shot = MakeBullet(slowBullet, spawnPos->position() + facing * 2.0f, facing)) {
                shot->speed = speed;
                // Holds the bullet in place until ShootSpreadBullet clears the flag.
                shot->isStop = true;
                spawnedBullets.push_back(shot);
            }
        }
        co_await engine::NextFrame{};
        Root()->Rotate(rotateVec3);
        ++cnt;
    }
    if (animator) {
        animator->SetTrigger("EndCharg");
        animator->SetFloat("AttackSpeed", 1.0f);
    }
    co_await engine::NextFrame{};
    if (enemyStatus && enemyStatus->living) enemyStatus->state = CharacterState::Idle;
    EnemyAnimatorControl();
    co_await engine::WaitForSeconds{attackDelay};
    isAttackCoroutine = false;
}

// Releases the held ring together. Emptying the list afterwards matters: DeadEnemy switches off
// whatever is still in it, and bullets already in flight should not vanish with the boss.
void DryadBossController::ShootSpreadBullet() {
    for (const auto& shot : spawnedBullets) {
        if (shot) shot->isStop = false;
    }
    spawnedBullets.clear();
    if (enemyStatus) roster::PlayAttackSound(*enemyStatus);
}

void DryadBossController::SummonEnemay() {
    // Tells the fallback in AttackCoroutine that the event has come, so it does not summon again.
    summonPending_ = false;
    roster::PlayAttackNumber(9);
    SummonsMonster();
}

void DryadBossController::SummonsMonster() {
    // summonCount is already raised, so the first summon reads monsters[0] and the second
    // monsters[1]. A count of 0 would wrap to a huge index and end up as a null prefab, which
    // skips the spawning but not the rage.
    const size_t which = static_cast<size_t>(summonCount - 1);
    const engine::Prefab* prefab = which < monsters.size() ? monsters[which] : nullptr;
    for (int32_t i = 0; i < 2 && prefab; ++i) {
        const engine::Vector3 at =
            Root()->position() + engine::Random::RangeXZ(-4.0f, 4.0f, 1.3f, -5.0f, 5.0f);
        roster::Summon(prefab, at, roster::SummonStats::FromStage());
    }
    RageSummonEnemy();
}

void DryadBossController::RageSummonEnemy() {
    useRageSkill = true;
    summondEnemyList.clear();
    // Taken after the spawning in SummonsMonster. Without a current room the list stays empty and
    // no damage is raised.
    if (const StageInfo* room = roster::CurrentRoom()) summondEnemyList = room->enemyList;
    for (const auto& enemy : summondEnemyList) {
        if (enemy && enemy->living && enemy->enemyType == 0) enemy->damage = RageDamage(enemy->damage);
    }
    StartCoroutine(RageTimer());
}

engine::Routine DryadBossController::RageTimer() {
    co_await engine::WaitForSeconds{rageTime};
    if (const StageInfo* room = roster::CurrentRoom()) {
        for (const auto& enemy : room->enemyList) {
            if (enemy && enemy->living && enemy->enemyType == 0) enemy->damage = CalmDamage(enemy->damage);
        }
    }
    useRageSkill = false;
}

void DryadBossController::RootAttack() {
    // Leaves the end of the attack to RootCoroutine instead of EndLater's limit.
    rootPending_ = false;
    StartCoroutine(RootCoroutine());
}

engine::Routine DryadBossController::RootCoroutine() {
    // The boss's own position serves when there is no warning circle.
    engine::Vector3 at = Root()->position();
    if (warningCircle) {
        at = warningCircle->transform()->position();
        warningCircle->SetActive(false);
    }
    if (dryadRoot) {
        dryadRoot->transform()->SetPosition(engine::Vector3(at.x, -14.55f, at.z));
        // The root switches its object off at the end of each motion, so it must be switched on
        // again before Init starts the next one. Init then sets the local height itself and keeps
        // x and z.
        dryadRoot->gameObject()->SetActive(true);
        dryadRoot->Init(enemyStatus ? enemyStatus->damage : 0);
    }
    if (enemyStatus) roster::PlayMoveSound(*enemyStatus);
    // The boss looks idle at once, but isAttackCoroutine holds back the end of the attack for
    // attackDelay plus half a second.
    if (enemyStatus && enemyStatus->living) enemyStatus->state = CharacterState::Idle;
    EnemyAnimatorControl();
    roster::CameraShake();
    co_await engine::WaitForSeconds{attackDelay};
    co_await engine::WaitForSeconds{0.5f};
    isAttackCoroutine = false;
}

void DryadBossController::DeadEnemy() {
    EnemyController::DeadEnemy();
    // Bullets still held have no one left to release them, so they are switched off.
    for (const auto& shot : spawnedBullets) {
        if (shot) shot->gameObject()->SetActive(false);
    }
    spawnedBullets.clear();
    // A charge left running would go on turning the boss and laying bullets after its death.
    if (spreadCoroutine.running()) StopCoroutine(spreadCoroutine);
}

void DryadBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = DryadBossController;
    // The names must match those in the clips letter for letter, including "SummonEnemay".
    AnimationEvents::Register<Self>("SlowAttack", &Self::SlowAttack);
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
    AnimationEvents::Register<Self>("SpreadAttack", &Self::SpreadAttack);
    AnimationEvents::Register<Self>("ShootSpreadBullet", &Self::ShootSpreadBullet);
    AnimationEvents::Register<Self>("SummonEnemay", &Self::SummonEnemay);
    AnimationEvents::Register<Self>("RootAttack", &Self::RootAttack);
}
