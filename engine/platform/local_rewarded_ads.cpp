#include "engine/platform/local_rewarded_ads.h"

#include "engine/core/engine.h"
#include "engine/platform/platform_dispatcher.h"

namespace engine {

void LocalRewardedAds::Record(const char* what) {
    Engine* engine = Engine::CurrentOrNull();
    const int32_t frame = engine ? static_cast<int32_t>(engine->time().frameCount) : 0;
    constexpr size_t kMaxEvents = 4096;
    if (events_.size() >= kMaxEvents) events_.erase(events_.begin());
    events_.push_back(Event{frame, what});
}

void LocalRewardedAds::Initialize(std::function<void()> onInitialized) {
    dispatcher_.Post(
        [this, onInitialized = std::move(onInitialized)] {
            initialized_ = true;
            Record("initialized");
            if (onInitialized) onInitialized();
        },
        config_.initializeFrames);
}

void LocalRewardedAds::Load(const std::string& adUnitId, std::function<void(bool loaded)> onLoaded) {
    ++loadRequests_;
    lastAdUnitId_ = adUnitId;
    const bool succeeds = config_.mode != LocalAdMode::Unavailable && !adUnitId.empty();
    const int64_t generation = loadGeneration_;
    dispatcher_.Post(
        [this, onLoaded = std::move(onLoaded), succeeds, generation] {
            const bool loaded = succeeds && generation == loadGeneration_;
            if (loaded) loaded_ = true;
            Record(loaded ? "loaded" : "load failed");
            if (onLoaded) onLoaded(loaded);
        },
        config_.loadFrames);
}

void LocalRewardedAds::FailShow(std::function<void(const std::string&)> onFailed, const char* error) {
    dispatcher_.Post([this, onFailed = std::move(onFailed), error = std::string(error)] {
        Record("failed to show");
        if (onFailed) onFailed(error);
    });
}

void LocalRewardedAds::Show(RewardedAdCallbacks callbacks) {
    ++showRequests_;
    if (showing_) {
        FailShow(std::move(callbacks.onFailedToShow), "An advertisement is already showing");
        return;
    }
    if (!loaded_) {
        FailShow(std::move(callbacks.onFailedToShow), "No advertisement is loaded");
        return;
    }
    loaded_ = false;  // a shown advertisement is used up
    if (config_.mode == LocalAdMode::FailToOpen) {
        FailShow(std::move(callbacks.onFailedToShow), "The advertisement failed to open");
        return;
    }
    showing_ = true;
    auto onOpened = std::move(callbacks.onOpened);
    auto onClosed = std::move(callbacks.onClosed);
    dispatcher_.Post([this, onOpened = std::move(onOpened)] {
        Record("opened");
        if (onOpened) onOpened();
    });
    auto close = [this, onClosed = std::move(onClosed)] {
        showing_ = false;
        Record("closed");
        if (onClosed) onClosed();
    };
    if (config_.mode == LocalAdMode::ClosedEarly) {
        dispatcher_.PostAfterSeconds(std::move(close), config_.closeEarlySeconds);
        return;
    }
    dispatcher_.PostAfterSeconds(
        [this, onReward = std::move(callbacks.onUserEarnedReward), close = std::move(close),
         type = config_.rewardType, amount = config_.rewardAmount]() mutable {
            Record("reward");
            if (onReward) onReward(type, amount);
            dispatcher_.Post(std::move(close));
        },
        config_.watchSeconds);
}

void LocalRewardedAds::Destroy() {
    loaded_ = false;
    ++loadGeneration_;
}

}  // namespace engine
