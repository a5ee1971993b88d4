// The local backend's launches of the modes other than the chapter run, sent by the client's own start
// requests over loopback: the server takes the energy, today's entries and the rubies of paid entries,
// refuses what the account cannot pay for, and remembers the launch for the mode's result.
#include <functional>
#include <string>

#include "game/backend_api/server_function.h"
#include "tests/game/account/backend/loopback_backend_fixture.h"
#include "tools/local_backend/local_backend.h"

namespace {

using nlohmann::ordered_json;

// Launches events, towers, raids, side stories and a chapter run, and checks what each start takes
// from the stored record and which launch the backend remembers. Tests set balances and entry
// counts with Change, and mark a season pass entry as used through the store where a paid entry is
// wanted. Energy depends on the clock, so a low balance needs a fresh "energy_date" or time would
// refill it before the check. The rules for regeneration and for the day change are also tested
// directly on small hand-made records with fixed dates.
class LaunchRequestsTest : public backend_test::LoopbackBackendTest {
protected:
    LaunchRequestsTest() {
        Connect("launch_requests_");
        user = SignUpAndLogIn("Climber", "device-L");
    }

    // Gives a copy of the stored record, the server's side; player->Record() is the client's own
    // view of the same account.
    ordered_json Record() {
        return backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.FindByIndex(user)->record; });
    }
    // Replaces the stored record behind the client's back: the client's numbers stay as they were
    // until a reply updates them.
    void Change(const std::function<void(ordered_json&)>& change) {
        backend.WithStore([&](local_backend::BackendStore& store) {
            ordered_json record = store.FindByIndex(user)->record;
            change(record);
            return store.SetRecord(user, record);
        });
    }
    // The cast is not checked at run time, so `server` must really point to a ServerFunctionGame.
    auto* Game() { return static_cast<ServerFunctionGame*>(server); }

    int32_t user = 0;
};

// One day of the gold event: the free entry, the pass's extra entry, two paid entries, then none; each
// accepted start takes 10 energy.
TEST_F(LaunchRequestsTest, EventEntriesOfOneDay) {
    ASSERT_TRUE(started);
    // 100 is above the full mark of 20, so no regeneration disturbs the energy counted below. 250
    // rubies cover two paid entries at 100 each.
    Change([](ordered_json& r) {
        r["energy"] = 100;
        r["ruby"] = 250;
    });
    // The reply, then the values the record must hold after that start.
    struct Step {
        const char* code;
        int64_t count;
        int64_t ruby;
        int64_t energy;
    };
    // The second start uses the pass's entry, which leaves event_1 at 1; only the free and the
    // paid entries raise it. The fifth gets "END", not "RUBY", although 50 rubies could not pay
    // either: the day's limit is checked first.
    const Step steps[] = {
        {"OK", 1, 250, 90}, {"OK", 1, 250, 80}, {"OK", 2, 150, 70}, {"OK", 3, 50, 60}, {"END", 3, 50, 60},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.count);
        // The mode number is read as two digits: 11 is event 1 and is counted in event_1, 12 is
        // event 2, 22 tower 2 and 32 raid 2.
        EXPECT_EQ(Request([&](auto cb) { Game()->Game_Start_Event(user, 11, cb); }), s.code);
        const ordered_json record = Record();
        EXPECT_EQ(record["event_1"], s.count);
        EXPECT_EQ(record["ruby"], s.ruby);
        EXPECT_EQ(record["energy"], s.energy);
    }
    EXPECT_EQ(player->Record().userEnergy, 60);
    EXPECT_EQ(backend.LastLaunch(user), std::optional<std::string>("event_1"));
}

TEST_F(LaunchRequestsTest, EventRefusalsChangeNothing) {
    ASSERT_TRUE(started);
    struct Case {
        const char* name;
        int64_t energy;
        int64_t count;
        int64_t ruby;
        const char* code;
    };
    // Each case lacks exactly one thing by one: 9 energy where 10 are needed, or 99 rubies where
    // 100 are.
    const Case cases[] = {
        {"nine energy", 9, 0, 500, "NEED"},
        {"paid entry without rubies", 50, 1, 99, "RUBY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Change([&](ordered_json& r) {
            r["energy"] = c.energy;
            // With an old date the server would first give points back, and 9 energy would no
            // longer be too little.
            r["energy_date"] = local_backend::LocalBackend::ServerZoneNow();  // just spent
            r["event_2"] = c.count;
            r["ruby"] = c.ruby;
        });
        // The pass's extra entry taken, so a second entry is a paid one.
        backend.WithStore([&](local_backend::BackendStore& store) {
            local_backend::SeasonPassState pass = *store.SeasonPassOf(user, 1);
            // Bit 2 marks event 2's pass entry as taken; the or keeps the other flags of the day.
            pass.dailyFlags |= 1 << 2;
            return store.SetSeasonPass(user, 1, pass);
        });
        const ordered_json before = Record();
        EXPECT_EQ(Request([&](auto cb) { Game()->Game_Start_Event(user, 12, cb); }), c.code);
        // Comparing the whole record also covers the entry count and "energy_date", not just the
        // balances.
        EXPECT_EQ(Record(), before);
        // The check answers alike, and takes nothing either.
        EXPECT_EQ(Request([&](auto cb) { Game()->Game_Start_Check(user, 12, cb); }), c.code);
    }
    // A refused start must not be remembered, or a result could later be matched to a run that
    // never began.
    EXPECT_FALSE(backend.LastLaunch(user));
}

TEST_F(LaunchRequestsTest, TowerTakesTheDailyEntryThenThePassEntry) {
    ASSERT_TRUE(started);
    EXPECT_EQ(Request([&](auto cb) { Game()->Game_Start_Check(user, 22, cb); }), "OK");
    EXPECT_EQ(Request([&](auto cb) { Game()->Ranking_Top_Start(user, 2, cb); }), "OK");
    EXPECT_EQ(Request([&](auto cb) { Game()->Ranking_Top_Start(user, 2, cb); }), "OK");
    // Unlike the events, the tower counts the pass's entry in the same field, so two starts give
    // 2. The check before them used up nothing, and the energy stays at 20 because a tower start
    // costs none.
    EXPECT_EQ(Record()["top_2"], 2);
    EXPECT_EQ(Record()["energy"], 20);
    EXPECT_EQ(Request([&](auto cb) { Game()->Game_Start_Check(user, 22, cb); }), "END");
    EXPECT_EQ(Request([&](auto cb) { Game()->Ranking_Top_Start(user, 2, cb); }), "END");
    EXPECT_EQ(Record()["top_2"], 2);
    EXPECT_EQ(backend.LastLaunch(user), std::optional<std::string>("top_2"));
}

TEST_F(LaunchRequestsTest, RaidKindIsSentOneHigherAndPaidEntriesTakeRubies) {
    ASSERT_TRUE(started);
    // The free entry is used here and the pass's entry just below, so the next one must be paid;
    // 100 rubies buy exactly one.
    Change([](ordered_json& r) {
        r["raid_cnt_2"] = 1;
        r["ruby"] = 100;
    });
    backend.WithStore([&](local_backend::BackendStore& store) {
        local_backend::SeasonPassState pass = *store.SeasonPassOf(user, 1);
        pass.dailyFlags |= 1 << 4;
        return store.SetSeasonPass(user, 1, pass);
    });
    // "OK2" is the check's answer when the entry it allows would cost rubies. The check names the
    // raid 32, while the start below passes 1 for the same raid.
    EXPECT_EQ(Request([&](auto cb) { Game()->Game_Start_Check(user, 32, cb); }), "OK2");
    EXPECT_EQ(Request([&](auto cb) { Game()->Ranking_Raid_Start(user, 1, cb); }), "OK");
    EXPECT_EQ(Record()["raid_cnt_2"], 2);
    EXPECT_EQ(Record()["ruby"], 0);
    // raid_cnt belongs to the other raid kind; a change here would mean the kind was sent without
    // the added one.
    EXPECT_EQ(Record()["raid_cnt"], 0);
    // "RUBY", not "END": a further paid entry is still open today, and only the price is missing.
    EXPECT_EQ(Request([&](auto cb) { Game()->Ranking_Raid_Start(user, 1, cb); }), "RUBY");
    EXPECT_EQ(backend.LastLaunch(user), std::optional<std::string>("raid_2"));
}

TEST_F(LaunchRequestsTest, SideStoryStartsSpendFiveEnergyAndReportWhatIsHeld) {
    ASSERT_TRUE(started);
    // A new account starts at the full 20, so 20 - 5 = 15.
    EXPECT_EQ(Request([&](auto cb) { Game()->Event_Anniversary_Start(cb); }), "OK");
    EXPECT_EQ(player->Record().userEnergy, 15);
    EXPECT_EQ(Record()["energy"], 15);
    // Had the old date stayed, the next request would count years of regeneration and hand the
    // five points straight back.
    EXPECT_NE(Record()["energy_date"], "2000-01-01 00:00:00") << "the count restarts below full";
    Change([](ordered_json& r) {
        r["energy"] = 3;
        r["energy_date"] = local_backend::LocalBackend::ServerZoneNow();
    });
    EXPECT_EQ(Request([&](auto cb) { Game()->Event_SubStory2_Start(cb); }), "NEED");
    EXPECT_EQ(player->Record().userEnergy, 3);
    EXPECT_EQ(Record()["energy"], 3);
    // The refused second start leaves the first one as the remembered launch.
    EXPECT_EQ(backend.LastLaunch(user), std::optional<std::string>("dungeon"));
}

}  // namespace

namespace {

// Energy comes back on the server: a point every twelve minutes below full, counted from "energy_date".
TEST(EnergyRegeneration, PointsComeBackEveryTwelveMinutesUpToFull) {
    // `changed` is the return value expected from RegenerateEnergy; the two After fields are what
    // the record must hold then.
    struct Case {
        const char* name;
        int64_t energy;
        const char* date;
        const char* now;
        bool changed;
        int64_t energyAfter;
        const char* dateAfter;
    };
    // The date moves forward only by the time turned into points, so a started interval is not
    // lost. In the day-away case 20 - 3 = 17 points take 17 x 12 = 204 minutes, which puts the
    // date at 13:24 and not at the current time.
    const Case cases[] = {
        {"eleven minutes: nothing yet", 10, "2026-03-01 10:00:00", "2026-03-01 10:11:59", false, 10,
         "2026-03-01 10:00:00"},
        {"twenty-five minutes: two points, the rest counts on", 10, "2026-03-01 10:00:00",
         "2026-03-01 10:25:00", true, 12, "2026-03-01 10:24:00"},
        {"a day away: full, never above", 3, "2026-03-01 10:00:00", "2026-03-02 10:00:00", true, 20,
         "2026-03-01 13:24:00"},
        {"across midnight and a month's end", 18, "2026-02-28 23:50:00", "2026-03-01 00:02:00", true, 19,
         "2026-03-01 00:02:00"},
        {"full: nothing", 20, "2026-03-01 10:00:00", "2026-03-02 10:00:00", false, 20, "2026-03-01 10:00:00"},
        {"above full: nothing", 100, "2000-01-01 00:00:00", "2026-03-02 10:00:00", false, 100,
         "2000-01-01 00:00:00"},
        {"a date after now (a clock set back): nothing", 5, "2026-03-01 12:00:00", "2026-03-01 10:00:00",
         false, 5, "2026-03-01 12:00:00"},
        {"an unreadable date restarts the count now", 5, "soon", "2026-03-01 10:00:00", true, 5,
         "2026-03-01 10:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ordered_json record = {{"energy", c.energy}, {"energy_date", c.date}};
        // The arguments after the time are the full mark and the seconds per point: 12 x 60 = 720.
        EXPECT_EQ(local_backend::LocalBackend::RegenerateEnergy(record, c.now, 20, 12 * 60), c.changed);
        EXPECT_EQ(record["energy"], c.energyAfter);
        EXPECT_EQ(record["energy_date"], c.dateAfter);
    }
}

TEST_F(LaunchRequestsTest, TheServerGivesBackTheEnergyThatTimeRegenerated) {
    ASSERT_TRUE(started);
    // Three points spent 40 minutes ago: three points have come back, the start finds 20 and takes 5.
    Change([](ordered_json& r) {
        r["energy"] = 17;
        // The offset is in seconds. 40 minutes hold three whole intervals with four minutes over,
        // and 17 + 3 = 20.
        r["energy_date"] = local_backend::LocalBackend::ServerZoneNow(-40 * 60);
    });
    EXPECT_EQ(Request([&](auto cb) { Game()->Game_Start(user, 0, cb); }), "OK");
    EXPECT_EQ(Record()["energy"], 15);
    // The client started from its own number, so 15 here shows that the reply carried the server's
    // balance.
    EXPECT_EQ(player->Record().userEnergy, 15);
}

}  // namespace

namespace {

TEST(EntryDay, ANewServerDayStartsTheDailyEntriesUnused) {
    // top_1 is left out on purpose of the check below that no missing count gets added; ruby
    // stands for a field that must survive.
    const ordered_json used = {{"event_1", 3},  {"event_2", 1},    {"top_3", 2},
                               {"raid_cnt", 1}, {"raid_cnt_2", 2}, {"ruby", 70}};
    ordered_json sameDay = used;
    sameDay["entry_day"] = "2026-03-01";
    // False means the record was left as it is, so there is nothing to store.
    EXPECT_FALSE(local_backend::LocalBackend::RollEntryDay(sameDay, "2026-03-01"));
    EXPECT_EQ(sameDay["event_1"], 3);

    ordered_json nextDay = used;
    nextDay["entry_day"] = "2026-03-01";
    EXPECT_TRUE(local_backend::LocalBackend::RollEntryDay(nextDay, "2026-03-02"));
    for (const char* key : {"event_1", "event_2", "top_3", "raid_cnt", "raid_cnt_2"})
        EXPECT_EQ(nextDay[key], 0) << key;
    EXPECT_EQ(nextDay["ruby"], 70) << "only the entries start again";
    EXPECT_FALSE(nextDay.contains("top_1")) << "no count is made up";
    EXPECT_EQ(nextDay["entry_day"], "2026-03-02");

    ordered_json noDayYet = used;
    // True although no count changes, because the day itself is written and has to be stored.
    EXPECT_TRUE(local_backend::LocalBackend::RollEntryDay(noDayYet, "2026-03-02"));
    EXPECT_EQ(noDayYet["event_1"], 3) << "a record without a day keeps its counts";
    EXPECT_EQ(noDayYet["entry_day"], "2026-03-02");
}

TEST_F(LaunchRequestsTest, YesterdaysEntriesDoNotCountToday) {
    ASSERT_TRUE(started);
    // Three entries would answer "END" if they were today's. The old day clears them to 0 first,
    // and the accepted start then counts 1.
    Change([](ordered_json& r) {
        r["energy"] = 100;
        r["event_1"] = 3;
        r["entry_day"] = "2000-01-01";
    });
    EXPECT_EQ(Request([&](auto cb) { Game()->Game_Start_Event(user, 11, cb); }), "OK");
    EXPECT_EQ(Record()["event_1"], 1) << "today's free entry";
}

}  // namespace
