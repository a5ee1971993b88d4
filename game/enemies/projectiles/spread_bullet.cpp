/*
 * Turns the first trigger contact, whatever its tag, into the end of the flight: contacted closes
 * the handler, the hero is hurt or the children are made, and then both outcomes share the effect,
 * the sounds and the removal a second later. Each child gets its own draw from DrawChildDirection,
 * so two may leave along nearly the same line.
 */
#include "game/enemies/projectiles/spread_bullet.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

using namespace enemy_projectile;

namespace {
// Just bit 9 is set, so the ray passes over colliders on other layers.
constexpr int32_t kWallLayerMask = 1 << 9;
}

// Draws until a direction has 3 units clear of walls. In a tight corner the draws run out and the
// last one is returned, blocked or not. The result is not normalized; only the ray gets a unit
// vector.
engine::Vector3 SpreadBullet::DrawChildDirection(const engine::Vector3& from) const {
    engine::Vector3 d;
    for (int32_t draw = 0; draw < kMaxDirectionDraws; ++draw) {
        d = engine::Random::RangeXZ(-1.0f, 1.0f, 0.0f, -1.0f, 1.0f);
        // The skipped draw still counts towards the limit, so the loop ends in any case.
        if (d.sqrMagnitude() < 1e-10f) continue;  // no direction to test
        if (!engine::Physics::Raycast(from, d.normalized(), 3.0f, kWallLayerMask)) break;
    }
    return d;
}

void SpreadBullet::OnTriggerEnter(engine::Collider& other) {
    if (contacted) return;
    contacted = true;
    if (other.CompareTag("Player")) {
        HurtHero(enemyType, damage, -1);
    } else if (childBullet) {
        const engine::Vector3 at = transform()->position();
        for (int32_t i = 0; i < count; ++i) {
            engine::GameObject* made = engine::Instantiate(*childBullet, at, engine::Quaternion::identity);
            const engine::Vector3 d = DrawChildDirection(at);
            if (TempBullet* child = made->GetComponent<TempBullet>()) {
                child->UpdateDir(d);
                child->damage = damage;
                child->enemyType = enemyType;
                // A burst of six gets uneven speeds from 1 to 2; with another count the children
                // all fly at 1.
                child->SetSpeed(count == 6 ? engine::Random::Range(1.0f, 2.0f) : 1.0f);
            }
        }
    }
    if (engine::GameObject* effect = hitEffect.get()) {
        effect->SetActive(true);
        if (EffectsMuted()) {
            if (hit_audio) hit_audio->SetEnabled(false);
        } else if (hit_audio && hit_clip) {
            // A disabled source plays nothing, so it is enabled before the clip starts.
            hit_audio->SetEnabled(true);
            hit_audio->PlayOneShot(hit_clip);
        }
    }
    if (engine::Collider* c = bulletCollider.get()) c->SetEnabled(false);
    SetShown(shadow, false);
    isStop = true;
    SetShown(bulletEffect, false);
    PlayBulletDestroy(soundType);
    engine::Destroy(gameObject(), 1.0f);
}
