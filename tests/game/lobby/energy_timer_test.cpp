// The lobby's energy regeneration and the energy-advert countdown under a fake device clock. Both read
// the server's clock of the player record (the server time of the login plus the time run since), so a
// device clock moved forward changes nothing.
#include "game/lobby/energy_timer.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "game/account/record/record_screen_hooks.h"
#include "tests/game/lobby/lobby_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace lobby_test {
namespace {

test_support::WorldOptions StandingClock() {
    test_support::WorldOptions options;
    options.clockFollowsFrames = false;
    return options;
}

class EnergyTimerTest : public LobbyTest {
protected:
    EnergyTimerTest() : LobbyTest(StandingClock()) {
        BuildLobby();
        StepFrames(1);
    }

    // The countdown starts with this energy and the regeneration step started `ago` before now; its first
    // tick runs inside the call.
    void StartWith(int32_t energy, engine::TimeSpan ago) {
        PlayerInfoTestAccess::Edit(*player).userEnergy = energy;
        PlayerInfoTestAccess::Edit(*player).countStartTime = player->ServerNow() - ago;
        timer().StartTimer();
    }
    EnergyTimer& timer() { return *lobby->energyTimer; }
    // Frames of about a second and a quarter: one tick of the countdown, never two.
    void NextTick() { StepSeconds(1.25f); }
};

TEST_F(EnergyTimerTest, FullEnergyAtLobbyStartRunsNoCountdown) {
    EXPECT_EQ(player->Record().userEnergy, 20);
    EXPECT_FALSE(timer().running());
    EXPECT_EQ(timer().shownText, "");
    StartWith(20, engine::TimeSpan::FromMinutes(30));
    EXPECT_FALSE(timer().running());
    EXPECT_EQ(player->Record().userEnergy, 20);
}

TEST_F(EnergyTimerTest, LastPointArrivesAndTheCountdownEndsOnTheNextTick) {
    StartWith(19, engine::TimeSpan::FromSeconds(11 * 60 + 30));
    EXPECT_EQ(timer().shownText, "00 : 30");
    StepSeconds(28.5f);
    EXPECT_EQ(player->Record().userEnergy, 19);
    ASSERT_TRUE(RunUntil([&] { return player->Record().userEnergy == 20; }, 180));
    EXPECT_TRUE(timer().running());
    ASSERT_TRUE(RunUntil([&] { return !timer().running(); }, 70));
    EXPECT_EQ(timer().shownText, "");
    EXPECT_EQ(player->Record().userEnergy, 20);
}

TEST_F(EnergyTimerTest, EachTickAddsAtMostOnePointAndMovesTheStepStartOn) {
    // Half a second off the whole seconds, so that a tick a frame late still shows the same text.
    const engine::TimeSpan ago = engine::TimeSpan::FromSeconds(25 * 60 + 0.5);
    const engine::DateTime start = player->ServerNow() - ago;
    StartWith(10, ago);
    EXPECT_EQ(player->Record().userEnergy, 11);
    EXPECT_EQ(player->Record().countStartTime, start + engine::TimeSpan::FromMinutes(12));
    NextTick();
    EXPECT_EQ(player->Record().userEnergy, 12);
    EXPECT_EQ(player->Record().countStartTime, start + engine::TimeSpan::FromMinutes(24));
    // A minute and a half second of the 25 minutes, and the second since, are spent of the next step.
    EXPECT_EQ(timer().shownText, "10 : 58");
    NextTick();
    EXPECT_EQ(player->Record().userEnergy, 12);
    EXPECT_EQ(timer().shownText, "10 : 57");
}

// A span over an hour counts as its total minutes: one hour and five minutes is past a step.
TEST_F(EnergyTimerTest, SpansCompareTotalMinutes) {
    StartWith(15, engine::TimeSpan::FromMinutes(65));
    EXPECT_EQ(player->Record().userEnergy, 16);
    EXPECT_EQ(timer().shownText, "00 : 00");
}

TEST_F(EnergyTimerTest, DeviceClockMovedForwardRegeneratesNothing) {
    StartWith(12, engine::TimeSpan::FromSeconds(2 * 60 + 0.5));
    EXPECT_EQ(timer().shownText, "09 : 59");
    world().clock().AdvanceSeconds(6 * 3600.0);
    NextTick();
    EXPECT_EQ(player->Record().userEnergy, 12);
    EXPECT_EQ(timer().shownText, "09 : 58");
}

TEST_F(EnergyTimerTest, AStepStartInTheFutureShowsAWholeStep) {
    StartWith(5, -engine::TimeSpan::FromMinutes(90));
    EXPECT_EQ(player->Record().userEnergy, 5);
    EXPECT_EQ(timer().shownText, "12 : 00");
}

TEST_F(EnergyTimerTest, StartTimerThroughTheRecordHook) {
    PlayerInfoTestAccess::Edit(*player).userEnergy = 15;
    PlayerInfoTestAccess::Edit(*player).countStartTime = player->ServerNow();
    RecordScreenHooks::startEnergyTimer();
    EXPECT_TRUE(timer().running());
    EXPECT_EQ(timer().shownText, "12 : 00");
}

TEST(EnergyTimerText, SpansAreClampedToTheStep) {
    const engine::TimeSpan step = engine::TimeSpan::FromMinutes(12);
    struct Case {
        double seconds;
        const char* text;
    };
    for (const Case c : {Case{-5, "00 : 00"}, Case{0, "00 : 00"}, Case{59.9, "00 : 59"}, Case{61, "01 : 01"},
                         Case{720, "12 : 00"}, Case{4000, "12 : 00"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(EnergyTimer::SpanText(engine::TimeSpan::FromSeconds(c.seconds), step), c.text);
    }
}

// ---- the energy-advert countdown ----

class AdTimerTest : public LobbyTest {
protected:
    AdTimerTest() : LobbyTest(StandingClock()) {}
};

TEST_F(AdTimerTest, OneSecondAfterAnAdvertShowsFourFiftyNineAndEndsAtZero) {
    PlayerInfoTestAccess::Edit(*player).lastAdsTime = player->ServerNow() - engine::TimeSpan::FromSeconds(1);
    BuildLobby();
    EXPECT_TRUE(lobby->isAdTimer);
    EXPECT_EQ(lobby->adTimerText, "04 : 59");
    lobby->energy_ads_ok = engine::GameObject::Create("Ads Ready");
    lobby->energy_ads_no = engine::GameObject::Create("Ads Not Ready");
    StepSeconds(290.0f);
    EXPECT_TRUE(lobby->isAdTimer);
    ASSERT_TRUE(RunUntil([&] { return !lobby->isAdTimer; }, 60 * 20));
    // It ends once less than a second is left of the five minutes (minutes and seconds shown are both 0),
    // not a second before.
    EXPECT_GE(engine::Time::realtimeSinceStartup(), 298.0f);
    EXPECT_LE(engine::Time::realtimeSinceStartup(), 299.5f);
    EXPECT_EQ(lobby->adTimerText, "");
    // No advert can be shown here: the button says so.
    EXPECT_FALSE(lobby->energy_ads_ok->activeSelf());
    EXPECT_TRUE(lobby->energy_ads_no->activeSelf());
}

// The energy purchase by advert starts the countdown from its reply's advert time. Only the five minutes
// after a past advert count down; an advert time in the future ends the countdown at once, as at the
// lobby start, instead of standing at "05 : 00". Less than a second left shows minutes and seconds of 0:
// the countdown has ended.
TEST_F(AdTimerTest, TheCountdownOfAPurchaseRunsOnlyInTheFiveMinutesAfterTheAdvert) {
    BuildLobby();
    ASSERT_FALSE(lobby->isAdTimer);
    struct Case {
        double secondsSince;
        bool running;
        const char* text;
    };
    const Case cases[] = {{-180.0, false, ""},     {-0.5, false, ""},        {0.0, true, "05 : 00"},
                          {10.0, true, "04 : 50"}, {299.0, true, "00 : 01"}, {299.5, false, ""},
                          {300.0, false, ""},      {3600.0, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsSince);
        PlayerInfoTestAccess::Edit(*player).lastAdsTime =
            player->ServerNow() - engine::TimeSpan::FromSeconds(c.secondsSince);
        RecordScreenHooks::startAdTimer();
        EXPECT_EQ(lobby->isAdTimer, c.running);
        EXPECT_EQ(lobby->adTimerText, c.text);
    }
    // A future advert time never leaves a countdown behind, however long the lobby waits.
    PlayerInfoTestAccess::Edit(*player).lastAdsTime = player->ServerNow() + engine::TimeSpan::FromMinutes(3);
    RecordScreenHooks::startAdTimer();
    StepSeconds(3.0f);
    EXPECT_FALSE(lobby->isAdTimer);
    EXPECT_EQ(lobby->adTimerText, "");
}

}  // namespace
}  // namespace lobby_test
