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
    return which == 0 ? first : which == 1 ? second : third;
}

}  // namespace

void PlayerInfo::AddDiamonds(int32_t amount) {
    userDiamond_ = stat_math::Add(userDiamond_, amount);
}

void PlayerInfo::SpendDiamondsFloored(int32_t price) {
    userDiamond_ = std::max(0, userDiamond_ - price);
}

void PlayerInfo::AddRubies(int64_t amount) {
    userRuby_ += amount;
}

void PlayerInfo::AddRubiesSaturated(int64_t amount) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    userRuby_ = amount > 0 && userRuby_ > kMax - amount ? kMax : userRuby_ + amount;
}

void PlayerInfo::SpendRubiesFloored(int64_t price) {
    userRuby_ = std::max<int64_t>(0, userRuby_ - price);
}

void PlayerInfo::SetEnergyBalance(int32_t energy) {
    userEnergy_ = energy;
}

void PlayerInfo::RaiseMaxEnergy(int32_t amount) {
    maxEnergy_ = stat_math::Add(maxEnergy_, amount);
}

void PlayerInfo::SetLevel(int32_t level, int32_t exp) {
    userLevel_ = level;
    userExp_ = exp;
}

std::vector<int32_t>& PlayerInfo::MissionCounts(Counter list) {
    return OneOf(list == Counter::Daily    ? 0
                 : list == Counter::Weekly ? 1
                                           : 2,
                 userDailyMissionInfo_, userWeeklyMissionInfo_, userAchieveInfo_);
}

void PlayerInfo::CountMission(Counter list, int32_t index, int32_t amount) {
    record_lists::AddAt(MissionCounts(list), index, amount);
}

void PlayerInfo::SetMissionCount(Counter list, int32_t index, int32_t value) {
    if (int32_t* entry = EntryAt(MissionCounts(list), index)) *entry = value;
}

void PlayerInfo::ClaimDailyMission(int32_t k) {
    userDailyMissionClear_ = record_lists::WithBit(userDailyMissionClear_, k);
}

void PlayerInfo::MarkMissionChestTaken(Counter list, int32_t chest) {
    MarkGrowing(list == Counter::Daily ? userDailyMissionRewardInfo_ : userWeeklyMissionRewardInfo_, chest);
}

void PlayerInfo::SetDailyMissionClear(int32_t bits) {
    userDailyMissionClear_ = bits;
}

void PlayerInfo::ClaimWeeklyMission(int32_t k) {
    userWeeklyMissionClear_ = record_lists::WithBit(userWeeklyMissionClear_, k);
    userWeeklyMissionExp_ = stat_math::Add(userWeeklyMissionExp_, 1);
}

void PlayerInfo::AddAchieveRewardPaid(int32_t k, int32_t unit) {
    if (k < 0) return;
    if (static_cast<size_t>(k) >= userAchieveRewardInfo_.size())
        userAchieveRewardInfo_.resize(static_cast<size_t>(k) + 1, 0);
    int32_t& paid = userAchieveRewardInfo_[static_cast<size_t>(k)];
    paid = stat_math::Add(paid, unit);
}

void PlayerInfo::SetMysticMissions(std::vector<int32_t> missions, std::vector<bool> rewardBits) {
    mystic_mission_ = std::move(missions);
    mystic_reward_bit_ = std::move(rewardBits);
}

void PlayerInfo::MarkMysticRewardTaken(size_t bit) {
    MarkGrowing(mystic_reward_bit_, static_cast<int64_t>(bit));
}

void PlayerInfo::MarkChapterRewardTaken(int32_t difficulty, int32_t bit) {
    MarkGrowing(difficulty == 1 ? hell_reward_bit_ : chapter_reward_bit_, bit);
}

void PlayerInfo::RecordChapterClear(int32_t value) {
    chapter_clear_ = std::max(chapter_clear_, value);
}

void PlayerInfo::RecordHellClear(int32_t value) {
    hell_clear_ = std::max(hell_clear_, value);
}

void PlayerInfo::SetChapterClear(int32_t value) {
    chapter_clear_ = value;
}

void PlayerInfo::SetClearChapter(bool cleared) {
    isClearChapter_ = cleared;
}

void PlayerInfo::AddSpecialTokens(int32_t amount) {
    special_token_ = stat_math::Add(special_token_, amount);
}

void PlayerInfo::GrantDailySpecialTokens(int32_t amount, int32_t dailyAfter) {
    special_token_ = stat_math::Add(special_token_, amount);
    special_token_daily_ = dailyAfter;
}

void PlayerInfo::SetSpecialTokens(int32_t tokens, int32_t daily) {
    special_token_ = tokens;
    special_token_daily_ = daily;
}

void PlayerInfo::SetSideStory(std::vector<bool> clearBits, int32_t tokens, std::optional<bool> storyClear) {
    anniversary_clear_ = std::move(clearBits);
    anniversary_token_ = tokens;
    if (storyClear) is_substory_clear_ = *storyClear;
}

void PlayerInfo::MarkAnniversaryClear(size_t i) {
    MarkGrowing(anniversary_clear_, static_cast<int64_t>(i));
}

std::vector<int32_t>& PlayerInfo::ModeCounts(ModeCounter mode) {
    return OneOf(static_cast<int32_t>(mode), eventModeCounts_, topModeCounts_, raidModeCounts_);
}

int32_t PlayerInfo::ModeCount(ModeCounter mode, int32_t slot) const {
    const std::vector<int32_t>& counts =
        OneOf(static_cast<int32_t>(mode), eventModeCounts_, topModeCounts_, raidModeCounts_);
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
    const size_t filled = mode == ModeCounter::Raid ? 2 : 3;
    if (counts.size() < filled) counts.resize(filled, 0);
}
