/*
 * Feeds login replies to ServerFunction::ApplyLoginReply and checks the code it returns and the
 * player record it fills. FullReply builds one valid reply; tests change members of it, and
 * LoginReplyTest::Apply turns the result into a response without any request. An accepted reply
 * fills the record, the switch lists and the stored hero choice; one that does not fit returns no
 * code, shows the failure panel and leaves the record as it was. Two tests go another way: one
 * through a scripted login request, one straight through LoginReply::Parse.
 */
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/net/json.h"
#include "engine/storage/player_prefs.h"
#include "game/account/backend/login_reply.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "tests/game/account/backend/backend_fixture.h"
#include "tests/game/account/record/record_fixture.h"

namespace backend_test {
namespace {

using engine::OrderedJson;

// A login reply as the backend sends it, every member with a value of its own.
OrderedJson FullReply() {
    OrderedJson r = OrderedJson::object();
    r["msg"] = "OK";
    r["user_index"] = 1234;
    r["nickname"] = "용사";
    r["player_level"] = 12;
    r["score"] = 340;
    r["energy"] = 18;
    // Above the 32-bit range, so a fill that narrowed gold would show.
    r["gold"] = 5000000000LL;
    r["ruby"] = 4321;
    r["diamond"] = 7;
    r["raid_token"] = 3;
    r["goldkey"] = 2;
    r["rubykey"] = 1;
    r["summon_card"] = 4;
    r["mystic_cube"] = 6;
    // Counts up in key order: scroll_hero gets 100 and scroll_option, the thirteenth, 112, so
    // positions in the filled list can be told apart.
    int32_t n = 0;
    for (const char* key :
         {"scroll_hero", "scroll_sword", "scroll_bow", "scroll_magic", "scroll_armor", "scroll_ring",
          "scroll_bracelet", "scroll_earring", "scroll_necklace", "scroll_skill_sword", "scroll_skill_bow",
          "scroll_skill_magic", "scroll_option"}) {
        r[key] = 100 + n++;
    }
    r["hero_token"] = {5, 0, 9};
    OrderedJson talents = OrderedJson::object();
    // ability_1 to ability_9 hold 1 to 9 and mastery_1 to mastery_12 hold 21 to 32, so the last
    // mastery entry must read 32.
    for (int32_t i = 1; i <= 9; ++i) talents["ability_" + std::to_string(i)] = i;
    for (int32_t i = 1; i <= 12; ++i) talents["mastery_" + std::to_string(i)] = 20 + i;
    r["talents"] = talents;
    // The two families never share a value: _clear holds 1 to 14 and _my holds 51 to 64, so a
    // mix-up would show.
    for (int32_t i = 1; i <= 14; ++i) r["achieve_" + std::to_string(i) + "_clear"] = i;
    for (int32_t i = 1; i <= 14; ++i) r["achieve_" + std::to_string(i) + "_my"] = 50 + i;
    r["daily_clear"] = 2;
    r["daily_exp"] = 40;
    for (int32_t i = 1; i <= 15; ++i) {
        // These five daily members are numbers, the other ten booleans. The record keeps all
        // fifteen as numbers: daily_1 true becomes 1, daily_2 stays 12 and daily_4 false becomes
        // 0.
        const bool isNumber = i == 2 || i == 3 || i == 10 || i == 11 || i == 12;
        if (isNumber) {
            r["daily_" + std::to_string(i)] = 10 + i;
        } else {
            r["daily_" + std::to_string(i)] = i % 2 == 1;
        }
    }
    r["reward_20"] = true;
    r["reward_40"] = false;
    r["reward_60"] = true;
    r["reward_80"] = false;
    r["reward_100"] = false;
    r["weekly_clear"] = 1;
    r["weekly_exp"] = 15;
    for (int32_t i = 1; i <= 10; ++i) r["weekly_" + std::to_string(i)] = 30 + i;
    r["weekly_reward_1"] = true;
    r["weekly_reward_3"] = false;
    r["weekly_reward_5"] = false;
    r["weekly_reward_7"] = true;
    // Earlier on the same day as now_date, which the news tick depends on.
    r["last_date"] = "2026-01-01 08:00:00";
    r["energy_date"] = "2026-01-01 07:30:00";
    r["ads_date"] = "2025-12-31 10:00:00";
    r["now_date"] = "2026-01-01 09:00:00";
    r["event_new_condition"] = 3;
    r["event_new_clear"] = 2;
    // Binary 101, so flags 0 and 2 are on.
    r["package"] = 5;
    r["clear_ticket"] = 8;
    r["skill_reset_ticket"] = 1;
    r["event_1"] = 1;
    r["event_2"] = 2;
    r["event_3"] = 3;
    r["raid_cnt"] = 4;
    r["raid_cnt_2"] = 5;
    r["pvp_cnt"] = 6;
    r["tutorial_index"] = 3;
    r["captain_hero"] = 2;
    r["nametag"] = 1;
    r["package_2"] = 2;
    r["chapter_clear"] = 14;
    r["hell_clear"] = 3;
    r["chapter_reward_bit"] = 1;
    r["hell_reward_bit"] = 0;
    r["chapter_special_bit"] = -1;
    r["hell_special_bit"] = 6;
    // Items come as parallel arrays: position 0 of each describes user item 11, position 1 user
    // item 12. A shorter array makes the whole reply unfit.
    r["user_item_index"] = {11, 12};
    r["item_index"] = {1, 7};
    r["item_grade"] = {1, 3};
    r["item_level"] = {5, 2};
    r["item_option_1"] = {4, 0};
    r["item_option_2"] = {0, 0};
    r["item_option_3"] = {9, 0};
    r["item_bookmark"] = {true, false};
    // Heroes are parallel arrays too. The record's keys are one lower: 1 and 3 become heroes 0 and
    // 2.
    r["hero_index"] = {1, 3};
    r["hero_level"] = {10, 4};
    r["hero_upgrade"] = {2, 1};
    // 0 stands for no skin and becomes -1; 3 becomes 2.
    r["hero_skin"] = {0, 3};
    r["hero_chroma"] = {0, 2};
    r["hero_special"] = {1, 0};
    // Refers to the item's user_item_index, here 11, not to its item_index.
    r["hero_weapon"] = {11, 0};
    r["hero_armor"] = {12, 0};
    r["hero_ring"] = {0, 0};
    r["hero_bracelet"] = {0, 0};
    r["hero_earring"] = {0, 0};
    r["hero_necklace"] = {0, 0};
    r["hero_combat"] = {900, 300};
    r["top_1"] = 7;
    r["top_2"] = 8;
    r["top_3"] = 9;
    r["is_got_tax"] = true;
    r["ingame_ads"] = 2;
    r["is_buy_dia"] = false;
    r["is_got_energy"] = true;
    r["is_daily_ruby"] = false;
    r["is_daily_dia"] = true;
    r["is_daily_free_pack"] = false;
    // The two members fill one list of 126 flags, 63 each: bit 0 of the first gives flag 0, bit 0
    // of the second flag 63.
    r["mychroma"] = 1;
    r["mychroma_2"] = 1;
    // Binary 110: flags 1 and 2.
    r["myskin"] = 6;
    // Bit 20 lies beyond the record's list of 20 nametags, numbered 0 to 19, so only bit 0 has a
    // place in it.
    r["mynametag"] = (1 << 0) | (1 << 20);
    return r;
}

// A world ready for a login fill. The design tables are built up front because the fill adds an
// entry for every design hero, also for those the reply leaves out.
class LoginReplyTest : public BackendTest {
protected:
    LoginReplyTest() {
        engine::PlayerPrefs::SetInt("Language", 2);
        data = DataManager::Create();
        DesignTables::BuildTables(*data);
        player = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
    }

    // Serialises the reply and hands it over as a response body, so neither transport nor frames
    // are involved. An absent result means the reply was refused; otherwise it is the code a login
    // would report.
    std::optional<std::string> Apply(const OrderedJson& reply, long status = 200) {
        engine::HttpResponse response;
        response.status = status;
        response.body = engine::Dump(reply);
        return server->ApplyLoginReply(response);
    }
    bool FailureShown() const { return server->errorCodePanel->activeSelf(); }

    DataManager* data = nullptr;
    PlayerInfo* player = nullptr;
};

TEST_F(LoginReplyTest, FullReplyFillsTheRecord) {
    ASSERT_EQ(Apply(FullReply()), std::optional<std::string>("OK"));
    EXPECT_FALSE(FailureShown());
    EXPECT_EQ(player->Record().userID, 1234);
    EXPECT_EQ(player->Record().userNickname, "용사");
    EXPECT_EQ(player->Record().userGold, 5000000000LL);
    EXPECT_EQ(player->Record().userRuby, 4321);
    ASSERT_EQ(player->Record().userScrollInfo.size(), 13u);
    EXPECT_EQ(player->Record().userScrollInfo[0], 100);
    EXPECT_EQ(player->Record().userScrollInfo[12], 112);
    EXPECT_EQ(player->Record().userHeroTokenInfo, (std::vector<int32_t>{5, 0, 9}));
    EXPECT_EQ(player->Record().userAbilityLevelInfo, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    ASSERT_EQ(player->Record().userMasteryLevelInfo.size(), 12u);
    EXPECT_EQ(player->Record().userMasteryLevelInfo[11], 32);
    EXPECT_EQ(player->Record().userAchieveRewardInfo[13], 14);
    EXPECT_EQ(player->Record().userAchieveInfo[0], 51);
    ASSERT_EQ(player->Record().userDailyMissionInfo.size(), 15u);
    EXPECT_EQ(player->Record().userDailyMissionInfo[0], 1);   // daily_1 true
    EXPECT_EQ(player->Record().userDailyMissionInfo[1], 12);  // daily_2 a number
    EXPECT_EQ(player->Record().userDailyMissionInfo[3], 0);   // daily_4 false
    EXPECT_EQ(player->Record().userDailyMissionRewardInfo,
              (std::vector<bool>{true, false, true, false, false}));
    EXPECT_EQ(player->Record().userWeeklyMissionInfo[9], 40);
    EXPECT_EQ(player->Record().userWeeklyMissionRewardInfo, (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(player->Record().lastLoginTime, engine::DateTime(2026, 1, 1, 8, 0, 0));
    EXPECT_EQ(player->Record().serverTime, engine::DateTime(2026, 1, 1, 9, 0, 0));
    EXPECT_EQ(player->Record().eventModeCounts, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(player->Record().raidModeCounts, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(player->Record().topModeCounts, (std::vector<int32_t>{7, 8, 9}));
    // Rankings and floors have no member in the reply; after a login they read 9999 and -1.
    EXPECT_EQ(player->Record().top_ranking, (std::vector<int32_t>{9999, 9999, 9999}));
    EXPECT_EQ(player->Record().top_floor, (std::vector<int32_t>{-1, -1, -1}));
    EXPECT_EQ(player->Record().tutorial_index, 3);
    EXPECT_TRUE(player->Record().isGotTax);
    EXPECT_TRUE(player->Record().isDailyDia);
    EXPECT_EQ(player->Record().ingame_ads_rubybox, 2);

    // Bit lists.
    ASSERT_EQ(server->packageFlags.size(), 31u);
    EXPECT_TRUE(server->packageFlags[0]);
    EXPECT_FALSE(server->packageFlags[1]);
    EXPECT_TRUE(server->packageFlags[2]);
    // Exactly two flags are on, so the rest of the list is off.
    EXPECT_EQ(std::count(server->packageFlags.begin(), server->packageFlags.end(), true), 2);
    ASSERT_EQ(player->Record().chapter_reward_bit.size(), 63u);
    EXPECT_TRUE(player->Record().chapter_reward_bit[0]);
    EXPECT_EQ(player->Record().hell_reward_bit, std::vector<bool>(63, false));
    EXPECT_EQ(player->Record().chapter_special_bit, std::vector<bool>(64, true));  // -1 widened to 64 bits
    ASSERT_EQ(player->Record().my_chroma.size(), 126u);
    EXPECT_TRUE(player->Record().my_chroma[0]);
    EXPECT_TRUE(player->Record().my_chroma[63]);
    EXPECT_EQ(std::count(player->Record().my_chroma.begin(), player->Record().my_chroma.end(), true), 2);
    ASSERT_EQ(player->Record().my_skin.size(), 31u);
    EXPECT_TRUE(player->Record().my_skin[1] && player->Record().my_skin[2]);
    ASSERT_EQ(player->Record().my_nametag.size(), 20u);
    EXPECT_TRUE(player->Record().my_nametag.at(0));
    EXPECT_FALSE(player->Record().my_nametag.at(19));

    // Items: grades from 0 on the client.
    ASSERT_EQ(player->Record().invenItems.size(), 2u);
    const InvenItem& sword = player->Record().invenItems.at(11);
    EXPECT_EQ(sword.itemIdx, 1);
    EXPECT_EQ(sword.itemGrade, 0);
    EXPECT_EQ(sword.itemLv, 5);
    // Gathered from position 0 of item_option_1, item_option_2 and item_option_3.
    EXPECT_EQ(sword.randomOption, (std::array<int32_t, 3>{4, 0, 9}));
    EXPECT_TRUE(sword.isBookmark);
    EXPECT_FALSE(sword.isNew);

    // Heroes: numbered from 1 by the backend; every design hero present afterwards.
    ASSERT_EQ(player->Record().userHeroInfo.size(), 22u);
    const userHeroInfo& first = player->Record().userHeroInfo.at(0);
    EXPECT_TRUE(first.hasHero);
    EXPECT_EQ(first.heroLevel, 10);
    EXPECT_EQ(first.heroSkin, -1);
    EXPECT_EQ(first.hero_weapon, 11);
    EXPECT_EQ(first.hero_combat, 900);
    EXPECT_EQ(player->Record().userHeroInfo.at(2).heroSkin, 2);
    const userHeroInfo& unlisted = player->Record().userHeroInfo.at(5);
    EXPECT_FALSE(unlisted.hasHero);
    EXPECT_EQ(unlisted.heroLevel, 1);
    EXPECT_EQ(unlisted.heroSkin, -1);

    // A first login on this device stores hero 0 as the chosen one and equips its slots.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Selected_Hero_Index1234", -1), 0);
    EXPECT_EQ(player->Record().currentHeroIdx, 0);
    ASSERT_EQ(player->Record().equippedItemInvenIdx.size(), 6u);
    // Taken from the hero_weapon and hero_armor of hero 0.
    EXPECT_EQ(player->Record().equippedItemInvenIdx[0], 11);
    EXPECT_EQ(player->Record().equippedItemInvenIdx[1], 12);
}

TEST_F(LoginReplyTest, StoredHeroTheReplyDoesNotListFallsBackToTheFirstOwnedHero) {
    // Hero 2 is the backend's hero 3, which the reply lists, so the stored choice stands.
    engine::PlayerPrefs::SetInt("Selected_Hero_Index1234", 2);
    ASSERT_EQ(Apply(FullReply()), std::optional<std::string>("OK"));
    EXPECT_EQ(player->Record().currentHeroIdx, 2);

    engine::PlayerPrefs::SetInt("Selected_Hero_Index1234", 5);  // design hero, not owned
    ASSERT_EQ(Apply(FullReply()), std::optional<std::string>("OK"));
    EXPECT_EQ(player->Record().currentHeroIdx, 0);
    // The fallback is written back, so the next login starts from a hero the account owns.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Selected_Hero_Index1234"), 0);

    engine::PlayerPrefs::SetInt("Selected_Hero_Index1234", 4000);  // no such hero at all
    OrderedJson reply = FullReply();
    // With hero 3 listed first, the expected 0 shows that the lowest owned hero is taken, not the
    // first in the reply.
    reply["hero_index"] = {3, 1};
    ASSERT_EQ(Apply(reply), std::optional<std::string>("OK"));
    EXPECT_EQ(player->Record().currentHeroIdx, 0);
}

TEST_F(LoginReplyTest, ServerSwitchesAdjustSkinsAndTutorial) {
    // Bits 3 and 5 of the first list and bit 17 of the second are on. Together they clear all
    // skins and raise tutorial_index from 3 to 6; with the second list all off it ends at 5.
    server->serverFlags = ServerFunction::ToSwitchList((1 << 3) | (1 << 5));
    server->serverFlags_2 = ServerFunction::ToSwitchList(1 << 17);
    ASSERT_EQ(Apply(FullReply()), std::optional<std::string>("OK"));
    EXPECT_EQ(player->Record().tutorial_index, 6);
    // Without the switches hero 2 would have skin 2, as in the full fill.
    for (const auto& [key, hero] : player->Record().userHeroInfo) EXPECT_EQ(hero.heroSkin, -1) << key;

    server->serverFlags_2 = ServerFunction::ToSwitchList(0);
    ASSERT_EQ(Apply(FullReply()), std::optional<std::string>("OK"));
    EXPECT_EQ(player->Record().tutorial_index, 5);
}

TEST_F(LoginReplyTest, NewsTickHoldsForTheSameDayAndResetsOnANewOne) {
    engine::PlayerPrefs::SetInt("News_Once", 1);
    ASSERT_EQ(Apply(FullReply()), std::optional<std::string>("OK"));  // last login earlier today (UTC+9)
    EXPECT_TRUE(server->is_news_read);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("News_Once"), 1);

    OrderedJson yesterday = FullReply();
    // Only nine hours and a second before now_date, but on the day before: the calendar day
    // counts, not the time passed.
    yesterday["last_date"] = "2025-12-31 23:59:59";
    ASSERT_EQ(Apply(yesterday), std::optional<std::string>("OK"));
    EXPECT_FALSE(server->is_news_read);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("News_Once"), 0);
}

TEST_F(LoginReplyTest, CodesForFailedStatusBanAndOthers) {
    // A failed status decides alone: the body is a full, valid reply, yet nothing of it reaches
    // the record.
    EXPECT_EQ(Apply(FullReply(), 500), std::optional<std::string>("ERROR"));
    OrderedJson ban = OrderedJson::object();
    // msg alone is enough here: the other members are not asked for when it is BAN or NO.
    ban["msg"] = "BAN";
    EXPECT_EQ(Apply(ban), std::optional<std::string>("BAN"));
    ban["msg"] = "NO";
    // NO is turned into another code, while BAN passes unchanged. Neither touches the record or
    // shows the failure panel.
    EXPECT_EQ(Apply(ban), std::optional<std::string>("FUCKS"));
    EXPECT_EQ(player->Record().userID, 0);
    EXPECT_FALSE(FailureShown());
}

TEST_F(LoginReplyTest, RepliesThatDoNotFitShowTheFailurePanelAndLeaveTheRecordUnchanged) {
    // A good login first, so the record holds known values that a refused reply must leave alone.
    ASSERT_EQ(Apply(FullReply()), std::optional<std::string>("OK"));
    // One defect, applied to a fresh full reply.
    struct Case {
        const char* name;
        std::function<void(OrderedJson&)> change;
    };
    const std::vector<Case> cases = {
        {"missing hell_clear", [](OrderedJson& r) { r.erase("hell_clear"); }},
        {"missing last member", [](OrderedJson& r) { r.erase("mynametag"); }},
        {"missing talents member", [](OrderedJson& r) { r["talents"].erase("mastery_12"); }},
        {"talents not an object", [](OrderedJson& r) { r["talents"] = 3; }},
        {"gold as text", [](OrderedJson& r) { r["gold"] = "5"; }},
        {"level as fraction", [](OrderedJson& r) { r["player_level"] = 1.5; }},
        {"flag as number", [](OrderedJson& r) { r["is_got_tax"] = 1; }},
        {"nickname as number", [](OrderedJson& r) { r["nickname"] = 5; }},
        {"bad date", [](OrderedJson& r) { r["now_date"] = "yesterday"; }},
        {"short item array", [](OrderedJson& r) { r["item_grade"] = {1}; }},
        {"item array of texts",
         [](OrderedJson& r) {
             r["item_level"] = {"1", "2"};
         }},
        {"bookmark not boolean",
         [](OrderedJson& r) {
             r["item_bookmark"] = {0, 1};
         }},
        {"repeated item",
         [](OrderedJson& r) {
             // Both entries would land on the same inventory key, 11.
             r["user_item_index"] = {11, 11};
         }},
        {"short hero array", [](OrderedJson& r) { r["hero_combat"] = {900}; }},
        {"repeated hero",
         [](OrderedJson& r) {
             // Both entries would become hero 0.
             r["hero_index"] = {1, 1};
         }},
        {"hero index 0",
         [](OrderedJson& r) {
             // 0 would become hero -1.
             r["hero_index"] = {0, 3};
         }},
        // Values the fill derives from (index minus one) must lie in their ranges, so nothing overflows.
        {"item grade lowest 32-bit",
         [](OrderedJson& r) {
             // One less than INT32_MIN does not fit in 32 bits, so the range has to be checked
             // before subtracting.
             r["item_grade"] = {1, INT32_MIN};
         }},
        {"item grade whose low bits are the lowest 32-bit",
         [](OrderedJson& r) {
             // 2147483648 is 2^31; cut to 32 bits it turns into INT32_MIN, so the value must be
             // checked at its full width.
             r["item_grade"] = {2147483648LL, 1};
         }},
        {"item grade 0",
         [](OrderedJson& r) {
             // Grade 1 becomes 0 on the client; 0 would become -1.
             r["item_grade"] = {0, 1};
         }},
        {"item grade above the top",
         [](OrderedJson& r) {
             // 8 would become 7 on the client, above the highest grade accepted.
             r["item_grade"] = {1, 8};
         }},
        {"hero index lowest 32-bit",
         [](OrderedJson& r) {
             // The hero index also has one subtracted, so the same two limits are tried for it,
             // here and in the next case.
             r["hero_index"] = {1, INT32_MIN};
         }},
        {"hero index whose low bits are the lowest 32-bit",
         [](OrderedJson& r) {
             r["hero_index"] = {1, 2147483648LL};
         }},
        {"hero skin lowest 32-bit",
         [](OrderedJson& r) {
             r["hero_skin"] = {INT32_MIN, 0};
         }},
        {"hero skin whose low bits are the lowest 32-bit",
         [](OrderedJson& r) {
             r["hero_skin"] = {0, 2147483648LL};
         }},
        {"hero skin below none",
         [](OrderedJson& r) {
             // 0 already means none and becomes -1; -1 would become -2.
             r["hero_skin"] = {-1, 0};
         }},
        {"hero chroma lowest 32-bit",
         [](OrderedJson& r) {
             // Chroma gets the same three cases as the skin: the lowest 32-bit value, 2^31 and -1.
             r["hero_chroma"] = {INT32_MIN, 0};
         }},
        {"hero chroma whose low bits are the lowest 32-bit",
         [](OrderedJson& r) {
             r["hero_chroma"] = {0, 2147483648LL};
         }},
        {"hero chroma below none",
         [](OrderedJson& r) {
             r["hero_chroma"] = {0, -1};
         }},
        {"hero tokens not an array", [](OrderedJson& r) { r["hero_token"] = 5; }},
        {"negative scroll count", [](OrderedJson& r) { r["scroll_option"] = -1; }},
        {"number beyond 64 bits", [](OrderedJson& r) { r["mychroma"] = 18446744073709551615ULL; }},
        {"msg missing", [](OrderedJson& r) { r.erase("msg"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hidden again for each case, or the panel left by the case before would satisfy the
        // check.
        server->errorCodePanel->SetActive(false);
        OrderedJson reply = FullReply();
        // Values unlike those in the record, so a reply that filled a part before failing would
        // show in userID or userGold.
        reply["user_index"] = 999;
        reply["gold"] = 1;
        // Applied after the two lines above, so the case that makes gold a text is not
        // overwritten.
        c.change(reply);
        codes.clear();
        EXPECT_EQ(Apply(reply), std::nullopt);
        EXPECT_TRUE(FailureShown());
        EXPECT_EQ(server->errorCodeText->text, ServerFunction::kLoginFailureText);
        EXPECT_EQ(player->Record().userID, 1234);
        EXPECT_EQ(player->Record().userGold, 5000000000LL);
        EXPECT_EQ(player->Record().hell_clear, 3);
        EXPECT_EQ(player->Record().invenItems.size(), 2u);
        EXPECT_EQ(player->Record().userHeroInfo.at(0).heroLevel, 10);
    }

    // A body that is not JSON at all takes the same path.
    engine::HttpResponse garbage;
    // A good status, so it is the body that gets refused.
    garbage.status = 200;
    garbage.body = "<html>";
    server->errorCodePanel->SetActive(false);
    EXPECT_EQ(server->ApplyLoginReply(garbage), std::nullopt);
    EXPECT_TRUE(FailureShown());
}

TEST_F(LoginReplyTest, LoginRequestCallsBackOnlyWhenTheReplyFits) {
    OrderedJson broken = FullReply();
    broken.erase("hell_clear");
    scripted->QueueReply("/User/Login_Renewal", engine::ScriptedReply::Ok(engine::Dump(broken)));
    server->Login_User_Renewal("dev", Collect());
    Answer();
    // A refused reply never reaches the login callback; a caller waiting for a code gets none, and
    // the panel is what tells the player.
    EXPECT_TRUE(codes.empty());
    EXPECT_TRUE(FailureShown());
    // The refusal does not block a new login: the next good reply gives exactly one code.
    scripted->QueueReply("/User/Login_Renewal", engine::ScriptedReply::Ok(engine::Dump(FullReply())));
    server->Login_User_Renewal("dev", Collect());
    Answer();
    EXPECT_EQ(codes, std::vector<std::string>{"OK"});
}

// Parse needs no world, design tables or client, hence no fixture.
TEST(LoginReplyParse, EmptyArraysGiveAnEmptyInventoryAndNoOwnedHero) {
    OrderedJson reply = FullReply();
    // All item and hero arrays are emptied together, since the arrays of one group must agree in
    // length.
    for (const char* key :
         {"user_item_index", "item_index",    "item_grade",  "item_level", "item_option_1", "item_option_2",
          "item_option_3",   "item_bookmark", "hero_index",  "hero_level", "hero_upgrade",  "hero_skin",
          "hero_chroma",     "hero_special",  "hero_weapon", "hero_armor", "hero_ring",     "hero_bracelet",
          "hero_earring",    "hero_necklace", "hero_combat"}) {
        reply[key] = OrderedJson::array();
    }
    std::string error;
    // Goes through text because Parse is given a plain Json, not the ordered kind the reply is
    // built with.
    const engine::Json plain = engine::Json::parse(engine::Dump(reply));
    const std::optional<LoginReply> parsed = LoginReply::Parse(plain, &error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_TRUE(parsed->invenItems.empty());
    EXPECT_TRUE(parsed->heroes.empty());
}

}  // namespace
}  // namespace backend_test
