/*
 * Fires bullets from a standing emitter on a timer kept in FixedUpdate, all along the facing that
 * Init set. Once the count is used up, the safety lifetime passes or the stage moves on, End marks
 * the burst finished and schedules the removal.
 */
#include "game/enemies/projectiles/falcon_bullet.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "game/enemies/framework/temp_bullet.h"

using namespace enemy_projectile;

void FalconBullet::Init(int32_t dmg, int32_t max, const engine::Vector3& d) {
    damage = dmg;
    maxAttackCount = max;
    attackCount = 0;
    attackTime = engine::Random::Range(0.3f, 0.5f);
    isEnd = false;
    // A near-zero direction keeps the present facing, which is then the line of fire.
    if (d.sqrMagnitude() > 1e-10f) transform()->SetForward(d);
}

void FalconBullet::End(float delay) {
    isEnd = true;
    engine::Destroy(gameObject(), delay);
}

void FalconBullet::FixedUpdate() {
    calcTime += engine::Time::fixedDeltaTime();
    // Without this return, the steps during the removal delay would go on firing and call End
    // again.
    if (isEnd) return;
    // Shots fall due at multiples of attackTime: with 0.4 they come just after 0.4, 0.8 and 1.2 s,
    // at most one per step.
    if (calcTime > attackTime * static_cast<float>(attackCount + 1)) {
        if (bullet) {
            engine::GameObject* made =
                engine::Instantiate(*bullet, transform()->position(), engine::Quaternion::identity);
            if (TempBullet* b = made->GetComponent<TempBullet>()) {
                b->UpdateDir(transform()->forward());
                b->SetSpeed(3.0f);
                b->damage = damage;
                b->enemyType = 1;
                tempBullet = b;
            }
        }
        ++attackCount;
    }
    if (StageMovesToNextRoom()) {
        End(0.0f);
        return;
    }
    // At or past the count (a count of 0 or less would otherwise never be reached), or past the safety
    // lifetime, the burst ends.
    if (attackCount >= maxAttackCount || calcTime > ProjectileLimits::kMaxLifetime) {
        SetShown(bulletEffect, false);
        SetShown(hitEffect, true);
        End(1.0f);
    }
}
