#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/store_service.h"

namespace engine {

class PlatformDispatcher;

// A stand-in for the platform's in-app store: every purchase ends with the set outcome a frame later. A
// completed purchase's receipt is the platform's proof (PlatformProof) of the account and product; with
// no platform key it carries none, and a backend refuses it.
class LocalStore final : public StoreService {
public:
    struct Record {
        std::string account;
        std::string productId;
        PurchaseStatus status = PurchaseStatus::Failed;
    };

    explicit LocalStore(PlatformDispatcher& dispatcher) : dispatcher_(dispatcher) {}

    void Purchase(const std::string& account, const std::string& productId,
                  std::function<void(const PurchaseResult&)> onDone) override;

    // The outcome of the next purchases.
    void SetNextOutcome(PurchaseStatus outcome) { outcome_ = outcome; }
    PurchaseStatus nextOutcome() const { return outcome_; }
    // Every purchase asked for, in order.
    const std::vector<Record>& purchases() const { return purchases_; }

private:
    PlatformDispatcher& dispatcher_;
    PurchaseStatus outcome_ = PurchaseStatus::Purchased;
    std::vector<Record> purchases_;
};

}  // namespace engine
