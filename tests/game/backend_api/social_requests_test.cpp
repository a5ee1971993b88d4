/*
 * Checks the calls about other players and the captain: profiles by index and by nickname, friend
 * lists, friend status changes, and the captain's hero and name tag. Profiles and friend lists are
 * judged by the record handed to the callback, while the friend index load is judged by what it
 * leaves in the player record. A profile or friend list that can't be used arrives with ERROR in
 * msg and its contents left at their defaults.
 */
#include <string>
#include <vector>

#include "tests/game/backend_api/backend_api_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace backend_api_test {
namespace {

// A fragment without braces or msg: a test adds its own opening fields and the closing brace.
// Tests below search for parts of this text literally, and std::string::replace throws if a part
// isn't found, so edits here have to be carried over there.
const char* kProfile =
    R"("player_level":30,"captain_hero":4,"captain_skin":1,"name_tag":2,"chapter_clear":5,"hell_clear":1,)"
    R"("top_1":10,"top_2":20,"top_3":30,"raid":100,"raid_2":200,"pvp_point":1100,"pvp_ranking":7,"ability":50,)"
    R"("mastery":60,"hero_index":[1,3],"hero_level":[10,20],"hero_upgrade":[1,2],"hero_skin":[0,1])";

class SocialTest : public GameApiTest {
protected:
    UserInfo_Callback Profile(const engine::ScriptedReply& reply) {
        UserInfo_Callback got;
        got.msg = "<none>";
        scripted->SetReply("/User/Get_User_Info_Renewal", reply);
        game->Get_User_Info(777, [&](const UserInfo_Callback& r) { got = r; });
        Answer();
        return got;
    }
    UserInfo_Callback ByName(const engine::ScriptedReply& reply) {
        UserInfo_Callback got;
        got.msg = "<none>";
        scripted->SetReply("/User/Get_User_Info_Nickname_Renewal", reply);
        game->Get_User_Info_Nickname("Hana", [&](const UserInfo_Callback& r) { got = r; });
        Answer();
        return got;
    }
    FriendList_Callback Friends(int32_t type, const engine::ScriptedReply& reply) {
        FriendList_Callback got;
        got.msg = "<none>";
        scripted->SetReply("/User/Get_Friend_List", reply);
        game->Get_Friend_List(kUser, type, [&](const FriendList_Callback& r) { got = r; });
        Answer();
        return got;
    }
};

// The quote inside the nickname has to be escaped. The expected text is a raw string, so its
// backslash is really part of the body.
TEST_F(SocialTest, BodiesInKeyOrder) {
    ExpectBodies({
        {"/User/Get_User_Info_Renewal",
         [](auto& g, auto cb) { g.Get_User_Info(777, [cb](auto& r) { cb(r.msg); }); },
         R"({"user_index":"777"})"},
        {"/User/Get_User_Info_Nickname_Renewal",
         [](auto& g, auto cb) { g.Get_User_Info_Nickname("Ha\"na", [cb](auto& r) { cb(r.msg); }); },
         R"({"nickname":"Ha\"na"})"},
        {"/User/Change_Captain", [](auto& g, auto cb) { g.Change_Captain_Hero(kUser, 5, cb); },
         R"({"user_index":"1234","byte_index":"5"})"},
        {"/User/Change_Captain_Nametag", [](auto& g, auto cb) { g.Change_Captain_Nametag(3, cb); },
         R"({"user_index":"1234","byte_index":"3"})"},
        {"/User/Get_Friend_List",
         [](auto& g, auto cb) { g.Get_Friend_List(kUser, 2, [cb](auto& r) { cb(r.msg); }); },
         R"({"user_index":"1234","byte_index":"2"})"},
        {"/User/Get_Friend_Index", [](auto& g, auto cb) { g.Get_Friend_Index(kUser, cb); },
         R"({"user_index":"1234"})"},
        {"/User/Change_Friend_Status", [](auto& g, auto cb) { g.Change_Friend_Status(kUser, 888, 4, cb); },
         R"({"user_index":"1234","int_index":"888","byte_index":"4"})"},
    });
}

TEST_F(SocialTest, RawCodes) {
    const Send status = [](auto& g, auto cb) { g.Change_Friend_Status(kUser, 1, 1, cb); };
    const Send captain = [](auto& g, auto cb) { g.Change_Captain_Hero(kUser, 1, cb); };
    const Send tag = [](auto& g, auto cb) { g.Change_Captain_Nametag(1, cb); };
    std::vector<CodeCase> cases;
    // FULL2 is a listed code and FULL3 is not, so matching by prefix would fail the unlisted case
    // below.
    for (const char* code : {"OK", "NO", "EXIST", "TWICE", "OTHER", "FULL", "FULL2"}) {
        cases.push_back({code, "/User/Change_Friend_Status", Raw(code), status, code});
    }
    cases.push_back({"status unlisted", "/User/Change_Friend_Status", Raw("FULL3"), status, "ERROR"});
    cases.push_back({"captain OK", "/User/Change_Captain", Raw("OK"), captain, "OK"});
    cases.push_back({"captain NO", "/User/Change_Captain", Raw("NO"), captain, "ERROR"});
    cases.push_back({"nametag OK", "/User/Change_Captain_Nametag", Raw("OK"), tag, "OK"});
    cases.push_back({"nametag failed", "/User/Change_Captain_Nametag", Failed("\"OK\""), tag, "ERROR"});
    ExpectCodes(cases);
}

TEST_F(SocialTest, ProfilesByIndexAndByNickname) {
    UserInfo_Callback r = Profile(Json(std::string(R"({"msg":"OK","nickname":"Mio",)") + kProfile + "}"));
    EXPECT_EQ(r.msg, "OK");
    // The reply has no user_index; 777 is the index asked for. The count of 2 below matches the
    // length of hero_index.
    EXPECT_EQ(r.user_index, 777);
    EXPECT_EQ(r.nickname, "Mio");
    EXPECT_EQ(r.mastery, 60);
    EXPECT_EQ(r.hero_cnt, 2);
    EXPECT_EQ(*r.hero_upgrade, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Profile(Json(R"({"msg":"NO"})")).msg, "ERROR") << "the lookup by index never passes NO";

    // The lookup by nickname works the other way round: the index comes from the reply, and the
    // reply's "other" gives way to the name in the request.
    r = ByName(Json(std::string(R"({"msg":"OK","user_index":321,"nickname":"other",)") + kProfile + "}"));
    EXPECT_EQ(r.msg, "OK");
    EXPECT_EQ(r.user_index, 321);
    EXPECT_EQ(r.nickname, "Hana") << "the nickname asked for";
    r = ByName(Json(R"({"msg":"NO"})"));
    EXPECT_EQ(r.msg, "NO");
    EXPECT_FALSE(r.hero_index);

    // With hero_index empty the count is 0, and hero_skin comes out present but empty although the
    // reply still holds two skins.
    std::string empty = std::string(R"({"msg":"OK","nickname":"Mio",)") + kProfile + "}";
    empty.replace(empty.find(R"("hero_index":[1,3])"), 18, R"("hero_index":[])");
    r = Profile(Json(empty));
    EXPECT_EQ(r.msg, "OK");
    EXPECT_EQ(r.hero_cnt, 0);
    ASSERT_TRUE(r.hero_skin);
    EXPECT_TRUE(r.hero_skin->empty());

    // Two hero indexes against one level: a list too short for the count refuses the whole
    // profile, and even player_level, 30 in the reply, stays 0.
    std::string shortLevels = std::string(R"({"msg":"OK","nickname":"Mio",)") + kProfile + "}";
    shortLevels.replace(shortLevels.find(R"("hero_level":[10,20])"), 20, R"("hero_level":[10])");
    r = Profile(Json(shortLevels));
    EXPECT_EQ(r.msg, "ERROR");
    EXPECT_FALSE(r.hero_index);
    EXPECT_EQ(r.player_level, 0);
}

TEST_F(SocialTest, FriendListsReadDatesOnlyForFriends) {
    const std::string body =
        R"({"msg":"OK","friend_user_index":[5,6],"friend_nickname":["a","b"],"friend_level":[3,4],)"
        R"("friend_lastdate":["2024-03-05 10:20:30","2024-03-06 00:00:00"],"friend_captain_hero":[1,2],)"
        R"("friend_hero_skin":[0,1]})";
    FriendList_Callback r = Friends(1, Json(body));
    ASSERT_EQ(r.msg, "OK");
    EXPECT_EQ(r.friend_cnt, 2);
    EXPECT_EQ(*r.friend_nickname, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(r.friend_lastdate->size(), 2u);
    EXPECT_NE((*r.friend_lastdate)[0], engine::DateTime{});
    EXPECT_NE((*r.friend_lastdate)[0], (*r.friend_lastdate)[1]);

    // Type 2 ignores the date texts but still sizes the list, so friend_lastdate holds one default
    // value per friend and can be indexed alongside the other lists.
    r = Friends(2, Json(body));
    ASSERT_EQ(r.msg, "OK");
    EXPECT_EQ(*r.friend_user_index, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(*r.friend_lastdate, std::vector<engine::DateTime>(2));

    // Type 9 is not refused: friend_user_index gets the right length, 2, but its entries stay 0
    // instead of 5 and 6.
    r = Friends(9, Json(body));
    ASSERT_EQ(r.msg, "OK");
    EXPECT_EQ(r.friend_cnt, 2);
    EXPECT_EQ(*r.friend_user_index, (std::vector<int32_t>{0, 0}));

    // One bad date out of two refuses the whole list for type 1, while the same body passes for
    // type 3.
    std::string badDate = body;
    badDate.replace(badDate.find("2024-03-06 00:00:00"), 19, "yesterday");
    r = Friends(1, Json(badDate));
    EXPECT_EQ(r.msg, "ERROR");
    EXPECT_FALSE(r.friend_user_index);
    EXPECT_EQ(r.friend_cnt, 0);
    EXPECT_EQ(Friends(3, Json(badDate)).msg, "OK") << "requests sent carry no dates to read";
}

TEST_F(SocialTest, FriendIndexesReplaceOrClearTheRecord) {
    // A successful load replaces friendIds as a whole, and an empty list is a valid answer that
    // clears it.
    EXPECT_EQ(CodeOf("/User/Get_Friend_Index", Json(R"({"msg":"OK","friend_user_index":[8,9]})"),
                     [&](auto cb) { game->Get_Friend_Index(kUser, cb); }),
              "OK");
    EXPECT_EQ(player->Record().friendIds, (std::vector<int32_t>{8, 9}));
    EXPECT_EQ(CodeOf("/User/Get_Friend_Index", Json(R"({"msg":"OK","friend_user_index":[]})"),
                     [&](auto cb) { game->Get_Friend_Index(kUser, cb); }),
              "OK");
    EXPECT_TRUE(player->Record().friendIds.empty());
    // Three ways to fail: a code other than OK, a failed transfer, and an index sent as text,
    // which is not converted.
    for (const engine::ScriptedReply& reply :
         {Json(R"({"msg":"NO","friend_user_index":[1]})"), Failed(R"({"msg":"OK","friend_user_index":[1]})"),
          Json(R"({"msg":"OK","friend_user_index":["1"]})")}) {
        // Seeded in each round, because the failure before it has emptied the list and the check
        // would otherwise pass without any clearing.
        PlayerInfoTestAccess::Edit(*player).friendIds = {4};
        EXPECT_EQ(
            CodeOf("/User/Get_Friend_Index", reply, [&](auto cb) { game->Get_Friend_Index(kUser, cb); }),
            "ERROR");
        EXPECT_TRUE(player->Record().friendIds.empty()) << "a failed load marks nobody as a friend";
    }
}

}  // namespace
}  // namespace backend_api_test
