// The local backend's answers to the lobby's timed events, sent by the client's own request functions over
// loopback: the server chooses the bingo cell and counts its lines, checks the draw's daily allowance and
// the carriage's price, and credits from its own tables.
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "tests/game/account/backend/loopback_backend_fixture.h"
#include "tools/local_backend/local_backend.h"

namespace {

using nlohmann::ordered_json;

// Requests go out through the client's `server` object, while Record and Edit reach straight into
// the backend's store. That lets a test set up a state no request would give it and check what was
// stored, not just what was replied.
class EventRequestsTest : public backend_test::LoopbackBackendTest {
protected:
    // The connection has to stand before the sign-up, which yields the user number used by the
    // requests. A constructor cannot hold a fatal assertion, so each test begins by asserting
    // `started`.
    EventRequestsTest() {
        Connect("event_requests_");
        user = SignUpAndLogIn("Eventer", "device-E");
    }

    // The lambda returns by value, so the record is copied inside WithStore and the caller holds a
    // snapshot. Later requests do not change it; call Record again to see their effect.
    ordered_json Record() {
        return backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.FindByIndex(user)->record; });
    }
    // Reading, changing and writing back happen in one WithStore call. The whole record is
    // replaced, so fields that `change` leaves alone keep their values.
    void Edit(const std::function<void(ordered_json&)>& change) {
        backend.WithStore([&](local_backend::BackendStore& store) {
            ordered_json record = store.FindByIndex(user)->record;
            change(record);
            return store.SetRecord(user, record);
        });
    }

    // Steps frames, yielding to the server thread, until `done` holds (about ten seconds at most).
    bool Await(const std::function<bool()>& done) {
        return RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return done();
            },
            10000);
    }

    int32_t user = 0;
};

TEST_F(EventRequestsTest, BingoOpensTheCellTheServerChoosesAndPaysItsLines) {
    ASSERT_TRUE(started);
    // An empty msg means that no reply has arrived yet; the waits in these tests depend on it.
    EventBingoLoad_Output loaded;
    server->Event_Bingo_Load(user, [&](const EventBingoLoad_Output& r) { loaded = r; });
    ASSERT_TRUE(Await([&] { return !loaded.msg.empty(); }));
    ASSERT_EQ(loaded.msg, "OK");
    // Every cell open but the last corner, which closes a column, a row and a diagonal at once.
    Edit([](ordered_json& record) {
        // (1 << 35) - 1 sets bits 0 to 34 and leaves bit 35 clear, the last cell of a six by six
        // board. With one closed cell left, the server's choice is certain and can be checked.
        record["event_bingo"]["reward_bit"] = static_cast<int64_t>((uint64_t{1} << 35) - 1);
        record["event_bingo"]["bingo_token"] = 1;
    });
    const int64_t gold = Record()["gold"].get<int64_t>();
    const int64_t ruby = Record()["ruby"].get<int64_t>();
    EventBingoReward_Output opened;
    // The client's own cell number is not taken: the server picks among the closed cells.
    server->Event_Bingo_Reward(user, 3, [&](const EventBingoReward_Output& r) { opened = r; });
    ASSERT_TRUE(Await([&] { return !opened.msg.empty(); }));
    EXPECT_EQ(opened.msg, "NEW");
    EXPECT_EQ(opened.bingo_index, 35);
    EXPECT_EQ(opened.new_bingo_cnt, 3);
    // The sums cover everything this one opening pays, its three lines included.
    EXPECT_EQ(Record()["gold"].get<int64_t>(), gold + 100000);
    EXPECT_EQ(Record()["ruby"].get<int64_t>(), ruby + 300);
    EXPECT_EQ(Record()["event_bingo"]["bingo_token"].get<int64_t>(), 0);

    EventBingoReward_Output refused;
    // The board is now full and the token spent, so a further opening is refused and must pay
    // nothing.
    server->Event_Bingo_Reward(user, -1, [&](const EventBingoReward_Output& r) { refused = r; });
    ASSERT_TRUE(Await([&] { return !refused.msg.empty(); }));
    EXPECT_EQ(refused.msg, "NO");
    EXPECT_EQ(Record()["gold"].get<int64_t>(), gold + 100000);
}

TEST_F(EventRequestsTest, BingoMissionNeedsTheServersCounters) {
    ASSERT_TRUE(started);
    // Mission 3 depends on raid_cnt in the stored record: NEED while it is unmet, OK once the
    // counter is 1, and NO when claimed again. The single token at the end shows that the refused
    // claims paid nothing.
    EXPECT_EQ(Request([&](auto cb) { server->Event_Bingo_Mission_Clear(user, 3, cb); }), "NEED");
    Edit([](ordered_json& record) { record["raid_cnt"] = 1; });
    EXPECT_EQ(Request([&](auto cb) { server->Event_Bingo_Mission_Clear(user, 3, cb); }), "OK");
    EXPECT_EQ(Request([&](auto cb) { server->Event_Bingo_Mission_Clear(user, 3, cb); }), "NO");
    EXPECT_EQ(Record()["event_bingo"]["bingo_token"].get<int64_t>(), 1);
}

TEST_F(EventRequestsTest, DrawAllowsTheSecondDrawOnlyAfterTheAdvertisement) {
    ASSERT_TRUE(started);
    // Sends one draw and returns the reply's code. If no reply comes the result is empty and
    // matches none of the expected codes.
    const auto draw = [&](int32_t card) {
        EventDrawReward_Output reply;
        server->Event_Draw_Reward(user, card, [&](const EventDrawReward_Output& r) { reply = r; });
        Await([&] { return !reply.msg.empty(); });
        return reply.msg;
    };
    const int64_t ruby = Record()["ruby"].get<int64_t>();
    EXPECT_EQ(draw(6), "OK");
    // Card 6 pays 700 ruby. Card 8 later brings the gain to 1200, so it pays 500.
    EXPECT_EQ(Record()["ruby"].get<int64_t>(), ruby + 700);
    EXPECT_EQ(draw(7), "ADS");
    EXPECT_EQ(Request([&](auto cb) { server->Event_Watch_Ad(user, cb); }), "OK");
    // After the advertisement a card already drawn is answered with SAME. That refusal does not
    // use up the second draw, since card 8 is still accepted next.
    EXPECT_EQ(draw(6), "SAME");
    EXPECT_EQ(draw(8), "OK");
    EXPECT_EQ(draw(9), "NO");
    EXPECT_EQ(Record()["ruby"].get<int64_t>(), ruby + 1200);
    // Five draws were sent and two granted; the refused ones are not counted.
    EXPECT_EQ(Record()["event_draw"]["draw_total"].get<int64_t>(), 2);
}

TEST_F(EventRequestsTest, CarriageChecksTheRubyAndSellsEachItemOnce) {
    ASSERT_TRUE(started);
    // The carriage's stock comes from the item table.
    backend.WithStore([&](local_backend::BackendStore&) {
        // The item types must be in place before the load request, because the stock is chosen
        // from them.
        backend.configuration().itemTypes = {{101, 1}, {102, 2}, {103, 3}};
        return true;
    });
    Callback_Golden_Carriage stock;
    server->Golden_Carriage_Load(user, [&](const Callback_Golden_Carriage& r) { stock = r; });
    ASSERT_TRUE(Await([&] { return !stock.msg.empty(); }));
    ASSERT_EQ(stock.msg, "OK");
    // The price is 3000, as the later purchase shows, so 2999 is one ruby short.
    Edit([](ordered_json& record) { record["ruby"] = 2999; });
    EXPECT_EQ(
        Request([&](auto cb) { server->Golden_Carriage_Buy_Item(user, 1, stock.rare_item_index_1, cb); }),
        "ERROR");
    EXPECT_EQ(Record()["ruby"].get<int64_t>(), 2999);
    // Enough for two purchases, so when the second is refused the reason is that the item is sold,
    // not a lack of ruby.
    Edit([](ordered_json& record) { record["ruby"] = 6000; });
    Request([&](auto cb) { server->Golden_Carriage_Buy_Item(user, 1, stock.rare_item_index_1, cb); });
    EXPECT_EQ(Record()["ruby"].get<int64_t>(), 3000);
    EXPECT_TRUE(Record()["golden_carriage"]["is_buy_rare_1"].get<bool>());
    Request([&](auto cb) { server->Golden_Carriage_Buy_Item(user, 1, stock.rare_item_index_1, cb); });
    EXPECT_EQ(Record()["ruby"].get<int64_t>(), 3000);
}

TEST_F(EventRequestsTest, SpecialShopSellsALimitedRowOnceForItsPrice) {
    ASSERT_TRUE(started);
    // Returns a copy of the stored event state. The first ten characters of the server-zone time
    // are passed as the day.
    const auto state = [&] {
        return backend.WithStore([&](local_backend::BackendStore& store) {
            return *store.SpecialEventVisit(user, 1,
                                            local_backend::LocalBackend::ServerZoneNow().substr(0, 10));
        });
    };
    // Sets the token balance and writes the rest of the state back as it was, so the shop flags
    // survive between purchases.
    const auto setTokens = [&](int32_t tokens) {
        backend.WithStore([&](local_backend::BackendStore& store) {
            local_backend::SpecialEventState s =
                *store.SpecialEventVisit(user, 1, local_backend::LocalBackend::ServerZoneNow().substr(0, 10));
            s.token = tokens;
            return store.SetSpecialEvent(user, 1, s);
        });
    };
    // Row 3 costs 300 tokens (700 falls to 400 below), so 299 is one short and must change neither
    // balance nor flags.
    setTokens(299);
    Request([&](auto cb) { server->Special_Event_Shop(user, 3, cb); });
    EXPECT_EQ(state().token, 299);
    EXPECT_EQ(state().shopFlags, 0);
    setTokens(700);
    // The record may not hold this scroll yet, so a missing field counts as zero.
    const int64_t scrolls = Record().value("scroll_skill_sword", int64_t{0});
    Request([&](auto cb) { server->Special_Event_Shop(user, 3, cb); });
    EXPECT_EQ(state().token, 400);
    // Row 3 is marked in bit 2, one below its row number. With that bit set, the next attempt
    // leaves the 400 tokens untouched although they would cover the price.
    EXPECT_EQ(state().shopFlags, 1 << 2);
    EXPECT_EQ(Record()["scroll_skill_sword"].get<int64_t>(), scrolls + 5);
    Request([&](auto cb) { server->Special_Event_Shop(user, 3, cb); });
    EXPECT_EQ(state().token, 400);
    // An unlimited row can be bought again.
    Request([&](auto cb) { server->Special_Event_Shop(user, 103, cb); });
    Request([&](auto cb) { server->Special_Event_Shop(user, 103, cb); });
    // Two purchases of row 103 at 20 tokens each: 400 - 40 = 360.
    EXPECT_EQ(state().token, 360);
}

TEST_F(EventRequestsTest, SpecialAttendanceIsClaimedInOrderOncePerReachedDay) {
    ASSERT_TRUE(started);
    // Day 1 is still unclaimed here, so day 2 is refused. It is tried again after day 1 has been
    // claimed, which separates the order of claims from the day reached.
    EXPECT_EQ(Request([&](auto cb) { server->Special_Event_Attend(user, 2, cb); }), "NO");
    const int64_t ruby = Record()["ruby"].get<int64_t>();
    EXPECT_EQ(Request([&](auto cb) { server->Special_Event_Attend(user, 1, cb); }), "OK");
    EXPECT_EQ(Record()["ruby"].get<int64_t>(), ruby + 500);
    // Day 2 is not reached on the first day of the event.
    EXPECT_EQ(Request([&](auto cb) { server->Special_Event_Attend(user, 2, cb); }), "NO");
    EXPECT_EQ(Request([&](auto cb) { server->Special_Event_Attend(user, 1, cb); }), "NO");
}

}  // namespace
