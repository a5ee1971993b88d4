#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/design_data/speech_design_records.h"

class CharacterSelectManager;
class HeroFigure;

// The reveal panel of a hero just unlocked with tokens: its figure, name, summon line and grade, and the
// sounds and summon voice its animation calls for.
class Combine_Hero_Panel : public engine::Behaviour {
public:
    engine::Ref<CharacterSelectManager> character_select_manager;
    std::vector<engine::Ref<engine::Image>> token_images;
    engine::Ref<HeroFigure> hero_spine;
    engine::Ref<engine::Text> hero_name, hero_ment;
    engine::Ref<engine::Image> hero_grade;
    HeroSpinePosInfo heroSpinPosInfo;
    int32_t hero_index = -1;

    // Fills the panel for the hero the page previews.
    void Init_Combine_Hero();
    // Places the figure of hero `index` from the base placement list (a hero just unlocked wears no skin);
    // no animation is started.
    void Set_Hero_Position(int32_t index);

    // Animation events.
    void Anim_Sound_Special();
    void Anim_Sound_Combine();
    void PlaySummonVoice();
    void Sound_BGM_Replay();
};
