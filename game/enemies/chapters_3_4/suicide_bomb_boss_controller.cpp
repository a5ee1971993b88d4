/*
 * Alternates between roaming and throwing. MoveState drives the boss along randomDir and spends
 * three flags, canSummon, canInstallBomb and canChangePattern, each of which Cooldown gives back
 * after its delay. The pattern change drops the state to Idle to end the roaming; AttackCoroutine
 * then plays the throw, whose events reach TumbleBombAttack and EndAttackAni. EndAttackAni draws a
 * new direction and so returns the boss to Move.
 */
#include "game/enemies/chapters_3_4/suicide_bomb_boss_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/particle_system.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/chapters_3_4/suicide_bomb_boss_bomb.h"
#include "game/enemies/framework/clip_event_watch.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/projectiles/bomb_boss_rotate_bullet.h"

void SuicideBombBossController::Start() {
    SetRandomMoveDir();
    roster::SubscribeEvents(*this, {[this] { TumbleBombAttack(); }, [this] { EndAttackAni(); }, {}});
    BossStartDelay();
}

void SuicideBombBossController::OnDestroy() {
    // The subscribed handlers capture this object, so they are withdrawn before it goes.
    roster::UnsubscribeEvents(*this);
    EnemyController::OnDestroy();
}

// Also the way back into roaming: it sets the Move state itself, so a call during a throw would
// break the throw off.
void SuicideBombBossController::SetRandomMoveDir() {
    if (enemyStatus) enemyStatus->state = CharacterState::Move;
    engine::Transform* root = roster::RootOf(*this);
    // The probe starts one unit above the root rather than at its feet.
    randomDir = roster::DrawFreeFlatDirection(root->position() + engine::Vector3(0.0f, 1.0f, 0.0f));
    SetRotation(randomDir);
    EnemyAnimatorControl();
}

// The routine holds a reference across the wait, so the flag must be a member of this controller,
// never a local.
engine::Routine SuicideBombBossController::Cooldown(bool& flag, float seconds) {
    flag = false;
    co_await engine::WaitForSeconds{seconds};
    flag = true;
}

// All three flags start true. The first call therefore summons, leaves the time bomb due, and
// drops to Idle at once; the bomb comes with a later call.
void SuicideBombBossController::MoveState() {
    if (!enemyStatus) return;
    const float speed = enemyStatus->currentMoveSpeed * engine::Time::deltaTime();
    roster::DrivenStep(rigidbody.get(), roster::RootOf(*this), randomDir * speed);
    StageInfo* room = roster::CurrentRoom();
    const engine::Vector3 at = roster::RootOf(*this)->position();
    if (canSummon) {
        // A summons and a time bomb never come in the same frame: the summons wins.
        const engine::Vector3 centre = room ? room->transform()->position() : engine::Vector3::zero;
        // The spot lies in an 11 by 17 area around the room's centre. With the centre at (10, 0,
        // 20), dx = -5.5 and dz = 8.5 give (4.5, 0, 28.5). Without a room the world origin serves
        // as centre.
        const float dx = engine::Random::Range(-5.5f, 5.5f);
        const float dz = engine::Random::Range(-8.5f, 8.5f);
        summonPos = engine::Vector3(centre.x + dx, 0.0f, centre.z + dz);
        summonedEnemy = roster::Summon(summonEnemyPrefab, summonPos, roster::SummonStats::OneHit(1));
        if (summonEffect) {
            summonEffect->transform()->SetPosition(engine::Vector3(summonPos.x, 0.04f, summonPos.z));
            summonEffect->Play();
        }
        StartCoroutine(Cooldown(canSummon, summonDelay));
    } else if (canInstallBomb) {
        // The exclusive upper bound of 3 matches the array's three slots, so the index is 0, 1 or
        // 2.
        const engine::Prefab* prefab = explosionBomb[static_cast<size_t>(engine::Random::Range(0, 3))];
        engine::GameObject* made = roster::SpawnInRoom(prefab, at);
        if (auto* bomb = made ? made->GetComponent<SuicideBombBossBomb>() : nullptr) {
            tempExplosionBomb = bomb;
            // Handed over before SetActive, so that a Start triggered by the activation already
            // finds this fuse and damage.
            bomb->InitBossBomb(5.0f, enemyStatus->enemyType, enemyStatus->damage,
                               enemyStatus->enemyAttackType);
            made->SetActive(true);
        }
        StartCoroutine(Cooldown(canInstallBomb, installDelay));
    }
    if (canChangePattern) {
        // The delay counts from the moment the boss stops, so the time spent throwing is part of
        // the 5 s.
        StartCoroutine(Cooldown(canChangePattern, nextPatternDelay));
        enemyStatus->state = CharacterState::Idle;
        EnemyAnimatorControl();
    }
}

engine::Routine SuicideBombBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    // Cleared before the clip plays; EndAttackAni would otherwise drop this throw's end and
    // isAttackCoroutine would stay set.
    ended_ = false;
    roster::FaceHero(*this);
    if (enemyStatus) enemyStatus->state = CharacterState::Attack;
    EnemyAnimatorControl();
    StartCoroutine(roster::WatchClipEvent(
        ended_, [this] { EndAttackAni(); }, roster::kEventLimit));
    co_await engine::NextFrame{};
}

// A throw whose clip never raises "EndAttack" still ends after the event limit.

void SuicideBombBossController::TumbleBombAttack() {
    if (!enemyStatus) return;
    engine::Transform* from = spawnPos ? spawnPos.get() : roster::RootOf(*this);
    // The bomb starts at ground height 0, whatever the height of the spawn point.
    const engine::Vector3 at(from->position().x, 0.0f, from->position().z);
    engine::GameObject* made = roster::Spawn(rotateBomb, at);
    BombBossRotateBullet* bomb = made ? made->GetComponent<BombBossRotateBullet>() : nullptr;
    if (!bomb) return;
    tempRotateBomb = bomb;
    bomb->SetSpeed(0.5f);
    bomb->damage = enemyStatus->damage;
    bomb->enemyType = enemyStatus->enemyType;
}

void SuicideBombBossController::EndAttackAni() {
    // The clip event and the time limit can both arrive; a second pass would draw another
    // direction in the middle of roaming.
    if (ended_) return;
    ended_ = true;
    isAttackCoroutine = false;
    SetRandomMoveDir();
}

void SuicideBombBossController::OnTriggerEnter(engine::Collider& other) {
    EnemyController::OnTriggerEnter(other);
    if (!other.gameObject()->CompareTag("Wall")) return;
    roster::CameraShake();
    // A wall touched during a throw shakes the camera but must not turn the boss, as the turn
    // would also replace the Attack state with Move.
    if (enemyStatus && enemyStatus->state != CharacterState::Attack) SetRandomMoveDir();
}
