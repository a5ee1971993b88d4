/*
 * Passes the animation event to the skill manager first, then to the stage interface, skipping
 * either when absent.
 */
#include "game/stage/ui/skill_panel_animator_event.h"

#include "game/hero/skill_manager.h"
#include "game/stage/ui_manager.h"

void SkillPanelAnimatorEvent::OnSkillButton() {
    if (SkillManager::instance) SkillManager::instance->EndAni();
    if (UIManager::instance) UIManager::instance->OnSkillResetButton();
}
