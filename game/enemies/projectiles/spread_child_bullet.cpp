/*
 * Enables the collider from a coroutine begun in Start, leaving the flight to TempBullet; a
 * missing collider is skipped.
 */
#include "game/enemies/projectiles/spread_child_bullet.h"

#include "engine/physics/sphere_collider.h"

void SpreadChildBullet::Start() {
    TempBullet::Start();
    StartCoroutine(ColliderOn());
}

engine::Routine SpreadChildBullet::ColliderOn() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (engine::SphereCollider* c = myCollider.get()) c->SetEnabled(true);
}
