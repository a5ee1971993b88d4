/*
 * Checks the ranked tower, raid and PVP requests, from the fields sent to the values kept
 * afterwards. Two table tests cover bodies and reply codes, using lambdas that bind fixed
 * arguments to a request. Two further tests script one reply at a time and look at its effect: a
 * tower result stores a rank and a floor, a PVP start hands an opponent record to its callback,
 * and a PVP result stores points. In these the order of the replies matters, because later checks
 * build on the state left by earlier ones.
 */
#include <functional>
#include <string>
#include <vector>

#include "tests/game/backend_api/backend_api_fixture.h"

namespace backend_api_test {
namespace {

// The expected bodies hold numbers as quoted strings, and zero values are sent as 0 rather than
// left out.
TEST_F(GameApiTest, RankedRequestBodiesInKeyOrder) {
    const std::vector<BodyCase> cases = {
        {"/Event/Ranking_Top_Start", [](auto& g, auto cb) { g.Ranking_Top_Start(1234, 2, cb); },
         R"({"user_index":"1234","byte_index":"2"})"},
        {"/Event/Ranking_Top_Result_New",
         [](auto& g, auto cb) {
             // The arguments stand in the order of the body's keys. The tower type goes out
             // unchanged, 3 as 3, unlike the raid type further down. The record and the skill list
             // are text and pass through as given, punctuation included.
             g.Ranking_Top_Result({1234, 3, 42, "12:34.5", 7, 0, 950, 12000, "1,5,9"}, cb);
         },
         R"({"user_index":"1234","top_type":"3","floor":"42","record":"12:34.5","character":"7",)"
         R"("character_skin":"0","character_atk":"950","character_hp":"12000","skill_list":"1,5,9"})"},
        {"/Event/Ranking_Raid_Start_New", [](auto& g, auto cb) { g.Ranking_Raid_Start(1234, 0, cb); },
         R"({"user_index":"1234","raid_type":"1"})"},
        {"/Event/Ranking_Raid_Result_New",
         [](auto& g, auto cb) {
             // raid_type counts from 0 in the arguments and from 1 in the body: the 1 here is sent
             // as 2, and the 0 of the start request above as 1. After the raid points, the values
             // come in threes by field, not by hero: indices 3, 8, 0, then skins 1, 2, 0, then
             // points, atk and hp. Hero 8 therefore has skin 2, 40000 points, atk 800 and hp 8000.
             g.Ranking_Raid_Result(
                 {1234, 1, 90000, 3, 8, 0, 1, 2, 0, 50000, 40000, 0, 900, 800, 0, 9000, 8000, 0}, cb);
         },
         R"({"user_index":"1234","raid_type":"2","raid_point":"90000","hero_index_1":"3","hero_index_2":"8",)"
         R"("hero_index_3":"0","hero_skin_1":"1","hero_skin_2":"2","hero_skin_3":"0","hero_point_1":"50000",)"
         R"("hero_point_2":"40000","hero_point_3":"0","hero_atk_1":"900","hero_atk_2":"800","hero_atk_3":"0",)"
         R"("hero_hp_1":"9000","hero_hp_2":"8000","hero_hp_3":"0"})"},
        {"/Event/PVP_Start", [](auto& g, auto cb) { g.PVP_Start(1234, [cb](auto& r) { cb(r.msg); }); },
         R"({"user_index":"1234"})"},
        {"/Event/PVP_Result",
         [](auto& g, auto cb) {
             // The first value, 555, is the opponent; the sender's 1234 is not an argument and is
             // supplied by the game object. In both pairs the user's own value comes first: combat
             // 4000 against 3800, then gold 120 against 90.
             g.PVP_Result({555, 2, 95, 4000, 3800, 120, 90}, cb);
         },
         R"({"user_index":"1234","vs_user_index":"555","result_type":"2","battle_second":"95",)"
         R"("user_combat":"4000","vs_user_combat":"3800","use_gold":"120","vs_use_gold":"90"})"},
        {"/Event/PVP_Result",
         [](auto& g, auto cb) {
             // A result of -1 goes out as 0, while the 2 in the case above is sent as it is.
             g.PVP_Result({555, -1, 180, 1, 1, 0, 0}, cb);
         },
         R"({"user_index":"1234","vs_user_index":"555","result_type":"0","battle_second":"180",)"
         R"("user_combat":"1","vs_user_combat":"1","use_gold":"0","vs_use_gold":"0"})"},
    };
    ExpectBodies(cases);
}

// The accepted codes differ by request. RUBY and END belong to the tower and raid starts, so END
// fails as a result of either. BAN belongs to the tower and raid results, and fails for both PVP
// requests.
TEST_F(GameApiTest, RankedRepliesGiveTheirCodes) {
    const Send topStart = [](auto& g, auto cb) { g.Ranking_Top_Start(kUser, 1, cb); };
    // The argument values play no part in the expected codes; the rows vary the reply alone.
    const Send topResult = [](auto& g, auto cb) {
        g.Ranking_Top_Result({kUser, 1, 5, "1", 1, 1, 1, 1, ""}, cb);
    };
    const Send raidStart = [](auto& g, auto cb) { g.Ranking_Raid_Start(kUser, 1, cb); };
    const Send raidResult = [](auto& g, auto cb) {
        g.Ranking_Raid_Result({kUser, 0, 1, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0}, cb);
    };
    // PVP_Start answers with a record, so the callback is wrapped to pass on its msg, which is
    // what the table compares.
    const Send pvpStart = [](auto& g, auto cb) { g.PVP_Start(kUser, [cb](auto& r) { cb(r.msg); }); };
    const Send pvpResult = [](auto& g, auto cb) { g.PVP_Result({5, 1, 1, 1, 1, 1, 1}, cb); };
    // A bare code has to match exactly: one space before the quoted OK already gives ERROR. A
    // failed reply gives ERROR even with OK in its body. An object needs its msg, so a ranking or
    // my_point on its own does not count as success.
    const std::vector<CodeCase> cases = {
        {"tower start OK", "/Event/Ranking_Top_Start", Raw("OK"), topStart, "OK"},
        {"tower start RUBY", "/Event/Ranking_Top_Start", Raw("RUBY"), topStart, "RUBY"},
        {"tower start END", "/Event/Ranking_Top_Start", Raw("END"), topStart, "END"},
        {"tower start unlisted", "/Event/Ranking_Top_Start", Raw("NEED"), topStart, "ERROR"},
        {"tower start spaced", "/Event/Ranking_Top_Start", engine::ScriptedReply::Ok(" \"OK\""), topStart,
         "ERROR"},
        {"tower result OK", "/Event/Ranking_Top_Result_New", Json(R"({"msg":"OK","ranking":3})"), topResult,
         "OK"},
        {"tower result NO", "/Event/Ranking_Top_Result_New", Json(R"({"msg":"NO"})"), topResult, "NO"},
        {"tower result BAN", "/Event/Ranking_Top_Result_New", Json(R"({"msg":"BAN"})"), topResult, "BAN"},
        {"tower result unlisted", "/Event/Ranking_Top_Result_New", Json(R"({"msg":"END"})"), topResult,
         "ERROR"},
        {"tower result without msg", "/Event/Ranking_Top_Result_New", Json(R"({"ranking":3})"), topResult,
         "ERROR"},
        {"raid start OK", "/Event/Ranking_Raid_Start_New", Raw("OK"), raidStart, "OK"},
        {"raid start RUBY", "/Event/Ranking_Raid_Start_New", Raw("RUBY"), raidStart, "RUBY"},
        {"raid start END", "/Event/Ranking_Raid_Start_New", Raw("END"), raidStart, "END"},
        {"raid start failed", "/Event/Ranking_Raid_Start_New", Failed("\"OK\""), raidStart, "ERROR"},
        {"raid result OK", "/Event/Ranking_Raid_Result_New", Raw("OK"), raidResult, "OK"},
        {"raid result NO", "/Event/Ranking_Raid_Result_New", Raw("NO"), raidResult, "NO"},
        {"raid result BAN", "/Event/Ranking_Raid_Result_New", Raw("BAN"), raidResult, "BAN"},
        {"raid result unlisted", "/Event/Ranking_Raid_Result_New", Raw("END"), raidResult, "ERROR"},
        {"pvp start NO", "/Event/PVP_Start", Json(R"({"msg":"NO"})"), pvpStart, "NO"},
        {"pvp start unlisted", "/Event/PVP_Start", Json(R"({"msg":"BAN"})"), pvpStart, "ERROR"},
        {"pvp start failed", "/Event/PVP_Start", Failed("{}"), pvpStart, "ERROR"},
        {"pvp result OK", "/Event/PVP_Result", Json(R"({"msg":"OK","my_point":1020})"), pvpResult, "OK"},
        {"pvp result NO", "/Event/PVP_Result", Json(R"({"msg":"NO"})"), pvpResult, "NO"},
        {"pvp result unlisted", "/Event/PVP_Result", Json(R"({"msg":"BAN"})"), pvpResult, "ERROR"},
        {"pvp result without msg", "/Event/PVP_Result", Json(R"({"my_point":1})"), pvpResult, "ERROR"},
    };
    ExpectCodes(cases);
}

TEST_F(GameApiTest, TowerResultStoresRankAndFloorOfItsCategoryOnOkOnly) {
    // The NO comes first, while ranks and floors are still zero, so a wrongly stored 1 or 30 would
    // show.
    EXPECT_EQ(CodeOf("/Event/Ranking_Top_Result_New", Json(R"({"msg":"NO","ranking":1})"),
                     [&](auto cb) {
                         game->Ranking_Top_Result({kUser, 2, 30, "t", 1, 1, 1, 1, ""}, cb);
                     }),
              "NO");
    EXPECT_EQ(player->Record().top_ranking, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(player->Record().top_floor, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(CodeOf("/Event/Ranking_Top_Result_New", Json(R"({"msg":"OK","ranking":17})"),
                     [&](auto cb) {
                         game->Ranking_Top_Result({kUser, 2, 30, "t", 1, 1, 1, 1, ""}, cb);
                     }),
              "OK");
    // Category 2 is the second entry of both lists, index 1, and its neighbours stay zero. The
    // rank 17 comes from the reply, but the floor 30 is the one sent in the request, since the
    // reply names none.
    EXPECT_EQ(player->Record().top_ranking, (std::vector<int32_t>{0, 17, 0}));
    EXPECT_EQ(player->Record().top_floor, (std::vector<int32_t>{0, 30, 0}));
}

TEST_F(GameApiTest, PvpStartFillsTheOpponentAndPvpResultItsPoints) {
    std::vector<Callback_PVP_Start> records;
    // Sends one PVP start and leaves its answer in records. Clearing first makes the size check
    // apply to this draw alone, so it shows that the callback ran exactly once. ASSERT_EQ can be
    // used here because the lambda returns void.
    const auto draw = [&](const std::string& body) {
        records.clear();
        scripted->SetReply("/Event/PVP_Start", Json(body));
        game->PVP_Start(kUser, [&](const Callback_PVP_Start& r) { records.push_back(r); });
        Answer();
        ASSERT_EQ(records.size(), 1u);
    };
    // The hero arrays run in parallel: hero 2 has skin -1 and combat 900, hero 5 has skin 3 and
    // combat 1200. The -1 entries must arrive as negative numbers, without being dropped or turned
    // into 0.
    draw(R"({"msg":"OK","user_index":88,"user_nickname":"Rival","pvp_point":1100,"hero_index":[2,5],)"
         R"("hero_skin":[-1,3],"hero_chroma":[-1,-1],"hero_combat":[900,1200]})");
    EXPECT_EQ(records[0].msg, "OK");
    EXPECT_EQ(records[0].user_index, 88);
    EXPECT_EQ(records[0].user_nickname, "Rival");
    EXPECT_EQ(records[0].pvp_point, 1100);
    EXPECT_EQ(records[0].hero_index, (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(records[0].hero_skin, (std::vector<int32_t>{-1, 3}));
    EXPECT_EQ(records[0].hero_chroma, (std::vector<int32_t>{-1, -1}));
    EXPECT_EQ(records[0].hero_combat, (std::vector<int32_t>{900, 1200}));

    // An empty name, zero points and empty arrays still make a complete OK answer.
    draw(R"({"msg":"OK","user_index":1,"user_nickname":"","pvp_point":0,"hero_index":[],"hero_skin":[],)"
         R"("hero_chroma":[],"hero_combat":[]})");
    EXPECT_EQ(records[0].msg, "OK");
    // An empty array has to be told apart from an absent one, so the fields must be set and yet
    // hold no elements. The assert also guards the -> below, which needs a value to be there.
    ASSERT_TRUE(records[0].hero_index && records[0].hero_skin && records[0].hero_chroma &&
                records[0].hero_combat);
    EXPECT_TRUE(records[0].hero_index->empty() && records[0].hero_combat->empty());

    // my_point from the reply is stored as it stands in the player's own pvp_point. The opponent's
    // 1100 from the draw above plays no part in it.
    EXPECT_EQ(CodeOf("/Event/PVP_Result", Json(R"({"msg":"OK","my_point":1020})"),
                     [&](auto cb) {
                         game->PVP_Result({88, 1, 60, 1, 1, 1, 1}, cb);
                     }),
              "OK");
    EXPECT_EQ(player->Record().pvp_point, 1020);
    // This NO carries a my_point of 5, which must not replace the 1020 stored by the OK before it.
    EXPECT_EQ(CodeOf("/Event/PVP_Result", Json(R"({"msg":"NO","my_point":5})"),
                     [&](auto cb) {
                         game->PVP_Result({88, 1, 60, 1, 1, 1, 1}, cb);
                     }),
              "NO");
    EXPECT_EQ(player->Record().pvp_point, 1020);
}

}  // namespace
}  // namespace backend_api_test
