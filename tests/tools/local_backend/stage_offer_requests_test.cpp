// The local backend's answers to the stage's offer panels, sent by the client's own request functions
// over loopback: the in-stage ruby box rolls its prize on the server, pays it once per claim and stops
// at five a day.
#include <string>

#include "tests/game/account/backend/loopback_backend_fixture.h"
#include "tools/local_backend/local_backend.h"

namespace {

using nlohmann::ordered_json;

// Each test gets a server of its own and one signed-up account, whose index in user is what Record
// and Set work on. The connection is made in the constructor, where a fatal assertion cannot be
// used, so every test asserts started before it sends anything.
class StageOfferRequestsTest : public backend_test::LoopbackBackendTest {
protected:
    StageOfferRequestsTest() {
        Connect("stage_offer_requests_");
        user = SignUpAndLogIn("Roulette", "device-R");
    }

    // Returns a copy of the stored record, so a value taken before a claim stays as it was when
    // the claim changes the account.
    ordered_json Record() {
        return backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.FindByIndex(user)->record; });
    }
    // Reads the whole record, replaces one key and writes it back in a single WithStore call, so
    // the other keys keep their values.
    void Set(const char* key, const ordered_json& value) {
        backend.WithStore([&](local_backend::BackendStore& store) {
            ordered_json record = store.FindByIndex(user)->record;
            record[key] = value;
            return store.SetRecord(user, record);
        });
    }

    int32_t user = 0;
};

TEST_F(StageOfferRequestsTest, RubyBoxPaysTheServersPrizeFiveTimesADay) {
    ASSERT_TRUE(started);
    for (int32_t claim = 1; claim <= 5; ++claim) {
        // The prize is not known beforehand, so both balances are read before each claim and only
        // the differences are compared: the stored record and the client's own copy must grow by
        // the same prize.
        const int64_t recordRuby = Record()["ruby"].get<int64_t>();
        const int64_t clientRuby = player->Record().userRuby;
        EXPECT_EQ(Request([&](auto cb) { server->Watch_Ads_RubyBox(user, cb); }), "OK") << claim;
        const int32_t prize = player->Record().ingameRubyReward;
        EXPECT_TRUE(prize == 20 || prize == 30 || prize == 50) << prize;
        EXPECT_EQ(Record()["ruby"].get<int64_t>(), recordRuby + prize);
        EXPECT_EQ(player->Record().userRuby, clientRuby + prize);
        EXPECT_EQ(Record()["ingame_ads"].get<int64_t>(), claim);
    }
    const int64_t ruby = Record()["ruby"].get<int64_t>();
    EXPECT_EQ(Request([&](auto cb) { server->Watch_Ads_RubyBox(user, cb); }), "OVER");
    EXPECT_EQ(Record()["ruby"].get<int64_t>(), ruby);
    EXPECT_EQ(Record()["ingame_ads"].get<int64_t>(), 5);
}

TEST_F(StageOfferRequestsTest, RubyBoxCountStartsAgainOnANewServerDay) {
    ASSERT_TRUE(started);
    // A count of 5 alone would be answered "OVER", as the test above shows; the past day beside it
    // is what makes the claim count as 1.
    Set("ingame_ads", 5);
    Set("ingame_ads_day", "2000-01-01");
    EXPECT_EQ(Request([&](auto cb) { server->Watch_Ads_RubyBox(user, cb); }), "OK");
    EXPECT_EQ(Record()["ingame_ads"].get<int64_t>(), 1);
}

TEST_F(StageOfferRequestsTest, RubyBoxOfAnUnknownAccountPaysNothing) {
    ASSERT_TRUE(started);
    EXPECT_EQ(Request([&](auto cb) { server->Watch_Ads_RubyBox(user + 1000, cb); }), "ERROR");
}

}  // namespace
