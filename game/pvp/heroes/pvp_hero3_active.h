#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

// Hero 3's serpent bolt: after 0.3 s it weaves towards its target along cubic Bézier segments of 4 units
// whose control points swing 45° to either side, and bursts once at the first enemy unit, wall or
// castle it touches, hurting every enemy unit within 3. It is removed 1 s after the burst.
class PvpHero3Active : public engine::Behaviour {
public:
    static constexpr float kStartDelay = 0.3f;
    static constexpr float kSegment = 4.0f;
    static constexpr float kBlastRadius = 3.0f;
    static constexpr float kRemoveAfter = 1.0f;

    bool endDelay = false;
    bool isUsed = false;
    bool isStop = false;
    engine::Ref<engine::GameObject> skillEffect, hitEffect;
    int32_t damage = 0, criRate = 0, criDamage = 0;
    float speed = 15.0f;
    engine::Ref<engine::Rigidbody> myBody;
    std::vector<engine::Ref<engine::Collider>> explosionColliders;
    engine::Ref<engine::Collider> myCollider;
    float startDelay = kStartDelay;
    int32_t dirType = 0;
    bool isMine = true;
    bool canDamaged = true;
    engine::Vector3 calcVec;
    engine::Vector3 dir;
    engine::Vector3 targetPos;
    std::vector<engine::Vector3> posArr;
    engine::Ref<engine::GameObject> pivot;
    engine::Vector3 dir1, dir2;
    float angle = 45.0f;
    float dis = 0.0f;
    float t = 0.0f;
    int32_t count = 0;

    void Init(int32_t dirType, const engine::Vector3& targetPos, int32_t damage, bool isMine, int32_t criRate,
              int32_t criDamage);
    void OnTriggerEnter(engine::Collider& other) override;
    // The cubic Bézier point of `t` over four points.
    static engine::Vector3 Bezier(const engine::Vector3& p0, const engine::Vector3& p1,
                                  const engine::Vector3& p2, const engine::Vector3& p3, float t);

protected:
    void FixedUpdate() override;

private:
    void BuildPath();
    void AppendSegment();
    void Explosion();
    engine::Routine StartDelay();
};
