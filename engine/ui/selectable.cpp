/*
 * Tracks whether the pointer is inside, whether it is down and whether the object is selected, and
 * shows the result on the target graphic. Each event handler changes its flag and then calls
 * UpdateSelectionState, which derives a single state from the flags and applies it as a tint or a
 * sprite. The state itself is not stored, so a change to `interactable` shows only after the next
 * UpdateSelectionState.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/ui_object.h"

namespace engine {

// Null both when there is no target graphic and when it is another kind of graphic.
Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.get()); }

void Selectable::SetImage(Image* image) { targetGraphic = image; }

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(transform()); }

// Stricter than the Pressed state, which holds while the button is down even if the pointer has
// left.
bool Selectable::IsPressed() const { return IsActive() && pointerInside_ && pointerDown_; }

// The order of the tests sets the priority: a selected control under the pointer reads Selected,
// not Highlighted, and a disabled one reads Disabled whatever its flags say.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* events = EventSystem::current();
    // Does nothing while the event system is in the middle of another selection change.
    // hasSelection_ is not set here but in OnSelect.
    if (!events || events->alreadySelecting()) return;
    events->SetSelectedGameObject(gameObject());
}

void Selectable::UpdateSelectionState() {
    Graphic* graphic = targetGraphic.get();
    if (!graphic) return;
    const SelectionState state = currentSelectionState();
    if (transition == Transition::ColorTint) {
        Color tint = colors.normalColor;
        switch (state) {
            case SelectionState::Normal: tint = colors.normalColor; break;
            case SelectionState::Highlighted: tint = colors.highlightedColor; break;
            case SelectionState::Pressed: tint = colors.pressedColor; break;
            case SelectionState::Selected: tint = colors.selectedColor; break;
            case SelectionState::Disabled: tint = colors.disabledColor; break;
        }
        graphic->CrossFadeColor(tint * colors.colorMultiplier, colors.fadeDuration, true, true);
    } else if (transition == Transition::SpriteSwap) {
        // A target that is not an image is left alone. Normal clears the override, and a state
        // without a sprite of its own does the same.
        if (Image* img = image()) {
            switch (state) {
                case SelectionState::Normal: img->overrideSprite = nullptr; break;
                case SelectionState::Highlighted: img->overrideSprite = spriteState.highlightedSprite; break;
                case SelectionState::Pressed: img->overrideSprite = spriteState.pressedSprite; break;
                case SelectionState::Selected: img->overrideSprite = spriteState.selectedSprite; break;
                case SelectionState::Disabled: img->overrideSprite = spriteState.disabledSprite; break;
            }
        }
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (IsInteractable()) {
        if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(gameObject());
    }
    // Recorded even when the control is not interactable; Disabled hides it, but if interaction
    // returns while the button is held, the next update shows Pressed.
    pointerDown_ = true;
    UpdateSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    pointerDown_ = false;
    UpdateSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData& eventData) {
    pointerInside_ = true;
    UpdateSelectionState();
}

void Selectable::OnPointerExit(PointerEventData& eventData) {
    pointerInside_ = false;
    UpdateSelectionState();
}

void Selectable::OnSelect(BaseEventData& eventData) {
    hasSelection_ = true;
    UpdateSelectionState();
}

void Selectable::OnDeselect(BaseEventData& eventData) {
    hasSelection_ = false;
    UpdateSelectionState();
}

void Selectable::Awake() {
    detail::EnsureRectTransform(*this);
    // A graphic assigned before Awake is kept.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { UpdateSelectionState(); }

// Clears the flags so that a control disabled while hovered, held or selected does not come back
// in that state when enabled again.
void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    hasSelection_ = false;
    UpdateSelectionState();
}

}  // namespace engine
