#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"

// The battle skills of a PvP battle: the list the draw picks from and the use of a skill by either side.
// This holds what the draw and the AI ask of it: a uniformly drawn skill id and the use entry point.
// The skill table, the effects and their screens come with the battle skills; until then a used skill
// has no effect.
class PvpSkillManager : public engine::Behaviour {
public:
    static constexpr int32_t kSkillCount = 23;
    static PvpSkillManager* instance;
    std::vector<int32_t> skillList;

    // A skill id drawn uniformly from the list (0 to 22 without a scene's manager).
    static int32_t GetSkill();
    // Uses skill `skillIdx` for the player's side (isMine) or the opponent's.
    void UseSkill(int32_t skillIdx, bool isMine);
    int32_t usedSkills = 0;

protected:
    void Awake() override;
    void OnDestroy() override;
};
