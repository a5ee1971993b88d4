/*
 * Deals its damage by distance checks alone, without colliders. Start launches the one coroutine,
 * which pairs effects and kRadii by index and reads damage afresh at each burst.
 */
#include "game/enemies/projectiles/ice_explosion_bullet.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "game/enemies/framework/temp_bullet.h"

using namespace enemy_projectile;

void IceExplosionBullet::SetDir(const engine::Vector3& d) {
    dir = engine::Vector3(d.x, 0.0f, d.z);
    if (dir.sqrMagnitude() > 1e-10f) transform()->SetRotation(engine::Quaternion::LookRotation(dir));
}

void IceExplosionBullet::Start() {
    // Replaces any delay set on the object before Start runs.
    explosionDelay = 0.04f;
    StartCoroutine(Bursts());
}

engine::Routine IceExplosionBullet::Bursts() {
    if (audio_source) audio_source->SetEnabled(!EffectsMuted());
    co_await engine::WaitForSeconds{0.2f};
    // With the 0.04 s delay, the checks fall at about 0.20, 0.24, 0.28, 0.32 and 0.36 s.
    for (size_t i = 0; i < kRadii.size(); ++i) {
        const engine::GameObject* burst = effects[i].get();
        // A burst without an effect object is measured from this object's own position.
        const engine::Vector3 at = burst ? burst->transform()->position() : transform()->position();
        engine::Vector3 hero;
        if (HeroPosition(hero) && engine::Vector3::Distance(at, hero) <= kRadii[i]) HurtHero(1, damage, -1);
        if (i + 1 < kRadii.size()) co_await engine::WaitForSeconds{explosionDelay};
    }
    co_await engine::WaitForSeconds{1.0f};
    engine::Destroy(gameObject());
}
