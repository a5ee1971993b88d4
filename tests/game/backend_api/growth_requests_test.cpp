/*
 * Tests the requests that raise talents and masteries, improve or unlock heroes, and buy or equip
 * skins and chromas. The senders at the top are shared by a body table, a code table and the tests
 * of side effects, so changing an argument there also changes the expected body. Numbers on the
 * wire start at 1 while the player's lists start at 0, and several effects are left to the screen,
 * which the tests pin down by checking that the record is unchanged.
 */
#include <string>
#include <vector>

#include "tests/game/backend_api/economy_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace backend_api_test {
namespace {

// A sender takes the game and a callback, so the table helpers can run any request the same way.
// Its fixed arguments reappear as text in the expected bodies, such as 3 in upgrade_level.
const Send kAbility = [](auto& g, auto cb) { g.Upgrade_Ability(kUser, cb); };
const Send kMulti = [](auto& g, auto cb) { g.Upgrade_Ability_Multi(kUser, 3, cb); };
const Send kMastery = [](auto& g, auto cb) { g.Upgrade_Mastery(kUser, 11, cb); };
const Send kStar = [](auto& g, auto cb) { g.Upgrade_Hero_Star(kUser, 4, false, cb); };
// The number is captured by value because the returned sender is used after this function has
// ended.
Send CombineHero(int32_t number) {
    return [number](auto& g, auto cb) { g.Combine_Hero(kUser, number, cb); };
}
const Send kEquipSkin = [](auto& g, auto cb) { g.Equip_Hero_Skin(kUser, 2, false, cb); };
const Send kBuySkin = [](auto& g, auto cb) { g.Buy_Hero_Skin(kUser, 6, cb); };
const Send kEquipChroma = [](auto& g, auto cb) { g.Equip_Chroma(kUser, 3, 0, cb); };
const Send kBuyChroma = [](auto& g, auto cb) { g.Buy_Chroma(kUser, 9, cb); };

using GrowthTest = EconomyTest;

TEST_F(GrowthTest, BodiesInKeyOrder) {
    ExpectBodies({
        {"/User/Upgrade_Ability", kAbility, R"({"user_index":"1234"})"},
        {"/User/Upgrade_Ability_Multi", kMulti, R"({"user_index":"1234","upgrade_level":"3"})"},
        {"/User/Upgrade_Mastery", kMastery, R"({"user_index":"1234","byte_index":"11"})"},
        {"/User/Upgrade_Hero_Star", kStar,
         R"({"user_index":"1234","user_hero_index":"4","ishighest":"False"})"},
        {"/User/Combine_Hero", CombineHero(5), R"({"user_index":"1234","int_index":"5"})"},
        {"/User/Equip_Hero_Skin_New", kEquipSkin,
         R"({"user_index":"1234","skin_index":"2","is_equip":"False"})"},
        {"/User/Buy_Hero_Skin_New", kBuySkin, R"({"user_index":"1234","byte_index":"6"})"},
        {"/User/Equip_Chroma", kEquipChroma, R"({"user_index":"1234","hero_index":"3","chroma_index":"0"})"},
        {"/User/Buy_Chroma", kBuyChroma, R"({"user_index":"1234","byte_index":"9"})"},
    });
}

TEST_F(GrowthTest, RepliesGiveTheirListedCodes) {
    // Accepted codes differ by request: SKIN is valid for equipping a skin but becomes ERROR for
    // buying a chroma. The multi upgrade passes on whatever msg it gets, even "odd", yet a failed
    // reply is still ERROR. The unlock expects JSON, so a raw OK is refused.
    ExpectCodes({
        {"ability OK", "/User/Upgrade_Ability", Json(R"({"msg":"OK","ability_index":4})"), kAbility, "OK"},
        {"ability GOLD", "/User/Upgrade_Ability", Json(R"({"msg":"GOLD"})"), kAbility, "GOLD"},
        {"ability LEVEL", "/User/Upgrade_Ability", Json(R"({"msg":"LEVEL"})"), kAbility, "LEVEL"},
        {"ability unlisted", "/User/Upgrade_Ability", Json(R"({"msg":"MAX"})"), kAbility, "ERROR"},
        {"multi passes MAX", "/User/Upgrade_Ability_Multi", Json(R"({"msg":"MAX"})"), kMulti, "MAX"},
        {"multi passes any code", "/User/Upgrade_Ability_Multi", Json(R"({"msg":"odd"})"), kMulti, "odd"},
        {"multi failed", "/User/Upgrade_Ability_Multi", Failed(R"({"msg":"MAX"})"), kMulti, "ERROR"},
        {"mastery SCROLL", "/User/Upgrade_Mastery", Raw("SCROLL"), kMastery, "SCROLL"},
        {"mastery MAX", "/User/Upgrade_Mastery", Raw("MAX"), kMastery, "MAX"},
        {"star TOKEN", "/User/Upgrade_Hero_Star", Raw("TOKEN"), kStar, "TOKEN"},
        {"star STAR", "/User/Upgrade_Hero_Star", Raw("STAR"), kStar, "STAR"},
        {"star LEVEL", "/User/Upgrade_Hero_Star", Raw("LEVEL"), kStar, "LEVEL"},
        {"star unlisted", "/User/Upgrade_Hero_Star", Raw("MAX"), kStar, "ERROR"},
        {"unlock NO", "/User/Combine_Hero", Json(R"({"msg":"NO"})"), CombineHero(1), "NO"},
        {"unlock SAME", "/User/Combine_Hero", Json(R"({"msg":"SAME"})"), CombineHero(1), "SAME"},
        {"unlock raw", "/User/Combine_Hero", Raw("OK"), CombineHero(1), "ERROR"},
        {"equip skin SKIN", "/User/Equip_Hero_Skin_New", Raw("SKIN"), kEquipSkin, "SKIN"},
        {"buy skin HAVE", "/User/Buy_Hero_Skin_New", Raw("HAVE"), kBuySkin, "HAVE"},
        {"buy skin HERO", "/User/Buy_Hero_Skin_New", Raw("HERO"), kBuySkin, "HERO"},
        {"equip chroma NO", "/User/Equip_Chroma", Raw("NO"), kEquipChroma, "NO"},
        {"buy chroma NEED", "/User/Buy_Chroma", Raw("NEED"), kBuyChroma, "NEED"},
        {"buy chroma unlisted", "/User/Buy_Chroma", Raw("SKIN"), kBuyChroma, "ERROR"},
    });
}

TEST_F(GrowthTest, TalentUpgrades) {
    EXPECT_EQ(Run("/User/Upgrade_Ability", Json(R"({"msg":"OK","ability_index":4})"), kAbility), "OK");
    // The single upgrade stores the talent number as it came, without subtracting 1, and leaves
    // the levels alone.
    EXPECT_EQ(game->selectedAbilityIdx, 4);
    EXPECT_EQ(player->Record().userAbilityLevelInfo, std::vector<int32_t>(9, 1))
        << "the screen raises the level";

    // Repeats count separately. From nine levels of 1, [3,1,3] raises talent 3 twice to 3 at index
    // 2 and talent 1 once to 2 at index 0. Unlike the single upgrade, this one does change the
    // levels itself.
    EXPECT_EQ(Run("/User/Upgrade_Ability_Multi", Json(R"({"msg":"OK","ability_index":[3,1,3]})"), kMulti),
              "OK");
    EXPECT_EQ(player->Record().userAbilityLevelInfo, (std::vector<int32_t>{2, 1, 3, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(calls, std::vector<std::string>{"Set_Ability_Info"});

    calls.clear();
    // MAX reaches the caller, but its list is not applied: talent 3 stays at level 3 and no hook
    // fires.
    EXPECT_EQ(Run("/User/Upgrade_Ability_Multi", Json(R"({"msg":"MAX","ability_index":[3]})"), kMulti),
              "MAX");
    EXPECT_EQ(player->Record().userAbilityLevelInfo[2], 3);
    // A talent number outside the nine does not fit: nothing is raised, not even the valid entries.
    EXPECT_EQ(Run("/User/Upgrade_Ability_Multi", Json(R"({"msg":"OK","ability_index":[1,10]})"), kMulti),
              "ERROR");
    // Talent 0 would map to index -1, so it is refused just like 10. Index 0 keeps the level 2 it
    // got from the first reply, which shows that the valid 1 in [1,10] was not applied either.
    EXPECT_EQ(Run("/User/Upgrade_Ability_Multi", Json(R"({"msg":"OK","ability_index":[0]})"), kMulti),
              "ERROR");
    EXPECT_EQ(player->Record().userAbilityLevelInfo[0], 2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(GrowthTest, HeroUnlockAnnouncesGradesFiveAndSix) {
    struct Case {
        int32_t number;
        std::vector<std::string> calls;
    };
    // The hook gets the number less 1: hero 3 is announced as Chat_Hero(2) and hero 4 as
    // Chat_Hero_Legend(3). Number 99 still returns OK and is simply not announced.
    for (const Case& c :
         {Case{2, {}}, Case{3, {"Chat_Hero(2)"}}, Case{4, {"Chat_Hero_Legend(3)"}}, Case{99, {}}}) {
        SCOPED_TRACE(c.number);
        calls.clear();
        EXPECT_EQ(Run("/User/Combine_Hero", Json(R"({"msg":"OK"})"), CombineHero(c.number)), "OK");
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(PlayerInfoTestAccess::Edit(*player).userHeroInfo[1].hasHero)
            << "the screen marks the hero as owned";
    }
}

}  // namespace
}  // namespace backend_api_test
