/*
 * Start builds one quadratic curve from the bullet's position to targetPos, and FixedUpdate moves
 * along it as calcTime runs from 0 to 1. At the end of a curve changeDir decides between a return
 * to startPos and End. A hit on the hero also leads to End, and isStop keeps it from running
 * twice.
 */
#include "game/enemies/projectiles/curve_bullet2.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "game/enemies/projectiles/bezier.h"

using namespace enemy_projectile;

// Start reads these values once to build the curve, so they must be in place before the first
// frame.
void CurveBullet2::Init(const engine::Vector3& desPos, int32_t side, int32_t damge, int32_t kind,
                        float curveSpeed, float curveAngle) {
    targetPos = desPos;
    type = side;
    damage = damge;
    enemyType = kind;
    speed = curveSpeed;
    angle = curveAngle;
    attackType = 1;
}

void CurveBullet2::Start() {
    const engine::Vector3 pos = transform()->position();
    calcVec = engine::Vector3(pos.x, 0.0f, pos.z);
    dir = (targetPos - calcVec).normalized();
    if (bulletEffect && dir.sqrMagnitude() > 0.0f)
        bulletEffect->transform()->SetRotation(engine::Quaternion::LookRotation(dir));
    startPos = pos;
    dir1 = TurnAboutUp(dir, type == 0 ? angle : -angle);
    // Puts the control point level with the middle of the way. For a distance of 10 and angle 60,
    // dis is 10: the control lies 5 ahead and 8.66 to the side, and the curve itself swings out
    // half of that, about 4.33.
    dis = engine::Vector3::Distance(startPos, targetPos) * 0.5f / std::cos(angle * engine::Mathf::Deg2Rad);
    if (!std::isfinite(dis)) dis = 0.0f;
    posArr = {pos, engine::Vector3(pos.x + dir1.x * dis, 1.0f, pos.z + dir1.z * dis), targetPos};
}

void CurveBullet2::End() {
    isStop = true;
    SetShown(hitEffect, true);
    if (bulletCollider) bulletCollider->SetEnabled(false);
    SetShown(shadow, false);
    SetShown(bulletEffect, false);
    if (soundType != 999) PlayBulletDestroy(soundType);
    engine::Destroy(gameObject(), 1.0f);
}

void CurveBullet2::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    // Checked before isStop, so the limits also apply to a bullet that has already ended.
    if (limits_.Passed(transform()->position(), dt)) {
        engine::Destroy(gameObject());
        return;
    }
    if (isStop) return;
    if (calcTime > 1.0f) {
        if (changeDir > 0) {
            --changeDir;
            calcTime = 0.0f;
            const engine::Vector3 pos = transform()->position();
            // Seen from the far end, the negated direction puts the control on the other side of
            // the line, so the first return mirrors the way out.
            dir1 = -dir1;
            posArr = {pos, engine::Vector3(pos.x + dir1.x * dis, 1.0f, pos.z + dir1.z * dis), startPos};
        } else {
            End();
            return;
        }
    }
    transform()->SetPosition(QuadraticBezier(posArr[0], posArr[1], posArr[2], calcTime));
    // At speed 1.5 a curve takes about 0.67 s, whatever its length.
    calcTime += dt * speed;
    if (shadow) {
        const engine::Vector3 at = transform()->position();
        shadowPos = engine::Vector3(at.x, 0.05f, at.z);
        shadow->transform()->SetPosition(shadowPos);
    }
    if (StageMovesToNextRoom()) engine::Destroy(gameObject());
}

void CurveBullet2::OnTriggerEnter(engine::Collider& other) {
    if (isStop || !other.CompareTag("Player")) return;
    HurtHero(enemyType, damage, attackType);
    End();
}
