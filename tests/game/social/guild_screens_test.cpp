// The guild screens over their sample records.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "game/social/guild_screens.h"
#include "tests/game/lobby/lobby_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

// Wires the guild screens together by hand and drives them through their public calls. The warp
// manager is the hub: it holds the guild records and switches between the choice and own-guild
// panels, while the create, find and own-guild managers each point back to it. Joining or creating
// through one screen therefore shows up in the warp manager's state. SetUp links both directions
// before it calls Open_Guild, and the tests start from the choice panel.
class GuildScreensTest : public lobby_test::LobbyTest {
protected:
    void SetUp() override {
        PlayerInfoTestAccess::Edit(*player).userNickname = "Founder";
        warp = engine::GameObject::Create("Guild")->AddComponent<Guild_Warp_Manager>();
        warp->myguild_panel = engine::GameObject::Create("My Guild");
        warp->choice_panel = engine::GameObject::Create("Choice");
        create = engine::GameObject::Create("Create")->AddComponent<Guild_Create_Manager>();
        create->warp_manager = warp;
        find = engine::GameObject::Create("Find")->AddComponent<Guild_Find_Manager>();
        find->warp_manager = warp;
        find->next_btn = engine::GameObject::Create("Next");
        find->previous_btn = engine::GameObject::Create("Previous");
        for (auto& slot : find->slots)
            slot = engine::GameObject::Create("Row")->AddComponent<Guild_Data_Slot>();
        mine = engine::GameObject::Create("Mine")->AddComponent<Guild_MyGuild_Manager>();
        mine->warp_manager = warp;
        for (int i = 0; i < 10; ++i) mine->member_slots.push_back(UserSlot());
        mine->applicant_slots.push_back(UserSlot());
        mine->change_btn = engine::GameObject::Create("Change")->AddComponent<engine::Button>();
        mine->attendance_btn = engine::GameObject::Create("Attend")->AddComponent<engine::Button>();
        warp->create_manager = create;
        warp->find_manager = find;
        warp->myguild_manager = mine;
        warp->Open_Guild();
    }
    static Guild_User_Slot* UserSlot() {
        auto* slot = engine::GameObject::Create("User")->AddComponent<Guild_User_Slot>();
        // The row test reads all four buttons on both member and applicant rows, so each slot gets
        // a full set whichever list it joins.
        for (auto* button : {&slot->ban_btn, &slot->promote_btn, &slot->accept_btn, &slot->refuse_btn})
            *button = engine::GameObject::Create("Button")->AddComponent<engine::Button>();
        return slot;
    }
    // Counts the rows whose object is active, since the finder keeps a fixed set of slots and
    // hides the ones it does not need.
    int RowsShown() const {
        int n = 0;
        for (const auto& slot : find->slots) n += slot->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

    Guild_Warp_Manager* warp = nullptr;
    Guild_Create_Manager* create = nullptr;
    Guild_Find_Manager* find = nullptr;
    Guild_MyGuild_Manager* mine = nullptr;
};

TEST_F(GuildScreensTest, ColourNumbersMapToTheEightColoursElseBlack) {
    struct Case {
        int32_t number;
        float r, g, b;
    };
    // Channels are written as bytes and compared after dividing by 255, so 0xE0 is 224 / 255,
    // about 0.878. The numbers 8 and -1 lie just outside the valid range 0 to 7 on either side and
    // must give black.
    const Case cases[] = {
        {0, 0xCA, 0x37, 0x37}, {3, 0xE0, 0xD6, 0x2E}, {7, 0x7D, 0x1F, 0xE2}, {8, 0, 0, 0}, {-1, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const engine::Color color = Guild_Warp_Manager::Color_Of(c.number);
        EXPECT_NEAR(color.r, c.r / 255.0f, 1e-6);
        EXPECT_NEAR(color.g, c.g / 255.0f, 1e-6);
        EXPECT_NEAR(color.b, c.b / 255.0f, 1e-6);
    }
}

TEST_F(GuildScreensTest, CreatingNeedsANameAndTheCostAndMakesThePlayerLeader) {
    EXPECT_TRUE(warp->choice_panel->activeSelf());
    create->Open_Create();
    // No name has been entered yet, so creation is refused and the gold stays available for the
    // attempt below.
    EXPECT_FALSE(create->Create_Guild());
    create->guild_name = "Mine";
    create->Select_Join_Mode(false);
    ASSERT_TRUE(create->Create_Guild());
    EXPECT_EQ(create->test_gold, 0);
    // The new guild is looked up by the player's own index, which shows that creation both stored
    // the record and pointed the player at it.
    const Guild_Test_SeverData* own = warp->Find_Guild(warp->my_guild_index);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->guild_leader, "Founder");
    EXPECT_EQ(own->guild_member, 1);
    EXPECT_EQ(own->guild_rank, 99999);
    EXPECT_FALSE(own->isApproval);
    EXPECT_TRUE(warp->myguild_panel->activeSelf());
    EXPECT_FALSE(warp->choice_panel->activeSelf());
    // The counter is spent: a second guild cannot be paid for.
    mine->Click_Leave();
    create->Open_Create();
    // With a name filled in, the empty gold counter is what is left to refuse this attempt.
    create->guild_name = "Second";
    EXPECT_FALSE(create->Create_Guild());
}

TEST_F(GuildScreensTest, FinderPagesShowArrowsOnlyWhereAFurtherPageExists) {
    warp->Open_Find();  // 23 sample guilds: pages of 10, 10 and 3
    struct Step {
        int direction;  // +1 next, -1 previous, 0 none
        int page, rows;
        bool previous, next;
    };
    // The steps run on one finder, so each starts from the page the last one left. The fourth
    // presses next on page 3, which holds the final 23 - 20 = 3 guilds, and must change nothing.
    // The fifth goes back to a full page with both arrows showing.
    const Step steps[] = {{0, 1, 10, false, true},
                          {1, 2, 10, true, true},
                          {1, 3, 3, true, false},
                          {1, 3, 3, true, false},
                          {-1, 2, 10, true, true}};
    for (const Step& s : steps) {
        if (s.direction > 0) find->Next_Page();
        if (s.direction < 0) find->Previous_Page();
        // The trace names the expected page, so the two steps that expect page 3 read alike in a
        // failure message.
        SCOPED_TRACE(s.page);
        EXPECT_EQ(find->page, s.page);
        EXPECT_EQ(RowsShown(), s.rows);
        EXPECT_EQ(find->previous_btn->activeSelf(), s.previous);
        EXPECT_EQ(find->next_btn->activeSelf(), s.next);
    }
}

TEST_F(GuildScreensTest, FreeGuildsAreJoinedAtOnceApprovalGuildsAppliedToOnce) {
    warp->Open_Find();
    Guild_Test_SeverData* approval = warp->Find_Guild(2);
    ASSERT_TRUE(approval && approval->isApproval);
    find->Join_Guild(2);
    // Applying a second time must not add a duplicate, so the list below holds 2 once. Applying
    // alone does not make the player a member either.
    find->Join_Guild(2);
    EXPECT_EQ(find->applied, std::vector<int32_t>{2});
    EXPECT_FALSE(warp->isGuildJoin);
    find->Open_Tab(1);
    EXPECT_EQ(RowsShown(), 1);
    // The row count is read again without reopening the tab, so cancelling has to redraw the list
    // itself.
    find->Cancel_Apply(2);
    EXPECT_EQ(RowsShown(), 0);

    Guild_Test_SeverData* open = warp->Find_Guild(1);
    ASSERT_TRUE(open && !open->isApproval);
    // The count is copied before joining, because the record itself changes and would otherwise be
    // compared with its own new value.
    const int32_t before = open->guild_member;
    find->Join_Guild(1);
    EXPECT_EQ(warp->Find_Guild(1)->guild_member, before + 1);
    EXPECT_TRUE(warp->isGuildJoin);
    EXPECT_TRUE(warp->myguild_panel->activeSelf());
}

TEST_F(GuildScreensTest, RowButtonsFollowThePlayersPosition) {
    struct Case {
        int32_t position;
        bool banAndPromote, acceptAndRefuse, change;
    };
    // Rights grow with the position: 0 may do nothing, 1 may accept or refuse applicants, and 2
    // may also ban, promote and use the change button.
    const Case cases[] = {{0, false, false, false}, {1, false, true, false}, {2, true, true, true}};
    warp->Enter_Guild(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        // The position has to be set before Open_MyGuild, which works out the button states anew
        // each time it is called.
        mine->my_position = c.position;
        mine->Open_MyGuild();
        EXPECT_EQ(mine->member_slots[0]->ban_btn->interactable, c.banAndPromote);
        EXPECT_EQ(mine->member_slots[0]->promote_btn->interactable, c.banAndPromote);
        // Accept stays off on member rows, and ban stays off on applicant rows, even for position
        // 2.
        EXPECT_FALSE(mine->member_slots[0]->accept_btn->interactable);
        EXPECT_EQ(mine->applicant_slots[0]->accept_btn->interactable, c.acceptAndRefuse);
        EXPECT_EQ(mine->applicant_slots[0]->refuse_btn->interactable, c.acceptAndRefuse);
        EXPECT_FALSE(mine->applicant_slots[0]->ban_btn->interactable);
        EXPECT_EQ(mine->change_btn->interactable, c.change);
    }
    mine->Click_Attendance();
    // Reopening the screen must not hand the attendance button back once it has been used.
    mine->Open_MyGuild();
    EXPECT_FALSE(mine->attendance_btn->interactable);
}

}  // namespace
