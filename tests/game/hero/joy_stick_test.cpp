/*
 * Checks how the move stick turns touches into walking, dashes and the ultimate, first on its own
 * and then with a hero it drives. MakeStick stores the control options and builds the stick; the
 * tests feed it Press, Drag and EndDrag and step frames between them, because hold times and
 * pauses are measured in game time. Distance decides between rest, walking and a flick, and a
 * second quick press that is held starts the ultimate. The stick reports its results through flags
 * such as isDrag and canDash, which the hero's controller takes up on a later frame.
 */
#include "game/hero/joy_stick.h"

#include <gtest/gtest.h>

#include "content/scenes/options_panel.h"
#include "content/scenes/scene_parts.h"
#include "engine/core/engine.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/account/options/option_manager.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/hero/ultimate_joystick.h"
#include "tests/game/hero/hero_fixture.h"

namespace hero_test {
namespace {

using engine::Vector2;
using State = CharacterStatus::CharacterState;

constexpr float kRadius = 100.0f;

// A move stick of radius 100 in a stage in the Start state, made after the stored control options.
class StickTest : public HeroTest {
protected:
    JoyStick& MakeStick(float dashSens = 0.5f, int32_t twoHand = 0) {
        engine::PlayerPrefs::SetFloat("DashSens", dashSens);
        engine::PlayerPrefs::SetInt("IsOffOneHand", twoHand);
        engine::GameObject* background = engine::GameObject::Create<engine::RectTransform>("Background");
        auto* rect = background->GetComponent<engine::RectTransform>();
        // Twice the radius on each side, so the stick works with a radius of 100 and the distances
        // in the cases below can be read as percentages of it.
        rect->SetSizeDelta(Vector2(2.0f * kRadius, 2.0f * kRadius));
        // Built as a scene would, so that the stick's fields are wired before it wakes.
        engine::GameObject* stickObject = engine::GameObject::Create<engine::RectTransform>("Stick");
        stickObject->SetActive(false);
        stick = stickObject->AddComponent<JoyStick>();
        stick->background = rect;
        stickObject->SetActive(true);
        return *stick;
    }

    // Touch at the centre, move to `offset` and let go after `holdFrames` frames.
    void Flick(Vector2 offset, int32_t holdFrames) {
        // Without a frame between press and drag, the hold lasts exactly holdFrames frames.
        stick->Press(Vector2::zero);
        stick->Drag(offset);
        StepFrames(holdFrames);
        stick->EndDrag();
    }

    JoyStick* stick = nullptr;
};

struct DeadZoneCase {
    float distance;
    bool drags;
};

class DeadZoneTest : public StickTest, public ::testing::WithParamInterface<DeadZoneCase> {};

TEST_P(DeadZoneTest, TheStickWalksOnlyOutsideAThirdOfItsRadius) {
    const DeadZoneCase& c = GetParam();
    MakeStage();
    JoyStick& s = MakeStick();
    // 0.33 of the radius of 100.
    ASSERT_FLOAT_EQ(s.handleDis, 33.0f);
    s.Press(Vector2(10.0f, 10.0f));
    // The offsets 0.6 and 0.8 form a vector of length 1, so the drag is exactly c.distance long.
    // The press is off the centre to show that the drag is measured from the point of touch.
    s.Drag(Vector2(10.0f + c.distance * 0.6f, 10.0f - c.distance * 0.8f));
    EXPECT_EQ(s.isDrag, c.drags) << c.distance;
    // The direction is a unit vector whatever the distance, clamped at the radius.
    EXPECT_NEAR(s.dir.x, 0.6f, 1e-4f);
    EXPECT_NEAR(s.dir.y, -0.8f, 1e-4f);
    s.EndDrag();
    EXPECT_FALSE(s.isDrag);
    EXPECT_EQ(s.dir, engine::Vector3::zero);
}

// The limit itself already counts as walking: 32.9 does not move the stick, 33.0 does. 250 lies
// far beyond the radius and must give the same direction.
INSTANTIATE_TEST_SUITE_P(Distances, DeadZoneTest,
                         ::testing::Values(DeadZoneCase{32.9f, false}, DeadZoneCase{33.0f, true},
                                           DeadZoneCase{250.0f, true}));

struct SensCase {
    float sens;
    bool on;
    float flickDistance;
};

class DashSensTest : public StickTest, public ::testing::WithParamInterface<SensCase> {};

TEST_P(DashSensTest, DashSensitivitySetsTheFlickDistance) {
    const SensCase& c = GetParam();
    MakeStage();
    JoyStick& s = MakeStick(c.sens);
    EXPECT_EQ(s.isOnDashOption, c.on);
    EXPECT_NEAR(s.dashHandleDis, c.flickDistance, 1e-3f);
    EXPECT_NEAR(JoyStick::DashHandleDistance(kRadius, c.sens), c.flickDistance, 1e-3f);
}

// The distances follow 150 - 149 * sens: 150 at 0, 75.5 at 0.5 and 1 at 1. At 0 the flick is also
// switched off.
INSTANTIATE_TEST_SUITE_P(Sens, DashSensTest,
                         ::testing::Values(SensCase{0.0f, false, 150.0f}, SensCase{0.5f, true, 75.5f},
                                           SensCase{1.0f, true, 1.0f}));

// The dash sensitivity moved on the pause panel's slider reaches the running stick at once: the same
// flick dashes or not by the value just chosen, and 0 turns the flick dash off.
TEST_F(StickTest, TheRunningStageTakesTheDashSliderForTheNextFlick) {
    MakeStage();
    JoyStick& s = MakeStick(0.2f);
    OptionManager* options = nullptr;
    {
        engine::Engine::BuildScope scope;
        engine::GameObject* canvas = content::scenes::MakeCanvas("Canvas");
        options = content::scenes::BuildStageOptions(canvas->transform());
        options->sceneNumber = ScenesManager::kStage;
    }
    StepFrames(1);
    // The slider starts at the value MakeStick stored, so the panel and the stick begin from the
    // same setting.
    ASSERT_FLOAT_EQ(options->dashSlider->value(), 0.2f);
    // The flick distances are 120.2 for 0.2, 30.8 for 0.8, 75.5 for 0.5 and 1 for 1.0. So 90 fails
    // in the first case and dashes in the second, and 34 is enough at full sensitivity.
    const struct {
        float sens;
        float distance;
        bool dashes;
    } cases[] = {{0.2f, 90.0f, false},
                 {0.8f, 90.0f, true},
                 {0.5f, 50.0f, false},
                 {1.0f, 34.0f, true},
                 {0.0f, 100.0f, false}};
    for (const auto& c : cases) {
        options->dashSlider->SetValue(c.sens);
        EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("DashSens", -1.0f), c.sens);
        Flick(Vector2(0.0f, c.distance), 1);
        EXPECT_EQ(s.canDash, c.dashes) << c.sens << " " << c.distance;
        // No hero is spawned here to take up the dash, so the flag is cleared by hand. The 0.6 s
        // that follow outlast both the dash cool-down and the double-tap time, so one flick does
        // not affect the next.
        s.canDash = false;
        StepSeconds(0.6f);
    }
}

TEST_F(StickTest, TheTwoHandLayoutKeepsItsFlickDistanceAndIgnoresDashSens) {
    MakeStage();
    // With one hand, a sensitivity of 1 would bring the distance down to 1. Here it stays at 75,
    // even after the setting is applied again.
    JoyStick& s = MakeStick(1.0f, 1);
    EXPECT_FALSE(s.isOneHand);
    EXPECT_FLOAT_EQ(s.dashHandleDis, 75.0f);
    s.UpdateDashSens();
    EXPECT_FLOAT_EQ(s.dashHandleDis, 75.0f);
}

struct FlickCase {
    const char* name;
    float sens;
    float distance;
    int32_t holdFrames;
    bool coolingDown;
    bool dashes;
};

class FlickTest : public StickTest, public ::testing::WithParamInterface<FlickCase> {};

// At sensitivity 0.5 the flick needs 75.5 units, so 80 is far enough and 70 is not. The hold is
// tested at 7 and 9 frames, which puts the longest allowed time between 0.117 s and 0.15 s.
TEST_P(FlickTest, AQuickFarFlickDashes) {
    const FlickCase& c = GetParam();
    MakeStage();
    JoyStick& s = MakeStick(c.sens);
    // Starts the cool-down directly, so that the flick itself is the same as one that would dash.
    if (c.coolingDown) s.UseDash();
    Flick(Vector2(0.0f, c.distance), c.holdFrames);
    EXPECT_EQ(s.canDash, c.dashes) << c.name;
    if (c.dashes) {
        EXPECT_NEAR(s.dashDir.y, 1.0f, 1e-4f);
    }
}

// At 60 frames a second: 7 frames are 0.117 s, 8 frames 0.133 s, 9 frames 0.15 s.
INSTANTIATE_TEST_SUITE_P(Flicks, FlickTest,
                         ::testing::Values(FlickCase{"quick and far", 0.5f, 80.0f, 7, false, true},
                                           FlickCase{"too short", 0.5f, 70.0f, 1, false, false},
                                           FlickCase{"too slow", 0.5f, 80.0f, 9, false, false},
                                           FlickCase{"during the cool-down", 0.5f, 80.0f, 1, true, false},
                                           FlickCase{"flick switched off", 0.0f, 100.0f, 1, false, false},
                                           FlickCase{"most sensitive", 1.0f, 34.0f, 1, false, true}));

TEST_F(StickTest, TheDashCoolDownEndsAfterHalfASecond) {
    MakeStage();
    JoyStick& s = MakeStick();
    s.UseDash();
    // Still cooling at 0.45 s and over at 0.6 s, so the half second lies between the two checks.
    StepSeconds(0.45f);
    EXPECT_TRUE(s.isDashCool);
    StepSeconds(0.15f);
    EXPECT_FALSE(s.isDashCool);
}

TEST_F(StickTest, ADoubleTapNeedsTheSecondPressWithinThreeTenths) {
    MakeStage();
    JoyStick& s = MakeStick();
    s.Press(Vector2::zero);
    s.EndDrag();
    // Too late for a double tap, but this second press starts a new pair: the third one follows it
    // by 0.2 s and completes it.
    StepSeconds(0.35f);
    s.Press(Vector2::zero);
    EXPECT_FALSE(s.isDoubleClick);
    s.EndDrag();
    StepSeconds(0.2f);
    s.Press(Vector2::zero);
    EXPECT_TRUE(s.isDoubleClick);
}

TEST_F(StickTest, HoldingADoubleTapFiresTheUltimateOnlyWithALivingEnemy) {
    MakeStage(GameMode::Normal, 0);
    SpawnHero();
    JoyStick& s = MakeStick();
    int32_t fired = 0;
    // A counter stands in for the ultimate, so the test sees the stick's decision alone.
    s.CharacterUltimate = [&] { ++fired; };
    s.Press(Vector2::zero);
    s.EndDrag();
    StepFrames(5);
    s.Press(Vector2::zero);
    // Holding the second press would fire the ultimate, but the room has no living enemy: the
    // warning shows, the charges stay at 5 and no cool-down starts.
    StepSeconds(0.2f);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(s.tryUseUltimate);
    EXPECT_TRUE(ui->ultimateWarningText->activeSelf());
    EXPECT_EQ(hero->CurrentUltimateCount(), 5);
    s.EndDrag();
    EXPECT_FALSE(s.isUltimateCool);

    room->livingEnemyCount = 1;
    // Longer than the double-tap time, so the next press begins a new pair instead of completing
    // one with the press before.
    StepSeconds(0.5f);
    s.Press(Vector2::zero);
    s.EndDrag();
    StepFrames(5);
    s.Press(Vector2::zero);
    StepSeconds(0.2f);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(s.tryUseUltimate);
    // Aiming: the hero does not walk, and the drag length picks the aim distance.
    s.Drag(Vector2(0.0f, 70.0f));
    EXPECT_FALSE(s.isDrag);
    EXPECT_TRUE(s.canTargeting);
    EXPECT_NEAR(s.dir.magnitude(), 0.5f, 1e-4f);
    // The aim has two lengths here: a drag of 70 gives 0.5 and a drag of 90 gives the full 1.0.
    s.Drag(Vector2(0.0f, 90.0f));
    EXPECT_NEAR(s.dir.magnitude(), 1.0f, 1e-4f);
    s.EndDrag();
    EXPECT_TRUE(s.isUltimateCool);
}

TEST_F(StickTest, WithSkill73OneChargeIsNotEnough) {
    MakeStage();
    PlayerStatus& h = SpawnHero();
    // A new hero has 5 charges, so taking away 4 leaves one. That is enough until skill 73 is
    // held.
    h.SetCurrentUltimateCount(-4, false);
    EXPECT_TRUE(JoyStick::UltimateReady());
    h.playerSkills[73] = 1;
    EXPECT_FALSE(JoyStick::UltimateReady());
}

// ---- the stick drives the hero ----

TEST_F(StickTest, HoldingTheStickWalksTheHeroAndAFlickDashesIt) {
    MakeStage();
    JoyStick& s = MakeStick();
    PlayerStatus& h = SpawnHero(engine::Vector3(0.0f, 0.0f, 5.0f));
    ASSERT_EQ(controller->joyStick.get(), &s);
    s.Press(Vector2::zero);
    // 50 units are past the dead zone of 33 but short of the flick distance of 75.5, so this drag
    // walks.
    s.Drag(Vector2(50.0f, 0.0f));
    StepSeconds(1.0f);
    EXPECT_EQ(h.state, State::Move);
    EXPECT_GT(heroObject->transform()->position().x, 3.0f);
    EXPECT_NEAR(heroObject->transform()->position().z, 5.0f, 1e-3f);
    s.EndDrag();
    StepFrames(3);
    EXPECT_EQ(h.state, State::Idle);

    StepSeconds(0.5f);
    Flick(Vector2(0.0f, 90.0f), 1);
    // The flick leaves its request on the stick, and the controller needs a frame to turn it into
    // a dash.
    StepFrames(1);
    EXPECT_TRUE(controller->isDash);
    EXPECT_TRUE(s.isDashCool);
    // The dash animation's end event ends it.
    StepSeconds(0.6f);
    EXPECT_FALSE(controller->isDash);
    EXPECT_TRUE(controller->isEndDashAni);
    EXPECT_EQ(h.state, State::Idle);
}

}  // namespace
}  // namespace hero_test

namespace hero_test {
namespace {

TEST_F(StickTest, InTheReadyStateAFlickStillDashesButNoTargetIsSought) {
    MakeStage();
    MakeStick();
    SpawnHero();
    auto* foe = engine::GameObject::Create("Foe");
    foe->tag = "Enemy";
    foe->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 12.0f));
    // A living enemy three units from the hero is in the room, so an empty target means that none
    // was sought, not that there was none to find.
    room->AddEnemy(foe->AddComponent<EnemyStatus>());
    stage->gameState = GameState::Ready;
    Flick(Vector2(90.0f, 0.0f), 1);
    StepFrames(2);
    EXPECT_TRUE(controller->isDash);
    EXPECT_EQ(controller->target.get(), nullptr);
    // The target is checked again after the dash has ended, since its end must not start a search
    // either.
    StepSeconds(0.6f);
    EXPECT_FALSE(controller->isDash);
    EXPECT_EQ(controller->target.get(), nullptr);
    EXPECT_EQ(hero->state, State::Idle);
}

}  // namespace
}  // namespace hero_test
