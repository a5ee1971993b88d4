/*
 * Gathers what the chosen heroes bring to the raid and offers it to the hero code through hooks.
 * Awake reads the line-up first, then registers callbacks that read this object's fields when
 * called, so later changes are seen. They capture `this`, which is why OnDestroy has to take them
 * down again.
 */
#include "game/modes/raid_game_manager.h"

#include <cstdint>

#include "engine/storage/player_prefs.h"
#include "game/account/record/battle_hooks.h"
#include "game/account/record/player_info.h"
#include "game/hero/hero_raid_hooks.h"

// ---- the hero side of the raid ----

void RaidGameManager::Awake() {
    SetLineUp();
    // The battle stat snapshot reads the line-up's specials from the raid's manager.
    BattleHooks::raidHeroes.Set(this, [this]() -> std::optional<RaidHeroChoice> {
        return RaidHeroChoice{Hero16, HeroSkin9};
    });
    HeroRaidHooks::lineUpHasHero17.Set(this, [this] { return Hero17; });
    HeroRaidHooks::raidType.Set(this, [this] { return raidType; });
    HeroRaidHooks::setPlayerStatusInfo.Set(this,
                                           [this](int32_t att, int32_t hp) { SetPlayerStatusInfo(att, hp); });
    // Only the hero of the first slot is handled here; an empty line-up stores nothing.
    if (const PlayerInfo* record = PlayerInfo::instance; record && !record->selectedRaidHeroIdx.empty())
        StoreHeroPassiveKeys(record->selectedRaidHeroIdx[0]);
}

void RaidGameManager::OnDestroy() {
    BattleHooks::raidHeroes.Clear(this);
    HeroRaidHooks::lineUpHasHero17.Clear(this);
    HeroRaidHooks::raidType.Clear(this);
    HeroRaidHooks::setPlayerStatusInfo.Clear(this);
}

void RaidGameManager::SetLineUp() {
    // Cleared first, so a second call keeps no flag from an earlier line-up.
    Hero16 = Hero17 = HeroSkin9 = false;
    const PlayerInfo* record = PlayerInfo::instance;
    if (!record) return;
    for (const int32_t hero : record->selectedRaidHeroIdx) {
        if (hero == 16) Hero16 = true;
        if (hero == 17) Hero17 = true;
        if (hero == 14) {
            const userHeroInfo* owned = record->Hero(14);
            // Hero 14 alone is not enough; skin 9 must be the one worn when the line-up is read.
            if (owned && owned->heroSkin == 9) HeroSkin9 = true;
        }
    }
}

void RaidGameManager::SetPlayerStatusInfo(int32_t att, int32_t hp) {
    playerAtt = att;
    playerHp = hp;
}

void RaidGameManager::StoreHeroPassiveKeys(int32_t heroIdx) {
    if (heroIdx == 9) engine::PlayerPrefs::SetInt("Passive9", 1);
    if (heroIdx == 14) engine::PlayerPrefs::SetInt("Passive14", 1);
}
