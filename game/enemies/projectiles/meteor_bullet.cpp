/*
 * Runs a meteor as one timed coroutine, from warning to fall to impact to removal. InitBullet
 * stores the values and starts it, WarningTime sets the length of the first phase, and InReach
 * decides the hit at the moment of impact.
 */
#include "game/enemies/projectiles/meteor_bullet.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/enemies/framework/raid_boss_hooks.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_status.h"

float MeteorBullet::WarningTime(int32_t difficulty) {
    switch (difficulty) {
        case 3:
            return 0.3f;
        case 2:
            return 0.5f;
        case 1:
            return 0.75f;
        default:
            return 0.0f;
    }
}

bool MeteorBullet::InReach(const engine::Vector3& impact, const engine::Vector3& hero) {
    // Only the hero's height is replaced; the impact keeps its own. At impact height 0.03 the full
    // 3.2 units count across the ground, but at 1.03 only about 3.04 do.
    const engine::Vector3 ground(hero.x, kGroundHeight, hero.z);
    return engine::Vector3::Distance(ground, impact) <= kReach;
}

void MeteorBullet::InitBullet(int32_t dmg, int32_t _cnt, int32_t diff) {
    damage = dmg;
    cnt = _cnt;
    currentDifficulty = diff;
    // The fields above are replaced even on a repeat call, so a new damage value still applies if
    // it arrives before the impact.
    if (strike_) return;  // a meteor strikes once
    strike_ = StartCoroutine(StrikeCoroutine());
}

engine::Routine MeteorBullet::StrikeCoroutine() {
    // 1. The warning.
    enemy_projectile::PlayWarningCircle();
    enemy_projectile::SetShown(warningMark, true);
    // 2. The warning time of the difficulty.
    const float warning = WarningTime(currentDifficulty);
    if (warning > 0.0f) co_await engine::WaitForSeconds{warning};
    // 3. The fall.
    enemy_projectile::SetShown(bulletEffect, true);
    enemy_projectile::SetShown(warningMark, false);
    // With difficulty 3 and the default attackDelay, the impact comes 0.8 s after the start, and
    // the object goes 1.1 s after that.
    co_await engine::WaitForSeconds{attackDelay};
    // 4. The impact: one hit at most.
    RaidBossHooks::shake(0.2f);
    ++strikes;
    // The hero's position is read only now, so leaving the marked spot in time avoids the hit.
    // Without a hero the shake and the sound still happen.
    if (PlayerStatus* hero = PlayerStatus::instance) {
        if (InReach(transform()->position(), hero->transform()->position()))
            hero->Damaged(1, damage, 0, true, false, false);
    }
    if (SoundManager* sound = SoundManager::instance) sound->PlayRaidBossBullet(1);
    // 5. The effect plays out.
    co_await engine::WaitForSeconds{0.1f};
    co_await engine::WaitForSeconds{attackDelay};
    co_await engine::WaitForSeconds{attackDelay};
    engine::Destroy(gameObject());
}
