#pragma once

#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/text.h"
#include "game/lobby_core/press_button.h"

class AbilityManager;

// A lobby button with a press animation (PressButton: "Down" on press, "Up" on release while `isAct`),
// the click sound, and the handlers its controls are bound to.
class UIButton : public PressButton, public engine::IPointerClickHandler {
public:
    engine::Ref<AbilityManager> abilityManager;
    engine::Ref<engine::Animator> explainAnimator;
    engine::Ref<engine::Text> explainText;

    void OnPointerClick(engine::PointerEventData& eventData) override;

    // Talent explanation i of the talent screen, when the button has one.
    void ClickAbilityButton(int32_t i);
    // The in-stage passive explanation, placed at this button.
    void ClickPassiveButton();
    // In-stage skill detail i.
    void ClickSkillDetail(int32_t i);
    // The hero passive button of the hero page has nothing to show.
    void ClickHeroPassiveButton() {}
    // The explanation bubble with the special-event token's detail (scroll table entry 20).
    void ShowExplain_SpecialToken();
    // Asks the lobby hub to start the parked launch without a weapon.
    void ClickStartNoWeaponButton();
};
