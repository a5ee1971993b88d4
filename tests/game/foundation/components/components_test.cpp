/*
 * Steps a small test world and checks what a few components do to rotations, buttons and active
 * objects over time. Most tests run at the default frame time, where 30 frames make half a second;
 * the target mark's test runs at 30 frames a second to tell a step per frame from a rate per
 * second. Angles are compared with a small tolerance, because they are summed over many frames.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/components/level_up_item_test.h"
#include "game/foundation/components/rotate.h"
#include "game/foundation/components/rotate_target_mark.h"
#include "game/foundation/components/rotator3.h"
#include "game/foundation/dev_tools/check_monster.h"
#include "game/stage/ui_manager.h"
#include "tests/support/engine_test.h"

namespace {

class ComponentsTest : public test_support::EngineTest {
protected:
    static float Yaw(const engine::GameObject* o) { return o->transform()->eulerAngles().y; }
};

// The frame time has to be known when the base fixture is constructed, so the options come from a
// free function and not from a member.
test_support::WorldOptions WorldAt30() {
    test_support::WorldOptions options;
    options.frameTime = 1.0f / 30.0f;
    return options;
}

class ComponentsAt30Test : public test_support::EngineTest {
protected:
    ComponentsAt30Test() : EngineTest(WorldAt30()) {}
};

TEST_F(ComponentsAt30Test, TargetMarkStepsPerFrameNotPerSecond) {
    auto* mark = engine::GameObject::Create("Mark");
    mark->AddComponent<RotateTargetMark>();
    // Thirty frames last a full second here and turn the mark by 15 degrees, half a degree a
    // frame. A per-second rate would give different angles for the same 30 frames at another frame
    // time.
    StepFrames(30);
    EXPECT_NEAR(mark->transform()->localEulerAngles().y, 15.0f, 1e-2f);
}

TEST_F(ComponentsTest, Rotator3TurnsHundredsOfDegreesAndHoldsWhenDisabled) {
    auto* cannon = engine::GameObject::Create("Cannon");
    auto* rotator = cannon->AddComponent<Rotator3>();
    // With y at 1 the cannon turns 100 degrees a second, hence 50 in half a second.
    rotator->y = 1.0f;
    StepFrames(30);  // half a second
    EXPECT_NEAR(Yaw(cannon), 50.0f, 0.1f);
    rotator->SetEnabled(false);
    StepFrames(30);
    EXPECT_NEAR(Yaw(cannon), 50.0f, 0.1f);
}

TEST_F(ComponentsTest, RotateStopsWhilePanelsAreOpenAndNeedsTheStageInterface) {
    auto* spinner = engine::GameObject::Create("Spinner");
    spinner->AddComponent<Rotate>();
    StepFrames(30);
    // No UIManager exists yet, so the spinner has not moved.
    EXPECT_NEAR(Yaw(spinner), 0.0f, 1e-3f);
    auto* ui = engine::GameObject::Create("UI")->AddComponent<UIManager>();
    StepFrames(30);
    const float turned = Yaw(spinner);
    EXPECT_NEAR(turned, 50.0f, 0.2f);
    ui->isOnPausePanel = true;
    StepFrames(30);
    EXPECT_NEAR(Yaw(spinner), turned, 1e-3f);
    // The pause flag is cleared before the other one is set, so each flag is shown to stop the
    // rotation alone.
    ui->isOnPausePanel = false;
    ui->OnUIPanel = true;
    StepFrames(30);
    EXPECT_NEAR(Yaw(spinner), turned, 1e-3f);
    ui->OnUIPanel = false;
    StepFrames(30);
    EXPECT_NEAR(Yaw(spinner), turned + 50.0f, 0.2f);
}

TEST_F(ComponentsTest, LevelUpEffectBlocksTheButtonForOneSecond) {
    auto* button = engine::GameObject::Create<engine::RectTransform>("Btn")->AddComponent<engine::Button>();
    engine::GameObject* effect = nullptr;
    {
        // The button is linked inside the scope, and by the time it closes the effect has already
        // blocked it, with no frame stepped.
        engine::Engine::BuildScope scope;
        effect = engine::GameObject::Create("Effect");
        effect->AddComponent<Level_Up_Item_Test>()->Levelup_Btn = button;
    }
    EXPECT_FALSE(button->interactable);
    StepSeconds(0.9f);
    EXPECT_FALSE(button->interactable);
    // 0.9 s and 0.2 s together pass the one-second mark; the effect then frees the button and
    // switches itself off.
    StepSeconds(0.2f);
    EXPECT_TRUE(button->interactable);
    EXPECT_FALSE(effect->activeSelf());
    // Closed early, the button is not left blocked.
    effect->SetActive(true);
    EXPECT_FALSE(button->interactable);
    effect->SetActive(false);
    EXPECT_TRUE(button->interactable);
}

TEST_F(ComponentsTest, CheckMonsterShowsOneChapterAndIgnoresOthers) {
    auto* check = engine::GameObject::Create("Check")->AddComponent<Check_Monster>();
    // Pointers to the component's own fields, so that the loop below fills the fields and not
    // copies of them.
    engine::Ref<engine::GameObject>* groups[] = {&check->ch1_monster, &check->ch2_monster,
                                                 &check->ch3_monster, &check->ch4_monster};
    for (auto* g : groups) *g = engine::GameObject::Create("Group");
    check->Set_Monster(3);
    for (int i = 0; i < 4; ++i) EXPECT_EQ((*groups[i])->activeSelf(), i == 2);
    // 0 and 5 lie just outside chapters 1 to 4; the group of chapter 3, at index 2, must stay the
    // one shown.
    for (int bad : {0, 5}) {
        check->Set_Monster(bad);
        for (int i = 0; i < 4; ++i) EXPECT_EQ((*groups[i])->activeSelf(), i == 2);
    }
}

}  // namespace
