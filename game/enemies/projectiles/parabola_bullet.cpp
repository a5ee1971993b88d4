/*
 * Flies three kinds of lobbed bullet along a precomputed arc and ends a burst with a short hit
 * display. InitBullet stores the arc through SetUp, Update moves the object with Step, and a
 * contact or an arc that cannot be flown leads to Hit. Two flags divide the work: hitting_ admits
 * one burst per throw, while onCollisionFlag, cleared in Hit, halts the flight. The arc state
 * lives in the fields of each class, which the shared functions reach through the pointers in
 * Flight.
 */
#include "game/enemies/projectiles/parabola_bullet.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/sphere_collider.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/bezier.h"

using namespace enemy_projectile;

namespace lobbed_bullet {

// Reads maxHeight and gravity, so both must hold their final values before InitBullet is called.
// The results are stored even for an invalid arc, so the caller has to check the answer.
bool SetUp(const Flight& f, const engine::Vector3& sP, const engine::Vector3& eP) {
    const ApexArc arc = ApexArc::Compute(sP, eP, *f.maxHeight, *f.gravity);
    *f.startPos = sP;
    *f.endPos = eP;
    *f.t = 0.0f;
    *f.tempX = arc.tempX;
    *f.tempY = arc.vy;
    *f.tempZ = arc.tempZ;
    *f.deltaTime = arc.deltaTime;
    return arc.valid;
}

// The position is worked out afresh from startPos and the total arc time, not added to the last
// position, so uneven frames build up no drift. Speed scales time and leaves the path alone: at
// speed 2, a frame of 0.02 s advances t by 0.04.
engine::Vector3 Step(const Flight& f, engine::Transform& object, engine::GameObject* shadow,
                     engine::GameObject* warningCircle) {
    *f.t += engine::Time::deltaTime() * *f.speed;
    ApexArc arc;
    arc.tempX = *f.tempX;
    arc.vy = *f.tempY;
    arc.tempZ = *f.tempZ;
    const engine::Vector3 p = arc.At(*f.startPos, *f.t, *f.gravity);
    const engine::Vector3 from = object.position();
    // A move of 0.00001 units or less (squared, 1e-10) gives no usable direction, so the old
    // rotation stays.
    if ((p - from).sqrMagnitude() > 1e-10f)
        object.SetRotation(engine::Quaternion::LookRotation(p - from, engine::Vector3::up));
    object.SetPosition(p);
    if (shadow)
        shadow->transform()->SetPositionAndRotation(engine::Vector3(p.x, 0.05f, p.z),
                                                    engine::Quaternion::identity);
    // Placing the circle every frame keeps it flat on the landing point while the bullet moves; at
    // 0.03 it lies just under the shadow at 0.05.
    if (warningCircle) {
        warningCircle->transform()->SetPositionAndRotation(engine::Vector3(f.endPos->x, 0.03f, f.endPos->z),
                                                           engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    }
    return p;
}

// A lobbed bullet that never meets the floor volume falls on below it (and one without pace hangs): it
// ends once it is far below the floor or has flown for the safety lifetime.
bool Ended(const engine::Vector3& p, float& flown) {
    // This time is not multiplied by the bullet's speed, which is why a bullet with speed 0 still
    // reaches the limit.
    flown += engine::Time::deltaTime();
    return p.y < ProjectileLimits::kMinHeight || flown > ProjectileLimits::kMaxLifetime;
}

}  // namespace lobbed_bullet

// ---- ParabolaBullet ----

lobbed_bullet::Flight ParabolaBullet::flight() {
    // The order must match the members of Flight: most are float pointers, so a swapped pair would
    // still compile and spoil the arc.
    return {&startPos, &endPos, &speed, &gravity, &tempX, &tempY, &tempZ, &maxHeight, &deltaTime, &t};
}

void ParabolaBullet::InitBullet(const engine::Vector3& sP, const engine::Vector3& eP, float flightSpeed) {
    const bool valid = lobbed_bullet::SetUp(flight(), sP, eP);
    speed = flightSpeed * StageSpeed();
    eff_hit_time = 2.0f;
    // A pooled bullet is thrown again through here. A hitting_ left over from its last burst would
    // make it ignore contacts, and an old flown_ would cut the new flight short.
    hitting_ = false;
    flown_ = 0.0f;
    if (enemyType == 1) {
        SetShown(eff_hit, false);
        SetShown(eff_bullet, true);
        SetShown(shadow, true);
        if (myCollider) myCollider->SetEnabled(true);
    }
    if (warningCircle) {
        warningCircle->transform()->SetPosition(engine::Vector3(eP.x, 0.03f, eP.z));
        warningCircle->SetActive(true);
    }
    // An arc that cannot be flown bursts where it is instead of flying NaN positions.
    if (!valid) {
        SetShown(warningCircle, false);
        hitting_ = true;
        StartCoroutine(Hit());
    }
}

void ParabolaBullet::Update() {
    if (!onCollisionFlag) {
        SetShown(warningCircle, false);
        return;
    }
    const engine::Vector3 p = lobbed_bullet::Step(flight(), *transform(), shadow.get(), warningCircle.get());
    a = p.x;
    b = p.y;
    c = p.z;
    if (lobbed_bullet::Ended(p, flown_)) {
        SetShown(warningCircle, false);
        if (enemyType != 0) {
            isUsed = false;
            gameObject()->SetActive(false);
        } else {
            engine::Destroy(gameObject());
        }
    }
}

void ParabolaBullet::OnTriggerEnter(engine::Collider& other) {
    // Cover is passed over before anything else is touched, so the warning circle stays on.
    if (other.CompareTag("Obstacle")) return;
    SetShown(warningCircle, false);
    if (hitting_) return;
    if (other.CompareTag("Player")) {
        HurtHero(enemyType, damage, 1);
    } else if (!other.CompareTag("Effects")) {
        return;
    }
    // Set before the coroutine starts, so a further contact during the hit display can neither
    // hurt the hero again nor start a second Hit.
    hitting_ = true;
    StartCoroutine(Hit());
}

engine::Routine ParabolaBullet::Hit() {
    if (soundType != 999) PlayBulletDestroy(soundType);
    SetShown(eff_hit, true);
    SetShown(eff_bullet, false);
    SetShown(shadow, false);
    if (myCollider) myCollider->SetEnabled(false);
    onCollisionFlag = false;
    co_await engine::WaitForSeconds{eff_hit_time};
    if (enemyType != 0) {
        isUsed = false;
        // InitBullet does not set this flag, so it is raised again before the bullet goes back to
        // the pool; otherwise the next throw would stand still.
        onCollisionFlag = true;
        gameObject()->SetActive(false);
    } else {
        engine::Destroy(gameObject());
    }
}

// ---- ParabolaBulletBoss ----

lobbed_bullet::Flight ParabolaBulletBoss::flight() {
    return {&startPos, &endPos, &speed, &gravity, &tempX, &tempY, &tempZ, &maxHeight, &deltaTime, &t};
}

void ParabolaBulletBoss::InitBullet(const engine::Vector3& sP, const engine::Vector3& eP, float flightSpeed) {
    const bool valid = lobbed_bullet::SetUp(flight(), sP, eP);
    speed = flightSpeed * StageSpeed();
    eff_hit_time = 2.0f;
    hitting_ = false;
    flown_ = 0.0f;
    if (!valid) {
        hitting_ = true;
        StartCoroutine(Hit());
    }
}

void ParabolaBulletBoss::Update() {
    if (!onCollisionFlag) return;
    const engine::Vector3 p = lobbed_bullet::Step(flight(), *transform(), shadow.get(), nullptr);
    // Unlike in ParabolaBullet, enemyType does not decide how the bullet ends: it is destroyed
    // here and in Hit, so no state is restored for another throw.
    if (lobbed_bullet::Ended(p, flown_)) engine::Destroy(gameObject());
}

void ParabolaBulletBoss::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Obstacle") || hitting_) return;
    if (other.CompareTag("Player")) {
        HurtHero(enemyType, damage, 1);
    } else if (!other.CompareTag("Effects")) {
        return;
    }
    hitting_ = true;
    StartCoroutine(Hit());
}

engine::Routine ParabolaBulletBoss::Hit() {
    if (hit_audio && hit_clip && !EffectsMuted()) hit_audio->PlayOneShot(hit_clip);
    SetShown(eff_hit, true);
    SetShown(eff_bullet, false);
    SetShown(shadow, false);
    if (myCollider) myCollider->SetEnabled(false);
    onCollisionFlag = false;
    co_await engine::WaitForSeconds{eff_hit_time};
    engine::Destroy(gameObject());
}

// ---- SpreadParabolaBullet ----

lobbed_bullet::Flight SpreadParabolaBullet::flight() {
    return {&startPos, &endPos, &speed, &gravity, &tempX, &tempY, &tempZ, &maxHeight, &deltaTime, &t};
}

void SpreadParabolaBullet::InitBullet(const engine::Vector3& sP, const engine::Vector3& eP,
                                      float flightSpeed) {
    const bool valid = lobbed_bullet::SetUp(flight(), sP, eP);
    speed = flightSpeed;  // not scaled by the stage speed
    hitting_ = false;
    flown_ = 0.0f;
    if (warningCircle) {
        warningCircle->transform()->SetPosition(engine::Vector3(eP.x, 0.03f, eP.z));
        warningCircle->SetActive(true);
    }
    if (!valid) {
        SetShown(warningCircle, false);
        hitting_ = true;
        StartCoroutine(Hit());
    }
}

void SpreadParabolaBullet::Update() {
    if (!onCollisionFlag) {
        SetShown(warningCircle, false);
        return;
    }
    const engine::Vector3 p = lobbed_bullet::Step(flight(), *transform(), shadow.get(), warningCircle.get());
    a = p.x;
    b = p.y;
    c = p.z;
    if (lobbed_bullet::Ended(p, flown_)) engine::Destroy(gameObject());
}

void SpreadParabolaBullet::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Obstacle")) return;
    SetShown(warningCircle, false);
    if (hitting_) return;
    if (other.CompareTag("Player")) {
        // A hit on the hero goes straight to Hit and releases no children; Burst is kept for the
        // floor volume and walls.
        HurtHero(enemyType, damage, 1);
        hitting_ = true;
        StartCoroutine(Hit());
    } else if (other.CompareTag("Effects") || other.CompareTag("Wall")) {
        hitting_ = true;
        Burst();
    }
}

void SpreadParabolaBullet::Burst() {
    engine::Transform* self = transform();
    const engine::Vector3 at = self->position();
    // Fixing the height at 0.5 gives the children the same start wherever the contact was. From a
    // contact at (4, 2, 6), pos is (4, 0.5, 6) and raised is (4, 1.5, 6); a lobbed child with d =
    // (1, 0, 0) then aims at (7, 0.5, 6).
    self->SetPosition(engine::Vector3(at.x, 0.5f, at.z));
    const engine::Vector3 pos = self->position();
    const engine::Vector3 raised = pos + engine::Vector3(0.0f, 1.0f, 0.0f);
    if (childBullet && type != 0) {
        engine::Vector3 d = engine::Random::RangeXZ(-1.0f, 1.0f, 0.0f, -1.0f, 1.0f).normalized();
        for (int32_t i = 0; i < ChildCnt; ++i) {
            // Each child turns on from the one before, starting at a random heading. Three
            // children fill the circle; with a ChildCnt of 4 the last would repeat the first one's
            // heading, as 4 x 120 = 360 + 120.
            d = TurnAboutUp(d, 120.0f);
            engine::GameObject* made =
                engine::Instantiate(*childBullet, raised, engine::Quaternion::identity);
            ParabolaBullet* child = made->GetComponent<ParabolaBullet>();
            if (!child) continue;
            child->InitBullet(raised, pos + d * 3.0f, 2.0f);
            child->damage = damage;
            child->enemyType = enemyType;
        }
    } else if (childBullet) {
        for (int32_t i = 0; i < ChildCnt; ++i) {
            engine::GameObject* made =
                engine::Instantiate(*childBullet, raised, engine::Quaternion::identity);
            TempBullet* child = made->GetComponent<TempBullet>();
            if (!child) continue;
            // Each child draws its own direction, so unlike the lobbed ones these are not evenly
            // spaced and may fly close together.
            const float r1 = engine::Random::Range(-1.0f, 1.0f);
            const float r2 = engine::Random::Range(-1.0f, 1.0f);
            child->UpdateDir(r1, 0.0f, r2);
            child->damage = damage;
            child->enemyType = enemyType;
            child->SetSpeed(1.0f);
        }
    }
    StartCoroutine(Hit());
}

engine::Routine SpreadParabolaBullet::Hit() {
    if (soundType != 999) PlayBulletDestroy(soundType);
    SetShown(eff_hit, true);
    SetShown(eff_bullet, false);
    SetShown(shadow, false);
    if (myCollider) myCollider->SetEnabled(false);
    onCollisionFlag = false;
    co_await engine::WaitForSeconds{2.0f};
    engine::Destroy(gameObject());
}
