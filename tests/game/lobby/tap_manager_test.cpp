// The tab bar and the page strip: page moves (slide and jump), the swipe rules of the inner views and
// the tab red dots.
#include "game/lobby_core/tap_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/lobby/scroll_rect_manager.h"
#include "game/lobby/scroll_rect_nested.h"
#include "tests/game/lobby/lobby_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace lobby_test {
namespace {

class PagerTest : public LobbyTest {
protected:
    PagerTest() {
        BuildLobby();
        engine::Engine::BuildScope scope;
        engine::GameObject* strip = engine::GameObject::Create<engine::RectTransform>("Pages");
        auto* outer = strip->AddComponent<engine::ScrollRect>();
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
        for (int32_t t = 0; t < 5; ++t) {
            engine::GameObject* dot =
                engine::GameObject::Create<engine::RectTransform>("Red Dot", bar->transform());
            tabs->redHighlights.emplace_back(dot->GetComponent<engine::RectTransform>());
        }
    }
    float Offset() const { return pager->Offset(); }

    ScrollRectManager* pager = nullptr;
    TapManager* tabs = nullptr;
};

TEST_F(PagerTest, LobbyOpensOnTheHomePageOneFrameLater) {
    StepFrames(1);
    EXPECT_EQ(pager->lobbyIdx, 0);
    StepFrames(1);
    EXPECT_EQ(pager->lobbyIdx, 2);
    EXPECT_EQ(Offset(), -3000.0f);
}

TEST_F(PagerTest, NegativePageJumpsInTheSameFrame) {
    StepFrames(2);
    tabs->MoveTap(-3);
    EXPECT_EQ(Offset(), -4500.0f);
    EXPECT_EQ(pager->lobbyIdx, 3);
    EXPECT_EQ(tabs->currentTap, 3);
    EXPECT_TRUE(pager->endMovePage);
}

TEST_F(PagerTest, SlideEndsExactlyOnThePage) {
    StepFrames(2);
    tabs->MoveShopTap();
    ASSERT_EQ(Offset(), 0.0f);
    tabs->MoveTap(4);
    EXPECT_FALSE(pager->endMovePage);
    StepFrames(1);
    EXPECT_LT(Offset(), 0.0f);
    EXPECT_GT(Offset(), -6000.0f);
    ASSERT_TRUE(RunUntil([&] { return pager->endMovePage; }, 600));
    EXPECT_EQ(Offset(), -6000.0f);
    EXPECT_EQ(pager->lobbyIdx, 4);
}

TEST_F(PagerTest, ArrivingOnTheTalentPageEarlyStartsItsClickTutorialOnce) {
    auto* tutorial = engine::GameObject::Create("Click Tutorial")->AddComponent<LobbyClickTutorialManager>();
    lobby->lobbyClickTutorialManager = tutorial;
    StepFrames(2);
    PlayerInfoFields(*player).userLevel = 5;
    tabs->MoveTap(-3);
    EXPECT_EQ(tutorial->startedTutorials, (std::vector<int32_t>{2}));
    engine::PlayerPrefs::SetInt("ClickTutorial2", 1);
    tabs->MoveTap(-3);
    PlayerInfoFields(*player).userLevel = 6;
    engine::PlayerPrefs::SetInt("ClickTutorial2", 0);
    tabs->MoveTap(-3);
    EXPECT_EQ(tutorial->startedTutorials.size(), 1u);
}

// A tab stays where the finger saw it: choosing any tab moves no other tab, so that a tap where a tab
// was drawn reaches that tab whichever tab was chosen before.
TEST_F(PagerTest, ChoosingATabMovesNoTab) {
    engine::GameObject* bar = nullptr;
    std::vector<engine::RectTransform*> rects;
    {
        engine::Engine::BuildScope scope;
        bar = engine::GameObject::Create<engine::RectTransform>("Laid Out Bar");
        bar->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(1080.0f, 120.0f));
        tabs->horizontalLayout = bar->AddComponent<engine::HorizontalLayoutGroup>();
        tabs->horizontalLayout->childControlWidth = true;
        tabs->horizontalLayout->childControlHeight = true;
        for (int32_t t = 0; t < 5; ++t) {
            engine::GameObject* tab =
                engine::GameObject::Create<engine::RectTransform>("Tab", bar->transform());
            rects.push_back(tab->GetComponent<engine::RectTransform>());
            tabs->taps.emplace_back(rects.back());
        }
    }
    auto centres = [&] {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(bar->GetComponent<engine::RectTransform>());
        std::vector<float> xs;
        for (engine::RectTransform* rect : rects) {
            const auto c = rect->GetWorldCorners();
            xs.push_back((c[0].x + c[2].x) * 0.5f);
        }
        return xs;
    };
    centres();
    StepFrames(2);
    const std::vector<float> home = centres();
    for (const int32_t tab : {0, 1, 3, 4, 2, -1}) {
        SCOPED_TRACE(tab);
        tabs->MoveTap(tab);
        StepFrames(1);
        const std::vector<float> now = centres();
        for (size_t t = 0; t < rects.size(); ++t) EXPECT_NEAR(now[t], home[t], 0.5f) << "tab " << t;
        for (size_t t = 0; t < rects.size(); ++t)
            EXPECT_NEAR(rects[t]->rect().width, 1080.0f / 5.0f, 0.5f) << "tab " << t;
    }
}

TEST(PagerSwipe, PageChosenBySwipeDistanceOrSpeed) {
    struct Case {
        const char* name;
        int32_t page;
        float startX;
        float endX;
        float scrollbar;
        float d;
        int32_t next;
    };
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
    tabs->UpdateNewHeroCount(2);
    EXPECT_EQ(tabs->newHeroCount, 4);
    tabs->UpdateNewHeroCount(0);
    EXPECT_EQ(tabs->newHeroCount, 0);
    EXPECT_FALSE(tabs->RedHighlightShown(1));
    tabs->UpdateLevelUpEquipItemCount(3, false);
    tabs->UpdateLevelUpEquipItemCount(1, true);
    EXPECT_EQ(tabs->levelUpEquipItemCount, 1);
    EXPECT_TRUE(tabs->RedHighlightShown(1));
    tabs->UpdateCanLevelUpMastery(true);
    EXPECT_TRUE(tabs->RedHighlightShown(3));
    PlayerInfoFields(*player).goldKeyCount = 1;
    tabs->CanOnRedHighlight(0);
    EXPECT_TRUE(tabs->RedHighlightShown(0));
}

}  // namespace
}  // namespace lobby_test
