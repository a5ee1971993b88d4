#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/rendering/renderer.h"

namespace engine {

class Sprite;  // the interface layer's sprite asset

enum class SpriteDrawMode : int32_t { Simple = 0, Sliced = 1, Tiled = 2 };

// A renderer of one sprite in the world (markers, shadows, 2D effects).
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size = Vector2(1.0f, 1.0f);
};

}  // namespace engine
