#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "game/account/record/player_info.h"
#include "game/account/record/player_record.h"
#include "gtest/gtest.h"

// The record's fields are one private value that everyone outside the record reads through a const
// reference: an assignment to a field from anywhere else does not compile. A public writable member or a
// non-const accessor fails the build here.
namespace {

template <typename T>
constexpr bool ReadOnly = std::is_reference_v<T>&& std::is_const_v<std::remove_reference_t<T>>;

TEST(PlayerRecordAccess, EveryFieldIsReadOnlyOutsideTheRecord) {
    static_assert(ReadOnly<decltype(std::declval<PlayerInfo&>().Record())>);
    // Writing needs the record's steps, so a field reached through the record is not assignable.
    static_assert(
        !std::is_assignable_v<decltype((std::declval<PlayerInfo&>().Record().userDiamond)), int32_t>);
    static_assert(
        !std::is_assignable_v<decltype((std::declval<PlayerInfo&>().Record().selectedChapterIdx)), int32_t>);
    SUCCEED();
}

// The hero map hands out read-only entries, even from a record that may be changed: a hero's level, star,
// look, story or combat power changes only through the record's hero steps.
TEST(PlayerRecordAccess, HeroEntriesAreReadOnlyOutsideTheRecord) {
    static_assert(std::is_same_v<decltype(std::declval<PlayerInfo&>().Hero(0)), const userHeroInfo*>);
    static_assert(ReadOnly<decltype((std::declval<PlayerInfo&>().Record().userHeroInfo))>);
    static_assert(ReadOnly<decltype((std::declval<PlayerInfo&>().Record().userHeroInfo.at(0)))>);
    SUCCEED();
}

// The whole record is one value, handed out only to read; two records are equal exactly when every field
// is, down to the members of a hero, an item, a mail, a stat slot or a ranking row, so that one comparison
// says whether two records hold the same account.
TEST(PlayerRecordAccess, TheRecordIsOneComparableValue) {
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
