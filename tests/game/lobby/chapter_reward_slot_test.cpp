// A chapter reward slot's three looks and a final slot's reward and explanation.
#include "game/lobby/chapter_reward_slot.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/lobby/lobby_fixture.h"

namespace lobby_test {
namespace {

// Checks a single reward slot without a chapter board around it. The fixture builds a bare slot,
// wires its widgets by hand and adds the scroll and hero records whose names the slot turns into
// text. An Init call picks the look, and TouchGetButton then either claims the reward or, on a
// final slot that can't be claimed, opens the explanation. One slot serves a whole test, so each
// Init call has to undo what the call before it left.
class RewardSlotTest : public LobbyTest {
protected:
    RewardSlotTest() {
        BuildLobby();
        slot = engine::GameObject::Create("Slot")->AddComponent<ChapterRewardSlot>();
        slot->redMark = engine::GameObject::Create("Red Mark");
        slot->rewardBlock = engine::GameObject::Create("Block");
        slot->stageClearEffect = engine::GameObject::Create("Clear");
        slot->explainBubble = engine::GameObject::Create("Bubble");
        slot->stageBackgroundImage = engine::GameObject::Create("Stage")->AddComponent<engine::Image>();
        slot->rewardImage = engine::GameObject::Create("Reward")->AddComponent<engine::Image>();
        slot->rewardButton = engine::GameObject::Create("Button")->AddComponent<engine::Button>();
        ScrollInfo scroll;
        scroll.scrollName = "Ring Scroll";
        // Index 10 is also the icon sprite expected for position 14, whose explanation is this
        // name.
        data->scrollInfo[10] = scroll;
        HeroInfo hero;
        hero.heroFirstName = "Mira";
        hero.heroLastName = "Stone";
        data->heroInfo[2] = hero;
        StepFrames(1);
    }
    ChapterRewardSlot* slot = nullptr;
};

TEST_F(RewardSlotTest, ThreeLooksAndTheClaimTouch) {
    // The third argument tells whether the slot is final. A slot that can't be claimed is dimmed
    // to half brightness.
    slot->InitSlotCanNotGet(3, 0, false);
    EXPECT_FALSE(slot->canGet);
    EXPECT_FALSE(slot->redMark->activeSelf());
    EXPECT_FALSE(slot->stageClearEffect->activeSelf());
    EXPECT_EQ(slot->stageBackgroundImage->color.r, 0.5f);
    slot->InitSlotCanGet(3, 0, false);
    EXPECT_TRUE(slot->canGet);
    EXPECT_TRUE(slot->redMark->activeSelf());
    EXPECT_TRUE(slot->rewardButton->interactable);
    // The claim takes effect within the touch: the block covers the slot, the button goes dead and
    // the reward dims.
    slot->TouchGetButton();
    EXPECT_FALSE(slot->canGet);
    EXPECT_TRUE(slot->rewardBlock->activeSelf());
    EXPECT_FALSE(slot->rewardButton->interactable);
    EXPECT_EQ(slot->rewardImage->color.r, 0.5f);
    // Not final: no explanation.
    slot->TouchGetButton();
    EXPECT_FALSE(slot->explainShown);
}

TEST_F(RewardSlotTest, FinalSlotsShowTheirReward) {
    struct Case {
        int32_t position, difficulty;
        const char* amount;
        int32_t atlas, sprite;
        std::string explain;
    };
    // Every position here is the last of a group of five, as in 5 * 2 + 4 = 14. Difficulty 100 is
    // the special board.
    const Case cases[] = {
        {14, 0, "x5", 5, 10, "Ring Scroll"},
        {9, 1, "x10", 16, 15, Text("Shop_Diamond_Title")},
        {24, 100, "500", 16, 10, Text("Lobby_Shop_Tap_1")},
        {4, 0, "300000", 16, 5, Text("Lobby_Shop_Tap_2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + "/" + std::to_string(c.difficulty));
        slot->InitSlotCanNotGet(c.position, c.difficulty, true);
        EXPECT_EQ(slot->amountText, c.amount);
        EXPECT_EQ(slot->iconAtlas, c.atlas);
        EXPECT_EQ(slot->iconSprite, c.sprite);
        // The previous row ended with its explanation open, so this shows that Init closes it
        // again.
        EXPECT_FALSE(slot->explainShown);
        slot->TouchGetButton();
        EXPECT_TRUE(slot->explainShown);
        EXPECT_EQ(slot->explain, c.explain);
    }
    // The special board's first final reward is hero 2 by name, without an icon.
    slot->InitSlotCanGet(4, 100, true);
    EXPECT_EQ(slot->amountText2, "Mira Stone");
    // -1 stands for no icon and has to replace the atlas 16 left by the last row.
    EXPECT_EQ(slot->iconAtlas, -1);
}

}  // namespace
}  // namespace lobby_test
