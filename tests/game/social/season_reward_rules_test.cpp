#include "game/social/season_reward_rules.h"

#include <gtest/gtest.h>

#include <map>

#include "game/account/ranking/pvp_tier.h"

namespace {

namespace rules = season_reward_rules;

NameTagInfo Tag(int32_t type) {
    NameTagInfo info;
    info.nametag_type = type;
    return info;
}

// The design's last PvP name tag goes to place 1, the one before it to places 2 to 10; other kinds are
// never a season reward, and a table with fewer PvP tags gives fewer rows.
TEST(SeasonRewardRules, PvpNametagsComeFromTheDesignsPvpKind) {
    const struct {
        std::map<int32_t, NameTagInfo> table;
        std::map<int32_t, int32_t> placeToTag;  // -1: no tag
    } cases[] = {
        {{{0, Tag(0)}, {3, Tag(99)}, {5, Tag(2)}, {7, Tag(99)}},
         {{1, 7}, {2, 3}, {10, 3}, {11, -1}, {0, -1}, {-1, -1}}},
        {{{4, Tag(99)}}, {{1, 4}, {2, -1}}},
        {{{1, Tag(1)}}, {{1, -1}}},
    };
    for (const auto& c : cases) {
        const auto rows = rules::PvpNametagRewards(c.table);
        for (const auto& [place, tag] : c.placeToTag)
            EXPECT_EQ(rules::PvpNametagOf(rows, place), tag) << place;
    }
}

// The ruby table's tiers have the points the tier icons are chosen by: each tier's floor and ceiling read
// back as that tier, one point below its floor as the tier under it.
TEST(SeasonRewardRules, TierPointRangesMatchTheTierIcons) {
    for (int32_t tier = 0; tier <= rules::kPvpTopTier; ++tier) {
        SCOPED_TRACE(tier);
        EXPECT_EQ(pvp_tier::TierOf(pvp_tier::TierFloor(tier)), tier);
        if (tier > 0) {
            EXPECT_EQ(pvp_tier::TierOf(pvp_tier::TierFloor(tier) - 1), tier - 1);
        }
        if (tier < rules::kPvpTopTier) {
            EXPECT_EQ(pvp_tier::TierOf(pvp_tier::TierCeiling(tier)), tier);
        }
    }
    // Every tier has exactly one ruby row but the top one, whose rows go by place from 1 without a gap.
    int32_t next = 1;
    for (const rules::PvpRubyReward& row : rules::PvpRubyRewards()) {
        if (row.tier != rules::kPvpTopTier) continue;
        EXPECT_EQ(row.places.first, next);
        next = row.places.last + 1;
    }
    EXPECT_EQ(next, 1) << "the top tier's last row is open-ended";
    EXPECT_EQ(rules::PvpRubyRewards().size(), static_cast<size_t>(rules::kPvpTopTier + 4));
}

TEST(SeasonRewardRules, PlaceRangesReadAsTheirLanguageSays) {
    const struct {
        rules::PlaceRange places;
        const char* text;
    } cases[] = {{{1, 1}, "#1"}, {{2, 3}, "#2-3"}, {{11, 0}, "#11+"}};
    for (const auto& c : cases) EXPECT_EQ(rules::PlaceText(c.places, "#{0}", "#{0}-{1}", "#{0}+"), c.text);
}

}  // namespace
