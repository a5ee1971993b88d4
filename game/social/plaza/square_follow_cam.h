#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/event_handlers.h"

// The plaza camera pivot: follows the own avatar inside the plaza's bounds.
class SquareFollowCam : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> camPivot;
    engine::Vector3 movePos;

protected:
    // Takes the own avatar as its target (the plaza manager spawned it when the scene started).
    void Start() override;
    void Update() override;
};

// Turns the camera rig while a drag on its touch area lasts, at the rate of the last drag event. Drags
// that begin on the area's children without drag handlers of their own (the avatar picking layer) reach
// it too.
class SquareCamRotator : public engine::Behaviour,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    engine::Ref<engine::Transform> mainCam;
    bool ing = false;
    engine::Vector2 delta_vector;
    float sensitive = 2.0f;

    void OnBeginDrag() { ing = true; }
    void OnDrag(const engine::Vector2& delta) { delta_vector = delta; }
    void OnEndDrag() { ing = false; }

    // The pointer's events: the drag's movement is the pointer's movement on the screen.
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Update() override;
};
