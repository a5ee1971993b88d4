#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class CharacterSelectManager;

// Animation events of interface panels that tell their screen an animation has ended: the lobby's
// panels, the hero page's star-up and the stage's skill panel and hero message.
class UIAnimatorEvent : public engine::Behaviour {
public:
    // The hero page whose star-up animation this object plays.
    engine::Ref<CharacterSelectManager> heroSelectManager;

    void UpdateHeroLevelUpPanelText(int32_t) {}
    void OnOptionChangeButton() {}
    // The popup stack may close panels again; the block over the top bar goes.
    void SetTruePopupManagerClose();
    void PlayOnSkillButton();
    // The hero page's star-up animation and its block's removal ended.
    void Hero_Star_Up_End();
    void Hero_Star_Up_Block_End();
    // The stage's skill panel finished opening: its skill buttons may be chosen, and the stage interface
    // shows its skill-reset button when the player may reset.
    void OnSkillButton();
    // The stage's hero message finished closing.
    void OffConditionMessage();
    // Hides the stage interface's boss-appear effect, when there is a stage interface.
    void OffBossAppear();
    // Hides its own object.
    void EndAni();
};
