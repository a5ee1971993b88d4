/*
 * Looks up sprites in the scene's atlas list by atlas number and sprite name. Integer lookups turn
 * the index into decimal text and go through the text overload, which does the checks; the static
 * Find adds a check for an absent instance. An unknown atlas number, an empty slot or an absent
 * instance gives null.
 */
#include "game/foundation/services/atlas_manager.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"

AtlasManager* AtlasManager::instance = nullptr;

void AtlasManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
}

void AtlasManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

std::shared_ptr<engine::Sprite> AtlasManager::GetSpriteFromAtlas(int32_t atlasType, int32_t spriteIdx,
                                                                 bool trigger) const {
    // The explicit string_view selects the text overload; the temporary string behind it lives
    // until this return expression ends, so the view stays valid during the call.
    return GetSpriteFromAtlas(atlasType, std::string_view(std::to_string(spriteIdx)), trigger);
}

std::shared_ptr<engine::Sprite> AtlasManager::GetSpriteFromAtlas(int32_t atlasType,
                                                                 std::string_view spriteIdx,
                                                                 bool /*trigger*/) const {
    // An atlas number the scene does not hold gives no sprite rather than reading past the list.
    if (atlasType < 0 || atlasType >= static_cast<int32_t>(spriteAtlas.size())) return nullptr;
    const std::shared_ptr<engine::SpriteAtlas>& atlas = spriteAtlas[static_cast<size_t>(atlasType)];
    if (!atlas) return nullptr;
    return atlas->GetSprite(spriteIdx);
}

std::shared_ptr<engine::Sprite> AtlasManager::Find(int32_t atlasType, int32_t spriteIdx) {
    return instance ? instance->GetSpriteFromAtlas(atlasType, spriteIdx) : nullptr;
}
