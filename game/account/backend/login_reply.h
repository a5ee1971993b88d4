#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/json.h"
#include "engine/text/date_time.h"
#include "game/account/record/inven_item.h"
#include "game/account/record/user_hero_info.h"

class PlayerInfo;
class ServerFunctionAccount;

// The account as one login reply carries it, read and checked whole before anything is written: a reply
// that lacks a member, holds a value of the wrong kind, a short parallel array, a repeated key or a date
// that does not parse gives no LoginReply at all, so the record is never left half-written.
class LoginReply {
public:
    // Reads an "OK" reply object; absent with `error` set when it does not fit.
    static std::optional<LoginReply> Parse(const engine::Json& reply, std::string* error = nullptr);

    // Writes the account into the record and the request service's login fields, then derives the chosen
    // hero, the server-switch adjustments and the daily news rule. `heroTableCount` is the number of
    // heroes of the design table; the hero map is completed up to it.
    void Apply(PlayerInfo& player, ServerFunctionAccount& server, int32_t heroTableCount) const;

    // ---- the reply's values, converted to the record's forms ----
    int32_t userID = 0;
    std::string userNickname;
    int32_t userLevel = 0;
    int32_t userExp = 0;
    int32_t userEnergy = 0;
    int64_t userGold = 0;
    int64_t userRuby = 0;
    int32_t userDiamond = 0;
    int32_t userRaidToken = 0;
    int32_t goldKeyCount = 0;
    int32_t rubyKeyCount = 0;
    int32_t summonCard = 0;
    int32_t userMysticCube = 0;
    std::vector<int32_t> userScrollInfo;
    std::vector<int32_t> userHeroTokenInfo;
    std::vector<int32_t> userAbilityLevelInfo;
    std::vector<int32_t> userMasteryLevelInfo;
    std::vector<int32_t> userAchieveRewardInfo;
    std::vector<int32_t> userAchieveInfo;
    int32_t userDailyMissionClear = 0;
    int32_t userDailyMissionExp = 0;
    std::vector<int32_t> userDailyMissionInfo;
    std::vector<bool> userDailyMissionRewardInfo;
    int32_t userWeeklyMissionClear = 0;
    int32_t userWeeklyMissionExp = 0;
    std::vector<int32_t> userWeeklyMissionInfo;
    std::vector<bool> userWeeklyMissionRewardInfo;
    engine::DateTime lastLoginTime;
    engine::DateTime countStartTime;
    engine::DateTime lastAdsTime;
    engine::DateTime serverTime;
    int32_t attend_condition = 0;
    int32_t attend_clear = 0;
    int32_t package = 0;
    int32_t clear_ticket = 0;
    int32_t skill_reset_ticket = 0;
    std::vector<int32_t> eventModeCounts;
    std::vector<int32_t> raidModeCounts;
    int32_t pvpModeCount = 0;
    int32_t tutorial_index = 0;
    int32_t captain_hero_index = 0;
    int32_t nametag = 0;
    std::vector<bool> packageFlags;
    std::vector<bool> packageFlags_2;
    int32_t chapter_clear = 0;
    int32_t hell_clear = 0;
    std::vector<bool> chapter_reward_bit;
    std::vector<bool> hell_reward_bit;
    std::vector<bool> chapter_special_bit;
    std::vector<bool> hell_special_bit;
    std::map<int32_t, InvenItem> invenItems;
    std::map<int32_t, ::userHeroInfo> heroes;  // the heroes the reply lists, by 0-based key
    std::vector<int32_t> topModeCounts;
    bool isGotTax = false;
    int32_t ingame_ads_rubybox = 0;
    bool isBuyDia = false;
    bool isGotEnergy = false;
    bool isDailyRuby = false;
    bool isDailyDia = false;
    bool isDailyFreePack = false;
    std::vector<bool> my_chroma;
    std::vector<bool> my_skin;
    std::map<int32_t, bool> my_nametag;
};
