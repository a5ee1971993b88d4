/*
 * Runs a load, show, close and reload cycle for one rewarded advertisement at a time. Start
 * initializes the service and then loads; showing uses up the held advertisement, and closing or
 * failing to show requests the next. Rewards, whether from a closed advertisement or a premium
 * pass, go through Grant, which hands the kind to a hook.
 */
#include "game/account/ads/ads_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/platform/platform.h"
#include "engine/storage/player_prefs.h"

AdsManager* AdsManager::instance = nullptr;

void AdsManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    engine::DontDestroyOnLoad(gameObject());
    // An ID set before Awake wins over the stored setting.
    if (rewardID.empty()) rewardID = engine::PlayerPrefs::GetString(kRewardIdKey, kDefaultRewardId);
}

void AdsManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void AdsManager::Start() {
    // An object that failed to claim the instance must not start loading too.
    if (instance != this) return;
    engine::Ref<AdsManager> self(this);
    engine::Platform::RewardedAds().Initialize([self] {
        // The answer may come after this object is gone, hence the checked Ref.
        if (self) self->RequestReward();
    });
}

int64_t AdsManager::NowMicros() {
    engine::Engine* running = engine::Engine::CurrentOrNull();
    return running ? running->clock().NowUnixMicroseconds() : 0;
}

bool AdsManager::WatchedLongEnough(int64_t shownMicros, int64_t closedMicros) {
    // The limit is inclusive: 5,000,000 microseconds earns the reward, 4,999,999 does not.
    return closedMicros - shownMicros >= kWatchedMicroseconds;
}

void AdsManager::RequestReward() {
    engine::RewardedAdService& ads = engine::Platform::RewardedAds();
    if (rewardedAd) {
        ads.Destroy();
        rewardedAd = false;
    }
    // If load 1 is still pending when load 2 starts, the answer to load 1 finds the counter at 2
    // and is ignored.
    const int64_t generation = ++loadGeneration_;
    engine::Ref<AdsManager> self(this);
    ads.Load(rewardID, [self, generation](bool loaded) {
        if (!self || generation != self->loadGeneration_) return;
        // A load error keeps nothing; the next availability check or show request loads again.
        self->rewardedAd = loaded;
    });
}

bool AdsManager::Check_Ads_Available() {
    if (rewardedAd && engine::Platform::RewardedAds().CanShow()) return true;
    // A false answer has a side effect: it starts a new load that supersedes a pending one.
    RequestReward();
    return false;
}

void AdsManager::Show_Ads_Reward(int32_t kind) {
    if (kind == kRevive) reviveAdStarts();
    ads_type = kind;
    engine::RewardedAdService& ads = engine::Platform::RewardedAds();
    if (!rewardedAd || !ads.CanShow()) {
        RequestReward();
        return;
    }
    // Marked as used before showing, so the reload after closing does not destroy it again.
    rewardedAd = false;
    adStartTime = NowMicros();
    // The kind and the start belong to this showing: a later request for another kind while it is on
    // screen changes `ads_type`, but not what this advertisement grants when it closes.
    const int64_t shown = adStartTime;
    engine::Ref<AdsManager> self(this);
    engine::RewardedAdCallbacks callbacks;
    callbacks.onOpened = [] {};
    // The service's own reward signal is ignored; the time on screen decides in AdClosed.
    callbacks.onUserEarnedReward = [](const std::string&, int32_t) {};
    callbacks.onClosed = [self, kind, shown] {
        if (self) self->AdClosed(kind, shown);
    };
    callbacks.onFailedToShow = [self](const std::string&) {
        if (self) self->RequestReward();
    };
    ads.Show(std::move(callbacks));
}

void AdsManager::AdClosed(int32_t kind, int64_t shownMicros) {
    // The grant comes before the revive hook, which ends the run unless the revive has come.
    if (WatchedLongEnough(shownMicros, NowMicros())) Grant(kind);
    if (kind == kRevive) reviveAdClosed();
    RequestReward();
}

void AdsManager::GetAdReward_premiumPass(int32_t kind) {
    // Must be set before AdsEnd, which takes the kind from this field.
    ads_type = kind;
    if (kind == kRevive) reviveAdStarts();
    AdsEnd();
}

void AdsManager::AdsEnd() {
    Grant(ads_type);
}

void AdsManager::Grant(int32_t kind) {
    // Kinds outside 0 to 10 are dropped without reaching the hook.
    if (kind < kEnergy || kind > kBingo) return;
    grantReward(kind);
}
