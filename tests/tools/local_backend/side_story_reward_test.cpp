// The local backend's answer to the side stories' reward request, sent by the client's own request over
// loopback: the skin of a side story is granted once, and only for a story cleared: a dungeon start at
// least its shortest clear's time back, a survival result of the whole clock.
#include <atomic>
#include <string>

#include "game/backend_api/server_function.h"
#include "tests/game/account/backend/loopback_backend_fixture.h"
#include "tools/local_backend/local_backend.h"

namespace {

using nlohmann::ordered_json;

class SideStoryRewardTest : public backend_test::LoopbackBackendTest {
protected:
    SideStoryRewardTest() {
        backend.configuration().clock = [this] { return now.load(); };
        Connect("side_story_reward_");
        user = SignUpAndLogIn("Wanderer", "device-S");
    }

    ServerFunctionGame* Game() { return static_cast<ServerFunctionGame*>(server); }

    int64_t Skins() {
        return backend.WithStore([&](local_backend::BackendStore& store) {
            return store.FindByIndex(user)->record["myskin"].get<int64_t>();
        });
    }
    std::string Reward(int32_t story) {
        return Request([&](auto cb) { Game()->SubStory_Reward(story, cb); });
    }

    // A start of side story `story`, then the seconds its clear takes on the server's clock (the
    // survival's five-minute clock, the dungeon's shortest clear) and what the client sends at the end:
    // survival its run's result, the dungeon nothing before the reward request.
    std::string StartAndPlay(int32_t story) {
        const std::string code = story == 1 ? Request([&](auto cb) { Game()->Event_Anniversary_Start(cb); })
                                            : Request([&](auto cb) { Game()->Event_SubStory2_Start(cb); });
        now += story == 1 ? 60 : 300;
        if (story == 2) {
            const std::string result =
                Request([&](auto cb) { Game()->Event_SubStory2_Result(30, true, cb); });
            if (result != "OK") return "result " + result;
        }
        return code;
    }

    int32_t user = 0;
    std::atomic<int64_t> now{1'700'000'000};
};

TEST_F(SideStoryRewardTest, TheSkinIsGrantedOnceAfterARunOfItsStory) {
    ASSERT_TRUE(started);
    const int64_t before = Skins();
    EXPECT_EQ(Reward(1), "NO") << "no dungeon run was started";
    EXPECT_EQ(Skins(), before);
    ASSERT_EQ(StartAndPlay(1), "OK");
    EXPECT_EQ(Reward(2), "NO") << "the run started was the dungeon's, not the survival story's";
    EXPECT_EQ(Reward(1), "OK");
    EXPECT_EQ(Skins(), before | (int64_t{1} << 12));
    // The reply was lost and the request is sent again: nothing more is granted.
    EXPECT_EQ(Reward(1), "GOT");
    EXPECT_EQ(Skins(), before | (int64_t{1} << 12));
}

TEST_F(SideStoryRewardTest, TheSurvivalStoryGrantsItsOwnSkin) {
    ASSERT_TRUE(started);
    const int64_t before = Skins();
    ASSERT_EQ(StartAndPlay(2), "OK");
    EXPECT_EQ(Reward(2), "OK");
    EXPECT_EQ(Skins(), before | (int64_t{1} << 22));
    // Once per account: a second request, after the reply was lost or from another run, grants nothing.
    ASSERT_EQ(StartAndPlay(2), "OK");
    EXPECT_EQ(Reward(2), "GOT");
    EXPECT_EQ(Skins(), before | (int64_t{1} << 22));
}

// The survival story's clear is its run's result of the whole clock: the time alone, a result that does not
// claim the clear, or one sent before the clock could have run out, clears nothing.
TEST_F(SideStoryRewardTest, TheSurvivalSkinNeedsAResultOfTheWholeClock) {
    ASSERT_TRUE(started);
    const int64_t before = Skins();
    struct Case {
        const char* what;
        int64_t seconds;
        bool sendResult;
        bool clear;
    };
    const Case cases[] = {
        {"the whole clock, no result", 301, false, false},
        {"the whole clock, a result of a fallen hero", 301, true, false},
        {"a clear sent a second before the clock ends", 299, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Request([&](auto cb) { Game()->Event_SubStory2_Start(cb); }), "OK");
        now += c.seconds;
        if (c.sendResult) Request([&](auto cb) { Game()->Event_SubStory2_Result(10, c.clear, cb); });
        EXPECT_EQ(Reward(2), "NO");
        EXPECT_EQ(Skins(), before);
    }
    ASSERT_EQ(StartAndPlay(2), "OK");
    EXPECT_EQ(Reward(2), "OK");
}

TEST_F(SideStoryRewardTest, UnknownStoriesAndAccountsAreRefused) {
    ASSERT_TRUE(started);
    ASSERT_EQ(Request([&](auto cb) { Game()->Event_Anniversary_Start(cb); }), "OK");
    const int64_t before = Skins();
    EXPECT_EQ(Reward(0), "NO");
    EXPECT_EQ(Reward(3), "NO");
    const local_backend::Reply stranger =
        backend.Handle("/User/Substory_Reward", R"({"user_index":"99999","byte_index":"1"})");
    EXPECT_EQ(stranger.body, "\"ERROR\"");
    const local_backend::Reply bad =
        backend.Handle("/User/Substory_Reward", R"({"user_index":"x","byte_index":"1"})");
    EXPECT_EQ(bad.body, "\"ERROR\"");
    EXPECT_EQ(Skins(), before);
}

}  // namespace
