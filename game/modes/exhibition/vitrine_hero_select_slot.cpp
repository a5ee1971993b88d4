/*
 * Links one portrait button to the lobby screen: Init stores the hero and skin that TouchSlot
 * later hands to InitHeroSpine.
 */
#include "game/modes/exhibition/vitrine_hero_select_slot.h"

#include "engine/ui/image.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/modes/exhibition/vitrine_lobby_manager.h"

void VitrineHeroSelectSlot::Init(int32_t _heroIdx, int32_t _heroSkin, VitrineLobbyManager* manager) {
    heroIdx = _heroIdx;
    skinIdx = _heroSkin;
    vitrineLobbyManager = manager;
    if (heroImage)
        heroImage->sprite = skinIdx < 0 ? AtlasManager::Find(6, heroIdx) : AtlasManager::Find(13, skinIdx);
}

void VitrineHeroSelectSlot::TouchSlot() {
    // Without a manager the touch does nothing; any negative skin is passed on as -1.
    if (VitrineLobbyManager* manager = vitrineLobbyManager.get())
        manager->InitHeroSpine(heroIdx, skinIdx >= 0 ? skinIdx : -1);
}
