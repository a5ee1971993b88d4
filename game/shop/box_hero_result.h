#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/rendering/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class Box_Hero_Result_Panel;

// One card of the hero summon result: face down until touched, then a new hero (which the panel first
// presents on its show panel) or a duplicate turned into hero tokens.
class Box_Hero_Result : public engine::Behaviour {
public:
    engine::Ref<Box_Hero_Result_Panel> result_panel_script;
    engine::Ref<engine::Image> back_img, front_img, hero_img, hero_grade_img;
    engine::Ref<engine::Text> hero_name_token, hero_name;
    engine::Ref<engine::GameObject> new_img;
    engine::Ref<engine::ParticleSystem> Eff_Open_Special;
    engine::Ref<engine::GameObject> Eff_Aura;
    std::array<engine::Ref<engine::GameObject>, 2> Eff_Aura_Glows;
    engine::Ref<engine::ParticleSystem> Eff_Aura_1, Eff_Aura_2;
    // The main settings of the open effect and the two auras, whose start colour follows the grade
    // (taken when the card is filled).
    engine::ParticleModuleRef<engine::ParticleMainModule> Module_Open_Special, Module_Aura_1, Module_Aura_2;
    engine::Ref<engine::Animator> anim;
    bool is_opened = false;
    int32_t hero_index = 0;
    int32_t token = 0;
    int32_t grade = 0;

    engine::Color color_open_special_0{0.42f, 0.42f, 0.42f, 1.0f};
    engine::Color color_open_special_1{0.75f, 0.39f, 1.0f, 1.0f};
    engine::Color color_open_special_2{1.0f, 0.33f, 0.93f, 1.0f};
    engine::Color color_open_special_3{1.0f, 0.53f, 0.0f, 1.0f};
    engine::Color color_normal_aura_1{0.528f, 0.494f, 0.441f, 0.349f};
    engine::Color color_normal_aura_2{0.604f, 0.551f, 0.482f, 0.553f};
    engine::Color color_rare_aura_1{0.491f, 0.326f, 0.972f, 0.349f};
    engine::Color color_rare_aura_2{0.396f, 0.26f, 1.0f, 1.0f};
    engine::Color color_unique_aura_1{1.0f, 0.411f, 0.597f, 0.333f};
    engine::Color color_unique_aura_2{1.0f, 0.306f, 0.508f, 0.659f};
    engine::Color color_legend_aura_1{1.0f, 1.0f, 1.0f, 0.204f};

    // Fills the card: hero number (from 1), grade, tokens (0 = a new hero).
    void Init_Object_Hero(int32_t index, int32_t grade, int32_t token);
    // The card touched.
    void Click_Result();
    // Turned by the open-all walk.
    void Open_All();
    // The card's timeline step: the face replaces the back.
    void Anim_Show();
    // Starts the card's turn.
    void PlayTurn();
};
