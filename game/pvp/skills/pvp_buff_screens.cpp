/*
 * Fills and opens three views of a battle's buffs: the offer slots, the small buttons of chosen
 * buffs and the detail panel. Each works on a pair of kind and index, where kind 1 is a hero buff
 * and other kinds are treated as devil buffs, and shows one icon part while hiding the other. A
 * touch on a slot hands its pair to the buff manager as a selection, while a touch on a button
 * hands it to the battle's detail panel. Texts and sprites are looked up by index at each call;
 * unset widgets are skipped and a missing row gives an empty description.
 */
#include "game/pvp/skills/pvp_buff_screens.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/screens/pvp_sound_manager.h"
#include "game/pvp/skills/pvp_buff_manager.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void Shown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShownImage(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

// Null outside a battle or while the battle has no buff manager, so callers test the result before
// each use.
PvpBuffManager* Buffs() {
    PvpGameManager* manager = PvpGameManager::Current();
    return manager ? manager->buffManager.get() : nullptr;
}

}  // namespace

// ---- offer slots ---------------------------------------------------------------------------------------

void PvpBuffSlot::InitBuffSlot(int32_t idx) {
    // A manager set on the slot itself wins; the running battle's manager is only the fallback.
    PvpBuffManager* buffs = buffManager ? buffManager.get() : Buffs();
    Shown(heroBuffParent, false);
    ShownImage(buffImage, true);
    buffType = 0;
    buffIdx = idx;
    const PvpBuffInfo* info = buffs ? buffs->DevilBuff(idx) : nullptr;
    if (buffImage && buffs) buffImage->sprite = buffs->GetBuffSprite(idx);
    // A missing row blanks both texts, so a reused slot does not keep the words of its previous
    // buff.
    SetText(buffNameText, info ? info->buffName : std::string());
    SetText(buffDetailText, info ? info->buffDetail : std::string());
    if (buffNameText && buffs) buffNameText->color = buffs->GetBuffColor(idx);
}

void PvpBuffSlot::InitHeroBuffSlot(int32_t idx) {
    PvpBuffManager* buffs = buffManager ? buffManager.get() : Buffs();
    Shown(heroBuffParent, true);
    ShownImage(buffImage, false);
    buffType = 1;
    buffIdx = idx;
    if (heroBuffImage) heroBuffImage->sprite = AtlasManager::Find(6, idx);
    const PvpBuffInfo* info = buffs ? buffs->HeroBuff(idx) : nullptr;
    // The hero's name comes from a static lookup and is filled even without a buff manager; only
    // the description needs the manager's row.
    SetText(buffNameText, PvpBuffManager::HeroBuffName(idx));
    SetText(buffDetailText, info ? info->buffDetail : std::string());
    // Back to white, because the same text may still carry the colour InitBuffSlot gave it for a
    // devil buff.
    if (buffNameText) buffNameText->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

// The flag and the touch area change together. TouchBuffSlot tests the flag itself, so a slot
// without a touch area is still blocked.
void PvpBuffSlot::SetCanSelect(bool value) {
    canSelect = value;
    Shown(touchArea, value);
}

void PvpBuffSlot::TouchBuffSlot() {
    if (!canSelect) return;
    PvpBuffManager* buffs = buffManager ? buffManager.get() : Buffs();
    if (buffs) {
        if (buffType == 1) {
            buffs->SelectHeroBuff(buffIdx, true);
        } else {
            buffs->SelectBuff(buffIdx, true);
        }
    }
    if (PvpSoundManager::instance) PvpSoundManager::instance->PlaySelectDevilBuff();
}

// ---- chosen-buff buttons
// -----------------------------------------------------------------------------------

void PvpBuffButton::Init(int32_t kind, int32_t idx) {
    // The stored pair is what TouchDetailButton later hands to the detail panel.
    buffType = kind;
    buffIdx = idx;
    if (kind == 1) {
        Shown(heroBuffParent, true);
        ShownImage(buffImage, false);
        if (heroBuffImae) heroBuffImae->sprite = AtlasManager::Find(6, idx);
    } else {
        ShownImage(buffImage, true);
        PvpBuffManager* buffs = Buffs();
        if (buffImage && buffs) buffImage->sprite = buffs->GetBuffSprite(idx);
        Shown(heroBuffParent, false);
    }
    gameObject()->SetActive(true);
}

void PvpBuffButton::TouchDetailButton() {
    // The kind is -1 until Init, so a button that was given no buff opens nothing.
    if (buffType < 0) return;
    PvpGameManager* manager = PvpGameManager::Current();
    if (!manager) return;
    if (manager->buffDetailPanel) manager->buffDetailPanel->OpenPanel(buffType, buffIdx);
    // Marks the panel as open on the battle manager; ClosePanel clears the same flag.
    manager->isOnBuffDetailPanel = true;
}

// ---- detail panel --------------------------------------------------------------------------------------

void PvpBuffDetailPanel::OpenPanel(int32_t kind, int32_t idx) {
    PvpBuffManager* buffs = Buffs();
    if (kind == 1) {
        Shown(heroBuffParent, true);
        ShownImage(buffImage, false);
        if (heroBuffImage) heroBuffImage->sprite = AtlasManager::Find(6, idx);
        const PvpBuffInfo* info = buffs ? buffs->HeroBuff(idx) : nullptr;
        SetText(buffNameText, PvpBuffManager::HeroBuffName(idx));
        SetText(buffDetailText, info ? info->buffDetail : std::string());
    } else {
        Shown(heroBuffParent, false);
        ShownImage(buffImage, true);
        if (buffImage && buffs) buffImage->sprite = buffs->GetBuffSprite(idx);
        const PvpBuffInfo* info = buffs ? buffs->DevilBuff(idx) : nullptr;
        SetText(buffNameText, info ? info->buffName : std::string());
        SetText(buffDetailText, info ? info->buffDetail : std::string());
    }
    // Activated last, so anything that runs on activation already finds the new icon and texts.
    gameObject()->SetActive(true);
}

void PvpBuffDetailPanel::ClosePanel() {
    if (PvpGameManager* manager = PvpGameManager::Current()) manager->isOnBuffDetailPanel = false;
    gameObject()->SetActive(false);
}

// The battle keeps a separate flag for the detail panel of the pause screen. Each closing method
// clears only its own flag, so the two are not interchangeable.
void PvpBuffDetailPanel::ClosePauseDetailPanel() {
    if (PvpGameManager* manager = PvpGameManager::Current()) manager->isOnPauseBuffDetailPanel = false;
    gameObject()->SetActive(false);
}
