#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/guest_sign_in.h"
#include "engine/platform/local_apple_sign_in.h"
#include "engine/platform/local_crash_reports.h"
#include "engine/platform/local_game_service_sign_in.h"
#include "engine/platform/local_push_topics.h"
#include "engine/platform/local_review.h"
#include "engine/platform/local_rewarded_ads.h"
#include "engine/platform/local_url_opener.h"
#include "engine/platform/local_vibration.h"
#include "engine/platform/platform_dispatcher.h"
#include "engine/platform/platform_log.h"

namespace engine {

// How the platform services behave in a run. Only local implementations exist; the configuration
// sets their outcomes. A real service can be put in place with the PlatformServices setters.
struct PlatformConfig {
    DeviceConfig device;
    bool hasVibrator = true;
    bool pushAvailable = true;
    bool reviewLaunches = true;
    LocalAdConfig adverts;
    // Empty ids keep the stand-ins' own made-up ids.
    LocalSignInConfig gameService;
    LocalSignInConfig apple;
    bool gameServiceAuthenticates = true;
};

// The platform services of one engine run: device facts, vibration, crash-report metadata, review
// prompt, links, push topics, rewarded adverts and sign-in. Their answers are delivered during
// PreUpdate of later frames. Game code reaches them through Platform (engine/platform/platform.h).
class PlatformServices : public EngineSystem {
public:
    PlatformServices();
    ~PlatformServices() override;

    // Early in PreUpdate, so that answers are in before the frame's game code runs.
    int32_t order() const override { return -90; }
    void PreUpdate() override;
    void Shutdown() override;

    void Configure(const PlatformConfig& config);
    void ApplyDevice(const DeviceConfig& device);
    const DeviceConfig& device() const { return device_; }

    VibrationService& vibration() { return *vibration_; }
    CrashReportService& crashReports() { return *crashReports_; }
    ReviewService& review() { return *review_; }
    UrlOpener& urls() { return *urls_; }
    PushTopicService& pushTopics() { return *pushTopics_; }
    RewardedAdService& rewardedAds() { return *rewardedAds_; }
    GameServiceSignIn& gameService() { return *gameService_; }
    AppleSignIn& apple() { return *apple_; }
    GuestSignIn& guest() { return guest_; }

    // Puts another implementation in place of the local one; null goes back to the local one.
    void SetVibration(std::unique_ptr<VibrationService> service);
    void SetCrashReports(std::unique_ptr<CrashReportService> service);
    void SetReview(std::unique_ptr<ReviewService> service);
    void SetUrls(std::unique_ptr<UrlOpener> service);
    void SetPushTopics(std::unique_ptr<PushTopicService> service);
    void SetRewardedAds(std::unique_ptr<RewardedAdService> service);
    void SetGameService(std::unique_ptr<GameServiceSignIn> service);
    void SetApple(std::unique_ptr<AppleSignIn> service);

    // The local implementations, always present, for scripting outcomes and reading records.
    LocalVibration& localVibration() { return localVibration_; }
    LocalCrashReports& localCrashReports() { return localCrashReports_; }
    LocalReview& localReview() { return localReview_; }
    LocalUrlOpener& localUrls() { return localUrls_; }
    LocalPushTopics& localPushTopics() { return localPushTopics_; }
    LocalRewardedAds& localRewardedAds() { return localRewardedAds_; }
    LocalGameServiceSignIn& localGameService() { return localGameService_; }
    LocalAppleSignIn& localApple() { return localApple_; }

    PlatformDispatcher& dispatcher() { return dispatcher_; }
    PlatformLog& log() { return log_; }

private:
    template <typename Interface, typename Local>
    static void Replace(std::unique_ptr<Interface>& owned, Interface*& active, Local& local,
                        std::unique_ptr<Interface> service);

    PlatformLog log_;
    PlatformDispatcher dispatcher_;
    DeviceConfig device_;

    LocalVibration localVibration_;
    LocalCrashReports localCrashReports_;
    LocalReview localReview_;
    LocalUrlOpener localUrls_;
    LocalPushTopics localPushTopics_;
    LocalRewardedAds localRewardedAds_;
    LocalGameServiceSignIn localGameService_;
    LocalAppleSignIn localApple_;
    GuestSignIn guest_;

    std::unique_ptr<VibrationService> ownVibration_;
    std::unique_ptr<CrashReportService> ownCrashReports_;
    std::unique_ptr<ReviewService> ownReview_;
    std::unique_ptr<UrlOpener> ownUrls_;
    std::unique_ptr<PushTopicService> ownPushTopics_;
    std::unique_ptr<RewardedAdService> ownRewardedAds_;
    std::unique_ptr<GameServiceSignIn> ownGameService_;
    std::unique_ptr<AppleSignIn> ownApple_;

    VibrationService* vibration_ = nullptr;
    CrashReportService* crashReports_ = nullptr;
    ReviewService* review_ = nullptr;
    UrlOpener* urls_ = nullptr;
    PushTopicService* pushTopics_ = nullptr;
    RewardedAdService* rewardedAds_ = nullptr;
    GameServiceSignIn* gameService_ = nullptr;
    AppleSignIn* apple_ = nullptr;
};

}  // namespace engine
