/*
 * Waits until the clip is marked done or a newer watch takes over, and runs the fallback if the
 * limit passes first.
 */
#include "game/enemies/chapters_5_6/clip_watch.h"

#include <utility>

namespace chapter5 {

engine::Routine ClipWatch::Watch(int32_t generation, std::function<void()> onMissing, float limit) {
    engine::WaitUntil wait([this, generation] { return done_ || generation_ != generation; }, limit);
    const bool ended = co_await wait;
    if (ended || generation_ != generation) co_return;
    done_ = true;
    if (onMissing) onMissing();
}

}  // namespace chapter5
