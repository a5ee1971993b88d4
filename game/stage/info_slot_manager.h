#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"

// The in-stage info slots: icons of the skills and passives the hero holds in the run.
class InfoSlotManager : public engine::Behaviour {
public:
    // Shows the icon of a skill or passive (kind, id) in the next info slot.
    void SetSlotSkill(int32_t kind, int32_t id);

    // The icons shown, in order.
    std::vector<std::pair<int32_t, int32_t>> shownSkills;

    // ---- What the random skills use of the row: hiding an icon and the number of a counter icon
    // Hides every shown icon of (kind, id).
    void OffSlotSkill(int32_t kind, int32_t id);
    // The number of the first shown icon with that id.
    void UpdateSlotText(int32_t id, int32_t value);
    std::vector<std::pair<int32_t, int32_t>> slotTexts;  // (id, number) as last set
};
