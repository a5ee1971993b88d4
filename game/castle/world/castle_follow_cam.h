#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

// Keeps the castle camera's pivot over the figure, inside the bounds of the figure's room.
class CastleFollowCam : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> camPivot;
    engine::Vector3 movePos;
    float camMaxX = 17.0f, camMaxZ = 20.0f, camMinX = -17.0f, camMinZ = -20.0f;

    // The pivot bounds of a room (room 0, room 1, any other as room 2).
    void SetCamBound(int32_t _roomIdx);

protected:
    void Start() override { SetCamBound(0); }
    void Update() override;
};
