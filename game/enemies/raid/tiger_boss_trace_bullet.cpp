/*
 * Runs a ground marker that alternates between chasing the hero and striking. Init arms it but
 * leaves canMove false, so it waits until other code sets that flag. FixedUpdate then chases and
 * hands over to StrikeCoroutine, which either gives control back through isTrace and striking_ or
 * destroys the object.
 */
#include "game/enemies/raid/tiger_boss_trace_bullet.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/foundation/sound/sound_manager.h"

namespace {
// A marker that never reaches the hero (one out of the arena) goes after this long.
constexpr float kMaxLifetime = 30.0f;
}  // namespace

void TigerBossTraceBullet::Init(int32_t dmg, int32_t diff) {
    isTrace = true;
    damage = dmg;
    if (diff != 0) {
        speed = engine::Random::Range(7.0f, 12.0f);
        attackDelay = 0.4f;
    } else {
        speed = engine::Random::Range(4.0f, 9.0f);
        attackDelay = 0.6f;
    }
    canMove = false;
}

void TigerBossTraceBullet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    // Age also grows while the marker waits or strikes, so the limit covers its whole life.
    age_ += dt;
    if (age_ > kMaxLifetime || enemy_projectile::StageMovesToNextRoom()) {
        engine::Destroy(gameObject());
        return;
    }
    if (!canMove || !isTrace || striking_) return;
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) return;
    engine::Transform* t = transform();
    const engine::Vector3 to = roster::Flat(hero - t->position());
    if (to.magnitude() < kReachDistance) {
        isTrace = false;
        // Set before the coroutine starts, so the next physics step cannot begin a second strike.
        striking_ = true;
        StartCoroutine(StrikeCoroutine());
        return;
    }
    traceDir = to.normalized();
    t->SetPosition(t->position() + traceDir * (speed * dt));
}

engine::Routine TigerBossTraceBullet::StrikeCoroutine() {
    enemy_projectile::SetShown(warningCircle, true);
    co_await engine::WaitForSeconds{attackDelay};
    if (SoundManager* sound = SoundManager::instance) sound->PlayRaidBossBullet2(0);
    enemy_projectile::SetShown(attackEffect, true);
    enemy_projectile::SetShown(warningCircle, false);
    engine::Vector3 hero;
    // The hero's position is read after the warning delay, so a hero who has moved more than 2.7
    // units away by then is missed.
    if (roster::HeroPosition(hero) &&
        engine::Vector3::Distance(roster::Flat(hero), roster::Flat(transform()->position())) <= kStrikeRadius)
        enemy_projectile::HurtHero(1, damage, 1);
    ++strikes;
    --traceCnt;
    co_await engine::WaitForSeconds{1.0f};
    enemy_projectile::SetShown(attackEffect, false);
    // From a count of 2, the first strike leaves 1 and the chase resumes; the second leaves 0 and
    // the marker goes after its destroy effect.
    if (traceCnt > 0) {
        striking_ = false;
        isTrace = true;
        co_return;
    }
    enemy_projectile::SetShown(bulletEffect, false);
    enemy_projectile::SetShown(destroyEffect, true);
    co_await engine::WaitForSeconds{1.0f};
    engine::Destroy(gameObject());
}
