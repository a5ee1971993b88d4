#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

// Hero 11's hex orb: it flies at 20 and bursts once at the first enemy unit, wall or enemy castle it
// touches; every enemy unit within 3 takes hero 11's weakening. It is removed 1 s after the burst.
class PvpHero11Active : public engine::Behaviour {
public:
    static constexpr float kSpeed = 20.0f;
    static constexpr float kBlastRadius = 3.0f;
    static constexpr float kRemoveAfter = 1.0f;

    engine::Ref<engine::GameObject> skillEffect, hitEffect;
    int32_t damage = 0, criRate = 0, criDamage = 0;
    engine::Vector3 moveDir{0.0f, 0.0f, 1.0f};
    float speed = kSpeed;
    engine::Ref<engine::Rigidbody> myBody;
    std::vector<engine::Ref<engine::Collider>> explosionColliders;
    engine::Ref<engine::Collider> myCollider;
    bool isMine = true;
    bool canDamaged = true;
    int32_t debuffValue = 0;
    bool isStop = false;
    float calcTime = 0.0f;

    void Init(const engine::Vector3& direction, bool isMine, int32_t damage, int32_t criRate,
              int32_t criDamage, int32_t debuffValue);
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void FixedUpdate() override;

private:
    void Explosion();
};
