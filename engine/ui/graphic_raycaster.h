#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

namespace engine {

class Canvas;

// Lets pointers hit the graphics of the canvas on its object (see Canvas and EventSystem).
class GraphicRaycaster : public Behaviour {
public:
    enum class BlockingObjects : int32_t { None = 0, TwoD = 1, ThreeD = 2, All = 3 };

    bool ignoreReversedGraphics = true;
    BlockingObjects blockingObjects = BlockingObjects::None;

    Canvas* canvas() const;
};

}  // namespace engine
