/*
 * Both components work once per frame in Update and leave the arithmetic to plaza_rules. One turns
 * the target's x and z into a pivot position. The other turns the rig's current angles and the
 * stored drag delta into new angles, while its drag handlers only record state.
 */
#include "game/social/plaza/square_follow_cam.h"

#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/ui/pointer_event_data.h"
#include "game/social/plaza/plaza_rules.h"
#include "game/social/plaza/square_manager.h"

void SquareFollowCam::Start() {
    if (!target && SquareManager::instance && SquareManager::instance->MyCharacterSC())
        target = SquareManager::instance->MyCharacterSC()->transform();
}

void SquareFollowCam::Update() {
    // The own avatar may not exist yet when Start first runs, so the lookup is repeated each frame
    // until it succeeds.
    if (!target) Start();
    if (!target || !camPivot) return;
    const engine::Vector3 p = target->position();
    const engine::RoomVector pivot = plaza_rules::FollowCamPivot(p.x, p.z);
    movePos = engine::Vector3(pivot[0], pivot[1], pivot[2]);
    camPivot->SetPosition(movePos);
}

void SquareCamRotator::OnBeginDrag(engine::PointerEventData&) {
    OnBeginDrag();
}

void SquareCamRotator::OnDrag(engine::PointerEventData& eventData) {
    OnDrag(eventData.delta);
}

void SquareCamRotator::OnEndDrag(engine::PointerEventData&) {
    OnEndDrag();
}

void SquareCamRotator::Update() {
    // delta_vector keeps its value when the finger lifts, so ing alone stops the turning.
    if (!ing || !mainCam) return;
    const engine::Vector3 e = mainCam->eulerAngles();
    const engine::RoomVector next = plaza_rules::RotateCamRig({e.x, e.y, e.z}, delta_vector.x, delta_vector.y,
                                                              engine::Time::deltaTime(), sensitive);
    mainCam->SetRotation(engine::Quaternion::Euler(next[0], next[1], next[2]));
}
