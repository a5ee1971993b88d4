#include "game/hero/skill_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "game/account/record/battle_hooks.h"

SkillManager* SkillManager::instance = nullptr;

void SkillManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    BattleHooks::showInfoSlotSkill.Set(this, [this](int32_t kind, int32_t id) {
        if (infoSlotManager) infoSlotManager->SetSlotSkill(kind, id);
    });
}

void SkillManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    BattleHooks::showInfoSlotSkill.Clear(this);
}
