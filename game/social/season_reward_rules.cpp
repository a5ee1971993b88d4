/*
 * Holds the season reward tables, picks the PvP name tags out of the design table, and writes
 * place ranges as text. The ruby and token tables are built once, on first use, and handed out by
 * reference. Name-tag rows are made anew from the given map, and PvpNametagOf then searches those
 * rows.
 */
#include "game/social/season_reward_rules.h"

#include "engine/text/format.h"

namespace season_reward_rules {

const std::vector<TowerReward>& TowerRewards() {
    static const std::vector<TowerReward> rows = {
        {{1, 1}, 3000, 30}, {{2, 3}, 2000, 20}, {{4, 10}, 1000, 10}, {{11, 0}, 500, 5}};
    return rows;
}

const std::vector<PvpRubyReward>& PvpRubyRewards() {
    static const std::vector<PvpRubyReward> rows = {
        {14, {1, 1}, 30000}, {14, {2, 5}, 25000}, {14, {6, 10}, 20000}, {14, {11, 0}, 15000}, {13, {}, 12000},
        {12, {}, 10000},     {11, {}, 9000},      {10, {}, 8000},       {9, {}, 7000},        {8, {}, 6000},
        {7, {}, 5000},       {6, {}, 4000},       {5, {}, 3500},        {4, {}, 3000},        {3, {}, 2500},
        {2, {}, 2000},       {1, {}, 1500},       {0, {}, 1000}};
    return rows;
}

// The map runs in ascending key order, so the best tag is the one with the highest key. With PvP
// keys 5, 8 and 12, place 1 gets 12 and places 2 to 10 get 8.
std::vector<PvpNametagReward> PvpNametagRewards(const std::map<int32_t, NameTagInfo>& nametags) {
    std::vector<int32_t> pvp;
    for (const auto& [key, info] : nametags) {
        if (info.nametag_type == kPvpNametagKind) pvp.push_back(key);
    }
    std::vector<PvpNametagReward> rows;
    if (!pvp.empty()) rows.push_back({{1, 1}, pvp.back()});
    if (pvp.size() >= 2) rows.push_back({{2, 10}, pvp[pvp.size() - 2]});
    return rows;
}

int32_t PvpNametagOf(const std::vector<PvpNametagReward>& rows, int32_t place) {
    for (const PvpNametagReward& row : rows) {
        if (place >= row.places.first && (row.places.last == 0 || place <= row.places.last))
            return row.nametag;
    }
    return -1;
}

std::string PlaceText(const PlaceRange& places, const std::string& one, const std::string& span,
                      const std::string& from) {
    // The open range must be tested first: {11, 0} would otherwise be written as a span from 11 to
    // 0.
    if (places.last == 0) return engine::Format(from, places.first);
    if (places.last == places.first) return engine::Format(one, places.first);
    return engine::Format(span, places.first, places.last);
}

}  // namespace season_reward_rules
