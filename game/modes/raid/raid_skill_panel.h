#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "game/stage/ui/raid_skill_panel_manager.h"

class RaidSkillSlot;

// The raid's skill offer panel: at each turn's start two rows of raid skills are drawn, and the player
// takes one whole row at once; the choice starts the turn's timer. It is the raid's filling of the stage
// interface's skill panel.
class RaidSkillPanel : public RaidSkillPanelManager {
public:
    static constexpr int32_t kSlots = 11;

    std::array<engine::Ref<RaidSkillSlot>, kSlots> raidSkillSlots0;
    std::array<engine::Ref<RaidSkillSlot>, kSlots> raidSkillSlots1;
    std::array<int32_t, kSlots> selectedSkillIdx{};
    // The rows as drawn (a row is shorter when the raid pool cannot fill it).
    std::array<std::vector<int32_t>, 2> rows;

    // Hero 0 in skin 2 gets an eleventh skill in each row.
    static bool HasBonusSkill();
    // One row: drawn from the pool of skills still below their maximum level, highest id first.
    static std::vector<int32_t> DrawRow(int32_t count);

    void InitSkillPanel() override;
    // The row buttons: 0 the first row, 1 the second.
    void SelectSkillSet(int32_t idx);

private:
    void FillRow(std::array<engine::Ref<RaidSkillSlot>, kSlots>& slots, std::vector<int32_t>& row,
                 bool bonus);
};
