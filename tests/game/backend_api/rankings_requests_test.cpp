/*
 * Checks how the tower, raid and PvP ranking requests build their bodies, and what their replies
 * leave in the ranking caches and the player's record. The page builders write a reply as parallel
 * arrays whose values depend on the row number, the fixture sends it through a load call and
 * returns the code, and Filled then shows which cache slots took a row. Within a test the caches
 * and the record carry over from one request to the next, so later expectations depend on the
 * earlier calls and their order. The raid shop test takes the same path but looks at tokens,
 * grants and screen hooks.
 */
#include <string>
#include <vector>

#include "tests/game/backend_api/backend_api_fixture.h"
#include "tests/game/backend_api/event_hooks_recorder.h"
#include "tests/support/player_info_test_access.h"

namespace backend_api_test {
namespace {

// A tower page of n rows whose user indexes start at `base`.
std::string TopPage(int32_t n, int32_t base = 100) {
    // Each column grows as a comma-joined fragment, so all arrays end up with n entries. The one
    // ints fragment serves the floor, character, skin, attack, hp and nametag columns, so row 3
    // holds 4 in each of them. With n = 0 the fragments stay empty and the arrays are written as
    // [].
    std::string users, names, ints, texts;
    for (int32_t i = 0; i < n; ++i) {
        // The first entry gets no separator, since a leading comma would make the array invalid
        // JSON.
        const char* sep = i ? "," : "";
        users += sep + std::to_string(base + i);
        names += std::string(sep) + "\"p" + std::to_string(base + i) + "\"";
        ints += sep + std::to_string(i + 1);
        texts += std::string(sep) + "\"t" + std::to_string(i) + "\"";
    }
    return R"({"msg":"OK","user_index":[)" + users + R"(],"user_nickname":[)" + names + R"(],"top_floor":[)" +
           ints + R"(],"top_record":[)" + texts + R"(],"top_character":[)" + ints +
           R"(],"top_character_skin":[)" + ints + R"(],"top_character_atk":[)" + ints +
           R"(],"top_character_hp":[)" + ints + R"(],"top_skill_list":[)" + texts + R"(],"nametag":[)" +
           ints + "]}";
}

// The users run 300, 301 and so on, and the numeric columns after the nickname share one fragment
// of 10, 20, 30. Row 2 therefore reads 30 whichever of those keys a test picks.
std::string RaidPage(int32_t n) {
    std::string users, names, ints;
    for (int32_t i = 0; i < n; ++i) {
        const char* sep = i ? "," : "";
        users += sep + std::to_string(300 + i);
        names += std::string(sep) + "\"r" + std::to_string(i) + "\"";
        ints += sep + std::to_string(10 * (i + 1));
    }
    std::string body = R"({"msg":"OK","user_index":[)" + users + R"(],"user_nickname":[)" + names + "]";
    // The object is still open here, so each key can append its own array; the closing brace may
    // come only after the last one.
    for (const char* key :
         {"nametag", "raid_point", "hero_index_1", "hero_index_2", "hero_index_3", "hero_skin_1",
          "hero_skin_2", "hero_skin_3", "hero_point_1", "hero_point_2", "hero_point_3", "hero_atk_1",
          "hero_atk_2", "hero_atk_3", "hero_hp_1", "hero_hp_2", "hero_hp_3"}) {
        body += std::string(",\"") + key + "\":[" + ints + "]";
    }
    return body + "}";
}

// Points and nametags share one falling fragment that starts at 1000, so row 4 carries 996 in
// both.
std::string PvpPage(int32_t n) {
    std::string users, names, ints;
    for (int32_t i = 0; i < n; ++i) {
        const char* sep = i ? "," : "";
        users += sep + std::to_string(700 + i);
        names += std::string(sep) + "\"v" + std::to_string(i) + "\"";
        ints += sep + std::to_string(1000 - i);
    }
    return R"({"msg":"OK","user_index":[)" + users + R"(],"user_nickname":[)" + names + R"(],"pvp_point":[)" +
           ints + R"(],"nametag":[)" + ints + "]}";
}

class RankingsTest : public GameApiTest {
protected:
    // The nickname and nametag set here differ from the ones in the own-row replies below. A
    // stored own row therefore shows whether it was filled from the record or from the reply.
    RankingsTest() {
        PlayerInfoTestAccess::Edit(*player).userNickname = "me";
        PlayerInfoTestAccess::Edit(*player).nametag = 8;
        RecordEventHooks(screenHooks, calls);
    }
    // Returns the code that reached the callback; by then any rows the reply stored can be read
    // from the cache. The type and page are passed on without a check, so the tests can send
    // values out of range.
    std::string TopLoad(int32_t type, int32_t page, const std::string& body) {
        return CodeOf("/Event/Ranking_Top_Load_New", Json(body),
                      [&](auto cb) { game->Ranking_Top_Load(kUser, type, page, cb); });
    }
    std::string RaidLoad(int32_t type, int32_t page, const std::string& body) {
        return CodeOf("/Event/Ranking_Raid_Load_New", Json(body),
                      [&](auto cb) { game->Ranking_Raid_Load(kUser, type, page, cb); });
    }
    // The season is always 3 here; the tests vary only the page and the reply.
    std::string PvpLoad(int32_t page, const std::string& body) {
        return CodeOf("/Event/PVP_Load_Ranking", Json(body),
                      [&](auto cb) { game->PVP_Load_Ranking(kUser, 3, page, cb); });
    }
    std::string RaidShop(int32_t row, const std::string& body) {
        return CodeOf("/Event/Ranking_Raid_Shop_New", Json(body),
                      [&](auto cb) { game->Ranking_Raid_Shop(kUser, row, cb); });
    }
    // Which slots of a cache hold rows.
    template <typename Row>
    static std::vector<int32_t> Filled(const std::vector<Row>& cache) {
        // A cache keeps its full length whether or not rows were loaded, so its size says nothing
        // about its contents and each slot has to be asked. The slots come out in ascending order,
        // ready to compare with a literal list.
        std::vector<int32_t> slots;
        for (size_t s = 0; s < cache.size(); ++s) {
            if (ServerFunctionGame::HasRankingRow(cache[s])) slots.push_back(static_cast<int32_t>(s));
        }
        return slots;
    }
};

TEST_F(RankingsTest, BodiesInKeyOrder) {
    // Raid kinds count from 0 in the calls but from 1 in the body: argument 1 is sent as raid_type
    // 2, and argument 0 as 1. The tower type, page, season and shop row are sent unchanged.
    // Numbers travel as quoted strings.
    ExpectBodies({
        {"/Event/Ranking_Top_Load_New", [](auto& g, auto cb) { g.Ranking_Top_Load(kUser, 2, 3, cb); },
         R"({"user_index":"1234","top_type":"2","page":"3"})"},
        {"/Event/Ranking_Top_Load_My_New", [](auto& g, auto cb) { g.Ranking_Top_Load_My(kUser, cb); },
         R"({"user_index":"1234"})"},
        {"/Event/Ranking_Raid_Load_New", [](auto& g, auto cb) { g.Ranking_Raid_Load(kUser, 1, 2, cb); },
         R"({"user_index":"1234","raid_type":"2","page":"2"})"},
        {"/Event/Ranking_Raid_Load_My_New", [](auto& g, auto cb) { g.Ranking_Raid_Load_My(kUser, 0, cb); },
         R"({"user_index":"1234","raid_type":"1"})"},
        {"/Event/Ranking_Raid_Shop_New", [](auto& g, auto cb) { g.Ranking_Raid_Shop(kUser, 8, cb); },
         R"({"user_index":"1234","byte_index":"8"})"},
        {"/Event/PVP_Load", [](auto& g, auto cb) { g.PVP_Load([cb](auto& r) { cb(r.msg); }); },
         R"({"user_index":"1234"})"},
        {"/Event/PVP_Load_Ranking", [](auto& g, auto cb) { g.PVP_Load_Ranking(kUser, 6, 1, cb); },
         R"({"user_index":"1234","season":"6","page":"1"})"},
        {"/Event/PVP_Load_Ranking_Detail",
         [](auto& g, auto cb) { g.PVP_Load_Ranking_Detail(555, [cb](auto& r) { cb(r.msg); }); },
         R"({"user_index":"555"})"},
    });
}

TEST_F(RankingsTest, TowerPagesFillTheirCategorysSlots) {
    // A page covers ten slots and pages count from 1, so page 3 starts at (3 - 1) * 10 = 20 and
    // its four rows take slots 20 to 23. The type picks the cache, and the other two must stay
    // empty.
    ASSERT_EQ(TopLoad(2, 3, TopPage(4)), "OK");
    EXPECT_EQ(Filled(game->Ranking_Top_Arr_2), (std::vector<int32_t>{20, 21, 22, 23}));
    EXPECT_TRUE(Filled(game->Ranking_Top_Arr_1).empty());
    EXPECT_TRUE(Filled(game->Ranking_Top_Arr_3).empty());
    const Ranking_Top_Load_Output& row = game->Ranking_Top_Arr_2[20];
    // The reply has no rank column: the rank is the slot plus one, so slot 20 ranks 21.
    EXPECT_EQ(row.ranking, 21);
    EXPECT_EQ(row.user_index, 100);
    EXPECT_EQ(row.user_nickname, "p100");
    EXPECT_EQ(row.top_record, "t0");
    EXPECT_EQ(row.top_skill_list, "t0");
    EXPECT_EQ(game->Ranking_Top_Arr_2[23].ranking, 24);
    EXPECT_EQ(game->Ranking_Top_Arr_2[23].top_nametag, 4);

    ASSERT_EQ(TopLoad(1, 1, TopPage(10)), "OK");
    ASSERT_EQ(TopLoad(3, 10, TopPage(10)), "OK");
    EXPECT_EQ(Filled(game->Ranking_Top_Arr_1).size(), 10u);
    EXPECT_EQ(game->Ranking_Top_Arr_3[99].ranking, 100);
    // Page 2 starts at slot 10, so twelve rows reach slot 21 and overwrite two rows that page 3
    // stored above. Slot 21 now holds entry 11, whose user index is 100 + 11 = 111.
    EXPECT_EQ(TopLoad(2, 2, TopPage(12)), "OK") << "extra rows go into the next page's slots";
    EXPECT_EQ(game->Ranking_Top_Arr_2[21].ranking, 22);
    EXPECT_EQ(game->Ranking_Top_Arr_2[21].user_index, 111);

    // This is a full copy, so the rejected loads below cannot change what they are compared with.
    const auto before = game->Ranking_Top_Arr_3;
    // Page 10 starts at slot 90, so an eleventh row would need slot 100 in a cache that ends at
    // 99. The whole page is refused, including the ten rows that would fit.
    EXPECT_EQ(TopLoad(3, 10, TopPage(11)), "ERROR") << "page 10 longer than the cache";
    EXPECT_EQ(TopLoad(3, 0, TopPage(1)), "ERROR");
    EXPECT_EQ(TopLoad(3, 11, TopPage(1)), "ERROR");
    EXPECT_EQ(Filled(game->Ranking_Top_Arr_3), Filled(before));
    EXPECT_EQ(game->Ranking_Top_Arr_3[99].user_index, before[99].user_index);

    EXPECT_EQ(TopLoad(4, 1, TopPage(3)), "OK") << "category 4 stores nothing";
    // A code other than OK comes through even though the remaining columns are absent. Neither
    // this reply nor the empty page after it disturbs the ten rows that type 1 already holds.
    EXPECT_EQ(TopLoad(1, 5, R"({"msg":"NO","user_index":[1]})"), "NO");
    EXPECT_EQ(TopLoad(1, 5, TopPage(0)), "OK");
    EXPECT_EQ(Filled(game->Ranking_Top_Arr_1).size(), 10u);

    // The reset empties the rows but keeps the 100 slots, so later loads can still write by index.
    game->ResetTopRankings();
    EXPECT_TRUE(Filled(game->Ranking_Top_Arr_1).empty());
    EXPECT_EQ(game->Ranking_Top_Arr_2.size(), 100u);
}

TEST_F(RankingsTest, OwnTowerRowsTakeNicknameFromTheRecord) {
    const std::string body =
        R"({"msg":"OK","top_type":[2,1,7],"top_ranking":[5,9,40],"top_floor":[30,20,10],"top_record":["a","b","c"],)"
        R"("top_character":[1,2,3],"top_character_skin":[0,0,1],"top_character_atk":[10,20,30],)"
        R"("top_character_hp":[100,200,300],"top_skill_list":["1","2","3"],"user_nickname":["x","y","z"]})";
    // Each row goes to the entry its top_type names, counted from 1: type 2 lands in entry 1 and
    // type 1 in entry 0. The order of the rows matters, because an unknown type reuses the entry
    // of the row before it.
    ASSERT_EQ(CodeOf("/Event/Ranking_Top_Load_My_New", Json(body),
                     [&](auto cb) { game->Ranking_Top_Load_My(kUser, cb); }),
              "OK");
    // All three entries are set even though no row ends up in the last one, and the checks below
    // read through them.
    ASSERT_TRUE(player->Record().my_ranking[0] && player->Record().my_ranking[1] &&
                player->Record().my_ranking[2]);
    EXPECT_EQ(player->Record().my_ranking[1]->ranking, 5);
    EXPECT_EQ(player->Record().my_ranking[1]->user_nickname, "me");
    EXPECT_EQ(player->Record().my_ranking[1]->user_index, kUser);
    // Category 7 keeps the previous choice (entry 0), so the third row replaces the second.
    EXPECT_EQ(player->Record().my_ranking[0]->ranking, 40);
    EXPECT_EQ(player->Record().my_ranking[0]->top_record, "c");
    EXPECT_EQ(player->Record().my_ranking[2]->ranking, 0) << "a fresh empty row";

    const std::optional<TopRankingInfo> kept = player->Record().my_ranking[1];
    // A reply with top_type but without its companion columns is refused before it touches the
    // rows stored earlier.
    EXPECT_EQ(CodeOf("/Event/Ranking_Top_Load_My_New", Json(R"({"msg":"OK","top_type":[1]})"),
                     [&](auto cb) { game->Ranking_Top_Load_My(kUser, cb); }),
              "ERROR");
    EXPECT_EQ(player->Record().my_ranking[1]->ranking, kept->ranking);
}

TEST_F(RankingsTest, RaidPagesAndOwnRows) {
    // Kind 1, page 2 starts at slot 10, so three rows fill slots 10 to 12. Slot 12 holds row 2,
    // with rank 13 and 10 * 3 = 30 in the numeric columns.
    ASSERT_EQ(RaidLoad(1, 2, RaidPage(3)), "OK");
    EXPECT_EQ(Filled(game->Ranking_Raid_Arr[1]), (std::vector<int32_t>{10, 11, 12}));
    EXPECT_TRUE(Filled(game->Ranking_Raid_Arr[0]).empty());
    const Ranking_Raid_Load_Output& row = game->Ranking_Raid_Arr[1][12];
    EXPECT_EQ(row.ranking, 13);
    EXPECT_EQ(row.user_nickname, "r2");
    EXPECT_EQ(row.nametag, 30);
    EXPECT_EQ(row.hero_hp_3, 30);
    EXPECT_EQ(RaidLoad(2, 1, RaidPage(1)), "ERROR") << "no third raid kind";
    // Eleven rows from slot 90 would run past the end of the cache, and the check after this one
    // shows that not even the first ten were stored.
    EXPECT_EQ(RaidLoad(0, 10, RaidPage(11)), "ERROR");
    EXPECT_TRUE(Filled(game->Ranking_Raid_Arr[0]).empty());

    // This reply says NO and carries a nametag of 99. The own row is stored all the same, with the
    // nickname and nametag taken from the record.
    std::string own = R"({"msg":"NO","ranking":0,"nametag":99)";
    for (const char* key :
         {"raid_point", "hero_index_1", "hero_index_2", "hero_index_3", "hero_skin_1", "hero_skin_2",
          "hero_skin_3", "hero_point_1", "hero_point_2", "hero_point_3", "hero_atk_1", "hero_atk_2",
          "hero_atk_3", "hero_hp_1", "hero_hp_2", "hero_hp_3"}) {
        own += std::string(",\"") + key + "\":7";
    }
    own += "}";
    EXPECT_EQ(CodeOf("/Event/Ranking_Raid_Load_My_New", Json(own),
                     [&](auto cb) { game->Ranking_Raid_Load_My(kUser, 1, cb); }),
              "NO");
    ASSERT_TRUE(player->Record().my_ranking_raid[1]);
    EXPECT_EQ(player->Record().my_ranking_raid[1]->user_nickname, "me");
    EXPECT_EQ(player->Record().my_ranking_raid[1]->nametag, 8) << "the nametag comes from the record";
    EXPECT_EQ(player->Record().my_ranking_raid[1]->hero_hp_3, 7);
    EXPECT_EQ(player->Record().my_ranking_raid[1]->user_index, kUser);
    EXPECT_FALSE(player->Record().my_ranking_raid[0]);
    // The body that was accepted for kind 1 gives ERROR for kind 2, so here it is the argument
    // that is refused.
    EXPECT_EQ(CodeOf("/Event/Ranking_Raid_Load_My_New", Json(own),
                     [&](auto cb) { game->Ranking_Raid_Load_My(kUser, 2, cb); }),
              "ERROR");
}

TEST_F(RankingsTest, PvpPagesSeasonAndRoster) {
    // PvP pages use the same slot rule: page 3 with five rows fills slots 20 to 24, and slot 24
    // carries 1000 - 4 = 996.
    ASSERT_EQ(PvpLoad(3, PvpPage(5)), "OK");
    EXPECT_EQ(Filled(game->Ranking_PVP_Arr), (std::vector<int32_t>{20, 21, 22, 23, 24}));
    EXPECT_EQ(game->Ranking_PVP_Arr[24].ranking, 25) << "page 3, position 4";
    EXPECT_EQ(game->Ranking_PVP_Arr[24].pvp_nametag, 996);
    EXPECT_EQ(PvpLoad(10, PvpPage(11)), "ERROR");
    EXPECT_EQ(Filled(game->Ranking_PVP_Arr).size(), 5u);
    game->ResetPvpRankings();
    EXPECT_TRUE(Filled(game->Ranking_PVP_Arr).empty());

    Callback_PVP season;
    scripted->SetReply(
        "/Event/PVP_Load",
        Json(R"({"msg":"OK","season":4,"ranking":12,"point":1300,"win":5,"lose":2,"draw":1})"));
    // The callback receives the whole season record, and season is filled once Answer() returns.
    // Only an OK reply copies the points into the player's record.
    game->PVP_Load([&](const Callback_PVP& r) { season = r; });
    Answer();
    EXPECT_EQ(season.msg, "OK");
    EXPECT_EQ(season.draw, 1);
    EXPECT_EQ(player->Record().pvp_point, 1300);
    // NO is not a listed code for this request, so it arrives as ERROR, and the 5 points sent with
    // it do not replace the 1300.
    scripted->SetReply("/Event/PVP_Load", Json(R"({"msg":"NO","point":5})"));
    game->PVP_Load([&](const Callback_PVP& r) { season = r; });
    Answer();
    EXPECT_EQ(season.msg, "ERROR");
    EXPECT_EQ(player->Record().pvp_point, 1300);

    Callback_PVP_Ranking_Detail detail;
    scripted->SetReply(
        "/Event/PVP_Load_Ranking_Detail",
        Json(R"({"msg":"OK","hero_index":[1,4],"hero_skin":[0,2],"hero_chroma":[0,0],"hero_combat":[9,8]})"));
    game->PVP_Load_Ranking_Detail(555, [&](const Callback_PVP_Ranking_Detail& r) { detail = r; });
    Answer();
    EXPECT_EQ(detail.msg, "OK");
    EXPECT_EQ(*detail.hero_skin, (std::vector<int32_t>{0, 2}));
    // The four hero columns must have equal lengths. Here hero_skin has one entry against two in
    // the others, so the reply becomes ERROR and the hero lists are absent rather than cut short.
    scripted->SetReply(
        "/Event/PVP_Load_Ranking_Detail",
        Json(R"({"msg":"OK","hero_index":[1,4],"hero_skin":[0],"hero_chroma":[0,0],"hero_combat":[9,8]})"));
    game->PVP_Load_Ranking_Detail(555, [&](const Callback_PVP_Ranking_Detail& r) { detail = r; });
    Answer();
    EXPECT_EQ(detail.msg, "ERROR");
    EXPECT_FALSE(detail.hero_index);
}

TEST_F(RankingsTest, RaidShopRowsSpendTokensAndGrant) {
    struct Case {
        int32_t row;
        int32_t price;
        const char* body;
        std::vector<std::string> calls;
    };
    // The price is what an accepted purchase takes from the tokens. Row 4 also needs a hero number
    // in ranking, counted from 1, so hero 3 redraws token slot 2. Row 11 is accepted without
    // taking tokens, and the refused row 3 costs nothing.
    const std::vector<Case> cases = {
        {1, 300, R"({"msg":"OK"})", {"InitUserScroll"}},
        {4, 300, R"({"msg":"OK","ranking":3})", {"UpdateHeroTokenSlot(2)"}},
        {5, 200, R"({"msg":"OK"})", {"InitUserScroll"}},
        {6, 200, R"({"msg":"OK"})", {"InitShopBox"}},
        {8, 30, R"({"msg":"OK"})", {"InitShopBox"}},
        {10, 500, R"({"msg":"OK"})", {}},
        {11, 0, R"({"msg":"OK"})", {}},
        {3, 0, R"({"msg":"NO"})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // The tokens are refilled for each case so that every price is measured from 1000. The
        // other grants are left to add up and are checked after the loop.
        PlayerInfoTestAccess::Edit(*player).userRaidToken = 1000;
        calls.clear();
        // Wrapping the literal in std::string compares the text; two plain char pointers would
        // compare addresses.
        EXPECT_EQ(RaidShop(c.row, c.body), c.body == std::string(R"({"msg":"NO"})") ? "NO" : "OK");
        EXPECT_EQ(player->Record().userRaidToken, 1000 - c.price);
        EXPECT_EQ(calls, c.calls);
    }
    EXPECT_EQ(player->Record().userScrollInfo[9], 11);
    EXPECT_EQ(player->Record().userScrollInfo[12], 11);
    EXPECT_EQ(player->Record().userHeroTokenInfo[2], 5);
    EXPECT_EQ(game->raid_shop_token, 2);
    EXPECT_EQ(player->Record().summonCard, 1);
    EXPECT_EQ(player->Record().goldKeyCount, 2);
    EXPECT_EQ(player->Record().userGold, 5000 + 300000);

    PlayerInfoTestAccess::Edit(*player).userRaidToken = 1000;
    // In each of these replies the purchase fails as a whole: hero 9 has no token slot, row 4
    // lacks its hero, and GOT is not a listed code. The tokens stay at 1000, and raid_shop_token
    // keeps the 2 from the earlier purchase.
    EXPECT_EQ(RaidShop(4, R"({"msg":"OK","ranking":9})"), "ERROR") << "hero without a token slot";
    EXPECT_EQ(RaidShop(4, R"({"msg":"OK"})"), "ERROR");
    EXPECT_EQ(RaidShop(1, R"({"msg":"GOT"})"), "ERROR");
    EXPECT_EQ(player->Record().userRaidToken, 1000);
    EXPECT_EQ(game->raid_shop_token, 2);
}

}  // namespace
}  // namespace backend_api_test
