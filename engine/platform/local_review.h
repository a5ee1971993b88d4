#pragma once

#include <cstdint>

#include "engine/platform/review_service.h"

namespace engine {

class PlatformDispatcher;

// A review prompt that counts the requests and answers on the next frame with the set outcome.
class LocalReview final : public ReviewService {
public:
    explicit LocalReview(PlatformDispatcher& dispatcher) : dispatcher_(dispatcher) {}

    void RequestReview(std::function<void(bool launched)> onDone) override;

    void SetLaunches(bool launches) { launches_ = launches; }
    int32_t requests() const { return requests_; }
    int32_t launched() const { return launched_; }

private:
    PlatformDispatcher& dispatcher_;
    bool launches_ = true;
    int32_t requests_ = 0;
    int32_t launched_ = 0;
};

}  // namespace engine
