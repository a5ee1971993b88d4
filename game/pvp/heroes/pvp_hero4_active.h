#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

// Hero 4's piercing bolt: armed after 0.1 s, it flies at 30 for 2 s through units and walls, hurting
// every enemy unit it touches, then bursts and is removed 1 s later.
class PvpHero4Active : public engine::Behaviour {
public:
    static constexpr float kSpeed = 30.0f;
    static constexpr float kStartDelay = 0.1f;
    static constexpr float kFlight = 2.0f;
    static constexpr float kRemoveAfter = 1.0f;
    // What each further hit adds to the factor with the owner side's hero buff 4.
    static constexpr float kBuffStep = 0.2f;

    bool endDelay = false;
    bool isStop = false;
    int32_t damage = 0, criRate = 0, criDamage = 0;
    engine::Vector3 moveDir{0.0f, 0.0f, 1.0f};
    float speed = kSpeed;
    engine::Ref<engine::Rigidbody> myBody;
    engine::Ref<engine::Collider> myCollider;
    float startDelay = kStartDelay;
    bool isMine = true;
    engine::Ref<engine::GameObject> bulletEffect, hitEffect;
    float damageFactor = 1.0f;

    void Init(const engine::Vector3& direction, bool isMine, int32_t damage, int32_t criRate,
              int32_t criDamage);
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void FixedUpdate() override;

private:
    engine::Routine Flight();
};
