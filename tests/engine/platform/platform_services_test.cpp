#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/application.h"
#include "engine/platform/platform.h"
#include "tests/support/engine_test.h"

namespace {

using engine::LocalVibration;
using engine::Platform;

class PlatformServicesTest : public test_support::EngineTest {
protected:
    PlatformServicesTest() {
        Platform::SetLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    }
    // The engine outlives this fixture's members; lines written while it shuts down go to stderr.
    ~PlatformServicesTest() override { Platform::SetLogSink(nullptr); }
    std::vector<std::string> logLines;
};

TEST_F(PlatformServicesTest, PushSubscriptionsKeepTheSetAndRecordEachChange) {
    auto& push = Platform::PushTopics();
    push.Subscribe("push_en");
    push.Subscribe("push_en_all");
    push.Subscribe("push_en");
    push.Unsubscribe("push_kr");  // leaving a topic never joined is harmless
    push.Unsubscribe("push_en");
    EXPECT_EQ(push.subscribedTopics(), (std::set<std::string>{"push_en_all"}));
    EXPECT_TRUE(push.IsSubscribed("push_en_all"));
    EXPECT_FALSE(push.IsSubscribed("push_en"));
    const auto& changes = Platform::Services().localPushTopics().changes();
    ASSERT_EQ(changes.size(), 5u);
    EXPECT_FALSE(changes[3].subscribe);
    EXPECT_EQ(changes[3].topic, "push_kr");
}

TEST_F(PlatformServicesTest, PushDependencyCheckAnswersWithTheConfiguredStatusLater) {
    Platform::Services().localPushTopics().SetAvailable(false);
    std::optional<engine::PushDependencyStatus> status;
    Platform::PushTopics().CheckDependencies([&](engine::PushDependencyStatus s) { status = s; });
    EXPECT_FALSE(status.has_value());
    StepFrames(1);
    EXPECT_EQ(status, engine::PushDependencyStatus::Unavailable);

    std::string token;
    Platform::PushTopics().SetTokenReceivedHandler([&](const std::string& t) { token = t; });
    Platform::Services().localPushTopics().DeliverToken("tok-1");
    EXPECT_TRUE(token.empty());
    StepFrames(1);
    EXPECT_EQ(token, "tok-1");
}

TEST_F(PlatformServicesTest, VibrationIsRecordedAndLastsItsDurationInRealTime) {
    auto& local = Platform::Services().localVibration();
    EXPECT_TRUE(Platform::Vibration().HasVibrator());
    Platform::Vibration().Vibrate(100);
    EXPECT_TRUE(local.IsVibrating());
    StepFrames(5);  // 83 ms
    EXPECT_TRUE(local.IsVibrating());
    StepFrames(1);  // 100 ms
    EXPECT_FALSE(local.IsVibrating());

    Platform::Vibration().Vibrate(std::vector<int64_t>{0, 150, 200, 300});
    EXPECT_EQ(local.calls().back().milliseconds, 650);
    Platform::Vibration().Cancel();
    EXPECT_FALSE(local.IsVibrating());
    ASSERT_EQ(local.calls().size(), 3u);
    EXPECT_EQ(local.calls()[0].kind, LocalVibration::CallKind::Vibrate);
    EXPECT_EQ(local.calls()[1].kind, LocalVibration::CallKind::Pattern);
    EXPECT_EQ(local.calls()[2].kind, LocalVibration::CallKind::Cancel);

    local.SetHasVibrator(false);
    Platform::Vibration().Vibrate(50);
    EXPECT_FALSE(local.IsVibrating());
    EXPECT_EQ(local.calls().size(), 4u);
}

TEST_F(PlatformServicesTest, CrashReportValuesAreKeptAsTextAndWrittenToTheLog) {
    auto& crash = Platform::CrashReports();
    crash.SetCustomKey("Loading", 12);
    crash.SetCustomKey("Tutorial", "Save OK3");
    crash.SetCustomKey("Muted", true);
    crash.SetCustomKey("Ratio", 0.25f);
    crash.SetCustomKey("Loading", 0);
    crash.SetUserId("1024");
    crash.Log("entered lobby");
    const auto& local = Platform::Services().localCrashReports();
    EXPECT_EQ(local.CustomKey("Loading"), "0");
    EXPECT_EQ(local.History("Loading"), (std::vector<std::string>{"12", "0"}));
    EXPECT_EQ(local.CustomKey("Tutorial"), "Save OK3");
    EXPECT_EQ(local.CustomKey("Muted"), "true");
    EXPECT_EQ(local.CustomKey("Ratio"), "0.25");
    EXPECT_EQ(local.userId(), "1024");
    EXPECT_EQ(local.logs(), (std::vector<std::string>{"entered lobby"}));
    ASSERT_EQ(logLines.size(), 7u);
    EXPECT_EQ(logLines[0], "crash-report key Loading = 12");
    EXPECT_EQ(logLines[5], "crash-report user 1024");
}

TEST_F(PlatformServicesTest, ReviewPromptCompletesOnTheNextFrame) {
    std::vector<bool> answers;
    Platform::Review().RequestReview([&](bool launched) { answers.push_back(launched); });
    EXPECT_TRUE(answers.empty());
    StepFrames(1);
    Platform::Services().localReview().SetLaunches(false);
    Platform::Review().RequestReview([&](bool launched) { answers.push_back(launched); });
    StepFrames(1);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(Platform::Services().localReview().requests(), 2);
}

TEST_F(PlatformServicesTest, ApplicationOpenUrlGoesToThePlatformAndIsLogged) {
    Platform::Services();
    engine::Application::OpenURL("https://example.com/terms");
    EXPECT_EQ(Platform::Services().localUrls().opened(),
              (std::vector<std::string>{"https://example.com/terms"}));
    EXPECT_EQ(engine::Application::lastOpenedURL(), "https://example.com/terms");
    ASSERT_FALSE(logLines.empty());
    EXPECT_EQ(logLines.back(), "open url https://example.com/terms");
}

TEST_F(PlatformServicesTest, AnotherImplementationCanTakeTheLocalOnesPlace) {
    class CountingOpener : public engine::UrlOpener {
    public:
        explicit CountingOpener(int32_t& count) : count_(count) {}
        void Open(const std::string&) override { ++count_; }

    private:
        int32_t& count_;
    };
    int32_t count = 0;
    Platform::Services().SetUrls(std::make_unique<CountingOpener>(count));
    engine::Application::OpenURL("https://example.com/a");
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(Platform::Services().localUrls().opened().empty());
    Platform::Services().SetUrls(nullptr);
    engine::Application::OpenURL("https://example.com/b");
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Platform::Services().localUrls().opened().size(), 1u);
}

TEST_F(PlatformServicesTest, AnswersPostedWhileAnswersRunWaitForALaterFrame) {
    auto& dispatcher = Platform::Services().dispatcher();
    std::vector<std::string> order;
    dispatcher.Post([&] {
        order.push_back("first");
        dispatcher.Post([&] { order.push_back("chained"); });
    });
    dispatcher.Post([&] { order.push_back("second"); });
    dispatcher.Post([&] { order.push_back("later"); }, 3);
    StepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    StepFrames(1);
    EXPECT_EQ(order.back(), "chained");
    StepFrames(1);
    EXPECT_EQ(order.back(), "later");
    EXPECT_EQ(dispatcher.pending(), 0u);
}

TEST_F(PlatformServicesTest, PendingAnswersAreDroppedWhenTheEngineShutsDown) {
    bool answered = false;
    Platform::Review().RequestReview([&](bool) { answered = true; });
    engine().Shutdown();
    engine().Step();
    EXPECT_FALSE(answered);
    EXPECT_EQ(Platform::Services().dispatcher().pending(), 0u);
}

}  // namespace
