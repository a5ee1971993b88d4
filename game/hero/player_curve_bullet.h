#pragma once

#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
}  // namespace engine

class BattleEnemy;

// Hero 14's curving shot while its active is on: a cubic Bezier flight with drawn bends from the hero
// to near the target, passing through enemies and hurting each it touches at half the damage; with
// skin 19 its first hit also freezes.
class PlayerCurveBullet : public engine::Behaviour {
public:
    bool isUsed = false;
    int32_t soundType = 99;
    int32_t damage = 0;
    engine::Ref<engine::Collider> bulletCollider;
    bool isStop = false;
    engine::Ref<engine::GameObject> bulletEffect;
    engine::Ref<engine::GameObject> hitEffect;
    std::array<engine::Vector3, 4> m_points{};
    float m_timerMax = 1.0f;
    float m_timerCurrent = 0.0f;
    float m_speed = 3.5f;
    float offDelay = 1.0f;
    bool isIced = true;  // skin 19's freeze is still available on this flight
    engine::Ref<BattleEnemy> tempEnemy;

    void Init(const engine::Vector3& start, const engine::Vector3& end, float startSpread, float endSpread,
              int32_t _damage);
    // One coordinate of the curve through four control values at the current time.
    float CubicBezierCurve(float a0, float a1, float a2, float a3) const;
    void OffBullet();

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine OffSequence();
    engine::CoroutineHandle off_;
    bool offCalled_ = false;
};
