#pragma once

#include "engine/core/component.h"

namespace engine {

// Marks a shot in the world as an arrow: a window without art draws it as an arrow `length` long and
// `width` wide (world units, on the ground plane) pointing along its object's forward, its middle on the
// object's collider, instead of the collider's small disc. Only the picture changes: what the shot hits
// is still its collider's. Headless it is only state.
class WorldArrowShape : public Component {
public:
    float length = 1.4f;
    float width = 0.45f;
};

}  // namespace engine
