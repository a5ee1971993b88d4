// The cube result panel: what a prize card shows by kind and amount, and the opening's hold on the back
// key until its reveal (or the panel's own time limit) and a closing.
#include <string>

#include "content/scenes/shop_panels.h"
#include "engine/animation/animation_event_registry.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/shop/mystic_cube_anim.h"
#include "game/shop/mystic_cube_manager.h"
#include "game/shop/mystic_cube_result_panel.h"
#include "tests/game/shop/shop_fixture.h"

namespace {

using shop_test::ShopTest;

// The fixture builds the cube screen from its prefab under a lobby and takes the result panel from
// the screen's manager. Two tests fill the single card directly and compare its picture, amount
// and limited mark. The others run an opening: InitPanel or InitPanel_10 starts it and blocks
// closing, a reveal step or the time limit shows the result with the close button, and a closing
// call releases the back key. The reveal is reached by a direct call, by a timeline event sent to
// the cube, or by letting time pass.
class CubeResultTest : public ShopTest {
protected:
    CubeResultTest() {
        content::scenes::RegisterSceneAssets();
        BuildLobby();
        engine::GameObject* host = content::scenes::MakeCanvas("Cube Host");
        // The scope object lives until the constructor returns, so it covers the registration, the
        // loading of the prefab and its instantiation.
        engine::Engine::BuildScope scope;
        content::scenes::RegisterShopTemplates();
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(ShopManager::kMysticCubePath);
        engine::GameObject* screen = engine::Instantiate(*prefab, host->transform());
        panel = screen->GetComponent<Mystic_Cube_Manager>()->result_manager.get();
    }
    Mystic_Cube_Result& Card() { return *panel->result_once; }
    std::shared_ptr<engine::Sprite> Atlas(int32_t atlas, int32_t index) {
        return AtlasManager::Find(atlas, index);
    }

    Mystic_Cube_Result_Panel* panel = nullptr;
};

TEST_F(CubeResultTest, GoldAndRubyPilesFollowTheAmount) {
    struct Case {
        int32_t kind, amount, picture;
        const char* shown;
    };
    // The pairs sit on both sides of each limit. Gold, kind 1, changes its picture at 100,000 and
    // 500,000; rubies, kind 2, change at 500 and 1000. Gold is written with a thousands separator
    // and rubies are not, hence 1000 without a comma.
    const Case cases[] = {
        {1, 99999, 2, "99,999"},   {1, 100000, 3, "100,000"}, {1, 499999, 3, "499,999"},
        {1, 500000, 5, "500,000"}, {2, 499, 8, "499"},        {2, 500, 10, "500"},
        {2, 999, 10, "999"},       {2, 1000, 12, "1000"},
    };
    // If the atlas gave no sprite, the comparison in the loop could match null with null and pass,
    // so a missing picture stops the test here.
    ASSERT_NE(Atlas(16, 2), nullptr);
    for (const Case& c : cases) {
        Card().Init_Slot(c.kind, c.amount, 0);
        EXPECT_EQ(Card().reward_img->sprite, Atlas(16, c.picture)) << c.amount;
        EXPECT_EQ(Card().reward_amount->text, c.shown) << c.amount;
        EXPECT_EQ(Card().card_image->sprite, panel->card_normal);
    }
}

TEST_F(CubeResultTest, SinglePiecesShowNoAmountAndOnlyTheSkinShowsTheLimitedMark) {
    struct Case {
        int32_t kind, amount, detail;
        const char* shown;
        bool limited;
    };
    // For kinds 4 and 10 an amount above one is written with an x, while kinds 4, 9 and 11 leave a
    // single piece blank. Kind 3 writes x1 even for one. For kind 99 the 14 is not printed as a
    // count: the text stays empty and the limited mark comes on.
    const Case cases[] = {
        {4, 1, 0, "", false},  {4, 2, 0, "x2", false}, {9, 1, 0, "", false},  {10, 3, 0, "x3", false},
        {11, 1, 0, "", false}, {3, 1, 2, "x1", false}, {99, 14, 0, "", true}, {12, 10, 5, "x10", false},
    };
    for (const Case& c : cases) {
        Card().Init_Slot(c.kind, c.amount, c.detail);
        EXPECT_EQ(Card().reward_amount->text, c.shown) << c.kind;
        EXPECT_EQ(Card().limited_obj->activeSelf(), c.limited) << c.kind;
    }
    // A kind the cube does not give leaves the card of the previous opening.
    Card().Init_Slot(1, 500000, 0);
    // The card is first filled with known gold, because a kind that changes nothing can be
    // recognised only against a known earlier state.
    Card().Init_Slot(42, 7, 7);
    EXPECT_EQ(Card().reward_amount->text, "500,000");
    EXPECT_EQ(Card().reward_img->sprite, Atlas(16, 5));
}

TEST_F(CubeResultTest, TheOpeningHoldsTheBackKeyUntilTheRevealAndTheClosingResetsTheCube) {
    panel->InitPanel(2, 300, 0);
    EXPECT_TRUE(panel->panel->gameObject()->activeSelf());
    // This flag is what holds the back key: it is false from the start of the opening and true
    // again once the result has been closed.
    EXPECT_FALSE(popups->close);
    EXPECT_FALSE(panel->close_btn->activeSelf());
    // The reveal step shows the single card and the close button.
    panel->Anim_Off_Ready();
    EXPECT_TRUE(panel->close_btn->activeSelf());
    EXPECT_TRUE(panel->result_once->gameObject()->activeSelf());
    EXPECT_FALSE(panel->cube_3d->activeSelf());
    // Closing has to undo the reveal as well as hide the panel. The cube must be visible and the
    // card hidden again, or the next opening would start with the old result on show.
    panel->Close_result();
    EXPECT_TRUE(popups->close);
    EXPECT_FALSE(panel->panel->gameObject()->activeSelf());
    EXPECT_TRUE(panel->cube_3d->activeSelf());
    EXPECT_FALSE(panel->result_once->gameObject()->activeSelf());
}

TEST_F(CubeResultTest, TheCubesTimelineStepsReachThePanel) {
    // The step names are bound to their handlers by this registration, so it comes before the
    // first Send.
    content::scenes::RegisterShopAnimationEvents();
    ASSERT_NE(panel->cube_3d->GetComponent<Mystic_Cube_Anim>(), nullptr);
    EXPECT_EQ(panel->cube_3d->GetComponent<Mystic_Cube_Anim>()->result_panel.get(), panel);
    panel->InitPanel(2, 300, 0);
    // The two steps are sent in timeline order. The circle effect alone must not bring up the
    // close button; that waits for the second step.
    EXPECT_EQ(engine::AnimationEvents::Send(*panel->cube_3d, "Anim_Event_Eff_Circle"), 1);
    EXPECT_TRUE(panel->eff_open_circle->activeSelf());
    EXPECT_FALSE(panel->close_btn->activeSelf());
    EXPECT_EQ(engine::AnimationEvents::Send(*panel->cube_3d, "Anim_Event_Off_Eff_Ready"), 1);
    EXPECT_TRUE(panel->close_btn->activeSelf());
    EXPECT_TRUE(panel->result_once->gameObject()->activeSelf());
}

TEST_F(CubeResultTest, AnOpeningWhoseTimelineNeverRevealsEndsByItsTimeLimit) {
    std::array<uint8_t, 10> kinds{};
    std::array<int32_t, 10> amounts{};
    // Ten prizes of kind 2 with amount 100 make a full tenfold opening, and the details stay zero.
    kinds.fill(2);
    amounts.fill(100);
    // No opening timeline plays (its steps may be registered by an earlier test of this program).
    panel->myAnimator_open = engine::Ref<engine::Animator>();
    panel->InitPanel_10(kinds, amounts, std::array<uint8_t, 10>{});
    // The first wait ends one second short of the limit and the second ends one second past it.
    // The pair shows that the limit itself triggers the reveal, neither early nor late by more
    // than a second.
    StepSeconds(Mystic_Cube_Result_Panel::kOpenLimitSeconds - 1.0f);
    EXPECT_FALSE(panel->close_btn->activeSelf());
    StepSeconds(2.0f);
    EXPECT_TRUE(panel->close_btn->activeSelf());
    // A tenfold opening reveals the group of results, where a single one reveals result_once.
    EXPECT_TRUE(panel->results_obj->activeSelf());
    panel->CloseResultPanel();
    EXPECT_TRUE(popups->close);
}

}  // namespace
