#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/sprite.h"

namespace engine {

// A named set of sprites, as an asset (Resources::Register<SpriteAtlas> / Load<SpriteAtlas>). Sprites
// keep the order in which they were added.
class SpriteAtlas {
public:
    std::string name;

    explicit SpriteAtlas(std::string atlasName = "") : name(std::move(atlasName)) {}

    // A null sprite is not added.
    void Add(std::shared_ptr<Sprite> sprite);
    // The first sprite of that name, or null. The atlas's own sprite is returned (not a copy), so
    // sprites from an atlas compare equal to each other.
    std::shared_ptr<Sprite> GetSprite(std::string_view spriteName) const;
    int32_t spriteCount() const { return static_cast<int32_t>(sprites_.size()); }
    std::vector<std::shared_ptr<Sprite>> GetSprites() const { return sprites_; }
    // Fills `out` with the sprites and returns their number.
    int32_t GetSprites(std::vector<std::shared_ptr<Sprite>>& out) const;

private:
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
