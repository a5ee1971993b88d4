#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"

namespace content::scenes {

// The draw order of the layers that lie over every popup of their scene.
inline constexpr int32_t kOverPopupsOrder = 10;

// Keeps `layer` (a tutorial's panel that points at controls of the popups it opens) drawn and hit over the
// popups: an opened popup comes up over its siblings, so sibling order alone cannot keep the layer on top.
// A canvas of its own with a higher order does, without moving the layer or renaming its parts.
inline void KeepOverPopups(engine::GameObject& layer) {
    auto* canvas = layer.AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kOverPopupsOrder;
    layer.AddComponent<engine::GraphicRaycaster>();
}

}  // namespace content::scenes
