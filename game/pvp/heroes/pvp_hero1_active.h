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
class PvpHeroStatus;
class PvpHero1ActiveBullet;

// Hero 1's arrow volley: the arrows of its template, each turned to its own direction, released
// together. The volley and its arrows are removed 2 s after the release.
class PvpHero1Active : public engine::Behaviour {
public:
    static constexpr float kLife = 2.0f;

    std::vector<engine::Ref<PvpHero1ActiveBullet>> arrows;

    void ShootArrow(bool isMine, int32_t damage, int32_t criRate, int32_t criDamage);
};

// One arrow of the volley: it flies along its direction at 30 and stops at the first enemy unit (a
// ranged hit carrying poison), wall or enemy castle it touches; it is removed 1 s after it stopped.
class PvpHero1ActiveBullet : public engine::Behaviour {
public:
    static constexpr float kSpeed = 30.0f;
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
    bool isStop = false;
    engine::Ref<PvpHeroStatus> tempHero;
    float calcTime = 0.0f;

    void Init(const engine::Vector3& direction, bool isMine, int32_t damage, int32_t criRate,
              int32_t criDamage);
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void FixedUpdate() override;

private:
    void Stop();
};
