// The profile panel and the friend window on a scripted backend.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/text/format.h"
#include "game/social/friend_manager.h"
#include "game/social/lobby_info_manager.h"
#include "game/social/lobby_info_slot.h"
#include "tests/game/lobby/lobby_fixture.h"

namespace {

// Wraps a bare result code as a JSON string, quotes included, so OK is sent as "OK" in quotes.
// Replies that are objects are written out in the tests instead.
engine::ScriptedReply Code(const char* code) {
    return engine::ScriptedReply::Ok(std::string("\"") + code + "\"");
}

// Builds the profile panel and the friend window by hand and links them to each other, because
// some actions start in one and change the other. Parts that only one test looks at are added in
// that test.
class ProfileTest : public lobby_test::LobbyTest {
protected:
    void SetUp() override {
        BuildLobby();
        profile = engine::GameObject::Create("Profile")->AddComponent<Lobby_Info_Manager>();
        // The loop goes over the addresses of the three fields, so each gets an object of its own
        // and can be shown or hidden apart from the others.
        for (auto* button : {&profile->captain_btn, &profile->friend_btn, &profile->delete_btn})
            *button = engine::GameObject::Create("Button");
        profile->chapter_text = engine::GameObject::Create("Chapter")->AddComponent<engine::Text>();
        profile->info_nickname = engine::GameObject::Create("Nickname")->AddComponent<engine::Text>();
        for (int i = 0; i < 3; ++i)
            profile->hero_slots.push_back(
                engine::GameObject::Create("Hero")->AddComponent<Lobby_Info_Slot>());
        friends = engine::GameObject::Create("Friends")->AddComponent<Friend_Manager>();
        // The link is needed in both directions: removing a friend from the profile has to reach
        // that friend's cell in the window.
        friends->lobby_info_manager = profile;
        profile->friend_manager = friends;
        friends->notice_no_friend = engine::GameObject::Create("No Friend");
        // Hidden from the start, so that finding it shown later proves that the list became empty.
        friends->notice_no_friend->SetActive(false);
        // Every cell is filled, not only the two the test uses, since filling the list also hides
        // the cells beyond its end.
        for (int i = 0; i < Friend_Manager::kSlots; ++i) {
            auto* slot = engine::GameObject::Create("Slot")->AddComponent<Friend_Slot>();
            slot->friend_manager = friends;
            slot->lastdate = engine::GameObject::Create("Last")->AddComponent<engine::Text>();
            friends->friend_slots[static_cast<size_t>(i)] = slot;
        }
        friends->input_nickname = engine::GameObject::Create("Input")->AddComponent<engine::InputField>();
    }
    // Reads the object's own flag only; a hidden parent would not change the answer.
    bool Shown(const engine::Ref<engine::GameObject>& o) const { return o->activeSelf(); }

    Lobby_Info_Manager* profile = nullptr;
    Friend_Manager* friends = nullptr;
};

TEST_F(ProfileTest, TheButtonsFollowWhoseProfileAndWhereItWasOpenedFrom) {
    struct Case {
        bool own;
        int32_t page;
        bool captain, friendRequest, remove;
    };
    // The own profile offers the captain button whatever the page. For another player the page
    // decides: 0 offers removal, -1 offers a friend request, and 1 and 2 offer neither.
    const Case cases[] = {{true, 0, true, false, false},   {true, -1, true, false, false},
                          {false, 0, false, false, true},  {false, 1, false, false, false},
                          {false, 2, false, false, false}, {false, -1, false, true, false}};
    // One profile is reused for all cases, so each call must also hide the buttons the case before
    // it had shown.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.own) + " " + std::to_string(c.page));
        UserInfo_Callback info;
        // 5 is simply a user other than the one logged in.
        info.user_index = c.own ? lobby_test::kUser : 5;
        profile->Init_Slots(info, c.page);
        EXPECT_EQ(Shown(profile->captain_btn), c.captain);
        EXPECT_EQ(Shown(profile->friend_btn), c.friendRequest);
        EXPECT_EQ(Shown(profile->delete_btn), c.remove);
    }
}

TEST_F(ProfileTest, FewerHeroesThanCellsHideTheRestAndNamesAreEscaped) {
    UserInfo_Callback info;
    info.user_index = 5;
    info.nickname = "<b>x";
    info.chapter_clear = 61;
    // One hero for three cells: the first cell is shown and the other two have to be hidden, not
    // left with old content.
    info.hero_cnt = 1;
    info.hero_index = std::vector<int32_t>{1};
    info.hero_upgrade = std::vector<int32_t>{2};
    info.hero_skin = std::vector<int32_t>{0};
    info.hero_level = std::vector<int32_t>{1};
    profile->Init_Slots(info, -1);
    EXPECT_TRUE(profile->hero_slots[0]->gameObject()->activeSelf());
    EXPECT_FALSE(profile->hero_slots[1]->gameObject()->activeSelf());
    EXPECT_FALSE(profile->hero_slots[2]->gameObject()->activeSelf());
    // Only the absence of the raw tag is checked, so the way it is escaped may change.
    EXPECT_EQ(profile->info_nickname->text.find("<b>"), std::string::npos);
    // 61 is three full steps of 20 and 1 more, which reads as 1-4 with stage 1.
    EXPECT_EQ(profile->chapter_text->text, Text("Chapter_Chapter") + " 1-4  " + Text("Chapter_Stage") + " 1");
    // Without progress the label is a dash, not the first chapter.
    info.chapter_clear = 0;
    profile->Init_Slots(info, -1);
    EXPECT_EQ(profile->chapter_text->text, "-");
}

// A place is a number only where the player holds one: the backend's 0 (no record of the mode) and the
// rankings' 99999 read as no place.
TEST_F(ProfileTest, PlacesWithoutARankingReadAsNone) {
    // SetUp leaves these two labels unset, and the other tests fill the profile without them.
    profile->raid_text = engine::GameObject::Create("Raid")->AddComponent<engine::Text>();
    profile->pvp_text = engine::GameObject::Create("PvP")->AddComponent<engine::Text>();
    const std::string word = Text("Top_Place");
    struct Case {
        int32_t place;
        std::string text;
    };
    // The cases close in on the range of real places from both ends: 1 and 99998 are shown as
    // numbers, while 0 and 99999 just outside them are not.
    const Case cases[] = {{0, "-"}, {99999, "-"}, {-1, "-"}, {1, "1 " + word}, {99998, "99998 " + word}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        UserInfo_Callback info;
        info.user_index = 5;
        info.raid = c.place;
        info.pvp_ranking = c.place;
        profile->Init_Slots(info, -1);
        EXPECT_EQ(profile->raid_text->text, c.text);
        EXPECT_EQ(profile->pvp_text->text, c.text);
    }
}

TEST_F(ProfileTest, SearchSendsOnlyNicknamesOfTwoToEightCharacters) {
    // The reply finds nobody, so a nickname that is sent ends in a notice too, and each case has
    // one to compare.
    scripted->SetReply("/User/Get_User_Info_Nickname_Renewal", engine::ScriptedReply::Ok(R"({"msg":"NO"})"));
    struct Case {
        const char* nickname;
        const char* notice;
        bool sent;
    };
    // Both limits are inclusive: 2 and 8 characters are sent, 1 and 9 are refused with a notice of
    // their own and no request.
    const Case cases[] = {{"a", "Login_Nickname_Notice_4", false},
                          {"ab", "User_Info_Error_Nickname", true},
                          {"abcdefgh", "User_Info_Error_Nickname", true},
                          {"abcdefghi", "Login_Nickname_Notice_3", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nickname);
        // Clearing the log makes the count below belong to this nickname alone.
        scripted->ClearLog();
        friends->input_nickname->SetText(c.nickname);
        friends->Find_User();
        Settle();
        EXPECT_EQ(scripted->CountTo("/User/Get_User_Info_Nickname_Renewal"), c.sent ? 1 : 0);
        EXPECT_EQ(NoticeShown(), Text(c.notice));
        // A refused nickname stays in the field; a sent one is cleared after the reply.
        EXPECT_EQ(friends->input_nickname->text(), c.sent ? "" : c.nickname);
    }
}

TEST_F(ProfileTest, RemovingTheLastCellShowsTheEmptyListNotice) {
    FriendList_Callback list;
    list.msg = "OK";
    list.friend_cnt = 2;
    list.friend_user_index = std::vector<int32_t>{5, 6};
    list.friend_nickname = std::vector<std::string>{"A", "B"};
    list.friend_level = std::vector<int32_t>{1, 2};
    list.friend_captain_hero = std::vector<int32_t>{1, 1};
    list.friend_hero_skin = std::vector<int32_t>{0, 0};
    // 25 hours ago reads as one whole day. A time one hour in the future, as clocks that differ
    // can give, reads as 0 minutes and not as a negative number.
    list.friend_lastdate = std::vector<engine::DateTime>{ServerFunctionAccount::ServerNow().AddHours(-25),
                                                         ServerFunctionAccount::ServerNow().AddHours(1)};
    friends->Init_Slots(list, 0);
    EXPECT_EQ(friends->friend_slots[0]->lastdate->text, engine::Format(Text("Last_Date_Day"), 1));
    EXPECT_EQ(friends->friend_slots[1]->lastdate->text, engine::Format(Text("Last_Date_Minute"), 0));
    EXPECT_FALSE(friends->friend_slots[2]->gameObject()->activeSelf());

    scripted->SetReply("/User/Change_Friend_Status", Code("OK"));
    // The arguments are the user, the status and the cell: user 5, status 5 for removal, cell 0.
    friends->Friend_Change_Status(5, 5, 0);
    Settle();
    EXPECT_EQ(NoticeShown(), Text("Friend_Status_Delete"));
    EXPECT_FALSE(friends->friend_slots[0]->gameObject()->activeSelf());
    EXPECT_TRUE(friends->friend_slots[1]->gameObject()->activeSelf());
    // User 6 is still listed, so the notice for an empty list has to wait.
    EXPECT_FALSE(friends->notice_no_friend->activeSelf());
    // A refusal removes nothing.
    scripted->SetReply("/User/Change_Friend_Status", Code("FULL2"));
    friends->Friend_Change_Status(6, 2, 1);
    Settle();
    EXPECT_EQ(NoticeShown(), Text("Friend_Status_Full_2"));
    EXPECT_TRUE(friends->friend_slots[1]->gameObject()->activeSelf());
    // From the profile of the friend in cell 1, the remove button removes that cell.
    scripted->SetReply("/User/Change_Friend_Status", Code("OK"));
    // The profile keeps the user and the cell itself, so its own call takes the status alone.
    // Setting both fields stands for having opened user 6 from cell 1.
    profile->user_index = 6;
    profile->friend_slot_index = 1;
    profile->Friend_Change_Status(5);
    Settle();
    EXPECT_TRUE(friends->notice_no_friend->activeSelf());
    // The count goes from 2 to 0 over the two removals; the refused change in between must not
    // lower it.
    EXPECT_EQ(friends->slot_cnt, 0);
}

}  // namespace
