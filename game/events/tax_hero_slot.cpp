#include "game/events/tax_hero_slot.h"

#include "engine/math/color.h"
#include "game/account/record/player_info.h"
#include "game/events/tax_manager.h"
#include "game/foundation/services/atlas_manager.h"

namespace {
constexpr int32_t kPortraitAtlas = 6;
}

void TaxHeroSlot::InitHeroSlot(int32_t slot, int32_t hero, bool owned) {
    slotIdx = slot;
    heroIdx = hero;
    hasHero = owned;
    if (heroImage && AtlasManager::instance)
        heroImage->sprite = AtlasManager::instance->GetSpriteFromAtlas(kPortraitAtlas, hero);
    const PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* record = player ? player->Hero(hero) : nullptr;
    const int32_t stars = owned && record ? record->heroStar : 0;
    if (lockImage) lockImage->SetActive(!owned);
    if (heroImage)
        heroImage->color =
            owned ? engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    for (size_t s = 0; s < starImages.size(); ++s) {
        if (starImages[s]) starImages[s]->SetActive(static_cast<int32_t>(s) < stars);
    }
}

void TaxHeroSlot::TouchSlot() {
    if (!hasHero || !taxManager) return;
    taxManager->ShowHeroInfo(slotIdx, heroIdx);
}

void TaxPanelBuffDrag::OnBeginDrag() {
    if (taxManager) taxManager->OffHeroInfo();
}
