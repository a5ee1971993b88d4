/*
 * Checks what the request service sends and what it does with the answers: the exact addresses and
 * bodies, the codes handed to callers, and the changes made to the player record and the service's
 * own fields. A test scripts a reply for a path, calls the request, steps frames until the reply
 * has been handled, then compares the codes and the state. Codes pile up across the calls of one
 * test unless cleared, so an expected list follows the order of the calls. Tests that expect no
 * change usually give the reply a value that would show if it were stored.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/storage/player_prefs.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "tests/game/account/backend/backend_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tests/support/record_items.h"

namespace backend_test {
namespace {

using engine::ScriptedReply;

// Sets a player record beside the service, because some requests read the user index from it and
// others change its bag or tutorial step.
class ServerFunctionTest : public BackendTest {
protected:
    ServerFunctionTest() {
        player = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        // Requests that take no user index, such as Delete_Account, must send this 77 from the
        // record.
        PlayerInfoTestAccess::Edit(*player).userID = 77;
    }
    PlayerInfo* player = nullptr;
};

// Pairs one call, made with fixed arguments, with the exact body text it must produce.
struct BodyCase {
    const char* path;
    std::function<void(ServerFunction&, ServerFunction::CodeCallback)> send;
    const char* body;
};

// The whole body is compared as text, so member order, escaping and spelling all count. Numbers
// and flags travel as strings: 42 becomes "42" and true becomes "True". A request with nothing to
// send still has the body {}.
TEST_F(ServerFunctionTest, RequestBodiesAreFlatStringObjectsInKeyOrder) {
    const std::vector<BodyCase> cases = {
        {"/User/Server_Version_Check", [](ServerFunction& s, auto cb) { s.Server_Version_Check(cb); }, "{}"},
        {"/User/Add_User_Renewal",
         [](ServerFunction& s, auto cb) { s.Add_User_New("용사 1", "dev-key", "uid-9", "Korean", cb); },
         "{\"nickname\":\"용사 1\",\"devicenumber\":\"dev-key\",\"accessdevicenumber\":\"uid-9\","
         "\"country\":\"Korean\",\"ostype\":\"A\"}"},
        {"/User/Login_Check", [](ServerFunction& s, auto cb) { s.Login_Check("dev-key", cb); },
         "{\"devicenumber\":\"dev-key\"}"},
        {"/User/Login_Renewal", [](ServerFunction& s, auto cb) { s.Login_User_Renewal("dev-key", cb); },
         "{\"devicenumber\":\"dev-key\"}"},
        {"/User/Login_New_5", [](ServerFunction& s, auto cb) { s.Login_User("dev-key", cb); },
         "{\"devicenumber\":\"dev-key\"}"},
        {"/User/Login_Link_2", [](ServerFunction& s, auto cb) { s.Login_Link("g-123", 42, true, cb); },
         "{\"social_id\":\"g-123\",\"guest_index\":\"42\",\"isOverwrite\":\"True\"}"},
        {"/User/Login_Link_2", [](ServerFunction& s, auto cb) { s.Login_Link("g-123", -5, false, cb); },
         "{\"social_id\":\"g-123\",\"guest_index\":\"-5\",\"isOverwrite\":\"False\"}"},
        {"/Manager/Coupon_Use_Ingame", [](ServerFunction& s, auto cb) { s.Coupon_Use(77, "WELCOME\"1", cb); },
         "{\"user_index\":\"77\",\"coupon_id\":\"WELCOME\\\"1\"}"},
        {"/User/Change_Nickname", [](ServerFunction& s, auto cb) { s.Change_Nickname(77, "新名前", cb); },
         "{\"user_index\":\"77\",\"nickname\":\"新名前\"}"},
        {"/User/Delete_Account", [](ServerFunction& s, auto cb) { s.Delete_Account(cb); },
         "{\"user_index\":\"77\"}"},
        {"/Play/Get_Refresh_Token", [](ServerFunction& s, auto cb) { s.Get_Refresh_Token("code-1", cb); },
         "{\"user_index\":\"77\",\"auth_code\":\"code-1\"}"},
        {"/Play/Revoke_Apple_Login", [](ServerFunction& s, auto cb) { s.Revoke_Apple_Login(cb); },
         "{\"user_index\":\"77\",\"auth_code\":\"EMPTY\"}"},
        {"/Play/Server_Connect", [](ServerFunction& s, auto cb) { s.Server_Connect(cb); }, "{}"},
        {"/User/Tutorial_Save", [](ServerFunction& s, auto cb) { s.Tutorial_Save(77, 2, 0, cb); },
         "{\"user_index\":\"77\",\"tutorial_index\":\"2\",\"tutorial_param\":\"0\"}"},
        {"/User/Tutorial_Reset", [](ServerFunction& s, auto cb) { s.Tutorial_Reset(77, cb); },
         "{\"user_index\":\"77\"}"},
        {"/User/GetNoticeGlobal", [](ServerFunction& s, auto cb) { s.GetNoticeGlobal(3, cb); },
         "{\"country\":\"3\"}"},
    };
    // Answers every path in the table, so each request finishes; one still in flight would make
    // the transport drop the next row's request.
    scripted->SetDefaultReply(ScriptedReply::Ok("\"ERROR\""));
    for (const BodyCase& c : cases) {
        SCOPED_TRACE(c.path);
        // Without this, entry 0 of the log would still be the first row's request.
        scripted->ClearLog();
        c.send(*server, Collect());
        StepFrames(3);
        // Stops the test here if nothing was sent, since the next lines read entry 0.
        ASSERT_EQ(scripted->requests().size(), 1u);
        EXPECT_EQ(scripted->requests()[0].url, std::string(kHost) + c.path);
        EXPECT_EQ(scripted->requests()[0].body, c.body);
    }
}

// A scripted reply and the code the callback must receive for it.
struct CodeCase {
    const char* name;
    ScriptedReply reply;
    const char* code;
};

// The quotes belong to the match: the body "OK" with its quotes is accepted, while the bare word,
// another letter case or a JSON object gives ERROR. A failed status gives ERROR even when the body
// is a good code.
TEST_F(ServerFunctionTest, RawCodeRepliesMatchTheWholeQuotedBody) {
    const std::vector<CodeCase> cases = {
        {"quoted OK", ScriptedReply::Ok("\"OK\""), "OK"},
        {"quoted EXIST", ScriptedReply::Ok("\"EXIST\""), "EXIST"},
        {"quoted RUBY", ScriptedReply::Ok("\"RUBY\""), "RUBY"},
        {"bare OK", ScriptedReply::Ok("OK"), "ERROR"},
        {"lower case", ScriptedReply::Ok("\"ok\""), "ERROR"},
        {"unlisted code", ScriptedReply::Ok("\"NO\""), "ERROR"},
        {"JSON msg", ScriptedReply::Ok("{\"msg\":\"OK\"}"), "ERROR"},
        {"failed status with OK body", ScriptedReply::Status(500, std::string("\"OK\"")), "ERROR"},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        codes.clear();
        scripted->SetReply("/User/Change_Nickname", c.reply);
        server->Change_Nickname(77, "name", Collect());
        StepFrames(4);
        // Exactly one code per request, so a callback run twice fails as well as one never run.
        ASSERT_EQ(codes.size(), 1u);
        EXPECT_EQ(codes[0], c.code);
    }
}

// The reverse of the raw replies: the code is read from the msg member, so the quoted OK accepted
// there is an ERROR here. An OK that lacks the coupon type counts as an ERROR too.
TEST_F(ServerFunctionTest, JsonRepliesReadTheirMsgMember) {
    const std::vector<CodeCase> cases = {
        {"OK", ScriptedReply::Ok("{\"msg\":\"OK\",\"coupon_type\":3}"), "OK"},
        {"GOT", ScriptedReply::Ok("{\"msg\":\"GOT\"}"), "GOT"},
        {"INDEX", ScriptedReply::Ok("{\"msg\":\"INDEX\"}"), "INDEX"},
        {"unlisted", ScriptedReply::Ok("{\"msg\":\"MAYBE\"}"), "ERROR"},
        {"raw OK", ScriptedReply::Ok("\"OK\""), "ERROR"},
        {"msg not a text", ScriptedReply::Ok("{\"msg\":1}"), "ERROR"},
        {"not JSON", ScriptedReply::Ok("<html>"), "ERROR"},
        {"failed status", ScriptedReply::Status(500, std::string("{\"msg\":\"OK\",\"coupon_type\":9}")),
         "ERROR"},
        {"OK without its member", ScriptedReply::Ok("{\"msg\":\"OK\"}"), "ERROR"},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        codes.clear();
        // Set to 1 before every row so that a stored value shows. The failed-status row carries 9,
        // which would replace the 1 if the body were read despite the status.
        server->coupon_type = 1;
        scripted->SetReply("/Manager/Coupon_Use_Ingame", c.reply);
        server->Coupon_Use(77, "C", Collect());
        StepFrames(4);
        ASSERT_EQ(codes.size(), 1u);
        EXPECT_EQ(codes[0], c.code);
        // The accepted row is found by its full name, so no other row may be called exactly "OK";
        // "raw OK" and "OK without its member" do not match.
        EXPECT_EQ(server->coupon_type, std::string(c.name) == "OK" ? 3 : 1);
    }
}

TEST_F(ServerFunctionTest, SignUpSendsOnceAndIgnoresAnUnexpectedBody) {
    scripted->SetReply("/User/Add_User_Renewal", ScriptedReply::Ok("\"NO2\""));
    server->Add_User_New("a", "b", "c", "Korean", Collect());
    // Sent while the first sign-up is still waiting, so it is dropped: one request goes out and
    // one code comes back, not two.
    server->Add_User_New("a", "b", "c", "Korean", Collect());
    EXPECT_TRUE(server->isadduser);
    Answer();
    EXPECT_EQ(scripted->CountTo("/User/Add_User_Renewal"), 1);
    EXPECT_EQ(codes, std::vector<std::string>{"NO2"});
    EXPECT_FALSE(server->isadduser);

    codes.clear();
    // A body without quotes is no known code. The callback is not run at all, unlike requests that
    // report ERROR, yet the flag is cleared so that a later sign-up can go out.
    scripted->SetReply("/User/Add_User_Renewal", ScriptedReply::Ok("OK"));
    server->Add_User_New("a", "b", "c", "Korean", Collect());
    Answer();
    EXPECT_TRUE(codes.empty());
    EXPECT_FALSE(server->isadduser);

    // A sign-up the transport drops (another request in flight) does not leave the flag set.
    client->connecting = true;
    server->Add_User_New("a", "b", "c", "Korean", Collect());
    EXPECT_FALSE(server->isadduser);
}

TEST_F(ServerFunctionTest, RefreshTokenIsStoredOnlyOnOk) {
    // The refusal carries a token as well, which shows that the code decides and not the presence
    // of the member.
    scripted->QueueReply("/Play/Get_Refresh_Token",
                         ScriptedReply::Ok("{\"msg\":\"NO\",\"refresh_token\":\"x\"}"));
    server->Get_Refresh_Token("code", Collect());
    Answer();
    EXPECT_EQ(server->apple_refresh_token, "EMPTY");
    scripted->QueueReply("/Play/Get_Refresh_Token",
                         ScriptedReply::Ok("{\"msg\":\"OK\",\"refresh_token\":\"tok\"}"));
    server->Get_Refresh_Token("code", Collect());
    Answer();
    EXPECT_EQ(server->apple_refresh_token, "tok");
    // The refusal reaches the caller as ERROR, not as the NO in the reply.
    EXPECT_EQ(codes, (std::vector<std::string>{"ERROR", "OK"}));
}

TEST_F(ServerFunctionTest, TutorialSaveOfStepThreeAddsTheStarterItemOnlyOnOk) {
    engine::PlayerPrefs::SetInt("Language", 2);
    DataManager* data = DataManager::Create();
    // The starter is design number 7 and is added only when the tables know it, so the entry must
    // exist before the save.
    data->itemInfo[7].itemIdx = 7;
    data->itemInfo[7].itemType = 1;
    // The two failures come first, while the bag is empty, so an item added too early would be
    // seen at once.
    scripted->QueueReply("/User/Tutorial_Save", ScriptedReply::Status(500, std::string()));
    server->Tutorial_Save(77, 3, 0, Collect());
    Answer();
    EXPECT_TRUE(player->Record().invenItems.empty());
    scripted->QueueReply("/User/Tutorial_Save", ScriptedReply::Ok("\"NO\""));
    server->Tutorial_Save(77, 3, 0, Collect());
    Answer();
    EXPECT_TRUE(player->Record().invenItems.empty());
    scripted->QueueReply("/User/Tutorial_Save", ScriptedReply::Ok("\"OK\""));
    int32_t named = 0;
    // Takes the whole reply instead of the bare code, to read the bag index it names; the code is
    // pushed by hand so that `codes` still covers all three calls.
    server->Tutorial_Save(77, 3, 0, [&](const TutorialSaveReply& reply) {
        codes.push_back(reply.msg);
        named = reply.buyBoxIdx;
    });
    Answer();
    EXPECT_EQ(codes, (std::vector<std::string>{"ERROR", "ERROR", "OK"}));
    ASSERT_EQ(player->Record().invenItems.size(), 1u);
    // The bag is keyed by bag index, here 4, which is separate from the design number 7 the item
    // holds.
    const InvenItem& item = player->Record().invenItems.at(4);
    EXPECT_EQ(item.invenIdx, 4);
    EXPECT_EQ(item.itemIdx, 7);
    EXPECT_EQ(item.itemGrade, 1);
    EXPECT_EQ(item.itemLv, 1);
    EXPECT_EQ(item.randomOption, (std::array<int32_t, 3>{42, 0, 0}));
    EXPECT_TRUE(item.isNew);
    EXPECT_EQ(named, 4) << "the reply names the starter item's bag index";
    EXPECT_EQ(player->Record().tutorial_index, 0);  // the caller writes the step
}

TEST_F(ServerFunctionTest, TutorialSaveNeverOverwritesAnOwnedItemNorAddsAnUnknownOne) {
    // Occupies bag index 4, the starter's place, with values unlike the starter's: design 2
    // against 7, grade 5 against 1, level 40 against 1. Any overwrite would therefore show below.
    InvenItem owned;
    owned.invenIdx = 4;
    owned.itemIdx = 2;
    owned.itemGrade = 5;
    owned.itemLv = 40;
    owned.isEquipped = true;
    record_items::Put(*player, owned);
    scripted->QueueReply("/User/Tutorial_Save", ScriptedReply::Ok("\"OK\""));
    server->Tutorial_Save(77, 3, 0, Collect());
    Answer();
    ASSERT_EQ(player->Record().invenItems.size(), 1u) << "no design tables: nothing can be checked";
    // With index 4 free again, only the missing design entry can keep the starter out in the next
    // save.
    player->ReplaceInvenItems({});
    engine::PlayerPrefs::SetInt("Language", 2);
    DataManager* data = DataManager::Create();
    // Makes sure that number 7 is unknown, whatever the new tables hold.
    data->itemInfo.erase(7);
    scripted->QueueReply("/User/Tutorial_Save", ScriptedReply::Ok("\"OK\""));
    server->Tutorial_Save(77, 3, 0, Collect());
    Answer();
    EXPECT_TRUE(player->Record().invenItems.empty()) << "an unknown design number";
    // Writing through the index creates the entry again, so now only the owned item at index 4
    // stands in the way.
    data->itemInfo[7].itemIdx = 7;
    record_items::Put(*player, owned);
    scripted->QueueReply("/User/Tutorial_Save", ScriptedReply::Ok("\"OK\""));
    server->Tutorial_Save(77, 3, 0, Collect());
    Answer();
    // The server's OK is passed on even when no item could be added, so the code alone does not
    // tell a caller that the bag changed.
    EXPECT_EQ(codes, (std::vector<std::string>{"OK", "OK", "OK"}));
    ASSERT_EQ(player->Record().invenItems.size(), 1u);
    const InvenItem& kept = player->Record().invenItems.at(4);
    EXPECT_EQ(kept.itemIdx, 2);
    EXPECT_EQ(kept.itemGrade, 5);
    EXPECT_EQ(kept.itemLv, 40);
    EXPECT_TRUE(kept.isEquipped);
}

TEST_F(ServerFunctionTest, TutorialSaveReplyNamesTheStarterItemItAdded) {
    engine::PlayerPrefs::SetInt("Language", 2);
    DataManager* data = DataManager::Create();
    data->itemInfo[7].itemIdx = 7;
    data->itemInfo[7].itemType = 1;
    struct Case {
        const char* name;
        int32_t step;
        ScriptedReply reply;
        const char* msg;
        int32_t item;  // the reply's bag key of the added starter
    };
    // The rows share one record and depend on their order: the first adds the starter at index 4,
    // and the second finds it there and reports 0. The bag therefore holds one item after every
    // row.
    const Case cases[] = {
        {"the box step adds the starter", 3, ScriptedReply::Ok("\"OK\""), "OK", 4},
        {"the same step again adds nothing", 3, ScriptedReply::Ok("\"OK\""), "OK", 0},
        {"another step", 2, ScriptedReply::Ok("\"OK\""), "OK", 0},
        {"refused", 3, ScriptedReply::Ok("\"NO\""), "ERROR", 0},
        {"failed status", 3, ScriptedReply::Status(500, std::string()), "ERROR", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The callback holds a reference to this row's list, so the reply has to arrive before the
        // row ends; Answer sees to that.
        std::vector<TutorialSaveReply> got;
        scripted->QueueReply("/User/Tutorial_Save", c.reply);
        server->Tutorial_Save(77, c.step, 0, [&got](const TutorialSaveReply& r) { got.push_back(r); });
        Answer();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].msg, c.msg);
        EXPECT_EQ(got[0].buyBoxIdx, c.item);
        EXPECT_EQ(player->Record().invenItems.size(), 1u);
    }
}

TEST_F(ServerFunctionTest, TutorialResetRebuildsTheStartingState) {
    // An item, a hero and a tutorial step that differ from the starting state, so that anything
    // the reset leaves behind is noticed. No design tables are created here, so the starting bag
    // does not depend on them.
    record_items::Put(*player, InvenItem{.invenIdx = 9});
    PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 3;
    PlayerInfoTestAccess::Edit(*player).tutorial_index = 7;
    scripted->QueueReply("/User/Tutorial_Reset", ScriptedReply::Ok("\"NO\""));
    server->Tutorial_Reset(77, Collect());
    Answer();
    // A refused reset must leave the record as it was.
    EXPECT_EQ(player->Record().tutorial_index, 7);
    scripted->QueueReply("/User/Tutorial_Reset", ScriptedReply::Ok("\"OK\""));
    server->Tutorial_Reset(77, Collect());
    Answer();
    EXPECT_EQ(codes, (std::vector<std::string>{"ERROR", "OK"}));
    // Three items in all means that the one at index 9 is gone; the starting items sit at indexes
    // 0 to 2 with design numbers 1, 3 and 5.
    ASSERT_EQ(player->Record().invenItems.size(), 3u);
    EXPECT_EQ(player->Record().invenItems.at(0).itemIdx, 1);
    EXPECT_EQ(player->Record().invenItems.at(1).itemIdx, 3);
    EXPECT_EQ(player->Record().invenItems.at(2).itemIdx, 5);
    EXPECT_EQ(player->Record().currentHeroIdx, 0);
    EXPECT_EQ(player->Record().equippedItemInvenIdx, std::vector<int32_t>(6, 0));
    EXPECT_EQ(player->Record().tutorial_index, 0);
}

// The callback receives the text itself and not one of the codes, so a failed connection arrives
// as "NULL CHECK" where other requests report ERROR.
TEST_F(ServerFunctionTest, NoticeBodyIsPassedWholeEvenOnFailure) {
    scripted->QueueReply("/User/GetNoticeGlobal",
                         ScriptedReply::Failure(engine::HttpError::ConnectionFailed));
    server->GetNoticeGlobal(1, Collect());
    Answer();
    EXPECT_EQ(codes, std::vector<std::string>{"NULL CHECK"});
}

TEST_F(ServerFunctionTest, HostComesFromConfigurationThenSettingThenDefault) {
    {
        // Every step builds a new HostInfo, so the result holds whether the address is read on
        // construction or when asked for.
        HostInfo host;
        EXPECT_EQ(host.GetHost(), std::string(HostInfo::kDefaultHost));
    }
    engine::PlayerPrefs::SetString(HostInfo::kHostKey, "https://stored.example/");
    {
        HostInfo host;
        // The trailing slash is dropped, because request paths begin with one of their own.
        EXPECT_EQ(host.GetHost(), "https://stored.example");
        // Debug passes over the stored setting, which is still in place.
        host.debug = true;
        EXPECT_EQ(host.GetHost(), std::string(HostInfo::kDefaultDebugHost));
    }
    HostInfo::ConfigureHost("http://127.0.0.1:9");
    {
        HostInfo host;
        // The stored setting has not been removed, so this shows that the configured address comes
        // before it.
        EXPECT_EQ(host.GetHost(), "http://127.0.0.1:9");
    }
    // The configured address is static and would otherwise reach the tests that run after this
    // one.
    HostInfo::ConfigureHost("");
}

}  // namespace
}  // namespace backend_test
