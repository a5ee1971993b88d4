#include <string>

#include "engine/storage/player_prefs.h"
#include "game/account/backend/login_reply.h"
#include "game/account/record/player_info.h"

// The record's half of the login: the account as the reply carries it, written whole.
void PlayerInfo::FillFromLogin(const LoginReply& login, int32_t heroTableCount,
                               const LoginSwitches& switches) {
    userID = login.userID;
    userNickname = login.userNickname;
    userLevel_ = login.userLevel;
    userExp_ = login.userExp;
    userEnergy_ = login.userEnergy;
    userGold_ = login.userGold;
    userRuby_ = login.userRuby;
    userDiamond_ = login.userDiamond;
    userRaidToken = login.userRaidToken;
    goldKeyCount = login.goldKeyCount;
    rubyKeyCount = login.rubyKeyCount;
    summonCard = login.summonCard;
    userMysticCube = login.userMysticCube;
    // Parse has checked the 13 counts, so the fill is not refused.
    FillScrolls(login.userScrollInfo);
    userHeroTokenInfo = login.userHeroTokenInfo;
    userAbilityLevelInfo = login.userAbilityLevelInfo;
    userMasteryLevelInfo = login.userMasteryLevelInfo;
    equippedItemInvenIdx.assign(6, 0);
    userAchieveRewardInfo_ = login.userAchieveRewardInfo;
    userAchieveInfo_ = login.userAchieveInfo;
    userDailyMissionClear_ = login.userDailyMissionClear;
    userDailyMissionExp_ = login.userDailyMissionExp;
    userDailyMissionInfo_ = login.userDailyMissionInfo;
    userDailyMissionRewardInfo_ = login.userDailyMissionRewardInfo;
    userWeeklyMissionClear_ = login.userWeeklyMissionClear;
    userWeeklyMissionExp_ = login.userWeeklyMissionExp;
    userWeeklyMissionInfo_ = login.userWeeklyMissionInfo;
    userWeeklyMissionRewardInfo_ = login.userWeeklyMissionRewardInfo;
    lastLoginTime = login.lastLoginTime;
    countStartTime = login.countStartTime;
    lastAdsTime = login.lastAdsTime;
    SetServerTime(login.serverTime);
    attend_condition = login.attend_condition;
    attend_clear = login.attend_clear;
    package = login.package;
    clear_ticket = login.clear_ticket;
    skill_reset_ticket = login.skill_reset_ticket;
    eventModeCounts_ = login.eventModeCounts;
    raidModeCounts_ = login.raidModeCounts;
    pvpModeCount_ = login.pvpModeCount;
    tutorial_index = login.tutorial_index;
    captain_hero_index = login.captain_hero_index;
    nametag = login.nametag;

    chapter_clear_ = login.chapter_clear;
    hell_clear_ = login.hell_clear;
    chapter_reward_bit_ = login.chapter_reward_bit;
    hell_reward_bit_ = login.hell_reward_bit;
    chapter_special_bit_ = login.chapter_special_bit;
    hell_special_bit_ = login.hell_special_bit;

    // Parsed under their own indexes, each index once: the whole bag is taken.
    ReplaceInvenItems(login.invenItems);
    userHeroInfo = login.heroes;
    for (int32_t key = 0; key < heroTableCount; ++key) {
        if (userHeroInfo.count(key) != 0) continue;
        ::userHeroInfo missing;
        missing.heroIdx = key;
        userHeroInfo.emplace(key, missing);
    }

    // The chosen hero of this account on this device. A stored index that is not one of the reply's heroes
    // (another device's choice, an edited setting) falls back to the first owned hero.
    const std::string selectedKey = "Selected_Hero_Index" + std::to_string(login.userID);
    int32_t selected = 0;
    if (engine::PlayerPrefs::HasKey(selectedKey)) {
        selected = engine::PlayerPrefs::GetInt(selectedKey, 0);
    } else {
        engine::PlayerPrefs::SetInt(selectedKey, 0);
    }
    if (login.heroes.count(selected) == 0 && !login.heroes.empty()) {
        selected = login.heroes.begin()->first;
        engine::PlayerPrefs::SetInt(selectedKey, selected);
    }
    selected_hero_index = selected;
    Set_Equip_Items();

    top_ranking = {9999, 9999, 9999};
    top_floor = {-1, -1, -1};
    topModeCounts_ = login.topModeCounts;
    isGotTax = login.isGotTax;
    ingame_ads_rubybox = login.ingame_ads_rubybox;
    isBuyDia = login.isBuyDia;
    isGotEnergy = login.isGotEnergy;
    isDailyRuby = login.isDailyRuby;
    isDailyDia = login.isDailyDia;
    isDailyFreePack = login.isDailyFreePack;
    isBuy_pass_special = login.isBuy_pass_special;
    isBuy_pass_premium = login.isBuy_pass_premium;

    if (switches.plainSkins) {
        const int32_t count = static_cast<int32_t>(userHeroInfo.size());
        for (int32_t key = 0; key < count; ++key) {
            if (::userHeroInfo* hero = Hero(key)) hero->heroSkin = -1;
        }
    }
    if (switches.tutorialAtLeastFive && tutorial_index <= 4) tutorial_index = 5;
    if (switches.tutorialPastFive && tutorial_index == 5) tutorial_index = 6;

    my_chroma = login.my_chroma;
    my_skin = login.my_skin;
    my_nametag = login.my_nametag;
}
