#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

// Marks an object that a window without art draws as a shape of its own, whether or not it has a
// collider: a warning on the floor, a strike, a standing figure, a pointing arrow. The shape stands at
// the object's position while the object is active; `caption` (when not empty) is written above it.
// Only the picture changes: what the object does is the game's. Headless it is only state.
class WorldMark : public Component {
public:
    enum class Shape : int32_t {
        // A filled circle of `radius` flat on the ground.
        Disc = 0,
        // A circle of `radius` flat on the ground, outlined, with a faint fill.
        Ring = 1,
        // A bright column `height` high and `radius` wide at its foot, with a flash on the ground.
        Column = 2,
        // A standing figure: a disc of `radius` on the ground and a body `height` high above it.
        Figure = 3,
        // An arrow flat on the ground along the object's forward, `radius` x 2 long and `radius` wide.
        Arrow = 4,
    };
    Shape shape = Shape::Disc;
    float radius = 1.0f;
    float height = 2.0f;
    Color color = Color(1.0f, 0.3f, 0.2f, 1.0f);
    std::string caption;
    // The object's own colliders are not drawn (the mark stands for the whole object, a trigger around
    // a figure would only cover it).
    bool hidesColliders = false;
};

}  // namespace engine
