// The level-up panel's side of the skill manager: the three buttons the offers are put on, their
// locking while the panel opens or a reroll is asked for, and the description bubbles.
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/battle_events.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/hero/skill_button.h"
#include "game/hero/skill_manager.h"

// Slot i of selectedRandomSkillIdx belongs to button i, so both must be filled in the same order
// before this call.
void SkillManager::SetButtons() {
    for (size_t i = 0; i < skillButtons.size(); ++i) {
        if (skillButtons[i]) skillButtons[i]->SetSkill(selectedRandomSkillIdx[i]);
    }
}

// Locks the buttons first and raises the event afterwards, so its listeners find them already
// locked. EndAni is what unlocks them.
void SkillManager::EndSelect() {
    for (const auto& button : skillButtons) {
        if (button) button->canSelect = false;
    }
    BattleEvents::skillResetHidden();
}

void SkillManager::EndAni() {
    for (const auto& button : skillButtons) {
        if (button) button->canSelect = true;
    }
}

// An index outside the buttons is ignored, and so is a slot whose skill is negative, meaning
// empty.
void SkillManager::ShowSkillDetail(int32_t i) {
    if (i < 0 || i >= static_cast<int32_t>(skillButtons.size())) return;
    const auto at = static_cast<size_t>(i);
    // The button's own skill wins over the drawn list, which serves only when the button is
    // missing.
    const int32_t idx = skillButtons[at] ? skillButtons[at]->skillIdx : selectedRandomSkillIdx[at];
    if (idx < 0) return;
    if (skillDetailTexts[at]) skillDetailTexts[at]->text = RandomSkillDes(idx);
    if (skillDetailAnimators[at]) {
        // The object is switched on before its trigger is set, because OffSkillDetail leaves it
        // inactive.
        skillDetailAnimators[at]->gameObject()->SetActive(true);
        skillDetailAnimators[at]->SetTrigger("ExpOn");
    }
}

void SkillManager::OffSkillDetail() {
    for (size_t i = 0; i < skillButtons.size(); ++i) {
        // Chooses the skill from the same source as ShowSkillDetail. Slots holding -1 are left
        // alone, as no bubble is opened for them.
        const bool holds =
            skillButtons[i] ? skillButtons[i]->skillIdx != -1 : selectedRandomSkillIdx[i] != -1;
        if (holds && skillDetailAnimators[i]) skillDetailAnimators[i]->gameObject()->SetActive(false);
    }
}

void SkillManager::ShowPassiveExplain(const engine::Vector3& position) {
    const PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    // A hero absent from the table gets an empty text. If the player or the table is missing, the
    // previous text stays and the bubble still opens.
    if (skillExplainText && player && data) {
        const auto hero = data->heroInfo.find(player->Record().currentHeroIdx);
        skillExplainText->text =
            hero != data->heroInfo.end() ? hero->second.heroPassiveDetail : std::string();
    }
    if (skillExplainAnimator) {
        skillExplainAnimator->gameObject()->SetActive(true);
        skillExplainAnimator->SetTrigger("ExpOn");
    }
    // The bubble sits 150 units above the given position.
    if (skillExplainRect) skillExplainRect->SetPosition(position + engine::Vector3(0.0f, 150.0f, 0.0f));
}

void SkillManager::EnableSkillExplain() {
    if (skillExplainAnimator) skillExplainAnimator->gameObject()->SetActive(false);
}

std::shared_ptr<engine::Sprite> SkillManager::GetSkillCategorySprite(int32_t _idx) const {
    const Skill* skill = Info(_idx);
    const int32_t type = skill ? skill->Random_Skill_Type : 0;
    // Types 1 to 3 map to entries 0 to 2. An unknown skill counts as type 0 and, like other types,
    // takes the atlas sprite, or null when there is no atlas manager.
    if (type >= 1 && type <= 3) return skillCategories[static_cast<size_t>(type - 1)];
    if (AtlasManager* atlases = AtlasManager::instance) return atlases->GetSpriteFromAtlas(9, "-1");
    return nullptr;
}
