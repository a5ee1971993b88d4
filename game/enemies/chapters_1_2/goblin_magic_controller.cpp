/*
 * Throws a bomb at the hero on the clip's Attack event. AttackCoroutine waits through the shared
 * clip routine for `endAttackAni`, and ThrowBomb does the aiming, spawning and setup, also for the
 * boss derived from this class.
 */
#include "game/enemies/chapters_1_2/goblin_magic_controller.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/projectiles/bomb.h"

void GoblinMagicController::Start() {
    EnemyController::Start();
    targetLayer = roster::kFlyingSight;
}

engine::Routine GoblinMagicController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    engine::Routine attack = roster::ClipEventAttack(*this, endAttackAni, roster::ClipAim::FollowHero);
    co_await attack;
}

Bomb* GoblinMagicController::ThrowBomb(int32_t type, float speed, float range, bool searchChildren) {
    if (!enemyStatus) return nullptr;
    engine::Vector3 hero;
    // Checked before spawning, so no bomb appears without a target. The same position turns the
    // thrower and becomes desPos, fixed at the moment of the throw.
    if (!roster::HeroPosition(hero)) return nullptr;
    SetRotation(hero - Root()->position());
    const engine::Vector3 from = spawnPos ? spawnPos->position() : Root()->position();
    engine::GameObject* made = roster::Spawn(bullet, from);
    if (!made) return nullptr;
    // With searchChildren set, a Bomb below the spawned root is found too; without it the root
    // itself must carry one.
    Bomb* bomb = searchChildren ? made->GetComponentInChildren<Bomb>(true) : made->GetComponent<Bomb>();
    if (!bomb) return nullptr;
    desPos = hero;
    bomb->InitBomb(from, desPos, type, speed, range);
    bomb->damage = enemyStatus->damage;
    bomb->enemyType = enemyStatus->enemyType;
    return bomb;
}

void GoblinMagicController::Attack() {
    if (enemyStatus) roster::PlayAttackSound(*enemyStatus);
    ThrowBomb(0, 0.5f, 1.5f, false);
    // Set even when ThrowBomb gave null, so the attack does not hang on a missing hero or prefab.
    endAttackAni = true;
}

void GoblinMagicController::MoveState() {
    roster::Wander(*this);
}

void GoblinMagicController::DeadEnemy() {
    EnemyController::DeadEnemy();
    // Lets an attack still waiting on the flag finish, as death may cut its clip off before the
    // event.
    endAttackAni = true;
}

void GoblinMagicController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = GoblinMagicController;
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
}
