#include "game/enemies/projectiles/wave_bullet.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"

using namespace enemy_projectile;

void WaveBullet::Start() {
    Face(dir);
    StartCoroutine(Grow());
}

engine::Routine WaveBullet::Grow() {
    // A growth step falls due every delayTime seconds; a frame longer than that makes every step that fell
    // due in it, so the wave grows at the same pace whatever the frame rate.
    float due = 0.0f;
    for (;;) {
        co_await engine::WaitForSeconds{delayTime};
        due += engine::Time::deltaTime();
        for (int32_t n = 0; n < kMaxStepsPerFrame && due >= delayTime; ++n) {
            due -= delayTime;
            engine::Transform* t = transform();
            if (t->localScale().x < 7.0f) t->SetLocalScale(t->localScale() + scaleVec);
        }
        if (!(delayTime > 0.0f)) due = 0.0f;
    }
}

void WaveBullet::OnTriggerEnter(engine::Collider& other) {
    if (contacted || other.CompareTag("Effects")) return;
    contacted = true;
    SetShown(hitEffect, true);
    if (other.CompareTag("Player")) HurtHero(enemyType, damage, -1);
    if (engine::Collider* c = bulletCollider.get()) c->SetEnabled(false);
    SetShown(shadow, false);
    isStop = true;
    SetShown(bulletEffect, false);
    if (soundType != 99) PlayBulletDestroy(soundType);
    engine::Destroy(gameObject(), 1.0f);
}
