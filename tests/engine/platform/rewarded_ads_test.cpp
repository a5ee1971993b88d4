#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "tests/support/engine_test.h"

namespace {

using engine::LocalAdMode;

// Frames of 1/60 s: 6 s of watching is 360 frames.
class RewardedAdsTest : public test_support::EngineTest {
protected:
    struct Seen {
        std::optional<int32_t> opened, failed, reward, closed;
        std::string error;
        std::string rewardType;
        int32_t rewardAmount = 0;
    };

    engine::LocalRewardedAds& ads() { return engine::Platform::Services().localRewardedAds(); }

    // Loads one advertisement and returns whether the service held it.
    bool LoadOne() {
        std::optional<bool> loaded;
        engine::Platform::RewardedAds().Load("unit-1", [&](bool ok) { loaded = ok; });
        EXPECT_FALSE(loaded.has_value()) << "answered inside the call";
        RunUntil([&] { return loaded.has_value(); }, 10);
        return loaded.value_or(false);
    }

    // Shows and records the frame of each answer, counted from the show.
    void Show(Seen& seen) {
        const int32_t start = engine::Time::frameCount();
        auto frame = [start] { return engine::Time::frameCount() - start; };
        engine::RewardedAdCallbacks callbacks;
        callbacks.onOpened = [&seen, frame] { seen.opened = frame(); };
        callbacks.onFailedToShow = [&seen, frame](const std::string& error) {
            seen.failed = frame();
            seen.error = error;
        };
        callbacks.onUserEarnedReward = [&seen, frame](const std::string& type, int32_t amount) {
            seen.reward = frame();
            seen.rewardType = type;
            seen.rewardAmount = amount;
        };
        callbacks.onClosed = [&seen, frame] { seen.closed = frame(); };
        engine::Platform::RewardedAds().Show(std::move(callbacks));
    }
};

TEST_F(RewardedAdsTest, InitializeAndLoadAnswerOnLaterFrames) {
    bool initialized = false;
    engine::Platform::RewardedAds().Initialize([&] { initialized = true; });
    EXPECT_FALSE(initialized);
    StepFrames(1);
    EXPECT_TRUE(initialized);
    EXPECT_TRUE(engine::Platform::RewardedAds().isInitialized());

    std::optional<int32_t> loadedAt;
    const int32_t start = engine::Time::frameCount();
    engine::Platform::RewardedAds().Load("unit-1", [&](bool ok) {
        EXPECT_TRUE(ok);
        loadedAt = engine::Time::frameCount() - start;
    });
    EXPECT_FALSE(engine::Platform::RewardedAds().CanShow());
    StepFrames(5);
    EXPECT_EQ(loadedAt, 2);  // the configured load frames
    EXPECT_TRUE(engine::Platform::RewardedAds().CanShow());
    EXPECT_EQ(ads().lastAdUnitId(), "unit-1");
}

TEST_F(RewardedAdsTest, AvailableAdvertOpensEarnsTheRewardAfterTheWatchTimeThenCloses) {
    engine::LocalAdConfig config;
    config.rewardType = "Energy";
    config.rewardAmount = 5;
    ads().SetConfig(config);
    ASSERT_TRUE(LoadOne());
    Seen seen;
    Show(seen);
    EXPECT_FALSE(seen.opened.has_value()) << "answered inside the call";
    EXPECT_FALSE(engine::Platform::RewardedAds().CanShow());  // used up by showing
    engine::Time::SetTimeScale(0.0f);                         // watching does not follow the game's time
    StepFrames(400);
    EXPECT_EQ(seen.opened, 1);
    EXPECT_EQ(seen.reward, 360);
    EXPECT_EQ(seen.closed, 361);
    EXPECT_FALSE(seen.failed.has_value());
    EXPECT_EQ(seen.rewardType, "Energy");
    EXPECT_EQ(seen.rewardAmount, 5);
    EXPECT_FALSE(ads().isShowing());
}

TEST_F(RewardedAdsTest, EachModeAnswersAShowInItsOwnWay) {
    struct Case {
        LocalAdMode mode;
        bool loads;
        std::optional<int32_t> opened, failed, reward, closed;
    };
    const Case cases[] = {
        {LocalAdMode::Available, true, 1, std::nullopt, 360, 361},
        {LocalAdMode::ClosedEarly, true, 1, std::nullopt, std::nullopt, 120},
        {LocalAdMode::FailToOpen, true, std::nullopt, 1, std::nullopt, std::nullopt},
        // Nothing to show: the show fails on the next frame.
        {LocalAdMode::Unavailable, false, std::nullopt, 1, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.mode));
        ads().SetMode(c.mode);
        EXPECT_EQ(LoadOne(), c.loads);
        EXPECT_EQ(engine::Platform::RewardedAds().CanShow(), c.loads);
        Seen seen;
        Show(seen);
        StepFrames(420);
        EXPECT_EQ(seen.opened, c.opened);
        EXPECT_EQ(seen.failed, c.failed);
        EXPECT_EQ(seen.reward, c.reward);
        EXPECT_EQ(seen.closed, c.closed);
    }
}

TEST_F(RewardedAdsTest, ASecondShowWhileOneIsShowingFails) {
    ASSERT_TRUE(LoadOne());
    Seen first;
    Seen second;
    Show(first);
    Show(second);
    StepFrames(1);
    EXPECT_EQ(first.opened, 1);
    EXPECT_EQ(second.failed, 1);
    EXPECT_FALSE(second.error.empty());
}

TEST_F(RewardedAdsTest, DestroyDropsTheAdvertAndALoadUnderWay) {
    ASSERT_TRUE(LoadOne());
    engine::Platform::RewardedAds().Destroy();
    EXPECT_FALSE(engine::Platform::RewardedAds().CanShow());

    std::optional<bool> loaded;
    engine::Platform::RewardedAds().Load("unit-1", [&](bool ok) { loaded = ok; });
    engine::Platform::RewardedAds().Destroy();
    StepFrames(3);
    EXPECT_EQ(loaded, false);
    EXPECT_FALSE(engine::Platform::RewardedAds().CanShow());
    EXPECT_TRUE(LoadOne());  // a new load after the drop works
}

TEST_F(RewardedAdsTest, ConfiguredTimesDecideWhenRewardAndCloseArrive) {
    engine::PlatformConfig config;
    config.adverts.watchSeconds = 5.0f;
    config.adverts.closeEarlySeconds = 4.9f;
    engine::Platform::Configure(config);
    ASSERT_TRUE(LoadOne());
    Seen watched;
    Show(watched);
    StepFrames(310);
    EXPECT_EQ(watched.reward, 300);
    EXPECT_EQ(watched.closed, 301);

    ads().SetMode(LocalAdMode::ClosedEarly);
    ASSERT_TRUE(LoadOne());
    Seen early;
    Show(early);
    StepFrames(310);
    EXPECT_EQ(early.closed, 294);
    EXPECT_FALSE(early.reward.has_value());
}

}  // namespace
