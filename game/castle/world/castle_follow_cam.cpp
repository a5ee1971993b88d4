/*
 * Each frame takes the target's x and z, clamps them to a rectangle that SetCamBound picks by room
 * and moves the camera pivot there at height 0, so the view stops at the room's edge.
 */
#include "game/castle/world/castle_follow_cam.h"

#include "engine/core/transform.h"
#include "engine/math/mathf.h"

void CastleFollowCam::SetCamBound(int32_t _roomIdx) {
    if (_roomIdx == 0) {
        camMinX = -17.0f, camMaxX = 17.0f, camMinZ = -20.0f, camMaxZ = 20.0f;
    } else if (_roomIdx == 1) {
        camMinX = -10.0f, camMaxX = 10.0f, camMinZ = 193.5f, camMaxZ = 206.0f;
    } else {
        camMinX = -5.0f, camMaxX = 5.0f, camMinZ = 390.0f, camMaxZ = 410.0f;
    }
}

void CastleFollowCam::Update() {
    if (!target || !camPivot) return;
    const engine::Vector3 p = target->position();
    movePos = engine::Vector3(engine::Mathf::Clamp(p.x, camMinX, camMaxX), 0.0f,
                              engine::Mathf::Clamp(p.z, camMinZ, camMaxZ));
    camPivot->SetPosition(movePos);
}
