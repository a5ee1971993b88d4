#include "game/enemies/framework/roster_routines.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/hp_bar.h"
#include "game/enemies/framework/enemy_animation_event.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/roster_services.h"
#include "game/foundation/scenes/game_mode.h"
#include "game/hero/player_status.h"

namespace roster {

engine::Transform* RootOf(EnemyController& enemy) {
    return enemy.enemyStatus ? enemy.enemyStatus->transform() : enemy.transform();
}

bool FaceHero(EnemyController& enemy, Facing facing) {
    engine::Vector3 hero;
    if (!HeroPosition(hero)) return false;
    engine::Transform* root = RootOf(enemy);
    if (facing == Facing::WithHeight) {
        root->LookAt(hero);
        return true;
    }
    const engine::Vector3 at = root->position();
    enemy.SetRotation(hero - engine::Vector3(at.x, 0.0f, at.z));
    return true;
}

void HitHero(const EnemyStatus& enemy) {
    HitHero(enemy.enemyType, enemy.damage, enemy.enemyAttackType);
}

void HitHero(int32_t enemyType, int32_t damage, int32_t attackType) {
    if (PlayerStatus* hero = Hero()) hero->Damaged(enemyType, damage, attackType, true, false, false);
}

bool InCone(const engine::Vector3& from, const engine::Vector3& forward, const engine::Vector3& target,
            float cosine, float reach) {
    if (engine::Vector3::Distance(from, target) > reach) return false;
    const engine::Vector3 d = DirTo(from, target);
    const engine::Vector3 f = forward.magnitude() < 0.00001f ? engine::Vector3::zero : forward.normalized();
    return engine::Vector3::Dot(f, d) > cosine;
}

bool HeroInCone(EnemyController& enemy, float cosine, float reach) {
    engine::Vector3 hero;
    if (!HeroPosition(hero)) return false;
    engine::Transform* root = RootOf(enemy);
    return InCone(root->position(), root->forward(), hero, cosine, reach);
}

bool HeroWithin(const engine::Vector3& at, float radius) {
    return !engine::Physics::OverlapSphere(at, radius, kPlayerMask).empty();
}

void BeginDrivenMove(engine::Rigidbody* body) {
    if (body) body->mass = kDrivenMass;
}

void DrivenStep(engine::Rigidbody* body, engine::Transform* fallback, const engine::Vector3& delta) {
    if (body) {
        body->SetPosition(body->position() + delta);
        body->velocity = engine::Vector3::zero;
    } else if (fallback) {
        fallback->SetPosition(fallback->position() + delta);
    }
}

void EndDrivenMove(engine::Rigidbody* body) {
    if (!body) return;
    body->mass = kRestMass;
    body->velocity = engine::Vector3::zero;
}

bool ChaseAndStop(EnemyController& enemy, float margin) {
    enemy.MoveToPlayer();
    engine::Vector3 hero;
    if (!enemy.enemyStatus || !HeroPosition(hero)) return enemy.canAttack;
    const engine::Vector3 at = RootOf(enemy)->position();
    const float d = engine::Vector3::Distance(engine::Vector3(at.x, 0.0f, at.z), hero);
    if (d > enemy.enemyStatus->attackRange - margin) return enemy.canAttack;
    enemy.canAttack = enemy.TryAttack();
    if (enemy.canAttack) enemy.StopMoveToPlayer();
    return enemy.canAttack;
}

EnemyStatus* Summon(const engine::Prefab* prefab, const engine::Vector3& at, const SummonStats& stats) {
    engine::GameObject* made = SpawnInRoom(prefab, at);
    EnemyStatus* status = made ? made->GetComponent<EnemyStatus>() : nullptr;
    if (!status) return nullptr;
    status->isSummoned = true;
    BattleStage* game = Stage();
    if (game && stats.stageDamage) status->damage = game->GetSummonEnemyDamage();
    if (game && stats.stageHp) status->maxHp = status->currentHp = game->GetSummonEnemyHp();
    if (stats.fixedHp) status->maxHp = status->currentHp = *stats.fixedHp;
    if (game) game->AddMonster(status);
    if (stats.hideHpBar && status->myHpBar) status->myHpBar->gameObject()->SetActive(false);
    return status;
}

int32_t DrawGuarded(int32_t low, int32_t high, RepeatGuard& guard, int32_t maxRun) {
    int32_t drawn;
    if (guard.count >= maxRun && guard.previous >= low && guard.previous <= high && high > low) {
        drawn = DrawExcluding(low, high, {guard.previous});
    } else {
        drawn = engine::Random::Range(low, high + 1);
    }
    if (drawn == guard.previous) {
        ++guard.count;
    } else {
        guard.previous = drawn;
        guard.count = 1;
    }
    return drawn;
}

int32_t DrawExcluding(int32_t low, int32_t high, std::initializer_list<int32_t> excluded) {
    std::vector<int32_t> left;
    for (int32_t v = low; v <= high; ++v)
        if (std::find(excluded.begin(), excluded.end(), v) == excluded.end()) left.push_back(v);
    if (left.empty()) return low;
    return left[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(left.size())))];
}

bool TowerMode() {
    const GameMode mode = BattleStage::Mode();
    return mode == GameMode::Event_Top || mode == GameMode::Event_Top_Path;
}

void SubscribeEvents(EnemyController& enemy, EventHandlers handlers) {
    EnemyAnimationEvent* relay = enemy.animationEvent.get();
    if (!relay) return;
    if (handlers.attack) relay->AttackFunc.Subscribe(&enemy, std::move(handlers.attack));
    if (handlers.endAttack) relay->EndAttackFunc.Subscribe(&enemy, std::move(handlers.endAttack));
    if (handlers.attack2) relay->AttackFunc2.Subscribe(&enemy, std::move(handlers.attack2));
}

void UnsubscribeEvents(EnemyController& enemy) {
    EnemyAnimationEvent* relay = enemy.animationEvent.get();
    if (!relay) return;
    relay->AttackFunc.Unsubscribe(&enemy);
    relay->EndAttackFunc.Unsubscribe(&enemy);
    relay->AttackFunc2.Unsubscribe(&enemy);
}

engine::Routine AttackRest(EnemyController& enemy) {
    if (enemy.enemyStatus) enemy.enemyStatus->state = CharacterStatus::CharacterState::Idle;
    enemy.EnemyAnimatorControl();
    if (enemy.enemyStatus) enemy.enemyStatus->isWait = true;
    const float delay = enemy.attackDelay;
    co_await engine::WaitForSeconds{delay};
    if (enemy.enemyStatus) enemy.enemyStatus->isWait = false;
    enemy.isAttackCoroutine = false;
}

}  // namespace roster
