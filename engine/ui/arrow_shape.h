#pragma once

#include "engine/core/component.h"

namespace engine {

// Marks the image on its object as an arrow: a window without art draws it as an arrow pointing up the
// image's rectangle (a head over a shaft), turned with the rectangle, instead of the whole rectangle.
// Headless it is only state, like the image itself.
class ArrowShape : public Component {};

}  // namespace engine
