/*
 * Turns pointer events into a knob position and a walking direction that other code can read from
 * the public fields. Press arms the stick, Drag does nothing unless it is armed, and EndDrag puts
 * everything back except moveDir, so isDrag tells whether that direction still counts.
 */
#include "game/social/plaza/square_joystick.h"

#include <optional>

#include "engine/core/instance_slot.h"
#include "engine/math/quaternion.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

SquareJoystick* SquareJoystick::instance = nullptr;

void SquareJoystick::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    // A base 200 wide gives radius 100 and a dead zone of 33. Without a base the default radius is
    // kept.
    if (background) radius = background->sizeDelta().x * 0.5f;
    handleDis = 0.33f * radius;
}

void SquareJoystick::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void SquareJoystick::Press() {
    isTouch = true;
    if (joystick) joystick->gameObject()->SetActive(true);
    if (guideJoystick) guideJoystick->SetActive(false);
}

void SquareJoystick::Drag(engine::Vector2 offset) {
    if (!isTouch) return;
    handlePos = offset;
    const float length = handlePos.magnitude();
    if (length >= handleDis) isDrag = true;
    // The offset is shortened to the rim with its direction kept: (150, 200) has length 250, so
    // radius 100 scales it by 0.4 to (60, 80).
    if (length > radius) handlePos = handlePos * (radius / length);
    if (handle) handle->SetAnchoredPosition(handlePos);
    // An offset of almost no length has no usable direction and is treated as zero.
    const engine::Vector2 unit =
        handlePos.magnitude() <= 0.00001f ? engine::Vector2::zero : handlePos.normalized();
    dir = engine::Vector3(unit.x, unit.y, 0.0f);
    const engine::Vector3 forward = camPivot ? camPivot->forward() : engine::Vector3::forward;
    // The stick's y becomes the world's z. Stick up is no rotation and leaves the camera's forward
    // unchanged; stick right is a quarter turn and gives the camera's right.
    moveDir = engine::Quaternion::LookRotation(engine::Vector3(dir.x, 0.0f, dir.y)) * forward;
}

void SquareJoystick::EndDrag() {
    isTouch = false;
    if (handle) handle->SetAnchoredPosition(engine::Vector2::zero);
    isDrag = false;
    dir = engine::Vector3::zero;
    if (joystick) {
        joystick->SetAnchoredPosition3D(originPos);
        joystick->gameObject()->SetActive(false);
    }
    if (guideJoystick) guideJoystick->SetActive(true);
}

// The pointer in the base's rectangle; without a base, in the stick area's, and the screen point when
// neither has one.
engine::Vector2 SquareJoystick::BaseOffset(const engine::PointerEventData& eventData) const {
    const engine::RectTransform* rect = background ? background.get() : GetComponent<engine::RectTransform>();
    const std::optional<engine::Vector2> local =
        rect ? engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, eventData.position)
             : std::nullopt;
    return local ? *local : eventData.position;
}

void SquareJoystick::OnPointerDown(engine::PointerEventData&) {
    Press();
}

void SquareJoystick::OnDrag(engine::PointerEventData& eventData) {
    Drag(BaseOffset(eventData));
}

void SquareJoystick::OnPointerUp(engine::PointerEventData&) {
    EndDrag();
}
