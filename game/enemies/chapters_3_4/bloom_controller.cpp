/*
 * Aims and starts the clip, then lets the subscribed events fire the shots and begin the rest.
 * restStarted links the event path with the timeout path: whichever gets there first starts the
 * rest, and the other has no effect.
 */
#include "game/enemies/chapters_3_4/bloom_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/projectiles/parabola_bullet.h"

void BloomController::Start() {
    EnemyController::Start();
    targetLayer = roster::kFlyingSight;
    roster::SubscribeEvents(*this, {[this] { Attack(); }, [this] { EndAttackAni(); }, {}});
}

void BloomController::OnDestroy() {
    // The handlers capture this object, so they are removed before the base class tears it down.
    roster::UnsubscribeEvents(*this);
    EnemyController::OnDestroy();
}

engine::Routine BloomController::AttackCoroutine() {
    isAttackCoroutine = true;
    // Must be cleared before the clip starts, or EndAttackAni would ignore this attack's event.
    restStarted = false;
    roster::FaceHero(*this);
    if (enemyStatus) enemyStatus->state = CharacterState::Attack;
    EnemyAnimatorControl();
    co_await engine::NextFrame{};
    // The clip's events do the rest; a clip that never raises "EndAttack" still ends in its rest.
    const bool rested = co_await engine::WaitUntil([this] { return restStarted; }, roster::kEventLimit);
    if (!rested) EndAttackAni();
}

void BloomController::Attack() {
    if (!enemyStatus || spawnPos.empty()) return;
    roster::PlayAttackSound(*enemyStatus);
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) return;
    for (int32_t i = 0; i < type; ++i) {
        randNum = engine::Random::Range(0, static_cast<int32_t>(spawnPos.size()));
        engine::Transform* from = spawnPos[static_cast<size_t>(randNum)].get();
        // An empty launch point costs that shot; it is not drawn again.
        if (!from) continue;
        desPos = hero;
        // The first shot goes exactly to the hero. Later ones shift x and z separately by -1 to 2,
        // so a hero at x = 10 draws shots between 9 and 12.
        if (i > 0) {
            desPos.x += engine::Random::Range(-1.0f, 2.0f);
            desPos.z += engine::Random::Range(-1.0f, 2.0f);
        }
        engine::GameObject* made = roster::Spawn(bullet, from->position());
        ParabolaBullet* shot = made ? made->GetComponent<ParabolaBullet>() : nullptr;
        if (!shot) continue;
        // Keeps only the latest shot of the volley.
        tempBullet = shot;
        shot->InitBullet(from->position(), desPos, 2.0f);
        shot->damage = enemyStatus->damage;
        shot->enemyType = enemyStatus->enemyType;
    }
}

void BloomController::EndAttackAni() {
    if (restStarted) return;
    restStarted = true;
    StartCoroutine(roster::AttackRest(*this));
}

void BloomController::MoveState() {
    roster::Wander(*this);
}
