#pragma once

#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/text.h"

class AbilityManager;

// A lobby button with a press animation ("Down" on press, "Up" on release while `isAct`), the click
// sound, and the handlers its controls are bound to.
class UIButton : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<AbilityManager> abilityManager;
    bool isAct = true;
    engine::Ref<engine::Animator> explainAnimator;
    engine::Ref<engine::Text> explainText;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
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
