// The lobby's small interface components.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/hero/skill_button.h"
#include "game/hero/skill_manager.h"
#include "game/lobby/widgets/image_zom_manager.h"
#include "game/lobby/widgets/safe_area_panels.h"
#include "game/lobby/widgets/threshold_setting.h"
#include "game/lobby/widgets/ui_animator_event.h"
#include "game/lobby/widgets/ui_button.h"
#include "game/lobby/widgets/ui_button_explain.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/ui/hero_condition_msg_manager.h"
#include "game/stage/ui_manager.h"
#include "tests/support/engine_test.h"

namespace {

// A hidden tooltip is an empty optional, as for -1 and -5. Types 0, 11 and -4 give back the index
// they were passed, while -3 and -2 pass index 0 and still expect 3 and 10, with the featured hero
// and its mastery as the last two arguments.
TEST(ExplainButton, TooltipKindAndNumberByType) {
    struct Case {
        int32_t type;
        int32_t index;
        bool shown;
        int32_t kind;
        int32_t number;
    };
    // This week's featured hero is number 4, its mastery 2.
    const Case cases[] = {
        {-1, 5, false, 0, 0}, {0, 7, true, 0, 7},   {11, 30, true, 11, 30}, {-4, 12, true, 2, 12},
        {-3, 0, true, 1, 3},  {-2, 0, true, 0, 10}, {-5, 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const auto tooltip = UIButton_Explain::Tooltip(c.type, c.index, 4, 2);
        // This has to be an assertion: a mismatch ends the test here, before the code below reads
        // an optional that may hold nothing.
        ASSERT_EQ(tooltip.has_value(), c.shown);
        if (c.shown) {
            EXPECT_EQ(*tooltip, std::make_pair(c.kind, c.number));
        }
    }
}

TEST(DragThreshold, HalfACentimetreAtTheScreensDensity) {
    // The distance in centimetres times the dots per inch, divided by the centimetres per inch, is
    // cut down to whole pixels: 0.5 * 420 / 2.54 is 82.68 and gives 82, and a density of 160 gives
    // 31.49 and so 31.
    EXPECT_EQ(Threshold_Setting::ThresholdPixels(0.5f, 420.0f, 2.54f), 82);
    EXPECT_EQ(Threshold_Setting::ThresholdPixels(0.5f, 160.0f, 2.54f), 31);
    // With zero centimetres per inch the result is 0 pixels instead of a division by zero.
    EXPECT_EQ(Threshold_Setting::ThresholdPixels(0.5f, 160.0f, 0.0f), 0);
}

class WidgetTest : public test_support::EngineTest {};

// Each call passes a finger's position followed by its movement since the last frame, for both
// fingers. Position less movement gives the earlier place, and the change in the distance between
// the fingers drives the scale.
TEST_F(WidgetTest, PinchZoomsWithinItsLimitsAndIgnoresTinyChanges) {
    auto* viewer = engine::GameObject::Create("Viewer")->AddComponent<ImageZomManager>();
    viewer->targetImage =
        engine::GameObject::Create<engine::RectTransform>("Picture")->GetComponent<engine::RectTransform>();
    const engine::Vector2 none(0.0f, 0.0f);
    // Fingers moving apart by 40 px grow the picture.
    viewer->Pinch(engine::Vector2(120, 0), engine::Vector2(20, 0), engine::Vector2(-120, 0),
                  engine::Vector2(-20, 0), 0.1f);
    // The fingers are 240 px apart now and were 200 px apart before, and this growth of 40 px adds
    // 0.2 to the scale of 1.
    EXPECT_FLOAT_EQ(viewer->targetImage->localScale().x, 1.2f);
    // A change below 0.1 px does nothing.
    viewer->Pinch(engine::Vector2(100.05f, 0), engine::Vector2(0.05f, 0), engine::Vector2(-100, 0), none,
                  0.1f);
    // Here the distance goes from 200 to 200.05 px, a change of 0.05, so the scale has to stay
    // exactly where the first pinch left it.
    EXPECT_FLOAT_EQ(viewer->targetImage->localScale().x, 1.2f);
    // Twenty more steps of 0.2 would take the scale from 1.2 to 5.2, far enough past the upper
    // limit to show that it holds.
    for (int32_t i = 0; i < 20; ++i) {
        viewer->Pinch(engine::Vector2(120, 0), engine::Vector2(20, 0), engine::Vector2(-120, 0),
                      engine::Vector2(-20, 0), 0.1f);
    }
    EXPECT_FLOAT_EQ(viewer->targetImage->localScale().x, 2.3f);
    // The fingers now close from 200 to 160 px. Thirty steps of 0.2 down from 2.3 would end below
    // zero, so the lower limit has to stop the picture at 0.7.
    for (int32_t i = 0; i < 30; ++i) {
        viewer->Pinch(engine::Vector2(80, 0), engine::Vector2(-20, 0), engine::Vector2(-80, 0),
                      engine::Vector2(20, 0), 0.1f);
    }
    EXPECT_FLOAT_EQ(viewer->targetImage->localScale().x, 0.7f);
}

TEST_F(WidgetTest, SafeAreaPanelIsRefittedOnlyWhenTheAreaChanges) {
    engine::UISystem::Get().SetScreenSize(1000, 2000);
    engine::UISystem::Get().SetSafeArea(engine::Rect(0.0f, 100.0f, 1000.0f, 1800.0f));
    auto* fitter = engine::GameObject::Create("Fitter")->AddComponent<MobileResolution>();
    fitter->Panel =
        engine::GameObject::Create<engine::RectTransform>("Panel")->GetComponent<engine::RectTransform>();
    // Several frames pass with the same area, so a panel fitted anew in each frame would show here
    // as a count above one.
    StepFrames(3);
    EXPECT_EQ(fitter->applyCount, 1);
    engine::UISystem::Get().SetSafeArea(engine::Rect(0.0f, 200.0f, 1000.0f, 1600.0f));
    StepFrames(2);
    EXPECT_EQ(fitter->applyCount, 2);
    // The anchors are fractions of the screen height: the area starts at 200 of 2000, which is
    // 0.1, and ends at 200 + 1600 = 1800, which is 0.9.
    EXPECT_FLOAT_EQ(fitter->Panel->anchorMin().y, 0.1f);
    EXPECT_FLOAT_EQ(fitter->Panel->anchorMax().y, 0.9f);
}

TEST_F(WidgetTest, PassiveButtonPlacesTheStageExplanationAtItself) {
    auto* skills = engine::GameObject::Create("Skill Manager")->AddComponent<SkillManager>();
    skills->skillExplainRect =
        engine::GameObject::Create<engine::RectTransform>("Explain")->GetComponent<engine::RectTransform>();
    auto* button = engine::GameObject::Create<engine::RectTransform>("Passive")->AddComponent<UIButton>();
    button->transform()->SetPosition(engine::Vector3(10.0f, 20.0f, 0.0f));
    button->ClickPassiveButton();
    const engine::Vector3 at = skills->skillExplainRect->position();
    EXPECT_FLOAT_EQ(at.x, 10.0f);
    // The explanation takes the button's x as it is but sits 150 above its y of 20.
    EXPECT_FLOAT_EQ(at.y, 170.0f);
    // Details of empty skill slots show nothing, and a button without a talent screen does nothing.
    button->ClickSkillDetail(0);
    // No expectation follows these two calls; the test needs only that they return in a scene that
    // has no talent screen.
    button->ClickAbilityButton(0);
}

TEST_F(WidgetTest, BossAppearEventHidesTheStageEffectOnlyWhenThereIsAStage) {
    auto* events = engine::GameObject::Create("Animator Events")->AddComponent<UIAnimatorEvent>();
    events->OffBossAppear();  // no stage interface: nothing
    auto* hud = engine::GameObject::Create("UI Manager")->AddComponent<UIManager>();
    // A new object starts active, so finding it inactive below can only come from the second
    // event.
    hud->bossAppearEffect = engine::GameObject::Create("Boss Appear");
    events->OffBossAppear();
    EXPECT_FALSE(hud->bossAppearEffect->activeSelf());
}

// The stage's animation ends reach the skill panel and the hero message only when they exist.
TEST_F(WidgetTest, StageAnimationEndsReachTheSkillPanelAndTheHeroMessage) {
    // The events object is made first and alone, so the four calls that follow run while no skill
    // panel, game manager or hero message exists.
    auto* events = engine::GameObject::Create("Animator Events")->AddComponent<UIAnimatorEvent>();
    // No stage: nothing happens.
    events->OnSkillButton();
    events->OffConditionMessage();
    events->Hero_Star_Up_End();
    events->Hero_Star_Up_Block_End();

    auto* skills = engine::GameObject::Create("Skill Manager")->AddComponent<SkillManager>();
    auto* button = engine::GameObject::Create("Skill Button 0")->AddComponent<SkillButton>();
    // The button is put into slot 0 by hand, which lets the event reach it through the skill
    // manager.
    skills->skillButtons[0] = button;
    auto* modes = engine::GameObject::Create("GameModeManager")->AddComponent<GameModeManager>();
    auto* game = engine::GameObject::Create("Game")->AddComponent<GameManager>();
    // The links are set by hand as well: the mode manager leads to the game manager, which holds
    // the hero message. A test that leaves one out would cut the way to the message.
    modes->gameManager = game;
    auto* message = engine::GameObject::Create("Hero Message")->AddComponent<HeroConditionMsgManager>();
    message->spineParent = engine::GameObject::Create("Spine");
    game->heroConditionMsgManager = message;

    events->OnSkillButton();
    EXPECT_TRUE(button->canSelect);
    events->OffConditionMessage();
    // Ending the message switches off its spine parent, which was active since its creation.
    EXPECT_FALSE(message->spineParent->activeSelf());
}

}  // namespace
