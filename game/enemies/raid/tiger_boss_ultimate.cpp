/*
 * Runs a floor attack over nine tiles in two phases. StartUltimate picks the safe tile and shows
 * the warnings; StartAttack, called separately, swaps them for electric effects and tests the hero
 * once. The phases share safeIdx and damage, so the warnings must come first. The warning marks
 * also serve as the tile centres for the position tests.
 */
#include "game/enemies/raid/tiger_boss_ultimate.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/foundation/sound/sound_manager.h"

engine::Vector3 TigerBossUltimate::Centre(int32_t idx) const {
    // The index is not checked here; InTile does that before it calls.
    const engine::Ref<engine::GameObject>& mark = warningMarks[static_cast<size_t>(idx)];
    return mark ? mark->transform()->position() : engine::Vector3::zero;
}

bool TigerBossUltimate::InTile(int32_t idx, const engine::Vector3& at) const {
    if (idx < 0 || idx >= kTiles || !warningMarks[static_cast<size_t>(idx)]) return false;
    const engine::Vector3 c = Centre(idx);
    return std::fabs(at.x - c.x) <= kHalfX && std::fabs(at.z - c.z) <= kHalfZ;
}

void TigerBossUltimate::StartUltimate(int32_t dmg, const engine::Vector3& bossPosition) {
    damage = dmg;
    for (int32_t i = 0; i < kTiles; ++i) {
        // The first match wins, so a boss on a border shared by two tiles counts for the lower
        // index.
        if (InTile(i, bossPosition)) {
            bossIdx = i;
            break;
        }
    }
    // Nine tiles and one excluded: the redraw ends with probability 8/9 each time.
    do {
        safeIdx = engine::Random::Range(0, kTiles);
    } while (safeIdx == bossIdx);
    for (int32_t i = 0; i < kTiles; ++i)
        enemy_projectile::SetShown(warningMarks[static_cast<size_t>(i)], i != safeIdx);
    enemy_projectile::PlayWarningCircle();
}

void TigerBossUltimate::StartAttack() {
    attackCoroutine = StartCoroutine(AttackCoroutine());
}

engine::Routine TigerBossUltimate::AttackCoroutine() {
    if (SoundManager* sound = SoundManager::instance) sound->PlayRaidBossAttack2(4);
    for (int32_t i = 0; i < kTiles; ++i) {
        if (i == safeIdx) continue;
        enemy_projectile::SetShown(warningMarks[static_cast<size_t>(i)], false);
        enemy_projectile::SetShown(elecEffects[static_cast<size_t>(i)], true);
    }
    engine::Vector3 hero;
    // The test is against the safe tile, not the struck ones, so a hero outside all nine tiles is
    // hit as well. It runs once, so stepping off the safe tile afterwards costs nothing.
    if (roster::HeroPosition(hero) && !InTile(safeIdx, hero)) enemy_projectile::HurtHero(1, damage, 0);
    co_await engine::WaitForSeconds{1.0f};
    for (int32_t i = 0; i < kTiles; ++i)
        if (i != safeIdx) enemy_projectile::SetShown(elecEffects[static_cast<size_t>(i)], false);
    gameObject()->SetActive(false);
}

// Clears both the marks and the effects, since the call can come during the warnings or during the
// strike.
void TigerBossUltimate::OffUltimate() {
    for (int32_t i = 0; i < kTiles; ++i) {
        enemy_projectile::SetShown(warningMarks[static_cast<size_t>(i)], false);
        enemy_projectile::SetShown(elecEffects[static_cast<size_t>(i)], false);
    }
    // Left running, the strike would wake after its wait and switch the object off again, possibly
    // during a later use.
    StopCoroutine(attackCoroutine);
    gameObject()->SetActive(false);
}
