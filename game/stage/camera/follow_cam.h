#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/box_collider.h"

// The stage's follow camera as the room transition drives it: the camera bounds of the slot in play.
class FollowCam : public engine::Behaviour {
public:
    engine::Ref<engine::BoxCollider> camArea;
    int32_t camAreaSlot = -1;

    void SetCamArea(engine::BoxCollider* area, int32_t slot) {
        camArea = area;
        camAreaSlot = slot;
    }
};
