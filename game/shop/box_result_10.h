#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/rendering/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class BuyBoxResultPanel;

// One cell of the ten-box result grid: the item's frame, picture, coloured name and type emblem, and the
// glow effects of its grade.
class Box_Result_10 : public engine::Behaviour {
public:
    engine::Ref<BuyBoxResultPanel> result_script;
    engine::Ref<engine::Image> item_grade_image, item_image, item_emblem;
    engine::Ref<engine::Text> item_name;
    engine::Ref<engine::GameObject> hero_new;
    engine::Ref<engine::ParticleSystem> Eff_0, Eff_1, Eff_2, Eff_3;

    // Fills the cell with item design index `index` of grade `grade`.
    void Init_Object(int32_t index, int32_t grade);
};
