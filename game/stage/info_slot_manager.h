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
};
