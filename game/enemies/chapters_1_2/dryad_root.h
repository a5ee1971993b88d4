#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
}

// The dryad's root: bursts up from under the floor faster and faster, stays 1 s at the top and sinks
// faster and faster; the hero is hit each time it steps onto it.
class DryadRoot : public engine::Behaviour {
public:
    int32_t damage = 0;
    bool flag = true;  // rising
    float rootSpeed = 30.0f;
    float speed = 30.0f;
    float speed_down = 30.0f;
    float calcTime = 0.0f;
    float delay_time = 1.0f;
    engine::Vector3 rotateVec{0.0f, 15.0f, 0.0f};
    engine::Vector3 calcPos;

    // Local heights of the motion.
    static constexpr float kStartHeight = -14.54f;
    static constexpr float kTopHeight = -3.2f;
    static constexpr float kBottomHeight = -7.7f;

    void Init(int32_t dmg);
    void OnTriggerEnter(engine::Collider& other) override;
    // The hit of a hero on the root: boss damage x 1.5, truncated.
    static int32_t RootDamage(int32_t dmg);

private:
    engine::Routine RootCoroutine();
};
