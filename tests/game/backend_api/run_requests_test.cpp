/*
 * Checks the requests that start, finish, reward and sweep a run: the bodies they send, the codes
 * they hand to callers and the changes they make to the player's record. The first two tests are
 * tables, one of bodies and one of reply codes, and each row holds its own call as a lambda. The
 * later tests follow one request at a time and also look at energy, screen hooks, crash report
 * notes and granted items. The record is not restored between requests in a test, so a case starts
 * from what the one before it left.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "game/backend_api/reward_grant.h"
#include "tests/game/backend_api/backend_api_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace backend_api_test {
namespace {

TEST_F(GameApiTest, RunRequestBodiesInKeyOrder) {
    // Each row pairs a path and a call with the exact body expected, with numbers written as
    // quoted strings. Calls that take no user argument still send user_index 1234.
    const std::vector<BodyCase> cases = {
        {"/User/Game_Start", [](auto& g, auto cb) { g.Game_Start(1234, 0, cb); },
         R"({"user_index":"1234","byte_index":"0"})"},
        {"/User/Game_Start_Check", [](auto& g, auto cb) { g.Game_Start_Check(1234, 32, cb); },
         R"({"user_index":"1234","byte_index":"32"})"},
        {"/User/Tutorial_Result", [](auto& g, auto cb) { g.Tutorial_Result(1234, 2, cb); },
         R"({"user_index":"1234","tuto_type":"2"})"},
        {"/User/Game_Result_Renewal",
         [](auto& g, auto cb) {
             // The flag is written as True or False with a capital letter, a scroll amount of -1
             // is sent as it is, and the item list travels as one comma-joined string rather than
             // an array.
             g.Game_Result_Renewal({1234, true, 3, 5, 20, 87, 1500, 320, 2, 4, -1, "101,405", 1, "aB3dE6gH"},
                                   cb);
         },
         R"({"user_index":"1234","game_type":"True","chapter":"3","stage":"5","clear_stage":"20",)"
         R"("monster_kill":"87","result_gold":"1500","result_exp":"320","result_scroll_hero":"2",)"
         R"("result_scroll_1":"4","result_scroll_2":"-1","result_item":"101,405","weapon_type":"1",)"
         R"("random_seed":"aB3dE6gH"})"},
        {"/User/Game_Result_Renewal",
         [](auto& g, auto cb) {
             // Counts of zero are still written out; no key is dropped from the body.
             g.Game_Result_Renewal({1234, false, 1, 1, 0, 0, 0, 0, 0, 0, 0, "", 2, "x"}, cb);
         },
         R"({"user_index":"1234","game_type":"False","chapter":"1","stage":"1","clear_stage":"0",)"
         R"("monster_kill":"0","result_gold":"0","result_exp":"0","result_scroll_hero":"0",)"
         R"("result_scroll_1":"0","result_scroll_2":"0","result_item":"","weapon_type":"2","random_seed":"x"})"},
        {"/User/Game_Result_Renewal_Tutorial",
         [](auto& g, auto cb) { g.Game_Result_Renewal_Tutorial(1234, 10, 30, 200, 1, cb); },
         R"({"user_index":"1234","clear_stage":"10","monster_kill":"30","result_gold":"200","weapon_type":"1"})"},
        {"/User/Buy_Resurrection_2", [](auto& g, auto cb) { g.Buy_Resurrection_2(1234, "Zz09Yy18", cb); },
         R"({"user_index":"1234","random_seed":"Zz09Yy18"})"},
        {"/User/Use_Skill_Reset", [](auto& g, auto cb) { g.Use_Skill_Reset(cb); },
         R"({"user_index":"1234"})"},
        {"/User/Reward_Game_Clear",
         [](auto& g, auto cb) {
             // This callback takes a whole ServerCallback, so the lambda passes on only its code.
             // The game type here is a number and is sent as 1, whereas the renewal request below
             // takes a bool and sends True.
             g.Reward_Game_Clear(1234, 1, 7, [cb](const ServerCallback& r) { cb(r.msg); });
         },
         R"({"user_index":"1234","game_type":"1","reward_index":"7"})"},
        {"/User/Reward_Game_Clear_Renewal",
         [](auto& g, auto cb) { g.Reward_Game_Clear_Renewal(true, 2, 3, cb); },
         R"({"user_index":"1234","game_type":"True","chapter":"2","stage":"3"})"},
        {"/User/Reward_Game_Clear_Nametag", [](auto& g, auto cb) { g.Reward_Game_Clear_Nametag(4, cb); },
         R"({"user_index":"1234","byte_index":"5"})"},
        {"/User/Game_Clear_Ticket_Renewal",
         [](auto& g, auto cb) {
             g.Game_Clear_Ticket_Renewal(false, 8, 5, [cb](const Callback_Clear_Ticket& r) { cb(r.msg); });
         },
         R"({"user_index":"1234","mode":"False","chapter":"8","stage":"5"})"},
    };
    // The nametag reward is the one row here whose number is shifted: argument 4 goes out as
    // byte_index 5.
    ExpectBodies(cases);
}

TEST_F(GameApiTest, RunRepliesGiveTheirListedCodes) {
    // Game_Start lets only OK and NEED through. Other codes, lower case spellings, a missing msg,
    // a failed request and a body that is not an object all become ERROR.
    const Send start = [](auto& g, auto cb) { g.Game_Start(kUser, 0, cb); };
    // The check has no list of codes: it hands on whatever msg holds, even in lower case. Only a
    // failed request or a missing msg turns into ERROR.
    const Send check = [](auto& g, auto cb) { g.Game_Start_Check(kUser, 0, cb); };
    // The run's numbers do not matter to this table, which looks only at how the reply's code is
    // mapped. OK, LV, CLEAR and BAN pass.
    const Send result = [](auto& g, auto cb) {
        g.Game_Result_Renewal({kUser, false, 1, 1, 20, 10, 100, 100, 0, 0, 0, "", 1, "seed"}, cb);
    };
    // This reply is a bare quoted code rather than an object, and it must match exactly: a single
    // space after the closing quote already gives ERROR.
    const Send tutorial = [](auto& g, auto cb) { g.Game_Result_Renewal_Tutorial(kUser, 1, 1, 1, 1, cb); };
    // The quotes are part of the expected text, so a body of OK without them is refused.
    const Send revive = [](auto& g, auto cb) { g.Buy_Resurrection_2(kUser, "seed", cb); };
    const Send reset = [](auto& g, auto cb) { g.Use_Skill_Reset(cb); };
    // OK counts only together with byte_parameter, because the caller needs that value; without it
    // the reply becomes ERROR. NO and GOT need no parameter.
    const Send reward = [](auto& g, auto cb) {
        g.Reward_Game_Clear(kUser, 0, 1, [cb](auto& r) { cb(r.msg); });
    };
    const Send renewal = [](auto& g, auto cb) { g.Reward_Game_Clear_Renewal(false, 0, 1, cb); };
    // Only OK is tested as passing here: GOT, which the two clear rewards above hand on, becomes
    // ERROR for the nametag.
    const Send nametag = [](auto& g, auto cb) { g.Reward_Game_Clear_Nametag(0, cb); };
    // The refusals NO, CHAP and NEED pass without any reward fields.
    const Send sweep = [](auto& g, auto cb) {
        g.Game_Clear_Ticket_Renewal(false, 1, 1, [cb](auto& r) { cb(r.msg); });
    };
    // A row holds a label, the path, the scripted reply, the call and the code the caller must
    // see.
    const std::vector<CodeCase> cases = {
        {"start OK", "/User/Game_Start", Json(R"({"msg":"OK","energy":25})"), start, "OK"},
        {"start NEED", "/User/Game_Start", Json(R"({"msg":"NEED"})"), start, "NEED"},
        {"start unlisted", "/User/Game_Start", Json(R"({"msg":"END"})"), start, "ERROR"},
        {"start lower case", "/User/Game_Start", Json(R"({"msg":"ok","energy":25})"), start, "ERROR"},
        {"start failed", "/User/Game_Start", Failed(R"({"msg":"OK","energy":25})"), start, "ERROR"},
        {"start raw", "/User/Game_Start", Raw("OK"), start, "ERROR"},
        {"start without msg", "/User/Game_Start", Json(R"({"energy":25})"), start, "ERROR"},
        {"check passes any code", "/User/Game_Start_Check", Json(R"({"msg":"END"})"), check, "END"},
        {"check passes lower case", "/User/Game_Start_Check", Json(R"({"msg":"ok"})"), check, "ok"},
        {"check OK", "/User/Game_Start_Check", Json(R"({"msg":"OK","energy":3})"), check, "OK"},
        {"check failed", "/User/Game_Start_Check", Failed(R"({"msg":"NEED"})"), check, "ERROR"},
        {"check without msg", "/User/Game_Start_Check", Json(R"({"energy":3})"), check, "ERROR"},
        {"result OK", "/User/Game_Result_Renewal", Json(R"({"msg":"OK","item_index_first":9})"), result,
         "OK"},
        {"result LV", "/User/Game_Result_Renewal", Json(R"({"msg":"LV","item_index_first":9,"energy":40})"),
         result, "LV"},
        {"result CLEAR", "/User/Game_Result_Renewal", Json(R"({"msg":"CLEAR"})"), result, "CLEAR"},
        {"result BAN", "/User/Game_Result_Renewal", Json(R"({"msg":"BAN"})"), result, "BAN"},
        {"result unlisted", "/User/Game_Result_Renewal", Json(R"({"msg":"NO"})"), result, "ERROR"},
        {"result failed", "/User/Game_Result_Renewal", Failed("x"), result, "ERROR"},
        {"tutorial result OK", "/User/Game_Result_Renewal_Tutorial", Raw("OK"), tutorial, "OK"},
        {"tutorial result BAN", "/User/Game_Result_Renewal_Tutorial", Raw("BAN"), tutorial, "BAN"},
        {"tutorial result spaced", "/User/Game_Result_Renewal_Tutorial", engine::ScriptedReply::Ok("\"OK\" "),
         tutorial, "ERROR"},
        {"revive OK", "/User/Buy_Resurrection_2", Raw("OK"), revive, "OK"},
        {"revive NEED", "/User/Buy_Resurrection_2", Raw("NEED"), revive, "NEED"},
        {"revive OVER", "/User/Buy_Resurrection_2", Raw("OVER"), revive, "OVER"},
        {"revive unlisted", "/User/Buy_Resurrection_2", Raw("NO"), revive, "ERROR"},
        {"revive bare", "/User/Buy_Resurrection_2", engine::ScriptedReply::Ok("OK"), revive, "ERROR"},
        {"reset OK", "/User/Use_Skill_Reset", Raw("OK"), reset, "OK"},
        {"reset NO", "/User/Use_Skill_Reset", Raw("NO"), reset, "NO"},
        {"reset failed", "/User/Use_Skill_Reset", Failed("\"OK\""), reset, "ERROR"},
        {"clear reward OK", "/User/Reward_Game_Clear", Json(R"({"msg":"OK","byte_parameter":4})"), reward,
         "OK"},
        {"clear reward NO", "/User/Reward_Game_Clear", Json(R"({"msg":"NO"})"), reward, "NO"},
        {"clear reward GOT", "/User/Reward_Game_Clear", Json(R"({"msg":"GOT"})"), reward, "GOT"},
        {"clear reward unlisted", "/User/Reward_Game_Clear", Json(R"({"msg":"TIME"})"), reward, "ERROR"},
        {"clear reward OK without parameter", "/User/Reward_Game_Clear", Json(R"({"msg":"OK"})"), reward,
         "ERROR"},
        {"renewal reward OK", "/User/Reward_Game_Clear_Renewal", Raw("OK"), renewal, "OK"},
        {"renewal reward NO", "/User/Reward_Game_Clear_Renewal", Raw("NO"), renewal, "NO"},
        {"renewal reward GOT", "/User/Reward_Game_Clear_Renewal", Raw("GOT"), renewal, "GOT"},
        {"renewal reward unlisted", "/User/Reward_Game_Clear_Renewal", Raw("MAX"), renewal, "ERROR"},
        {"nametag OK", "/User/Reward_Game_Clear_Nametag", Raw("OK"), nametag, "OK"},
        {"nametag other", "/User/Reward_Game_Clear_Nametag", Raw("GOT"), nametag, "ERROR"},
        {"sweep NO", "/User/Game_Clear_Ticket_Renewal", Json(R"({"msg":"NO"})"), sweep, "NO"},
        {"sweep CHAP", "/User/Game_Clear_Ticket_Renewal", Json(R"({"msg":"CHAP"})"), sweep, "CHAP"},
        {"sweep NEED", "/User/Game_Clear_Ticket_Renewal", Json(R"({"msg":"NEED"})"), sweep, "NEED"},
        {"sweep unlisted", "/User/Game_Clear_Ticket_Renewal", Json(R"({"msg":"OVER"})"), sweep, "ERROR"},
        {"sweep failed", "/User/Game_Clear_Ticket_Renewal", Failed("{}"), sweep, "ERROR"},
        {"sweep without msg", "/User/Game_Clear_Ticket_Renewal", Json("{}"), sweep, "ERROR"},
    };
    ExpectCodes(cases);
}

TEST_F(GameApiTest, GameStartWritesEnergyOnOkAndRedrawsOnlyWithTheLobbyStartSwitch) {
    // The reply names an energy of 1, but with NEED the record has to keep its 30.
    EXPECT_EQ(CodeOf("/User/Game_Start", Json(R"({"msg":"NEED","energy":1})"),
                     [&](auto cb) { game->Game_Start(kUser, 0, cb); }),
              "NEED");
    EXPECT_EQ(player->Record().userEnergy, 30);

    EXPECT_EQ(CodeOf("/User/Game_Start", Json(R"({"msg":"OK","energy":25})"),
                     [&](auto cb) { game->Game_Start(kUser, 0, cb); }),
              "OK");
    EXPECT_EQ(player->Record().userEnergy, 25);
    // The energy is already written at this point, so an empty list shows that the redraw depends
    // on the switch and not on the value. It also means that the list needs no clearing before the
    // next request.
    EXPECT_TRUE(calls.empty());

    service->serverFlags[13] = true;
    EXPECT_EQ(CodeOf("/User/Game_Start", Json(R"({"msg":"OK","energy":20})"),
                     [&](auto cb) { game->Game_Start(kUser, 0, cb); }),
              "OK");
    EXPECT_EQ(player->Record().userEnergy, 20);
    EXPECT_EQ(calls, std::vector<std::string>{"UpdateEnergyUI"});
}

TEST_F(GameApiTest, StartCheckChangesEnergyOnlyOnOk) {
    EXPECT_EQ(CodeOf("/User/Game_Start_Check", Json(R"({"msg":"NEED","energy":2})"),
                     [&](auto cb) { game->Game_Start_Check(kUser, 11, cb); }),
              "NEED");
    EXPECT_EQ(player->Record().userEnergy, 30);
    // 4294967298 is 2^32 + 2, so keeping the low 32 bits leaves 2.
    EXPECT_EQ(CodeOf("/User/Game_Start_Check", Json(R"({"msg":"OK","energy":4294967298})"),
                     [&](auto cb) { game->Game_Start_Check(kUser, 11, cb); }),
              "OK");
    EXPECT_EQ(player->Record().userEnergy, 2) << "a number past 32 bits keeps its low 32 bits";
}

TEST_F(GameApiTest, RunResultNamesTheFirstItemIndexAndLeavesTheRecordToTheRunsCredit) {
    // The first found item's index the last reply named (none: it named none).
    std::optional<int32_t> first;
    const auto send = [&](auto cb) {
        // Clearing the value before each send keeps an index from the previous reply from passing
        // as the result of this one.
        first.reset();
        // The code goes on to cb only after the index has been saved, so first is settled when
        // CodeOf returns. cb is captured by value because the reply callback may outlive this
        // lambda's parameters, while first belongs to the test and can be captured by reference.
        game->Game_Result_Renewal({kUser, false, 1, 1, 20, 10, 100, 100, 0, 0, 0, "101", 1, "seed"},
                                  [&first, cb](const RunResultReply& reply) {
                                      first = reply.item_index_first;
                                      cb(reply.msg);
                                  });
    };
    // One snapshot serves the whole test, since none of these replies may change the record, even
    // when they name an energy.
    const RecordSnapshot before = RecordSnapshot::Of(*player);
    EXPECT_EQ(
        CodeOf("/User/Game_Result_Renewal", Json(R"({"msg":"OK","item_index_first":700,"energy":1})"), send),
        "OK");
    EXPECT_EQ(first, std::optional<int32_t>(700));
    EXPECT_EQ(RecordSnapshot::Of(*player), before) << "the caller credits the run itself";

    // The reply does name index 9, but the request drops it, because only OK and LV hand on a
    // first item.
    EXPECT_EQ(CodeOf("/User/Game_Result_Renewal", Json(R"({"msg":"CLEAR","item_index_first":9})"), send),
              "CLEAR");
    EXPECT_EQ(first, std::nullopt) << "a clear names no first item";

    EXPECT_EQ(
        CodeOf("/User/Game_Result_Renewal", Json(R"({"msg":"LV","item_index_first":705,"energy":45})"), send),
        "LV");
    EXPECT_EQ(first, std::optional<int32_t>(705));
    EXPECT_EQ(RecordSnapshot::Of(*player), before) << "a level-up's energy comes with the run's credit";

    // The failed reply has a body that would be valid on its own; its index 1 must not be read.
    EXPECT_EQ(CodeOf("/User/Game_Result_Renewal", Failed(R"({"msg":"OK","item_index_first":1})"), send),
              "ERROR");
    EXPECT_EQ(first, std::nullopt) << "a failed reply names no first item";
}

TEST_F(GameApiTest, TutorialResultRecordsItsCrashReportNote) {
    struct Case {
        engine::ScriptedReply reply;
        const char* code;
        const char* note;
    };
    // The code and the note can differ. NO reaches the caller as ERROR while the note keeps the
    // server's word, END NO; a failed request has no word to keep and is noted as END ERROR.
    const std::vector<Case> cases = {
        {Raw("OK"), "OK", "END OK"},
        {Raw("BAN"), "BAN", "END BAN"},
        {Raw("NO"), "ERROR", "END NO"},
        {Failed("\"OK\""), "ERROR", "END ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(
            CodeOf("/User/Tutorial_Result", c.reply, [&](auto cb) { game->Tutorial_Result(kUser, 1, cb); }),
            c.code);
        // Each case writes the same key, so the value read here is the latest note and has to be
        // checked before the next request.
        EXPECT_EQ(engine::Platform::Services().localCrashReports().CustomKey("Tutorial"), c.note);
    }
}

TEST_F(GameApiTest, ClearRewardRecordCarriesTheByteParameter) {
    std::vector<ServerCallback> records;
    scripted->SetReply("/User/Reward_Game_Clear", Json(R"({"msg":"OK","byte_parameter":6})"));
    // Collecting the records in a vector also shows how often the callback ran; a single variable
    // would hide a second call.
    game->Reward_Game_Clear(kUser, 0, 2, [&](const ServerCallback& r) { records.push_back(r); });
    Answer();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].idx, 6);
    EXPECT_EQ(records[0].msg, "OK");
}

// Sends one sweep at a time and keeps what its callback received, so the tests can compare the
// record handed over with the changes in the player's data. Each call to Sweep drops the previous
// record, and the chapter and stage decide which two scroll kinds are credited.
class ChapterSweepTest : public GameApiTest {
protected:
    std::vector<Callback_Clear_Ticket> records;
    engine::DateTime nowAtCallback;
    void Sweep(int32_t chapter, int32_t stage, const std::string& reply) {
        records.clear();
        scripted->SetReply("/User/Game_Clear_Ticket_Renewal", Json(reply));
        game->Game_Clear_Ticket_Renewal(false, chapter, stage, [this](const Callback_Clear_Ticket& r) {
            records.push_back(r);
            // The clock is read inside the callback so that a test can compare it with the refill
            // start stored by the same reply.
            nowAtCallback = RewardGrant::ServerNow();
        });
        Answer();
        // A failed ASSERT returns only from this helper, not from the test that called it. The
        // macro also requires a function that returns void.
        ASSERT_EQ(records.size(), 1u);
    }
};

TEST_F(ChapterSweepTest, OkCreditsGoldExpScrollsTicketAndItems) {
    PlayerInfoTestAccess::Edit(*player).userEnergy = 20;
    // Chapter 2, stage 3: stage key 2 * 5 + 3 - 6 = 7, scroll kinds 8 and 3.
    Sweep(2, 3,
          R"({"msg":"OK","reward_gold":1200,"reward_exp":300,"scroll_amount_hero":2,"scroll_amount_1":4,)"
          R"("scroll_amount_2":5,"energy":15,"user_item_index":[900,901],"item_index":[102,405]})");
    // The record repeats the amounts from the reply, but the two scroll kinds are not in the
    // reply: they come from the stage data under key 7.
    const Callback_Clear_Ticket& r = records[0];
    EXPECT_EQ(r.msg, "OK");
    EXPECT_EQ(r.reward_gold, 1200);
    EXPECT_EQ(r.reward_exp, 300);
    EXPECT_EQ(r.reward_scroll_hero, 2);
    EXPECT_EQ(r.reward_scroll_1_type, 8);
    EXPECT_EQ(r.reward_scroll_2_type, 3);
    EXPECT_EQ(r.reward_item_index, (std::vector<int32_t>{102, 405}));

    // The credits add to what the fixture's player already has: 5000 + 1200 gold, and 10 scrolls
    // of each kind plus 2, 4 and 5. The energy, by contrast, is replaced by the reply's 15.
    EXPECT_EQ(player->Record().userGold, 6200);
    EXPECT_EQ(player->Record().userExp, 300);
    EXPECT_EQ(player->Record().userEnergy, 15);
    EXPECT_EQ(player->Record().userScrollInfo[0], 12);
    EXPECT_EQ(player->Record().userScrollInfo[8], 14);
    EXPECT_EQ(player->Record().userScrollInfo[3], 15);
    EXPECT_EQ(player->Record().clear_ticket, 2);
    // The two item arrays are paired by position: inventory index 901 belongs to item 405. The
    // count is asserted first because at() throws when the key is missing.
    ASSERT_EQ(player->Record().invenItems.count(901), 1u);
    const InvenItem& item = player->Record().invenItems.at(901);
    EXPECT_EQ(item.invenIdx, 901);
    EXPECT_EQ(item.itemIdx, 405);
    EXPECT_EQ(item.itemType, 4);
    EXPECT_EQ(item.itemGrade, 0);
    // The reply gives only the two indexes. A granted item starts at level 1, marked as new, not
    // equipped and without random options.
    EXPECT_EQ(item.itemLv, 1);
    EXPECT_TRUE(item.isNew);
    EXPECT_FALSE(item.isEquipped);
    EXPECT_EQ(item.randomOption, (std::array<int32_t, 3>{0, 0, 0}));
    // The order of the hooks is part of the expectation: energy first, then scrolls, then the
    // inventory. Two items were granted, yet the inventory page is redrawn once.
    EXPECT_EQ(calls, (std::vector<std::string>{"UpdateEnergyUI", "StartEnergyTimer", "InitUserScroll",
                                               "UpdateScrollSlotSpecial(15)", "InitInvenPage(1)",
                                               "UpdateNewItemCount(1)"}));
    // The refill counts from now in the server's zone.
    EXPECT_EQ(player->Record().countStartTime, nowAtCallback);
}

TEST_F(ChapterSweepTest, LevelUpCreditsLikeOkAndTheAccountLevelRises) {
    // The player starts without experience, so of the 1500 granted, 1000 go into the new level and
    // 500 remain. The gain comes from adding the experience to the record, while the reply's LV is
    // only passed on.
    Sweep(1, 1,
          R"({"msg":"LV","reward_gold":0,"reward_exp":1500,"scroll_amount_hero":0,"scroll_amount_1":1,)"
          R"("scroll_amount_2":1,"energy":25})");
    EXPECT_EQ(records[0].msg, "LV");
    EXPECT_EQ(player->Record().userLevel, 11);
    EXPECT_EQ(player->Record().userExp, 500);
    EXPECT_EQ(player->Record().userRuby, 200);
    EXPECT_FALSE(records[0].reward_item_index) << "no item array: nothing granted";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "StartEnergyTimer"), 0) << "25 lies above the window";
}

TEST_F(ChapterSweepTest, StageKeysAndEqualScrollKinds) {
    // Chapter 8, stage 5 is key 39, whose two scroll kinds are equal: both amounts land on it.
    const int32_t kind = data->stageInfo[39].scroll_type_1;
    // The key is 8 * 5 + 5 - 6 = 39. As both kinds are the same, its count has to grow twice, 10 +
    // 3 + 4 = 17; if the second amount replaced the first, the result would be 14.
    Sweep(8, 5,
          R"({"msg":"OK","reward_gold":0,"reward_exp":0,"scroll_amount_hero":0,"scroll_amount_1":3,)"
          R"("scroll_amount_2":4,"energy":30,"user_item_index":[]})");
    EXPECT_EQ(records[0].reward_scroll_1_type, kind);
    EXPECT_EQ(records[0].reward_scroll_2_type, kind);
    EXPECT_EQ(player->Record().userScrollInfo[kind], 17);
    EXPECT_FALSE(records[0].reward_item_index) << "an empty item array leaves the list absent";
    // Without granted items there is nothing to redraw in the inventory, so that hook stays
    // silent.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "InitInvenPage(1)"), 0);
}

TEST_F(ChapterSweepTest, EnergyTimerStartsOnlyWhenTheSweepCrossesBelowTwenty) {
    struct Case {
        int32_t energyAfter;
        bool starts;
    };
    // The cases test both edges of the range: 15 and 19 start the timer, while 14 and 20 do not.
    // The energy is not put back between cases, so the second one goes from 15 up to 19 and still
    // starts it; what decides is the energy the reply names.
    for (const Case& c :
         {Case{15, true}, Case{19, true}, Case{14, false}, Case{20, false}, Case{25, false}}) {
        SCOPED_TRACE(c.energyAfter);
        calls.clear();
        // A default time marks the refill start as unset, so the last check can tell whether this
        // sweep wrote it. Without the reset, the time stored by an earlier case would look like a
        // new start.
        PlayerInfoTestAccess::Edit(*player).countStartTime = engine::DateTime();
        Sweep(1, 1,
              R"({"msg":"OK","reward_gold":0,"reward_exp":0,"scroll_amount_hero":0,"scroll_amount_1":0,)"
              R"("scroll_amount_2":0,"energy":)" +
                  std::to_string(c.energyAfter) + "}");
        EXPECT_EQ(player->Record().userEnergy, c.energyAfter);
        // The hook and the stored time must agree: either both happen or neither does, even though
        // the energy itself is written in each case.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "StartEnergyTimer"), c.starts ? 1 : 0);
        EXPECT_EQ(player->Record().countStartTime != engine::DateTime(), c.starts);
    }
}

}  // namespace
}  // namespace backend_api_test
