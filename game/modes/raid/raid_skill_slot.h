#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
}

// One icon of a raid skill row: the skill it shows, its icon and its category badge; touching it opens the
// skill's explanation.
class RaidSkillSlot : public engine::Behaviour {
public:
    int32_t skillIdx = -1;
    bool canSelect = true;
    engine::Ref<engine::Image> skillImage;
    engine::Ref<engine::Image> skillCategory;

    void SetSkill(int32_t idx);
    void TouchSkillButton();
};
