#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

// Gives the shapes of an object's colliders a colour of their own in a window without art, in place of
// the colour of what they stand for (two sides of one kind told apart). Headless it is only state.
class WorldTint : public Component {
public:
    Color color = Color::white;
};

}  // namespace engine
