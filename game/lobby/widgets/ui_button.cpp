/*
 * Passes button clicks on to the managers that show an explanation or start a game. OnPointerClick
 * itself just plays the sound, so the other handlers run only when something calls them. A handler
 * whose manager is absent does nothing.
 */
#include "game/lobby/widgets/ui_button.h"

#include "engine/core/transform.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/skill_manager.h"
#include "game/items/ability_manager.h"
#include "game/lobby/lobby_manager.h"

namespace {
constexpr int32_t kSpecialTokenScroll = 20;
}  // namespace

void UIButton::OnPointerClick(engine::PointerEventData&) {
    if (SoundManager::instance) SoundManager::instance->PlayClick();
}

void UIButton::ClickAbilityButton(int32_t i) {
    if (abilityManager) abilityManager->ShowAbilityExplain(i);
}

void UIButton::ClickPassiveButton() {
    if (SkillManager::instance) SkillManager::instance->ShowPassiveExplain(transform()->position());
}

void UIButton::ClickSkillDetail(int32_t i) {
    if (SkillManager::instance) SkillManager::instance->ShowSkillDetail(i);
}

void UIButton::ShowExplain_SpecialToken() {
    // The trigger fires before the text is looked up, so the bubble is triggered even when the
    // table or its entry is missing; the label then keeps its former text.
    if (explainAnimator) explainAnimator->SetTrigger("ExpOn_Button");
    const DataManager* store = DataManager::instance;
    if (!explainText || !store) return;
    const auto row = store->scrollInfo.find(kSpecialTokenScroll);
    if (row != store->scrollInfo.end()) explainText->text = row->second.scrollDetail;
}

void UIButton::ClickStartNoWeaponButton() {
    if (LobbyManager::instance) LobbyManager::instance->StartGameNoWeapon();
}
