/*
 * Waits on a flag it reads through a pointer, so the flag must outlive the wait; a timeout runs
 * the fallback.
 */
#include "game/enemies/framework/clip_event_watch.h"

#include <utility>

namespace roster {

engine::Routine WatchClipEvent(const bool& came, std::function<void()> onMissing, float limit) {
    const bool* flag = &came;
    engine::WaitUntil wait([flag] { return *flag; }, limit);
    const bool arrived = co_await wait;
    if (!arrived && onMissing) onMissing();
}

}  // namespace roster
