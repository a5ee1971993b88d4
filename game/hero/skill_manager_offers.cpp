// Stand-ins of the random-skill calls the stage's offer panels make, until the random skills are built
// in this folder: every skill has one level, a draw picks a skill the hero does not hold yet, a grant
// raises the skill's level and saves it in the run save.
#include <algorithm>
#include <vector>

#include "engine/core/random.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_manager.h"
#include "game/stage/in_game_save_manager.h"

namespace {

int32_t DrawOpenSkill() {
    const PlayerStatus* hero = PlayerStatus::instance;
    std::vector<int32_t> open;
    for (int32_t i = 0; i < PlayerStatus::kSkillCount; ++i) {
        // 32 and 65 picture the angel's recoveries, never a skill to take.
        if (i == 32 || i == 65) continue;
        if (hero && hero->playerSkills[static_cast<size_t>(i)] >= 1) continue;
        open.push_back(i);
    }
    if (open.empty()) return 0;
    return open[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(open.size())))];
}

}  // namespace

int32_t SkillManager::GetAngelSkill() {
    return DrawOpenSkill();
}

int32_t SkillManager::GetDevilSkill() {
    return DrawOpenSkill();
}

void SkillManager::SelectSkill(int32_t _idx, bool _isLoad) {
    if (_idx < 0 || _idx >= PlayerStatus::kSkillCount) return;
    if (PlayerStatus* hero = PlayerStatus::instance) {
        int32_t& level = hero->playerSkills[static_cast<size_t>(_idx)];
        level = std::min(level + 1, RandomSkillMaxLevel(_idx));
    }
    if (!_isLoad && InGameSaveManager::instance) InGameSaveManager::instance->SaveSkill(_idx);
}

int32_t SkillManager::RandomSkillMaxLevel(int32_t _idx) const {
    return _idx >= 0 && _idx < PlayerStatus::kSkillCount ? 1 : 0;
}

std::string SkillManager::RandomSkillName(int32_t _idx) const {
    return "Skill " + std::to_string(_idx);
}

std::string SkillManager::RandomSkillDes(int32_t _idx) const {
    return {};
}
