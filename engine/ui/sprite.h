#pragma once

#include <memory>
#include <string>

#include "engine/math/vector2.h"
#include "engine/math/rect.h"

namespace engine {

// Border widths of a sliced sprite, in pixels.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    friend constexpr bool operator==(const SpriteBorder& a, const SpriteBorder& b) = default;
};

// An image region of a texture, as an asset: content registers sprites with
// Resources::Register<Sprite>(path, sprite) and code loads them with Resources::Load<Sprite>(path).
// Sprites are shared; compare them by pointer.
class Sprite {
public:
    std::string name;
    // Region in the texture, pixels.
    Rect rect;
    // Pivot in pixels from the region's lower-left corner.
    Vector2 pivot;
    float pixelsPerUnit = 100.0f;
    SpriteBorder border;
    std::string textureName;

    // A sprite of the given pixel size with its pivot at a fraction of it (the centre by default).
    static std::shared_ptr<Sprite> Create(std::string name, float width, float height, std::string textureName = "",
                                          Vector2 pivotFraction = Vector2(0.5f, 0.5f), float pixelsPerUnit = 100.0f);

    Vector2 size() const { return rect.size(); }
    // Size in world units.
    Vector2 boundsSize() const;
    Vector2 normalizedPivot() const;
};

}  // namespace engine
