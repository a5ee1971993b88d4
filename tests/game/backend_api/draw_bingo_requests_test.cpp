/*
 * Tests the requests of the draw and bingo events, along with the event's energy gift. Some of
 * these requests answer with a bare code, others with a record that has a msg and data fields. The
 * bare codes are checked against a fixed list per request, whereas a record's msg is passed on
 * even when it is unknown. Several tests feed in numbers too large for their field, to pin down
 * which bits survive. The energy test also checks the player record and the screen refreshes.
 */
#include <string>
#include <vector>

#include "tests/game/backend_api/backend_api_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace backend_api_test {
namespace {

// Record is the reply type the request hands over and has to be named by the caller, since no
// argument reveals it. Call is deduced and receives the callback to pass on to the request.
template <typename Record, typename Call>
Record Receive(GameApiTest& t, engine::ScriptedHttpTransport& scripted, const char* path,
               const engine::ScriptedReply& reply, Call call) {
    Record got;
    // A marker no scripted reply uses, so a callback that never ran cannot be mistaken for a code.
    got.msg = "<none>";
    scripted.SetReply(path, reply);
    call([&](const Record& r) { got = r; });
    (void)t;
    return got;
}

class DrawBingoTest : public GameApiTest {
protected:
    EventDrawLoad_Output DrawLoad(const engine::ScriptedReply& reply) {
        return Fetch<EventDrawLoad_Output>("/Event/Draw_Load", reply,
                                           [&](auto cb) { game->Event_Draw_Load(kUser, cb); });
    }
    EventBingoLoad_Output BingoLoad(const engine::ScriptedReply& reply) {
        return Fetch<EventBingoLoad_Output>("/Event/Bingo_Load", reply,
                                            [&](auto cb) { game->Event_Bingo_Load(kUser, cb); });
    }
    template <typename Record, typename Call>
    Record Fetch(const char* path, const engine::ScriptedReply& reply, Call call) {
        Record got = Receive<Record>(*this, *scripted, path, reply, call);
        Answer();
        return got;
    }
};

TEST_F(DrawBingoTest, BodiesInKeyOrder) {
    // Requests that hand over a record are wrapped so that just r.msg reaches cb, because the
    // shared check works with code callbacks. The index is sent as a string under byte_index,
    // whether it stands for a draw, a bingo cell or a mission.
    ExpectBodies({
        {"/Event/Event_Energy", [](auto& g, auto cb) { g.Event_Energy_Get(kUser, cb); },
         R"({"user_index":"1234"})"},
        {"/Event/Draw_Load", [](auto& g, auto cb) { g.Event_Draw_Load(kUser, [cb](auto& r) { cb(r.msg); }); },
         R"({"user_index":"1234"})"},
        {"/Event/Draw_Reward",
         [](auto& g, auto cb) { g.Event_Draw_Reward(kUser, 17, [cb](auto& r) { cb(r.msg); }); },
         R"({"user_index":"1234","byte_index":"17"})"},
        {"/Event/Draw_Reward_Once", [](auto& g, auto cb) { g.Event_Draw_Reward_Once(kUser, 20, cb); },
         R"({"user_index":"1234","byte_index":"20"})"},
        {"/Event/Draw_Watch_Ad", [](auto& g, auto cb) { g.Event_Watch_Ad(kUser, cb); },
         R"({"user_index":"1234"})"},
        {"/Event/Bingo_Load",
         [](auto& g, auto cb) { g.Event_Bingo_Load(kUser, [cb](auto& r) { cb(r.msg); }); },
         R"({"user_index":"1234"})"},
        {"/Event/Bingo_Reward",
         [](auto& g, auto cb) { g.Event_Bingo_Reward(kUser, 24, [cb](auto& r) { cb(r.msg); }); },
         R"({"user_index":"1234","byte_index":"24"})"},
        {"/Event/Bingo_Reward_Once", [](auto& g, auto cb) { g.Event_Bingo_Reward_Once(kUser, 3, cb); },
         R"({"user_index":"1234","byte_index":"3"})"},
        {"/Event/Bingo_Mission_Clear", [](auto& g, auto cb) { g.Event_Bingo_Mission_Clear(kUser, 2, cb); },
         R"({"user_index":"1234","byte_index":"2"})"},
        {"/Event/Bingo_Watch_Ad", [](auto& g, auto cb) { g.Event_Bingo_Watch_Ad(kUser, cb); },
         R"({"user_index":"1234"})"},
    });
}

// These replies are a quoted code with no record around it. The text has to match exactly: a line
// end after "OK" already makes it ERROR.
TEST_F(DrawBingoTest, RawRepliesGiveTheirCodes) {
    const Send once = [](auto& g, auto cb) { g.Event_Draw_Reward_Once(kUser, 10, cb); };
    const Send watch = [](auto& g, auto cb) { g.Event_Watch_Ad(kUser, cb); };
    const Send lineReward = [](auto& g, auto cb) { g.Event_Bingo_Reward_Once(kUser, 1, cb); };
    const Send mission = [](auto& g, auto cb) { g.Event_Bingo_Mission_Clear(kUser, 1, cb); };
    const Send bingoWatch = [](auto& g, auto cb) { g.Event_Bingo_Watch_Ad(kUser, cb); };
    std::vector<CodeCase> cases;
    // These four requests accept the same two codes, OK and NO, so one loop builds five cases for
    // each. The mission request is kept apart because it accepts NEED as well.
    const std::vector<std::pair<const char*, Send>> twoCodes = {{"/Event/Draw_Reward_Once", once},
                                                                {"/Event/Draw_Watch_Ad", watch},
                                                                {"/Event/Bingo_Reward_Once", lineReward},
                                                                {"/Event/Bingo_Watch_Ad", bingoWatch}};
    for (const auto& [path, send] : twoCodes) {
        cases.push_back({"OK", path, Raw("OK"), send, "OK"});
        cases.push_back({"NO", path, Raw("NO"), send, "NO"});
        cases.push_back({"NEED unlisted", path, Raw("NEED"), send, "ERROR"});
        cases.push_back({"line end", path, engine::ScriptedReply::Ok("\"OK\"\n"), send, "ERROR"});
        cases.push_back({"failed", path, Failed("\"OK\""), send, "ERROR"});
    }
    // NEED passes here although the loop above expects ERROR for it. GOT shows that this longer
    // list is still closed.
    cases.push_back({"mission NEED", "/Event/Bingo_Mission_Clear", Raw("NEED"), mission, "NEED"});
    cases.push_back({"mission NO", "/Event/Bingo_Mission_Clear", Raw("NO"), mission, "NO"});
    cases.push_back({"mission GOT", "/Event/Bingo_Mission_Clear", Raw("GOT"), mission, "ERROR"});
    ExpectCodes(cases);
}

TEST_F(DrawBingoTest, EnergyGiftReplacesEnergyAndMarksItTaken) {
    // Starting from 12, the expected 45 proves that the reply's my_energy replaces the old value;
    // adding it would give 57.
    PlayerInfoTestAccess::Edit(*player).userEnergy = 12;
    EXPECT_EQ(CodeOf("/Event/Event_Energy", Json(R"({"msg":"OK","my_energy":45})"),
                     [&](auto cb) { game->Event_Energy_Get(kUser, cb); }),
              "OK");
    EXPECT_EQ(player->Record().userEnergy, 45);
    EXPECT_TRUE(player->Record().isGotEnergy);
    EXPECT_EQ(calls, (std::vector<std::string>{"UpdateEnergyUI"}));
    // Cleared again so that a refused reply that wrongly marks the gift as taken would be seen.
    PlayerInfoTestAccess::Edit(*player).isGotEnergy = false;
    calls.clear();
    // Two ways to be refused: a NO that does carry an energy value, and an OK that lacks one. Both
    // become ERROR and leave the energy at 45.
    for (const char* body : {R"({"msg":"NO","my_energy":1})", R"({"msg":"OK"})"}) {
        EXPECT_EQ(
            CodeOf("/Event/Event_Energy", Json(body), [&](auto cb) { game->Event_Energy_Get(kUser, cb); }),
            "ERROR");
    }
    EXPECT_EQ(player->Record().userEnergy, 45);
    EXPECT_FALSE(player->Record().isGotEnergy);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DrawBingoTest, DrawLoadKeepsLowBitsAndItsBitListHas32Entries) {
    // Two values overflow on purpose. draw_total keeps its low 8 bits, so 300 becomes 300 - 256 =
    // 44, and reward_bit keeps its low 32.
    const EventDrawLoad_Output r = DrawLoad(
        Json(R"({"msg":"OK","draw_today":3,"draw_total":300,"is_watch_ad":true,"reward_bit":4294967301,)"
             R"("reward_10":true,"reward_20":false,"reward_30":true,"random_seed":77})"));
    EXPECT_EQ(r.msg, "OK");
    EXPECT_EQ(r.draw_today, 3);
    EXPECT_EQ(r.draw_total, 44);
    EXPECT_TRUE(r.is_watch_ad);
    EXPECT_EQ(r.reward_bit, 5) << "the low 32 bits of 2^32 + 5";
    EXPECT_TRUE(r.reward_10);
    EXPECT_FALSE(r.reward_20);
    EXPECT_TRUE(r.reward_30);
    EXPECT_EQ(r.random_seed, 77);
    std::vector<bool> bits;
    // Starts at -1 and ends at 32, one step outside the valid range on each side, which makes 34
    // entries. Entry 0 and entry 33 must be false and not fail.
    for (int32_t k = -1; k <= 32; ++k) bits.push_back(r.RewardBit(k));
    std::vector<bool> expected(34, false);
    expected[1] = expected[3] = true;  // bits 0 and 2, shifted by the -1 entry
    EXPECT_EQ(bits, expected);

    EventDrawLoad_Output top;
    // INT32_MIN has just the sign bit set. Bit 31 must therefore read as true even though the
    // number is negative.
    top.reward_bit = INT32_MIN;
    EXPECT_TRUE(top.RewardBit(31));
    EXPECT_FALSE(top.RewardBit(32));
}

TEST_F(DrawBingoTest, BingoLoadKeepsAll64BitsOfItsRewardBits) {
    // reward_bit is the lowest 64-bit value plus one, so exactly bits 0 and 63 are set.
    // bingo_total keeps 8 bits, and 260 - 256 gives 4. The negative random_seed shows that its
    // sign is kept.
    const EventBingoLoad_Output r = BingoLoad(
        Json(R"({"msg":"OK","bingo_token":2,"bingo_total":260,"bingo_row_cnt":4,"mission_1":true,)"
             R"("mission_2":false,"mission_3":true,"mission_ad":false,"reward_bit":-9223372036854775807,)"
             R"("reward_1":true,"reward_2":false,"reward_3":false,"random_seed":-5})"));
    EXPECT_EQ(r.msg, "OK");
    EXPECT_EQ(r.bingo_token, 2);
    EXPECT_EQ(r.bingo_total, 4);
    EXPECT_EQ(r.bingo_row_cnt, 4);
    EXPECT_TRUE(r.mission_1);
    EXPECT_TRUE(r.mission_3);
    EXPECT_EQ(r.reward_bit, INT64_MIN + 1);
    EXPECT_TRUE(r.reward_1);
    EXPECT_EQ(r.random_seed, -5);
    // Going through all 64 positions would expose a shift done in 32 bits, where bit 32 could
    // repeat bit 0.
    for (int32_t k = 0; k < 64; ++k) EXPECT_EQ(r.RewardBit(k), k == 0 || k == 63) << k;
    // One step past either end reads as false, as it does for the draw event's shorter list.
    EXPECT_FALSE(r.RewardBit(64));
    EXPECT_FALSE(r.RewardBit(-1));
}

// Unlike the bare codes, a record's msg reaches the caller unchanged, even END or a lower-case ok.
// ERROR takes its place when the transfer failed or the data could not be read.
TEST_F(DrawBingoTest, RecordRepliesPassAnyCodeOn) {
    EventDrawLoad_Output load = DrawLoad(Json(R"({"msg":"END","draw_total":9})"));
    EXPECT_EQ(load.msg, "END");
    EXPECT_EQ(load.draw_total, 0) << "data is read for OK only";
    load = DrawLoad(Failed(R"({"msg":"OK","draw_total":9})"));
    EXPECT_EQ(load.msg, "ERROR");
    EXPECT_EQ(load.draw_total, 0);
    // Of the data fields just draw_total is present, so the record is incomplete. The value 9 must
    // not leak into the result either.
    load = DrawLoad(Json(R"({"msg":"OK","draw_total":9})"));
    EXPECT_EQ(load.msg, "ERROR") << "an OK whose data does not read";
    EXPECT_EQ(load.draw_total, 0);

    const auto drawReward = [&](const char* body) {
        return Fetch<EventDrawReward_Output>("/Event/Draw_Reward", Json(body),
                                             [&](auto cb) { game->Event_Draw_Reward(kUser, 1, cb); });
    };
    // A SAME reply without hero_index is accepted, because the number is not read for that code
    // and stays 0.
    EXPECT_EQ(drawReward(R"({"msg":"SAME"})").msg, "SAME");
    EXPECT_EQ(drawReward(R"({"msg":"SAME"})").hero_index, 0);
    EXPECT_EQ(drawReward(R"({"msg":"ok"})").msg, "ok");
    // hero_index keeps its low 8 bits: 263 - 256 = 7.
    EXPECT_EQ(drawReward(R"({"msg":"OK","hero_index":263})").hero_index, 7);

    const auto bingoReward = [&](const char* body) {
        return Fetch<EventBingoReward_Output>("/Event/Bingo_Reward", Json(body),
                                              [&](auto cb) { game->Event_Bingo_Reward(kUser, 1, cb); });
    };
    // The bingo reward reads its data for two codes, OK and NEW.
    for (const char* msg : {"OK", "NEW"}) {
        const EventBingoReward_Output r = bingoReward(
            (std::string(R"({"msg":")") + msg + R"(","new_bingo_cnt":2,"hero_index":5})").c_str());
        EXPECT_EQ(r.msg, msg);
        EXPECT_EQ(r.new_bingo_cnt, 2);
        EXPECT_EQ(r.hero_index, 5);
    }
    // NO carries the same data as above, yet new_bingo_cnt stays 0 because that code's data is
    // left unread.
    const EventBingoReward_Output other = bingoReward(R"({"msg":"NO","new_bingo_cnt":2,"hero_index":5})");
    EXPECT_EQ(other.msg, "NO");
    EXPECT_EQ(other.new_bingo_cnt, 0);
    // Valid JSON, but an array has no msg to pass on, so the result is ERROR.
    EXPECT_EQ(BingoLoad(Json("[1,2]")).msg, "ERROR");
}

}  // namespace
}  // namespace backend_api_test
