#pragma once

#include "engine/core/behaviour.h"

// The animation event at the end of the level-up panel's opening: the offers become selectable and the
// reroll button shows when a reroll may be bought.
class SkillPanelAnimatorEvent : public engine::Behaviour {
public:
    void OnSkillButton();
};
