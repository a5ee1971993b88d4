/*
 * Turns the castle camera to a fixed heading on a room change, and by the pointer while a drag
 * lasts. The drag handlers store the latest delta and a flag, and Update applies them each frame.
 */
#include "game/castle/world/castle_cam_rotator.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/ui/pointer_event_data.h"

void CastleCamRotator::SetCamRot(int32_t _preRoomIdx, int32_t _roomIdx) {
    if (!mainCam) return;
    if (_roomIdx == 2) {
        mainCam->SetEulerAngles(engine::Vector3(0.0f, 90.0f, 0.0f));
    } else if (_roomIdx == 1) {
        mainCam->SetEulerAngles(engine::Vector3(0.0f, 0.0f, 0.0f));
    } else if (_roomIdx == 0 && _preRoomIdx == 2) {
        // Room 0 has two headings, chosen by the room just left; pairs not listed leave the camera
        // alone.
        mainCam->SetEulerAngles(engine::Vector3(0.0f, 270.0f, 0.0f));
    } else if (_roomIdx == 0 && _preRoomIdx == 1) {
        mainCam->SetEulerAngles(engine::Vector3(0.0f, 90.0f, 0.0f));
    }
}

void CastleCamRotator::Turn(float deltaTime) {
    if (!mainCam) return;
    const engine::Vector3 e = mainCam->eulerAngles();
    // Capped at 1 so that a long frame applies the delta once at most and cannot push the roll
    // past zero.
    const float t = engine::Mathf::Clamp(deltaTime * sensitive, 0.0f, 1.0f);
    calcVec = engine::Vector3(e.x + delta_vector.y * t, e.y - 4.0f * delta_vector.x * t, e.z - e.z * t);
    // Euler angles read back in [0, 360): 332 is 28 degrees up, 28 is 28 degrees down.
    float x = calcVec.x;
    while (x < 0.0f) x += 360.0f;
    while (x >= 360.0f) x -= 360.0f;
    // A pitch of -30 wraps to 330, lies below 332 and is set to 332. The 200 separates looking too
    // far up from too far down.
    if (x > 200.0f && x < 332.0f) {
        calcVec = engine::Vector3(332.0f, calcVec.y, 0.0f);
    } else if (x > 28.0f && x < 200.0f) {
        calcVec = engine::Vector3(28.0f, calcVec.y, 0.0f);
    }
    mainCam->SetEulerAngles(calcVec);
}

void CastleCamRotator::Update() {
    if (isDrag) Turn(engine::Time::deltaTime());
}

void CastleCamRotator::OnPointerDown(engine::PointerEventData& eventData) {
    inputXPos = eventData.position.x;
    inputYPos = eventData.position.y;
}

void CastleCamRotator::OnDrag(engine::PointerEventData& eventData) {
    isDrag = true;
    delta_vector = eventData.delta;
}

void CastleCamRotator::OnEndDrag(engine::PointerEventData& eventData) {
    isDrag = false;
}
