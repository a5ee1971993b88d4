/*
 * Fills one cell of the skin row as base look, skin or empty, and passes its touches to the owning
 * screen. The fill methods store the cell's indexes and draw it, and the touch methods later send
 * those stored indexes on, so a cell has to be filled before a touch means anything.
 */
#include "game/items/hero_skin_slot.h"

#include "game/foundation/design_data/hero_design_records.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/items/hero_skin_manager.h"
#include "game/items/skin_records.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void HeroSkinSlot::InitOriginSlot(int32_t hero) {
    heroIdx = hero;
    slotIdx = 0;
    skinIdx = -1;
    hasSkin = false;
    if (skinImage) {
        skinImage->sprite = AtlasManager::Find(6, hero);
        // A reused cell may still carry the grey tint that Initslot gives an unowned skin, so full
        // white is set again.
        skinImage->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    }
    Show(lockImgae, false);
    Show(limitImage, false);
    if (slotButton) slotButton->interactable = true;
}

void HeroSkinSlot::Initslot(int32_t slot, int32_t skin, int32_t hero, bool owned) {
    slotIdx = slot;
    skinIdx = skin;
    heroIdx = hero;
    hasSkin = owned;
    if (skinImage) {
        skinImage->sprite = AtlasManager::Find(13, skin);
        skinImage->color =
            owned ? engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    }
    Show(lockImgae, !owned);
    const HeroSkinInfo* row = skin_records::Skin(skin);
    // A price of 0 marks a skin that is not for sale; a skin without a record shows no mark.
    Show(limitImage, row && row->skinPrice == 0);
    if (slotButton) slotButton->interactable = true;
}

void HeroSkinSlot::OnEmptySlot(int32_t slot) {
    slotIdx = slot;
    skinIdx = -1;
    heroIdx = -1;
    hasSkin = false;
    if (skinImage) skinImage->sprite = AtlasManager::Find(2, 0);
    Show(lockImgae, false);
    Show(limitImage, false);
    // Keeps an empty cell from paging the row through ClickButton; both other fill methods turn
    // the button on again.
    if (slotButton) slotButton->interactable = false;
}

void HeroSkinSlot::ClickButton() {
    if (heroSkinManager) heroSkinManager->MovePage(slotIdx);
    if (SoundManager::instance) SoundManager::instance->PlayPageUp();
}

void HeroSkinSlot::Open_Chroma() {
    if (heroSkinManager) heroSkinManager->Open_Chroma_Panel(heroIdx, skinIdx);
}

void HeroSkinSlot::Active_Chroma_Button(bool on) {
    if (chroma_btn) chroma_btn->interactable = on;
}
