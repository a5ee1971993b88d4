/*
 * Forwards two animation events to the result panel; without one they do nothing.
 */
#include "game/shop/mystic_cube_anim.h"

#include "game/shop/mystic_cube_result_panel.h"

void Mystic_Cube_Anim::Anim_Event_Eff_Circle() {
    if (result_panel) result_panel->Anim_Event_Eff_Circle();
}

void Mystic_Cube_Anim::Anim_Event_Off_Eff_Ready() {
    if (result_panel) result_panel->Anim_Off_Ready();
}
