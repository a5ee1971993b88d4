/*
 * Checks the mystic cube requests: their bodies, the codes or records their callbacks receive, and
 * the player fields a reply changes. Coded requests go through the fixture's tables or CodeOf,
 * while openings answer with a whole record and go through Fetch. The two kinds treat codes
 * differently: coded requests turn an unlisted code into ERROR, whereas openings hand on msg as
 * received unless the reply fails or an OK lacks its data. Starting values are written through
 * PlayerInfoTestAccess, so that later comparisons have a known base.
 */
#include <string>
#include <vector>

#include "tests/game/backend_api/backend_api_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace backend_api_test {
namespace {

// Adds helpers for requests whose callback takes a record instead of a code.
class MysticCubeTest : public GameApiTest {
protected:
    // Runs one request to its end and returns the record its callback was given. The reply has to
    // be scripted before the request is answered, and Answer has to run before the return, because
    // the callback writes into the local record by reference.
    template <typename Record, typename Call>
    Record Fetch(const char* path, const engine::ScriptedReply& reply, Call call) {
        Record got;
        // A marker that none of the scripted replies uses, so a callback that did not run shows up
        // as a wrong msg.
        got.msg = "<none>";
        scripted->SetReply(path, reply);
        call([&](const Record& r) { got = r; });
        Answer();
        return got;
    }
    MysticCube_Output Open(const engine::ScriptedReply& reply) {
        return Fetch<MysticCube_Output>("/User/Mystic_Cube_Open_New", reply,
                                        [&](auto cb) { game->Mystic_Cube_Open_New(2, cb); });
    }
    MysticCube_Output_10 Open10(const engine::ScriptedReply& reply) {
        return Fetch<MysticCube_Output_10>("/User/Mystic_Cube_Open_10_New", reply,
                                           [&](auto cb) { game->Mystic_Cube_Open_10_New(2, cb); });
    }
};

TEST_F(MysticCubeTest, BodiesInKeyOrder) {
    // ExpectBodies supplies a callback that takes a code, but the openings and the pity request
    // answer with a record. This adapter bridges the two by passing on r.msg. It captures cb by
    // value because the wrapper outlives the call that made it.
    const auto msgOf = [](auto cb) { return [cb](auto& r) { cb(r.msg); }; };
    // Buy_Dia is given the user, but the requests after it are not, and their bodies still carry
    // 1234: the game object supplies the index itself.
    ExpectBodies({
        {"/User/Mystic_Cube_Buy_Dia", [](auto& g, auto cb) { g.Mystic_Cube_Buy_Dia(kUser, cb); },
         R"({"user_index":"1234"})"},
        {"/User/Mystic_Cube_Load_New", [](auto& g, auto cb) { g.Mystic_Cube_Load_New(3, cb); },
         R"({"user_index":"1234","byte_index":"3"})"},
        {"/User/Mystic_Cube_Open_New", [msgOf](auto& g, auto cb) { g.Mystic_Cube_Open_New(3, msgOf(cb)); },
         R"({"user_index":"1234","byte_index":"3"})"},
        {"/User/Mystic_Cube_Open_10_New",
         [msgOf](auto& g, auto cb) { g.Mystic_Cube_Open_10_New(4, msgOf(cb)); },
         R"({"user_index":"1234","byte_index":"4"})"},
        {"/User/Mystic_Cube_Pity_New", [msgOf](auto& g, auto cb) { g.Mystic_Cube_Pity_New(5, msgOf(cb)); },
         R"({"user_index":"1234","byte_index":"5"})"},
        {"/User/Mystic_Cube_Nametag", [](auto& g, auto cb) { g.Mystic_Cube_Nametag(1, cb); },
         R"({"user_index":"1234","byte_index":"1"})"},
        {"/User/Mystic_Cube_Mission_Load", [](auto& g, auto cb) { g.Mystic_Cube_Mission_Load(cb); },
         R"({"user_index":"1234"})"},
        {"/User/Mystic_Cube_Mission_Reward", [](auto& g, auto cb) { g.Mystic_Cube_Mission_Reward(7, cb); },
         R"({"user_index":"1234","byte_index":"7"})"},
    });
}

TEST_F(MysticCubeTest, CodedRepliesAndTheirChanges) {
    // Starting from 25, a single charge of 10 gives 15, while charging for NEED or the unlisted
    // code as well would leave 5 or less.
    PlayerInfoTestAccess::Edit(*player).userDiamond = 25;
    PlayerInfoTestAccess::Edit(*player).userMysticCube = 2;
    const Send buy = [](auto& g, auto cb) { g.Mystic_Cube_Buy_Dia(kUser, cb); };
    const Send pity = [](auto& g, auto cb) { g.Mystic_Cube_Load_New(1, cb); };
    const Send tag = [](auto& g, auto cb) { g.Mystic_Cube_Nametag(1, cb); };
    const Send reward = [](auto& g, auto cb) { g.Mystic_Cube_Mission_Reward(1, cb); };
    ExpectCodes({
        {"buy OK", "/User/Mystic_Cube_Buy_Dia", Raw("OK"), buy, "OK"},
        {"buy NEED", "/User/Mystic_Cube_Buy_Dia", Raw("NEED"), buy, "NEED"},
        {"buy unlisted", "/User/Mystic_Cube_Buy_Dia", Raw("NO"), buy, "ERROR"},
        {"nametag OK", "/User/Mystic_Cube_Nametag", Raw("OK"), tag, "OK"},
        {"nametag unlisted", "/User/Mystic_Cube_Nametag", Raw("GOT"), tag, "ERROR"},
        {"mission reward GOT", "/User/Mystic_Cube_Mission_Reward", Raw("GOT"), reward, "GOT"},
        {"mission reward OK", "/User/Mystic_Cube_Mission_Reward", Raw("OK"), reward, "OK"},
        {"pity NO code", "/User/Mystic_Cube_Load_New", Json(R"({"msg":"NO"})"), pity, "ERROR"},
    });
    EXPECT_EQ(player->Record().userDiamond, 15) << "one OK takes exactly 10";
    EXPECT_EQ(player->Record().userMysticCube, 2) << "the caller adds the cube";

    PlayerInfoTestAccess::Edit(*player).userMysticCube_pity = 17;
    // Under an OK, a byte_parameter of 255 is reported as NO and the stored 17 is kept. A msg of
    // NO is a different case and gave ERROR in the table above.
    EXPECT_EQ(CodeOf("/User/Mystic_Cube_Load_New", Json(R"({"msg":"OK","byte_parameter":255})"),
                     [&](auto cb) { game->Mystic_Cube_Load_New(1, cb); }),
              "NO");
    EXPECT_EQ(player->Record().userMysticCube_pity, 17);
    // Zero is a real value here, not a missing one: it gives OK and replaces the 17.
    EXPECT_EQ(CodeOf("/User/Mystic_Cube_Load_New", Json(R"({"msg":"OK","byte_parameter":0})"),
                     [&](auto cb) { game->Mystic_Cube_Load_New(1, cb); }),
              "OK");
    EXPECT_EQ(player->Record().userMysticCube_pity, 0);
}

TEST_F(MysticCubeTest, OpeningsCarryMsgAsReceived) {
    // The amount 70000 does not fit in 16 bits and must arrive whole, while detail_type is cut to
    // a byte: 261 - 256 = 5.
    MysticCube_Output r = Open(Json(
        R"({"msg":"OK","reward_type":6,"reward_amount":70000,"detail_type":261,"item_option_1":3,"item_option_2":4})"));
    EXPECT_EQ(r.msg, "OK");
    EXPECT_EQ(r.reward_type, 6);
    EXPECT_EQ(r.reward_amount, 70000);
    EXPECT_EQ(r.detail_type, 5) << "low 8 bits";
    EXPECT_EQ(r.item_option_1, 3);
    EXPECT_EQ(r.item_option_2, 4);
    // DATE is handed on unchanged, but the 6 beside it is not taken over, since the reward belongs
    // to an OK.
    r = Open(Json(R"({"msg":"DATE","reward_type":6})"));
    EXPECT_EQ(r.msg, "DATE");
    EXPECT_EQ(r.reward_type, 0);
    r = Open(Failed(R"({"msg":"OK"})"));
    EXPECT_EQ(r.msg, "ERROR");
    r = Open(Json(R"({"msg":"OK","reward_type":6})"));
    EXPECT_EQ(r.msg, "ERROR") << "an OK with its reward missing";
    // The reply did hold a reward_type of 6, so the 0 shows that an incomplete reward is not
    // filled in partly.
    EXPECT_EQ(r.reward_type, 0);

    // The pity request fills the same record in another way: the type becomes 99 and the amount
    // comes from byte_parameter, here 12. The reply's own reward_type 3 and detail_type 4 are
    // ignored.
    r = Fetch<MysticCube_Output>("/User/Mystic_Cube_Pity_New",
                                 Json(R"({"msg":"OK","byte_parameter":12,"reward_type":3,"detail_type":4})"),
                                 [&](auto cb) { game->Mystic_Cube_Pity_New(2, cb); });
    EXPECT_EQ(r.msg, "OK");
    EXPECT_EQ(r.reward_type, 99);
    EXPECT_EQ(r.reward_amount, 12);
    EXPECT_EQ(r.detail_type, 0);
}

TEST_F(MysticCubeTest, TenOpeningsReadExactlyTenOrNothing) {
    // Writes the five arrays as a JSON fragment, each counting from 1 to n, so arrays(2) gives
    // [1,2] under all five keys. The leading comma lets the fragment follow the msg field
    // directly.
    const auto arrays = [](int32_t n) {
        std::string out;
        for (const char* key :
             {"reward_type", "reward_amount", "detail_type", "item_option_1", "item_option_2"}) {
            // The std::string on the left is needed because a literal and a character pointer
            // cannot be joined with +.
            out += std::string(",\"") + key + "\":[";
            for (int32_t i = 0; i < n; ++i) out += (i ? "," : "") + std::to_string(i + 1);
            out += "]";
        }
        return out;
    };
    // Eleven entries are one too many: the first ten are read and the last is left out. Entry i
    // holds i + 1, so a shifted read would show.
    MysticCube_Output_10 r = Open10(Json(R"({"msg":"OK")" + arrays(11) + "}"));
    EXPECT_EQ(r.msg, "OK");
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(r.reward_type[i], i + 1);
        EXPECT_EQ(r.reward_amount[i], static_cast<int32_t>(i + 1));
        EXPECT_EQ(r.item_option_2[i], i + 1);
    }
    // Nine entries are one too few, so the reply is rejected and reward_type stays all zero
    // instead of holding nine values.
    r = Open10(Json(R"({"msg":"OK")" + arrays(9) + "}"));
    EXPECT_EQ(r.msg, "ERROR");
    EXPECT_EQ(r.reward_type, (std::array<uint8_t, 10>{}));
    // The arrays are required with OK; a NO comes through without them.
    r = Open10(Json(R"({"msg":"NO"})"));
    EXPECT_EQ(r.msg, "NO");
}

TEST_F(MysticCubeTest, MissionLoadFillsCountsAndRewardBits) {
    // Asserted because the second half compares against the state that this reply stores.
    ASSERT_EQ(
        CodeOf("/User/Mystic_Cube_Mission_Load",
               Json(R"({"msg":"OK","mission_1":1,"mission_2":3,"mission_3":5,"mission_4":7,"mission_5":9,)"
                    R"("mission_6":2,"reward_bit":5})"),
               [&](auto cb) { game->Mystic_Cube_Mission_Load(cb); }),
        "OK");
    EXPECT_EQ(player->Record().mystic_mission, (std::vector<int32_t>{1, 3, 5, 7, 9, 2}));
    // A reward_bit of 5 is 101 in binary. The lowest bit is the first flag, so flags 0 and 2 of
    // the 31 are set.
    std::vector<bool> five(31, false);
    five[0] = five[2] = true;
    EXPECT_EQ(player->Record().mystic_reward_bit, five);
    // mission_2 to mission_6 are missing, so neither the 4 nor the new bits may be stored.
    // Checking both fields shows that a rejected reply leaves no partial update.
    EXPECT_EQ(CodeOf("/User/Mystic_Cube_Mission_Load", Json(R"({"msg":"OK","mission_1":4,"reward_bit":1})"),
                     [&](auto cb) { game->Mystic_Cube_Mission_Load(cb); }),
              "ERROR");
    EXPECT_EQ(player->Record().mystic_mission, (std::vector<int32_t>{1, 3, 5, 7, 9, 2}));
    EXPECT_EQ(player->Record().mystic_reward_bit, five);
}

}  // namespace
}  // namespace backend_api_test
