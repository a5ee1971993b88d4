/*
 * Holds a value within a range and mirrors it in the fill and handle rectangles. Pointer input is
 * turned into a fraction of the track by UpdateDrag and passes through SetNormalizedValue to Set,
 * the same path that code uses. Set clamps, stores, redraws and only then raises the event, so a
 * listener reads the new value. The press handler sets the grab offset that later drags subtract.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

int32_t Slider::axis() const {
    return (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
}

bool Slider::reverseValue() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Slider::SetMinValue(float value) {
    if (minValue_ == value) return;
    minValue_ = value;
    // Clamps the stored value into the new range, with an event if that moves it.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (maxValue_ == value) return;
    maxValue_ = value;
    Set(value_, true);
    // Needed even when the value stays the same, because its fraction changes: 5 in 0 to 10 sits
    // at a half, but at a quarter once the maximum is 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (wholeNumbers_ == value) return;
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::value() const { return wholeNumbers_ ? Mathf::Round(value_) : value_; }

float Slider::normalizedValue() const {
    // An empty range would make the fraction a division by zero.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minValue_, maxValue_, value)); }

float Slider::ClampValue(float input) const {
    float clamped = Mathf::Clamp(input, minValue_, maxValue_);
    if (wholeNumbers_) clamped = Mathf::Round(clamped);
    return clamped;
}

void Slider::Set(float input, bool sendCallback) {
    if (std::isnan(input)) return;
    const float newValue = ClampValue(input);
    // Compares after clamping, so pushing further past an end the value already sits on raises
    // nothing.
    if (value_ == newValue) return;
    value_ = newValue;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(newValue);
}

void Slider::UpdateVisuals() {
    const float normalized = normalizedValue();
    const int32_t a = axis();
    if (RectTransform* fill = fillRect.get(); fill && fill->parentRect()) {
        Vector2 anchorMin = Vector2::zero;
        Vector2 anchorMax = Vector2::one;
        Image* fillImage = fill->GetComponent<Image>();
        // A Filled image shows the value by its fill amount, so its anchors stay stretched over
        // the whole parent.
        if (fillImage && fillImage->type == Image::Type::Filled) {
            fillImage->SetFillAmount(normalized);
        } else if (reverseValue()) {
            // The fill grows from the far end: at 0.25 it spans 0.75 to 1, where the forward case
            // spans 0 to 0.25.
            SetAxisValue(anchorMin, a, 1.0f - normalized);
        } else {
            SetAxisValue(anchorMax, a, normalized);
        }
        fill->SetAnchors(anchorMin, anchorMax);
    }
    if (RectTransform* handle = handleRect.get(); handle && handle->parentRect()) {
        Vector2 anchorMin = Vector2::zero;
        Vector2 anchorMax = Vector2::one;
        const float at = reverseValue() ? 1.0f - normalized : normalized;
        // Both anchors meet at one point on this axis, so the handle's length there comes from its
        // sizeDelta alone.
        SetAxisValue(anchorMin, a, at);
        SetAxisValue(anchorMax, a, at);
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == PointerButton::Left;
}

// Measures along the handle's parent, or the fill's parent when there is no handle to use. On a
// track 200 long, a point 150 from its start gives 0.75, or 0.25 when reversed; in a range of 0 to
// 10 that sets 7.5 or 2.5.
void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* clickRect = nullptr;
    if (RectTransform* handle = handleRect.get()) clickRect = handle->parentRect();
    if (!clickRect) {
        if (RectTransform* fill = fillRect.get()) clickRect = fill->parentRect();
    }
    if (!clickRect) return;
    const Rect r = clickRect->rect();
    const float length = AxisValue(r.size(), axis());
    // Written as a negation so that a NaN length is turned away along with zero.
    if (!(length > 0.0f)) return;
    const std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(clickRect, eventData.position);
    if (!local) return;
    const Vector2 fromCorner = *local - r.position() - offset_;
    const float fraction = Mathf::Clamp01(AxisValue(fromCorner, axis()) / length);
    SetNormalizedValue(reverseValue() ? 1.0f - fraction : fraction);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // Tested before the base call, so a press that may not drag neither selects the slider nor
    // marks it pressed.
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    offset_ = Vector2::zero;
    RectTransform* handle = handleRect.get();
    if (handle && handle->parentRect() && RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.position)) {
        if (const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.position)) {
            // Grabbing the handle keeps the value as it is and remembers the grip, so the handle
            // does not jump when the drag starts. A press elsewhere moves the value at once.
            offset_ = *local;
        }
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (MayDrag(eventData)) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the value into the range without an event. Set skips the redraw when nothing changed,
    // hence the explicit one after it.
    Set(value_, false);
    UpdateVisuals();
}

}  // namespace engine
