/*
 * Runs one battle-skill slot from the draw to its use. InitSlot binds a skill and shows the slot,
 * a touch asks the current PvpGameManager whether the skill may be used and empties the slot if
 * so, and a long press opens the detail panel instead. A skillIdx of -1 marks the slot as empty,
 * and the gold colouring and the touch both check for it.
 */
#include "game/pvp/skills/pvp_skill_slot.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/skills/pvp_skill_manager.h"

void PvpSkillSlot::InitSlot(int32_t skill, int32_t grade) {
    skillIdx = skill;
    skillGrade = grade;
    const PvpSkillManager* skills = PvpSkillManager::instance;
    const PvpSkill* row = skills ? skills->Skill(skill) : nullptr;
    if (skillImage && skills) skillImage->sprite = skills->SkillSprite(skill);
    if (skillNameText) skillNameText->text = row ? row->skillName : std::string();
    if (requiredGoldText) requiredGoldText->text = "100";
    skillType = row ? row->skillType : 0;
    // Instant skills take background 1 and the others background 0; a missing sprite keeps the old
    // background.
    const size_t background = PvpSkillManager::IsInstant(skill) ? 1 : 0;
    if (backgroundImage && skills && background < skills->slotBackgroundSprites.size()) {
        backgroundImage->sprite = skills->slotBackgroundSprites[background];
    }
    gameObject()->SetActive(true);
    // Comes after skillIdx is set, because UpdateGoldUI does nothing for a negative index.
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
    // Exactly 100 gold is enough. Without a manager or player info the price turns red.
    const bool affordable = mine && mine->GetGold() >= 100;
    requiredGoldText->color =
        affordable ? engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
}

void PvpSkillSlot::TouchSlot() {
    PvpGameManager* manager = PvpGameManager::Current();
    // The slot is emptied only after the manager agrees; a refused touch leaves the skill in place
    // and still plays the click.
    if (manager && skillIdx >= 0 && manager->CanUseSkill(slotIdx, skillGrade, true)) {
        manager->UseSkill(slotIdx, true);
        OffSlot();
    }
    if (SoundManager::instance) SoundManager::instance->PlayClick();
}

void PvpSkillSlot::CanUse() {
    if (blockPanel) blockPanel->SetActive(false);
}

void PvpSkillSlot::CannotUse() {
    if (blockPanel) blockPanel->SetActive(true);
}

void PvpSkillSlot::PointerDown() {
    isStartTouch = true;
}

void PvpSkillSlot::PointerUp() {
    isStartTouch = false;
    pressedTime = 0.0f;
    isOnDetail = false;
}

// Adds up frame time while the pointer is down. With frames of 0.1 s the total passes 0.35 on the
// fourth frame and the panel opens; a release before that clears the time.
void PvpSkillSlot::Update() {
    if (!isStartTouch) return;
    pressedTime += engine::Time::deltaTime();
    if (pressedTime <= kLongPress) return;
    // Ending the press here makes one hold open the panel once, however long it lasts.
    isStartTouch = false;
    pressedTime = 0.0f;
    isOnDetail = true;
    if (PvpGameManager* manager = PvpGameManager::Current()) manager->OpenSkillDetailPanel(skillIdx);
}
