/*
 * Keeps shared sprites in a vector and finds them by a linear scan that reads names without a null
 * check, because Add drops null pointers.
 */
#include "engine/ui/sprite_atlas.h"

namespace engine {

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
    if (sprite) sprites_.push_back(std::move(sprite));
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    for (const auto& sprite : sprites_) {
        if (sprite->name == spriteName) return sprite;
    }
    return nullptr;
}

int32_t SpriteAtlas::GetSprites(std::vector<std::shared_ptr<Sprite>>& out) const {
    out = sprites_;
    return spriteCount();
}

}  // namespace engine
