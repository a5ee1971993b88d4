#include <string>

#include "engine/storage/player_prefs.h"
#include "game/account/backend/login_reply.h"
#include "game/account/record/player_info.h"

// The record's half of the login: the account as the reply carries it, written whole.
void PlayerInfo::FillFromLogin(const LoginReply& login, int32_t heroTableCount,
                               const LoginSwitches& switches) {
    record_.userID = login.userID;
    record_.userNickname = login.userNickname;
    record_.userLevel = login.userLevel;
    record_.userExp = login.userExp;
    record_.userEnergy = login.userEnergy;
    record_.userGold = login.userGold;
    record_.userRuby = login.userRuby;
    record_.userDiamond = login.userDiamond;
    record_.userRaidToken = login.userRaidToken;
    record_.goldKeyCount = login.goldKeyCount;
    record_.rubyKeyCount = login.rubyKeyCount;
    record_.summonCard = login.summonCard;
    record_.userMysticCube = login.userMysticCube;
    // Parse has checked the 13 counts, so the fill is not refused.
    FillScrolls(login.userScrollInfo);
    record_.userHeroTokenInfo = login.userHeroTokenInfo;
    record_.userAbilityLevelInfo = login.userAbilityLevelInfo;
    record_.userMasteryLevelInfo = login.userMasteryLevelInfo;
    record_.equippedItemInvenIdx.assign(6, 0);
    record_.userAchieveRewardInfo = login.userAchieveRewardInfo;
    record_.userAchieveInfo = login.userAchieveInfo;
    record_.userDailyMissionClear = login.userDailyMissionClear;
    record_.userDailyMissionExp = login.userDailyMissionExp;
    record_.userDailyMissionInfo = login.userDailyMissionInfo;
    record_.userDailyMissionRewardInfo = login.userDailyMissionRewardInfo;
    record_.userWeeklyMissionClear = login.userWeeklyMissionClear;
    record_.userWeeklyMissionExp = login.userWeeklyMissionExp;
    record_.userWeeklyMissionInfo = login.userWeeklyMissionInfo;
    record_.userWeeklyMissionRewardInfo = login.userWeeklyMissionRewardInfo;
    record_.lastLoginTime = login.lastLoginTime;
    record_.countStartTime = login.countStartTime;
    record_.lastAdsTime = login.lastAdsTime;
    SetServerTime(login.serverTime);
    record_.attend_condition = login.attend_condition;
    record_.attend_clear = login.attend_clear;
    record_.package = login.package;
    record_.clear_ticket = login.clear_ticket;
    record_.skill_reset_ticket = login.skill_reset_ticket;
    record_.eventModeCounts = login.eventModeCounts;
    record_.raidModeCounts = login.raidModeCounts;
    record_.pvpModeCount = login.pvpModeCount;
    record_.tutorial_index = login.tutorial_index;
    record_.captain_hero_index = login.captain_hero_index;
    record_.nametag = login.nametag;

    record_.chapter_clear = login.chapter_clear;
    record_.hell_clear = login.hell_clear;
    record_.chapter_reward_bit = login.chapter_reward_bit;
    record_.hell_reward_bit = login.hell_reward_bit;
    record_.chapter_special_bit = login.chapter_special_bit;
    record_.hell_special_bit = login.hell_special_bit;

    // Parsed under their own indexes, each index once: the whole bag is taken.
    ReplaceInvenItems(login.invenItems);
    record_.userHeroInfo = login.heroes;
    for (int32_t key = 0; key < heroTableCount; ++key) {
        if (record_.userHeroInfo.count(key) != 0) continue;
        ::userHeroInfo missing;
        missing.heroIdx = key;
        record_.userHeroInfo.emplace(key, missing);
    }
    // An account that never chose a captain (the backend keeps 0) shows its first owned hero, as the
    // backend shows it to other players, so that the lobby's captain is a hero and not an empty place.
    if (record_.captain_hero_index < 1) {
        record_.captain_hero_index = 1;
        for (const auto& [key, hero] : record_.userHeroInfo) {
            if (!hero.hasHero) continue;
            record_.captain_hero_index = key + 1;
            break;
        }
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
    record_.selected_hero_index = selected;
    Set_Equip_Items();

    record_.top_ranking = {9999, 9999, 9999};
    record_.top_floor = {-1, -1, -1};
    record_.topModeCounts = login.topModeCounts;
    record_.isGotTax = login.isGotTax;
    record_.ingame_ads_rubybox = login.ingame_ads_rubybox;
    record_.isBuyDia = login.isBuyDia;
    record_.isGotEnergy = login.isGotEnergy;
    record_.isDailyRuby = login.isDailyRuby;
    record_.isDailyDia = login.isDailyDia;
    record_.isDailyFreePack = login.isDailyFreePack;

    if (switches.plainSkins) {
        const int32_t count = static_cast<int32_t>(record_.userHeroInfo.size());
        for (int32_t key = 0; key < count; ++key) {
            if (::userHeroInfo* hero = MutableHero(key)) hero->heroSkin = -1;
        }
    }
    if (switches.tutorialAtLeastFive && record_.tutorial_index <= 4) record_.tutorial_index = 5;
    if (switches.tutorialPastFive && record_.tutorial_index == 5) record_.tutorial_index = 6;

    record_.my_chroma = login.my_chroma;
    record_.my_skin = login.my_skin;
    record_.my_nametag = login.my_nametag;
}
