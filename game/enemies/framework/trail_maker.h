#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class Rigidbody;
class TrailRenderer;
}  // namespace engine

// A telegraph trail that races ahead of a dash or a shot: type 0 runs to its destination, type 1 until it
// touches something. Owners keep it, re-arm it with InitTrail and poll isArrive.
class TrailMaker : public engine::Behaviour {
public:
    bool isUsed = false;
    engine::Vector3 dir;
    engine::Vector3 desPos;
    int32_t type = 0;
    engine::Ref<engine::Rigidbody> rigidbody;
    bool isArrive = false;
    engine::Ref<engine::TrailRenderer> nyTrailRenderer;
    float speed = 50.0f;

    void InitTrail(const engine::Vector3& _dir, const engine::Vector3& dPos, int32_t _type);
    void SetWidth(float w);
    void ClearTrail();

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void FixedUpdate() override;
};
