#include "engine/platform/local_review.h"

#include "engine/platform/platform_dispatcher.h"

namespace engine {

void LocalReview::RequestReview(std::function<void(bool launched)> onDone) {
    ++requests_;
    const bool launches = launches_;
    if (launches) ++launched_;
    dispatcher_.Post([onDone = std::move(onDone), launches] {
        if (onDone) onDone(launches);
    });
}

}  // namespace engine
