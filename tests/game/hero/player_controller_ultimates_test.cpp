/*
 * Checks the hero's ultimates from the held aim to the last hit, and the two-handed dash.
 * UltimateTest builds a stage with a move stick: holding the aim slows the game, and the frame
 * after the release spends the charges and sets off the ultimate. The strikes themselves are
 * called directly on the controller, once it has been given the room's enemies. UltimateObjectTest
 * works on the falling and flying objects alone, showing them, letting time pass and reading the
 * hits that the enemies recorded.
 */
#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_ultimates.h"
#include "tests/game/hero/hero_battle_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace hero_test {
namespace {

using State = CharacterStatus::CharacterState;

// A battle with the move stick wired to the hero, so that an aim can be held and released.
class UltimateTest : public HeroBattleTest {
protected:
    // The hero's record, the hand setting and the weapon are written before the stage and the hero
    // are made. In here hero is the index passed in and hides the fixture's member of that name.
    void Begin(int32_t weaponType, int32_t hero = 0, int32_t stars = 0, bool twoHand = false) {
        PlayerInfoTestAccess::Edit(*player).currentHeroIdx = hero;
        userHeroInfo info;
        info.hasHero = true;
        info.heroStar = stars;
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[static_cast<size_t>(hero)] = info;
        engine::PlayerPrefs::SetInt("IsOffOneHand", twoHand ? 1 : 0);
        SetWeapon(weaponType);
        MakeStage(GameMode::Normal, 0);
        // The frame loop is held, so that the hero attacks nothing on its own.
        ui->isOnPausePanel = true;
        engine::GameObject* background = engine::GameObject::Create<engine::RectTransform>("Background");
        engine::GameObject* stickObject = engine::GameObject::Create<engine::RectTransform>("Stick");
        // The stick is hidden while it is put together and shown only once its background is set,
        // so nothing that runs on being shown meets an empty background.
        stickObject->SetActive(false);
        stick = stickObject->AddComponent<JoyStick>();
        stick->background = background->GetComponent<engine::RectTransform>();
        stickObject->SetActive(true);
        SpawnHero(engine::Vector3::zero);
    }

    // Holds the aim, lets `frames` frames pass, and releases it.
    void Aim(int32_t frames) {
        stick->tryUseUltimate = true;
        controller->UseUltimate();
        StepFrames(frames);
        stick->tryUseUltimate = false;
        StepFrames(1);
    }

    // Hands the strikes their list of enemies. Tests call it after adding the enemies, so that the
    // list is complete.
    void UseEnemiesOfTheRoom() { controller->enemy = *stage->GetCurrentStageEnemyList(); }

    JoyStick* stick = nullptr;
};

TEST_F(UltimateTest, AimingRunsTheGameAtATenthAndTheReleaseSpendsACharge) {
    Begin(1);
    AddEnemy("Foe", engine::Vector3(3.0f, 0.0f, 0.0f));
    const int32_t charges = hero->CurrentUltimateCount();
    stick->tryUseUltimate = true;
    controller->UseUltimate();
    StepFrames(3);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    EXPECT_TRUE(controller->useUltimate);
    // Aiming alone costs nothing; the charge goes at the release.
    EXPECT_EQ(hero->CurrentUltimateCount(), charges);
    // Released without moving the stick: towards the nearest living enemy found at the start.
    stick->tryUseUltimate = false;
    StepFrames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(hero->CurrentUltimateCount(), charges - 1);
    EXPECT_TRUE(hero->isUltimateInvincibilityCor);
    // The only enemy stands on the x axis, so both the aim and the hero's facing must point along
    // +x.
    EXPECT_NEAR(controller->ultimateDir.normalized().x, 1.0f, 1e-4f);
    EXPECT_GT(heroObject->transform()->forward().x, 0.99f);
}

TEST_F(UltimateTest, ADeadHeroCannotStartAnUltimate) {
    Begin(3);
    hero->living = false;
    controller->UseUltimate();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(controller->useUltimate);
}

TEST_F(UltimateTest, SkillSeventyThreeSpendsTwoChargesAndReachesFurther) {
    Begin(1);
    Learn(73);
    // The enemy is 4.5 + 0.5 + 1.4 = 6.4 away: radius, enemy width and a stretch that only the
    // skill can bridge. Without it the reach would end at 5.0.
    RecordingEnemy* far = AddEnemy("Far", engine::Vector3(4.5f + 0.5f + 1.4f, 0.0f, 0.0f));
    const int32_t charges = hero->CurrentUltimateCount();
    Aim(1);
    EXPECT_EQ(hero->CurrentUltimateCount(), charges - 2);
    UseEnemiesOfTheRoom();
    controller->SwordUltimateAttack();
    EXPECT_EQ(far->hits.size(), 1u);
}

struct ReachCase {
    int32_t hero;
    int32_t stars;
    int32_t weapon;
    float radius;
};

class UltimateReachTest : public UltimateTest, public ::testing::WithParamInterface<ReachCase> {};

// The enemies stand 0.05 inside and outside of radius plus width, on opposite sides of the hero.
// For a radius of 7.0 that is 7.45 in front and 7.55 behind.
TEST_P(UltimateReachTest, SlashAndWhirlwindReachTheirRadiusPlusTheEnemysWidth) {
    const ReachCase c = GetParam();
    Begin(c.weapon, c.hero, c.stars);
    hero->Damage = 1000;
    hero->UltimageDamage = 30;
    RecordingEnemy* inside = AddEnemy("Inside", engine::Vector3(0.0f, 0.0f, c.radius + 0.5f - 0.05f));
    RecordingEnemy* outside = AddEnemy("Outside", engine::Vector3(0.0f, 0.0f, -(c.radius + 0.5f + 0.05f)));
    UseEnemiesOfTheRoom();
    if (c.weapon == 1)
        controller->SwordUltimateAttack();
    else
        controller->WhirlwindAttack();
    ASSERT_EQ(inside->hits.size(), 1u);
    EXPECT_TRUE(outside->hits.empty());
    const RecordingEnemy::Hit& hit = inside->hits[0];
    EXPECT_EQ(hit.code, 7);
    // Equal to half of Damage plus UltimageDamage: 1000 / 2 + 30.
    EXPECT_EQ(hit.damage, 530);
    EXPECT_FALSE(hit.critical);
    EXPECT_FLOAT_EQ(hit.factor, hero->UltimateDamageFactor * (c.weapon == 1 ? 1.7f : 0.9f));
}

// Hero 20 reaches 7.0 with five stars but 4.5 with four, so the longer reach depends on the stars
// as well as on the hero.
INSTANTIATE_TEST_SUITE_P(Heroes, UltimateReachTest,
                         ::testing::Values(ReachCase{1, 5, 1, 4.5f}, ReachCase{20, 5, 1, 7.0f},
                                           ReachCase{20, 4, 1, 4.5f}, ReachCase{18, 5, 1, 6.3f},
                                           ReachCase{13, 5, 2, 4.6f}, ReachCase{20, 5, 2, 7.0f},
                                           ReachCase{0, 0, 2, 3.5f}));

// The spin moves at about 3 units a second until the fifth strike sets the end flag. By then the
// hero is at x = 3, some 3.6 from the enemy, still within 3.5 plus its width of 0.5.
TEST_F(UltimateTest, WhirlwindHitsFiveTimesAndTravelsUntilTheFifth) {
    Begin(2);
    RecordingEnemy* foe = AddEnemy("Foe", engine::Vector3(0.0f, 0.0f, 2.0f));
    UseEnemiesOfTheRoom();
    controller->whirlwindDir = engine::Vector3(1.0f, 0.0f, 0.0f);
    controller->StartWhirlwind();
    const float x0 = heroObject->transform()->position().x;
    StepSeconds(1.0f);
    EXPECT_NEAR(heroObject->transform()->position().x - x0, 3.0f, 0.15f);
    for (int32_t k = 0; k < 5; ++k) controller->WhirlwindAttack();
    EXPECT_EQ(foe->hits.size(), 5u);
    EXPECT_TRUE(controller->isEndWhirlwind);
    // The move already asked of the next physics step still lands; nothing after it.
    StepFrames(3);
    const float stopped = heroObject->transform()->position().x;
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(heroObject->transform()->position().x, stopped);
}

TEST_F(UltimateTest, TwoHandDashIgnoresPressesItCannotTake) {
    Begin(1, 0, 0, true);
    struct Case {
        const char* name;
        bool dashing, jumping, cooling;
    };
    // One obstacle at a time, with the other two lifted, so each is shown to block the dash by
    // itself. The state is reset to Idle in each round to keep the rounds apart.
    for (const Case c : {Case{"during the dash animation", true, false, false},
                         Case{"during a jump attack", false, true, false},
                         Case{"during the cool-down", false, false, true}}) {
        SCOPED_TRACE(c.name);
        controller->isEndDashAni = !c.dashing;
        controller->jumpAttackCoroutine = c.jumping;
        stick->isDashCool = c.cooling;
        hero->state = State::Idle;
        controller->StartDash();
        EXPECT_EQ(hero->state, State::Idle);
    }
    controller->isEndDashAni = true;
    controller->jumpAttackCoroutine = false;
    stick->isDashCool = false;
    const engine::Vector3 from = heroObject->transform()->position();
    controller->StartDash();
    EXPECT_EQ(hero->state, State::Dash);
    StepFrames(10);
    // With the stick at rest the dash follows the hero's facing.
    EXPECT_GT((heroObject->transform()->position() - from).magnitude(), 0.5f);
}

// ---- the ultimate objects ----

class UltimateObjectTest : public HeroBattleTest {
protected:
    template <typename T>
    T& Make(const char* path, engine::Vector3 at) {
        engine::GameObject* object =
            engine::Instantiate(*engine::Resources::LoadPrefab(path), at, engine::Quaternion::identity);
        object->SetActive(false);
        made = object;
        return *object->GetComponent<T>();
    }
    engine::GameObject* made = nullptr;
};

TEST_F(UltimateObjectTest, ArrowRainFallsTenTimesAndRestartsWhenShownAgain) {
    Spawn(3);
    RecordingEnemy* foe = AddEnemy("Foe", engine::Vector3(3.0f, 0.0f, 0.0f));
    RecordingEnemy* jumping = AddEnemy("Jumping", engine::Vector3(-3.0f, 0.0f, 0.0f));
    jumping->state = State::Jump;
    RecordingEnemy* far = AddEnemy("Far", engine::Vector3(0.0f, 0.0f, 5.0f));
    Make<BowUltimate>("Ultimate/2", engine::Vector3::zero);
    foe->hits.clear();  // the template's copy starts shown
    made->SetActive(true);
    EXPECT_EQ(foe->hits.size(), 1u);  // the first volley at once
    // Four volleys by 0.9 s and ten by 2.4 s fit a gap of a quarter second: 0, 0.25, 0.5 and 0.75
    // for the first four, and 2.25 for the tenth.
    StepSeconds(0.9f);
    EXPECT_EQ(foe->hits.size(), 4u);
    // Shown again while falling: ten fresh volleys.
    made->SetActive(false);
    made->SetActive(true);
    StepSeconds(2.4f);
    // Showing it again starts a full ten and does not just finish the six that were left.
    EXPECT_EQ(foe->hits.size(), 4u + 10u);
    // The object outlasts its last volley for a moment and hides itself later.
    EXPECT_TRUE(made->activeSelf());
    StepSeconds(0.7f);
    EXPECT_FALSE(made->activeSelf());
    EXPECT_TRUE(jumping->hits.empty());
    EXPECT_TRUE(far->hits.empty());
    EXPECT_EQ(foe->hits[0].code, 7);
}

TEST_F(UltimateObjectTest, NovaAlwaysCritsAndMeteorNever) {
    Spawn(5);
    RecordingEnemy* foe = AddEnemy("Foe", engine::Vector3(2.0f, 0.0f, 0.0f));
    Make<WandUltimate>("Ultimate/4", engine::Vector3::zero);
    made->SetActive(true);
    StepSeconds(5.1f);
    ASSERT_EQ(foe->hits.size(), 3u);
    for (const auto& hit : foe->hits) {
        EXPECT_TRUE(hit.critical);
        EXPECT_EQ(hit.code, 2);
    }
    EXPECT_FALSE(made->activeSelf());
    // Emptied so that the single hit counted below belongs to the meteor and not to the nova.
    foe->hits.clear();
    Make<MeteorUltimate>("Ultimate/5", engine::Vector3::zero);
    made->SetActive(true);
    StepSeconds(2.1f);
    ASSERT_EQ(foe->hits.size(), 1u);
    EXPECT_FALSE(foe->hits[0].critical);
    EXPECT_FLOAT_EQ(foe->hits[0].factor, hero->UltimateDamageFactor * 6.0f);
    EXPECT_FALSE(made->activeSelf());
}

TEST_F(UltimateObjectTest, VolleyHiddenEarlyKeepsItsFlownTime) {
    Spawn(4);
    CrossbowUltimate& volley = Make<CrossbowUltimate>("Ultimate/3", engine::Vector3::zero);
    made->SetActive(true);
    StepSeconds(1.0f);
    made->SetActive(false);
    EXPECT_NEAR(volley.calcTime, 1.0f, 0.05f);
    // The second showing goes on from 1.0 s. From zero, 0.6 s would not finish the flight, which
    // was still under way after a whole second; at its end the time goes back to 0.
    made->SetActive(true);
    StepSeconds(0.6f);
    EXPECT_FALSE(made->activeSelf());
    EXPECT_FLOAT_EQ(volley.calcTime, 0.0f);
}

}  // namespace
}  // namespace hero_test
