// The local backend's answer to the first-play tutorial's result, sent by the client's own request over
// loopback: the reward once for a first completion, a plain "OK" for a resent or replayed result, "BAN"
// for a banned account and the failure for a request it cannot place.
#include <string>

#include "game/backend_api/server_function.h"
#include "tests/game/account/backend/loopback_backend_fixture.h"
#include "tools/local_backend/local_backend.h"

namespace {

using nlohmann::ordered_json;

class TutorialRequestsTest : public backend_test::LoopbackBackendTest {
protected:
    TutorialRequestsTest() {
        Connect("tutorial_requests_");
        user = SignUpAndLogIn("Learner", "device-T");
    }

    ordered_json Record() {
        return backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.FindByIndex(user)->record; });
    }
    std::string Result(int32_t index, int32_t type) {
        return Request(
            [&](auto cb) { static_cast<ServerFunctionGame&>(*server).Tutorial_Result(index, type, cb); });
    }

    int32_t user = 0;
};

TEST_F(TutorialRequestsTest, TheFirstCompletionIsRewardedOnceAndAResentOneIsAcceptedPlainly) {
    ASSERT_TRUE(started);
    const ordered_json before = Record();
    ASSERT_EQ(before["player_level"], 1);
    EXPECT_EQ(Result(user, 1), "OK");
    const ordered_json after = Record();
    EXPECT_EQ(after["player_level"], 2);
    EXPECT_EQ(after["score"], 0);
    EXPECT_EQ(after["energy"], 40);
    EXPECT_EQ(after["ruby"], before["ruby"].get<int64_t>() + 100);
    EXPECT_EQ(after["achieve_3_my"], before["achieve_3_my"].get<int64_t>() + 1);

    // The client sends it again when it did not get the answer: accepted, nothing granted twice.
    EXPECT_EQ(Result(user, 1), "OK");
    EXPECT_EQ(Record(), after);
}

TEST_F(TutorialRequestsTest, BadRequestsAndBannedAccountsGetNoReward) {
    ASSERT_TRUE(started);
    const ordered_json before = Record();
    EXPECT_EQ(Result(user + 1000, 1), "ERROR") << "no such account";
    EXPECT_EQ(Result(user, 2), "ERROR") << "no such tutorial type";
    EXPECT_EQ(Record(), before);
    backend.WithStore([&](local_backend::BackendStore& store) { return store.SetBanned(user, true); });
    EXPECT_EQ(Result(user, 1), "BAN");
    EXPECT_EQ(Record()["player_level"], 1);
}

}  // namespace
