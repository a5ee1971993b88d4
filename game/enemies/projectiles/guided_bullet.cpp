/*
 * Adds a homing phase to the base bullet by rewriting dir in ten timed corrections, after which
 * dir is left alone.
 */
#include "game/enemies/projectiles/guided_bullet.h"

#include <algorithm>

#include "engine/core/transform.h"

using namespace enemy_projectile;

void GuidedBullet::Start() {
    TempBullet::Start();
    StartCoroutine(Trace());
}

engine::Routine GuidedBullet::Trace() {
    co_await engine::WaitForSeconds{a};
    for (int32_t c = 0; c < 10; ++c) {
        engine::Vector3 hero;
        if (HeroPosition(hero)) {
            engine::Vector3 to = hero - transform()->position();
            to.y = 0.0f;
            const engine::Vector3 target = to.normalized();
            const float f = std::clamp(static_cast<float>(c) / 75.0f + 0.3f, 0.0f, 1.0f);
            // The target is flat, so any vertical part of dir shrinks too: 0.5 becomes 0.35 at the
            // first correction, where f is 0.3.
            dir = dir + (target - dir) * f;
            Face(dir);
        }
        co_await engine::WaitForSeconds{traceDelay};
    }
}
