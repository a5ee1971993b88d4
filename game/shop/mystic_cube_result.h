#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class Mystic_Cube_Result_Panel;

// One prize card of the cube result panel: card face, grade frame, prize picture, name, amount and the
// limited mark, drawn from a prize (kind, amount, detail). It only displays.
class Mystic_Cube_Result : public engine::Behaviour {
public:
    Mystic_Cube_Result_Panel* result_panel_script = nullptr;
    engine::Ref<engine::Image> card_image;
    engine::Ref<engine::Image> reward_grade_img;
    engine::Ref<engine::Image> reward_img;
    engine::Ref<engine::Text> reward_name;
    engine::Ref<engine::Text> reward_amount;
    engine::Ref<engine::GameObject> limited_obj;

    // Draws the card of one prize; a kind the cube does not give leaves the card as it was.
    void Init_Slot(int32_t reward_type, int32_t reward_amount, int32_t detail_type);
};
