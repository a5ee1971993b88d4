/*
 * Holds the helpers shared by enemy projectiles and the straight-flying bullet built on them. The
 * creator sets direction, speed and damage; each physics step then moves the bullet along its
 * facing, applies any speed change and checks its lifetime and limits. The first trigger contact
 * shows the hit effect, hurts the hero if it was the hero, stops the bullet and schedules its
 * removal. The isStop flag ends the flight, while contacted blocks further hits.
 */
#include "game/enemies/framework/temp_bullet.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/trail_renderer.h"
#include "game/battle_core/battle_stage.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/sound/sound_switches.h"
#include "game/hero/player_status.h"

namespace enemy_projectile {

BattleStage* StageManager() {
    return BattleStage::Current();
}

float StageSpeed() {
    const BattleStage* game = StageManager();
    return game ? game->xSpeed : 1.0f;
}

bool StageMovesToNextRoom() {
    const BattleStage* game = StageManager();
    return game && game->gameState == GameState::MoveNextStage;
}

void HurtHero(int32_t enemyType, int32_t damage, int32_t attackType, bool isSlow) {
    if (PlayerStatus* hero = PlayerStatus::instance)
        hero->Damaged(enemyType, damage, attackType, true, isSlow, false);
}

bool HeroPosition(engine::Vector3& position) {
    const PlayerStatus* hero = PlayerStatus::instance;
    if (!hero) return false;
    position = hero->transform()->position();
    return true;
}

void PlayBulletDestroy(int32_t soundType) {
    if (SoundManager::instance) SoundManager::instance->PlayEnemyBulletDestroy(soundType);
}

void PlayEnemyAttack(int32_t n) {
    if (SoundManager::instance) SoundManager::instance->PlayEnemyAttack(n);
}

void PlayEnemyMove(int32_t n) {
    if (SoundManager::instance) SoundManager::instance->PlayEnemyMove(n);
}

void PlayWarningCircle() {
    if (SoundManager::instance) SoundManager::instance->PlayEnemyWarningCircle();
}

bool EffectsMuted() {
    return SoundSwitches::isMuteFBX();
}

void SetShown(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* go = part.get()) go->SetActive(shown);
}

bool ProjectileLimits::Passed(const engine::Vector3& position, float dt) {
    // The origin is the position at the first check, not at creation; for a TempBullet that is
    // after its first step of flight.
    if (!started_) {
        started_ = true;
        origin_ = position;
    }
    age_ += dt;
    if (age_ > kMaxLifetime) return true;
    // Comparisons with NaN are false, so without this test a broken position would slip past the
    // height and distance checks below.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) return true;
    if (position.y < kMinHeight || position.y > kMaxHeight) return true;
    const float dx = position.x - origin_.x;
    const float dz = position.z - origin_.z;
    // Squared values avoid a square root: offsets of 60 and 80 give 10000, exactly the limit, and
    // the projectile stays until it goes farther.
    return dx * dx + dz * dz > kMaxTravel * kMaxTravel;
}

}  // namespace enemy_projectile

using namespace enemy_projectile;

void TempBullet::Face(const engine::Vector3& d) {
    // A vector this short has no usable direction, so the current rotation is kept.
    if (d.sqrMagnitude() < 1e-10f) return;
    transform()->SetRotation(engine::Quaternion::LookRotation(d, engine::Vector3::up));
}

void TempBullet::UpdateDir(float x, float y, float z) {
    (void)y;
    // Dropping the height keeps the flight level even when the target stands higher or lower.
    dir = engine::Vector3(x, 0.0f, z);
    Face(dir);
}

void TempBullet::SetSpeed(float value) {
    // The factor is read once, here; a later change of the stage's speed does not affect this
    // bullet.
    speed = value * StageSpeed();
}

void TempBullet::SetChangeSpeedBullet(int32_t cnt, float value) {
    isChangeSpeedBullet = true;
    changeSpeedCnt = cnt;
    speedDelta = value;
}

void TempBullet::Start() {
    Face(dir);
}

// Movement follows the object's forward axis, not dir, so turning the object steers it. At speed
// 1.5 a step of 0.02 s covers 1.5 x 10 x 0.02 = 0.3 units. A rigidbody, when present, does the
// moving.
void TempBullet::Fly(float dt) {
    engine::Transform* t = transform();
    if (engine::Rigidbody* body = myRigidbody.get()) {
        body->MovePosition(body->position() + t->forward() * (speed * 10.0f) * dt);
    } else {
        t->SetPosition(t->position() + t->forward() * (speed * 10.0f) * dt);
    }
    if (engine::GameObject* s = shadow.get()) {
        const engine::Vector3 at = t->position();
        shadowPos = engine::Vector3(at.x, 0.05f, at.z);
        s->transform()->SetPosition(shadowPos);
    }
}

bool TempBullet::RemovedByLimits(float dt) {
    if (limits.Passed(transform()->position(), dt) || StageMovesToNextRoom()) {
        engine::Destroy(gameObject());
        return true;
    }
    return false;
}

void TempBullet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    if (!isStop) {
        Fly(dt);
        if (isChangeSpeedBullet) {
            // The count is inclusive: with changeSpeedCnt 3, four steps only count and the fifth
            // is the first to add speedDelta. Since Fly has already run, the new speed shows one
            // step later. The delta is added on every further step, without the stage factor.
            if (changeSpeedCurrentCnt <= changeSpeedCnt)
                ++changeSpeedCurrentCnt;
            else
                speed += speedDelta;
        }
    }
    // This timer also runs while the bullet is stopped.
    if (isOnlyPlayer) {
        calcTime += dt;
        if (calcTime > destoryTime) {
            engine::Destroy(gameObject());
            return;
        }
    }
    RemovedByLimits(dt);
}

void TempBullet::StopBullet() {
    if (engine::TrailRenderer* trail = myTrailRenderer.get()) trail->SetEnabled(false);
    if (engine::Collider* c = bulletCollider.get()) c->SetEnabled(false);
    SetShown(shadow, false);
    isStop = true;
    SetShown(bulletEffect, false);
}

void TempBullet::RemoveAfterContact() {
    engine::Destroy(gameObject(), type == 0 ? 1.0f : 0.0f);
}

void TempBullet::OnTriggerEnter(engine::Collider& other) {
    // Without a trigger volume of its own to switch off, a bullet could be touched again while its hit
    // effect plays; only the first contact counts.
    if (contacted) return;
    // Set before anything else, so a second contact during the hit effect's second cannot hurt the
    // hero again.
    contacted = true;
    if (engine::GameObject* effect = hitEffect.get()) {
        effect->SetActive(true);
        if (EffectsMuted()) {
            if (hit_audio) hit_audio->SetEnabled(false);
        } else if (hit_audio && hit_clip) {
            hit_audio->SetEnabled(true);
            hit_audio->PlayOneShot(hit_clip);
        }
    }
    if (other.CompareTag("Player")) {
        HurtHero(enemyType, damage, attackType, isSlowBullet);
        engine::Vector3 hero;
        // On a hero hit the effect moves from the bullet to one unit above the hero's position.
        if (hitEffect && HeroPosition(hero))
            hitEffect->transform()->SetPosition(hero + engine::Vector3(0, 1, 0));
    }
    // Stopping comes before the delayed removal, so a type 0 bullet stays in place, without its
    // collider, while the hit effect plays.
    StopBullet();
    PlayBulletDestroy(soundType);
    RemoveAfterContact();
}
