#include "game/enemies/projectiles/grenade_bullet.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "game/enemies/framework/temp_bullet.h"

using namespace enemy_projectile;

void GrenadeBullet::Init(const engine::Vector3& des, int32_t damge) {
    target_ = des;
    desPos = des + engine::Vector3(0.0f, 20.0f, 0.0f);
    dir = (desPos - transform()->position()).normalized();
    damage = damge;
    if (warningCircle) {
        warningCircle->transform()->SetPosition(engine::Vector3(des.x, 0.05f, des.z));
        warningCircle->SetActive(true);
    }
    StartCoroutine(Rain());
}

void GrenadeBullet::Shoot(const engine::Vector3& facing, float speed) {
    if (!bullet) return;
    const engine::Vector3 at = transform()->position();
    engine::GameObject* made =
        engine::Instantiate(*bullet, at, engine::Quaternion::LookRotation(facing, engine::Vector3::forward));
    TempBullet* b = made->GetComponent<TempBullet>();
    if (!b) return;
    b->SetSpeed(speed);
    b->damage = damage;
    b->enemyType = 1;
    tempBullet = b;
}

engine::Routine GrenadeBullet::Rain() {
    ProjectileLimits limits;
    engine::Transform* t = transform();
    // The climb is straight, so it arrives once it has covered the distance to the hover point's column:
    // the 0.5-unit window alone is skipped over by a long frame (4 units at 0.1 s), so the distance passed
    // counts as arrival too, whatever the frame length.
    const engine::Vector3 start = t->position();
    const float toGo = std::hypot(desPos.x - start.x, desPos.z - start.z);
    const float horizontal = std::hypot(dir.x, dir.z);
    float passed = 0.0f;
    for (;;) {
        const engine::Vector3 at = t->position();
        if (std::fabs(at.x - desPos.x) <= 0.5f && std::fabs(at.z - desPos.z) <= 0.5f) break;
        // A climb with no direction (launched from the hover point's own column) would never arrive.
        if (dir.sqrMagnitude() == 0.0f || horizontal <= 0.0f) break;
        if (passed >= toGo) break;
        const float dt = engine::Time::deltaTime();
        t->SetPosition(at + dir * dt * 40.0f);
        passed += horizontal * dt * 40.0f;
        const engine::Vector3 now = t->position();
        if (shadow) {
            shadowVec = engine::Vector3(now.x, 0.04f, now.z);
            shadow->transform()->SetPositionAndRotation(shadowVec, engine::Quaternion::identity);
        }
        if (warningCircle)
            warningCircle->transform()->SetPosition(engine::Vector3(target_.x, 0.05f, target_.z));
        co_await engine::NextFrame{};
        if (StageMovesToNextRoom()) {
            engine::Destroy(gameObject());
            co_return;
        }
        // Past the hover point's column the grenade has arrived, even when it has flown out of bounds.
        if (passed < toGo && limits.Passed(t->position(), dt)) {
            engine::Destroy(gameObject());
            co_return;
        }
    }
    SetShown(warningCircle, false);
    const engine::Vector3 hover = t->position();
    t->SetPosition(engine::Vector3(desPos.x, hover.y, desPos.z));
    const int32_t volleys = engine::Random::Range(3, 7);
    for (int32_t v = 0; v < volleys; ++v) {
        const int32_t k = engine::Random::Range(3, 5);
        Shoot(engine::Vector3::down, engine::Random::Range(7.0f, 12.0f));
        for (int32_t i = 0; i < k; ++i) {
            const engine::Vector3 at = t->position();
            const engine::Vector3 aim =
                engine::Vector3(at.x, 1.0f, at.z) + engine::Random::RangeXZ(-1.5f, 1.5f, 0.0f, -1.5f, 1.5f);
            Shoot(aim - at, engine::Random::Range(5.0f, 12.0f));
        }
        co_await engine::WaitForSeconds{fireDelay};
    }
    SetShown(myParticle, false);
    if (!bombEffects.empty()) SetShown(bombEffects[0], true);
    engine::Destroy(gameObject(), 1.0f);
}
