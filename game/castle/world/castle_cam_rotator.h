#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Transform;
}

// Turns the castle camera by dragging on the screen outside the stick: yaw by the horizontal movement,
// pitch by the vertical one, the pitch held within 28 degrees either way.
class CastleCamRotator : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    engine::Ref<engine::Transform> mainCam;
    float inputXPos = 0.0f, inputYPos = 0.0f;
    engine::Vector3 calcVec;
    bool isDrag = false;
    engine::Vector2 delta_vector;
    float sensitive = 2.0f;

    // Faces the camera the way the figure faces after a room change.
    void SetCamRot(int32_t _preRoomIdx, int32_t _roomIdx);
    // One frame of turning by `delta_vector` (what each frame does while dragging).
    void Turn(float deltaTime);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Update() override;
};
