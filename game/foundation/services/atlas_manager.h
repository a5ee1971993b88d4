#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_atlas.h"

// The sprite lookup by atlas number. Every scene that shows sprites holds one; the atlases are set on it
// by the scene and indexed by the atlas numbers the whole game shares (0 talent icons ... 25 name tags).
// Inside an atlas a sprite is named by the decimal text of its index ("17", "-1").
class AtlasManager : public engine::Behaviour {
public:
    static AtlasManager* instance;

    static constexpr int32_t kAtlasCount = 26;

    std::vector<std::shared_ptr<engine::SpriteAtlas>> spriteAtlas;

    // The sprite named by the decimal text of spriteIdx in atlas atlasType; null when that atlas does not
    // exist or has no such sprite. `trigger` has no effect.
    std::shared_ptr<engine::Sprite> GetSpriteFromAtlas(int32_t atlasType, int32_t spriteIdx,
                                                       bool trigger = false) const;
    // The same with the sprite's name given as text.
    std::shared_ptr<engine::Sprite> GetSpriteFromAtlas(int32_t atlasType, std::string_view spriteIdx,
                                                       bool trigger = false) const;

    // The sprite through the current instance, or null when the scene has no atlas manager.
    static std::shared_ptr<engine::Sprite> Find(int32_t atlasType, int32_t spriteIdx);

protected:
    void Awake() override;
    void OnDestroy() override;
};
