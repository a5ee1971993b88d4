#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/account/ranking/pvp_tier.h"
#include "game/foundation/design_data/hero_design_records.h"

// What the seasons of the tower and of PvP pay their ranked players, as the season reward panels list
// it. The backend pays these through its ranking mails; the tables here are the client's copy, kept in
// step with the backend's claims by the tests that claim a mail for every row.
namespace season_reward_rules {

// A range of places of a season's ranking; `last` 0 means every place from `first` on.
struct PlaceRange {
    int32_t first = 0;
    int32_t last = 0;
};

// The tower's season: rubies and raid tokens by place.
struct TowerReward {
    PlaceRange places;
    int32_t ruby = 0;
    int32_t raidTokens = 0;
};
const std::vector<TowerReward>& TowerRewards();

// PvP's season rubies: by the tier of the final points, and within the top tier also by place (`places`
// first 0 for any place).
struct PvpRubyReward {
    int32_t tier = 0;
    PlaceRange places;
    int32_t ruby = 0;
};
// Top tier first, its places in order, then the lower tiers downwards.
const std::vector<PvpRubyReward>& PvpRubyRewards();

// PvP's season name tags: a name tag of the design's PvP kind by place.
struct PvpNametagReward {
    PlaceRange places;
    int32_t nametag = 0;  // key of the name-tag table
};
// The design's PvP name tags (kind 99) in table order, the last of them the best: place 1 gets the last,
// places 2 to 10 the one before it. Fewer than two PvP name tags give fewer rows.
std::vector<PvpNametagReward> PvpNametagRewards(const std::map<int32_t, NameTagInfo>& nametags);
// The name tag of a final place by those rows; -1 for none.
int32_t PvpNametagOf(const std::vector<PvpNametagReward>& rows, int32_t place);

// The ruby rows go by the PvP tiers of the one tier table.
inline constexpr int32_t kPvpTopTier = pvp_tier::kTopTier;
inline constexpr int32_t kPvpNametagKind = 99;

// A place range as a language table writes it: `one` for a single place ("{0}"), `span` for a closed
// range ("{0}", "{1}"), `from` for an open one ("{0}").
std::string PlaceText(const PlaceRange& places, const std::string& one, const std::string& span,
                      const std::string& from);

}  // namespace season_reward_rules
