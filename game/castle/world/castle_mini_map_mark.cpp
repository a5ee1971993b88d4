/*
 * Fills and clears one pooled mark. Init binds it to a hero, picks which of its two objects show
 * and switches the mark on; Reset undoes the binding and hides everything until the next Init.
 * isMiniMap is read inside Init, so it has to be set before that call.
 */
#include "game/castle/world/castle_mini_map_mark.h"

#include <string>

#include "engine/text/string_util.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_atlas.h"
#include "game/account/record/player_info.h"
#include "game/castle/world/castle_manager.h"
#include "game/foundation/design_data/data_manager.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// The map portrait's name: the hero index, or the hero index, "_" and the worn skin's order.
std::string PortraitName(int32_t heroIdx) {
    std::string name = std::to_string(heroIdx);
    const PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    const userHeroInfo* hero = player ? player->Hero(heroIdx) : nullptr;
    // A hero without a skin, or with one missing from the design data, falls back to the bare
    // index: hero 12 gives "12", and with a skin of order 2 gives "12_2".
    if (hero && hero->heroSkin >= 0 && data) {
        const auto skin = data->heroSkinInfo.find(hero->heroSkin);
        if (skin != data->heroSkinInfo.end())
            name += engine::Concat({"_", std::to_string(skin->second.skinOrder)});
    }
    return name;
}

}  // namespace

void CastleMiniMapMark::Init(int32_t _heroIdx, int32_t _type) {
    heroIdx = _heroIdx;
    isUsed = true;
    typeIdx = _type;
    CastleManager* castle = CastleManager::instance;
    heroListIdx = castle ? castle->GetHeroListIdx(_heroIdx) : -1;
    const bool marked = _type == 1;
    // On the small map the exclamation mark replaces the portrait; on the full map it is added
    // beside it.
    if (isMiniMap && marked) {
        Show(markGameObject[0], false);
        Show(markGameObject[1], true);
    } else {
        if (heroImage && castle && castle->mapHeroAtlas)
            heroImage->sprite = castle->mapHeroAtlas->GetSprite(PortraitName(_heroIdx));
        Show(markGameObject[0], true);
        Show(markGameObject[1], !isMiniMap && marked);
    }
    gameObject()->SetActive(true);
}

void CastleMiniMapMark::Reset() {
    isUsed = false;
    heroIdx = -1;
    typeIdx = -1;
    Show(markGameObject[0], false);
    Show(markGameObject[1], false);
    gameObject()->SetActive(false);
}
