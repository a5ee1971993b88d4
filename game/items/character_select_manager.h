#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/foundation/popups/popup_fade.h"

// The lobby's hero page. Its hero attack and HP feed the basic values of the stat slots.
class CharacterSelectManager : public engine::Behaviour {
public:
    // Hero attack and maximum HP from the design tables, the hero's level and stars and talent 8.
    int32_t Calc_Hero_Atk(int32_t hero_index) const;
    int32_t Calc_Hero_Hp(int32_t hero_index) const;

    // The hero screen and its colour-variant panel, closed by the popup routes 1 and 10.
    engine::Ref<PopupFade> heroPanel;
    engine::Ref<PopupFade> chromaPanel;
    void TouchExitButton();

    // Re-checks the current hero's level-up mark after a scroll or token count changed. The hero
    // level-up screen fills it in; until then it only counts the calls.
    void CanLevelUpCurrentHero();
    int32_t currentHeroCheckCount = 0;
    void Close_Chroma_Panel();
};
