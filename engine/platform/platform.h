#pragma once

#include "engine/platform/platform_services.h"

namespace engine {

// Game code's way to the platform services of the running engine, created on first use:
// `engine::Platform::Vibration().Vibrate(15)`.
class Platform {
public:
    static PlatformServices& Services();
    // The running engine's services if they were created, else null.
    static PlatformServices* Find();
    static void Configure(const PlatformConfig& config);

    static VibrationService& Vibration() { return Services().vibration(); }
    static CrashReportService& CrashReports() { return Services().crashReports(); }
    static ReviewService& Review() { return Services().review(); }
    static UrlOpener& Urls() { return Services().urls(); }
    static PushTopicService& PushTopics() { return Services().pushTopics(); }
    static RewardedAdService& RewardedAds() { return Services().rewardedAds(); }
    static GameServiceSignIn& GameService() { return Services().gameService(); }
    static AppleSignIn& Apple() { return Services().apple(); }
    static GuestSignIn& Guest() { return Services().guest(); }
    static void SetLogSink(PlatformLog::Sink sink) { Services().log().SetSink(std::move(sink)); }
};

}  // namespace engine
