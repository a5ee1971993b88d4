#include "engine/platform/local_store.h"

#include "engine/platform/platform_dispatcher.h"
#include "engine/platform/platform_proof.h"

namespace engine {

void LocalStore::Purchase(const std::string& account, const std::string& productId,
                          std::function<void(const PurchaseResult&)> onDone) {
    PurchaseResult result;
    result.productId = productId;
    result.status = outcome_;
    if (account.empty() || productId.empty()) {
        result.status = PurchaseStatus::Failed;
        result.error = "no account or product";
    } else if (result.status == PurchaseStatus::Purchased) {
        result.receipt = PlatformProof::Issue(ReceiptSubject(account, productId));
    } else {
        result.error = result.status == PurchaseStatus::Cancelled ? "purchase cancelled" : "purchase failed";
    }
    purchases_.push_back(Record{account, productId, result.status});
    dispatcher_.Post(
        [onDone = std::move(onDone), result = std::move(result)] {
            if (onDone) onDone(result);
        },
        1);
}

}  // namespace engine
