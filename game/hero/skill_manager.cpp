#include "game/hero/skill_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"

SkillManager* SkillManager::instance = nullptr;

void SkillManager::Awake() {
    if (instance != nullptr && instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

void SkillManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}
