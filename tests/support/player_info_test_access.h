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
    // the rest
    bool& isFirst = p.isFirst_;
    int32_t& calcVal = p.calcVal_;
    int32_t& calcPer = p.calcPer_;
    int32_t& userID = p.userID_;
    std::string& userNickname = p.userNickname_;
    int32_t& userMysticCube = p.userMysticCube_;
    int32_t& userMysticCube_pity = p.userMysticCube_pity_;
    int32_t& userRaidToken = p.userRaidToken_;
    int32_t& goldKeyCount = p.goldKeyCount_;
    int32_t& rubyKeyCount = p.rubyKeyCount_;
    int32_t& summonCard = p.summonCard_;
    int32_t& clear_ticket = p.clear_ticket_;
    int32_t& skill_reset_ticket = p.skill_reset_ticket_;
    int32_t& special_login_cnt = p.special_login_cnt_;
    int32_t& special_login_clear = p.special_login_clear_;
    std::vector<bool>& special_shop_flags = p.special_shop_flags_;
    int32_t& tutorial_index = p.tutorial_index_;
    int32_t& playerAttackType = p.playerAttackType_;
    int32_t& playerWeaponType = p.playerWeaponType_;
    std::vector<int32_t>& userHeroTokenInfo = p.userHeroTokenInfo_;
    std::vector<int32_t>& userAbilityLevelInfo = p.userAbilityLevelInfo_;
    std::vector<int32_t>& userMasteryLevelInfo = p.userMasteryLevelInfo_;
    std::map<int32_t, ::userHeroInfo>& userHeroInfo = p.userHeroInfo_;
    std::map<int32_t, Mail>& userMail = p.userMail_;
    int32_t& captain_hero_index = p.captain_hero_index_;
    int32_t& nametag = p.nametag_;
    std::vector<int32_t>& userTopRewardCount = p.userTopRewardCount_;
    bool& isGotTax = p.isGotTax_;
    bool& isBuyDia = p.isBuyDia_;
    bool& isGotEnergy = p.isGotEnergy_;
    bool& isDailyRuby = p.isDailyRuby_;
    bool& isDailyDia = p.isDailyDia_;
    std::vector<int32_t>& userTaxRewardCount = p.userTaxRewardCount_;
    std::vector<int32_t>& equippedItemInvenIdx = p.equippedItemInvenIdx_;
    int32_t& currentHeroIdx = p.currentHeroIdx_;
    int32_t& selectedChapterIdx = p.selectedChapterIdx_;
    int32_t& selectedChapterDifficulty = p.selectedChapterDifficulty_;
    int32_t& selectedGameMode = p.selectedGameMode_;
    int32_t& selectedEventDifficulty = p.selectedEventDifficulty_;
    engine::DateTime& lastAdsTime = p.lastAdsTime_;
    engine::DateTime& countStartTime = p.countStartTime_;
    engine::DateTime& serverTime = p.serverTime_;
    double& serverTimeReceivedAt = p.serverTimeReceivedAt_;
    engine::DateTime& lastLoginTime = p.lastLoginTime_;
    int32_t& attend_condition = p.attend_condition_;
    int32_t& attend_clear = p.attend_clear_;
    int32_t& package = p.package_;
    bool& isBuy_pass_special = p.isBuy_pass_special_;
    bool& isBuy_pass_premium = p.isBuy_pass_premium_;
    int32_t& seasonPass_Level = p.seasonPass_Level_;
    int32_t& seasonPass_Exp = p.seasonPass_Exp_;
    std::vector<bool>& seasonPass_Normal = p.seasonPass_Normal_;
    std::vector<bool>& seasonPass_Special = p.seasonPass_Special_;
    std::vector<bool>& seasonPass_Premium = p.seasonPass_Premium_;
    bool& seasonPass_daily_special = p.seasonPass_daily_special_;
    bool& seasonPass_daily_premium = p.seasonPass_daily_premium_;
    bool& seasonPass_daily_adventure = p.seasonPass_daily_adventure_;
    bool& seasonPass_daily_top = p.seasonPass_daily_top_;
    bool& seasonPass_daily_raid = p.seasonPass_daily_raid_;
    bool& lobby_highlight_event_special = p.lobby_highlight_event_special_;
    bool& lobby_highlight_event_draw = p.lobby_highlight_event_draw_;
    bool& lobby_highlight_mystic = p.lobby_highlight_mystic_;
    bool& lobby_highlight_golden = p.lobby_highlight_golden_;
    bool& lobby_alarm_seasonpass = p.lobby_alarm_seasonpass_;
    bool& lobby_alarm_package = p.lobby_alarm_package_;
    bool& lobby_alarm_golden = p.lobby_alarm_golden_;
    bool& isDailyFreePack = p.isDailyFreePack_;
    std::vector<int32_t>& top_ranking = p.top_ranking_;
    std::vector<int32_t>& top_floor = p.top_floor_;
    std::array<std::optional<TopRankingInfo>, 3>& my_ranking = p.my_ranking_;
    std::array<std::optional<RaidRankingInfo>, 2>& my_ranking_raid = p.my_ranking_raid_;
    int32_t& ingame_ads_rubybox = p.ingame_ads_rubybox_;
    engine::DateTime& ads_time_gold = p.ads_time_gold_;
    engine::DateTime& ads_time_ruby = p.ads_time_ruby_;
    engine::DateTime& ads_time_hero = p.ads_time_hero_;
    int32_t& ingameRubyReward = p.ingameRubyReward_;
    std::vector<int32_t>& selectedRaidHeroIdx = p.selectedRaidHeroIdx_;
    SquareHeroInfo& squareHeroInfo = p.squareHeroInfo_;
    std::vector<int32_t>& friendIds = p.friendIds_;
    std::vector<bool>& my_chroma = p.my_chroma_;
    std::vector<bool>& my_skin = p.my_skin_;
    std::map<int32_t, bool>& my_nametag = p.my_nametag_;
    int32_t& pvp_point = p.pvp_point_;
    std::optional<PvpVsInfo>& pvp_vs_info = p.pvp_vs_info_;
    int32_t& hero17PassiveValue = p.hero17PassiveValue_;
    int32_t& selected_hero_index = p.selected_hero_index_;
};
