/*
 * Runs on one timer in Update: each time calcTime passes 2 s, spawnCnt drops by one and Volley
 * releases a cross of bullets. spawnCnt also steers the rest, slowing the orb after the first
 * volley and ending its movement after the last. The hero is hurt on touching the orb, which does
 * not stop for him.
 */
#include "game/enemies/projectiles/demon_boss_spawn_bullet.h"

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "game/enemies/projectiles/bezier.h"
#include "game/enemies/projectiles/curve_bullet2.h"

using namespace enemy_projectile;

void DemonBossSpawnBullet::Init(const engine::Vector3& d, int32_t dmg) {
    if (d.sqrMagnitude() > 1e-10f) transform()->SetRotation(engine::Quaternion::LookRotation(d));
    damage = dmg;
}

void DemonBossSpawnBullet::Volley() {
    const engine::Vector3 pos = transform()->position();
    const engine::Vector3 forward = transform()->forward();
    // i from -1 to 2 gives turns of -90, 0, 90 and 180 degrees.
    for (int32_t i = -1; i <= 2; ++i) {
        if (!bullet) break;
        const engine::Vector3 d = TurnAboutUp(forward, static_cast<float>(i) * 90.0f);
        engine::GameObject* made = engine::Instantiate(*bullet, pos, engine::Quaternion::identity);
        CurveBullet2* curve = made->GetComponent<CurveBullet2>();
        if (!curve) continue;
        engine::Vector3 target = pos + d * 6.0f;
        target.y += 1.0f;
        // The fields are set directly instead of through Init. This has to happen right after
        // creation, because the curve is built from them in the bullet's Start.
        curve->targetPos = target;
        curve->type = 0;
        curve->enemyType = 1;
        curve->attackType = 1;
        curve->speed = 1.5f;
        curve->damage = damage;
        curve->angle = 60.0f;
        tempBullet = curve;
    }
}

void DemonBossSpawnBullet::Update() {
    const float dt = engine::Time::deltaTime();
    if (limits_.Passed(transform()->position(), dt)) {
        engine::Destroy(gameObject());
        return;
    }
    calcTime += dt;
    // calcTime starts at 1.5, so the first volley comes after about 0.5 s, when the orb has glided
    // some 7.5 units at speed 15; the later ones follow 2 s apart.
    if (calcTime > 2.0f && spawnCnt > 0) {
        calcTime = 0.0f;
        --spawnCnt;
        Volley();
        if (spawnCnt == 5) moveSpeed = 1.0f;
        // The last volley switches the orb off but keeps the object 1 s for the effect; with
        // spawnCnt at 0 it neither fires nor moves in that time.
        if (spawnCnt == 0) {
            if (myCollider) myCollider->SetEnabled(false);
            SetShown(bulletEffect, false);
            SetShown(destroyEffect, true);
            engine::Destroy(gameObject(), 1.0f);
        }
    }
    if (spawnCnt > 0) {
        // The orb moves every frame, and frames and physics steps do not pair up: a body's move target set
        // twice before one physics step would drop a frame's move, so the object itself is moved.
        transform()->SetPosition(transform()->position() + transform()->forward() * dt * moveSpeed);
    }
}

void DemonBossSpawnBullet::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player")) HurtHero(1, damage, 1);
}
