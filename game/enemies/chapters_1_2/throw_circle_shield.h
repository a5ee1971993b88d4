#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

class KnightBossController;

// The knight's shield thrown on a circle: one full turn, 3 degrees a frame, through the point where the
// hero stood at the throw and back to its start, hurting the hero at every contact. The knight catches it
// at the end.
class ThrowCircleShield : public engine::Behaviour {
public:
    engine::Ref<KnightBossController> parent;
    int32_t damage = 0;
    float speed = 1.0f;
    float radius = 0.0f;
    float degree = 0.0f;
    float endDegree = 360.0f;
    engine::Vector3 centerPos;

    void Init(KnightBossController* knight);
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Update() override;
};
