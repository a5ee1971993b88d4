/*
 * Runs popups inside a loaded scene and checks the stack they share through PopupManager, their
 * fades, drawing order, tap targets and close routes. The fixture loads the lobby and keeps
 * pointers to its managers; a test then opens popups, steps frames so that fades and input take
 * effect, and reads the state back. Closing takes a popup off the stack at once, while its object
 * can stay active until the fade has ended, so the two are checked separately. Tests that move to
 * another scene read PopupManager::instance again rather than the kept pointer.
 */
#include "game/foundation/popups/popup_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/scene_parts.h"
#include "engine/input/input_injector.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_system.h"
#include "game/castle/screens/castle_hero_special_manager.h"
#include "game/castle/world/castle_manager.h"
#include "game/castle/world/castle_mini_map.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/items/character_select_manager.h"
#include "game/items/inventory.h"
#include "game/items/mastery_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby_core/tap_manager.h"
#include "game/shop/buy_box_result_panel.h"
#include "game/shop/shop_manager.h"
#include "tests/game/foundation/scenes/scenes_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

// The lobby with a player past the lobby tutorials, no popup open.
class PopupTest : public scenes_test::ScenesTest {
protected:
    // The tutorial index is written before the scene change so that the lobby starts with it, and
    // the instances are read after the change because they belong to the lobby just loaded. A
    // constructor cannot use ASSERT_TRUE, so a failed change is reported but the pointers are
    // still read.
    PopupTest() {
        PlayerInfoTestAccess::Edit(player()).tutorial_index = 6;
        EXPECT_TRUE(Change(ScenesManager::kLobby));
        popups = PopupManager::instance;
        lobby = LobbyManager::instance;
    }

    // A popup of the lobby with no close route.
    PopupFade* Plain(int32_t which) {
        // `which` runs from 0 to 3 and is not checked. Different numbers give distinct popups, and
        // a test that needs a close route sets closeIdx on the one it received.
        PopupFade* panels[] = {popups->energyBuyPanel.get(), popups->goldLackPanel.get(),
                               popups->rubyLackPanel.get(), popups->diamondLackPanel.get()};
        return panels[which];
    }
    // Reads the popup's own active flag, so it stays true during a fade-out and also when a parent
    // is inactive.
    static bool Shown(const PopupFade* p) { return p->gameObject()->activeSelf(); }
    void Back() {
        // The press is given two frames to be handled before the caller checks anything. A
        // ten-step fade started by it is still running then, so callers step further before they
        // expect the popup to be gone.
        engine::InputInjector::PressBack();
        StepFrames(2);
    }

    // Not owned: both point into the lobby loaded by the constructor and should not be used after
    // a test has changed scene.
    PopupManager* popups = nullptr;
    LobbyManager* lobby = nullptr;
};

TEST_F(PopupTest, FadeInTakesSevenStepsAndFadeOutTen) {
    PopupFade* p = Plain(0);
    p->Open();
    EXPECT_TRUE(Shown(p));
    EXPECT_TRUE(p->close);
    // Open applies the first step itself, so the alpha is 0.15 before any frame has passed and six
    // more frames complete the seven.
    EXPECT_FLOAT_EQ(p->canvasGroup->alpha(), 0.15f);
    StepFrames(6);
    EXPECT_FLOAT_EQ(p->canvasGroup->alpha(), 1.0f);
    EXPECT_TRUE(p->canvasGroup->blocksRaycasts);
    p->Close();
    // The flag and the stack change inside Close, before the first frame of the fade-out.
    EXPECT_FALSE(p->close);
    EXPECT_EQ(popups->stackCount(), 0);
    // The ninth step already brings the alpha to 0, but the object is switched off and stops
    // blocking raycasts one step later. Code that waits for the end of a close has to wait for the
    // tenth.
    StepFrames(9);
    EXPECT_TRUE(Shown(p));
    EXPECT_FLOAT_EQ(p->canvasGroup->alpha(), 0.0f);
    StepFrames(1);
    EXPECT_FALSE(Shown(p));
    EXPECT_FALSE(p->canvasGroup->blocksRaycasts);
}

// Whether `object` is `root` or lies under it.
bool Under(const engine::GameObject* object, const engine::GameObject* root) {
    // The climb starts at the object itself, so a root counts as under itself. A null object, as
    // when a raycast hits nothing, skips the loop and gives false.
    for (const engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        if (t->gameObject() == root) return true;
    }
    return false;
}

// Whether the screen around `object` is shown on the page in view: a page the pager keeps out of view
// hides its content (and its popups) with a transparent, untouchable group.
bool OnThePageInView(const engine::GameObject& object) {
    // Starts at the parent, because a closed popup's own group is transparent and untouchable and
    // would rule out the very popups that are to be opened.
    for (const engine::Transform* t = object.transform()->parent(); t; t = t->parent()) {
        for (const engine::CanvasGroup* group : t->gameObject()->GetComponents<engine::CanvasGroup>()) {
            // Disabled groups have no say. For an enabled one either sign is enough: raycasts let
            // through, or an alpha of 0.
            if (group->enabled() && (!group->blocksRaycasts || group->alpha() <= 0.0f)) return false;
        }
    }
    return true;
}

engine::Vector2 Centre(const engine::GameObject& object) {
    // Corners 0 and 2 are diagonal, so their mean is the centre whatever the pivot: (100, 50) and
    // (300, 90) give (200, 70). The object must have a RectTransform, as the result of
    // GetComponent is used without a check.
    const auto corners = object.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return engine::Vector2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
}

// The lobby's own buttons that a finger reaches while no popup is open, each with the point it is hit at.
struct LobbyButton {
    std::string name;
    // Measured once before any popup opens, then used again as the tap position for every popup
    // that is tried.
    engine::Vector2 at;
};
std::vector<LobbyButton> ReachableLobbyButtons() {
    std::vector<LobbyButton> found;
    const engine::EventSystem* events = engine::EventSystem::current();
    for (const engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
        const engine::GameObject* go = button->gameObject();
        // Centre needs the RectTransform, and buttons inside a popup are not the lobby's own.
        if (!go->GetComponent<engine::RectTransform>() || go->GetComponentInParent<PopupFade>()) continue;
        const engine::Vector2 at = Centre(*go);
        // The top hit may be a child such as the button's label, hence Under instead of a
        // comparison. A button that something else covers at its centre is dropped, since it could
        // not take a tap there even without a popup.
        if (Under(events->RaycastTop(at), go)) found.push_back({go->name, at});
    }
    return found;
}

// Every popup of the lobby opened over its screen is drawn over every other canvas and takes the taps
// on the lobby's buttons that it covers, wherever the lobby's builders put it among the screen's parts
// (the profile, the friends and the chat lie in screens made before the home buttons and the bars).
TEST_F(PopupTest, APopupOpenedOverTheLobbyIsHitBeforeTheLobbysButtons) {
    StepFrames(2);
    const std::vector<LobbyButton> buttons = ReachableLobbyButtons();
    // With an empty list the tap checks below would pass without testing anything.
    ASSERT_GT(buttons.size(), 5u);
    const engine::EventSystem* events = engine::EventSystem::current();
    int32_t opened = 0;
    // The argument true brings in inactive objects as well; closed popups would otherwise be
    // missing from the search.
    for (PopupFade* popup : engine::FindObjectsOfType<PopupFade>(true)) {
        engine::GameObject* panel = popup->gameObject();
        const engine::Transform* parent = panel->transform()->parent();
        // Skips popups that are already open, those whose parent is inactive and so would not
        // appear when opened, and those on a page out of view.
        if (panel->activeSelf() || (parent && !parent->gameObject()->activeInHierarchy()) ||
            !OnThePageInView(*panel))
            continue;
        popup->FastOpen();
        StepFrames(1);
        ++opened;
        // Stops the test if another popup is on top, because the checks that follow assume this
        // one was opened last.
        ASSERT_EQ(popups->PeekPopup(), popup);
        const auto* rect = panel->GetComponent<engine::RectTransform>();
        for (const LobbyButton& button : buttons) {
            // A button outside the popup's rectangle may keep its tap; the rule is about covered
            // buttons.
            if (!engine::RectTransformUtility::RectangleContainsScreenPoint(rect, button.at)) continue;
            const engine::GameObject* hit = events->RaycastTop(button.at);
            EXPECT_TRUE(Under(hit, panel)) << panel->name << " lets " << button.name << " take its tap ("
                                           << (hit ? hit->name : std::string("nothing")) << ")";
        }
        EXPECT_TRUE(popup->drawnAt().has_value()) << panel->name;
        for (const engine::Canvas* canvas : engine::UISystem::Find()->canvases()) {
            // Canvases whose nearest popup is this one are part of it and need not lie below it.
            if (canvas->GetComponentInParent<PopupFade>() == popup) continue;
            // A missing drawing order has been reported just above; the fallback of 0 lets the
            // comparison run without reading an empty optional.
            EXPECT_LT(canvas->sortingCanvas()->sortingOrder, popup->drawnAt().value_or(0))
                << panel->name << " under " << canvas->gameObject()->name;
        }
        // Closed before the next one opens, so that each popup is tried against the lobby alone.
        // The order is given up after a frame, not necessarily within the call.
        popup->FastClose();
        StepFrames(1);
        EXPECT_FALSE(popup->drawnAt().has_value()) << panel->name;
    }
    // Guards the filter above: if it began to skip nearly everything, the loop would otherwise
    // pass with hardly a popup tried.
    EXPECT_GT(opened, 20);
}

// A popup opened over another is drawn over it and takes its taps; once it closes, the one under it
// takes them again.
TEST_F(PopupTest, ThePopupOpenedLastIsOverTheOneUnderIt) {
    PopupFade* under = Plain(0);
    PopupFade* over = popups->notice_panel.get();
    under->FastOpen();
    over->FastOpen();
    StepFrames(1);
    // The next line dereferences both optionals, so an empty one has to end the test here.
    ASSERT_TRUE(under->drawnAt() && over->drawnAt());
    EXPECT_GT(*over->drawnAt(), *under->drawnAt());
    // The same point is probed before and after the upper popup closes, so it has to lie inside
    // both popups.
    const engine::Vector2 at = Centre(*over->gameObject());
    const engine::EventSystem* events = engine::EventSystem::current();
    EXPECT_TRUE(Under(events->RaycastTop(at), over->gameObject()));
    over->FastClose();
    StepFrames(1);
    EXPECT_TRUE(Under(events->RaycastTop(at), under->gameObject()));
}

// A popup inside another open popup is drawn over its holder's parts whichever was pushed first: a screen
// may open its help before the window that holds it opens.
TEST_F(PopupTest, APopupInsideAnOpenPopupIsOverItsHolderWhicheverOpenedFirst) {
    engine::Transform* canvas = engine::GameObject::Find("Canvas")->transform();
    PopupFade* holder = content::scenes::MakePopup("Test Holder", canvas);
    // A raycast hits graphics, and the Image gives this bare popup one.
    holder->gameObject()->AddComponent<engine::Image>();
    PopupFade* help = content::scenes::MakePopup("Test Help", holder->transform());
    static_cast<engine::RectTransform*>(help->transform())->SetSizeDelta(engine::Vector2(400.0f, 300.0f));
    help->gameObject()->AddComponent<engine::Image>();
    help->FastOpen();  // shown with its holder still closed: nothing of it is drawn yet
    // Pushed last, the holder would cover the help if push order alone decided; the nesting has to
    // win.
    holder->FastOpen();
    StepFrames(1);
    const engine::EventSystem* events = engine::EventSystem::current();
    EXPECT_TRUE(Under(events->RaycastTop(Centre(*help->gameObject())), help->gameObject()));
    EXPECT_EQ(help->drawnAt(), std::nullopt);  // drawn with its holder
    help->FastClose();
    holder->FastClose();
}

TEST_F(PopupTest, DoubleOpenAndDoubleCloseAreHarmless) {
    PopupFade* p = Plain(0);
    p->Open();
    p->Open();
    // The second Open found the popup already open and did not push it again.
    EXPECT_EQ(popups->stackCount(), 1);
    p->Close();
    p->Close();  // still fading out: the flag is clear
    // Closing once more in the middle of the fade must not take a further entry off the stack, and
    // popping the empty stack gives a null pointer.
    p->FastClose();
    EXPECT_EQ(popups->stackCount(), 0);
    EXPECT_EQ(popups->PopPopup(), nullptr);
    // Closing during the fade-in stops it: the alpha only falls.
    p = Plain(1);
    p->Open();
    // Two frames leave the fade-in unfinished, so a fade-in that went on running beside the
    // fade-out would show as a rising alpha.
    StepFrames(2);
    p->Close();
    float last = p->canvasGroup->alpha();
    for (int32_t i = 0; i < 9; ++i) {
        StepFrames(1);
        EXPECT_LE(p->canvasGroup->alpha(), last);
        last = p->canvasGroup->alpha();
    }
}

TEST_F(PopupTest, BackKeyClosesTheTopPopupFirst) {
    PopupFade* a = Plain(0);
    PopupFade* b = Plain(1);
    PopupFade* c = Plain(2);
    a->Open();
    b->FastOpen();
    c->Open();
    // Read when the popup closes, so it can be set after Open. The way of opening does not decide
    // the way of closing: this one faded in and still vanishes at once.
    c->isFastClose = true;
    ASSERT_EQ(popups->stackCount(), 3);
    EXPECT_EQ(popups->PeekPopup(), c);
    Back();
    EXPECT_FALSE(Shown(c));  // closed at once
    // Keeps the popup that was closed last, although it has left the stack.
    EXPECT_EQ(popups->tempPopup.get(), c);
    EXPECT_EQ(popups->PeekPopup(), b);
    Back();
    EXPECT_FALSE(b->close);
    EXPECT_EQ(popups->PeekPopup(), a);
    // Twelve frames are more than the ten steps of a fade-out.
    StepFrames(12);
    EXPECT_FALSE(Shown(b));
    EXPECT_TRUE(Shown(a));
    Back();
    StepFrames(12);
    EXPECT_FALSE(Shown(a));
    EXPECT_EQ(popups->stackCount(), 0);
    // Nothing open: the quit confirmation.
    Back();
    EXPECT_TRUE(Shown(popups->exitGamePanel.get()));
}

// Each case departs in one value from the state in which the back key works: tutorial 6, no click
// tutorial, managerClose and canEscape true, not loading. A failure therefore points to a single
// condition.
struct BackKeyBlock {
    const char* name;
    int32_t tutorial;
    bool clickTutorial;
    bool managerClose;
    bool canEscape;
    bool loading;
};

class BackKeyBlocked : public PopupTest, public ::testing::WithParamInterface<BackKeyBlock> {};

TEST_P(BackKeyBlocked, NothingHappens) {
    const BackKeyBlock& c = GetParam();
    PlayerInfoTestAccess::Edit(player()).tutorial_index = c.tutorial;
    lobby->lobbyClickTutorialManager->isClickTutorial = c.clickTutorial;
    popups->close = c.managerClose;
    popups->canEscape = c.canEscape;
    scenes().isLoading = c.loading;
    PopupFade* p = Plain(0);
    p->FastOpen();
    Back();
    EXPECT_TRUE(p->close);
    EXPECT_EQ(popups->stackCount(), 1);
    p->FastClose();
    // Pressed again with an empty stack, where the key would normally open the quit confirmation;
    // the block has to cover that as well.
    Back();
    EXPECT_FALSE(Shown(popups->exitGamePanel.get()));
    // Raised by hand with no scene change behind it, so it is lowered by hand too.
    scenes().isLoading = false;
}

INSTANTIATE_TEST_SUITE_P(Cases, BackKeyBlocked,
                         ::testing::Values(BackKeyBlock{"DuringLobbyTutorial", 5, false, true, true, false},
                                           BackKeyBlock{"DuringClickTutorial", 6, true, true, true, false},
                                           BackKeyBlock{"ManagerCloseOff", 6, false, false, true, false},
                                           BackKeyBlock{"SideStoryPlaying", 6, false, true, false, false},
                                           BackKeyBlock{"DuringASceneChange", 6, false, true, true, true}),
                         [](const ::testing::TestParamInfo<BackKeyBlock>& info) {
                             // GoogleTest accepts letters, digits and underscores in these names
                             // and needs them to be unique within the suite.
                             return std::string(info.param.name);
                         });

TEST_F(PopupTest, BackKeyOnTheResumePopupDiscardsTheSavedRun) {
    SaveRun(30);
    // The constructor entered the lobby before the run was saved. Leaving and coming back gives
    // the lobby a new arrival at which it finds the save and offers the popup.
    ASSERT_TRUE(Change(ScenesManager::kCastle));
    ASSERT_TRUE(Change(ScenesManager::kLobby));
    ASSERT_EQ(PopupManager::instance->PeekPopup(), scenes().RestartPanel.get());
    Back();
    EXPECT_FALSE(scenes().RestartPanel->gameObject()->activeSelf());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("HasInGameData"));
    EXPECT_EQ(PopupManager::instance->stackCount(), 0);
}

TEST_F(PopupTest, CloseRoutesOfTheLobbyCloseTheirScreens) {
    struct Route {
        PopupFade* panel;
    };
    // These popups keep the closeIdx they were built with, so the loop tests the wiring of the
    // lobby as well as the routes.
    const Route routes[] = {{lobby->characterSelectManager->heroPanel.get()},
                            {lobby->inven->itemInfoPanel.get()},
                            {lobby->inven->fusionWindow.get()},
                            {lobby->buyBoxResultPanel->panel.get()},
                            {lobby->masteryManager->selectMasteryPanel.get()},
                            {lobby->characterSelectManager->chromaPanel.get()},
                            {lobby->notice_reward_manager->notice_reward_panel.get()},
                            {lobby->chapterSelectManager->chapter_panel.get()}};
    for (const Route& r : routes) {
        r.panel->FastOpen();
        Back();
        EXPECT_FALSE(r.panel->close) << r.panel->gameObject()->name;
        EXPECT_EQ(popups->stackCount(), 0) << r.panel->gameObject()->name;
        StepFrames(12);
        EXPECT_FALSE(Shown(r.panel));
    }
    // Route 4: the fusion result resets the fusion stage, hands the chosen slots' buttons back and closes.
    for (const auto& button : lobby->inven->selectedFusionItemButtons) button->interactable = false;
    // The title panel is switched on and the buttons off beforehand, so that the route's resets
    // can be seen.
    lobby->inven->fusion->block_title_panel->SetActive(true);
    PopupFade* fusionResult = Plain(3);
    fusionResult->closeIdx = 4;
    fusionResult->FastOpen();
    Back();
    // Checked before the loop, which would pass on an empty list.
    ASSERT_EQ(lobby->inven->selectedFusionItemButtons.size(), 3u);
    for (const auto& button : lobby->inven->selectedFusionItemButtons) EXPECT_TRUE(button->interactable);
    EXPECT_FALSE(lobby->inven->fusion->block_title_panel->activeSelf());
    EXPECT_EQ(popups->stackCount(), 0);
    // Route 6: unblocks the top bar and closes at once.
    popups->OnUpperUIBlockPanel();
    PopupFade* blocker = Plain(0);
    blocker->closeIdx = 6;
    blocker->FastOpen();
    Back();
    EXPECT_FALSE(popups->upperUIBlockPanel->activeSelf());
    EXPECT_FALSE(Shown(blocker));
}

TEST_F(PopupTest, CloseAllOverARouteThatClosesNothingLeavesTheStack) {
    PopupFade* a = Plain(0);
    PopupFade* b = Plain(1);
    a->FastOpen();
    b->FastOpen();
    // A route number that closes nothing. CloseAll meets it on top of the stack and has to return
    // with both entries kept, instead of retrying or going on to the popup below.
    b->closeIdx = 9;
    popups->CloseAll(false);
    EXPECT_EQ(popups->stackCount(), 2);
    EXPECT_TRUE(b->close);
    // With the plain close restored, the fast variant empties the stack and hides both popups
    // without a frame being stepped.
    b->closeIdx = 0;
    popups->CloseAllFast(true);
    EXPECT_EQ(popups->stackCount(), 0);
    EXPECT_FALSE(Shown(a));
    EXPECT_FALSE(Shown(b));
}

TEST_F(PopupTest, MoveToTheDiamondShopClosesEverythingInTheSameFrame) {
    PopupFade* a = Plain(0);
    PopupFade* b = Plain(1);
    PopupFade* offer = Plain(2);
    a->FastOpen();
    b->FastOpen();
    b->closeIdx = 2;  // the item detail route
    // Route 2 closes whatever the inventory holds as its item panel, so that pointer is turned to
    // b for the route to act on it.
    lobby->inven->itemInfoPanel = b;
    offer->FastOpen();
    offer->MoveToShop(2);
    EXPECT_FALSE(Shown(offer));
    EXPECT_FALSE(Shown(a));
    EXPECT_EQ(popups->stackCount(), 0);
    // The argument of MoveToShop is not the category: 2 leads to category 3 here, and 1 leads to
    // category 2 in the gold test.
    EXPECT_EQ(popups->shop->currentCategory, 3);
    EXPECT_EQ(TapManager::instance->currentTap, 0);
    EXPECT_FALSE(offer->isMoveShopDiamond);
    StepFrames(12);
    // Checked after twelve frames, unlike the other two, to leave its route time for a fade.
    EXPECT_FALSE(Shown(b));
}

TEST_F(PopupTest, MoveToTheGoldShopFadesThenShowsTheGoldPage) {
    PopupFade* a = Plain(0);
    PopupFade* offer = Plain(2);
    // The shop's own starting page, kept until the fade-out ends.
    const int32_t startPage = popups->shop->currentCategory;
    a->FastOpen();
    offer->FastOpen();
    offer->MoveToShop(1);
    EXPECT_FALSE(a->close);  // closing with its fade
    EXPECT_EQ(popups->shop->currentCategory, startPage);
    // Nine frames leave the fade one step short, so the old page must still be there; the tenth
    // hides the popup and changes the page together.
    StepFrames(9);
    EXPECT_TRUE(Shown(offer));
    EXPECT_EQ(popups->shop->currentCategory, startPage);
    StepFrames(1);
    EXPECT_FALSE(Shown(offer));
    EXPECT_EQ(popups->shop->currentCategory, 2);
    EXPECT_EQ(popups->shopScrollbar->value(), 1.0f);
    // The inventory move goes to the equipment page.
    PopupFade* c = Plain(1);
    c->FastOpen();
    c->MoveToInven();
    StepFrames(10);
    EXPECT_EQ(TapManager::instance->currentTap, 1);
}

TEST_F(PopupTest, NoticeTurnsEscapedLineBreaksIntoLineBreaks) {
    // The literal holds a backslash and the letter n, two characters, which the call turns into
    // one line break. A real line break, as in the second call, passes through unchanged.
    popups->Open_Notice_Panel("first\\nsecond");
    EXPECT_EQ(popups->notice_ment->text, "first\nsecond");
    EXPECT_TRUE(Shown(popups->notice_panel.get()));
    popups->Open_Notice_Panel("one\ntwo");
    EXPECT_EQ(popups->notice_ment->text, "one\ntwo");
    EXPECT_EQ(popups->stackCount(), 1);  // already shown: only the text changed
}

TEST_F(PopupTest, MaterialTooltip) {
    popups->Open_Notice_Panel_Material(0, 21, "3");
    // The background follows ScrollFrameSprite, which gives 5 for index 21, while the image sprite
    // is named after the index itself.
    EXPECT_EQ(popups->notice_material_background->sprite->name, "5");
    EXPECT_EQ(popups->notice_material_background->sprite->textureName, "Atlas/3");
    EXPECT_EQ(popups->notice_material_image->sprite->name, "21");
    EXPECT_EQ(popups->notice_material_image->sprite->textureName, "Atlas/5");
    popups->Open_Notice_Panel_Material(0, 3, "1");
    EXPECT_EQ(popups->notice_material_name->text, DataManager::instance->scrollInfo.at(3).scrollName);
    EXPECT_EQ(popups->notice_material_background->sprite->name, "99");
    // Puts a known background back, as the call before left 99 there.
    popups->Open_Notice_Panel_Material(0, 21, "3");
    const auto previous = popups->notice_material_background->sprite;
    DataManager::instance->heroInfo[1].heroGrade = 2;
    popups->Open_Notice_Panel_Material(1, 1, "1");
    // For this hero grade the call sets the image but leaves the background alone, so the sprite
    // of the previous tooltip remains.
    EXPECT_EQ(popups->notice_material_background->sprite, previous);
    EXPECT_EQ(popups->notice_material_image->sprite->textureName, "Atlas/12");
    popups->Open_Notice_Panel_Material(15, 2, "1");
    EXPECT_EQ(popups->notice_material_background->sprite->name, "4");
    EXPECT_EQ(popups->notice_material_image->sprite->textureName, "Atlas/10");
}

TEST(PopupFrames, ScrollFrameSprites) {
    // Pairs of index and expected sprite, taken around the edges: 8 gives 99 and 9 gives 4, 23
    // gives 4 and 24 gives 99 again. A negative index falls back to 99 too. The function is
    // static, so no scene is loaded.
    const std::pair<int32_t, int32_t> cases[] = {{0, 99}, {8, 99}, {9, 4},   {12, 3}, {13, 2},
                                                 {21, 5}, {23, 4}, {24, 99}, {-1, 99}};
    for (auto [idx, sprite] : cases) EXPECT_EQ(PopupManager::ScrollFrameSprite(idx), sprite) << idx;
}

TEST_F(PopupTest, CastleBackKeyUsesTheCastleRoutes) {
    ASSERT_TRUE(Change(ScenesManager::kCastle));
    CastleManager* castle = CastleManager::instance;
    PopupFade* map = castle->castleMiniMap->castleMap.get();
    map->FastOpen();
    // While this is false the map's route refuses to close, and the popup stays open through a
    // back press; the same press works once it is true.
    castle->castleHeroSpecialManager->isRelay = false;
    Back();
    EXPECT_TRUE(map->close);  // a first-time bond story is showing
    castle->castleHeroSpecialManager->isRelay = true;
    Back();
    EXPECT_FALSE(map->close);
    EXPECT_EQ(PopupManager::instance->stackCount(), 0);
    StepFrames(12);
    EXPECT_FALSE(Shown(map));
}

}  // namespace
