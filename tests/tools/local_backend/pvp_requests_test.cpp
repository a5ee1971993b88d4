// The local backend's answers to the PvP season page, read by the client's own requests over loopback:
// the season record ranks an account by its points among all accounts, a ranked player's roster is its
// record's heroes, and the drawn opponent is the other account nearest in points. A result is bounded by
// the battle's length on the server's clock since that draw.
#include <atomic>
#include <string>
#include <vector>

#include "game/backend_api/server_function.h"
#include "tests/game/account/backend/loopback_backend_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tools/local_backend/local_backend.h"

namespace {

using nlohmann::ordered_json;

class PvpRequestsTest : public backend_test::LoopbackBackendTest {
protected:
    PvpRequestsTest() {
        backend.configuration().clock = [this] { return now.load(); };
        Connect("pvp_requests_");
    }

    void SetPoints(int32_t user, int64_t points) {
        backend.WithStore([&](local_backend::BackendStore& store) {
            ordered_json record = store.FindByIndex(user)->record;
            record["pvp_point"] = points;
            return store.SetRecord(user, record);
        });
    }
    Callback_PVP Load() {
        Callback_PVP out;
        Request([&](auto cb) {
            server->PVP_Load([&out, cb](const Callback_PVP& reply) {
                out = reply;
                cb(reply.msg);
            });
        });
        return out;
    }
    Callback_PVP_Start Draw() {
        Callback_PVP_Start out;
        Request([&](auto cb) {
            server->PVP_Start(player->Record().userID, [&out, cb](const Callback_PVP_Start& reply) {
                out = reply;
                cb(reply.msg);
            });
        });
        return out;
    }
    std::string Result(int32_t vs, int32_t outcome, int32_t seconds) {
        return Request([&](auto cb) { server->PVP_Result({vs, outcome, seconds, 500, 400, 30, 20}, cb); });
    }

    std::atomic<int64_t> now{1'700'000'000};
};

TEST_F(PvpRequestsTest, LoneAccountHasNoOpponent) {
    ASSERT_TRUE(started);
    SignUpAndLogIn("Alone", "device-P1");
    const Callback_PVP season = Load();
    EXPECT_EQ(season.msg, "OK");
    EXPECT_EQ(season.ranking, 1);
    EXPECT_EQ(season.point, 1000);
    // No opponent to draw is told as such, not folded into a failure.
    EXPECT_EQ(Draw().msg, "NO");
}

TEST_F(PvpRequestsTest, SeasonRankAndOpponentFollowThePoints) {
    ASSERT_TRUE(started);
    const int32_t far = SignUpAndLogIn("Far", "device-P2");
    const int32_t near = SignUpAndLogIn("Near", "device-P3");
    const int32_t me = SignUpAndLogIn("Me", "device-P4");
    SetPoints(far, 3000);
    SetPoints(near, 1100);
    SetPoints(me, 1000);
    const Callback_PVP season = Load();
    EXPECT_EQ(season.msg, "OK");
    EXPECT_EQ(season.ranking, 3);
    EXPECT_EQ(player->Record().pvp_point, 1000);

    const Callback_PVP_Start vs = Draw();
    ASSERT_EQ(vs.msg, "OK");
    EXPECT_EQ(vs.user_index, near);
    EXPECT_EQ(vs.user_nickname, "Near");
    EXPECT_EQ(vs.pvp_point, 1100);
    // The starting roster, numbered as the backend numbers heroes (from 1, skin 0 for none).
    ASSERT_TRUE(vs.hero_index.has_value());
    EXPECT_EQ(*vs.hero_index, (std::vector<int32_t>{1}));
    EXPECT_EQ(*vs.hero_skin, (std::vector<int32_t>{0}));
    EXPECT_EQ(vs.hero_combat->size(), 1u);

    Callback_PVP_Ranking_Detail roster;
    EXPECT_EQ(Request([&](auto cb) {
                  server->PVP_Load_Ranking_Detail(far,
                                                  [&roster, cb](const Callback_PVP_Ranking_Detail& reply) {
                                                      roster = reply;
                                                      cb(reply.msg);
                                                  });
              }),
              "OK");
    EXPECT_EQ(*roster.hero_index, (std::vector<int32_t>{1}));

    // An account the backend does not hold has no season record.
    PlayerInfoTestAccess::Edit(*player).userID = 999999;
    EXPECT_EQ(Load().msg, "ERROR");
}

TEST_F(PvpRequestsTest, AOneSecondWinIsRefusedAndMovesNothing) {
    ASSERT_TRUE(started);
    const int32_t opponent = SignUpAndLogIn("Victim", "device-P5");
    const int32_t me = SignUpAndLogIn("Rusher", "device-P6");
    ASSERT_EQ(Draw().user_index, opponent);
    now += 1;
    EXPECT_EQ(Result(opponent, 1, 1), "NO");
    const auto record = [&](int32_t who) {
        return backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.FindByIndex(who)->record; });
    };
    EXPECT_EQ(record(me).value("pvp_point", int64_t{1000}), 1000);
    EXPECT_FALSE(record(me).contains("pvp_win"));
    // The drawn battle is over: the same win sent later is not taken either.
    now += 300;
    EXPECT_EQ(Result(opponent, 1, 200), "NO");
    EXPECT_FALSE(record(me).contains("pvp_win"));
    // A battle of its honest length, after a new draw, counts.
    ASSERT_EQ(Draw().user_index, opponent);
    now += 200;
    EXPECT_EQ(Result(opponent, 1, 250), "OK");
    EXPECT_EQ(record(me)["pvp_win"], 1);
    EXPECT_EQ(player->Record().pvp_point, 1010);
}

TEST_F(PvpRequestsTest, AStartLeftWithoutAResultIsLostAtTheNextStartOrLogin) {
    ASSERT_TRUE(started);
    const int32_t opponent = SignUpAndLogIn("Waiting", "device-P7");
    const int32_t me = SignUpAndLogIn("Leaver", "device-P8");
    const auto record = [&](int32_t who) {
        return backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.FindByIndex(who)->record; });
    };
    // Left at the next start: the loss is counted before the new opponent is drawn.
    ASSERT_EQ(Draw().user_index, opponent);
    ASSERT_EQ(Draw().user_index, opponent);
    EXPECT_EQ(record(me)["pvp_point"], 990);
    EXPECT_EQ(record(me)["pvp_lose"], 1);
    // Left at a login: the same.
    EXPECT_EQ(Request([&](auto cb) { server->Login_User_Renewal("device-P8", cb); }), "OK");
    EXPECT_EQ(record(me)["pvp_point"], 980);
    EXPECT_EQ(record(me)["pvp_lose"], 2);
    EXPECT_FALSE(record(me).contains("pvp_vs_index"));
    // Nothing open any more: a later result is refused and moves nothing.
    now += 300;
    EXPECT_EQ(Result(opponent, 1, 200), "NO");
    EXPECT_EQ(record(me)["pvp_point"], 980);
    // At 500 or less a lost battle costs nothing.
    SetPoints(me, 500);
    ASSERT_EQ(Draw().user_index, opponent);
    ASSERT_EQ(Draw().user_index, opponent);
    EXPECT_EQ(record(me)["pvp_point"], 500);
    EXPECT_EQ(record(me)["pvp_lose"], 3);
}

TEST(PvpLengthFitsTest, TheBattleFitsTheServersTimeSinceTheDraw) {
    const local_backend::LocalBackend::Configuration c;
    struct Case {
        int32_t outcome;
        int64_t battleSeconds, elapsed;
        bool fits;
    };
    // Battle time runs at most 1.5 times the server's (one more second for truncation); a win needs 10
    // seconds since the draw and a draw its thirty rounds, 170 seconds at the fastest speed.
    const Case cases[] = {{1, 1, 1, false},    {1, 9, 9, false},     {1, 16, 10, true},
                          {1, 17, 10, false},  {2, 255, 169, false}, {2, 255, 170, true},
                          {0, 1, 1, true},     {0, 0, 0, true},      {0, 200, 100, false},
                          {1, 600, 400, true}, {2, 256, 171, true},  {0, 254, 169, true}};
    for (const Case& k : cases)
        EXPECT_EQ(local_backend::LocalBackend::PvpLengthFits(c, k.outcome, k.battleSeconds, k.elapsed),
                  k.fits)
            << k.outcome << " " << k.battleSeconds << " s after " << k.elapsed << " s";
}

}  // namespace
