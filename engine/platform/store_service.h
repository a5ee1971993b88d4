#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

enum class PurchaseStatus : int32_t {
    Purchased = 0,
    Cancelled = 1,
    Failed = 2,
};

// What a store purchase reports.
struct PurchaseResult {
    PurchaseStatus status = PurchaseStatus::Failed;
    std::string productId;
    // Purchased: the store's proof that `account` bought `productId`, for the game's backend to check.
    std::string receipt;
    std::string error;

    bool purchased() const { return status == PurchaseStatus::Purchased; }
};

// The platform's in-app store. A purchase is made for one game account (the backend's account index as
// text), so that its receipt proves that account's purchase and no other's. The answer arrives on the main
// thread during a later frame, never inside the call.
class StoreService {
public:
    virtual ~StoreService() = default;
    virtual void Purchase(const std::string& account, const std::string& productId,
                          std::function<void(const PurchaseResult&)> onDone) = 0;

    // The subject a receipt signs: the account and the product it bought.
    static std::string ReceiptSubject(const std::string& account, const std::string& productId) {
        return "purchase:" + account + ":" + productId;
    }
};

}  // namespace engine
