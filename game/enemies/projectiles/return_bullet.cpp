/*
 * Adds a return leg to the straight bullet: a wall contact reverses dir and hands over to Update,
 * which tests each frame's move against returnPos and counts the time since the turn. ended_ makes
 * the hero hit, the arrival and the timeout exclude one another. Init sets the return point but no
 * direction, and has to run before the first wall is met.
 */
#include "game/enemies/projectiles/return_bullet.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"

using namespace enemy_projectile;

namespace {
constexpr float kArrivalReach = 0.2f;

// The distance from p to the segment a-b.
float DistanceToSegment(const engine::Vector3& p, const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 ab = b - a;
    const float len2 = ab.sqrMagnitude();
    // A bullet that has not moved gives a segment without length, and the division below would be
    // by zero.
    if (len2 < 1e-12f) return engine::Vector3::Distance(p, a);
    float t = engine::Vector3::Dot(p - a, ab) / len2;
    // Clamping keeps the nearest point on the segment. With a (0,0,0), b (0,0,1) and p
    // (0.1,0,1.5), t falls from 1.5 to 1 and the distance is about 0.51, not 0.1.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return engine::Vector3::Distance(p, a + ab * t);
}
}  // namespace

void ReturnBullet::Init(int32_t dmg, int32_t kind, float value, const engine::Vector3& point) {
    damage = dmg;
    enemyType = kind;
    speed = value;
    returnPos = point;
}

// Makes the bullet inert without removing it; the callers set ended_ and choose the delay of the
// removal.
void ReturnBullet::Stop() {
    if (engine::Collider* c = bulletCollider.get()) c->SetEnabled(false);
    SetShown(shadow, false);
    SetShown(bulletEffect, false);
    isStop = true;
}

void ReturnBullet::OnTriggerEnter(engine::Collider& other) {
    if (ended_) return;
    if (other.CompareTag("Player")) {
        ended_ = true;
        SetShown(hitEffect, true);
        HurtHero(enemyType, damage, attackType, isSlowBullet);
        engine::Vector3 hero;
        if (hitEffect && HeroPosition(hero))
            hitEffect->transform()->SetPosition(hero + engine::Vector3(0.0f, 1.0f, 0.0f));
        Stop();
        if (soundType != 999) PlayBulletDestroy(soundType);
        engine::Destroy(gameObject(), type != 0 ? 0.0f : 1.0f);
    } else if (other.CompareTag("Wall") && !isReturn) {
        if (soundType != 999) PlayBulletDestroy(soundType);
        isReturn = true;
        UpdateDir(-dir);
        // The first check has to start at the turn: from an older position the segment could sweep
        // past returnPos and count as an arrival.
        lastCheck_ = transform()->position();
    }
}

void ReturnBullet::Update() {
    if (!isReturn || ended_) return;
    const engine::Vector3 at = transform()->position();
    // A frame longer than 0.2 units of flight could step over the point: the whole move since the last
    // check counts.
    const bool arrived = DistanceToSegment(returnPos, lastCheck_, at) <= kArrivalReach;
    lastCheck_ = at;
    returnTime_ += engine::Time::deltaTime();
    if (arrived) {
        ended_ = true;
        SetShown(returnEffect, true);
        Stop();
        engine::Destroy(gameObject(), type != 0 ? 0.0f : 2.0f);
    } else if (returnTime_ > destoryTime) {
        ended_ = true;
        engine::Destroy(gameObject());
    }
}
