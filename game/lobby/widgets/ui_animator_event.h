#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// Animation events of lobby panels that tell their screen an animation has ended. The events of screens
// that are not in the lobby yet (the hero page's star-up, the stage's skill panel) do nothing here.
class UIAnimatorEvent : public engine::Behaviour {
public:
    void UpdateHeroLevelUpPanelText(int32_t) {}
    void OnOptionChangeButton() {}
    // The popup stack may close panels again; the block over the top bar goes.
    void SetTruePopupManagerClose();
    void PlayOnSkillButton();
    // Hides the stage interface's boss-appear effect, when there is a stage interface.
    void OffBossAppear();
    // Hides its own object.
    void EndAni();
};
