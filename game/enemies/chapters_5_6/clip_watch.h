#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/coroutine.h"
#include "game/enemies/framework/clip_event_watch.h"
#include "game/enemies/framework/roster_services.h"

namespace chapter5 {

using roster::WatchClipEvent;

}  // namespace chapter5

namespace chapter5 {

// A watch over the clip that is playing: armed when an attack's trigger is set, done when the clip's end
// event comes. A clip that never raises its end event makes the watch call `onMissing` after the limit.
// Arming again (the next clip) retires the previous watch; a retired watch ends without acting.
class ClipWatch {
public:
    // The sequence to run on the owning controller.
    engine::Routine Arm(std::function<void()> onMissing, float limit = roster::kEventLimit) {
        done_ = false;
        const int32_t generation = ++generation_;
        return Watch(generation, std::move(onMissing), limit);
    }
    void Done() { done_ = true; }
    bool done() const { return done_; }

private:
    // (Out of line: a coroutine defined in a header trips a code generation fault of one compiler.)
    engine::Routine Watch(int32_t generation, std::function<void()> onMissing, float limit);
    bool done_ = true;
    int32_t generation_ = 0;
};

}  // namespace chapter5
