#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/account/record/ranking_top_load_output.h"

// One tower ranking row: rank, nickname and floor.
class Ranking_Panel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> ranking_text, nickname_text, floor_text;
    Ranking_Top_Load_Output row;
    bool isFilled = false;

    void Init_Ranking_Panel(const Ranking_Top_Load_Output& value);
};
