/*
 * Tests the active skills that heroes fire from the button on the move stick, and the gauge that
 * pays for them. Firing empties the gauge, the skill runs for a set time, and attacks fill the
 * gauge again once it has ended. The gauge is also written to the stored preferences, which
 * outlive a hero, so the tests clear or set the stored value before they spawn one. Several tests
 * loop over heroes on one shared stage, removing each hero before the next is created.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_status.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/ui/text_manager.h"
#include "tests/game/hero/hero_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace hero_test {
namespace {

struct ActiveHero {
    int32_t hero;
    int32_t weapon;
    // The gauge value at which the button becomes usable. It is also the upper limit of the gauge.
    int32_t full;
    float lasts;  // seconds from firing to the normal end
};

// The tests below pick rows by index, for example row 1 for hero 15 and row 4 for hero 20, so new
// rows belong at the end.
constexpr ActiveHero kActiveHeroes[] = {
    {14, 5, 100, 10.0f}, {15, 1, 100, 10.0f}, {16, 3, 150, 22.5f},
    {19, 6, 100, 10.0f}, {20, 2, 100, 10.0f}, {21, 4, 150, 10.0f},
};

// A hero with an active skill, the move stick with its active button, in a fought room.
class ActiveTest : public HeroTest {
protected:
    // The record has to hold the hero, its stars and its weapon before SpawnHero, which comes
    // last. The gauge is read from the preferences, so a test must set or delete the stored value
    // before calling this.
    PlayerStatus& Ready(const ActiveHero& a, int32_t stars = 1) {
        PlayerInfoTestAccess::Edit(*player).currentHeroIdx = a.hero;
        userHeroInfo owned;
        owned.hasHero = true;
        owned.heroIdx = a.hero;
        owned.heroStar = stars;
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[a.hero] = owned;
        SetWeapon(a.weapon);
        for (int32_t i = 0; i < PlayerInfo::kStatusCount; ++i)
            PlayerInfoTestAccess::Status(*player, i)->statusRandomP = 0;
        // The stage, the managers and the stick are built on the first call and reused by later
        // calls in the same test, while each call spawns a new hero.
        if (!stage) {
            MakeStage(GameMode::Normal, 1);
            engine::GameObject::Create("Texts")->AddComponent<TextManager>();
            engine::GameObject::Create("Saves")->AddComponent<InGameSaveManager>();
            engine::GameObject* stickObject = engine::GameObject::Create<engine::RectTransform>("Stick");
            // Kept inactive until its background is assigned, so the stick does not start without
            // it.
            stickObject->SetActive(false);
            stick = stickObject->AddComponent<JoyStick>();
            stick->background = engine::GameObject::Create<engine::RectTransform>("Background")
                                    ->GetComponent<engine::RectTransform>();
            stickObject->SetActive(true);
        }
        stage->gameState = GameState::Start;
        return SpawnHero(engine::Vector3::zero);
    }

    // The frame after Destroy lets the removal take effect, so the old hero is gone before the
    // next Ready spawns another.
    void Dismiss() {
        engine::Destroy(heroObject);
        StepFrames(1);
    }

    int32_t Gauge(PlayerStatus& s, int32_t hero) { return *s.ActiveGauge(hero); }

    JoyStick* stick = nullptr;
};

TEST_F(ActiveTest, ANewRunStartsReadyAndFiringSpendsTheGaugeUntilTheActiveEnds) {
    for (const ActiveHero& a : kActiveHeroes) {
        // Without a stored value the gauge starts full. A value left over from an earlier run
        // would be continued instead.
        engine::PlayerPrefs::DeleteKey(PlayerStatus::ActiveGaugeKey(a.hero));
        PlayerStatus& s = Ready(a);
        EXPECT_EQ(Gauge(s, a.hero), a.full) << a.hero;
        EXPECT_TRUE(stick->activeButtonUsable) << a.hero;
        stick->TouchActiveButton();
        EXPECT_TRUE(controller->isOnHeroActive) << a.hero;
        EXPECT_EQ(Gauge(s, a.hero), 0);
        // The default of -1 tells a stored zero from a missing key, which would count as a new run
        // and start full.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerStatus::ActiveGaugeKey(a.hero), -1), 0);
        EXPECT_FALSE(stick->activeButtonUsable);
        // Checks half a second on either side of the end: a skill of 10 seconds still runs at 9.5
        // and is over at 10.5.
        StepSeconds(a.lasts - 0.5f);
        EXPECT_TRUE(controller->isOnHeroActive) << a.hero;
        StepSeconds(1.0f);
        EXPECT_FALSE(controller->isOnHeroActive) << a.hero;
        EXPECT_EQ(Gauge(s, a.hero), 0);
        Dismiss();
    }
}

TEST_F(ActiveTest, ThePressWaitsForTheRoomToStart) {
    PlayerStatus& s = Ready(kActiveHeroes[1]);
    // Must come after Ready, which sets the state to Start itself.
    stage->gameState = GameState::Ready;
    stick->TouchActiveButton();
    EXPECT_FALSE(controller->isOnHeroActive);
    EXPECT_EQ(Gauge(s, 15), 100);
}

TEST_F(ActiveTest, MeleeGaugeNeedsAHundredSwingsOrFiftyLandingsAndIgnoresHitsWhileRunning) {
    for (const bool jump : {false, true}) {
        engine::PlayerPrefs::DeleteKey("Active15");
        PlayerStatus& s = Ready(kActiveHeroes[1]);
        stick->TouchActiveButton();
        s.UpdateHeroActive15(jump);
        EXPECT_EQ(Gauge(s, 15), 0);
        StepSeconds(10.5f);
        // A swing adds 1 and a landing adds 2, so the gauge of 100 takes 100 swings or 50
        // landings. One short of that it stands at 99 or at 49 * 2 = 98.
        const int32_t needed = jump ? 50 : 100;
        for (int32_t k = 1; k < needed; ++k) s.UpdateHeroActive15(jump);
        EXPECT_FALSE(stick->activeButtonUsable);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Active15", -1), jump ? 98 : 99);
        s.UpdateHeroActive15(jump);
        EXPECT_TRUE(stick->activeButtonUsable);
        EXPECT_EQ(Gauge(s, 15), 100);
        Dismiss();
    }
}

TEST_F(ActiveTest, EveryShotOfOneAttackCountsOnceTowardsTheGauge) {
    for (const ActiveHero& a : {kActiveHeroes[0], kActiveHeroes[2]}) {
        engine::PlayerPrefs::SetInt(PlayerStatus::ActiveGaugeKey(a.hero), 10);
        PlayerStatus& s = Ready(a);
        // The index stands for one attack. Three reports with the same index raise the gauge from
        // 10 to 11 just once, and a report with a fresh index takes it to 12.
        const int32_t id = s.GetCheckArrIdx();
        for (int32_t k = 0; k < 3; ++k) {
            if (a.hero == 14)
                s.UpdateHeroActive14(id);
            else
                s.UpdateHeroActive16(id);
        }
        EXPECT_EQ(Gauge(s, a.hero), 11) << a.hero;
        const int32_t next = s.GetCheckArrIdx();
        EXPECT_NE(next, id);
        if (a.hero == 14)
            s.UpdateHeroActive14(next);
        else
            s.UpdateHeroActive16(next);
        EXPECT_EQ(Gauge(s, a.hero), 12);
        Dismiss();
    }
}

TEST_F(ActiveTest, AResumedRunContinuesItsStoredGaugeHeldToItsRange) {
    struct Case {
        int32_t stored, gauge;
        bool ready;
    };
    // Hero 16 has a full gauge of 150, so a stored 400 is cut to 150 and is ready, -3 is raised to
    // 0, and 57 passes unchanged.
    const Case cases[] = {{57, 57, false}, {-3, 0, false}, {400, 150, true}};
    for (const Case& c : cases) {
        engine::PlayerPrefs::SetInt("Active16", c.stored);
        PlayerStatus& s = Ready(kActiveHeroes[2]);
        EXPECT_EQ(Gauge(s, 16), c.gauge) << c.stored;
        EXPECT_EQ(stick->activeButtonUsable, c.ready) << c.stored;
        Dismiss();
    }
}

TEST_F(ActiveTest, Hero19DyingDuringItsActiveLosesTheEvasionAtOnce) {
    PlayerStatus& s = Ready(kActiveHeroes[3]);
    const int32_t evasion = s.EvasionRate;
    stick->TouchActiveButton();
    EXPECT_EQ(s.EvasionRate, evasion + 30);
    s.isRubyResurrection = false;
    s.isHitCor = false;
    s.Damaged(1, 100000000, 4, true, false, false);
    EXPECT_FALSE(s.living);
    EXPECT_FALSE(controller->isOnHeroActive);
    // No frame is stepped after the hit, so the evasion is taken back within the call that kills
    // the hero and not by the skill's timer.
    EXPECT_EQ(s.EvasionRate, evasion);
}

TEST_F(ActiveTest, Hero20AddsAnUltimateChargeAndDoublesItsAttackForTenSeconds) {
    PlayerStatus& s = Ready(kActiveHeroes[4]);
    // Spending two charges first leaves room for the one that the skill adds.
    s.SetCurrentUltimateCount(-2, false);
    const int32_t charges = s.CurrentUltimateCount();
    const int32_t attack = s.Damage;
    stick->TouchActiveButton();
    EXPECT_EQ(s.CurrentUltimateCount(), charges + 1);
    // The skill adds 100 points to a percentage of 120 and does not double the final value: an
    // attack of 1200 becomes 2200, not 2400. Multiplying before dividing keeps the integer result
    // exact.
    EXPECT_EQ(s.Damage, attack * 220 / 120);
    StepSeconds(10.5f);
    EXPECT_EQ(s.Damage, attack);
}

}  // namespace
}  // namespace hero_test
