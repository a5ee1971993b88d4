/*
 * Checks that a reply is applied completely or not at all. A table of replies, each with one
 * misfit, runs against one player, and every row compares the record, the bag, the cached draw and
 * the screen calls with their state just before the request. The remaining tests cover trouble
 * outside the reply: a record that changed between a draw and its confirmation, a record not
 * filled yet, and a service destroyed before its answer arrives.
 */
#include <functional>
#include <string>
#include <vector>

#include "tests/game/backend_api/backend_api_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace backend_api_test {
namespace {

// A success reply whose listed code comes with members that do not fit: the request reports its failure
// and the player's record, the caches and the screens are left as they were.
TEST_F(GameApiTest, MalformedRepliesFailAndChangeNothing) {
    // Holds what is sent and to which path. The reply text is the second element of each pair in
    // the table below.
    struct Case {
        const char* name;
        const char* path;
        const char* body;
        Send send;
    };
    // These requests hand their callback a whole reply object, so the lambda passes on just its
    // `msg`. That lets every row report a plain code.
    const Send sweep = [](auto& g, auto cb) {
        g.Game_Clear_Ticket_Renewal(false, 1, 1, [cb](auto& r) { cb(r.msg); });
    };
    // Differs from `sweep` in the stage alone, so it can pair a complete reply with a stage the
    // client's table does not have.
    const Send sweepAt = [](auto& g, auto cb) {
        g.Game_Clear_Ticket_Renewal(false, 9, 1, [cb](auto& r) { cb(r.msg); });
    };
    const Send elite = [](auto& g, auto cb) {
        g.Game_Clear_Ticket_Event_Elite(1, [cb](auto& r) { cb(r.msg); });
    };
    const Send scroll = [](auto& g, auto cb) {
        g.Game_Clear_Ticket_Event_Upgrade({1, 1, 1, 1, 1, 1, 1, 1, 1}, cb);
    };
    const Send pvp = [](auto& g, auto cb) { g.PVP_Start(kUser, [cb](auto& r) { cb(r.msg); }); };
    const Send draw = [](auto& g, auto cb) { g.Tutorial_Buy_Hero(kUser, cb); };
    // The 4 is the category that lies outside the record. The row that tests a missing rank uses
    // category 1 instead, so the rank is its only misfit.
    const Send tower = [](auto& g, auto cb) { g.Ranking_Top_Result({kUser, 4, 9, "t", 1, 1, 1, 1, ""}, cb); };
    // Every member a sweep needs, without the braces, so a row can append item arrays. Since this
    // part fits, the failure in such a row comes from the arrays.
    const std::string sweepOk =
        R"("msg":"OK","reward_gold":100,"reward_exp":10,"scroll_amount_hero":1,"scroll_amount_1":1,)"
        R"("scroll_amount_2":1,"energy":15)";
    const std::string eliteOk =
        R"("msg":"OK","reward_gold":100,"reward_exp":10,"energy":15,"reward_scroll_hero":2)";
    // In several rows the first element is good and the second is not, such as entries [900,500]
    // with 500 already in the bag, or heroes [1,7]. They catch code that credits while it is still
    // checking, because element one would then remain. Hero numbers count from 1, so 0 has no
    // slot, and taking 1 from -2147483648 would overflow 32 bits.
    const std::vector<std::pair<Case, std::string>> cases = {
        {{"start without energy", "/User/Game_Start", nullptr,
          [](auto& g, auto cb) { g.Game_Start(kUser, 0, cb); }},
         R"({"msg":"OK"})"},
        {{"start energy as text", "/User/Game_Start", nullptr,
          [](auto& g, auto cb) { g.Game_Start(kUser, 0, cb); }},
         R"({"msg":"OK","energy":"20"})"},
        {{"start energy fraction", "/User/Game_Start", nullptr,
          [](auto& g, auto cb) { g.Game_Start(kUser, 0, cb); }},
         R"({"msg":"OK","energy":2.5})"},
        {{"check without energy", "/User/Game_Start_Check", nullptr,
          [](auto& g, auto cb) { g.Game_Start_Check(kUser, 0, cb); }},
         R"({"msg":"OK"})"},
        {{"result without first item", "/User/Game_Result_Renewal", nullptr,
          [](auto& g, auto cb) {
              // An "OK" result must name the first item index even when no items were found.
              g.Game_Result_Renewal({kUser, false, 1, 1, 1, 1, 1, 1, 1, 1, 1, "", 1, "s"}, cb);
          }},
         R"({"msg":"OK"})"},
        {{"level-up result without energy", "/User/Game_Result_Renewal", nullptr,
          [](auto& g, auto cb) {
              // A level-up result needs the energy as well; here the item index is present, so the
              // missing energy alone causes the failure.
              g.Game_Result_Renewal({kUser, false, 1, 1, 1, 1, 1, 1, 1, 1, 1, "", 1, "s"}, cb);
          }},
         R"({"msg":"LV","item_index_first":5})"},
        {{"sweep without energy", "/User/Game_Clear_Ticket_Renewal", nullptr, sweep},
         R"({"msg":"OK","reward_gold":1,"reward_exp":1,"scroll_amount_hero":1,"scroll_amount_1":1,)"
         R"("scroll_amount_2":1})"},
        {{"sweep of a stage the table lacks", "/User/Game_Clear_Ticket_Renewal", nullptr, sweepAt},
         "{" + sweepOk + "}"},
        {{"sweep item arrays of different lengths", "/User/Game_Clear_Ticket_Renewal", nullptr, sweep},
         "{" + sweepOk + R"(,"user_item_index":[900,901],"item_index":[101]})"},
        {{"sweep item index array missing", "/User/Game_Clear_Ticket_Renewal", nullptr, sweep},
         "{" + sweepOk + R"(,"user_item_index":[900]})"},
        {{"sweep item already in the bag", "/User/Game_Clear_Ticket_Renewal", nullptr, sweep},
         "{" + sweepOk + R"(,"user_item_index":[900,500],"item_index":[101,102]})"},
        {{"sweep item index repeated", "/User/Game_Clear_Ticket_Renewal", nullptr, sweep},
         "{" + sweepOk + R"(,"user_item_index":[900,900],"item_index":[101,102]})"},
        {{"sweep item the table lacks", "/User/Game_Clear_Ticket_Renewal", nullptr, sweep},
         "{" + sweepOk + R"(,"user_item_index":[900],"item_index":[999]})"},
        {{"sweep item element not a number", "/User/Game_Clear_Ticket_Renewal", nullptr, sweep},
         "{" + sweepOk + R"(,"user_item_index":["900"],"item_index":[101]})"},
        {{"elite sweep without hero scrolls", "/User/Game_Clear_Ticket_Event_Elite", nullptr, elite},
         R"({"msg":"OK","reward_gold":100,"reward_exp":10,"energy":15})"},
        {{"elite sweep item already in the bag", "/User/Game_Clear_Ticket_Event_Elite", nullptr, elite},
         "{" + eliteOk + R"(,"user_item_index":[500],"item_index":[101]})"},
        {{"scroll sweep gold as text", "/User/Game_Clear_Ticket_Event_Upgrade", nullptr, scroll},
         R"({"msg":"LV","reward_gold":"1","reward_exp":10,"energy":15})"},
        {{"opponent arrays of different lengths", "/Event/PVP_Start", nullptr, pvp},
         R"({"msg":"OK","user_index":1,"user_nickname":"a","pvp_point":1,"hero_index":[1,2],"hero_skin":[0],)"
         R"("hero_chroma":[0,0],"hero_combat":[1,1]})"},
        {{"opponent without nickname", "/Event/PVP_Start", nullptr, pvp},
         R"({"msg":"OK","user_index":1,"pvp_point":1,"hero_index":[],"hero_skin":[],"hero_chroma":[],)"
         R"("hero_combat":[]})"},
        {{"pvp result without points", "/Event/PVP_Result", nullptr,
          [](auto& g, auto cb) {
              g.PVP_Result({1, 1, 1, 1, 1, 1, 1}, cb);
          }},
         R"({"msg":"OK"})"},
        {{"tower result of a category outside the record", "/Event/Ranking_Top_Result_New", nullptr, tower},
         R"({"msg":"OK","ranking":3})"},
        {{"tower result without rank", "/Event/Ranking_Top_Result_New", nullptr,
          [](auto& g, auto cb) {
              g.Ranking_Top_Result({kUser, 1, 9, "t", 1, 1, 1, 1, ""}, cb);
          }},
         R"({"msg":"OK"})"},
        {{"side-story load with clear bits as text", "/Event/SubStory2_Load", nullptr,
          [](auto& g, auto cb) { g.Event_SubStory2_Load(kUser, cb); }},
         R"({"msg":"OK","sub_clear":"5","sub_token":1,"sub_is_story":true})"},
        {{"side-story load story flag as number", "/Event/SubStory2_Load", nullptr,
          [](auto& g, auto cb) { g.Event_SubStory2_Load(kUser, cb); }},
         R"({"msg":"OK","sub_clear":5,"sub_token":1,"sub_is_story":1})"},
        {{"side-story start without energy", "/Event/SubStory2_Start", nullptr,
          [](auto& g, auto cb) { g.Event_SubStory2_Start(cb); }},
         R"({"msg":"NEED"})"},
        {{"side-story result without energy", "/Event/Anniversary_Result", nullptr,
          [](auto& g, auto cb) { g.Event_Anniversary_Result(1, 1, cb); }},
         R"({"msg":"LV"})"},
        {{"tutorial draw arrays of different lengths", "/User/Tutorial_Buy_Hero", nullptr, draw},
         R"({"msg":"OK","hero_index":[1,2],"hero_token":[0]})"},
        {{"tutorial draw hero out of range", "/User/Tutorial_Buy_Hero", nullptr, draw},
         R"({"msg":"OK","hero_index":[1,7],"hero_token":[0,0]})"},
        {{"tutorial draw hero number 0", "/User/Tutorial_Buy_Hero", nullptr, draw},
         R"({"msg":"OK","hero_index":[0],"hero_token":[0]})"},
        {{"tutorial draw hero number lowest 32-bit", "/User/Tutorial_Buy_Hero", nullptr, draw},
         R"({"msg":"OK","hero_index":[-2147483648],"hero_token":[0]})"},
        {{"tutorial draw without tokens", "/User/Tutorial_Buy_Hero", nullptr, draw},
         R"({"msg":"HERO","hero_index":[1]})"},
    };
    // Puts a known earlier draw in the cache. The tutorial draw rows must not replace it, which is
    // checked after every row by its size and its hero 3.
    game->boxhero10_output[0] = boxherooutput{3, 5, 0};
    for (const auto& [c, body] : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each row, so that a screen call is blamed on the row that made it.
        calls.clear();
        // Taken per row and not once for the table, so a change is reported under the name of the
        // row that caused it.
        const RecordSnapshot before = RecordSnapshot::Of(*player);
        const size_t items = player->Record().invenItems.size();
        // A named reference: clang before 16 cannot capture a structured binding in a lambda.
        const auto& request = c;
        EXPECT_EQ(CodeOf(c.path, Json(body), [&](auto cb) { request.send(*game, cb); }), "ERROR");
        EXPECT_EQ(RecordSnapshot::Of(*player), before);
        EXPECT_EQ(player->Record().invenItems.size(), items);
        EXPECT_TRUE(calls.empty());
        // The size is asserted before element 0 is read. It would also reveal a refused draw that
        // had added its heroes to the cache.
        ASSERT_EQ(game->boxhero10_output.size(), 1u);
        EXPECT_EQ(game->boxhero10_output[0].hero_index, 3);
    }
}

TEST_F(GameApiTest, ConfirmOfADrawThatNoLongerFitsTheRecordCreditsNothing) {
    // This draw is accepted and kept for the confirmation: hero 1 with no tokens and hero 2 with 5
    // tokens, which need a token slot.
    ASSERT_EQ(CodeOf("/User/Tutorial_Buy_Hero", Json(R"({"msg":"OK","hero_index":[1,2],"hero_token":[0,5]})"),
                     [&](auto cb) { game->Tutorial_Buy_Hero(kUser, cb); }),
              "OK");
    PlayerInfoTestAccess::Edit(*player)
        .userHeroTokenInfo.clear();  // the record has no token slot for the second result
    const RecordSnapshot before = RecordSnapshot::Of(*player);
    // The confirmation's reply is a bare OK without heroes, so what gets credited comes from the
    // kept draw. It has to be checked against the record again, since the record has changed in
    // the meantime.
    EXPECT_EQ(CodeOf("/User/Tutorial_Buy_Hero_Confirm", Raw("OK"),
                     [&](auto cb) { game->Tutorial_Buy_Hero_Confirm(kUser, cb); }),
              "ERROR");
    EXPECT_EQ(RecordSnapshot::Of(*player), before);
    // Hero 1 is slot 0. Its own result still fits, so crediting the results one by one would have
    // granted it before failing on the second.
    EXPECT_FALSE(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hasHero)
        << "the first result was not credited alone";
}

// The reply here is complete and well formed, so the "ERROR" can come only from the record, whose
// scroll list is empty and has no slot to credit.
TEST_F(GameApiTest, ARecordThatIsNotFilledYetFailsInsteadOfWritingOutOfRange) {
    PlayerInfoTestAccess::Scrolls(*player).clear();
    const RecordSnapshot before = RecordSnapshot::Of(*player);
    EXPECT_EQ(CodeOf("/User/Game_Clear_Ticket_Event_Upgrade",
                     Json(R"({"msg":"OK","reward_gold":1,"reward_exp":1,"energy":1})"),
                     [&](auto cb) {
                         game->Game_Clear_Ticket_Event_Upgrade({1, 1, 1, 1, 1, 1, 1, 1, 1}, cb);
                     }),
              "ERROR");
    // The gold, experience and energy in the reply must not be applied either, although their
    // fields do exist.
    EXPECT_EQ(RecordSnapshot::Of(*player), before);
}

// The order is what matters here: the request is sent, the service is destroyed, and only then is
// the answer delivered.
TEST_F(GameApiTest, AReplyAfterTheServiceIsGoneIsIgnored) {
    scripted->SetReply("/User/Game_Start", Json(R"({"msg":"OK","energy":1})"));
    game->Game_Start(kUser, 0, Collect());
    game.reset();
    Answer();
    // The caller's callback is not run at all, not even with "ERROR", and the energy stays at the
    // fixture's 30 instead of the reply's 1.
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(player->Record().userEnergy, 30);
}

}  // namespace
}  // namespace backend_api_test
