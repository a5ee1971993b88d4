/*
 * Plays a timed series of charges and then hands the boss back to its controller. StartUltimate
 * stores the damage and starts the coroutine, which calls SpawnBullet for each charge. The
 * controller reference must be set by the time the volleys end, because the coroutine calls back
 * through it to bring on the boss's closing animation.
 */
#include "game/enemies/raid/tiger_boss_afterimage_ultimate.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/raid/tiger_boss_afterimage_bullet.h"
#include "game/enemies/raid/tiger_boss_controller.h"
#include "game/enemies/raid/tiger_boss_rules.h"
#include "game/hero/player_status.h"

void TigerBossAfterimageUltimate::StartUltimate(int32_t dmg, int32_t /*diff*/) {
    damage = dmg;
    StartCoroutine(UltimateCoroutine());
}

engine::Routine TigerBossAfterimageUltimate::UltimateCoroutine() {
    for (int32_t volley = 0; volley < 3; ++volley) {
        enemy_projectile::PlayWarningCircle();
        SpawnBullet(false);
        co_await engine::WaitForSeconds{attackDelay};
        enemy_projectile::PlayWarningCircle();
        SpawnBullet(false);
        // The upper bound is excluded, so the draw is 0 or 1 and half the volleys get a third,
        // aimed charge. With the default delays a volley takes 1.1 s with two charges and 1.45 s
        // with three.
        if (engine::Random::Range(0, 2) == 0) {
            co_await engine::WaitForSeconds{attackDelay};
            enemy_projectile::PlayWarningCircle();
            SpawnBullet(true);
        }
        co_await engine::WaitForSeconds{attackDelay2};
    }
    co_await engine::WaitForSeconds{endDelay};
    if (tigerBossController) tigerBossController->OnWarningCircle();
    co_await engine::WaitForSeconds{attackDelay2};
    if (tigerBossController) tigerBossController->EndAfterimageUltimateEffect();
}

void TigerBossAfterimageUltimate::SpawnBullet(bool aimed) {
    // Five sides and one excluded: the redraw ends with probability 4/5 or more each time.
    int32_t side = 0;
    do {
        side = engine::Random::Range(0, 5);
    } while (side == preIdx);
    switch (side) {
        case 0:
            spawnPos = engine::Vector3(engine::Random::Range(-5.3f, 5.3f), 0.1f, 45.0f);
            moveDir = engine::Vector3(0.0f, 0.0f, -1.0f);
            preIdx = 0;
            break;
        case 1:
            spawnPos = engine::Vector3(engine::Random::Range(-5.3f, 5.3f), 0.1f, -25.0f);
            moveDir = engine::Vector3(0.0f, 0.0f, 1.0f);
            preIdx = 1;
            break;
        case 2:
            spawnPos = engine::Vector3(23.0f, 0.1f, engine::Random::Range(-3.3f, 18.7f));
            moveDir = engine::Vector3(-1.0f, 0.0f, 0.0f);
            preIdx = 2;
            break;
        // Draws 3 and 4 both lead here, so the very first charge, with nothing excluded yet, comes
        // from a corner two times in five.
        default: {
            const int32_t point = engine::Random::Range(0, 4);
            const engine::Ref<engine::Transform>& at = diagonalTransforms[static_cast<size_t>(point)];
            spawnPos = at ? at->position() : engine::Vector3::zero;
            moveDir = at ? at->forward() : engine::Vector3(0.0f, 0.0f, -1.0f);
            preIdx = point;
            break;
        }
    }
    engine::Vector3 hero;
    const bool seen = roster::HeroPosition(hero);
    // Aiming replaces only the direction; the start point stays. Without a hero, or with one
    // exactly on the start point, the charge keeps the direction of its side.
    if (aimed && seen) {
        const engine::Vector3 to = hero - spawnPos;
        if (to.magnitude() > 0.00001f) moveDir = to.normalized();
    }
    engine::GameObject* made = roster::Spawn(bulletPrefab, spawnPos);
    tempBullet = made ? made->GetComponent<TigerBossAfterimageBullet>() : nullptr;
    if (!tempBullet) return;
    made->SetActive(true);
    const int32_t maxHp = PlayerStatus::instance ? PlayerStatus::instance->MaxHp() : 0;
    // The boss's plain damage is turned into a hit figure here, once per charge. The drawn delay
    // of 0.7 to 1.0 becomes a wait of 1.2 to 1.5 s in Init, so charges made together in rhythm do
    // not start in rhythm.
    tempBullet->Init(moveDir, tiger_rules::HitDamage(damage, maxHp, 10), engine::Random::Range(0.7f, 1.0f));
    ++spawned;
}
