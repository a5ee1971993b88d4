/*
 * Flies as a plain TempBullet until the coroutine begun in Start stops it and spawns the children.
 * Each child takes over damage and enemyType but flies at its own speed of 1.3.
 */
#include "game/enemies/projectiles/buckshot_bullet.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "game/enemies/projectiles/bezier.h"

using namespace enemy_projectile;

void BuckshotBullet::Start() {
    TempBullet::Start();
    StartCoroutine(Burst());
}

engine::Routine BuckshotBullet::Burst() {
    co_await engine::WaitForSeconds{engine::Random::Range(0.2f, 0.35f)};
    // Stopped before the position is read, so the children start where the bullet comes to rest.
    StopBullet();
    PlayBulletDestroy(13);
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 facing = transform()->forward();
    const float turns[] = {20.0f, -20.0f, 0.0f};
    for (float turn : turns) {
        // Without a template the bullet still stops and is removed, but releases nothing.
        if (!childBullet) break;
        engine::GameObject* made = engine::Instantiate(*childBullet, at, engine::Quaternion::identity);
        TempBullet* child = made->GetComponent<TempBullet>();
        if (!child) continue;
        child->UpdateDir(TurnAboutUp(facing, turn));
        child->SetSpeed(1.3f);
        child->damage = damage;
        child->enemyType = enemyType;
    }
    engine::Destroy(gameObject(), 1.0f);
}
