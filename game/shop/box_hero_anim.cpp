/*
 * Forwards animation events to the result panel, so that a timeline can trigger its card deal and
 * sounds; with no panel linked, a step does nothing.
 */
#include "game/shop/box_hero_anim.h"

#include "game/shop/box_hero_result_panel.h"

void Box_Hero_Anim::Anim_Event_Hero10_Init() {
    if (result_panel) result_panel->Hero10_Init();
}

void Box_Hero_Anim::Anim_Sound_Special() {
    if (result_panel) result_panel->Anim_Sound_Special();
}

void Box_Hero_Anim_Show::PlayHeroClip() {
    if (result_panel) result_panel->PlayHeroClip();
}

void Box_Hero_Anim_Show::PlaySlotClip() {
    if (result_panel) result_panel->PlaySlotClip();
}

void Box_Hero_Anim_Show::PlaySkillSelectClip() {
    if (result_panel) result_panel->PlaySkillSelectClip();
}
