/*
 * Fills one portrait of the tax list from a slot number, a hero and an ownership flag, and passes
 * touches on to TaxManager. InitHeroSlot stores the three values, and TouchSlot later reports the
 * slot as it was last filled. A drag on the list instead asks the manager to hide the explanation.
 */
#include "game/events/tax_hero_slot.h"

#include <string>

#include "engine/math/color.h"
#include "game/account/record/player_info.h"
#include "game/events/tax_manager.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/services/atlas_manager.h"

namespace {
constexpr int32_t kPortraitAtlas = 6;

// The hero's first and last names, one a line, as the design table gives them.
std::string HeroName(int32_t hero) {
    const DataManager* data = DataManager::instance;
    if (!data) return {};
    const auto found = data->heroInfo.find(hero);
    if (found == data->heroInfo.end()) return {};
    return found->second.heroFirstName + "\n" + found->second.heroLastName;
}
}  // namespace

void TaxHeroSlot::InitHeroSlot(int32_t slot, int32_t hero, bool owned) {
    slotIdx = slot;
    heroIdx = hero;
    hasHero = owned;
    if (heroImage && AtlasManager::instance)
        heroImage->sprite = AtlasManager::instance->GetSpriteFromAtlas(kPortraitAtlas, hero);
    const PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* record = player ? player->Hero(hero) : nullptr;
    // Both the flag and a record are needed, so a hero passed as not owned shows no stars whatever
    // its record says.
    const int32_t stars = owned && record ? record->heroStar : 0;
    if (lockImage) lockImage->SetActive(!owned);
    if (heroImage)
        heroImage->color =
            owned ? engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    if (nameText) {
        nameText->text = HeroName(hero);
        nameText->color =
            owned ? engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : engine::Color(0.7f, 0.7f, 0.7f, 1.0f);
    }
    for (size_t s = 0; s < starImages.size(); ++s) {
        // Three stars light images 0 to 2. The rest are switched off explicitly, because a
        // refilled slot may still show the previous hero's stars.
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
