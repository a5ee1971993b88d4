#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// The account level-up panel's animation events: the old level, then the new one.
class LevelUpManager : public engine::Behaviour {
public:
    engine::Ref<engine::Text> levelText;

    void Anim_Init_Level();
    void Anim_Change_Level();
};
