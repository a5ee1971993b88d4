/*
 * Handles solid contacts of a bouncing bullet: a wall mirrors its direction, uses up one bounce
 * and adds speed, while the hero is hurt and ends it. Both endings stop the bullet and destroy it
 * a second later. Contacts are ignored while isStop is set.
 */
#include "game/enemies/projectiles/bear_boss_reflect_bullet.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/physics/collision.h"

using namespace enemy_projectile;

void BearBossReflectBullet::PlayBounce() {
    if (!EffectsMuted() && reflect_Source && reflect_Clip) reflect_Source->PlayOneShot(reflect_Clip);
}

void BearBossReflectBullet::OnCollisionEnter(const engine::Collision& collision) {
    if (isStop || !collision.gameObject) return;
    if (collision.gameObject->CompareTag("Wall")) {
        PlayBounce();
        if (!collision.contacts.empty()) {
            const engine::Vector3 n = collision.contacts[0].normal;
            const engine::Vector3 mirrored = (dir - n * (2.0f * engine::Vector3::Dot(dir, n))).normalized();
            UpdateDir(mirrored);
        }
        --reflectCount;
        speed += 0.5f;
        // From 4, the first four walls count down to 0 and the fifth reaches -1.
        if (reflectCount == -1) {
            StopBullet();
            engine::Destroy(gameObject(), 1.0f);
        }
    } else if (collision.gameObject->CompareTag("Player")) {
        PlayBounce();
        HurtHero(enemyType, damage, 1);
        StopBullet();
        engine::Destroy(gameObject(), 1.0f);
    }
}
