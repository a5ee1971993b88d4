#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class Mystic_Cube_Result_Panel;

// Sits on the cube the opening timeline animates and hands the timeline's steps to the result panel.
class Mystic_Cube_Anim : public engine::Behaviour {
public:
    engine::Ref<Mystic_Cube_Result_Panel> result_panel;

    // The opening's circle: the panel's open sound and effects.
    void Anim_Event_Eff_Circle();
    // The end of the opening: the panel reveals its cards.
    void Anim_Event_Off_Eff_Ready();
};
