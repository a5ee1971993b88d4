// The tab bar and the page strip: page moves (slide and jump), the swipe rules of the inner views and
// the tab red dots.
#include "game/lobby_core/tap_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "game/lobby/scroll_rect_manager.h"
#include "game/lobby/scroll_rect_nested.h"
#include "tests/game/lobby/lobby_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace lobby_test {
namespace {

// Five empty pages and a bar with red dots only; tabs, icons and the slider are added by the one
// test that measures them. Tests step two frames before moving, since the pager goes to the home
// page by itself on the second.
class PagerTest : public LobbyTest {
protected:
    PagerTest() {
        BuildLobby();
        engine::Engine::BuildScope scope;
        engine::GameObject* strip = engine::GameObject::Create<engine::RectTransform>("Pages");
        auto* outer = strip->AddComponent<engine::ScrollRect>();
        // Nothing here gives the content a size to scroll within, so the movement is left
        // unrestricted and the offset set by the pager is not pulled back.
        outer->movementType = engine::ScrollRect::MovementType::Unrestricted;
        engine::GameObject* content =
            engine::GameObject::Create<engine::RectTransform>("Content", strip->transform());
        outer->content = content->GetComponent<engine::RectTransform>();
        pager = strip->AddComponent<ScrollRectManager>();
        pager->myRect = outer;
        for (int32_t p = 0; p < 5; ++p) {
            engine::GameObject* page =
                engine::GameObject::Create<engine::RectTransform>("Page", content->transform());
            auto* inner = page->AddComponent<ScrollRectNested>();
            inner->content = engine::GameObject::Create<engine::RectTransform>("Inner", page->transform())
                                 ->GetComponent<engine::RectTransform>();
            pager->childRects.emplace_back(inner);
        }
        engine::GameObject* bar = engine::GameObject::Create<engine::RectTransform>("Tap Bar");
        tabs = bar->AddComponent<TapManager>();
        tabs->rectManager = pager;
        // The dots are added in tab order, so a dot's index is its tab's: 0 shop, 1 equipment, 3
        // mastery.
        for (int32_t t = 0; t < 5; ++t) {
            engine::GameObject* dot =
                engine::GameObject::Create<engine::RectTransform>("Red Dot", bar->transform());
            tabs->redHighlights.emplace_back(dot->GetComponent<engine::RectTransform>());
        }
    }
    // Page p rests at -1500 * p: 0 for the shop, -3000 for the home page 2, -4500 for page 3 and
    // -6000 for page 4.
    float Offset() const { return pager->Offset(); }

    ScrollRectManager* pager = nullptr;
    TapManager* tabs = nullptr;
};

TEST_F(PagerTest, LobbyOpensOnTheHomePageOneFrameLater) {
    StepFrames(1);
    // On the first frame the pager still stands at page 0; a test that moved it now would have its
    // page replaced by the home page a frame later.
    EXPECT_EQ(pager->lobbyIdx, 0);
    StepFrames(1);
    EXPECT_EQ(pager->lobbyIdx, 2);
    EXPECT_EQ(Offset(), -3000.0f);
}

TEST_F(PagerTest, NegativePageJumpsInTheSameFrame) {
    StepFrames(2);
    // The sign selects the manner and the size selects the page: -3 jumps to page 3, while a
    // positive number slides there over several frames.
    tabs->MoveTap(-3);
    EXPECT_EQ(Offset(), -4500.0f);
    EXPECT_EQ(pager->lobbyIdx, 3);
    EXPECT_EQ(tabs->currentTap, 3);
    EXPECT_TRUE(pager->endMovePage);
}

TEST_F(PagerTest, SlideEndsExactlyOnThePage) {
    StepFrames(2);
    // Zero has no negative form, so this call is the jump to page 0; the offset is right without a
    // frame passing. Starting there makes the slide cross the whole strip.
    tabs->MoveShopTap();
    ASSERT_EQ(Offset(), 0.0f);
    tabs->MoveTap(4);
    EXPECT_FALSE(pager->endMovePage);
    StepFrames(1);
    // Strictly between both ends after one frame, which shows a slide and not a jump.
    EXPECT_LT(Offset(), 0.0f);
    EXPECT_GT(Offset(), -6000.0f);
    ASSERT_TRUE(RunUntil([&] { return pager->endMovePage; }, 600));
    // Compared exactly: the slide has to set the page's own offset at its end, as stopping merely
    // close to it would leave the page slightly off.
    EXPECT_EQ(Offset(), -6000.0f);
    EXPECT_EQ(pager->lobbyIdx, 4);
}

TEST_F(PagerTest, ArrivingOnTheTalentPageEarlyStartsItsClickTutorialOnce) {
    auto* tutorial = engine::GameObject::Create("Click Tutorial")->AddComponent<LobbyClickTutorialManager>();
    lobby->lobbyClickTutorialManager = tutorial;
    StepFrames(2);
    // Level 5 still counts as early and level 6 no longer does, so the two arrivals sit on either
    // side of the limit.
    PlayerInfoTestAccess::Edit(*player).userLevel = 5;
    tabs->MoveTap(-3);
    EXPECT_EQ(tutorial->startedTutorials, (std::vector<int32_t>{2}));
    // The stored mark alone must hold the tutorial back here, as the level is still 5.
    engine::PlayerPrefs::SetInt("ClickTutorial2", 1);
    tabs->MoveTap(-3);
    PlayerInfoTestAccess::Edit(*player).userLevel = 6;
    // The mark is cleared again so that only level 6 can be what prevents a second start.
    engine::PlayerPrefs::SetInt("ClickTutorial2", 0);
    tabs->MoveTap(-3);
    EXPECT_EQ(tutorial->startedTutorials.size(), 1u);
}

// The tab bar takes its sizes from the first tab's laid-out width w one frame after start-up: the
// selected tab 2w wide and the others w, the slider 4w with a handle 2w wide one tab in, and the selected
// tab's icon raised and larger; choosing another tab moves those looks to it.
TEST_F(PagerTest, TheSelectedTabIsTwiceAsWideAsTheOthers) {
    engine::GameObject* bar = nullptr;
    std::vector<engine::RectTransform*> rects;
    std::vector<engine::RectTransform*> icons;
    {
        engine::Engine::BuildScope scope;
        bar = engine::GameObject::Create<engine::RectTransform>("Laid Out Bar");
        bar->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(900.0f, 120.0f));
        tabs->horizontalLayout = bar->AddComponent<engine::HorizontalLayoutGroup>();
        for (int32_t t = 0; t < 5; ++t) {
            engine::GameObject* tab =
                engine::GameObject::Create<engine::RectTransform>("Tab", bar->transform());
            rects.push_back(tab->GetComponent<engine::RectTransform>());
            tabs->taps.emplace_back(rects.back());
            auto* icon = engine::GameObject::Create<engine::RectTransform>("Icon", tab->transform())
                             ->AddComponent<engine::Image>();
            icons.push_back(icon->GetComponent<engine::RectTransform>());
            tabs->icons.emplace_back(icon);
        }
        engine::GameObject* slider = engine::GameObject::Create<engine::RectTransform>("Slider");
        tabs->tapSlider = slider->AddComponent<engine::Slider>();
        tabs->tapSlider->handleRect =
            engine::GameObject::Create<engine::RectTransform>("Handle", slider->transform())
                ->GetComponent<engine::RectTransform>();
    }
    // The tab bar reads the first tab's width soon after start-up, so the layout has to be applied
    // before any frame runs; otherwise w would not be 180.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(bar->GetComponent<engine::RectTransform>());
    const float w = 180.0f;  // a fifth of the bar, laid out before the tab bar takes its sizes
    StepFrames(2);
    // With w = 180 the selected tab is 360 wide, the slider 720 and its handle 360. The handle's
    // size and anchored position are the same for either choice, because the choice shows in the
    // slider's value instead.
    auto expectSelected = [&](int32_t selected) {
        for (int32_t t = 0; t < 5; ++t) {
            SCOPED_TRACE(t);
            const bool on = t == selected;
            EXPECT_EQ(rects[t]->sizeDelta(), engine::Vector2(on ? 2.0f * w : w, 120.0f));
            EXPECT_EQ(icons[t]->sizeDelta(),
                      on ? engine::Vector2(120.0f, 120.0f) : engine::Vector2(100.0f, 100.0f));
            EXPECT_EQ(icons[t]->anchoredPosition(),
                      on ? engine::Vector2(0.0f, 30.0f) : engine::Vector2(0.0f, 0.0f));
        }
        EXPECT_EQ(tabs->tapSlider->GetComponent<engine::RectTransform>()->sizeDelta(),
                  engine::Vector2(4.0f * w, 120.0f));
        EXPECT_EQ(tabs->tapSlider->handleRect->sizeDelta(), engine::Vector2(2.0f * w, 0.0f));
        EXPECT_EQ(tabs->tapSlider->handleRect->anchoredPosition(), engine::Vector2(w, 0.0f));
    };
    {
        SCOPED_TRACE("after start-up");
        expectSelected(2);
    }
    tabs->MoveTap(4);
    // One frame is enough for the sizes and icons to change, while the slider takes longer and is
    // awaited separately below.
    StepFrames(1);
    {
        SCOPED_TRACE("after choosing the last tab");
        expectSelected(4);
    }
    // The value runs from 0 to 1 across the tabs, so the last tab is the full 1.
    ASSERT_TRUE(RunUntil([&] { return tabs->tapSlider->value() == 1.0f; }, 600));
}

// ChoosePage is static and works from its arguments alone, so no lobby is built.
TEST(PagerSwipe, PageChosenBySwipeDistanceOrSpeed) {
    // An endX below startX is a swipe to the left, which leads to the next higher page; d is the
    // speed and is negative in that direction. scrollbar is the strip's position, with page 2 of 0
    // to 4 in the middle at 0.5.
    struct Case {
        const char* name;
        int32_t page;
        float startX;
        float endX;
        float scrollbar;
        float d;
        int32_t next;
    };
    // The rows lie on both sides of the limits. From page 2, a position 0.03 off the middle at
    // speed 5 stays, 0.06 off turns even at speed 1, and speed 8 turns at only 0.01 off. Without
    // touch movement there is no direction, so even 0.9 at speed 20 stays. At pages 0 and 4 the
    // result is held within the strip.
    const Case cases[] = {
        {"short slow swipe left stays", 2, 500, 400, 0.53f, -5.0f, 2},
        {"far swipe left turns", 2, 500, 100, 0.56f, -1.0f, 3},
        {"fast swipe left turns", 2, 500, 450, 0.51f, -8.0f, 3},
        {"short slow swipe right stays", 2, 400, 500, 0.47f, 5.0f, 2},
        {"far swipe right turns", 2, 100, 500, 0.44f, 1.0f, 1},
        {"fast swipe right turns", 2, 450, 500, 0.49f, 8.0f, 1},
        {"no movement stays", 2, 300, 300, 0.9f, 20.0f, 2},
        {"never below page 0", 0, 100, 500, 0.0f, 30.0f, 0},
        {"never above page 4", 4, 500, 100, 1.0f, -30.0f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScrollRectNested::ChoosePage(c.page, c.startX, c.endX, c.scrollbar, c.d), c.next);
    }
}

TEST_F(PagerTest, EquipmentTabRedDotFollowsItsCounts) {
    StepFrames(2);
    EXPECT_FALSE(tabs->RedHighlightShown(1));
    tabs->UpdateNewHeroCount(2);
    EXPECT_EQ(tabs->newHeroCount, 2);
    EXPECT_TRUE(tabs->RedHighlightShown(1));
    // A count above zero is added to the old one, so 2 and 2 give 4, but zero clears it instead of
    // leaving it at 4.
    tabs->UpdateNewHeroCount(2);
    EXPECT_EQ(tabs->newHeroCount, 4);
    tabs->UpdateNewHeroCount(0);
    EXPECT_EQ(tabs->newHeroCount, 0);
    EXPECT_FALSE(tabs->RedHighlightShown(1));
    tabs->UpdateLevelUpEquipItemCount(3, false);
    // With true the count starts over: the result is 1, not 3 + 1 = 4. The dot is on although the
    // hero count is 0, so either count is enough to light it.
    tabs->UpdateLevelUpEquipItemCount(1, true);
    EXPECT_EQ(tabs->levelUpEquipItemCount, 1);
    EXPECT_TRUE(tabs->RedHighlightShown(1));
    tabs->UpdateCanLevelUpMastery(true);
    EXPECT_TRUE(tabs->RedHighlightShown(3));
    PlayerInfoTestAccess::Edit(*player).goldKeyCount = 1;
    // Changing the key count in the record does not itself go through the tab bar, so the shop's
    // dot is asked to update explicitly.
    tabs->CanOnRedHighlight(0);
    EXPECT_TRUE(tabs->RedHighlightShown(0));
}

}  // namespace
}  // namespace lobby_test
