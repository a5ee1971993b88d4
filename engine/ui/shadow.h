#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {

// A drop shadow behind the graphic on the same object: a copy in `effectColor`, offset by
// `effectDistance`.
class Shadow : public Behaviour {
public:
    Color effectColor = Color(0.0f, 0.0f, 0.0f, 0.5f);
    Vector2 effectDistance = Vector2(1.0f, -1.0f);
    bool useGraphicAlpha = true;
};

}  // namespace engine
