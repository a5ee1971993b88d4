#include "game/pvp/skills/pvp_skill_manager.h"

#include "engine/core/random.h"

PvpSkillManager* PvpSkillManager::instance = nullptr;

void PvpSkillManager::Awake() {
    instance = this;
    skillList.clear();
    for (int32_t i = 0; i < kSkillCount; ++i) skillList.push_back(i);
}

void PvpSkillManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

int32_t PvpSkillManager::GetSkill() {
    const PvpSkillManager* manager = instance;
    if (!manager || manager->skillList.empty()) return engine::Random::Range(0, kSkillCount);
    const int32_t at = engine::Random::Range(0, static_cast<int32_t>(manager->skillList.size()));
    return manager->skillList[static_cast<size_t>(at)];
}

void PvpSkillManager::UseSkill(int32_t skillIdx, bool) {
    if (skillIdx >= 0 && skillIdx < kSkillCount) ++usedSkills;
}
