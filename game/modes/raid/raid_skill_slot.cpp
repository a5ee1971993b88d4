/*
 * Shows one drawn skill by its icon and category badge, and hands the stored index to the
 * interface on a touch.
 */
#include "game/modes/raid/raid_skill_slot.h"

#include "engine/ui/image.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/hero/skill_manager.h"
#include "game/stage/ui_manager.h"

void RaidSkillSlot::SetSkill(int32_t idx) {
    skillIdx = idx;
    // Either image may be left unwired; it is then skipped.
    if (skillImage) skillImage->sprite = AtlasManager::Find(9, idx);
    if (skillCategory && SkillManager::instance)
        skillCategory->sprite = SkillManager::instance->GetSkillCategorySprite(idx);
    canSelect = false;
}

void RaidSkillSlot::TouchSkillButton() {
    if (UIManager* ui = UIManager::instance) ui->OnExpalinPanel(2, skillIdx);
}
