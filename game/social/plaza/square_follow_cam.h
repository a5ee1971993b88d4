#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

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

// Turns the camera rig while a drag on its touch area lasts, at the rate of the last drag event.
class SquareCamRotator : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> mainCam;
    bool ing = false;
    engine::Vector2 delta_vector;
    float sensitive = 2.0f;

    void OnBeginDrag() { ing = true; }
    void OnDrag(const engine::Vector2& delta) { delta_vector = delta; }
    void OnEndDrag() { ing = false; }

protected:
    void Update() override;
};
