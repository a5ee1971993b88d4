/*
 * Init stores the aim, Start lays out the first cubic segment, and FixedUpdate walks along it with
 * t and appends the next one when t has passed 1. count is the index in posArr where the current
 * segment starts, so it grows by 3 each time. A contact sets isStop, which ends the flight.
 */
#include "game/enemies/projectiles/curve_bullet.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "game/enemies/projectiles/bezier.h"

using namespace enemy_projectile;

void CurveBullet::Init(const engine::Vector3& target, int32_t side) {
    targetPos = target;
    type = side;
}

// Adds two control points and an end point; the start is the entry already last in posArr. With a
// level direction and angle 45, the controls lie 2 units ahead and 2 to either side, and the end 4
// ahead.
void CurveBullet::AppendSegment(const engine::Vector3& from) {
    posArr.push_back(engine::Vector3(from.x + dir1.x * dis, 1.0f, from.z + dir1.z * dis));
    posArr.push_back(engine::Vector3(from.x + dir2.x * dis, 1.0f, from.z + dir2.z * dis));
    posArr.push_back(from + dir * 4.0f);
}

void CurveBullet::Start() {
    const engine::Vector3 pos = transform()->position();
    calcVec = engine::Vector3(pos.x, 0.0f, pos.z);
    dir = (targetPos - calcVec).normalized();
    if (bulletEffect && dir.sqrMagnitude() > 0.0f)
        bulletEffect->transform()->SetRotation(engine::Quaternion::LookRotation(dir));
    if (pivot && dir.sqrMagnitude() > 0.0f) pivot->SetRotation(engine::Quaternion::LookRotation(dir));
    const float first = type != 0 ? angle : -angle;
    // The two controls lie on opposite sides of the aim line, which bends each segment into an S.
    dir1 = TurnAboutUp(dir, first);
    dir2 = TurnAboutUp(dir, -first);
    // dir has length 1, or 0 when the target is the start itself; then dis is 0 and the points do
    // not spread. At 45 degrees dis is 2 / 0.707, about 2.83.
    dis = 4.0f * dir.magnitude() * 0.5f / std::cos(angle * engine::Mathf::Deg2Rad);
    if (!std::isfinite(dis)) dis = 0.0f;
    posArr.clear();
    posArr.push_back(pos);
    count = 0;
    AppendSegment(pos);
}

void CurveBullet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    if (limits_.Passed(transform()->position(), dt)) {
        engine::Destroy(gameObject());
        return;
    }
    if (isStop || posArr.size() < 4) return;
    if (t > 1.0f) {
        t = 0.0f;
        count += 3;
        // After the first segment count is 3: entry 3 is the old end and the new start, and the
        // append fills 4 to 6.
        const engine::Vector3 at = posArr[static_cast<size_t>(count)];
        transform()->SetPosition(at);
        AppendSegment(at);
        return;
    }
    const size_t k = static_cast<size_t>(count);
    transform()->SetPosition(CubicBezier(posArr[k], posArr[k + 1], posArr[k + 2], posArr[k + 3], t));
    // t grows by a fixed amount per physics step, not by dt, and more slowly near both ends; a
    // segment takes roughly 85 steps.
    if (t < 0.1f)
        t += 0.01f;
    else if (t > 0.97f)
        t += 0.007f;
    else
        t += 0.0125f;
    if (shadow) {
        const engine::Vector3 at = transform()->position();
        shadowPos = engine::Vector3(at.x, 0.05f, at.z);
        shadow->transform()->SetPosition(shadowPos);
    }
    if (StageMovesToNextRoom()) engine::Destroy(gameObject());
}

void CurveBullet::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Obstacle") || isStop) return;
    SetShown(hitEffect, true);
    if (other.CompareTag("Player")) HurtHero(enemyType, damage, attackType);
    if (bulletCollider) bulletCollider->SetEnabled(false);
    SetShown(shadow, false);
    isStop = true;
    SetShown(bulletEffect, false);
    // 999 means no sound.
    if (soundType != 999) PlayBulletDestroy(soundType);
    engine::Destroy(gameObject(), 1.0f);
}
