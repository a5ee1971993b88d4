/*
 * Clicks and direct calls meet in Press, which checks that the button is active and interactable
 * before raising onClick.
 */
#include "engine/ui/button.h"

#include "engine/ui/pointer_event_data.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    Press();
}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
