/*
 * Hands out hero 17's shields by need. ShieldOrder refills disList with one entry per roster slot
 * and ranks them, and UseHeroActive walks that ranking, giving a shield to each living unit until
 * the shields run out.
 */
#include "game/pvp/heroes/pvp_hero17.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/units/pvp_hero_status.h"

bool PvpHero17::CanUseActive() {
    if (!myStatus || !myStatus->isLiving) return false;
    const PvpPlayerInfo* own = OwnSide();
    tempCnt = own ? own->GetSummonedHeroCnt() : 0;
    return tempCnt >= 1;
}

std::vector<int32_t> PvpHero17::ShieldOrder() {
    disList.clear();
    const PvpPlayerInfo* own = OwnSide();
    const bool mine = IsMine();
    const int32_t count = own ? own->HeroCount() : 0;
    for (int32_t i = 0; i < count; ++i) {
        const PvpHeroStatus* unit = own->Hero(i);
        if (unit && unit->isLiving) {
            disList.push_back({static_cast<float>(i),
                               static_cast<float>(unit->GetMaxHp() - unit->GetCurrentHp()),
                               unit->transform()->position().z});
        } else {
            disList.push_back({static_cast<float>(i), -1000.0f, mine ? -1000.0f : 1000.0f});
        }
    }
    std::stable_sort(disList.begin(), disList.end(), [mine](const auto& a, const auto& b) {
        // Missing 300 goes before missing 120. Among equals, z 5 goes before z 2 for the player's
        // side and after it for the opponent, which faces the other way; the stable sort leaves
        // full ties in slot order.
        if (a[1] != b[1]) return a[1] > b[1];
        return mine ? a[2] > b[2] : a[2] < b[2];
    });
    std::vector<int32_t> order;
    order.reserve(disList.size());
    for (const auto& entry : disList) order.push_back(static_cast<int32_t>(entry[0]));
    return order;
}

bool PvpHero17::UseHeroActive() {
    if (!myStatus || !myStatus->isLiving || isOnActive) return false;
    shieldCnt = kShields;
    shieldValue = static_cast<int32_t>(static_cast<float>(myStatus->GetMaxHp()) * 0.2f);
    const PvpPlayerInfo* own = OwnSide();
    // Without an own side the cap is 0 and the order is empty, so own is not dereferenced in the
    // loop.
    shieldCnt = std::min(shieldCnt, own ? own->GetSummonedHeroCnt() : 0);
    for (const int32_t slot : ShieldOrder()) {
        if (shieldCnt < 1) break;
        // Empty slots and dead units sort last, but a unit above its maximum health (missing less
        // than -1000) would sort below them: only living units take a shield and count as one.
        PvpHeroStatus* unit = own->Hero(slot);
        if (!unit || !unit->isLiving) continue;
        unit->HeroActive17(shieldValue);
        shieldCnt -= 1;
    }
    return true;
}

void PvpHero17::DeadHero() {
    PvpHero::DeadHero();
}
