/*
 * Drives a wandering mage whose attack is a wait for its own cast. AttackCoroutine starts the clip
 * and waits on endAttackAni; the clip's event calls Attack, which fires the shots and sets that
 * flag. The rest follows, and only after it is isAttackCoroutine cleared.
 */
#include "game/enemies/chapters_3_4/skeleton_mage_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/projectiles/curve_bullet.h"

void SkeletonMageController::Start() {
    EnemyController::Start();
    targetLayer = roster::kFlyingSight;
    // The other two callbacks stay empty because the cast itself ends the wait.
    roster::SubscribeEvents(*this, {[this] { Attack(); }, {}, {}});
}

void SkeletonMageController::OnDestroy() {
    roster::UnsubscribeEvents(*this);
    EnemyController::OnDestroy();
}

engine::Routine SkeletonMageController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    if (enemyStatus) enemyStatus->state = CharacterState::Attack;
    EnemyAnimatorControl();
    co_await engine::WaitForSeconds{aniTimer};
    // Cleared only after aniTimer, so the cast must come later than that, 0.2 s by default, to end
    // the wait.
    endAttackAni = false;
    // The cast comes at the clip's "Attack" event; a clip without it ends the attack after the limit.
    co_await engine::WaitUntil([this] { return endAttackAni; }, roster::kEventLimit);
    if (enemyStatus) {
        enemyStatus->state = CharacterState::Idle;
        EnemyAnimatorControl();
        enemyStatus->isWait = true;
    }
    co_await engine::WaitForSeconds{attackDelay};
    isAttackCoroutine = false;
    if (enemyStatus) enemyStatus->isWait = false;
}

void SkeletonMageController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    // Turns again at the cast, as the hero may have moved since the clip began.
    roster::FaceHero(*this);
    engine::Vector3 hero;
    if (roster::HeroPosition(hero)) {
        const engine::Vector3 at =
            spawnGameObject ? spawnGameObject->position() : roster::RootOf(*this)->position();
        // Type 1 casts sides 0 and 1 at the same hero position; other types cast side 0 alone. A
        // failed spawn does not hold back the other side.
        for (int32_t side = 0; side < (type == 1 ? 2 : 1); ++side) {
            engine::GameObject* made = roster::Spawn(bullet, at);
            CurveBullet* shot = made ? made->GetComponent<CurveBullet>() : nullptr;
            if (!shot) continue;
            tempBullet = shot;
            shot->damage = enemyStatus->damage;
            shot->enemyType = enemyStatus->enemyType;
            shot->Init(hero, side);
        }
    }
    // Set even when there is no hero and nothing was fired, so the attack goes on to its rest.
    endAttackAni = true;
}

void SkeletonMageController::MoveState() {
    roster::Wander(*this);
}
