#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Rigidbody;
}

// Hero 12's drain effect: it flies at 8 from the drained unit back to hero 12, stops when it is within 1
// of where hero 12 stood, and hides 1 s later. Made once and reused.
class PvpHero12ActiveEffect : public engine::Behaviour {
public:
    static constexpr float kSpeed = 8.0f;
    static constexpr float kLinger = 1.0f;

    engine::Ref<engine::Rigidbody> myBody;
    engine::Vector3 desPos;
    bool isStop = true;
    float tempTime = 0.0f;
    engine::Vector3 calcVec;

    void StartEffect(const engine::Vector3& destination);

protected:
    void FixedUpdate() override;

private:
    void Place(const engine::Vector3& position);
};
