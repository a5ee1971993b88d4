#include "game/hero/skill_button.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle_core/battle_events.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/skill_manager.h"

void SkillButton::SetSkill(int32_t _idx) {
    skillIdx = _idx;
    canSelect = false;
    pressBegunSelectable_ = false;
    // A roll that found fewer than three skills leaves the rest of the buttons empty.
    gameObject()->SetActive(_idx >= 0);
    if (_idx < 0) return;
    const SkillManager* skills = SkillManager::instance;
    if (skillNameText) skillNameText->text = skills ? skills->RandomSkillName(_idx) : std::string();
    if (skillImage) {
        skillImage->sprite = AtlasManager::Find(9, _idx);
        skillImage->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    }
    if (skillCategory && skills) skillCategory->sprite = skills->GetSkillCategorySprite(_idx);
}

void SkillButton::TouchSkillButton() {
    if (!canSelect || skillIdx < 0) return;
    SkillManager* skills = SkillManager::instance;
    if (!skills) return;
    // The button's own id: the steps below put other offers on the buttons.
    const int32_t idx = skillIdx;
    skills->EndSelect();
    if (SoundManager::instance) SoundManager::instance->PlaySkillSelect();
    skills->SelectSkill(idx, false);
    BattleEvents::skillChosen(idx);
    // A choice that opened at once after this one (the extra first pick) keeps its new offers.
    if (!BattleEvents::skillChoiceShown()) skills->selectedRandomSkillIdx = {-1, -1, -1};
}

void SkillButton::OnPointerDown(engine::PointerEventData&) {
    pressBegunSelectable_ = canSelect && skillIdx >= 0;
}

void SkillButton::TouchSkillButtonFromPress() {
    if (!pressBegunSelectable_) return;
    pressBegunSelectable_ = false;
    TouchSkillButton();
}
