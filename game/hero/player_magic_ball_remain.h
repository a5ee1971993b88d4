#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

namespace engine {
class Collider;
}  // namespace engine

// The wand's lingering area left by an exploding magic ball: it hurts the enemies inside at 0.3 times
// the shot's damage on entry and then every physics step after its first 0.45 s (the enemy takes such
// a hit at most every 0.5 s).
class PlayerMagicBallRemain : public engine::Behaviour {
public:
    static constexpr float kTickStart = 0.45f;

    int32_t damage = 0;
    float currentTime = 0.0f;

    void Init(int32_t _damage);

protected:
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    void Hit(engine::Collider& other);
};
