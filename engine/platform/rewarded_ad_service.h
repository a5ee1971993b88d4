#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// What a shown rewarded advertisement reports, each on a frame after the call that showed it.
struct RewardedAdCallbacks {
    std::function<void()> onOpened;
    std::function<void(const std::string& error)> onFailedToShow;
    std::function<void(const std::string& type, int32_t amount)> onUserEarnedReward;
    std::function<void()> onClosed;
};

// A rewarded-video advertising service holding at most one loaded advertisement. Every answer
// arrives on the main thread during a later frame, never inside the call that caused it.
class RewardedAdService {
public:
    virtual ~RewardedAdService() = default;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual bool isInitialized() const = 0;
    // Loads an advertisement for an ad unit; the answer tells whether one is now held.
    virtual void Load(const std::string& adUnitId, std::function<void(bool loaded)> onLoaded) = 0;
    // An advertisement is held and can be shown.
    virtual bool CanShow() const = 0;
    // Shows the held advertisement, which is used up by it. With none held, onFailedToShow follows.
    virtual void Show(RewardedAdCallbacks callbacks) = 0;
    // Drops the held advertisement.
    virtual void Destroy() = 0;
};

}  // namespace engine
