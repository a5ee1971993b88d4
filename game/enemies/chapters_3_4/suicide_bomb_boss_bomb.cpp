/*
 * Burns a fuse and then deals the blast in one of two ways, chosen by type in Start. The single
 * blast switches on box colliders and lets trigger contacts report what they touch, while the ring
 * blast asks the physics engine directly with growing spheres. Both pass each collider to Catch,
 * which decides who is hurt, and both destroy the object at the end.
 */
#include "game/enemies/chapters_3_4/suicide_bomb_boss_bomb.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/rendering/renderer.h"
#include "game/battle_core/battle_stage.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"

namespace {
constexpr int32_t kBlastSound = 7;
constexpr int32_t kKillDamage = 999999;
}  // namespace

// Call this before Start runs: the blast routine reads explosionTime as its fuse when it begins,
// so a later change of the time has no effect.
void SuicideBombBossBomb::InitBossBomb(float time, int32_t enemyType_, int32_t damage_,
                                       int32_t enemyAttackType_) {
    explosionTime = time;
    enemyType = enemyType_;
    damage = damage_;
    enemyAttackType = enemyAttackType_;
}

bool SuicideBombBossBomb::Kills(const EnemyStatus& enemy) {
    // Its purpose is to clear the boss's minions and ordinary enemies: no boss, whatever its kind.
    return enemy.enemyType == 0;
}

void SuicideBombBossBomb::Start() {
    if (type == 2)
        StartCoroutine(RingBlast());
    else
        StartCoroutine(SingleBlast());
}

void SuicideBombBossBomb::FixedUpdate() {
    const BattleStage* game = roster::Stage();
    // Takes the bomb away as the stage moves on, whether or not its fuse has run out.
    if (game && game->gameState == GameState::MoveNextStage) engine::Destroy(gameObject());
}

void SuicideBombBossBomb::Catch(engine::Collider& other) {
    engine::GameObject* go = other.gameObject();
    if (go->CompareTag("Player")) {
        roster::HitHero(enemyType, damage, enemyAttackType);
        return;
    }
    if (!go->CompareTag("Enemy")) return;
    EnemyStatus* enemy = go->GetComponent<EnemyStatus>();
    // The collider may sit on a child of the enemy, so the parents are searched as well.
    if (!enemy) enemy = go->GetComponentInParent<EnemyStatus>();
    if (!enemy || !enemy->living) return;
    // Records the last living enemy caught, including a boss that is then spared.
    tempEnemy = enemy;
    if (Kills(*enemy)) enemy->Damaged(engine::Vector3::zero, 1.0f, kKillDamage, 0, 0, false, 0.0f);
}

void SuicideBombBossBomb::OnTriggerEnter(engine::Collider& other) {
    // Contacts outside the single blast's short window are ignored. The ring blast never sets
    // live_, so it hurts through its own calls to Catch alone.
    if (live_) Catch(other);
}

engine::Routine SuicideBombBossBomb::SingleBlast() {
    co_await engine::WaitForSeconds{explosionTime};
    // Raised before the boxes are enabled, so that the first contacts they report already count.
    live_ = true;
    for (auto& box : colliders)
        if (box) box->SetEnabled(true);
    for (auto& mesh : myMeshes)
        if (mesh) mesh->SetEnabled(false);
    roster::PlayAttackNumber(kBlastSound);
    if (effect) effect->SetActive(true);
    co_await engine::WaitForSeconds{0.15f};
    live_ = false;
    for (auto& box : colliders)
        if (box) box->SetEnabled(false);
    // Keeps the object alive for the effect after the damage has ended. With a fuse of 5 s the
    // bomb is gone after 5 + 0.15 + 1 = 6.15 s.
    co_await engine::WaitForSeconds{1.0f};
    engine::Destroy(gameObject());
}

engine::Routine SuicideBombBossBomb::RingBlast() {
    co_await engine::WaitForSeconds{explosionTime};
    for (int32_t k = 1; k <= 3; ++k) {
        roster::PlayAttackNumber(kBlastSound);
        // With a 5-s fuse, k = 1, 2, 3 gives radius 3 at 5 s, 4 at 6 s and 5 at 7 s. Each is a
        // full sphere, not a hollow ring, so a hero who stays near the centre is caught three
        // times.
        const float radius = 2.0f + static_cast<float>(k);
        bool heroHit = false;
        for (engine::Collider* other : engine::Physics::OverlapSphere(transform()->position(), radius)) {
            // One hit on the hero per ring, however many of its colliders lie inside.
            if (other->gameObject()->CompareTag("Player")) {
                if (heroHit) continue;
                heroHit = true;
            }
            Catch(*other);
        }
        // Rings count from 1 and effects from 0; a missing effect leaves the ring's damage
        // unchanged.
        const size_t e = static_cast<size_t>(k - 1);
        if (e < explsionEffct.size() && explsionEffct[e]) explsionEffct[e]->SetActive(true);
        if (k < 3) co_await engine::WaitForSeconds{1.0f};
    }
    for (auto& mesh : myMeshes)
        if (mesh) mesh->SetEnabled(false);
    co_await engine::WaitForSeconds{0.5f};
    engine::Destroy(gameObject());
}
