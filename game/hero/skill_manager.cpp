#include "game/hero/skill_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"

SkillManager* SkillManager::instance = nullptr;

void SkillManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
}

void SkillManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}
