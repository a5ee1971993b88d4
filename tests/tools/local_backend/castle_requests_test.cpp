// The local backend's answer to the castle's special-story clear, sent by the client's own request over
// loopback: each step is cleared once, in order, when the hero's level opens it, and its rubies come from
// the server's table; a resent or out-of-order clear credits nothing.
#include <string>

#include "game/backend_api/server_function.h"
#include "tests/game/account/backend/loopback_backend_fixture.h"
#include "tools/local_backend/local_backend.h"

namespace {

using nlohmann::ordered_json;

class CastleRequestsTest : public backend_test::LoopbackBackendTest {
protected:
    CastleRequestsTest() {
        Connect("castle_requests_");
        user = SignUpAndLogIn("Keeper", "device-C");
    }

    ordered_json Record() {
        return backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.FindByIndex(user)->record; });
    }
    // Sets the first hero's level and cleared steps in the stored record.
    void SetHero(int64_t level, int64_t special) {
        ordered_json record = Record();
        record["hero_level"][0] = level;
        record["hero_special"][0] = special;
        backend.WithStore([&](local_backend::BackendStore& store) { return store.SetRecord(user, record); });
    }
    std::string Clear(int32_t index, int32_t heroNumber, int32_t step) {
        return Request([&](auto cb) {
            static_cast<ServerFunctionGame&>(*server).Clear_Hero_Special(index, heroNumber, step, cb);
        });
    }

    int32_t user = 0;
};

TEST_F(CastleRequestsTest, EveryStepIsCreditedOnceFromTheServersTable) {
    ASSERT_TRUE(started);
    SetHero(40, 0);
    const int64_t startRuby = Record()["ruby"].get<int64_t>();
    // Rubies credited after clearing steps 0 to 4.
    const int64_t rewards[] = {0, 50, 100, 150, 200};
    int64_t expected = startRuby;
    for (int32_t step = 0; step < 5; ++step) {
        ASSERT_EQ(Clear(user, 1, step), "OK") << step;
        expected += rewards[step];
        const ordered_json after = Record();
        EXPECT_EQ(after["hero_special"][0], step + 1);
        EXPECT_EQ(after["ruby"], expected) << step;
        // The same clear sent again (its answer was lost) no longer names the next step; after the
        // last step every clear is at its end.
        EXPECT_EQ(Clear(user, 1, step), step < 4 ? "WRONG" : "END") << step;
        EXPECT_EQ(Record(), after);
    }
    EXPECT_EQ(Clear(user, 1, 5), "END");
    EXPECT_EQ(Record()["ruby"], expected);
}

TEST_F(CastleRequestsTest, RefusedClearsChangeNothing) {
    ASSERT_TRUE(started);
    struct RefusedClear {
        const char* what;
        int64_t level;
        int64_t special;
        int32_t heroNumber;
        int32_t step;
        int32_t userOffset;
        const char* code;
    };
    const RefusedClear cases[] = {
        {"level below the step's gate", 9, 2, 1, 2, 0, "WRONG"},
        {"a step ahead of the stored one", 40, 1, 1, 3, 0, "WRONG"},
        {"a step behind the stored one", 40, 3, 1, 1, 0, "WRONG"},
        {"a hero the account does not own", 40, 0, 7, 0, 0, "WRONG"},
        {"every step already cleared", 40, 5, 1, 5, 0, "END"},
        {"no such account", 40, 0, 1, 0, 1000, "ERROR"},
        {"hero number 0", 40, 0, 0, 0, 0, "ERROR"},
    };
    for (const RefusedClear& c : cases) {
        SetHero(c.level, c.special);
        const ordered_json before = Record();
        EXPECT_EQ(Clear(user + c.userOffset, c.heroNumber, c.step), c.code) << c.what;
        EXPECT_EQ(Record(), before) << c.what;
    }
}

}  // namespace
