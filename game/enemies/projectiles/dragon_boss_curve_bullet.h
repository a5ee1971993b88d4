#pragma once

#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
}

// A shot lobbed along a cubic Bezier curve from its launch point to near its target (fired by a boss of the
// chapter stages). It lands at the curve's end and hurts the hero within kHurtRadius of the landing point;
// touching the hero in flight hurts it and lands the shot at once. It goes 1 s after landing.
class DragonBossCurveBullet : public engine::Behaviour {
public:
    static constexpr float kHurtRadius = 2.0f;

    int32_t soundType = 99;
    int32_t damage = 0;  // written by the creator after Init
    engine::Ref<engine::Collider> bulletCollider;
    bool isStop = false;
    engine::Ref<engine::GameObject> shadow;
    engine::Ref<engine::GameObject> bulletEffect;
    engine::Ref<engine::GameObject> hitEffect;
    std::array<engine::Vector3, 4> m_points{};
    float m_timerMax = 0.0f;
    float m_timerCurrent = 0.0f;
    float m_speed = 1.0f;
    bool landed = false;

    // Lays the curve: four points drawn around the start and the end, a flight of U(0.8, 1) / speed
    // seconds, and the shot placed at the start.
    void Init(const engine::Vector3& startTr, const engine::Vector3& endTr, float speed,
              float newPointDistanceFromStartTr, float newPointDistanceFromEndTr);
    // The curve's point at t (held within 0 and 1), by repeated linear interpolation.
    engine::Vector3 PointAt(float t) const;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Update() override;

private:
    void Land();
};
