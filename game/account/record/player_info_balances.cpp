// The record's steps on its currencies, mission counters, clears and mode entry counters.
#include <algorithm>
#include <limits>

#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"

namespace {

// Entry `index` of `list`, or null outside it.
template <typename T>
T* EntryAt(std::vector<T>& list, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<size_t>(index)];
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
    userRuby_ = userRuby_ > kMax - amount ? kMax : userRuby_ + amount;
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
    return list == Counter::Daily    ? userDailyMissionInfo_
           : list == Counter::Weekly ? userWeeklyMissionInfo_
                                     : userAchieveInfo_;
}

void PlayerInfo::CountMission(Counter list, int32_t index, int32_t amount) {
    if (int32_t* entry = EntryAt(MissionCounts(list), index)) *entry = stat_math::Add(*entry, amount);
}

void PlayerInfo::SetMissionCount(Counter list, int32_t index, int32_t value) {
    if (int32_t* entry = EntryAt(MissionCounts(list), index)) *entry = value;
}

void PlayerInfo::ClaimDailyMission(int32_t k) {
    userDailyMissionClear_ = static_cast<int32_t>(static_cast<uint32_t>(userDailyMissionClear_) | (1u << k));
}

void PlayerInfo::MarkMissionChestTaken(Counter list, int32_t chest) {
    if (chest < 0) return;
    std::vector<bool>& taken =
        list == Counter::Daily ? userDailyMissionRewardInfo_ : userWeeklyMissionRewardInfo_;
    if (static_cast<size_t>(chest) >= taken.size()) taken.resize(static_cast<size_t>(chest) + 1, false);
    taken[static_cast<size_t>(chest)] = true;
}

void PlayerInfo::SetDailyMissionClear(int32_t bits) {
    userDailyMissionClear_ = bits;
}

void PlayerInfo::ClaimWeeklyMission(int32_t k) {
    userWeeklyMissionClear_ =
        static_cast<int32_t>(static_cast<uint32_t>(userWeeklyMissionClear_) | (1u << k));
    userWeeklyMissionExp_ = stat_math::Add(userWeeklyMissionExp_, 1);
}

void PlayerInfo::AddAchieveRewardPaid(int32_t k, int32_t unit) {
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
    if (mystic_reward_bit_.size() <= bit) mystic_reward_bit_.resize(bit + 1, false);
    mystic_reward_bit_[bit] = true;
}

void PlayerInfo::MarkChapterRewardTaken(int32_t difficulty, int32_t bit) {
    if (bit < 0) return;
    std::vector<bool>& bits = difficulty == 1 ? hell_reward_bit_ : chapter_reward_bit_;
    if (static_cast<size_t>(bit) >= bits.size()) bits.resize(static_cast<size_t>(bit) + 1, false);
    bits[static_cast<size_t>(bit)] = true;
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
    if (anniversary_clear_.size() <= i) anniversary_clear_.resize(i + 1, false);
    anniversary_clear_[i] = true;
}

std::vector<int32_t>& PlayerInfo::ModeCounts(ModeCounter mode) {
    return mode == ModeCounter::Event ? eventModeCounts_
           : mode == ModeCounter::Top ? topModeCounts_
                                      : raidModeCounts_;
}

int32_t PlayerInfo::ModeCount(ModeCounter mode, int32_t slot) const {
    const std::vector<int32_t>& counts = mode == ModeCounter::Event ? eventModeCounts_
                                         : mode == ModeCounter::Top ? topModeCounts_
                                                                    : raidModeCounts_;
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
