/*
 * Builds sprites from a pixel size and converts their pixel measures to world units and fractions.
 */
#include "engine/ui/sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::string name, float width, float height, std::string textureName,
                                       Vector2 pivotFraction, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->rect = Rect(0.0f, 0.0f, width, height);
    // Stored in pixels: a 64 by 32 sprite with fraction 0.5 gets (32, 16).
    sprite->pivot = Vector2(width * pivotFraction.x, height * pivotFraction.y);
    sprite->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    sprite->textureName = std::move(textureName);
    return sprite;
}

Vector2 Sprite::boundsSize() const {
    // Checked again because the public field can change after Create.
    const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return rect.size() / ppu;
}

Vector2 Sprite::normalizedPivot() const {
    // An empty side gives 0 instead of dividing by zero.
    return Vector2(rect.width != 0.0f ? pivot.x / rect.width : 0.0f, rect.height != 0.0f ? pivot.y / rect.height : 0.0f);
}

}  // namespace engine
