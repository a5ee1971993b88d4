#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class Box_Hero_Result_Panel;

// Sits where the hero box's opening timeline ("Box_Hero_Start") plays and hands its steps to the result
// panel: the ten-card fill and the special reveal's sound.
class Box_Hero_Anim : public engine::Behaviour {
public:
    engine::Ref<Box_Hero_Result_Panel> result_panel;

    void Anim_Event_Hero10_Init();
    void Anim_Sound_Special();
    void Anim_Event_Hero_Init() {}
};

// Sits on the show panel, whose timeline presents one new hero, and hands its sound steps to the result
// panel.
class Box_Hero_Anim_Show : public engine::Behaviour {
public:
    engine::Ref<Box_Hero_Result_Panel> result_panel;

    void PlayHeroClip();
    // The slot sound, then the loaded summon voice.
    void PlaySlotClip();
    void PlaySkillSelectClip();
    void Anim_Show_Text() {}
    void Box10_Check_Hero() {}
};
