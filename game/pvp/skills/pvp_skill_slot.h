#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

// The battle-skill face of a draw slot: shows the drawn skill and its price (100) and uses it when
// touched. The skill's icon, name and detail come with the battle skills.
class PvpSkillSlot : public engine::Behaviour {
public:
    int32_t slotIdx = 0;
    int32_t skillIdx = -1;
    int32_t skillGrade = 0;
    engine::Ref<engine::Text> requiredGoldText;

    void InitSlot(int32_t skillIdx, int32_t skillGrade);
    void OffSlot();
    void UpdateGoldUI();
    void TouchSlot();
    int32_t GetSkillIdx() const { return skillIdx; }
};
