/*
 * Steers a homing shot with two loops that share the transform's rotation. A coroutine blends dir
 * toward the hero and faces the transform along it, while FixedUpdate moves the shot along the
 * transform's forward and never reads dir. Init supplies the first facing and the turn limit that
 * the coroutine's loop tests. In that loop cnt is both the turn counter and the stop signal.
 */
#include "game/enemies/projectiles/dragon_boss_circle_guided_bullet.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/battle_core/rotator.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/dragon_projectile.h"
#include "game/hero/player_status.h"

namespace {
constexpr float kLifetime = 5.0f;
}  // namespace

int32_t DragonBossCircleGuidedBullet::TurnLimit(float d) {
    if (d < 5.0f) return 3;
    if (d < 7.0f) return 5;
    if (d < 10.0f) return 9;
    if (d < 14.0f) return 12;
    return 15;
}

void DragonBossCircleGuidedBullet::Init(const engine::Vector3& _dir, int32_t dmg) {
    damage = dmg;
    dir = engine::Vector3(_dir.x, 0.0f, _dir.z);
    dragon_projectile::Face(*this, dir);
    if (Rotator* spin = myRotator.get()) spin->x = engine::Random::Range(0, 2) == 0 ? 10.0f : -10.0f;
    engine::Vector3 hero;
    if (enemy_projectile::HeroPosition(hero))
        maxCnt = TurnLimit(engine::Vector3::Distance(transform()->position(), hero));
}

void DragonBossCircleGuidedBullet::Start() {
    StartCoroutine(HomingCoroutine());
}

engine::Routine DragonBossCircleGuidedBullet::HomingCoroutine() {
    co_await engine::WaitForSeconds{firstDelay};
    cnt = 0;
    while (cnt < maxCnt) {
        engine::Vector3 hero;
        if (enemy_projectile::HeroPosition(hero)) {
            const engine::Vector3 at = transform()->position();
            const engine::Vector3 to =
                dragon_projectile::Unit(engine::Vector3(hero.x - at.x, 0.0f, hero.z - at.z));
            // The blend is not renormalized, since only its heading is used: from (1, 0, 0) with
            // the hero toward +z, one turn gives (0.5, 0, 0.5) and the next (0.25, 0, 0.75). An
            // exactly opposite target gives zero, which Face ignores for that turn.
            dir.x += (to.x - dir.x) * 0.5f;
            dir.z += (to.z - dir.z) * 0.5f;
            dir.y += (0.0f - dir.y) * 0.5f;
            dragon_projectile::Face(*this, dir);
        }
        // Counts even when no hero was found, so the loop still ends.
        ++cnt;
        ++turns;
        co_await engine::WaitForSeconds{traceDelay};
        // Within 1 unit the shot stops turning and flies on straight; 100 exceeds the largest
        // limit, 15.
        if (enemy_projectile::HeroPosition(hero) &&
            engine::Vector3::Distance(transform()->position(), hero) <= 1.0f)
            cnt = 100;
    }
}

void DragonBossCircleGuidedBullet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    if (!isStop) {
        dragon_projectile::Move(*this, myRigidbody, transform()->forward() * (speed * 10.0f * dt));
        dragon_projectile::FollowShadow(shadow, transform()->position(), shadowPos);
        if (isChangeSpeedBullet) speed += 0.05f;
    }
    calcTime += dt;
    if (calcTime > kLifetime || enemy_projectile::StageMovesToNextRoom()) engine::Destroy(gameObject());
}

void DragonBossCircleGuidedBullet::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (PlayerStatus* hero = PlayerStatus::instance) hero->Damaged(1, damage, 1, true, false, false);
    cnt = 100;
}
