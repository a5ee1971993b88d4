// The offer panels of the stage interface (angel, devil, cat merchant, roulette) and the encounter timer.
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_buff_effect.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/objects/encount_stage.h"
#include "game/stage/offers/offer_colliders.h"
#include "game/stage/ui_manager.h"

namespace {

GameManager* Game() {
    return GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

void RecordOfferClosed(int32_t idx) {
    // Index 1 is the angel's offer and 2 the devil's; 0 belongs to the skill choice. A closed
    // panel has no offers to keep, hence the three -1.
    if (InGameSaveManager::instance)
        InGameSaveManager::instance->SaveSelectPanelOnOff(idx, false, -1, -1, -1);
}

}  // namespace

void UIManager::OnAngelPanel() {
    Show(angelPanel, true);
    SetPlayerCannotMove();
}

// A _skillIdx of -1 means that the panel closes without a skill, so no skill name is flashed.
void UIManager::OffAngelPanel(int32_t _skillIdx) {
    RecordOfferClosed(1);
    Show(angelPanel, false);
    OnUIPanel = false;
    if (_skillIdx != -1) OnSelectedSkillText(_skillIdx);
}

void UIManager::OnDevilPanel(bool _hasSaveDate) {
    // The opening is passed on as a callback, so devilCollider and the panel are looked up when it
    // runs, not when the request is made.
    RequestModalPanel(devilPanel, [this, _hasSaveDate] {
        // With saved data the devil's skill is not drawn again, so reloading a run does not change
        // the offer.
        if (!_hasSaveDate && devilCollider && devilCollider->devil) devilCollider->devil->SetSkill();
        Show(devilPanel, true);
        if (devilCollider) devilCollider->PlayAni();
        SetPlayerCannotMove();
    });
}

void UIManager::OffDevilPanel(int32_t _skillIdx) {
    // The gate call and the record of the closed offer come before the panel is hidden and
    // OnUIPanel is released.
    if (GameManager* game = Game()) game->BUGOPENGATE();
    RecordOfferClosed(2);
    Show(devilPanel, false);
    OnUIPanel = false;
    if (_skillIdx != -1) OnSelectedSkillText(_skillIdx);
}

void UIManager::OnCatMerchantPanel() {
    RequestModalPanel(catMerchantPanel, [this] {
        Show(catMerchantPanel, true);
        SetPlayerCannotMove();
    });
}

void UIManager::OffCatMerchantPanel() {
    Show(catMerchantPanel, false);
    OnUIPanel = false;
}

void UIManager::OffCatMerchantPanel_Path() {
    OffCatMerchantPanel();
}

void UIManager::OnRouletteBoxPanel() {
    RequestModalPanel(rouletteBoxPanel, [this] {
        Show(rouletteBoxPanel, true);
        SetPlayerCannotMove();
    });
}

void UIManager::OffRouletteBoxPanel() {
    if (GameManager* game = Game()) game->BUGOPENGATE();
    Show(rouletteBoxPanel, false);
    OnUIPanel = false;
    isOnRubyPanel = false;
}

void UIManager::OnEncountTimerUI() {
    // The timer is made on first use and kept. OffEncountTimerUI just hides it, so a later call
    // shows the same object and starts it again. Without the prefab no timer appears.
    if (!encountStageTimer) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab("Stage/EncountStageTimer");
        if (!prefab) return;
        engine::GameObject* timer = engine::Instantiate(*prefab, encountStageTimerParent.get());
        encountStageTimer = timer ? timer->GetComponent<EncountStageTimer>() : nullptr;
        if (!encountStageTimer) return;
    }
    encountStageTimer->gameObject()->SetActive(true);
    encountStageTimer->SetIsStartTimer(true);
}

void UIManager::OffEncountTimerUI() {
    if (encountStageTimer) encountStageTimer->gameObject()->SetActive(false);
}
