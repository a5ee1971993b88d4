#pragma once

#include "engine/core/behaviour.h"

// The animation events of the tutorial stage's skill panel.
class TutorialAniEvent : public engine::Behaviour {
public:
    // The skill panel's opening clip reaches its button: the item-fusion sound.
    void PlayOnSkillButton();
};
