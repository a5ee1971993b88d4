#pragma once

#include <cstdint>
#include <vector>

#include "game/account/record/player_info.h"
#include "game/account/record/player_status_info.h"

// Test set-ups that need stat slots or scroll counts the record's steps would never produce (a hero's
// scripted attack, a short scroll list) write them through here. Game code has no such way in.
struct PlayerInfoTestAccess {
    // Slot `index` (0 to 49) of the record's stat slots.
    static PlayerStatusInfo& Slot(PlayerInfo& player, int32_t index) {
        return player.statusInfo_.at(static_cast<size_t>(index));
    }
    // The same as a pointer, or null outside 0 to 49.
    static PlayerStatusInfo* Status(PlayerInfo& player, int32_t index) {
        if (index < 0 || static_cast<size_t>(index) >= player.statusInfo_.size()) return nullptr;
        return &player.statusInfo_[static_cast<size_t>(index)];
    }
    // The record's scroll counts as they are stored, for set-ups of an unfilled or short list.
    static std::vector<int32_t>& Scrolls(PlayerInfo& player) { return player.userScrollInfo_; }
};

// Test set-ups that need a record field at a value the record's steps would not give it in one step (an
// account part-way through a season, a count left by an earlier day) write it through here:
// `PlayerInfoFields(player).userDiamond = 50;`. Each member is the record's own field; game code has no such
// way in, so only the record's steps change the record there.
struct PlayerInfoFields {
    explicit PlayerInfoFields(PlayerInfo& player) : p(player) {}
    PlayerInfo& p;
    // currencies, counters, clears
    int64_t& userGold = p.userGold_;
    int64_t& userRuby = p.userRuby_;
    int32_t& userDiamond = p.userDiamond_;
    int32_t& userEnergy = p.userEnergy_;
    int32_t& maxEnergy = p.maxEnergy_;
    int32_t& userExp = p.userExp_;
    int32_t& userLevel = p.userLevel_;
    std::vector<int32_t>& userDailyMissionInfo = p.userDailyMissionInfo_;
    std::vector<bool>& userDailyMissionRewardInfo = p.userDailyMissionRewardInfo_;
    int32_t& userDailyMissionExp = p.userDailyMissionExp_;
    int32_t& userDailyMissionClear = p.userDailyMissionClear_;
    std::vector<int32_t>& userWeeklyMissionInfo = p.userWeeklyMissionInfo_;
    std::vector<bool>& userWeeklyMissionRewardInfo = p.userWeeklyMissionRewardInfo_;
    int32_t& userWeeklyMissionExp = p.userWeeklyMissionExp_;
    int32_t& userWeeklyMissionClear = p.userWeeklyMissionClear_;
    std::vector<int32_t>& userAchieveInfo = p.userAchieveInfo_;
    std::vector<int32_t>& userAchieveRewardInfo = p.userAchieveRewardInfo_;
    std::vector<int32_t>& mystic_mission = p.mystic_mission_;
    std::vector<bool>& mystic_reward_bit = p.mystic_reward_bit_;
    int32_t& chapter_clear = p.chapter_clear_;
    int32_t& hell_clear = p.hell_clear_;
    std::vector<bool>& chapter_reward_bit = p.chapter_reward_bit_;
    std::vector<bool>& hell_reward_bit = p.hell_reward_bit_;
    std::vector<bool>& chapter_special_bit = p.chapter_special_bit_;
    std::vector<bool>& hell_special_bit = p.hell_special_bit_;
    int32_t& special_token = p.special_token_;
    int32_t& special_token_daily = p.special_token_daily_;
    std::vector<bool>& anniversary_clear = p.anniversary_clear_;
    int32_t& anniversary_token = p.anniversary_token_;
    bool& is_substory_clear = p.is_substory_clear_;
    bool& isClearChapter = p.isClearChapter_;
    std::vector<int32_t>& eventModeCounts = p.eventModeCounts_;
    std::vector<int32_t>& topModeCounts = p.topModeCounts_;
    std::vector<int32_t>& raidModeCounts = p.raidModeCounts_;
    int32_t& pvpModeCount = p.pvpModeCount_;
    // end of currencies, counters, clears
};

