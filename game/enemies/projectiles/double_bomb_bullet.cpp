/*
 * The second bomb is thrown in two cases: when the first finishes its arc, or when it touches
 * something tagged Effects on the way. Other contacts just explode it, and low cover is ignored.
 */
#include "game/enemies/projectiles/double_bomb_bullet.h"

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"

using namespace enemy_projectile;

void DoubleBombBullet::InitBomb() {
    PlayEnemyAttack(14);
    engine::Vector3 hero;
    // With no template or no hero position, just the attack sound is played.
    if (!bullet || !HeroPosition(hero)) return;
    const engine::Vector3 from = launchPoint ? launchPoint->position() : transform()->position();
    const engine::Vector3 at(from.x, 1.0f, from.z);
    engine::GameObject* made = engine::Instantiate(*bullet, at, engine::Quaternion::identity);
    Bomb* second = made->GetComponent<Bomb>();
    if (!second) second = made->GetComponentInChildren<Bomb>(true);
    if (!second) return;
    second->InitBomb(at, hero, type, 0.5f, 1.5f);
    second->damage = damage;
    second->enemyType = enemyType;
}

void DoubleBombBullet::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Obstacle") || !onCollisionFlag) return;
    Explosion();
    if (other.CompareTag("Effects")) InitBomb();
}

engine::Routine DoubleBombBullet::SimulateBomb() {
    bool removed = false;
    co_await FlyArc(removed);
    // A bomb removed in flight, or one whose onCollisionFlag is off by now, neither throws nor
    // explodes here.
    if (removed || !onCollisionFlag) co_return;
    InitBomb();
    Explosion();
}
