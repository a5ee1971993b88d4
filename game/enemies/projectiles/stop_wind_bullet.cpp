/*
 * Runs the gust's whole life as one coroutine started in Start, which uses isStop to hold it,
 * release it and stop it again for the fade. Both contact callbacks only pass on to the shared
 * gust rules.
 */
#include "game/enemies/projectiles/stop_wind_bullet.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/enemies/projectiles/wind_bullet.h"

using namespace enemy_projectile;

void StopWindBullet::Start() {
    TempBullet::Start();
    StartCoroutine(Blow());
}

engine::Routine StopWindBullet::Blow() {
    isStop = true;
    const float hold = engine::Random::Range(0.5f, 0.8f);
    co_await engine::WaitForSeconds{hold};
    isStop = false;
    co_await engine::WaitForSeconds{4.5f};
    if (!hitEffect) {
        engine::Destroy(gameObject());
        co_return;
    }
    SetShown(hitEffect, true);
    // The collider goes off before the one-second fade, so a gust that is only playing its hit
    // visual no longer reaches the contact rules.
    if (engine::Collider* c = bulletCollider.get()) c->SetEnabled(false);
    SetShown(shadow, false);
    isStop = true;
    SetShown(bulletEffect, false);
    engine::Destroy(gameObject(), 1.0f);
}

void StopWindBullet::OnTriggerEnter(engine::Collider& other) {
    gust::Enter(*this, other);
}

void StopWindBullet::OnTriggerStay(engine::Collider& other) {
    gust::Stay(*this, other);
}
