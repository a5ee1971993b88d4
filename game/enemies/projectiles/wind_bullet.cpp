/*
 * Holds the contact rules that both kinds of gust share, and the timed life of the plain one. A
 * wall only sets isStop, so the gust stays in place and Stay goes on hurting the hero until Blow
 * destroys it.
 */
#include "game/enemies/projectiles/wind_bullet.h"

#include "engine/core/object.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"

using namespace enemy_projectile;

namespace gust {

void Enter(TempBullet& gust, engine::Collider& other) {
    if (other.CompareTag("Player"))
        HurtHero(1, gust.damage, -1);
    else if (other.CompareTag("Wall"))
        gust.isStop = true;
}

void Stay(TempBullet& gust, engine::Collider& other) {
    if (other.CompareTag("Player")) HurtHero(1, gust.damage, -1);
}

}  // namespace gust

void WindBullet::Start() {
    TempBullet::Start();
    // Off from the first frame until Blow switches it on, so a hero standing at the spawn point
    // has 0.05 s before contact counts.
    if (engine::CapsuleCollider* c = myCollider.get()) c->SetEnabled(false);
    StartCoroutine(Blow());
}

engine::Routine WindBullet::Blow() {
    co_await engine::WaitForSeconds{0.05f};
    if (engine::CapsuleCollider* c = myCollider.get()) c->SetEnabled(true);
    co_await engine::WaitForSeconds{4.4f};
    engine::Destroy(gameObject());
}

void WindBullet::OnTriggerEnter(engine::Collider& other) {
    gust::Enter(*this, other);
}

void WindBullet::OnTriggerStay(engine::Collider& other) {
    gust::Stay(*this, other);
}
