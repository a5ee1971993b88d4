/*
 * Throws a trap along an arc and swaps the flying bullet for the trap on landing. InitBomb stores
 * the throw and starts Flight, which waits for the shared arc routine and then calls Land unless
 * the limits removed the object.
 */
#include "game/enemies/projectiles/trap_bullet.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/sphere_collider.h"
#include "game/enemies/projectiles/thrown_arc.h"

using namespace enemy_projectile;

void TrapBullet::InitBomb(const engine::Vector3& sP, const engine::Vector3& eP, float value) {
    startPos = sP;
    endPos = eP;
    speed = value * StageSpeed();
    if (gameObject()->activeInHierarchy()) StartCoroutine(Flight());
}

engine::Routine TrapBullet::Flight() {
    bool removed = false;
    // The routine keeps references to shadowVec, limits_ and removed, so these must outlive it;
    // removed does, as a local of this waiting coroutine.
    engine::Routine arc = FlyThrownArc(transform(), ThrownArc{startPos, endPos, firingAngle, gravity, speed},
                                       shadow, shadowVec, limits_, removed);
    co_await arc;
    if (!removed) Land();
}

void TrapBullet::Land() {
    // Cleared first, so no contact during or after landing can hurt the hero through this
    // component.
    onCollisionFlag = false;
    engine::Transform* t = transform();
    t->SetRotation(engine::Quaternion::Euler(0.0f, static_cast<float>(engine::Random::Range(0, 360)), 0.0f));
    const engine::Vector3 at = t->position();
    if (shadow) {
        shadowVec = engine::Vector3(at.x, 0.03f, at.z);
        shadow->transform()->SetPosition(shadowVec);
        shadow->transform()->SetLocalRotation(engine::Quaternion::identity);
    }
    // The trap goes just under the shadow, at height 0.01 against 0.03.
    endPos = engine::Vector3(at.x, 0.01f, at.z);
    if (myCollider) myCollider->SetEnabled(false);
    SetShown(bullet, false);
    if (engine::GameObject* landed = trap.get()) {
        landed->SetActive(true);
        landed->transform()->SetPosition(endPos);
    }
    SetEnabled(false);
}

void TrapBullet::OnTriggerEnter(engine::Collider& other) {
    if (onCollisionFlag && other.CompareTag("Player")) HurtHero(enemyType, damage, -1);
}
