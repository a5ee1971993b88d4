#pragma once

#include <functional>

#include "engine/core/coroutine.h"
#include "game/enemies/framework/clip_event_watch.h"
#include "game/enemies/framework/roster_services.h"

namespace chapter7 {

using roster::WatchClipEvent;

}  // namespace chapter7
