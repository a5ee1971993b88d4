#pragma once

#include <functional>

#include "engine/core/coroutine.h"
#include "game/enemies/framework/roster_services.h"

namespace roster {

// Waits for a clip event to raise `came` (its handler sets it) at most `limit` seconds; when it never
// comes, `onMissing` finishes what the event would have, so an interrupted clip still ends its attack.
// Run it as a sequence of the controller that owns the flag.
// (Out of line: a coroutine defined in a header trips a code generation fault of one compiler.)
engine::Routine WatchClipEvent(const bool& came, std::function<void()> onMissing, float limit = kEventLimit);

}  // namespace roster
