#pragma once

#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class Level_Up_Multi_Manager;

// One row of the multi level-up's talent result list: the talent's icon and name, its level before and
// after. The rows of one result appear one after another, half a second apart.
class Ability_Multi_Result_Panel : public engine::Behaviour {
public:
    engine::Ref<Level_Up_Multi_Manager> levelup_manager;
    engine::Ref<engine::Image> ability_image;
    engine::Ref<engine::Text> ability_name, before_lv, after_lv;
    engine::Ref<engine::Animator> anim;
    int32_t talentIndex = -1;  // the talent shown

    void Set_Result(Level_Up_Multi_Manager* m, int32_t i, int32_t before, int32_t after, int32_t order);
    void Set_Disable();
    void Start_Anim();
    // Waits order x 0.5 s and ends.
    engine::Routine LevelUpEffect(int32_t order);
};
