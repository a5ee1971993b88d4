// The side-story event panel: the token label, the mission rows' progress, and the claims; and the
// event shop panel's ruby checks.
#include <string>

#include "game/events/event_shop_manager.h"
#include "game/events/sub_story_panel_manager.h"
#include "tests/game/events/mail_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

// Each load scripts the backend's answer first, then opens the panel, so the tests read rows that
// were filled from known token and claim values.
class SubStoryPanelTest : public mail_test::MailTest {
protected:
    // The panel is looked up by name on each call, as a sibling of the mail fixture's reward
    // object: up to the parent, then down by name. The text must match the object's name in the
    // built lobby.
    SubStoryPanelManager* Panel() const {
        return reward->transform()
            ->parent()
            ->Find("Sub Story Event Panel")
            ->gameObject()
            ->GetComponent<SubStoryPanelManager>();
    }
    Event_Shop_Manager* Shop() const { return Event_Shop_Manager::instance; }
    // The reply has to be registered before OpenPanel(true), which sends the load request; Settle
    // then lets the answer reach the rows. clearBits is a bit mask of claimed rewards: 0b1 marks
    // the mission in slot 0.
    void Load(int32_t tokens, int32_t clearBits) {
        Reply("/Event/SubStory2_Load", "{\"msg\":\"OK\",\"sub_clear\":" + std::to_string(clearBits) +
                                           ",\"sub_token\":" + std::to_string(tokens) +
                                           ",\"sub_is_story\":true}");
        Panel()->OpenPanel(true);
        Settle();
    }
};

TEST_F(SubStoryPanelTest, TokenLabelIsCappedAtAThousand) {
    EXPECT_EQ(SubStoryPanelManager::TokenLabel(999), "999");
    EXPECT_EQ(SubStoryPanelManager::TokenLabel(1000), "1000<color=#FF2017><size=30> (MAX)</size></color>");
    EXPECT_EQ(SubStoryPanelManager::TokenLabel(1200), "1000<color=#FF2017><size=30> (MAX)</size></color>");
}

TEST_F(SubStoryPanelTest, RowsShowProgressTowardTheirTokens) {
    BuildMailLobby();
    Load(150, 0b1);
    SubStoryMissionSlot* four = Panel()->missionSlots[3].get();
    // Slot 3 asks for 300 tokens, so 150 is half of the way: the bar's width stands at 310 and the
    // claim button stays hidden.
    EXPECT_EQ(four->missionAchieveText->text, "150 / 300");
    EXPECT_FLOAT_EQ(four->calcVec2.x, 310.0f);
    EXPECT_FALSE(four->achieveButton->activeSelf());
    // Mission 1's reward (index 0) is claimed; mission 2 (100 tokens) is reached.
    EXPECT_TRUE(Panel()->missionSlots[0]->blockPanel->activeSelf());
    EXPECT_TRUE(Panel()->missionSlots[1]->achieveButton->activeSelf());
    EXPECT_EQ(Panel()->missionSlots[1]->rewardCntText->text, "1,000");
    // The token cap holds in the rows as well: with 1200 tokens the last count still reads 1000
    // out of 1000.
    Load(1200, 0);
    EXPECT_EQ(Panel()->missionSlots[10]->missionAchieveText->text, "1000 / 1000");
}

TEST_F(SubStoryPanelTest, LaterOpeningSendsNothing) {
    BuildMailLobby();
    Load(10, 0b1);
    Panel()->OpenPanel(false);
    Settle();
    // The single request comes from Load's OpenPanel(true); OpenPanel(false) must not add a
    // second.
    EXPECT_EQ(Sent("/Event/SubStory2_Load"), 1);
}

TEST_F(SubStoryPanelTest, ClaimAnsweredWithTheHeroMarksRewardZero) {
    BuildMailLobby();
    Load(500, 0);
    Reply("/Event/SubStory2_Reward", Raw("HERO"));
    Panel()->Achieve_Reward_Server(4);
    Settle();
    ASSERT_FALSE(player->Record().anniversary_clear.empty());
    EXPECT_TRUE(player->Record().anniversary_clear[0]);
    // The claim was for index 4, but the HERO answer marks index 0. The list may be shorter than
    // five entries, and a missing entry counts as unclaimed, so the size is tested before the
    // element is read.
    EXPECT_TRUE(player->Record().anniversary_clear.size() <= 4 || !player->Record().anniversary_clear[4]);
    Reply("/Event/SubStory2_Reward", Raw("GOT"));
    Panel()->Achieve_Reward_Server(4);
    Settle();
    EXPECT_EQ(NoticeShown(), Text("Lobby_Daily_ClearError_Detail"));
}

TEST_F(SubStoryPanelTest, EventShopRefusesOffersThePlayerCannotAfford) {
    struct Case {
        int32_t offer;
        int64_t ruby;
        bool lack;
    };
    // Offers 1 and 2 are tried one ruby below their price and exactly at it (3000 and 1000). Offer
    // 3 passes with 0 rubies.
    const Case cases[] = {{1, 2999, true}, {1, 3000, false}, {2, 999, true}, {2, 1000, false}, {3, 0, false}};
    BuildMailLobby();
    ASSERT_NE(Shop(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        // The lack panel may still be open from the case before: 2999 rubies open it, and the next
        // case expects it closed.
        popups->rubyLackPanel->FastClose();
        PlayerInfoTestAccess::Edit(*player).userRuby = c.ruby;
        Shop()->Buy_Check(c.offer);
        // The chosen offer is stored even when the rubies do not suffice.
        EXPECT_EQ(Shop()->buy_index, c.offer);
        EXPECT_EQ(popups->rubyLackPanel->gameObject()->activeSelf(), c.lack);
    }
}

}  // namespace
