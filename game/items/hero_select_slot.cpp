/*
 * Fills and refreshes one cell of the hero list from the design data, the player record and the
 * atlases. InitSlot does the whole cell, while the portrait, upgrade mark and selection check can
 * also be refreshed alone for the hero already set. The cell reports its own position to the
 * CharacterSelectManager, which holds the selection.
 */
#include "game/items/hero_select_slot.h"

#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/items/character_select_manager.h"

void HeroSelectSlot::InitSlot(int32_t hero) {
    // Set first, because the refresh methods below read heroIdx instead of taking a parameter.
    heroIdx = hero;
    Init_Again();
    const DataManager* data = DataManager::instance;
    if (data) {
        const auto design = data->heroInfo.find(hero);
        if (design != data->heroInfo.end()) {
            if (herGradeIamge) herGradeIamge->sprite = AtlasManager::Find(7, design->second.heroGrade);
            if (heroNameText) heroNameText->text = design->second.heroLastName;
        }
    }
    const PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* record = player ? player->Hero(hero) : nullptr;
    const bool owned = record && record->hasHero;
    if (heroSlotImage)
        heroSlotImage->color = owned ? engine::Color(1, 1, 1, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1);
    UpdateCanlevelUp();
    Check_Selected_Slot();
}

void HeroSelectSlot::Init_Again() {
    const PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* record = player ? player->Hero(heroIdx) : nullptr;
    if (!heroSlotImage) return;
    // A worn skin replaces the portrait; a negative heroSkin, or no record, falls back to the
    // hero's own picture.
    heroSlotImage->sprite = record && record->heroSkin >= 0 ? AtlasManager::Find(13, record->heroSkin)
                                                            : AtlasManager::Find(6, heroIdx);
}

void HeroSelectSlot::UpdateCanlevelUp() {
    const PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* record = player ? player->Hero(heroIdx) : nullptr;
    const CharacterSelectManager* owner = characterSelectManager.get();
    // Either a level-up or a star-up is enough for the mark, but a hero not owned does not get it.
    canLevelUp = record && record->hasHero && owner &&
                 (owner->CanLevelUpHero(heroIdx) || owner->CanStarUpHero(heroIdx));
    if (levelUpButton) levelUpButton->SetActive(canLevelUp);
}

void HeroSelectSlot::Check_Selected_Slot() {
    if (characterSelectManager && heroIdx == characterSelectManager->calcHeroIdx)
        characterSelectManager->selected_slot_index = slotIdx;
}

void HeroSelectSlot::TouchSlot() {
    if (!characterSelectManager) return;
    characterSelectManager->TouchCharacterButton(heroIdx);
    // Written after the touch call, so this cell's index stands whatever that call left there.
    characterSelectManager->selected_slot_index = slotIdx;
}
