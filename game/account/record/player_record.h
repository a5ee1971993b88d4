#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/date_time.h"
#include "game/account/record/inven_item.h"
#include "game/account/record/mail.h"
#include "game/account/record/player_status_info.h"
#include "game/account/record/pvp_vs_info.h"
#include "game/account/record/ranking_info.h"
#include "game/account/record/square_hero_info.h"
#include "game/account/record/user_hero_info.h"

// Every field of the player's record, as one value. PlayerInfo keeps one privately and hands it out only
// to read (PlayerInfo::Record()); its named steps are the only writers. Two records compare equal when
// every field does, which is how a test states that the client holds what the backend stored.
struct PlayerRecord {
    // The inventory screen has not yet applied the equipped items in this run.
    bool isFirst = true;
    // 50 slots, slot i with statusIndex i (made on creation).
    std::vector<PlayerStatusInfo> statusInfo;
    int32_t calcVal = 0;  // flat sum of the last stat evaluation
    int32_t calcPer = 0;  // 100 + percentage sum of the last stat evaluation
    int32_t userID = 0;
    std::string userNickname;
    int32_t userLevel = 0;
    int32_t userExp = 0;
    int32_t userEnergy = 0;
    int32_t maxEnergy = 0;  // set to 20 on creation
    int64_t userGold = 0;
    int64_t userRuby = 0;
    int32_t userDiamond = 0;
    int32_t userMysticCube = 0;
    int32_t userMysticCube_pity = -1;
    int32_t userRaidToken = 0;
    int32_t goldKeyCount = 0;
    int32_t rubyKeyCount = 0;
    int32_t summonCard = 0;
    // Counts by scroll kind, 13 once the login filled them (empty before); changed by the scroll steps.
    std::vector<int32_t> userScrollInfo;
    int32_t clear_ticket = 0;
    int32_t skill_reset_ticket = 0;
    int32_t special_token = 0;
    int32_t special_token_daily = 0;
    int32_t special_login_cnt = 0;
    int32_t special_login_clear = 0;
    std::vector<bool> special_shop_flags;
    std::vector<int32_t> eventModeCounts;  // 3 once filled
    std::vector<int32_t> topModeCounts;    // 3 once filled
    std::vector<int32_t> raidModeCounts;   // 2 once filled
    int32_t pvpModeCount = 0;
    int32_t tutorial_index = 0;
    int32_t playerAttackType = 0;  // 1 to 3, -1 without a weapon
    int32_t playerWeaponType = 0;  // 1 to 6, -1 without a weapon
    std::vector<int32_t> userHeroTokenInfo;
    std::vector<int32_t> userAbilityLevelInfo;     // 9 talents once filled
    std::vector<int32_t> userMasteryLevelInfo;     // 12 masteries once filled
    std::vector<int32_t> userDailyMissionInfo;     // 15 once filled
    std::vector<bool> userDailyMissionRewardInfo;  // 5 once filled
    int32_t userDailyMissionExp = 0;
    int32_t userDailyMissionClear = 0;
    std::vector<int32_t> userWeeklyMissionInfo;     // 10 once filled
    std::vector<bool> userWeeklyMissionRewardInfo;  // 4 once filled
    int32_t userWeeklyMissionExp = 0;
    int32_t userWeeklyMissionClear = 0;
    // 14 once filled; entry 2 counts level-ups
    std::vector<int32_t> userAchieveInfo;
    std::vector<int32_t> userAchieveRewardInfo;  // 14 once filled
    int32_t chapter_clear = 0;
    int32_t hell_clear = 0;
    std::vector<bool> chapter_reward_bit;
    std::vector<bool> hell_reward_bit;
    std::vector<bool> chapter_special_bit;
    std::vector<bool> hell_special_bit;

    // The owned items by user item index, to read. Every change goes through the inventory steps below,
    // which check before they change anything.
    std::map<int32_t, InvenItem> invenItems;
    std::map<int32_t, ::userHeroInfo> userHeroInfo;
    std::map<int32_t, Mail> userMail;
    int32_t captain_hero_index = 0;
    int32_t nametag = 0;
    std::vector<int32_t> userTopRewardCount = std::vector<int32_t>(14, 0);
    bool isGotTax = false;
    bool isBuyDia = false;
    bool isGotEnergy = false;
    bool isDailyRuby = false;
    bool isDailyDia = false;
    std::vector<int32_t> userTaxRewardCount = std::vector<int32_t>(10, 0);
    // 6 slots once created by the login fill.
    std::vector<int32_t> equippedItemInvenIdx;
    int32_t currentHeroIdx = 0;
    int32_t selectedChapterIdx = 0;
    int32_t selectedChapterDifficulty = 0;
    int32_t selectedGameMode = 0;
    int32_t selectedEventDifficulty = -1;
    engine::DateTime lastAdsTime;
    engine::DateTime countStartTime;
    engine::DateTime serverTime;
    // The engine's running time (realtimeSinceStartup) when `serverTime` arrived; below 0 before any has.
    double serverTimeReceivedAt = -1.0;
    engine::DateTime lastLoginTime;
    int32_t attend_condition = 0;
    int32_t attend_clear = 0;
    int32_t package = 0;
    std::vector<int32_t> mystic_mission = std::vector<int32_t>(6, 0);
    std::vector<bool> mystic_reward_bit;
    bool isBuy_pass_special = false;
    bool isBuy_pass_premium = false;
    int32_t seasonPass_Level = 0;
    int32_t seasonPass_Exp = 0;
    std::vector<bool> seasonPass_Normal;
    std::vector<bool> seasonPass_Special;
    std::vector<bool> seasonPass_Premium;
    bool seasonPass_daily_special = false;
    bool seasonPass_daily_premium = false;
    bool seasonPass_daily_adventure = false;
    bool seasonPass_daily_top = false;
    bool seasonPass_daily_raid = false;
    bool lobby_highlight_event_special = true;
    bool lobby_highlight_event_draw = true;
    bool lobby_highlight_mystic = true;
    bool lobby_highlight_golden = true;
    bool lobby_alarm_seasonpass = true;
    bool lobby_alarm_package = true;
    bool lobby_alarm_golden = true;
    bool isDailyFreePack = false;
    std::vector<int32_t> top_ranking;  // 3 once filled
    std::vector<int32_t> top_floor;    // 3 once filled
    std::array<std::optional<TopRankingInfo>, 3> my_ranking;
    std::array<std::optional<RaidRankingInfo>, 2> my_ranking_raid;
    bool isClearChapter = false;
    int32_t ingame_ads_rubybox = 0;
    engine::DateTime ads_time_gold;
    engine::DateTime ads_time_ruby;
    engine::DateTime ads_time_hero;
    int32_t ingameRubyReward = 0;
    std::vector<int32_t> selectedRaidHeroIdx = std::vector<int32_t>(3, -1);
    SquareHeroInfo squareHeroInfo;
    std::vector<int32_t> friendIds;  // empty: no friends, or the friend load failed
    std::vector<bool> my_chroma;
    std::vector<bool> my_skin;
    std::map<int32_t, bool> my_nametag;
    std::vector<bool> anniversary_clear;
    int32_t anniversary_token = 0;
    bool is_substory_clear = false;
    int32_t pvp_point = 0;
    std::optional<PvpVsInfo> pvp_vs_info;
    int32_t hero17PassiveValue = 0;
    int32_t selected_hero_index = 0;

    bool operator==(const PlayerRecord&) const = default;
};
