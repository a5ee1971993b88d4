/*
 * Runs the hero's skill objects: a blade and a bolt that fly, a nova that spreads in rings and
 * swords that fall on a point. Each is set off by one call (Init, Drop or DropSword) that stores
 * its data, shows the object and starts a coroutine for the delays. The two flyers stay still and
 * harmless until that coroutine sets endDelay, after which FixedUpdate moves them. The objects are
 * hidden when done and used again.
 */
#include "game/hero/player_skill_objects.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/battle_core/battle_enemy.h"
#include "game/battle_core/battle_stage.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_projectile.h"
#include "game/hero/player_status.h"

namespace {

using State = CharacterStatus::CharacterState;

bool MovingToNextRoom() {
    const BattleStage* stage = hero_shot::Stage();
    // Without a stage this is false, so a flight simply goes on.
    return stage && stage->gameState == GameState::MoveNextStage;
}

void Face(engine::Transform* transform, const engine::Vector3& direction) {
    // A zero direction has no facing, so the previous rotation stays.
    if (direction.sqrMagnitude() >= 1e-10f)
        transform->SetRotation(engine::Quaternion::LookRotation(direction));
}

int32_t HeroDamage() {
    return PlayerStatus::instance ? PlayerStatus::instance->Damage : 0;
}

}  // namespace

// ---- wind cutter ----

void PlayerWindCutter::Awake() {
    if (!myCollider) myCollider = GetComponent<engine::Collider>();
}

void PlayerWindCutter::Init(const engine::Vector3& direction, int32_t dmg) {
    // The height is cut without normalizing again, so a slanted direction flies slower: (0.6, 0.8,
    // 0) leaves 0.6, which is 15 units per second at speed 25.
    moveDir = engine::Vector3(direction.x, 0.0f, direction.z);
    damage = dmg;
    isUsed = true;
    isStop = false;
    Face(transform(), moveDir);
    // The collider is off and endDelay false until Launch has waited out startDelay; both hold
    // back hits in the meantime.
    if (myCollider) myCollider->SetEnabled(false);
    calcTime = 0.0f;
    endDelay = false;
    // MakeOnce creates the object inactive and each flight ends by hiding it, so a launch has to
    // show it.
    gameObject()->SetActive(true);
    // A launch while the last flight still goes restarts it.
    StopCoroutine(launch_);
    launch_ = StartCoroutine(Launch());
}

engine::Routine PlayerWindCutter::Launch() {
    co_await engine::WaitForSeconds(startDelay);
    if (SoundManager::instance) SoundManager::instance->PlayHeroSkill(1);
    if (myCollider) myCollider->SetEnabled(true);
    endDelay = true;
}

void PlayerWindCutter::FixedUpdate() {
    if (!endDelay) return;
    // A room change ends the flight early, so the blade does not carry over into the next room.
    if (MovingToNextRoom()) {
        isStop = true;
        isUsed = false;
        gameObject()->SetActive(false);
        return;
    }
    if (isStop) return;
    const float dt = engine::Time::fixedDeltaTime();
    transform()->SetPosition(transform()->position() + moveDir * speed * dt);
    calcTime += dt;
    // The time counts from the end of the start delay. With a direction of length 1 and speed 25
    // the blade covers about 50 units.
    if (calcTime >= 2.0f) {
        isStop = true;
        isUsed = false;
        gameObject()->SetActive(false);
    }
}

void PlayerWindCutter::OnTriggerEnter(engine::Collider& other) {
    // The blade does not stop on a hit and its collider stays on, so it passes through and hurts
    // each enemy it enters.
    if (!endDelay || !other.CompareTag("Enemy")) return;
    if (BattleEnemy* enemy = hero_shot::EnemyOf(other))
        enemy->Damaged(engine::Vector3::zero, 1.0f, damage, 4, 0, false, 0.0f);
}

// ---- fire bolt ----

void PlayerFireBolt::Awake() {
    if (!myCollider) myCollider = GetComponent<engine::Collider>();
}

void PlayerFireBolt::Init(const engine::Vector3& direction, int32_t dmg) {
    moveDir = engine::Vector3(direction.x, 0.0f, direction.z);
    damage = dmg;
    isUsed = true;
    isStop = false;
    // The last explosion left the flight effect hidden and the hit effect shown, so both are put
    // back here.
    hero_shot::SetShown(skillEffect, true);
    hero_shot::SetShown(hitEffect, false);
    Face(transform(), moveDir);
    if (myCollider) myCollider->SetEnabled(false);
    calcTime = 0.0f;
    endDelay = false;
    gameObject()->SetActive(true);
    StopCoroutine(launch_);
    launch_ = StartCoroutine(Launch());
}

engine::Routine PlayerFireBolt::Launch() {
    co_await engine::WaitForSeconds(startDelay);
    if (myCollider) myCollider->SetEnabled(true);
    endDelay = true;
}

void PlayerFireBolt::FixedUpdate() {
    if (!endDelay) return;
    // Tested before isStop, so a bolt that has already exploded is also hidden at once on a room
    // change, without waiting for HideAfterHit.
    if (MovingToNextRoom()) {
        isStop = true;
        isUsed = false;
        gameObject()->SetActive(false);
        return;
    }
    if (isStop) return;
    transform()->SetPosition(transform()->position() + moveDir * speed * engine::Time::fixedDeltaTime());
    // A bolt that meets nothing ends at the play area's bounds.
    if (hero_shot::OutOfBounds(transform()->position())) {
        isStop = true;
        isUsed = false;
        gameObject()->SetActive(false);
    }
}

void PlayerFireBolt::OnTriggerEnter(engine::Collider& other) {
    if (!endDelay || isStop) return;
    const bool enemy = other.CompareTag("Enemy") && isUsed;
    if (!enemy && !other.CompareTag("Obstacle") && !other.CompareTag("Wall")) return;
    // The collider and the flags are switched before the explosion, so a second contact in the
    // same physics step is turned away by isStop and cannot set off another one.
    if (myCollider) myCollider->SetEnabled(false);
    isUsed = false;
    isStop = true;
    hero_shot::SetShown(skillEffect, false);
    hero_shot::SetShown(hitEffect, true);
    Explode();
    StartCoroutine(HideAfterHit());
}

void PlayerFireBolt::Explode() {
    // The mask 1 << 8 limits the search to layer 8. The touched enemy gets no separate direct hit;
    // it is hurt as one of those inside the sphere.
    std::vector<engine::Collider*> hits =
        engine::Physics::OverlapSphere(transform()->position(), explosionRadius, 1 << 8);
    for (engine::Collider* c : hits) {
        if (!c || !c->CompareTag("Enemy")) continue;
        if (BattleEnemy* e = hero_shot::EnemyOf(*c))
            e->Damaged(engine::Vector3::zero, 1.0f, damage, 4, 0, false, 0.0f);
    }
    if (SoundManager::instance) SoundManager::instance->PlayHeroSkill(3);
}

engine::Routine PlayerFireBolt::HideAfterHit() {
    co_await engine::WaitForSeconds(1.0f);
    // A launch within this second sets isUsed again, and the old wait must not hide the new
    // flight.
    if (!isUsed) gameObject()->SetActive(false);
}

// ---- ice nova ----

void PlayerIceNova::Init(const engine::Vector3& position, int32_t dmg) {
    damage = dmg;
    calcVec = engine::Vector3(position.x, 0.05f, position.z);
    transform()->SetPosition(calcVec);
    gameObject()->SetActive(true);
    // Forgets the enemies hit by the previous nova, which may be hit again by this one.
    damagedEnemyIdx.clear();
    StopCoroutine(nova_);
    nova_ = StartCoroutine(Nova());
}

void PlayerIceNova::Ring(float low, float high) {
    std::vector<engine::Ref<BattleEnemy>>* list = hero_shot::RoomEnemies();
    if (!list) return;
    // A copy, so the loop and its indices hold even if Damaged changes the room's list.
    const std::vector<engine::Ref<BattleEnemy>> enemies = *list;
    for (size_t i = 0; i < enemies.size(); ++i) {
        BattleEnemy* e = enemies[i].get();
        if (!e || !e->living || !e->gameObject()->activeInHierarchy()) continue;
        // The key is the enemy's place in the room's list. It keeps an enemy that moves outward
        // between two rings from being hurt twice, as long as the list keeps its order during the
        // nova.
        if (damagedEnemyIdx.count(static_cast<int32_t>(i))) continue;
        const float d = (e->transform()->position() - calcVec).sqrMagnitude();
        // Squared distances save the root. An enemy 3 units away has 9: the ring from 0 to 4 skips
        // it and the one from 4 to 12.5 takes it.
        if (d < low || d >= high) continue;
        damagedEnemyIdx[static_cast<int32_t>(i)] = true;
        e->Damaged(engine::Vector3::zero, 1.0f, damage, 2, 2, false, 0.0f);
    }
}

engine::Routine PlayerIceNova::Nova() {
    // The limits are radii of 2, about 3.5 and 5 units. With the default delays the rings come at
    // 0, 0.05 and 0.1 seconds, and the object hides at 1.1.
    Ring(0.0f, 4.0f);
    co_await engine::WaitForSeconds(effectDelay);
    Ring(4.0f, 12.5f);
    co_await engine::WaitForSeconds(effectDelay);
    Ring(12.5f, 25.0f);
    co_await engine::WaitForSeconds(effectDelay2);
    gameObject()->SetActive(false);
}

// ---- judgment swords ----

void PlayerSwordJudgmentManager::DropSword(const engine::Vector3& position) {
    PlayerSwordJudgment* sword = nullptr;
    // The first idle sword is taken; a new one is made only when all are busy, so the pool grows
    // to the largest number ever falling at once.
    for (const engine::Ref<PlayerSwordJudgment>& s : swordList) {
        if (s && !s->isUsed) {
            sword = s.get();
            break;
        }
    }
    if (!sword && swordPrefab) {
        engine::GameObject* made = engine::Instantiate(*swordPrefab, transform());
        sword = made->GetComponent<PlayerSwordJudgment>();
        if (!sword) sword = made->AddComponent<PlayerSwordJudgment>();
        swordList.emplace_back(sword);
    }
    if (sword) sword->Drop(position);
}

void PlayerSwordJudgment::Drop(const engine::Vector3& position) {
    transform()->SetPosition(position);
    // Set before the fall starts, so DropSword does not hand out this sword again until Fall
    // clears it.
    isUsed = true;
    gameObject()->SetActive(true);
    StartCoroutine(Fall());
}

engine::Routine PlayerSwordJudgment::Fall() {
    const engine::Vector3 at = transform()->position();
    // The spot is fixed at the drop, so an enemy that walks away during damageDealy escapes.
    const engine::Vector3 ground(at.x, 0.0f, at.z);
    co_await engine::WaitForSeconds(damageDealy);
    if (std::vector<engine::Ref<BattleEnemy>>* list = hero_shot::RoomEnemies()) {
        const std::vector<engine::Ref<BattleEnemy>> enemies = *list;
        // Read at the impact, so a change of the hero's attack during the fall counts.
        const int32_t dmg = HeroDamage();
        for (const engine::Ref<BattleEnemy>& e : enemies) {
            if (!e || !e->living || !e->gameObject()->activeInHierarchy()) continue;
            // 9 is the square of a 3-unit radius, measured from ground level.
            if ((e->transform()->position() - ground).sqrMagnitude() > 9.0f) continue;
            e->Damaged(engine::Vector3::zero, 0.3f, dmg, 4, 0, false, 0.0f);
        }
    }
    co_await engine::WaitForSeconds(returnDelay);
    isUsed = false;
    gameObject()->SetActive(false);
}
