/*
 * Runs the pod's whole life as one coroutine begun in Start. After a first wait the pod stops and
 * places its seeds, after a second it releases them, and three seconds later it destroys itself.
 */
#include "game/enemies/projectiles/blossom_seed.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

using namespace enemy_projectile;

void BlossomSeed::Start() {
    StartCoroutine(Sow());
}

engine::Routine BlossomSeed::Sow() {
    // Used for both waits, so the pod lasts about 5 seconds for enemytype 0 and 4 for other
    // values.
    const float hold = enemytype != 0 ? 0.5f : 1.0f;
    co_await engine::WaitForSeconds{hold};
    if (enemytype != 0) PlayWarningCircle();
    isStop = true;
    const engine::Vector3 pod = transform()->position();
    // Starting from the pod's position gives the first seed a target even if no hero position is
    // written.
    engine::Vector3 hero = pod;
    HeroPosition(hero);
    for (size_t i = 0; i < seedArr.size(); ++i) {
        TempBullet* seed = seedArr[i].get();
        if (!seed) continue;
        calcVec3 = i == 0 ? engine::Vector3(hero.x, 0.0f, hero.z)
                          : engine::Vector3(pod.x, 0.0f, pod.z) +
                                engine::Random::RangeXZ(-5.5f, 5.5f, 0.0f, -8.5f, 8.5f);
        seed->transform()->SetPositionAndRotation(
            calcVec3 + engine::Vector3(0.0f, 70.0f, 0.0f),
            engine::Quaternion::LookRotation(engine::Vector3::down, engine::Vector3::forward));
        // Set before activation so that the seed hangs until the release loop clears it.
        seed->isStop = true;
        seed->gameObject()->SetActive(true);
        if (seed->shadow) {
            seed->shadow->transform()->SetPosition(engine::Vector3(calcVec3.x, 1.0f, calcVec3.z));
            seed->shadow->SetActive(true);
        }
    }
    co_await engine::WaitForSeconds{hold};
    for (auto& ref : seedArr) {
        TempBullet* seed = ref.get();
        if (!seed) continue;
        seed->isStop = false;
        seed->damage = damage;
        seed->enemyType = enemyType;
        seed->SetSpeed(8.0f);
        SetShown(seed->shadow, false);
        if (enemytype == 1) seed->SetIsSlow();
    }
    co_await engine::WaitForSeconds{3.0f};
    engine::Destroy(gameObject());
}
