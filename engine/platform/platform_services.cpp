#include "engine/platform/platform_services.h"

#include "engine/core/application.h"

namespace engine {

namespace {
// Application::OpenURL ends here while a platform is running.
void OpenThroughPlatform(const std::string& url) {
    Engine* engine = Engine::CurrentOrNull();
    PlatformServices* services = engine ? engine->FindSystem<PlatformServices>() : nullptr;
    if (services) services->urls().Open(url);
}

void MergeSignIn(LocalSignInConfig& target, const LocalSignInConfig& given) {
    const LocalSignInConfig kept = target;
    target = given;
    if (target.userId.empty()) target.userId = kept.userId;
    if (target.displayName.empty()) target.displayName = kept.displayName;
    if (target.idToken.empty()) target.idToken = kept.idToken;
    if (target.authorizationCode.empty()) target.authorizationCode = kept.authorizationCode;
}
}  // namespace

PlatformServices::PlatformServices()
    : device_(),
      localCrashReports_(log_),
      localReview_(dispatcher_),
      localUrls_(log_),
      localPushTopics_(dispatcher_),
      localRewardedAds_(dispatcher_),
      localGameService_(dispatcher_),
      localApple_(dispatcher_),
      guest_(dispatcher_),
      vibration_(&localVibration_),
      crashReports_(&localCrashReports_),
      review_(&localReview_),
      urls_(&localUrls_),
      pushTopics_(&localPushTopics_),
      rewardedAds_(&localRewardedAds_),
      gameService_(&localGameService_),
      apple_(&localApple_) {
    // The device facts start as the application's own, so that both read the same until applied.
    static_cast<ApplicationFacts&>(device_) = Application::facts();
    Application::SetOpenURLHandler(&OpenThroughPlatform);
}

PlatformServices::~PlatformServices() {
    Application::SetOpenURLHandler(nullptr);
}

void PlatformServices::PreUpdate() {
    dispatcher_.Pump();
}

void PlatformServices::Shutdown() {
    dispatcher_.Clear();
}

void PlatformServices::Configure(const PlatformConfig& config) {
    ApplyDevice(config.device);
    localVibration_.SetHasVibrator(config.hasVibrator);
    localPushTopics_.SetAvailable(config.pushAvailable);
    localReview_.SetLaunches(config.reviewLaunches);
    localRewardedAds_.SetConfig(config.adverts);
    LocalSignInConfig gameService = localGameService_.config();
    MergeSignIn(gameService, config.gameService);
    localGameService_.SetConfig(std::move(gameService));
    localGameService_.SetAuthenticateSucceeds(config.gameServiceAuthenticates);
    LocalSignInConfig apple = localApple_.config();
    MergeSignIn(apple, config.apple);
    localApple_.SetConfig(std::move(apple));
}

void PlatformServices::ApplyDevice(const DeviceConfig& device) {
    device_ = device;
    Application::SetFacts(device);
}

template <typename Interface, typename Local>
void PlatformServices::Replace(std::unique_ptr<Interface>& owned, Interface*& active, Local& local,
                               std::unique_ptr<Interface> service) {
    owned = std::move(service);
    active = owned ? owned.get() : static_cast<Interface*>(&local);
}

void PlatformServices::SetVibration(std::unique_ptr<VibrationService> service) {
    Replace(ownVibration_, vibration_, localVibration_, std::move(service));
}
void PlatformServices::SetCrashReports(std::unique_ptr<CrashReportService> service) {
    Replace(ownCrashReports_, crashReports_, localCrashReports_, std::move(service));
}
void PlatformServices::SetReview(std::unique_ptr<ReviewService> service) {
    Replace(ownReview_, review_, localReview_, std::move(service));
}
void PlatformServices::SetUrls(std::unique_ptr<UrlOpener> service) {
    Replace(ownUrls_, urls_, localUrls_, std::move(service));
}
void PlatformServices::SetPushTopics(std::unique_ptr<PushTopicService> service) {
    Replace(ownPushTopics_, pushTopics_, localPushTopics_, std::move(service));
}
void PlatformServices::SetRewardedAds(std::unique_ptr<RewardedAdService> service) {
    Replace(ownRewardedAds_, rewardedAds_, localRewardedAds_, std::move(service));
}
void PlatformServices::SetGameService(std::unique_ptr<GameServiceSignIn> service) {
    Replace(ownGameService_, gameService_, localGameService_, std::move(service));
}
void PlatformServices::SetApple(std::unique_ptr<AppleSignIn> service) {
    Replace(ownApple_, apple_, localApple_, std::move(service));
}

}  // namespace engine
