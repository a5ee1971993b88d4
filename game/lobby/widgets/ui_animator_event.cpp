/*
 * Forwards animation events to the manager of the screen concerned, reached through a singleton
 * or, for the hero page, through a reference. Each forwarder first tests that its target exists,
 * so an event that fires without it does nothing. EndAni instead acts on its own object.
 */
#include "game/lobby/widgets/ui_animator_event.h"

#include "engine/core/game_object.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/skill_manager.h"
#include "game/items/character_select_manager.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/ui/hero_condition_msg_manager.h"
#include "game/stage/ui_manager.h"

void UIAnimatorEvent::SetTruePopupManagerClose() {
    if (!PopupManager::instance) return;
    PopupManager::instance->SetClose(true);
    PopupManager::instance->OffUpperUIBlockPanel();
}

void UIAnimatorEvent::PlayOnSkillButton() {
    if (SoundManager::instance) SoundManager::instance->PlaySetFusionItme();
}

void UIAnimatorEvent::Hero_Star_Up_End() {
    if (heroSelectManager) heroSelectManager->Hero_Star_Up_End();
}

void UIAnimatorEvent::Hero_Star_Up_Block_End() {
    if (heroSelectManager) heroSelectManager->Hero_Star_Up_Block_End();
}

void UIAnimatorEvent::OnSkillButton() {
    // The two managers are tested separately, so one step still runs when the other's manager is
    // absent.
    if (SkillManager::instance) SkillManager::instance->EndAni();
    if (UIManager::instance) UIManager::instance->OnSkillResetButton();
}

void UIAnimatorEvent::OffConditionMessage() {
    // The message manager is reached through the mode manager and its current game; any link may
    // be null, so each is tested before the next is used.
    GameManager* game = GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
    if (game && game->heroConditionMsgManager) game->heroConditionMsgManager->EndAni();
}

void UIAnimatorEvent::OffBossAppear() {
    if (UIManager::instance) UIManager::instance->OffBossAppearEffect();
}

void UIAnimatorEvent::EndAni() {
    gameObject()->SetActive(false);
}
