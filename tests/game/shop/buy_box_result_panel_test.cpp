// The box reveals: driven by their timelines' step events, and ended by the panel itself when a step
// never comes, so that the back key and the lobby always come back.
#include <string>

#include "engine/animation/animation_event_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "game/lobby/lobby_hero_spine_manager.h"
#include "tests/game/shop/shop_fixture.h"
#include "tests/support/record_items.h"

namespace {

using shop_test::ShopTest;

// Builds a lobby whose item panel can be driven in three ways: by steps sent by hand, by the clock
// alone once the animator is taken away, or by the timeline itself.
class ItemRevealTest : public ShopTest {
protected:
    ItemRevealTest() {
        content::scenes::RegisterShopAnimationEvents();
        BuildLobby();
        // Opening the panel hides this canvas and closing it shows it again, so the tests need one
        // to look at.
        lobby->lobby_canvas = engine::GameObject::Create("Lobby Canvas");
        InvenItem item;
        // The reveals of a single box pass 50 to InitPanel to name this item, so it has to be in
        // the player's record before the panel opens.
        item.invenIdx = 50;
        item.itemIdx = 1;
        item.itemGrade = 2;
        item.itemType = 1;
        record_items::Put(*player, item);
    }
    // The back key counts as on while popups->close is true; a running reveal holds it at false.
    bool BackKeyOn() const { return popups->close; }
    // Sends a timeline step straight to the panel's object, so a test can reach the end of a
    // reveal without letting time pass.
    void Fire(const char* step) { engine::AnimationEvents::Send(*itemResult->gameObject(), step); }
};

TEST_F(ItemRevealTest, TheEndStepGivesBackTheBackKeyAndTheRebuyButton) {
    itemResult->InitPanel(2, 0, 50);
    EXPECT_FALSE(BackKeyOn());
    EXPECT_FALSE(lobby->lobby_canvas->activeSelf());
    EXPECT_TRUE(popups->upperUIBlockPanel->activeSelf());
    // The exit stays hidden during the reveal, since the back key is off as well and the player
    // must not leave halfway.
    EXPECT_FALSE(itemResult->exit_Btn->activeSelf());
    Fire("Anim_Init");
    Fire("Anim_Open");
    Fire("Anim_End");
    EXPECT_TRUE(BackKeyOn());
    EXPECT_TRUE(itemResult->rubyBoxButton->activeSelf());
    EXPECT_TRUE(itemResult->exit_Btn->activeSelf());
    // The colour tag follows the grade of the item, here 2; the ten-box test expects the same tag
    // for its drawn entry {3, 2}.
    EXPECT_NE(itemResult->nameText->text.find("<color=#4593FF>"), std::string::npos);
    // The end step gives back only the back key and the buttons. The lobby canvas and the upper
    // block stay as they were until the panel is closed.
    itemResult->CloseResultPanel();
    EXPECT_TRUE(lobby->lobby_canvas->activeSelf());
    EXPECT_FALSE(popups->upperUIBlockPanel->activeSelf());
}

TEST_F(ItemRevealTest, ARevealWhoseEndStepNeverComesEndsAfterTheLimit) {
    // A panel without its timeline: no step ever comes.
    itemResult->myAnimator = nullptr;
    itemResult->InitPanel(3, 0, 50);
    StepSeconds(BuyBoxResultPanel::kRevealLimitSeconds * 0.5f);
    EXPECT_FALSE(BackKeyOn());
    EXPECT_FALSE(itemResult->exit_Btn->activeSelf());
    // Together with the first wait this makes 1.1 times the limit, so the limit falls between the
    // two groups of checks: still locked at 0.5, ended at 1.1.
    StepSeconds(BuyBoxResultPanel::kRevealLimitSeconds * 0.6f);
    EXPECT_TRUE(BackKeyOn());
    EXPECT_TRUE(itemResult->exit_Btn->activeSelf());
    // With no gold key left the panel offers the gold box for ruby.
    EXPECT_TRUE(itemResult->goldBoxButton->activeSelf());
    EXPECT_FALSE(itemResult->goldKeyBoxButton->activeSelf());
}

TEST_F(ItemRevealTest, ATenBoxRevealWithoutItsStepsStillShowsTheCellsAndItsExit) {
    BoxDrawReply drawn;
    drawn.msg = "OK";
    // Only the first three of the ten outputs are filled, and the second of them is left out of
    // the cells, so two cells are expected at the end.
    drawn.box10_output[0] = boxoutput{1, 0};
    drawn.box10_output[1] = boxoutput{250, 1};  // not shown: the following item moves up
    drawn.box10_output[2] = boxoutput{3, 2};
    itemResult->myAnimator = nullptr;
    itemResult->InitPanel(10, 10, 0, drawn);
    // The cells stay hidden until the reveal ends or a step shows them.
    EXPECT_FALSE(itemResult->result_item_scripts[0]->gameObject()->activeSelf());
    StepSeconds(BuyBoxResultPanel::kRevealLimitSeconds + 0.5f);
    EXPECT_TRUE(BackKeyOn());
    // A reveal of ten has an exit control of its own, and the one for a single box must stay
    // hidden.
    EXPECT_TRUE(itemResult->exit_Btn_2->activeSelf());
    EXPECT_FALSE(itemResult->exit_Btn->activeSelf());
    EXPECT_TRUE(itemResult->box10_result_panel->activeSelf());
    // The third output, {3, 2}, lands in cell 1 because {250, 1} takes no cell. Its grade colour
    // shows that it is the third and not the skipped one, and cell 2 has nothing left to show.
    EXPECT_TRUE(itemResult->result_item_scripts[1]->gameObject()->activeSelf());
    EXPECT_NE(itemResult->result_item_scripts[1]->item_name->text.find("<color=#4593FF>"), std::string::npos);
    EXPECT_FALSE(itemResult->result_item_scripts[2]->gameObject()->activeSelf());
}

// The shipped timelines end each reveal themselves, well before the panel's limit.
struct TimelineRevealCase {
    int32_t boxType;
    int32_t type;
    bool skip;  // the skip button is pressed once it shows
};

// Runs on the same lobby but leaves the animator in place, so the steps come from the registered
// timelines and not from Fire.
class ItemTimelineRevealTest : public ItemRevealTest,
                               public ::testing::WithParamInterface<TimelineRevealCase> {};

TEST_P(ItemTimelineRevealTest, TheTimelineEndsTheRevealBeforeTheLimit) {
    const TimelineRevealCase c = GetParam();
    BoxDrawReply drawn;
    drawn.msg = "OK";
    drawn.box10_output[0] = boxoutput{1, 0};
    drawn.box10_output[1] = boxoutput{3, 2};
    ASSERT_TRUE(itemResult->myAnimator);
    itemResult->InitPanel(c.boxType, c.type, 50, drawn);
    EXPECT_FALSE(BackKeyOn());
    if (c.skip) {
        // The timeline brings the skip button up only after a while, and skipping before that
        // would test a state the player cannot reach.
        ASSERT_TRUE(RunUntil([&] { return itemResult->skip_button->activeSelf(); }, 120));
        itemResult->Skip_Draw();
    }
    // Without the skip, only half the limit has passed here, too little for the panel to end the
    // reveal itself. The back key can then only have come back through the timeline's end step.
    StepSeconds(BuyBoxResultPanel::kRevealLimitSeconds * 0.5f);
    EXPECT_TRUE(BackKeyOn());
    if (c.type == 10) {
        EXPECT_TRUE(itemResult->exit_Btn_2->activeSelf());
        EXPECT_TRUE(itemResult->box10_result_panel->activeSelf());
        EXPECT_TRUE(itemResult->result_item_scripts[1]->gameObject()->activeSelf());
        // The skip button must be gone by the end, whether it was pressed or the timeline ran
        // through.
        EXPECT_FALSE(itemResult->skip_button->activeSelf());
    } else {
        EXPECT_TRUE(itemResult->rubyBoxButton->activeSelf());
        EXPECT_TRUE(itemResult->exit_Btn->activeSelf());
        EXPECT_TRUE(itemResult->box_open->activeSelf());
        EXPECT_NE(itemResult->nameText->text.find("<color=#4593FF>"), std::string::npos);
    }
}

// One single box, then ten boxes played to the end, then ten boxes cut short by the skip button.
INSTANTIATE_TEST_SUITE_P(Reveals, ItemTimelineRevealTest,
                         ::testing::Values(TimelineRevealCase{2, 0, false}, TimelineRevealCase{10, 10, false},
                                           TimelineRevealCase{10, 10, true}));

TEST_F(ItemRevealTest, ARebuyReplaysInsideTheOpenPanel) {
    itemResult->InitPanel(1, 0, 50);
    Fire("Anim_End");
    // The rebuy comes without closing the panel first. It has to take the back key away again and
    // keep the lobby hidden, and a second end step must work just as the first did.
    itemResult->InitPanel_Rebuy(1, 0, 50);
    EXPECT_FALSE(BackKeyOn());
    EXPECT_FALSE(lobby->lobby_canvas->activeSelf());
    EXPECT_TRUE(itemResult->panel->gameObject()->activeSelf());
    Fire("Anim_End");
    EXPECT_TRUE(BackKeyOn());
}

// Registers the shop templates as well as the steps, both before the lobby is built, because the
// hero result panel is opened through the shop.
class HeroRevealTest : public ShopTest {
protected:
    HeroRevealTest() {
        content::scenes::RegisterShopTemplates();
        content::scenes::RegisterShopAnimationEvents();
        BuildLobby();
    }
    // Reads the shop's reference anew at each call, so it gives the panel of the latest opening;
    // the tests check it for null after they open one.
    Box_Hero_Result_Panel* Panel() const { return shop->result_hero_panel.get(); }
};

TEST_F(HeroRevealTest, ASingleSummonShowsItsCloseControlOnceTheCardIsTurned) {
    BoxDrawReply drawn;
    drawn.msg = "OK";
    drawn.buyBoxIdx = 1;
    drawn.buyHeroTokenCount = 5;
    shop->Open_Result_Hero_Panel(1, 2, 1, drawn);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->result_once->token, 5) << "the duplicate's tokens come with the reply";
    EXPECT_FALSE(popups->close);
    EXPECT_FALSE(Panel()->close_btn->activeSelf());
    // Turning the card, not a timer or a step, is what ends a single summon: the close control and
    // the back key both wait for this click.
    Panel()->result_once->Click_Result();
    EXPECT_TRUE(Panel()->close_btn->activeSelf());
    EXPECT_TRUE(popups->close);
    // A duplicate does not count as a new hero.
    EXPECT_EQ(player->Record().userAchieveInfo[7], 0);
}

TEST_F(HeroRevealTest, ATenSummonWhoseDealStepNeverComesDealsAndOffersTheCloseAfterTheLimit) {
    BoxDrawReply drawn;
    drawn.msg = "OK";
    for (int32_t k = 0; k < 10; ++k) drawn.boxhero10_output[k] = boxherooutput{1, 3, 5};
    // Nine cards are hero 1 with 5 tokens each, which makes them duplicates. The fifth is hero 2
    // with no tokens, the one new hero of the draw.
    drawn.boxhero10_output[4] = boxherooutput{2, 4, 0};
    shop->Open_Result_Hero_Panel(2, 10, 0, drawn);
    ASSERT_NE(Panel(), nullptr);
    // The timeline is cut short before its deal step.
    ASSERT_TRUE(Panel()->myAnimator);
    // Leaving the timeline for another state means the deal step is never sent, so only the
    // panel's own limit can deal the cards.
    Panel()->myAnimator->Play("Idle", -1, 0.0f);
    EXPECT_EQ(Panel()->hero_cnt, 1);
    // The new hero is counted when the panel opens, before a card is dealt, so a reveal that is
    // cut short does not lose it.
    EXPECT_EQ(player->Record().userAchieveInfo[7], 1);
    EXPECT_FALSE(popups->close);
    StepSeconds(Box_Hero_Result_Panel::kRevealLimitSeconds + 0.5f);
    EXPECT_TRUE(popups->close);
    EXPECT_TRUE(Panel()->close_btn->activeSelf());
    // The deal lists the new heroes only: of the ten cards just hero 2 gets in, and the nine token
    // cards stay out.
    ASSERT_EQ(Panel()->box10_heros.size(), 1u);
    EXPECT_EQ(Panel()->box10_heros[0], 2);
    EXPECT_EQ(Panel()->results[4]->token, 0);
    // Open all shows the new hero once, then turns every card.
    Panel()->OpenResultAll();
    EXPECT_TRUE(Panel()->show_hero_panel->activeSelf());
    // An entry is overwritten with -99 once its hero has been shown, so the same hero is not shown
    // a second time.
    EXPECT_EQ(Panel()->box10_heros[0], -99);
    Panel()->End_Hero_Open();
    EXPECT_FALSE(Panel()->show_hero_panel->activeSelf());
    // Ending the show of the last new hero turns the cards that are left, which brings the count
    // to all ten.
    EXPECT_EQ(Panel()->open_cnt, 10);
    Panel()->CloseResultPanel();
    EXPECT_TRUE(popups->close);
}

TEST_F(HeroRevealTest, ATenSummonsTimelineDealsTheCardsBeforeTheLimit) {
    BoxDrawReply drawn;
    drawn.msg = "OK";
    for (int32_t k = 0; k < 10; ++k) drawn.boxhero10_output[k] = boxherooutput{1, 3, 5};
    drawn.boxhero10_output[4] = boxherooutput{2, 4, 0};
    shop->Open_Result_Hero_Panel(2, 10, 0, drawn);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->box10_heros.empty());
    // At 0.4 of the limit the panel has not stepped in yet, so the filled list must come from the
    // timeline's deal step.
    StepSeconds(Box_Hero_Result_Panel::kRevealLimitSeconds * 0.4f);
    ASSERT_EQ(Panel()->box10_heros.size(), 1u);
    EXPECT_EQ(Panel()->box10_heros[0], 2);
    EXPECT_EQ(Panel()->results[4]->token, 0);
    // A token card turns its face by its own timeline.
    Panel()->results[0]->Click_Result();
    // The click only starts the turn. The face is still hidden right after it and replaces the
    // back within the next half second.
    EXPECT_FALSE(Panel()->results[0]->front_img->gameObject()->activeSelf());
    StepSeconds(0.5f);
    EXPECT_TRUE(Panel()->results[0]->front_img->gameObject()->activeSelf());
    EXPECT_FALSE(Panel()->results[0]->back_img->gameObject()->activeSelf());
}

TEST_F(HeroRevealTest, ATenSummonSpeaksEachShownHerosSummonVoiceOnTheCaptainsChannel) {
    // The clip number is one below the hero number, so hero 2 speaks clip 1. At two seconds long
    // it cannot run out between the start and the check.
    engine::Resources::Register<engine::AudioClip>("Voice/Summon/1",
                                                   engine::AudioClip::Create("Voice/Summon/1", 2.0f));
    lobby->lobbyHeroSpineManager =
        engine::GameObject::Create("Hero Spine")->AddComponent<LobbyHeroSpineManager>();
    auto* voice = engine::GameObject::Create("Hero Voice")->AddComponent<engine::AudioSource>();
    // The source must not start by itself, or the check for a playing voice would pass without the
    // slot step.
    voice->playOnAwake = false;
    lobby->lobbyHeroSpineManager->spineAudioSource = voice;
    BoxDrawReply drawn;
    drawn.msg = "OK";
    for (int32_t k = 0; k < 10; ++k) drawn.boxhero10_output[k] = boxherooutput{1, 3, 5};
    drawn.boxhero10_output[4] = boxherooutput{2, 4, 0};
    shop->Open_Result_Hero_Panel(2, 10, 0, drawn);
    ASSERT_NE(Panel(), nullptr);
    StepSeconds(Box_Hero_Result_Panel::kRevealLimitSeconds + 0.5f);  // the cards are dealt
    // Open all shows the new hero (number 2): its voice is loaded, the slot step of the show plays it.
    Panel()->OpenResultAll();
    ASSERT_NE(voice->clip(), nullptr);
    EXPECT_EQ(voice->clip()->name(), "Voice/Summon/1");
    Panel()->PlaySlotClip();
    EXPECT_TRUE(voice->isPlaying());
    // The end of the show turns the cards and stops the voice.
    Panel()->End_Hero_Open();
    EXPECT_FALSE(voice->isPlaying());
}

}  // namespace
