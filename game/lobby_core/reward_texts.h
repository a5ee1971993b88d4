#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/sprite.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/services/atlas_manager.h"

// The names and pictures the reward popup and its openers show for a reward: texts by key, atlas
// sprites, and the design names of scrolls, heroes and items (empty when the table has no row).
namespace reward_texts {

inline std::shared_ptr<engine::Sprite> Sprite(int32_t atlas, int32_t index) {
    return AtlasManager::Find(atlas, index);
}

inline std::string Text(const char* key) {
    return LocalizationService::Instance()->GetTextByKey(key);
}

inline std::string ScrollName(int32_t kind) {
    const DataManager* data = DataManager::instance;
    if (!data) return {};
    const auto found = data->scrollInfo.find(kind);
    return found == data->scrollInfo.end() ? std::string() : found->second.scrollName;
}

inline const HeroInfo* HeroOf(int32_t hero) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const auto found = data->heroInfo.find(hero);
    return found == data->heroInfo.end() ? nullptr : &found->second;
}

// The hero's grade; -1 for a hero the table does not know.
inline int32_t HeroGrade(int32_t hero) {
    const HeroInfo* info = HeroOf(hero);
    return info ? info->heroGrade : -1;
}

// "<first name> <last name> <token word>", the first name in white.
inline std::string TokenName(int32_t hero) {
    const HeroInfo* info = HeroOf(hero);
    if (!info) return {};
    return "<color=white>" + info->heroFirstName + "</color> " + info->heroLastName + " " +
           Text("Hero_Token");
}

// The item's name between `tag` and `closing` (its grade colour).
inline std::string ItemName(const char* tag, int32_t item, const char* closing = "</color>") {
    const DataManager* data = DataManager::instance;
    if (!data) return {};
    const auto found = data->itemInfo.find(item);
    return found == data->itemInfo.end() ? std::string() : tag + found->second.itemName + closing;
}

}  // namespace reward_texts
