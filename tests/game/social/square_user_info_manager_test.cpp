// The plaza's profile popup of another player on a scripted backend: opened from the name popup, its
// buttons by friendship, and the friend request and delete replies.
#include "game/social/plaza/square_user_info_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "content/scenes/scene_parts.h"
#include "engine/core/game_object.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/social/lobby_info_slot.h"
#include "game/social/plaza/square_manager.h"
#include "tests/game/lobby/lobby_fixture.h"

namespace {

// Wraps the word in quotes so that the reply body is a JSON string: Code("OK") sends "OK" with its
// quotes, not an object with a msg field as the profile reply has.
engine::ScriptedReply Code(const char* code) {
    return engine::ScriptedReply::Ok(std::string("\"") + code + "\"");
}

// A profile reply with one hero.
engine::ScriptedReply Profile(const std::string& nickname) {
    // The nickname is spliced into the JSON unescaped, so it must hold no quote or backslash. The
    // four hero arrays run in parallel with one entry each, which leaves the second of the
    // fixture's two hero slots without a hero.
    return engine::ScriptedReply::Ok(
        R"({"msg":"OK","nickname":")" + nickname +
        R"(","player_level":12,"captain_hero":1,"captain_skin":0,"name_tag":0,"chapter_clear":0,)"
        R"("hell_clear":0,"top_1":3,"top_2":0,"top_3":0,"raid":0,"raid_2":0,"pvp_point":0,"pvp_ranking":0,)"
        R"("ability":4,"mastery":5,"hero_index":[1],"hero_level":[7],"hero_upgrade":[1],"hero_skin":[0]})");
}

class SquareUserInfoTest : public lobby_test::LobbyTest {
protected:
    void SetUp() override {
        BuildLobby();
        // The friend list the popup loads when it is made.
        scripted->SetReply("/User/Get_Friend_Index",
                           engine::ScriptedReply::Ok(R"({"msg":"OK","friend_user_index":[9,7]})"));
        engine::GameObject* canvas = content::scenes::MakeCanvas("Square Canvas");
        // The friend list reply has to be scripted before this line, since making the component
        // leads to the request.
        profile = engine::GameObject::Create("Square User Info")->AddComponent<SquareUserInfoManager>();
        profile->user_info_panel = content::scenes::MakePopup("User Info Panel", canvas->transform());
        profile->friend_btn = engine::GameObject::Create("Friend Button");
        profile->delete_btn = engine::GameObject::Create("Delete Button");
        profile->info_nickname = engine::GameObject::Create("Nickname")->AddComponent<engine::Text>();
        profile->top_text_1 = engine::GameObject::Create("Top 1")->AddComponent<engine::Text>();
        for (int i = 0; i < 2; ++i)
            profile->hero_slots.push_back(
                engine::GameObject::Create("Hero")->AddComponent<Lobby_Info_Slot>());
        plaza = engine::GameObject::Create("SquareManager")->AddComponent<SquareManager>();
        plaza->squareUserInfoManager = profile;
        // The ids decide friendship: 7 is in the scripted friend list and 5 is not. The map keys 1
        // and 2 differ from the user ids, so mixing the two up would fail the check in
        // OpenProfileOf.
        plaza->square_info[1] = Square_user_info(7, "Friend");
        plaza->square_info[2] = Square_user_info(5, "Stranger");
        Settle();
    }

    // Picks a seated player as the name popup does and presses its profile button.
    void OpenProfileOf(const std::string& name, int32_t userId) {
        // The reply names the player but carries no user id, so the id checked below has to come
        // from the plaza's own entry for that name.
        scripted->SetReply("/User/Get_User_Info_Renewal", Profile(name));
        plaza->OpenSquareChatDetail(engine::Vector2::zero, name);
        plaza->OpenSelectedUserInfo();
        Settle();
        // A failed ASSERT returns from this helper only; the calling test still runs on.
        ASSERT_EQ(profile->user_index, userId);
    }

    bool Shown(const engine::Ref<engine::GameObject>& o) const { return o->activeSelf(); }
    bool PanelOpen() const { return profile->user_info_panel->gameObject()->activeSelf(); }

    SquareUserInfoManager* profile = nullptr;
    SquareManager* plaza = nullptr;
};

TEST_F(SquareUserInfoTest, TheFriendListIsRefreshedWhenThePopupIsMade) {
    EXPECT_EQ(scripted->CountTo("/User/Get_Friend_Index"), 1);
    EXPECT_EQ(player->Record().friendIds, (std::vector<int32_t>{9, 7}));
}

TEST_F(SquareUserInfoTest, AFriendGetsTheDeleteButtonAndAnyoneElseTheRequest) {
    OpenProfileOf("Friend", 7);
    EXPECT_TRUE(PanelOpen());
    EXPECT_TRUE(profile->isFriend);
    EXPECT_FALSE(Shown(profile->friend_btn));
    EXPECT_TRUE(Shown(profile->delete_btn));
    EXPECT_EQ(profile->top_text_1->text, "3 F");
    EXPECT_TRUE(profile->hero_slots[0]->gameObject()->activeSelf());
    EXPECT_FALSE(profile->hero_slots[1]->gameObject()->activeSelf());
    OpenProfileOf("Stranger", 5);
    EXPECT_FALSE(profile->isFriend);
    EXPECT_TRUE(Shown(profile->friend_btn));
    EXPECT_FALSE(Shown(profile->delete_btn));
    // The own profile offers neither.
    UserInfo_Callback own;
    // Init_Slots is called directly with the fixture's own user id, so no request is sent.
    own.user_index = lobby_test::kUser;
    profile->Init_Slots(own, false);
    EXPECT_FALSE(Shown(profile->friend_btn));
    EXPECT_FALSE(Shown(profile->delete_btn));
}

TEST_F(SquareUserInfoTest, NothingIsAskedBeforeAPlayerIsPickedAndAFailedProfileStaysClosed) {
    plaza->OpenSelectedUserInfo();
    Settle();
    EXPECT_EQ(scripted->CountTo("/User/Get_User_Info_Renewal"), 0);
    // The request itself succeeds here; it is the msg other than OK that has to keep the panel
    // closed and bring up the notice.
    scripted->SetReply("/User/Get_User_Info_Renewal", engine::ScriptedReply::Ok(R"({"msg":"NO"})"));
    plaza->OpenSquareChatDetail(engine::Vector2::zero, "Stranger");
    plaza->OpenSelectedUserInfo();
    Settle();
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(NoticeShown(), Text("Lobby_ServerError_Detail"));
}

TEST_F(SquareUserInfoTest, RemovingAFriendClearsItFromTheListAndOffersTheRequestAgain) {
    OpenProfileOf("Friend", 7);
    scripted->SetReply("/User/Change_Friend_Status", Code("OK"));
    // The 5 is the kind of status change, here the removal, and not the Stranger's user id; the
    // player acted on is the one whose profile is open, user 7.
    profile->TouchSendFriendButton(5);
    Settle();
    EXPECT_EQ(NoticeShown(), Text("Friend_Status_Delete"));
    // The removed id is overwritten with 0 in place, so the list keeps its length and 9 stays at
    // its index.
    EXPECT_EQ(player->Record().friendIds, (std::vector<int32_t>{9, 0}));
    EXPECT_TRUE(Shown(profile->friend_btn));
    EXPECT_FALSE(Shown(profile->delete_btn));
}

TEST_F(SquareUserInfoTest, ARefusedRequestShowsItsNoticeAndChangesNothing) {
    OpenProfileOf("Stranger", 5);
    scripted->SetReply("/User/Change_Friend_Status", Code("FULL2"));
    profile->TouchSendFriendButton(1);
    Settle();
    EXPECT_EQ(NoticeShown(), Text("Friend_Status_Full_2"));
    // A refusal must leave both the record and the request button as they were.
    EXPECT_EQ(player->Record().friendIds, (std::vector<int32_t>{9, 7}));
    EXPECT_TRUE(Shown(profile->friend_btn));
}

}  // namespace
