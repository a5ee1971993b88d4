#pragma once

#include <cstdint>
#include <string>

#include "game/account/record/stat_math.h"

// One of the 50 stat slots of the hero in use: a basic value and a flat and a percentage part per source,
// so that each source can be rebuilt or taken back without touching the others. Percentages are whole
// percentage points.
struct PlayerStatusInfo {
    int32_t statusIndex = 0;
    std::string statusName;
    int32_t statusBasic = 0;
    int32_t statusItem = 0;  // equipment
    int32_t statusItemP = 0;
    int32_t statusPartner = 0;  // owned heroes: milestones, three-star bonuses, five-star specials, skins
    int32_t statusPartnerP = 0;
    int32_t statusAbility = 0;  // talents
    int32_t statusAbilityP = 0;
    int32_t statusMastery = 0;  // masteries
    int32_t statusMasteryP = 0;
    int32_t statusRandom = 0;  // the current run
    int32_t statusRandomP = 0;
    // The flat switches of the worn items' random options (a value of 0 or less). Kept apart from
    // statusBasic, which the hero's base stats and the rebuild overwrite, so that neither loses them.
    int32_t statusOption = 0;

    // The flat sum (basic, options and every flat part) and the percentage sum (every percentage part), in 64
    // bits.
    int64_t FlatSum() const {
        return static_cast<int64_t>(statusBasic) + statusOption + statusItem + statusPartner + statusAbility +
               statusMastery + statusRandom;
    }
    int64_t PercentSum() const {
        return static_cast<int64_t>(statusItemP) + statusPartnerP + statusAbilityP + statusMasteryP +
               statusRandomP;
    }

    bool operator==(const PlayerStatusInfo&) const = default;
};
