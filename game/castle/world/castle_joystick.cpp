/*
 * Turns touches on the stick into a walking direction. A pointer press runs Press and then Drag,
 * so the handle follows from the first touch; EndDrag centres the handle and hides the stick.
 */
#include "game/castle/world/castle_joystick.h"

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

void CastleJoystick::Awake() {
    if (background) radius = background->rect().width * 0.5f;
    handleDis = 0.33f * radius;
}

void CastleJoystick::Press() {
    isTouch = true;
    if (joystick) joystick->gameObject()->SetActive(true);
    if (joystickGuide) joystickGuide->SetActive(false);
}

void CastleJoystick::Drag(engine::Vector2 point) {
    if (!isTouch) return;
    engine::Vector2 offset = point;
    if (background) {
        const engine::Vector3 centre = background->position();
        offset = point - engine::Vector2(centre.x, centre.y);
    }
    const float length = offset.magnitude();
    // Stays set until release, even if the finger slides back to the centre.
    if (length >= handleDis) isDrag = true;
    // Only the length is cut: with a radius of 100, an offset of (120, 160) has length 200 and
    // becomes (60, 80), which gives the direction (0.6, 0.8).
    if (length > radius && length > 0.0f) offset = offset * (radius / length);
    handlePos = offset;
    if (handle) handle->SetLocalPosition(engine::Vector3(offset.x, offset.y, 0.0f));
    const float shown = offset.magnitude();
    dir =
        shown > 0.00001f ? engine::Vector3(offset.x / shown, offset.y / shown, 0.0f) : engine::Vector3::zero;
    const engine::Vector3 ground = camPivot ? camPivot->forward() : engine::Vector3::forward;
    const engine::Vector3 stick(dir.x, 0.0f, dir.y);
    // The stick's y serves as ground z. Pushed straight up it leaves the pivot's forward
    // unchanged; pushed right it turns that direction 90 degrees to the right.
    moveDir = stick.sqrMagnitude() > 0.0f ? engine::Quaternion::LookRotation(stick) * ground : ground;
}

void CastleJoystick::EndDrag() {
    isTouch = false;
    if (handle) handle->SetLocalPosition(engine::Vector3::zero);
    isDrag = false;
    dir = engine::Vector3::zero;
    if (joystick) {
        joystick->SetAnchoredPosition(engine::Vector2(originPos.x, originPos.y));
        joystick->gameObject()->SetActive(false);
    }
    if (joystickGuide) joystickGuide->SetActive(true);
}

void CastleJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    Press();
    Drag(eventData.position);
}

void CastleJoystick::OnDrag(engine::PointerEventData& eventData) {
    Drag(eventData.position);
}

void CastleJoystick::OnPointerUp(engine::PointerEventData& eventData) {
    EndDrag();
}
