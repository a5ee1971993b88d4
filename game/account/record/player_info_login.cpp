#include <string>

#include "engine/storage/player_prefs.h"
#include "game/account/backend/login_reply.h"
#include "game/account/record/player_info.h"

// The record's half of the login: the account as the reply carries it, written whole.
void PlayerInfo::FillFromLogin(const LoginReply& login, int32_t heroTableCount,
                               const LoginSwitches& switches) {
    userID_ = login.userID;
    userNickname_ = login.userNickname;
    userLevel_ = login.userLevel;
    userExp_ = login.userExp;
    userEnergy_ = login.userEnergy;
    userGold_ = login.userGold;
    userRuby_ = login.userRuby;
    userDiamond_ = login.userDiamond;
    userRaidToken_ = login.userRaidToken;
    goldKeyCount_ = login.goldKeyCount;
    rubyKeyCount_ = login.rubyKeyCount;
    summonCard_ = login.summonCard;
    userMysticCube_ = login.userMysticCube;
    // Parse has checked the 13 counts, so the fill is not refused.
    FillScrolls(login.userScrollInfo);
    userHeroTokenInfo_ = login.userHeroTokenInfo;
    userAbilityLevelInfo_ = login.userAbilityLevelInfo;
    userMasteryLevelInfo_ = login.userMasteryLevelInfo;
    equippedItemInvenIdx_.assign(6, 0);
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
    lastLoginTime_ = login.lastLoginTime;
    countStartTime_ = login.countStartTime;
    lastAdsTime_ = login.lastAdsTime;
    SetServerTime(login.serverTime);
    attend_condition_ = login.attend_condition;
    attend_clear_ = login.attend_clear;
    package_ = login.package;
    clear_ticket_ = login.clear_ticket;
    skill_reset_ticket_ = login.skill_reset_ticket;
    eventModeCounts_ = login.eventModeCounts;
    raidModeCounts_ = login.raidModeCounts;
    pvpModeCount_ = login.pvpModeCount;
    tutorial_index_ = login.tutorial_index;
    captain_hero_index_ = login.captain_hero_index;
    nametag_ = login.nametag;

    chapter_clear_ = login.chapter_clear;
    hell_clear_ = login.hell_clear;
    chapter_reward_bit_ = login.chapter_reward_bit;
    hell_reward_bit_ = login.hell_reward_bit;
    chapter_special_bit_ = login.chapter_special_bit;
    hell_special_bit_ = login.hell_special_bit;

    // Parsed under their own indexes, each index once: the whole bag is taken.
    ReplaceInvenItems(login.invenItems);
    userHeroInfo_ = login.heroes;
    for (int32_t key = 0; key < heroTableCount; ++key) {
        if (userHeroInfo.count(key) != 0) continue;
        ::userHeroInfo missing;
        missing.heroIdx = key;
        userHeroInfo_.emplace(key, missing);
    }
    // An account that never chose a captain (the backend keeps 0) shows its first owned hero, as the
    // backend shows it to other players, so that the lobby's captain is a hero and not an empty place.
    if (captain_hero_index_ < 1) {
        captain_hero_index_ = 1;
        for (const auto& [key, hero] : userHeroInfo_) {
            if (!hero.hasHero) continue;
            captain_hero_index_ = key + 1;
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
    selected_hero_index_ = selected;
    Set_Equip_Items();

    top_ranking_ = {9999, 9999, 9999};
    top_floor_ = {-1, -1, -1};
    topModeCounts_ = login.topModeCounts;
    isGotTax_ = login.isGotTax;
    ingame_ads_rubybox_ = login.ingame_ads_rubybox;
    isBuyDia_ = login.isBuyDia;
    isGotEnergy_ = login.isGotEnergy;
    isDailyRuby_ = login.isDailyRuby;
    isDailyDia_ = login.isDailyDia;
    isDailyFreePack_ = login.isDailyFreePack;

    if (switches.plainSkins) {
        const int32_t count = static_cast<int32_t>(userHeroInfo.size());
        for (int32_t key = 0; key < count; ++key) {
            if (::userHeroInfo* hero = MutableHero(key)) hero->heroSkin = -1;
        }
    }
    if (switches.tutorialAtLeastFive && tutorial_index_ <= 4) tutorial_index_ = 5;
    if (switches.tutorialPastFive && tutorial_index_ == 5) tutorial_index_ = 6;

    my_chroma_ = login.my_chroma;
    my_skin_ = login.my_skin;
    my_nametag_ = login.my_nametag;
}
