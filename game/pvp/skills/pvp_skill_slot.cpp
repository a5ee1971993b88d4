#include "game/pvp/skills/pvp_skill_slot.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"

void PvpSkillSlot::InitSlot(int32_t skill, int32_t grade) {
    skillIdx = skill;
    skillGrade = grade;
    if (requiredGoldText) requiredGoldText->text = "100";
    gameObject()->SetActive(true);
    UpdateGoldUI();
}

void PvpSkillSlot::OffSlot() {
    skillIdx = -1;
    gameObject()->SetActive(false);
}

void PvpSkillSlot::UpdateGoldUI() {
    if (skillIdx < 0 || !requiredGoldText) return;
    const PvpGameManager* manager = PvpGameManager::Current();
    const PvpPlayerInfo* mine = manager ? manager->myPlayerInfo.get() : nullptr;
    const bool affordable = mine && mine->GetGold() >= 100;
    requiredGoldText->color =
        affordable ? engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
}

void PvpSkillSlot::TouchSlot() {
    PvpGameManager* manager = PvpGameManager::Current();
    if (manager && skillIdx >= 0 && manager->CanUseSkill(slotIdx, skillGrade, true)) {
        manager->UseSkill(slotIdx, true);
        OffSlot();
    }
    if (SoundManager::instance) SoundManager::instance->PlayClick();
}
