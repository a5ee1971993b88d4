/*
 * Keeps a position from 0 to 1 and shows it through the handle's anchors along one axis of the
 * handle's parent. Code and dragging both end in Set, which moves the handle and then raises the
 * event, so listeners see the bar already in place. OnBeginDrag records where the handle was
 * grabbed, and OnDrag relies on that offset to turn the pointer position into a value.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

int32_t Scrollbar::axis() const {
    return (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
}

bool Scrollbar::reverseValue() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

// value_ keeps the unrounded input and steps apply on reading: with 5 steps, 0.3 becomes
// Round(1.2) / 4 = 0.25.
float Scrollbar::value() const {
    float v = value_;
    if (numberOfSteps_ > 1) {
        const float steps = static_cast<float>(numberOfSteps_ - 1);
        v = Mathf::Round(v * steps) / steps;
    }
    return v;
}

void Scrollbar::SetValue(float value) { Set(Mathf::Clamp01(value), true); }
void Scrollbar::SetValueWithoutNotify(float value) { Set(Mathf::Clamp01(value), false); }

void Scrollbar::Set(float input, bool sendCallback) {
    // NaN compares unequal even to itself, so once stored it would defeat the change test below.
    if (std::isnan(input)) return;
    const float before = value();
    value_ = input;
    // Compares stepped values, so small moves within one step are stored without an event.
    if (before == value()) return;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value());
}

void Scrollbar::SetSize(float size) {
    if (std::isnan(size)) return;
    const float clamped = Mathf::Clamp01(size);
    if (clamped == size_) return;
    size_ = clamped;
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int32_t steps) {
    // Counts of 0 and 1 both leave the value continuous.
    const int32_t clamped = std::clamp(steps, 0, 11);
    if (clamped == numberOfSteps_) return;
    numberOfSteps_ = clamped;
    Set(value_, true);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle || !handle->parentRect()) return;
    Vector2 anchorMin = Vector2::zero;
    Vector2 anchorMax = Vector2::one;
    // The handle travels only the track left over by its own length. With size 0.2 and value 0.5
    // the movement is 0.4, giving anchors 0.4 to 0.6.
    const float movement = Mathf::Clamp01(value()) * (1.0f - size_);
    const int32_t a = axis();
    if (reverseValue()) {
        SetAxisValue(anchorMin, a, 1.0f - movement - size_);
        SetAxisValue(anchorMax, a, 1.0f - movement);
    } else {
        SetAxisValue(anchorMin, a, movement);
        SetAxisValue(anchorMax, a, movement + size_);
    }
    handle->SetAnchors(anchorMin, anchorMax);
}

bool Scrollbar::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == PointerButton::Left;
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    RectTransform* handle = handleRect.get();
    if (!handle || !handle->parentRect()) return;
    // The offset stays zero when the press was outside the handle, so the drag then centres the
    // handle on the pointer.
    offset_ = Vector2::zero;
    const Vector2 pressed = eventData.pointerPressRaycast.screenPosition;
    if (RectTransformUtility::RectangleContainsScreenPoint(handle, pressed)) {
        if (const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, pressed)) {
            offset_ = *local - handle->rect().center();
        }
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    RectTransform* handle = handleRect.get();
    RectTransform* container = handle ? handle->parentRect() : nullptr;
    if (!container) return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(container, eventData.position);
    if (!local) return;
    const Rect containerRect = container->rect();
    const Vector2 handleCentre = *local - offset_ - containerRect.position();
    // The rectangle's size less sizeDelta is the span between the anchors, so this steps back from
    // the handle's centre to the start of that span.
    const Vector2 handleCorner = handleCentre - (handle->rect().size() - handle->sizeDelta()) * 0.5f;
    const float parentSize = axis() == 0 ? containerRect.width : containerRect.height;
    const float remaining = parentSize * (1.0f - size_);
    // A handle as long as the track has nowhere to go, and the division below needs a positive
    // length.
    if (remaining <= 0.0f) return;
    // On a track 200 long with size 0.2, remaining is 160; a span starting at 80 gives 0.5.
    // SetValue clamps results beyond the ends.
    const float along = AxisValue(handleCorner, axis()) / remaining;
    SetValue(reverseValue() ? 1.0f - along : along);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine
