/*
 * Interrupts a TempBullet's flight once: a coroutine sets isStop, turns the bullet while it
 * stands, and clears isStop after the wait.
 */
#include "game/enemies/projectiles/stop_bullet.h"

#include "engine/core/random.h"
#include "engine/core/transform.h"

using namespace enemy_projectile;

void StopBullet::Start() {
    TempBullet::Start();
    StartCoroutine(Pause());
}

engine::Routine StopBullet::Pause() {
    co_await engine::WaitForSeconds{0.3f};
    isStop = true;
    engine::Vector3 next = dir;
    // The integer Range leaves out its upper bound, so it gives 0 or 1.
    if (engine::Random::Range(0, 2) == 1) {
        for (int32_t draw = 0; draw < kMaxDirectionDraws; ++draw) {
            randomDir = engine::Random::RangeXZ(-1.0f, 1.0f, 0.0f, -1.0f, 1.0f);
            if (randomDir.sqrMagnitude() >= 1e-10f) break;
        }
        next = randomDir;
    } else {
        engine::Vector3 hero;
        // Without a hero next is still dir, and the bullet resumes its old course.
        if (HeroPosition(hero)) next = hero - transform()->position();
    }
    // A zero direction keeps the course: UpdateDir would store it while the facing stayed.
    if (next.x * next.x + next.z * next.z >= 1e-10f) UpdateDir(next);
    co_await engine::WaitForSeconds{0.5f};
    isStop = false;
}
