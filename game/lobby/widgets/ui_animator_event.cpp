#include "game/lobby/widgets/ui_animator_event.h"

#include "engine/core/game_object.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/stage/ui_manager.h"

void UIAnimatorEvent::SetTruePopupManagerClose() {
    if (!PopupManager::instance) return;
    PopupManager::instance->SetClose(true);
    PopupManager::instance->OffUpperUIBlockPanel();
}

void UIAnimatorEvent::PlayOnSkillButton() {
    if (SoundManager::instance) SoundManager::instance->PlaySetFusionItme();
}

void UIAnimatorEvent::OffBossAppear() {
    if (UIManager::instance) UIManager::instance->OffBossAppearEffect();
}

void UIAnimatorEvent::EndAni() {
    gameObject()->SetActive(false);
}
