// The local backend's rankings, raid result and shop, PvP result, profiles, friends and name tag, read by
// the client's own request functions over loopback: boards are counted over every account's stored
// results, results are taken once for the run the server started, the raid shop charges the server's
// tokens at its own prices, friendships change only between two real accounts and a name tag must be owned.
#include <atomic>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/backend_api/server_function.h"
#include "tests/game/account/backend/loopback_backend_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tools/local_backend/local_backend.h"

namespace {

using local_backend::BackendStore;
using local_backend::LocalBackend;
using nlohmann::ordered_json;

// Each test gets a fresh backend with the design tables loaded, a client connected to it and a
// clock that moves only when the test adds to it. Tests change accounts in two ways: through the
// client's request functions, or by writing the stored record with Edit. They then compare what
// the server answered with what Record reads back, so a wrong answer and a wrong write are told
// apart.
class SocialRequestsTest : public backend_test::LoopbackBackendTest {
protected:
    // The tables, the gold setting and the clock are in place before Connect, so the first login
    // already sees them. A fatal ASSERT cannot be used in a constructor, which is why table
    // loading is checked with EXPECT here and the tests begin with ASSERT_TRUE(started).
    SocialRequestsTest() {
        std::string error;
        EXPECT_TRUE(backend.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error))
            << error;
        backend.configuration().welcomeMailGold = 0;
        // The lambda keeps this, so the backend must not ask for the time after the fixture is
        // gone. The member now has its initial value by this point, because default member
        // initializers run before the constructor body.
        backend.configuration().clock = [this] { return now.load(); };
        Connect("social_requests_");
    }

    // The cast is unchecked and holds as long as the server pointer refers to a
    // ServerFunctionGame.
    ServerFunctionGame* Game() { return static_cast<ServerFunctionGame*>(server); }

    // Returns a copy, so a record taken before a request stays as it was and can be compared with
    // one taken after it. The account must exist, because the lookup result is dereferenced
    // directly.
    ordered_json Record(int32_t who) {
        return backend.WithStore([&](BackendStore& store) { return store.FindByIndex(who)->record; });
    }
    // Reads, changes and writes back the whole record inside one WithStore call. The change works
    // on a copy, so nothing is stored until SetRecord runs. The account must exist.
    void Edit(int32_t who, const std::function<void(ordered_json&)>& change) {
        backend.WithStore([&](BackendStore& store) {
            ordered_json record = store.FindByIndex(who)->record;
            change(record);
            return store.SetRecord(who, record);
        });
    }
    // Another account made straight in the store (no login), for boards and lists that need many.
    int32_t AddAccount(const std::string& nickname) {
        // The device id is built from the nickname, so different nicknames give different devices.
        // The store hands out a 64-bit index, narrowed here because the client's request functions
        // take 32-bit ones.
        return backend.WithStore([&](BackendStore& store) {
            int64_t index = 0;
            store.AddUser(nickname, "device-" + nickname, "access", "KR", "android", &index);
            return static_cast<int32_t>(index);
        });
    }
    // A raw answer of the server to a request body, as the client would receive it.
    std::string Answer(const std::string& path, const ordered_json& body) {
        // Goes straight to the handler, past the client, so a test can send values or act for
        // accounts that the signed-in client would not. The body is JSON text: a bare code comes
        // back with its quotes, as "\"OK\"", while other paths answer an object with a msg field.
        return backend.Handle(path, body.dump()).body;
    }

    // Starts a raid run of `kind` (today's entry made unused first), then lets `played` seconds pass on the
    // server's clock, as long as the run took.
    std::string RaidStart(int32_t user, int32_t kind, int64_t played = 120) {
        // Kind 0 counts its entries in raid_cnt and the other kind in raid_cnt_2. Without this
        // reset, tests that start several runs would depend on the daily entry limit.
        Edit(user, [&](ordered_json& r) { r[kind == 0 ? "raid_cnt" : "raid_cnt_2"] = 0; });
        const std::string code = Request([&](auto cb) { Game()->Ranking_Raid_Start(user, kind, cb); });
        // The clock moves after the start is answered, so the server sees exactly this many
        // seconds between start and result. A test that needs no time to pass gives 0.
        now += played;
        return code;
    }
    // A raid result of hero 1 alone (as a new account owns it) dealing `share`, sent as `point`.
    struct RaidTeam {
        // The five arrays run in parallel: position i of each describes the same place in the
        // team, and hero 0 means the place is empty. The defaults form a valid one-hero team that
        // still lacks its share.
        int32_t heroes[3] = {1, 0, 0};
        int32_t skins[3] = {0, 0, 0};
        int32_t shares[3] = {0, 0, 0};
        int32_t atks[3] = {100, 0, 0};
        int32_t hps[3] = {900, 0, 0};
    };
    // The values go out grouped by column: three heroes, three skins, three shares, three attacks,
    // three health values. The total is a separate argument and is not computed from the shares,
    // so a test can send a total that disagrees with them.
    std::string RaidResult(int32_t user, int32_t kind, int32_t point, const RaidTeam& t) {
        return Request([&](auto cb) {
            Game()->Ranking_Raid_Result({user, kind, point, t.heroes[0], t.heroes[1], t.heroes[2], t.skins[0],
                                         t.skins[1], t.skins[2], t.shares[0], t.shares[1], t.shares[2],
                                         t.atks[0], t.atks[1], t.atks[2], t.hps[0], t.hps[1], t.hps[2]},
                                        cb);
        });
    }
    // Puts the whole share on the first place, so a valid call passes the same number as the
    // total: RaidResult(me, 0, 7000, Solo(7000)).
    static RaidTeam Solo(int32_t share) {
        RaidTeam t;
        t.shares[0] = share;
        return t;
    }

    // Atomic, so the clock can be read on another thread while the test moves it forward. Tests
    // add to it and do not turn it back.
    std::atomic<int64_t> now{1'700'000'000};
};

// The order is floor first, highest on top, then time, shortest first. High has floor 60 in 4000
// seconds, Quick floor 40 in 100 and Climber floor 40 in 600, which gives High, Quick, Climber
// although High took the longest.
TEST_F(SocialRequestsTest, TowerBoardsRankStoredBestsAndTheOwnRows) {
    ASSERT_TRUE(started);
    // Earlier bests in the store (a restart keeps them), then a run of the account itself.
    const int32_t high = AddAccount("High");
    const int32_t quick = AddAccount("Quick");
    Edit(high, [](ordered_json& r) {
        r["top_best_floor_1"] = 60;
        r["top_best_time_1"] = 4000;
    });
    Edit(quick, [](ordered_json& r) {
        r["top_best_floor_1"] = 40;
        r["top_best_time_1"] = 100;
    });
    const int32_t me = SignUpAndLogIn("Climber", "device-C");
    ASSERT_EQ(Request([&](auto cb) { Game()->Ranking_Top_Start(me, 1, cb); }), "OK");
    now += 600;  // the climb's ten minutes on the server's clock
    ASSERT_EQ(Request([&](auto cb) {
                  Game()->Ranking_Top_Result({me, 1, 40, "00:10:00", 4, 2, 150, 800, "3,5"}, cb);
              }),
              "OK");

    // The client's board is reset before loading, so the rows checked below come from this answer.
    Game()->ResetTopRankings();
    ASSERT_EQ(Request([&](auto cb) { Game()->Ranking_Top_Load(me, 1, 1, cb); }), "OK");
    // A reference to the client's own array, so the checks after the later page loads see the new
    // contents without fetching it again.
    const auto& board = Game()->Ranking_Top_Arr_1;
    ASSERT_EQ(board[2].ranking, 3);
    EXPECT_EQ(board[0].user_index, high);
    // The store holds seconds and the board shows a clock time: 4000 = 3600 + 6 x 60 + 40, hence
    // 01:06:40.
    EXPECT_EQ(board[0].top_record, "01:06:40");
    EXPECT_EQ(board[1].user_index, quick) << "the same floor in less time ranks first";
    EXPECT_EQ(board[2].user_index, me);
    EXPECT_EQ(board[2].user_nickname, "Climber");
    EXPECT_EQ(board[2].top_floor, 40);
    EXPECT_EQ(board[2].top_record, "00:10:00");
    EXPECT_EQ(board[2].top_character, 4);
    EXPECT_EQ(board[2].top_character_skin, 2);
    EXPECT_EQ(board[2].top_character_atk, 150);
    EXPECT_EQ(board[2].top_skill_list, "3,5");
    EXPECT_EQ(board[3].ranking, 0) << "no fourth row";
    // Page 2 has no rows; a page past the ten is refused.
    EXPECT_EQ(Request([&](auto cb) { Game()->Ranking_Top_Load(me, 1, 2, cb); }), "OK");
    // Ten rows make a page, so the first row of page 2 lands at position 10. An empty page is
    // still answered "OK" and its rows keep ranking 0.
    EXPECT_EQ(board[10].ranking, 0);
    EXPECT_EQ(Request([&](auto cb) { Game()->Ranking_Top_Load(me, 1, 11, cb); }), "ERROR");

    ASSERT_EQ(Request([&](auto cb) { Game()->Ranking_Top_Load_My(me, cb); }), "OK");
    // The own rows are held by tower number minus one: position 0 is tower 1, climbed above, and
    // position 1 is tower 2, for which this account has no result.
    EXPECT_EQ(player->Record().my_ranking[0]->ranking, 3);
    EXPECT_EQ(player->Record().my_ranking[0]->top_floor, 40);
    EXPECT_EQ(player->Record().my_ranking[0]->top_character_hp, 800);
    EXPECT_EQ(player->Record().my_ranking[1]->ranking, -1) << "a tower never finished has no place";
    EXPECT_EQ(player->Record().my_ranking[1]->top_floor, 0);
}

// Walks one account through the states of a run: none started, one of the other kind started, the
// right one started, and finished. Kind 0 in the requests is stored under names ending in _1 and
// kind 1 under names ending in _2.
TEST_F(SocialRequestsTest, ARaidResultIsTakenOnceForAStartedRunAndTheBestIsRanked) {
    ASSERT_TRUE(started);
    const int32_t rival = AddAccount("Rival");
    // A stored best is enough to appear on the board; the rival has no run and no login.
    Edit(rival, [](ordered_json& r) { r["raid_best_point_1"] = 5000; });
    const int32_t me = SignUpAndLogIn("Raider", "device-R");

    ASSERT_EQ(Request([&](auto cb) { Game()->Ranking_Raid_Load_My(me, 0, cb); }), "NO");
    EXPECT_EQ(player->Record().my_ranking_raid[0]->ranking, 99999) << "the client's unranked place";
    EXPECT_EQ(RaidResult(me, 0, 7000, Solo(7000)), "NO") << "no raid run was started";
    ASSERT_EQ(RaidStart(me, 1), "OK");
    EXPECT_EQ(RaidResult(me, 0, 7000, Solo(7000)), "NO") << "the run started was of the other raid";
    // Starting kind 0 works although the kind 1 run above was left without a result.
    ASSERT_EQ(RaidStart(me, 0), "OK");
    EXPECT_EQ(RaidResult(me, 0, 7000, Solo(7000)), "OK");
    EXPECT_EQ(RaidResult(me, 0, 7000, Solo(7000)), "NO") << "the run is finished";
    // A weaker run later does not replace the best.
    ASSERT_EQ(RaidStart(me, 0), "OK");
    // A weaker result is still accepted and ends its run. The checks below expect 7000 to remain,
    // so acceptance and a new best are separate matters.
    EXPECT_EQ(RaidResult(me, 0, 10, Solo(10)), "OK");

    ASSERT_EQ(Request([&](auto cb) { Game()->Ranking_Raid_Load_My(me, 0, cb); }), "OK");
    EXPECT_EQ(player->Record().my_ranking_raid[0]->ranking, 1);
    EXPECT_EQ(player->Record().my_ranking_raid[0]->raid_point, 7000);
    // The 900 is the default health in RaidTeam, which shows that the team is stored along with
    // the points.
    EXPECT_EQ(player->Record().my_ranking_raid[0]->hero_hp_1, 900);
    ASSERT_EQ(Request([&](auto cb) { Game()->Ranking_Raid_Load(me, 0, 1, cb); }), "OK");
    const auto& board = Game()->Ranking_Raid_Arr[0];
    EXPECT_EQ(board[0].user_index, me);
    EXPECT_EQ(board[0].hero_point_1, 7000);
    EXPECT_EQ(board[1].user_index, rival);
    EXPECT_EQ(board[1].raid_point, 5000);
    EXPECT_EQ(board[2].ranking, 0);
}

// Malformed results are answered "ERROR", which keeps the run open, unlike a result over the
// ceiling, which is answered "NO" and ends it. One start serves the eight bad cases and the good
// result at the end.
TEST_F(SocialRequestsTest, RaidResultsOutOfBoundsAreRefusedAndLeaveTheRunOpen) {
    ASSERT_TRUE(started);
    const int32_t me = SignUpAndLogIn("Cheater", "device-X");
    ASSERT_EQ(RaidStart(me, 0), "OK");
    struct Case {
        const char* what;
        int32_t point;
        RaidTeam team;
    };
    // Each team below differs from a valid one in a single respect, so a refusal can be traced to
    // the rule named in its case.
    RaidTeam unowned = Solo(100);
    unowned.heroes[0] = 7;
    RaidTeam twice = Solo(100);
    twice.heroes[1] = 1;
    // The second place gets a normal attack and health, leaving the repeated hero as the only
    // thing wrong.
    twice.atks[1] = 100;
    twice.hps[1] = 900;
    RaidTeam emptyFirst = Solo(0);
    emptyFirst.heroes[0] = 0;
    // Attack and health are cleared too, so the first place is consistently empty rather than an
    // empty place with leftover values.
    emptyFirst.atks[0] = 0;
    emptyFirst.hps[0] = 0;
    RaidTeam ghostPoints = Solo(100);
    // The case sends a total of 150, which matches 100 + 50. The sum rule is therefore met and the
    // points of the empty third place are what gets refused.
    ghostPoints.shares[2] = 50;
    RaidTeam wrongSkin = Solo(100);
    wrongSkin.skins[0] = 3;
    RaidTeam noAttack = Solo(100);
    noAttack.atks[0] = 0;
    const Case cases[] = {{"a hero the account does not own", 100, unowned},
                          {"the same hero twice", 100, twice},
                          {"no hero in the first place", 0, emptyFirst},
                          {"points from an empty place", 150, ghostPoints},
                          {"a skin the hero does not wear", 100, wrongSkin},
                          {"no attack", 100, noAttack},
                          {"a total that is not the sum of the shares", 100000, Solo(100)},
                          {"a negative share", -5, Solo(-5)}};
    // The order of the cases does not matter, since none of them uses up the run. The negative
    // share comes with an equal total of -5, so the sum rule does not catch it.
    for (const Case& c : cases) EXPECT_EQ(RaidResult(me, 0, c.point, c.team), "ERROR") << c.what;
    EXPECT_FALSE(Record(me).contains("raid_best_point_1"));
    // Proves that the run started at the top is still open after the refusals.
    EXPECT_EQ(RaidResult(me, 0, 100, Solo(100)), "OK");
}

TEST_F(SocialRequestsTest, ARaidScoreBeyondTheTeamsCeilingIsRefusedAndCreditsNothing) {
    ASSERT_TRUE(started);
    const int32_t me = SignUpAndLogIn("Forger", "device-F2");
    // Compares stored tokens and rubies with a snapshot taken before the result. It also demands
    // that no best is stored, so a best from an earlier accepted run has to be erased before the
    // next use.
    const auto unchanged = [&](const ordered_json& before, const char* what) {
        const ordered_json after = Record(me);
        EXPECT_FALSE(after.contains("raid_best_point_1")) << what;
        EXPECT_EQ(after["raid_token"], before["raid_token"]) << what;
        EXPECT_EQ(after["ruby"], before["ruby"]) << what;
    };
    // The new account's hero 1 at level 1 wearing its grade-1 bow has an attack ceiling of 110 + 28 = 138
    // (the sample table rows), so it deals at most 138 x 100 = 13,800 a second, for at most one turn.
    ASSERT_EQ(RaidStart(me, 0), "OK");
    ordered_json before = Record(me);
    // The largest total the 32-bit request field can hold. It passes the checks on form, since
    // share and total agree, and is stopped by the ceiling alone.
    const int32_t most = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(RaidResult(me, 0, most, Solo(most)), "NO");
    unchanged(before, "2^31-1");
    EXPECT_EQ(RaidResult(me, 0, 1000, Solo(1000)), "NO") << "the refused run is over";
    unchanged(before, "the refused run sent again");

    struct Case {
        int64_t played;
        int32_t share;
        const char* code;
    };
    // Bounded by the run's time on the server's clock, and by one turn however long the run.
    const Case cases[] = {{1, 13801, "NO"},     {1, 13800, "OK"},      {120, 1656001, "NO"},
                          {120, 1656000, "OK"}, {3600, 2070001, "NO"}, {3600, 2070000, "OK"}};
    for (const Case& c : cases) {
        ASSERT_EQ(RaidStart(me, 0, c.played), "OK");
        // Taken after the start, so anything the start itself changes is not counted against the
        // result.
        before = Record(me);
        EXPECT_EQ(RaidResult(me, 0, c.share, Solo(c.share)), c.code) << c.share << " after " << c.played;
        if (std::string(c.code) == "NO") unchanged(before, "over the ceiling");
        // Accepted cases leave a best behind. Erasing it keeps the check for a missing best
        // meaningful in the refused cases that follow.
        Edit(me, [](ordered_json& r) { r.erase("raid_best_point_1"); });
    }

    // The ceiling follows the account's own growth: the same hero at level 80 (110 + 7 x 79 + 28 = 691,
    // up to 8,292,000 in a turn of 120 seconds) reaches what it could not at level 1.
    ASSERT_EQ(RaidStart(me, 0), "OK");
    // The default 120 seconds allow 1,656,000 at level 1, so 2,000,000 is too much.
    EXPECT_EQ(RaidResult(me, 0, 2000000, Solo(2000000)), "NO");
    // Position 0 of hero_level belongs to the account's first hero, hero 1, the one Solo sends.
    Edit(me, [](ordered_json& r) { r["hero_level"][0] = 80; });
    ASSERT_EQ(RaidStart(me, 0), "OK");
    EXPECT_EQ(RaidResult(me, 0, 2000000, Solo(2000000)), "OK");
    EXPECT_EQ(Record(me)["raid_best_point_1"], 2000000);
}

// A taken raid result credits the tier table's tokens and rubies once (with the unranked bonus on the
// kind's first ranked run); the same result sent again is answered "NO" and credits nothing more.
TEST_F(SocialRequestsTest, ARaidResultCreditsItsTierOnceEvenWhenResent) {
    ASSERT_TRUE(started);
    const int32_t me = SignUpAndLogIn("Tiered", "device-R");
    struct Case {
        int32_t share;
        int64_t tokens, rubies;
    };
    // 13,800 is within the new hero's one-second ceiling (see the ceiling test): 5 tokens and 50 rubies.
    const Case cases[] = {{13800, 5, 50 + 1000}, {13000, 5, 50}};
    for (const Case& c : cases) {
        // One second of play puts the first share exactly on the ceiling of 13,800, the highest
        // value still accepted.
        ASSERT_EQ(RaidStart(me, 0, 1), "OK");
        const ordered_json before = Record(me);
        ASSERT_EQ(RaidResult(me, 0, c.share, Solo(c.share)), "OK") << c.share;
        ordered_json after = Record(me);
        EXPECT_EQ(after["raid_token"].get<int64_t>() - before["raid_token"].get<int64_t>(), c.tokens);
        EXPECT_EQ(after["ruby"].get<int64_t>() - before["ruby"].get<int64_t>(), c.rubies);
        // The earlier answer was "OK" for the same values, so the "NO" comes from the run being
        // finished and not from the team or the points.
        EXPECT_EQ(RaidResult(me, 0, c.share, Solo(c.share)), "NO") << "resent";
        const ordered_json again = Record(me);
        EXPECT_EQ(again["raid_token"], after["raid_token"]);
        EXPECT_EQ(again["ruby"], after["ruby"]);
    }
    // No result is taken without a matching start.
    EXPECT_EQ(RaidResult(me, 1, 100, Solo(100)), "NO");
}

// The started run has to be kept in the database and not just in memory, because a second backend
// object on the same file must accept its result.
TEST_F(SocialRequestsTest, ARaidStartedBeforeARestartIsStillTaken) {
    ASSERT_TRUE(started);
    const int32_t me = SignUpAndLogIn("Patient", "device-P");
    // No time passes yet. The 120 seconds are added after the second backend is up, so the run's
    // length spans the restart.
    ASSERT_EQ(RaidStart(me, 1, 0), "OK");
    // The first backend stops before the second opens the same database.
    backend.Stop();
    LocalBackend restarted;
    // Both backends must share one clock, or the time between start and result would be measured
    // from two unrelated values.
    restarted.configuration().clock = [this] { return now.load(); };
    std::string error;
    ASSERT_TRUE(restarted.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error))
        << error;
    ASSERT_TRUE(restarted.Start(0, database.string(), &error)) << error;
    now += 120;
    // The body is written by hand for Handle, because the fixture's client was connected to the
    // stopped backend. Values travel as strings, and raid_type "2" is what the test calls kind 1.
    ordered_json result = {{"user_index", std::to_string(me)}, {"raid_type", "2"}, {"raid_point", "7000"}};
    const RaidTeam team = Solo(7000);
    // Keys and columns are paired by position, and the place number is added to the key: the third
    // pair at slot 0 becomes hero_point_1 with the value "7000". A new key needs its column at the
    // same position, and the loop bound of 5 must follow.
    const char* const keys[] = {"hero_index_", "hero_skin_", "hero_point_", "hero_atk_", "hero_hp_"};
    const int32_t* const columns[] = {team.heroes, team.skins, team.shares, team.atks, team.hps};
    for (size_t k = 0; k < 5; ++k)
        for (int32_t slot = 0; slot < 3; ++slot)
            result[keys[k] + std::to_string(slot + 1)] = std::to_string(columns[k][slot]);
    EXPECT_EQ(restarted.Handle("/Event/Ranking_Raid_Result_New", result.dump()).body, "\"OK\"");
    EXPECT_EQ(restarted.Handle("/Event/Ranking_Raid_Result_New", result.dump()).body, "\"NO\"")
        << "taken once";
    restarted.Stop();
    // Read through the first backend's store after the second has stopped, so the value seen here
    // was written to the shared database by the other object.
    EXPECT_EQ(Record(me)["raid_best_point_2"], 7000);
}

// Checks each row at one token below its price and again just above it. Row 4 is left out of the
// table because its hero is drawn by the server, and is tested on its own below.
TEST_F(SocialRequestsTest, TheRaidShopChargesTheServersTokensAtItsOwnPrices) {
    ASSERT_TRUE(started);
    const int32_t me = SignUpAndLogIn("Shopper", "device-S");
    struct Row {
        int32_t row;
        int64_t price;
        const char* member;
        int64_t gain;
    };
    const Row rows[] = {{1, 300, "scroll_skill_sword", 1},
                        {2, 300, "scroll_skill_bow", 1},
                        {3, 300, "scroll_skill_magic", 1},
                        {5, 200, "scroll_option", 1},
                        {6, 200, "summon_card", 1},
                        {7, 100, "rubykey", 1},
                        {8, 30, "goldkey", 2},
                        {9, 200, "gold", 100000},
                        {10, 500, "gold", 300000}};
    for (const Row& r : rows) {
        // One token short: refused, nothing taken or given.
        Edit(me, [&](ordered_json& rec) { rec["raid_token"] = r.price - 1; });
        const int64_t before = Record(me)[r.member].get<int64_t>();
        // The client's own count is set to the same short amount, so client and server agree
        // before the request.
        PlayerInfoTestAccess::Edit(*player).userRaidToken = static_cast<int32_t>(r.price - 1);
        EXPECT_EQ(Request([&](auto cb) { Game()->Ranking_Raid_Shop(me, r.row, cb); }), "NO") << r.row;
        EXPECT_EQ(Record(me)[r.member].get<int64_t>(), before) << r.row;
        EXPECT_EQ(Record(me)["raid_token"].get<int64_t>(), r.price - 1) << r.row;

        // Seven tokens more than the price, so the 7 left afterwards shows the exact amount
        // charged. The earlier reading of the member is still valid here, because the refusal was
        // just shown to change nothing.
        Edit(me, [&](ordered_json& rec) { rec["raid_token"] = r.price + 7; });
        EXPECT_EQ(Request([&](auto cb) { Game()->Ranking_Raid_Shop(me, r.row, cb); }), "OK") << r.row;
        EXPECT_EQ(Record(me)[r.member].get<int64_t>(), before + r.gain) << r.row;
        EXPECT_EQ(Record(me)["raid_token"].get<int64_t>(), 7) << r.row;
    }
    // The hero-token row: the server draws the hero and names it to the client.
    Edit(me, [](ordered_json& rec) { rec["raid_token"] = 300; });
    PlayerInfoTestAccess::Edit(*player).userRaidToken = 300;
    ASSERT_EQ(Request([&](auto cb) { Game()->Ranking_Raid_Shop(me, 4, cb); }), "OK");
    const int32_t hero = Game()->raid_shop_token;
    // Stops the test before the value is used as an array position; a negative number cast to
    // size_t would become a huge index.
    ASSERT_GE(hero, 0);
    // The returned number is used directly as a position in hero_token, counted from 0. The row
    // gives 5 tokens for 300, and the client's own list must show the same 5.
    EXPECT_EQ(Record(me)["hero_token"][static_cast<size_t>(hero)].get<int64_t>(), 5);
    EXPECT_EQ(player->Record().userHeroTokenInfo[static_cast<size_t>(hero)], 5);
    EXPECT_EQ(Record(me)["raid_token"].get<int64_t>(), 0);
    // Row 11 lies past the last row. This path answers with an object, so even the error arrives
    // in a msg field.
    EXPECT_EQ(
        Answer("/Event/Ranking_Raid_Shop_New", {{"user_index", std::to_string(me)}, {"byte_index", "11"}}),
        R"({"msg":"ERROR"})");
}

// The opponent signs up first, so the client ends up signed in as the fighter. With two accounts
// in the store, the draw can only give the other one.
TEST_F(SocialRequestsTest, APvpResultCountsOnceForTheDrawnOpponent) {
    ASSERT_TRUE(started);
    const int32_t opponent = SignUpAndLogIn("Target", "device-T");
    const int32_t me = SignUpAndLogIn("Fighter", "device-F");
    // The request does not name the player who fought; the result counts for the signed-in
    // account. The default of 120 seconds matches the time added to the clock below.
    const auto result = [&](int32_t vs, int32_t outcome, int32_t seconds = 120) {
        return Request([&](auto cb) { Game()->PVP_Result({vs, outcome, seconds, 500, 400, 30, 20}, cb); });
    };
    EXPECT_EQ(result(opponent, 1), "NO") << "no opponent was drawn";
    Callback_PVP_Start vs;
    ASSERT_EQ(Request([&](auto cb) {
                  // The reply is copied into vs before its code is passed on, because Request
                  // returns just the code while the test also needs the drawn account.
                  server->PVP_Start(me, [&vs, cb](const Callback_PVP_Start& reply) {
                      vs = reply;
                      cb(reply.msg);
                  });
              }),
              "OK");
    ASSERT_EQ(vs.user_index, opponent);
    // The battle takes its time on the server's clock.
    now += 120;
    // The three refusals leave the battle open, which the accepted win after them depends on.
    EXPECT_EQ(result(opponent, 3), "ERROR") << "no such outcome";
    EXPECT_EQ(result(opponent, 1, 100000), "ERROR") << "longer than any battle";
    EXPECT_EQ(result(me, 1), "NO") << "not the drawn opponent";
    // A win moves the rating by 10, as the result screen counts it.
    EXPECT_EQ(result(opponent, 1), "OK");
    EXPECT_EQ(player->Record().pvp_point, 1010);
    EXPECT_EQ(Record(me)["pvp_win"].get<int64_t>(), 1);
    // The opponent may have no stored points, so the starting value stands in for a missing field.
    // Either way the loss costs the opponent nothing.
    EXPECT_EQ(Record(opponent).value("pvp_point", BackendStore::kPvpStartPoints), 1000);
    EXPECT_EQ(result(opponent, 1), "NO") << "the battle was already counted";

    ASSERT_EQ(Request([&](auto cb) { Game()->PVP_Load_Ranking(me, 1, 1, cb); }), "OK");
    EXPECT_EQ(Game()->Ranking_PVP_Arr[0].user_index, me);
    EXPECT_EQ(Game()->Ranking_PVP_Arr[0].pvp_point, 1010);
    EXPECT_EQ(Game()->Ranking_PVP_Arr[1].user_index, opponent);
    EXPECT_EQ(Request([&](auto cb) { Game()->PVP_Load_Ranking(me, 2, 1, cb); }), "NO") << "no such season";
}

// Result 1 adds 10, result 0 takes 10 and result 2 changes nothing. A loss costs points only above
// 500: 501 drops to 491, while 500 and 10 stay. The limit is thus checked before subtracting; it
// is not a floor that lifts or clips the outcome.
TEST(PvpPointAfterTest, MovesAsTheResultScreenCounts) {
    struct Case {
        int64_t point;
        int32_t result;
        int64_t after;
    };
    const Case cases[] = {{1000, 1, 1010}, {1000, 0, 990}, {1000, 2, 1000}, {1095, 1, 1105},
                          {501, 0, 491},   {500, 0, 500},  {10, 0, 10},     {500, 1, 510}};
    for (const Case& c : cases)
        EXPECT_EQ(LocalBackend::PvpPointAfter(c.point, c.result), c.after)
            << c.point << " result " << c.result;
}

TEST_F(SocialRequestsTest, ProfilesComeFromTheStoredRecord) {
    ASSERT_TRUE(started);
    const int32_t other = AddAccount("Other");
    Edit(other, [](ordered_json& r) {
        r["player_level"] = 12;
        // The hero lists run in parallel. Captain 3 is the second entry here, so the captain's
        // skin must come from the second entry of hero_skin, which is 4. Looking it up by hero
        // number instead would miss.
        r["hero_index"] = {1, 3};
        r["hero_level"] = {5, 2};
        r["hero_upgrade"] = {2, 1};
        r["hero_skin"] = {0, 4};
        r["captain_hero"] = 3;
        r["nametag"] = 6;
        r["top_best_floor_2"] = 33;
        r["top_2"] = 1;  // today's entries, not the floor
        // The profile adds up the abilities, 3 + 4 = 7, and reports masteries separately, here 2.
        r["talents"]["ability_1"] = 3;
        r["talents"]["ability_2"] = 4;
        r["talents"]["mastery_5"] = 2;
        r["raid_best_point_2"] = 800;
    });
    const int32_t me = SignUpAndLogIn("Viewer", "device-V");
    // Shared by both lookups below and overwritten by each answer, so the checks have to follow
    // the request they belong to.
    UserInfo_Callback info;
    const auto byIndex = [&](int32_t who) {
        return Request([&](auto cb) {
            Game()->Get_User_Info(who, [&info, cb](const UserInfo_Callback& r) {
                info = r;
                cb(r.msg);
            });
        });
    };
    ASSERT_EQ(byIndex(other), "OK");
    EXPECT_EQ(info.nickname, "Other");
    EXPECT_EQ(info.player_level, 12);
    EXPECT_EQ(info.captain_hero, 3);
    EXPECT_EQ(info.captain_skin, 4);
    EXPECT_EQ(info.name_tag, 6);
    EXPECT_EQ(info.top_2, 33);
    EXPECT_EQ(info.raid, 0) << "no result in the first raid";
    // One stored best in the second raid gives first place there, while the first raid shows 0 for
    // no result.
    EXPECT_EQ(info.raid_2, 1);
    EXPECT_EQ(info.pvp_ranking, 0) << "never fought a PvP battle";
    EXPECT_EQ(info.ability, 7);
    EXPECT_EQ(info.mastery, 2);
    EXPECT_EQ(info.hero_cnt, 2);
    EXPECT_EQ(*info.hero_upgrade, (std::vector<int32_t>{2, 1}));
    // An unknown index is an "ERROR", but an unknown name, tested further down, is an ordinary
    // "NO".
    EXPECT_EQ(byIndex(999999), "ERROR");

    const auto byName = [&](const std::string& name) {
        return Request([&](auto cb) {
            Game()->Get_User_Info_Nickname(name, [&info, cb](const UserInfo_Callback& r) {
                info = r;
                cb(r.msg);
            });
        });
    };
    ASSERT_EQ(byName("Other"), "OK");
    EXPECT_EQ(info.user_index, other);
    // The profile shows the starting 1000 although the record holds no pvp_point. The place
    // depends on the field being stored, which is why the edit below turns 0 into 1.
    EXPECT_EQ(info.pvp_point, 1000);
    // Once a battle stored its points the player has a place.
    Edit(other, [](ordered_json& r) { r["pvp_point"] = 1010; });
    ASSERT_EQ(byIndex(other), "OK");
    EXPECT_EQ(info.pvp_ranking, 1);
    EXPECT_EQ(byName("Nobody"), "NO");
    EXPECT_EQ(byName("Viewer"), "OK");
    EXPECT_EQ(info.user_index, me);
}

TEST_F(SocialRequestsTest, FriendshipsChangeOnlyBetweenRealAccountsInOrder) {
    ASSERT_TRUE(started);
    const int32_t friendly = SignUpAndLogIn("Friendly", "device-F1");
    const int32_t me = SignUpAndLogIn("Asker", "device-F2");
    // Each account acts from its own signed-in installation: the client signs in again as the one that acts.
    int32_t signedIn = me;
    const auto actAs = [&](int32_t who) {
        if (who == signedIn) return;
        const std::string device = who == me ? "device-F2" : "device-F1";
        EXPECT_EQ(Request([&](auto cb) { server->Login_User_Renewal(device, cb); }), "OK");
        signedIn = who;
    };
    const auto change = [&](int32_t from, int32_t to, int32_t action) {
        actAs(from);
        return Request([&](auto cb) { Game()->Change_Friend_Status(from, to, action, cb); });
    };
    // Type 1 lists friends, type 2 requests received and type 3 requests sent. Any answer but "OK"
    // is returned as a list holding -1, so a failed request cannot pass for an empty list.
    const auto list = [&](int32_t who, int32_t type) {
        actAs(who);
        FriendList_Callback out;
        Request([&](auto cb) {
            Game()->Get_Friend_List(who, type, [&out, cb](const FriendList_Callback& r) {
                out = r;
                cb(r.msg);
            });
        });
        return out.msg == "OK" ? *out.friend_user_index : std::vector<int32_t>{-1};
    };
    struct Step {
        int32_t from, to, action;
        const char* code;
    };
    // The steps build on one another and must stay in this order. Action 1 asks, 2 accepts, 3
    // rejects, 4 cancels one's own request and 5 ends a friendship. The codes tell who asked:
    // "TWICE" for the same sender again, "OTHER" when the other side's request is already waiting.
    const Step steps[] = {
        {me, me, 1, "NO"},           // never with oneself
        {me, 999999, 1, "NO"},       // nor with an account the server does not hold
        {me, friendly, 2, "NO"},     // nothing to accept
        {me, friendly, 5, "NO"},     // not friends yet
        {me, friendly, 6, "ERROR"},  // no such action
        {me, friendly, 1, "OK"},     // the request
        {me, friendly, 1, "TWICE"},  // sent already
        {friendly, me, 1, "OTHER"},  // the other asked first
        {me, friendly, 2, "NO"},     // only the receiver accepts
        {friendly, me, 2, "OK"},     // accepted
        {me, friendly, 1, "EXIST"},  // friends already
        {me, friendly, 4, "NO"},     // no request left to cancel
    };
    for (const Step& s : steps)
        EXPECT_EQ(change(s.from, s.to, s.action), s.code) << s.from << " " << s.action;
    EXPECT_EQ(list(me, 1), (std::vector<int32_t>{friendly}));
    EXPECT_EQ(list(friendly, 1), (std::vector<int32_t>{me}));
    EXPECT_EQ(list(me, 3), (std::vector<int32_t>{}));
    // The list calls above left the client signed in as this account, so no switch is needed
    // before asking for its friends.
    ASSERT_EQ(Request([&](auto cb) { Game()->Get_Friend_Index(me, cb); }), "OK");
    EXPECT_EQ(player->Record().friendIds, (std::vector<int32_t>{friendly}));

    // The friendship is ended by the side that accepted it, not the one that asked, and disappears
    // from the other's list as well.
    EXPECT_EQ(change(friendly, me, 5), "OK");
    EXPECT_EQ(list(me, 1), (std::vector<int32_t>{}));
    // A new request, seen on both sides, then withdrawn; another rejected.
    EXPECT_EQ(change(friendly, me, 1), "OK");
    EXPECT_EQ(list(me, 2), (std::vector<int32_t>{friendly}));
    EXPECT_EQ(list(friendly, 3), (std::vector<int32_t>{me}));
    EXPECT_EQ(change(friendly, me, 4), "OK");
    EXPECT_EQ(list(me, 2), (std::vector<int32_t>{}));
    EXPECT_EQ(change(friendly, me, 1), "OK");
    // Rejecting is done by the receiver, and the request also leaves the sender's list of sent
    // requests.
    EXPECT_EQ(change(me, friendly, 3), "OK");
    EXPECT_EQ(list(friendly, 3), (std::vector<int32_t>{}));
}

TEST_F(SocialRequestsTest, FullFriendListsRefuseNewFriends) {
    ASSERT_TRUE(started);
    const int32_t me = SignUpAndLogIn("Popular", "device-P");
    const int32_t late = AddAccount("Late");
    const int32_t asker = AddAccount("Asker");
    // This request has to be sent before the list is filled; afterwards it would be refused with
    // "FULL2" and there would be nothing to accept.
    ASSERT_EQ(Answer("/User/Change_Friend_Status", {{"user_index", std::to_string(asker)},
                                                    {"int_index", std::to_string(me)},
                                                    {"byte_index", "1"}}),
              "\"OK\"");
    backend.WithStore([&](BackendStore& store) {
        // Fills the list to exactly kMaxFriends through the store itself. The request and its
        // acceptance both name the sender first and the receiver second.
        for (int64_t n = 0; n < LocalBackend::kMaxFriends; ++n) {
            int64_t index = 0;
            const std::string name = "Pal" + std::to_string(n);
            store.AddUser(name, "device-" + name, "access", "KR", "android", &index);
            store.AddFriendRequest(index, me);
            store.AcceptFriendRequest(index, me);
        }
        return true;
    });
    const auto change = [&](int32_t from, int32_t to, const char* action) {
        return Answer("/User/Change_Friend_Status", {{"user_index", std::to_string(from)},
                                                     {"int_index", std::to_string(to)},
                                                     {"byte_index", action}});
    };
    // "FULL" means the acting account's own list is full, "FULL2" that the other account's is.
    EXPECT_EQ(change(me, late, "1"), "\"FULL\"");
    EXPECT_EQ(change(late, me, "1"), "\"FULL2\"");
    EXPECT_EQ(change(me, asker, "2"), "\"FULL\"") << "accepting would pass the limit";
    // The asker cannot accept its own request, and gets "NO" for that rather than an answer about
    // the full list.
    EXPECT_EQ(change(asker, me, "2"), "\"NO\"");
}

TEST_F(SocialRequestsTest, OnlyAnOwnedNametagIsEquipped) {
    ASSERT_TRUE(started);
    const int32_t me = SignUpAndLogIn("Tagger", "device-N");
    // Owned tags are bits of one number: tags 6 and 19 give 64 + 524,288 = 524,352.
    Edit(me, [](ordered_json& r) { r["mynametag"] = (1 << 6) | (1 << 19); });
    struct Case {
        int32_t value;
        const char* code;
        int64_t stored;
    };
    // The request carries the tag number plus one, so 7 equips tag 6 and 20 equips tag 19, while 8
    // and 21 point at bits that are not set. The value 1 means tag 0, which is accepted although
    // its bit is not set. A refused case must leave the previous tag, so the stored values depend
    // on the order.
    const Case cases[] = {{8, "ERROR", 0}, {7, "OK", 6},   {21, "ERROR", 6},
                          {0, "ERROR", 6}, {20, "OK", 19}, {1, "OK", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Request([&](auto cb) { Game()->Change_Captain_Nametag(c.value, cb); }), c.code) << c.value;
        EXPECT_EQ(Record(me)["nametag"].get<int64_t>(), c.stored) << c.value;
    }
}

// The first reward type marks the family a mail belongs to, 100 for ranking and 200 for raid
// ranking, and the second says what is paid, here 1 for gold and 14 for raid tokens. Each claim
// path must refuse the other family's mail.
TEST_F(SocialRequestsTest, TheFixedKeyRankingClaimsPayTheirOwnFamiliesOnce) {
    ASSERT_TRUE(started);
    const int32_t me = SignUpAndLogIn("Winner", "device-W");
    const auto mail = [&](int32_t type1, int32_t type2, int32_t reward2) {
        local_backend::Mail m;
        m.title = "Ranking";
        m.rewardType1 = type1;
        m.rewardType2 = type2;
        m.reward2 = reward2;
        m.endDate = LocalBackend::ServerZoneNow(3600);
        int64_t index = 0;
        backend.WithStore([&](BackendStore& store) { return store.AddMail(me, m, &index); });
        // Returned as text because the request body carries the index as a string.
        return std::to_string(index);
    };
    const auto claim = [&](const char* path, const std::string& index) {
        return Answer(path, {{"user_index", std::to_string(me)}, {"int_index", index}});
    };
    const int64_t gold = Record(me)["gold"].get<int64_t>();
    const std::string fixed = mail(100, 1, 500);
    // A claim on the wrong path must not use up the mail: the same one is paid on the right path
    // next.
    EXPECT_EQ(claim("/User/Mail_Get_Ranking_Raid", fixed), R"({"msg":"NO"})") << "not a raid-ranking mail";
    const ordered_json paid = ordered_json::parse(claim("/User/Mail_Get_Ranking", fixed));
    EXPECT_EQ(paid["msg"], "OK");
    EXPECT_EQ(paid["reward_gold"], 500);
    // Rewards the mail does not hold are still present in the answer, as 0.
    EXPECT_EQ(paid["reward_scroll_option"], 0);
    EXPECT_EQ(Record(me)["gold"].get<int64_t>(), gold + 500);
    EXPECT_EQ(claim("/User/Mail_Get_Ranking", fixed), R"({"msg":"NO"})") << "claimed already";

    const std::string raid = mail(200, 14, 40);
    EXPECT_EQ(claim("/User/Mail_Get_Ranking", raid), R"({"msg":"NO"})");
    EXPECT_EQ(claim("/User/Mail_Get_Ranking_Raid", raid),
              R"({"msg":"OK","reward_ruby":0,"reward_token":40})");
    EXPECT_EQ(Record(me)["raid_token"].get<int64_t>(), 40);
    // The family is right but the reward is gold, so the raid path refuses it.
    EXPECT_EQ(claim("/User/Mail_Get_Ranking_Raid", mail(200, 1, 40)), R"({"msg":"NO"})")
        << "gold is no raid reward";
}

}  // namespace
