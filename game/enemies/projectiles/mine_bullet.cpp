/*
 * Throws a mine along an arc, arms it where it lands and explodes it after a delay, unless the
 * hero touches it first. InitBomb starts Flight, which starts Arming, which ends in Explosion.
 * Contact in OnTriggerEnter stops that chain, and both endings meet in Burst, where burst_ lets
 * the ending run only once.
 */
#include "game/enemies/projectiles/mine_bullet.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/rendering/trail_renderer.h"
#include "game/enemies/projectiles/thrown_arc.h"

using namespace enemy_projectile;

namespace {
constexpr int32_t kHeroLayerMask = 1 << 11;
}

void MineBullet::InitBomb(const engine::Vector3& sP, const engine::Vector3& eP, float value) {
    startPos = sP;
    endPos = eP;
    // The stage speed is applied once at the throw, so later changes to it do not affect this
    // mine.
    speed = value * StageSpeed();
    moveContainer = StartCoroutine(Flight());
}

void MineBullet::Start() {
    materialPropertyBlock = std::make_unique<engine::MaterialPropertyBlock>();
}

engine::Routine MineBullet::Flight() {
    bool removed = false;
    engine::Routine arc = FlyThrownArc(transform(), ThrownArc{startPos, endPos, firingAngle, gravity, speed},
                                       shadow, shadowVec, limits_, removed);
    co_await arc;
    // The arc can end because the mine was removed or because it burst on the hero; arming must
    // not begin in either case.
    if (removed || burst_) co_return;
    container = StartCoroutine(Arming());
}

engine::Routine MineBullet::Arming() {
    if (!canExplosion) co_return;
    SetShown(myParticle, false);
    SetShown(myParticle2, true);
    // The fuse lasts explosionTime plus the extra second below.
    co_await engine::WaitForSeconds{explosionTime};
    co_await engine::WaitForSeconds{1.0f};
    Explosion();
}

void MineBullet::Explosion() {
    if (trailRenderer) trailRenderer->SetEnabled(false);
    const engine::Vector3 at = transform()->position();
    if (shadow) {
        shadowVec = engine::Vector3(at.x, 0.03f, at.z);
        shadow->transform()->SetPositionAndRotation(shadowVec, engine::Quaternion::identity);
    }
    // The blast reaches 1.5 units from the mine's centre and looks only at the hero layer.
    for (engine::Collider* hit : engine::Physics::OverlapSphere(at, 1.5f, kHeroLayerMask)) {
        (void)hit;
        HurtHero(enemyType, damage, 1);
    }
    Burst();
}

void MineBullet::Burst() {
    if (burst_) return;
    burst_ = true;
    PlayEnemyAttack(7);
    // The collider goes off at once because the object stays for another second while the effect
    // plays.
    if (myCollider) myCollider->SetEnabled(false);
    SetShown(shadow, false);
    SetShown(myParticle, false);
    SetShown(myParticle2, false);
    if (engine::GameObject* effect = bombEffect.get()) {
        effect->SetActive(true);
        // Sets a world rotation, so the effect lies flat however the mine was turned.
        effect->transform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    }
    engine::Destroy(gameObject(), 1.0f);
}

void MineBullet::OnTriggerEnter(engine::Collider& other) {
    if (burst_ || !other.CompareTag("Player")) return;
    // Both stages are stopped because Arming tests canExplosion only at its start; a mine already
    // counting down would otherwise still explode and hurt the hero again.
    StopCoroutine(moveContainer);
    StopCoroutine(container);
    canExplosion = false;
    HurtHero(enemyType, damage, -1);
    Burst();
}
