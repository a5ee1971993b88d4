/*
 * Passes presses and releases to the animator as triggers, ignoring both while `isAct` is false.
 */
#include "game/lobby_core/press_button.h"

void PressButton::OnPointerDown(engine::PointerEventData&) {
    if (isAct && myAnimator) myAnimator->SetTrigger("Down");
}

void PressButton::OnPointerUp(engine::PointerEventData&) {
    if (isAct && myAnimator) myAnimator->SetTrigger("Up");
}
