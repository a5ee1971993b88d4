#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/math/rect.h"

namespace engine {

// A texture (by name, such as a render target) drawn in a rectangle, with the part of it shown.
class RawImage : public Graphic {
public:
    std::string textureName;
    Rect uvRect = Rect(0.0f, 0.0f, 1.0f, 1.0f);
};

}  // namespace engine
