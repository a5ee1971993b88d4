#pragma once

#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class Mystic_Cube_Mission_Manager;

// One row of the cube mission board: the mission's next step with its target, the progress bar, and
// the claim button of that step's reward bit.
class Mystic_Cube_Mission_Slot : public engine::Behaviour {
public:
    static constexpr float kBarHeight = 55.0f;

    Mystic_Cube_Mission_Manager* mission_manager = nullptr;
    engine::Ref<engine::Text> mission_title, mission_count;
    engine::Ref<engine::Image> mission_icon;
    engine::Ref<engine::RectTransform> slideImageRT;
    float sliderOriginWidth = 620.0f;
    engine::Vector2 calcVec2;
    engine::Ref<engine::GameObject> achieveButton;
    engine::Ref<engine::GameObject> blockPanel;
    engine::Ref<engine::Animator> myAnimator;
    int32_t mission_idx = 0;

    // Draws the row of mission `idx` (0 to 5) from the record's progress and claimed bits. A row with
    // nothing to claim moves itself to the end of the list.
    void Init_Mission_Slot(int32_t idx);
    void Touch_Achieve_Button();
};
