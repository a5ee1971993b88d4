#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "game/account/record/player_info.h"
#include "game/account/record/player_record.h"
#include "gtest/gtest.h"

// Every field of the record is read through a const reference to storage only the record's own steps
// write: an assignment to one of them from anywhere else does not compile. A field of this list turned back
// into a plain public member, or a reference that lost its const, fails the build here.
namespace {

template <typename T>
constexpr bool ReadOnly = std::is_reference_v<T>&& std::is_const_v<std::remove_reference_t<T>>;

TEST(PlayerInfoFields, EveryFieldIsReadOnlyOutsideTheRecord) {
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().isFirst)>, "isFirst");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().statusInfo)>, "statusInfo");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().calcVal)>, "calcVal");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().calcPer)>, "calcPer");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userID)>, "userID");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userNickname)>, "userNickname");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userLevel)>, "userLevel");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userExp)>, "userExp");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userEnergy)>, "userEnergy");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().maxEnergy)>, "maxEnergy");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userGold)>, "userGold");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userRuby)>, "userRuby");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userDiamond)>, "userDiamond");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userMysticCube)>, "userMysticCube");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userMysticCube_pity)>, "userMysticCube_pity");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userRaidToken)>, "userRaidToken");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().goldKeyCount)>, "goldKeyCount");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().rubyKeyCount)>, "rubyKeyCount");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().summonCard)>, "summonCard");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userScrollInfo)>, "userScrollInfo");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().clear_ticket)>, "clear_ticket");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().skill_reset_ticket)>, "skill_reset_ticket");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().special_token)>, "special_token");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().special_token_daily)>, "special_token_daily");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().special_login_cnt)>, "special_login_cnt");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().special_login_clear)>, "special_login_clear");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().special_shop_flags)>, "special_shop_flags");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().eventModeCounts)>, "eventModeCounts");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().topModeCounts)>, "topModeCounts");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().raidModeCounts)>, "raidModeCounts");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().pvpModeCount)>, "pvpModeCount");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().tutorial_index)>, "tutorial_index");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().playerAttackType)>, "playerAttackType");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().playerWeaponType)>, "playerWeaponType");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userHeroTokenInfo)>, "userHeroTokenInfo");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userAbilityLevelInfo)>,
                  "userAbilityLevelInfo");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userMasteryLevelInfo)>,
                  "userMasteryLevelInfo");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userDailyMissionInfo)>,
                  "userDailyMissionInfo");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userDailyMissionRewardInfo)>,
                  "userDailyMissionRewardInfo");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userDailyMissionExp)>, "userDailyMissionExp");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userDailyMissionClear)>,
                  "userDailyMissionClear");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userWeeklyMissionInfo)>,
                  "userWeeklyMissionInfo");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userWeeklyMissionRewardInfo)>,
                  "userWeeklyMissionRewardInfo");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userWeeklyMissionExp)>,
                  "userWeeklyMissionExp");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userWeeklyMissionClear)>,
                  "userWeeklyMissionClear");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userAchieveInfo)>, "userAchieveInfo");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userAchieveRewardInfo)>,
                  "userAchieveRewardInfo");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().chapter_clear)>, "chapter_clear");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().hell_clear)>, "hell_clear");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().chapter_reward_bit)>, "chapter_reward_bit");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().hell_reward_bit)>, "hell_reward_bit");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().chapter_special_bit)>, "chapter_special_bit");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().hell_special_bit)>, "hell_special_bit");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().invenItems)>, "invenItems");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userHeroInfo)>, "userHeroInfo");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userMail)>, "userMail");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().captain_hero_index)>, "captain_hero_index");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().nametag)>, "nametag");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userTopRewardCount)>, "userTopRewardCount");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().isGotTax)>, "isGotTax");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().isBuyDia)>, "isBuyDia");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().isGotEnergy)>, "isGotEnergy");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().isDailyRuby)>, "isDailyRuby");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().isDailyDia)>, "isDailyDia");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userTaxRewardCount)>, "userTaxRewardCount");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().equippedItemInvenIdx)>,
                  "equippedItemInvenIdx");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().currentHeroIdx)>, "currentHeroIdx");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().selectedChapterIdx)>, "selectedChapterIdx");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().selectedChapterDifficulty)>,
                  "selectedChapterDifficulty");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().selectedGameMode)>, "selectedGameMode");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().selectedEventDifficulty)>,
                  "selectedEventDifficulty");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().lastAdsTime)>, "lastAdsTime");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().countStartTime)>, "countStartTime");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().serverTime)>, "serverTime");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().serverTimeReceivedAt)>,
                  "serverTimeReceivedAt");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().lastLoginTime)>, "lastLoginTime");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().attend_condition)>, "attend_condition");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().attend_clear)>, "attend_clear");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().package)>, "package");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().mystic_mission)>, "mystic_mission");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().mystic_reward_bit)>, "mystic_reward_bit");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().isBuy_pass_special)>, "isBuy_pass_special");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().isBuy_pass_premium)>, "isBuy_pass_premium");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().seasonPass_Level)>, "seasonPass_Level");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().seasonPass_Exp)>, "seasonPass_Exp");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().seasonPass_Normal)>, "seasonPass_Normal");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().seasonPass_Special)>, "seasonPass_Special");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().seasonPass_Premium)>, "seasonPass_Premium");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().seasonPass_daily_special)>,
                  "seasonPass_daily_special");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().seasonPass_daily_premium)>,
                  "seasonPass_daily_premium");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().seasonPass_daily_adventure)>,
                  "seasonPass_daily_adventure");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().seasonPass_daily_top)>,
                  "seasonPass_daily_top");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().seasonPass_daily_raid)>,
                  "seasonPass_daily_raid");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().lobby_highlight_event_special)>,
                  "lobby_highlight_event_special");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().lobby_highlight_event_draw)>,
                  "lobby_highlight_event_draw");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().lobby_highlight_mystic)>,
                  "lobby_highlight_mystic");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().lobby_highlight_golden)>,
                  "lobby_highlight_golden");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().lobby_alarm_seasonpass)>,
                  "lobby_alarm_seasonpass");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().lobby_alarm_package)>, "lobby_alarm_package");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().lobby_alarm_golden)>, "lobby_alarm_golden");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().isDailyFreePack)>, "isDailyFreePack");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().top_ranking)>, "top_ranking");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().top_floor)>, "top_floor");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().my_ranking)>, "my_ranking");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().my_ranking_raid)>, "my_ranking_raid");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().isClearChapter)>, "isClearChapter");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().ingame_ads_rubybox)>, "ingame_ads_rubybox");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().ads_time_gold)>, "ads_time_gold");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().ads_time_ruby)>, "ads_time_ruby");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().ads_time_hero)>, "ads_time_hero");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().ingameRubyReward)>, "ingameRubyReward");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().selectedRaidHeroIdx)>, "selectedRaidHeroIdx");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().squareHeroInfo)>, "squareHeroInfo");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().friendIds)>, "friendIds");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().my_chroma)>, "my_chroma");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().my_skin)>, "my_skin");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().my_nametag)>, "my_nametag");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().anniversary_clear)>, "anniversary_clear");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().anniversary_token)>, "anniversary_token");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().is_substory_clear)>, "is_substory_clear");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().pvp_point)>, "pvp_point");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().pvp_vs_info)>, "pvp_vs_info");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().hero17PassiveValue)>, "hero17PassiveValue");
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().selected_hero_index)>, "selected_hero_index");
    // Writing needs the record's steps, so the public names are not assignable.
    static_assert(!std::is_assignable_v<decltype((std::declval<PlayerInfo&>().userDiamond)), int32_t>);
    static_assert(!std::is_assignable_v<decltype((std::declval<PlayerInfo&>().selectedChapterIdx)), int32_t>);
    SUCCEED();
}

// The hero map hands out read-only entries, even from a record that may be changed: a hero's level, star,
// look, story or combat power changes only through the record's hero steps.
TEST(PlayerInfoFields, HeroEntriesAreReadOnlyOutsideTheRecord) {
    static_assert(std::is_same_v<decltype(std::declval<PlayerInfo&>().Hero(0)), const userHeroInfo*>);
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().userHeroInfo)>, "userHeroInfo");
    SUCCEED();
}

// The whole record is one value, handed out only to read; two records are equal exactly when every field
// is, down to the members of a hero, an item, a mail, a stat slot or a ranking row, so that one comparison
// says whether two records hold the same account.
TEST(PlayerInfoFields, TheRecordIsOneComparableValue) {
    static_assert(std::is_same_v<decltype(std::declval<PlayerInfo&>().Record()), const PlayerRecord&>);
    const std::pair<const char*, std::function<void(PlayerRecord&)>> changes[] = {
        {"a balance", [](PlayerRecord& r) { r.userRuby = 1; }},
        {"a flag list", [](PlayerRecord& r) { r.chapter_reward_bit.push_back(false); }},
        {"a stat slot's part", [](PlayerRecord& r) { r.statusInfo.at(0).statusOption = -1; }},
        {"a hero's skin", [](PlayerRecord& r) { r.userHeroInfo[3].heroSkin = 2; }},
        {"an item's option", [](PlayerRecord& r) { r.invenItems[7].randomOption[2] = 5; }},
        {"a mail taken", [](PlayerRecord& r) { r.userMail[1].isGet = true; }},
        {"a ranking row's name", [](PlayerRecord& r) { r.my_ranking[1]->user_nickname = "a"; }},
        {"a raid row's points", [](PlayerRecord& r) { r.my_ranking_raid[0]->hero_point_3 = 1; }},
        {"the plaza profile", [](PlayerRecord& r) { r.squareHeroInfo.elecAttack = 0.5f; }},
        {"the opponent's heroes", [](PlayerRecord& r) { r.pvp_vs_info->hero_skin->push_back(1); }},
        {"a time", [](PlayerRecord& r) { r.serverTime = engine::DateTime(2026, 1, 2); }},
    };
    PlayerRecord base;
    base.statusInfo.resize(PlayerInfo::kStatusCount);
    base.my_ranking[1].emplace();
    base.my_ranking_raid[0].emplace();
    base.pvp_vs_info.emplace().hero_skin.emplace();
    for (const auto& [what, change] : changes) {
        PlayerRecord copy = base;
        EXPECT_EQ(copy, base) << what;
        change(copy);
        EXPECT_NE(copy, base) << what;
    }
}

}  // namespace
