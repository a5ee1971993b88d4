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
        return player.record_.statusInfo.at(static_cast<size_t>(index));
    }
    // The same as a pointer, or null outside 0 to 49.
    static PlayerStatusInfo* Status(PlayerInfo& player, int32_t index) {
        if (index < 0 || static_cast<size_t>(index) >= player.record_.statusInfo.size()) return nullptr;
        return &player.record_.statusInfo[static_cast<size_t>(index)];
    }
    // The record's scroll counts as they are stored, for set-ups of an unfilled or short list.
    static std::vector<int32_t>& Scrolls(PlayerInfo& player) { return player.record_.userScrollInfo; }
};

// Test set-ups that need a record field at a value the record's steps would not give it in one step (an
// account part-way through a season, a count left by an earlier day) write it through here:
// `PlayerInfoFields(player).userDiamond = 50;`. Each member is the record's own field; game code has no such
// way in, so only the record's steps change the record there.
struct PlayerInfoFields {
    explicit PlayerInfoFields(PlayerInfo& player) : p(player) {}
    PlayerInfo& p;
    // currencies, counters, clears
    int64_t& userGold = p.record_.userGold;
    int64_t& userRuby = p.record_.userRuby;
    int32_t& userDiamond = p.record_.userDiamond;
    int32_t& userEnergy = p.record_.userEnergy;
    int32_t& maxEnergy = p.record_.maxEnergy;
    int32_t& userExp = p.record_.userExp;
    int32_t& userLevel = p.record_.userLevel;
    std::vector<int32_t>& userDailyMissionInfo = p.record_.userDailyMissionInfo;
    std::vector<bool>& userDailyMissionRewardInfo = p.record_.userDailyMissionRewardInfo;
    int32_t& userDailyMissionExp = p.record_.userDailyMissionExp;
    int32_t& userDailyMissionClear = p.record_.userDailyMissionClear;
    std::vector<int32_t>& userWeeklyMissionInfo = p.record_.userWeeklyMissionInfo;
    std::vector<bool>& userWeeklyMissionRewardInfo = p.record_.userWeeklyMissionRewardInfo;
    int32_t& userWeeklyMissionExp = p.record_.userWeeklyMissionExp;
    int32_t& userWeeklyMissionClear = p.record_.userWeeklyMissionClear;
    std::vector<int32_t>& userAchieveInfo = p.record_.userAchieveInfo;
    std::vector<int32_t>& userAchieveRewardInfo = p.record_.userAchieveRewardInfo;
    std::vector<int32_t>& mystic_mission = p.record_.mystic_mission;
    std::vector<bool>& mystic_reward_bit = p.record_.mystic_reward_bit;
    int32_t& chapter_clear = p.record_.chapter_clear;
    int32_t& hell_clear = p.record_.hell_clear;
    std::vector<bool>& chapter_reward_bit = p.record_.chapter_reward_bit;
    std::vector<bool>& hell_reward_bit = p.record_.hell_reward_bit;
    std::vector<bool>& chapter_special_bit = p.record_.chapter_special_bit;
    std::vector<bool>& hell_special_bit = p.record_.hell_special_bit;
    int32_t& special_token = p.record_.special_token;
    int32_t& special_token_daily = p.record_.special_token_daily;
    std::vector<bool>& anniversary_clear = p.record_.anniversary_clear;
    int32_t& anniversary_token = p.record_.anniversary_token;
    bool& is_substory_clear = p.record_.is_substory_clear;
    bool& isClearChapter = p.record_.isClearChapter;
    std::vector<int32_t>& eventModeCounts = p.record_.eventModeCounts;
    std::vector<int32_t>& topModeCounts = p.record_.topModeCounts;
    std::vector<int32_t>& raidModeCounts = p.record_.raidModeCounts;
    int32_t& pvpModeCount = p.record_.pvpModeCount;
    // end of currencies, counters, clears
    // the rest
    bool& isFirst = p.record_.isFirst;
    int32_t& calcVal = p.record_.calcVal;
    int32_t& calcPer = p.record_.calcPer;
    int32_t& userID = p.record_.userID;
    std::string& userNickname = p.record_.userNickname;
    int32_t& userMysticCube = p.record_.userMysticCube;
    int32_t& userMysticCube_pity = p.record_.userMysticCube_pity;
    int32_t& userRaidToken = p.record_.userRaidToken;
    int32_t& goldKeyCount = p.record_.goldKeyCount;
    int32_t& rubyKeyCount = p.record_.rubyKeyCount;
    int32_t& summonCard = p.record_.summonCard;
    int32_t& clear_ticket = p.record_.clear_ticket;
    int32_t& skill_reset_ticket = p.record_.skill_reset_ticket;
    int32_t& special_login_cnt = p.record_.special_login_cnt;
    int32_t& special_login_clear = p.record_.special_login_clear;
    std::vector<bool>& special_shop_flags = p.record_.special_shop_flags;
    int32_t& tutorial_index = p.record_.tutorial_index;
    int32_t& playerAttackType = p.record_.playerAttackType;
    int32_t& playerWeaponType = p.record_.playerWeaponType;
    std::vector<int32_t>& userHeroTokenInfo = p.record_.userHeroTokenInfo;
    std::vector<int32_t>& userAbilityLevelInfo = p.record_.userAbilityLevelInfo;
    std::vector<int32_t>& userMasteryLevelInfo = p.record_.userMasteryLevelInfo;
    std::map<int32_t, ::userHeroInfo>& userHeroInfo = p.record_.userHeroInfo;
    std::map<int32_t, Mail>& userMail = p.record_.userMail;
    int32_t& captain_hero_index = p.record_.captain_hero_index;
    int32_t& nametag = p.record_.nametag;
    std::vector<int32_t>& userTopRewardCount = p.record_.userTopRewardCount;
    bool& isGotTax = p.record_.isGotTax;
    bool& isBuyDia = p.record_.isBuyDia;
    bool& isGotEnergy = p.record_.isGotEnergy;
    bool& isDailyRuby = p.record_.isDailyRuby;
    bool& isDailyDia = p.record_.isDailyDia;
    std::vector<int32_t>& userTaxRewardCount = p.record_.userTaxRewardCount;
    std::vector<int32_t>& equippedItemInvenIdx = p.record_.equippedItemInvenIdx;
    int32_t& currentHeroIdx = p.record_.currentHeroIdx;
    int32_t& selectedChapterIdx = p.record_.selectedChapterIdx;
    int32_t& selectedChapterDifficulty = p.record_.selectedChapterDifficulty;
    int32_t& selectedGameMode = p.record_.selectedGameMode;
    int32_t& selectedEventDifficulty = p.record_.selectedEventDifficulty;
    engine::DateTime& lastAdsTime = p.record_.lastAdsTime;
    engine::DateTime& countStartTime = p.record_.countStartTime;
    engine::DateTime& serverTime = p.record_.serverTime;
    double& serverTimeReceivedAt = p.record_.serverTimeReceivedAt;
    engine::DateTime& lastLoginTime = p.record_.lastLoginTime;
    int32_t& attend_condition = p.record_.attend_condition;
    int32_t& attend_clear = p.record_.attend_clear;
    int32_t& package = p.record_.package;
    bool& isBuy_pass_special = p.record_.isBuy_pass_special;
    bool& isBuy_pass_premium = p.record_.isBuy_pass_premium;
    int32_t& seasonPass_Level = p.record_.seasonPass_Level;
    int32_t& seasonPass_Exp = p.record_.seasonPass_Exp;
    std::vector<bool>& seasonPass_Normal = p.record_.seasonPass_Normal;
    std::vector<bool>& seasonPass_Special = p.record_.seasonPass_Special;
    std::vector<bool>& seasonPass_Premium = p.record_.seasonPass_Premium;
    bool& seasonPass_daily_special = p.record_.seasonPass_daily_special;
    bool& seasonPass_daily_premium = p.record_.seasonPass_daily_premium;
    bool& seasonPass_daily_adventure = p.record_.seasonPass_daily_adventure;
    bool& seasonPass_daily_top = p.record_.seasonPass_daily_top;
    bool& seasonPass_daily_raid = p.record_.seasonPass_daily_raid;
    bool& lobby_highlight_event_special = p.record_.lobby_highlight_event_special;
    bool& lobby_highlight_event_draw = p.record_.lobby_highlight_event_draw;
    bool& lobby_highlight_mystic = p.record_.lobby_highlight_mystic;
    bool& lobby_highlight_golden = p.record_.lobby_highlight_golden;
    bool& lobby_alarm_seasonpass = p.record_.lobby_alarm_seasonpass;
    bool& lobby_alarm_package = p.record_.lobby_alarm_package;
    bool& lobby_alarm_golden = p.record_.lobby_alarm_golden;
    bool& isDailyFreePack = p.record_.isDailyFreePack;
    std::vector<int32_t>& top_ranking = p.record_.top_ranking;
    std::vector<int32_t>& top_floor = p.record_.top_floor;
    std::array<std::optional<TopRankingInfo>, 3>& my_ranking = p.record_.my_ranking;
    std::array<std::optional<RaidRankingInfo>, 2>& my_ranking_raid = p.record_.my_ranking_raid;
    int32_t& ingame_ads_rubybox = p.record_.ingame_ads_rubybox;
    engine::DateTime& ads_time_gold = p.record_.ads_time_gold;
    engine::DateTime& ads_time_ruby = p.record_.ads_time_ruby;
    engine::DateTime& ads_time_hero = p.record_.ads_time_hero;
    int32_t& ingameRubyReward = p.record_.ingameRubyReward;
    std::vector<int32_t>& selectedRaidHeroIdx = p.record_.selectedRaidHeroIdx;
    SquareHeroInfo& squareHeroInfo = p.record_.squareHeroInfo;
    std::vector<int32_t>& friendIds = p.record_.friendIds;
    std::vector<bool>& my_chroma = p.record_.my_chroma;
    std::vector<bool>& my_skin = p.record_.my_skin;
    std::map<int32_t, bool>& my_nametag = p.record_.my_nametag;
    int32_t& pvp_point = p.record_.pvp_point;
    std::optional<PvpVsInfo>& pvp_vs_info = p.record_.pvp_vs_info;
    int32_t& hero17PassiveValue = p.record_.hero17PassiveValue;
    int32_t& selected_hero_index = p.record_.selected_hero_index;
};
