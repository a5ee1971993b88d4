#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

class BattleEnemy;

namespace engine {
class BoxCollider;
class Collider;
}  // namespace engine

// The ultimate objects of the ranged and magic weapons: each is shown by the hero's controller where the
// ultimate was aimed, deals its ultimate damage and hides itself when done.
namespace ultimate_damage {
// The damage of an ultimate object's hit: the flat ultimate damage, half the hero's attack and the
// weapon's bonus.
int32_t Damage();
// Whether an enemy is hit by an area pulse: active, alive, not jumping and within radius (ground
// distance to the object's point).
bool InArea(const BattleEnemy& enemy, const engine::Vector3& at, float radius);
}  // namespace ultimate_damage

// The arrow rain: ten volleys 0.25 s apart over the aimed point.
class BowUltimate : public engine::Behaviour {
public:
    float attackDelay = 0.25f;
    // The radius and the critical rules of the current hero (five-star bonuses of heroes 11, 16, 21).
    static float Radius();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Rain();
    engine::CoroutineHandle container;
};

// The flying volley: it flies along its facing for 1.5 s and hits each enemy that enters its box.
class CrossbowUltimate : public engine::Behaviour {
public:
    engine::Ref<engine::BoxCollider> myCollider;
    float calcTime = 0.0f;
    void SetSize(float size);

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

// The ice nova: three freezing pulses 1.4 s apart.
class WandUltimate : public engine::Behaviour {
public:
    float startDelay = 0.5f;
    float attackDelay = 1.4f;
    float endDelay = 1.7f;
    static float Radius();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Nova();
    engine::CoroutineHandle container;
};

// The meteor: one blast 0.5 s after it appears.
class MeteorUltimate : public engine::Behaviour {
public:
    float attackDelay = 0.5f;
    static float Radius();

protected:
    void OnEnable() override;

private:
    engine::Routine Meteor();
};
