#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/rewarded_ad_service.h"

namespace engine {

class PlatformDispatcher;

enum class LocalAdMode : int32_t {
    // Loads succeed; a shown advertisement opens, earns its reward once watched, then closes.
    Available = 0,
    // Loads fail.
    Unavailable = 1,
    // Loads succeed; showing reports a failure to show.
    FailToOpen = 2,
    // Loads succeed; a shown advertisement opens and is closed before it earns the reward.
    ClosedEarly = 3,
};

// How the local advertising service behaves. Times are unscaled (real) seconds counted from the
// Show call, the way a player's watching is not slowed by the game's time scale; frame counts are
// frames after the call.
struct LocalAdConfig {
    LocalAdMode mode = LocalAdMode::Available;
    int32_t initializeFrames = 1;
    int32_t loadFrames = 2;
    // Available: the reward comes once this much has passed since Show; the close follows one frame
    // later. The opening always comes on the frame after Show.
    float watchSeconds = 6.0f;
    // ClosedEarly: the close comes once this much has passed since Show.
    float closeEarlySeconds = 2.0f;
    std::string rewardType = "Reward";
    int32_t rewardAmount = 1;
};

// A stand-in advertising service driven by LocalAdConfig. Each step it takes is recorded.
class LocalRewardedAds final : public RewardedAdService {
public:
    struct Event {
        int32_t frame = 0;
        // "initialized", "loaded", "load failed", "opened", "failed to show", "reward", "closed".
        std::string what;
    };

    explicit LocalRewardedAds(PlatformDispatcher& dispatcher) : dispatcher_(dispatcher) {}

    void Initialize(std::function<void()> onInitialized) override;
    bool isInitialized() const override { return initialized_; }
    void Load(const std::string& adUnitId, std::function<void(bool loaded)> onLoaded) override;
    bool CanShow() const override { return loaded_ && !showing_; }
    void Show(RewardedAdCallbacks callbacks) override;
    void Destroy() override;

    const LocalAdConfig& config() const { return config_; }
    void SetConfig(LocalAdConfig config) { config_ = std::move(config); }
    // The outcome of the next loads and shows.
    void SetMode(LocalAdMode mode) { config_.mode = mode; }

    bool isShowing() const { return showing_; }
    int32_t loadRequests() const { return loadRequests_; }
    int32_t showRequests() const { return showRequests_; }
    const std::string& lastAdUnitId() const { return lastAdUnitId_; }
    const std::vector<Event>& events() const { return events_; }

private:
    void Record(const char* what);
    void FailShow(std::function<void(const std::string&)> onFailed, const char* error);

    PlatformDispatcher& dispatcher_;
    LocalAdConfig config_;
    bool initialized_ = false;
    bool loaded_ = false;
    bool showing_ = false;
    // Advances on every Destroy: a load under way when the advertisement was dropped answers "not
    // loaded" and fills nothing.
    int64_t loadGeneration_ = 0;
    int32_t loadRequests_ = 0;
    int32_t showRequests_ = 0;
    std::string lastAdUnitId_;
    std::vector<Event> events_;
};

}  // namespace engine
