/*
 * Lets the stone thrower wander and, at the clip's event, lob stones from its throwing points.
 * AttackCoroutine turns to the hero and leaves the rest to a shared routine that is given
 * endAttackAni; Attack raises that same flag once its throws are done.
 */
#include "game/enemies/chapters_1_2/goblin_stone_controller.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/projectiles/parabola_bullet.h"

void GoblinStoneController::Start() {
    EnemyController::Start();
    targetLayer = roster::kFlyingSight;
}

engine::Routine GoblinStoneController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    engine::Routine attack = roster::ClipEventAttack(*this, endAttackAni);
    co_await attack;
}

void GoblinStoneController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    engine::Vector3 hero;
    const bool aimed = roster::HeroPosition(hero);
    for (size_t i = 0; aimed && i < spawns.size(); ++i) {
        // A skipped point keeps its index, so the unscattered throw belongs to spawns[0] alone.
        if (!spawns[i]) continue;
        desPos = hero;
        if (i > 0) {
            // The range is lopsided: with the hero at x = 4 the target lies between 3 and 6.
            desPos.x += engine::Random::Range(-1.0f, 2.0f);
            desPos.z += engine::Random::Range(-1.0f, 2.0f);
        }
        const engine::Vector3 from = spawns[i]->position();
        engine::GameObject* made = roster::Spawn(bullet, from);
        if (ParabolaBullet* stone = made ? made->GetComponent<ParabolaBullet>() : nullptr) {
            stone->InitBullet(from, desPos, 2.0f);
            stone->damage = enemyStatus->damage;
            stone->enemyType = enemyStatus->enemyType;
        }
    }
    // Raised even when no hero was found and nothing was thrown: the flag reports the event, not a
    // throw.
    endAttackAni = true;
}

void GoblinStoneController::MoveState() {
    roster::Wander(*this);
}

void GoblinStoneController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = GoblinStoneController;
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
}
