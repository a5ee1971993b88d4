/*
 * Checks the Anniversary, SubStory2 and SubStory_Reward requests: the bodies they send, the codes
 * their callers get, and what replies write to the player record. The two events have separate
 * paths and code lists, but their loads fill the same progress and token fields, so the later load
 * wins. Case lists drive the body and code checks; the tests after them look at the record or the
 * callback's data once the answer has come in.
 */
#include <functional>
#include <string>
#include <vector>

#include "tests/game/backend_api/backend_api_fixture.h"

namespace backend_api_test {
namespace {

// Only the two loads are given a user index. The other calls take none, yet their bodies hold
// "1234", so for them the index comes from state the game object can reach.
TEST_F(GameApiTest, SideStoryRequestBodiesInKeyOrder) {
    // The bonus call hands back a record, so its msg is unpacked to fit a callback that takes a
    // plain string.
    const auto bonus = [](auto& g, auto cb) { g.Event_Anniversary_Bonus([cb](auto& r) { cb(r.msg); }); };
    // The path /User/Substory_Reward has a small s where the method SubStory_Reward has a capital,
    // and it has to stay as written.
    const std::vector<BodyCase> cases = {
        {"/Event/Anniversary_Load", [](auto& g, auto cb) { g.Event_Anniversary_Load(1234, cb); },
         R"({"user_index":"1234"})"},
        {"/Event/Anniversary_Reward", [](auto& g, auto cb) { g.Event_Anniversary_Reward(3, cb); },
         R"({"user_index":"1234","byte_index":"3"})"},
        {"/Event/Anniversary_Start", [](auto& g, auto cb) { g.Event_Anniversary_Start(cb); },
         R"({"user_index":"1234"})"},
        {"/Event/Anniversary_Result", [](auto& g, auto cb) { g.Event_Anniversary_Result(12, 40, cb); },
         R"({"user_index":"1234","clear_stage":"12","result_token":"40"})"},
        {"/Event/Anniversary_Result_First",
         [](auto& g, auto cb) { g.Event_Anniversary_Result_First(20, 55, true, cb); },
         R"({"user_index":"1234","clear_stage":"20","result_token":"55","is_clear":"True"})"},
        {"/Event/Anniversary_Bonus", bonus, R"({"user_index":"1234"})"},
        {"/Event/SubStory2_Load", [](auto& g, auto cb) { g.Event_SubStory2_Load(1234, cb); },
         R"({"user_index":"1234"})"},
        {"/Event/SubStory2_Reward", [](auto& g, auto cb) { g.Event_SubStory2_Reward(6, cb); },
         R"({"user_index":"1234","byte_index":"6"})"},
        {"/Event/SubStory2_Start", [](auto& g, auto cb) { g.Event_SubStory2_Start(cb); },
         R"({"user_index":"1234"})"},
        {"/Event/SubStory2_Result", [](auto& g, auto cb) { g.Event_SubStory2_Result(33, false, cb); },
         R"({"user_index":"1234","result_token":"33","is_clear":"False"})"},
        {"/User/Substory_Reward", [](auto& g, auto cb) { g.SubStory_Reward(2, cb); },
         R"({"user_index":"1234","byte_index":"2"})"},
    };
    ExpectBodies(cases);
}

// The code lists of the two events are not interchangeable: NO passes for a SubStory2 step reward
// but is an ERROR for the Anniversary one. LV is reported as OK by both Anniversary results, while
// SubStory2_Result turns it into ERROR.
TEST_F(GameApiTest, SideStoryRepliesGiveTheirCodes) {
    const Send reward = [](auto& g, auto cb) { g.Event_SubStory2_Reward(1, cb); };
    const Send annReward = [](auto& g, auto cb) { g.Event_Anniversary_Reward(1, cb); };
    const Send start = [](auto& g, auto cb) { g.Event_SubStory2_Start(cb); };
    // A refusal such as BAN passes without my_energy in the reply, whereas the OK and LV cases
    // carry it.
    const Send annResult = [](auto& g, auto cb) { g.Event_Anniversary_Result(1, 1, cb); };
    const Send annFirst = [](auto& g, auto cb) { g.Event_Anniversary_Result_First(1, 1, false, cb); };
    const Send subResult = [](auto& g, auto cb) { g.Event_SubStory2_Result(1, true, cb); };
    const Send storyReward = [](auto& g, auto cb) { g.SubStory_Reward(1, cb); };
    const Send bonus = [](auto& g, auto cb) { g.Event_Anniversary_Bonus([cb](auto& r) { cb(r.msg); }); };
    // A load reply without msg is refused even though its other fields are complete.
    const Send load = [](auto& g, auto cb) { g.Event_SubStory2_Load(kUser, cb); };
    // The reply form differs too: the starts, loads, bonus and Anniversary results answer with an
    // object holding msg, while the rewards and SubStory2_Result answer with one quoted word. That
    // word has to be the whole body, so a line end after it gives ERROR.
    const std::vector<CodeCase> cases = {
        {"step reward OK", "/Event/SubStory2_Reward", Raw("OK"), reward, "OK"},
        {"step reward HERO", "/Event/SubStory2_Reward", Raw("HERO"), reward, "HERO"},
        {"step reward NO", "/Event/SubStory2_Reward", Raw("NO"), reward, "NO"},
        {"step reward GOT", "/Event/SubStory2_Reward", Raw("GOT"), reward, "GOT"},
        {"step reward unlisted", "/Event/SubStory2_Reward", Raw("END"), reward, "ERROR"},
        {"step reward spaced", "/Event/SubStory2_Reward", engine::ScriptedReply::Ok("\"OK\"\r\n"), reward,
         "ERROR"},
        {"anniversary reward NO is unlisted", "/Event/Anniversary_Reward", Raw("NO"), annReward, "ERROR"},
        {"anniversary reward HERO", "/Event/Anniversary_Reward", Raw("HERO"), annReward, "HERO"},
        {"start OK", "/Event/SubStory2_Start", Json(R"({"msg":"OK","my_energy":12})"), start, "OK"},
        {"start NEED", "/Event/SubStory2_Start", Json(R"({"msg":"NEED","my_energy":3})"), start, "NEED"},
        {"start unlisted", "/Event/SubStory2_Start", Json(R"({"msg":"END","my_energy":3})"), start, "ERROR"},
        {"start failed", "/Event/SubStory2_Start", Failed(R"({"msg":"OK","my_energy":3})"), start, "ERROR"},
        {"result OK", "/Event/Anniversary_Result", Json(R"({"msg":"OK","my_energy":5})"), annResult, "OK"},
        {"result LV reported OK", "/Event/Anniversary_Result", Json(R"({"msg":"LV","my_energy":5})"),
         annResult, "OK"},
        {"result BAN", "/Event/Anniversary_Result", Json(R"({"msg":"BAN"})"), annResult, "BAN"},
        {"result unlisted", "/Event/Anniversary_Result", Json(R"({"msg":"NO"})"), annResult, "ERROR"},
        {"first result LV reported OK", "/Event/Anniversary_Result_First",
         Json(R"({"msg":"LV","my_energy":5})"), annFirst, "OK"},
        {"side result OK", "/Event/SubStory2_Result", Raw("OK"), subResult, "OK"},
        {"side result BAN", "/Event/SubStory2_Result", Raw("BAN"), subResult, "BAN"},
        {"side result LV is unlisted", "/Event/SubStory2_Result", Raw("LV"), subResult, "ERROR"},
        {"story reward OK", "/User/Substory_Reward", Raw("OK"), storyReward, "OK"},
        {"story reward NO", "/User/Substory_Reward", Raw("NO"), storyReward, "NO"},
        {"story reward GOT", "/User/Substory_Reward", Raw("GOT"), storyReward, "GOT"},
        {"story reward failed", "/User/Substory_Reward", Failed("\"OK\""), storyReward, "ERROR"},
        {"bonus OK", "/Event/Anniversary_Bonus", Json(R"({"msg":"OK","reward_type":2,"reward_amount":50})"),
         bonus, "OK"},
        {"bonus unlisted", "/Event/Anniversary_Bonus", Json(R"({"msg":"GOT"})"), bonus, "ERROR"},
        {"load unlisted", "/Event/SubStory2_Load", Json(R"({"msg":"NO"})"), load, "ERROR"},
        {"load without msg", "/Event/SubStory2_Load",
         Json(R"({"sub_clear":1,"sub_token":1,"sub_is_story":true})"), load, "ERROR"},
    };
    ExpectCodes(cases);
}

TEST_F(GameApiTest, SideStoryLoadRebuildsTheProgressBits) {
    EXPECT_EQ(CodeOf("/Event/SubStory2_Load",
                     Json(R"({"msg":"OK","sub_clear":5,"sub_token":77,"sub_is_story":true})"),
                     [&](auto cb) { game->Event_SubStory2_Load(kUser, cb); }),
              "OK");
    // The size is asserted before the loop because indexing past the end of a vector is undefined.
    // A sub_clear of 5 is binary 101, so of the 31 entries only 0 and 2 are true.
    ASSERT_EQ(player->Record().anniversary_clear.size(), 31u);
    for (size_t k = 0; k < 31; ++k) EXPECT_EQ(player->Record().anniversary_clear[k], k == 0 || k == 2) << k;
    EXPECT_EQ(player->Record().anniversary_token, 77);
    EXPECT_TRUE(player->Record().is_substory_clear);

    // This load runs on the record the SubStory2 load left behind: a mask of 0 must wipe the two
    // set bits, and the token goes from 77 to 4. The reply has no story flag, so is_substory_clear
    // must survive.
    EXPECT_EQ(
        CodeOf("/Event/Anniversary_Load", Json(R"({"msg":"OK","anniversary_clear":0,"anniversary_token":4})"),
               [&](auto cb) { game->Event_Anniversary_Load(kUser, cb); }),
        "OK");
    EXPECT_EQ(player->Record().anniversary_clear, std::vector<bool>(31, false));
    EXPECT_EQ(player->Record().anniversary_token, 4);
    EXPECT_TRUE(player->Record().is_substory_clear) << "the anniversary load leaves the story flag";
}

TEST_F(GameApiTest, SideStoryStartsWriteTheEnergyOnRefusalToo) {
    // NEED refuses the start but still carries an energy value, and the record takes it over. The
    // values 3, 8 and 21 differ from step to step, so a check can't pass on what an earlier reply
    // wrote.
    EXPECT_EQ(CodeOf("/Event/SubStory2_Start", Json(R"({"msg":"NEED","my_energy":3})"),
                     [&](auto cb) { game->Event_SubStory2_Start(cb); }),
              "NEED");
    EXPECT_EQ(player->Record().userEnergy, 3);
    EXPECT_EQ(CodeOf("/Event/Anniversary_Start", Json(R"({"msg":"OK","my_energy":8})"),
                     [&](auto cb) { game->Event_Anniversary_Start(cb); }),
              "OK");
    EXPECT_EQ(player->Record().userEnergy, 8);
    // The caller sees OK for LV, and my_energy is stored just as for a plain OK.
    EXPECT_EQ(CodeOf("/Event/Anniversary_Result_First", Json(R"({"msg":"LV","my_energy":21})"),
                     [&](auto cb) { game->Event_Anniversary_Result_First(1, 1, true, cb); }),
              "OK");
    EXPECT_EQ(player->Record().userEnergy, 21);
}

TEST_F(GameApiTest, AnniversaryBonusRecordCarriesTheReward) {
    // Collecting the records in a list lets the size check catch a callback that runs twice or not
    // at all. That check has to pass before records[0] is read.
    std::vector<Callback_Reward> records;
    scripted->SetReply("/Event/Anniversary_Bonus",
                       Json(R"({"msg":"OK","reward_type":3,"reward_amount":250})"));
    game->Event_Anniversary_Bonus([&](const Callback_Reward& r) { records.push_back(r); });
    Answer();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].reward_type, 3);
    EXPECT_EQ(records[0].reward_amount, 250);
}

}  // namespace
}  // namespace backend_api_test
