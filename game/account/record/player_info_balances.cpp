// The record's steps on its currencies, mission counters, clears and mode entry counters.
#include <algorithm>
#include <limits>

#include "game/account/record/player_info.h"
#include "game/account/record/record_lists.h"
#include "game/account/record/stat_math.h"

using record_lists::EntryAt;
using record_lists::MarkGrowing;

namespace {

// One of the three lists by its selector (0, 1, any other), for the const and the writing steps alike.
template <typename List>
List& OneOf(int32_t which, List& first, List& second, List& third) {
    // The result is a reference to the record's own list, so a write through it changes the
    // record; in a const method List deduces to a const vector.
    return which == 0 ? first : which == 1 ? second : third;
}

}  // namespace

void PlayerInfo::AddDiamonds(int32_t amount) {
    record_.userDiamond = stat_math::Add(record_.userDiamond, amount);
}

void PlayerInfo::SpendDiamondsFloored(int32_t price) {
    // Overspending ends at 0, not in debt: 30 diamonds less a price of 50 leave 0. The caller
    // isn't told of the shortfall.
    record_.userDiamond = std::max(0, record_.userDiamond - price);
}

void PlayerInfo::AddRubies(int64_t amount) {
    record_.userRuby += amount;
}

void PlayerInfo::AddRubiesSaturated(int64_t amount) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // The room left is compared before adding, since a signed sum past the maximum is undefined.
    // With the balance 5 below kMax and an amount of 10, the balance exceeds kMax - 10 and the
    // result is kMax.
    record_.userRuby = amount > 0 && record_.userRuby > kMax - amount ? kMax : record_.userRuby + amount;
}

void PlayerInfo::SpendRubiesFloored(int64_t price) {
    record_.userRuby = std::max<int64_t>(0, record_.userRuby - price);
}

void PlayerInfo::SetEnergyBalance(int32_t energy) {
    record_.userEnergy = energy;
}

void PlayerInfo::RaiseMaxEnergy(int32_t amount) {
    record_.maxEnergy = stat_math::Add(record_.maxEnergy, amount);
}

void PlayerInfo::SetLevel(int32_t level, int32_t exp) {
    record_.userLevel = level;
    record_.userExp = exp;
}

std::vector<int32_t>& PlayerInfo::MissionCounts(Counter list) {
    return OneOf(list == Counter::Daily    ? 0
                 : list == Counter::Weekly ? 1
                                           : 2,
                 record_.userDailyMissionInfo, record_.userWeeklyMissionInfo, record_.userAchieveInfo);
}

void PlayerInfo::CountMission(Counter list, int32_t index, int32_t amount) {
    std::vector<int32_t>& counts = MissionCounts(list);
    record_lists::AddAt(counts, index, amount);
    // The screens count every action of the day, but the backend keeps these missions as done or not and
    // the next login reads 1: counted on past 1, the progress would fall back at that login. The count
    // stops at 1, which is all these missions need.
    if (list == Counter::Daily && DailyMissionIsFlag(index)) {
        // The cap follows the addition: an entry at 0 raised by 3 stands at 3 for a moment, then
        // at 1. Weekly and achievement counts stay uncapped, even at the same index.
        if (int32_t* entry = EntryAt(counts, index)) *entry = std::min(*entry, 1);
    }
}

void PlayerInfo::SetMissionCount(Counter list, int32_t index, int32_t value) {
    if (int32_t* entry = EntryAt(MissionCounts(list), index)) *entry = value;
}

void PlayerInfo::ClaimDailyMission(int32_t k) {
    record_.userDailyMissionClear = record_lists::WithBit(record_.userDailyMissionClear, k);
}

void PlayerInfo::MarkMissionChestTaken(Counter list, int32_t chest) {
    MarkGrowing(
        list == Counter::Daily ? record_.userDailyMissionRewardInfo : record_.userWeeklyMissionRewardInfo,
        chest);
}

// Replaces the whole set of claims, where ClaimDailyMission adds one bit; 0 wipes them all.
void PlayerInfo::SetDailyMissionClear(int32_t bits) {
    record_.userDailyMissionClear = bits;
}

void PlayerInfo::ClaimWeeklyMission(int32_t k) {
    record_.userWeeklyMissionClear = record_lists::WithBit(record_.userWeeklyMissionClear, k);
    // The experience rises on each call, whether or not bit k was already set, so one claim must
    // lead to exactly one call.
    record_.userWeeklyMissionExp = stat_math::Add(record_.userWeeklyMissionExp, 1);
}

void PlayerInfo::AddAchieveRewardPaid(int32_t k, int32_t unit) {
    if (k < 0) return;
    // Gaps fill with zeros: with two entries and k = 4 the list grows to five. The reference below
    // is taken only afterwards, because resize can move the storage.
    if (static_cast<size_t>(k) >= record_.userAchieveRewardInfo.size())
        record_.userAchieveRewardInfo.resize(static_cast<size_t>(k) + 1, 0);
    int32_t& paid = record_.userAchieveRewardInfo[static_cast<size_t>(k)];
    paid = stat_math::Add(paid, unit);
}

void PlayerInfo::SetMysticMissions(std::vector<int32_t> missions, std::vector<bool> rewardBits) {
    record_.mystic_mission = std::move(missions);
    record_.mystic_reward_bit = std::move(rewardBits);
}

void PlayerInfo::MarkMysticRewardTaken(size_t bit) {
    MarkGrowing(record_.mystic_reward_bit, static_cast<int64_t>(bit));
}

void PlayerInfo::MarkChapterRewardTaken(int32_t difficulty, int32_t bit) {
    MarkGrowing(difficulty == 1 ? record_.hell_reward_bit : record_.chapter_reward_bit, bit);
}

void PlayerInfo::RecordChapterClear(int32_t value) {
    // Keeps the furthest clear: 12 reported after 15 leaves 15. SetChapterClear overwrites
    // instead, so it can also lower the value.
    record_.chapter_clear = std::max(record_.chapter_clear, value);
}

void PlayerInfo::RecordHellClear(int32_t value) {
    record_.hell_clear = std::max(record_.hell_clear, value);
}

void PlayerInfo::SetChapterClear(int32_t value) {
    record_.chapter_clear = value;
}

void PlayerInfo::SetClearChapter(bool cleared) {
    record_.isClearChapter = cleared;
}

void PlayerInfo::AddSpecialTokens(int32_t amount) {
    record_.special_token = stat_math::Add(record_.special_token, amount);
}

// amount is added to the balance, while dailyAfter is the finished daily total and replaces the
// old one: 40 tokens with amount 5 and dailyAfter 15 end as 45 and 15.
void PlayerInfo::GrantDailySpecialTokens(int32_t amount, int32_t dailyAfter) {
    record_.special_token = stat_math::Add(record_.special_token, amount);
    record_.special_token_daily = dailyAfter;
}

void PlayerInfo::SetSpecialTokens(int32_t tokens, int32_t daily) {
    record_.special_token = tokens;
    record_.special_token_daily = daily;
}

void PlayerInfo::SetSideStory(std::vector<bool> clearBits, int32_t tokens, std::optional<bool> storyClear) {
    record_.anniversary_clear = std::move(clearBits);
    record_.anniversary_token = tokens;
    // Tests whether a value was passed, not what it is: an empty optional keeps the stored flag,
    // while one holding false clears it.
    if (storyClear) record_.is_substory_clear = *storyClear;
}

void PlayerInfo::MarkAnniversaryClear(size_t i) {
    MarkGrowing(record_.anniversary_clear, static_cast<int64_t>(i));
}

std::vector<int32_t>& PlayerInfo::ModeCounts(ModeCounter mode) {
    // The enum's numeric value picks the list: 0 event, 1 top, anything else raid. Renumbering
    // ModeCounter would swap the lists here and in ModeCount.
    return OneOf(static_cast<int32_t>(mode), record_.eventModeCounts, record_.topModeCounts,
                 record_.raidModeCounts);
}

int32_t PlayerInfo::ModeCount(ModeCounter mode, int32_t slot) const {
    const std::vector<int32_t>& counts = OneOf(static_cast<int32_t>(mode), record_.eventModeCounts,
                                               record_.topModeCounts, record_.raidModeCounts);
    // A slot past the end reads as 0 and the list doesn't grow; only SetModeCount and
    // FillModeCounts lengthen it.
    return slot >= 0 && static_cast<size_t>(slot) < counts.size() ? counts[static_cast<size_t>(slot)] : 0;
}

void PlayerInfo::SetModeCount(ModeCounter mode, int32_t slot, int32_t count) {
    if (slot < 0) return;
    std::vector<int32_t>& counts = ModeCounts(mode);
    if (static_cast<size_t>(slot) >= counts.size()) counts.resize(static_cast<size_t>(slot) + 1, 0);
    counts[static_cast<size_t>(slot)] = count;
}

void PlayerInfo::FillModeCounts(ModeCounter mode) {
    std::vector<int32_t>& counts = ModeCounts(mode);
    // Counts already stored and longer lists stay as they are: an event list of [4] becomes [4, 0,
    // 0].
    const size_t filled = mode == ModeCounter::Raid ? 2 : 3;
    if (counts.size() < filled) counts.resize(filled, 0);
}
