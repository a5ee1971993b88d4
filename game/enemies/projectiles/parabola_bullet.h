#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/projectiles/bomb_arc.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
class Prefab;
class Rigidbody;
class SphereCollider;
class Transform;
}  // namespace engine

// The flight shared by the lobbed bullets: the apex arc from the launch point, advanced by the arc time
// scale every frame, the object facing its direction of travel and its shadow following on the floor.
namespace lobbed_bullet {

struct Flight {
    engine::Vector3* startPos;
    engine::Vector3* endPos;
    float* speed;
    float* gravity;
    float* tempX;
    float* tempY;
    float* tempZ;
    float* maxHeight;
    float* deltaTime;
    float* t;
};

// Sets up the arc; false when it cannot be flown (launch point at or above the apex).
bool SetUp(const Flight& f, const engine::Vector3& sP, const engine::Vector3& eP);
// One frame of the flight; answers the new position.
engine::Vector3 Step(const Flight& f, engine::Transform& object, engine::GameObject* shadow,
                     engine::GameObject* warningCircle);

}  // namespace lobbed_bullet

// The plain lobbed bullet: flies the apex arc to its landing point with a warning circle there, and bursts
// at the hero or the floor volume. A boss keeps a pool of them: a bullet with a non-zero enemyType goes
// back to the pool after its burst instead of being removed.
class ParabolaBullet : public engine::Behaviour {
public:
    bool isUsed = false;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowVec;
    int32_t damage = 0;
    int32_t enemyType = 0;
    int32_t soundType = 999;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float speed = 0.05f;
    float gravity = 9.8f;
    float tempX = 0.0f;
    float tempY = 0.0f;
    float tempZ = 0.0f;
    float maxHeight = 4.0f;
    float deltaTime = 0.0f;
    float t = 0.0f;
    engine::Ref<engine::SphereCollider> myCollider;
    engine::Ref<engine::GameObject> container;
    bool onCollisionFlag = true;
    engine::Ref<engine::GameObject> eff_bullet;
    engine::Ref<engine::GameObject> eff_hit;
    engine::Ref<engine::GameObject> warningCircle;
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float eff_hit_time = 2.0f;

    void InitBullet(const engine::Vector3& sP, const engine::Vector3& eP, float flightSpeed);

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Update() override;

private:
    engine::Routine Hit();
    lobbed_bullet::Flight flight();
    bool hitting_ = false;
    float flown_ = 0.0f;
};

// The boss's lobbed bullet: no warning circle and no pool, with its own hit clip.
class ParabolaBulletBoss : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowVec;
    int32_t damage = 0;
    int32_t enemyType = 0;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float speed = 0.05f;
    float gravity = 9.8f;
    float tempX = 0.0f;
    float tempY = 0.0f;
    float tempZ = 0.0f;
    float maxHeight = 4.0f;
    float deltaTime = 0.0f;
    float t = 0.0f;
    engine::Ref<engine::SphereCollider> myCollider;
    engine::Ref<engine::GameObject> container;
    bool onCollisionFlag = true;
    engine::Ref<engine::GameObject> eff_bullet;
    engine::Ref<engine::GameObject> eff_hit;
    engine::Ref<engine::AudioSource> hit_audio;
    std::shared_ptr<engine::AudioClip> hit_clip;
    float eff_hit_time = 2.0f;

    void InitBullet(const engine::Vector3& sP, const engine::Vector3& eP, float flightSpeed);

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Update() override;

private:
    engine::Routine Hit();
    lobbed_bullet::Flight flight();
    bool hitting_ = false;
    float flown_ = 0.0f;
};

// A lobbed bullet that bursts also on walls, into child bullets: straight ones (type 0) in random
// directions, or lobbed ones landing 3 units away, 120 degrees apart.
class SpreadParabolaBullet : public engine::Behaviour {
public:
    int32_t type = 0;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowVec;
    int32_t damage = 0;
    int32_t enemyType = 0;
    int32_t soundType = 999;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float speed = 0.05f;
    float gravity = 9.8f;
    float tempX = 0.0f;
    float tempY = 0.0f;
    float tempZ = 0.0f;
    float maxHeight = 4.0f;
    float deltaTime = 0.0f;
    float t = 0.0f;
    engine::Ref<engine::SphereCollider> myCollider;
    engine::Ref<engine::GameObject> container;
    bool onCollisionFlag = true;
    engine::Ref<engine::GameObject> eff_bullet;
    engine::Ref<engine::GameObject> eff_hit;
    engine::Ref<engine::GameObject> warningCircle;
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    const engine::Prefab* childBullet = nullptr;
    int32_t ChildCnt = 3;

    void InitBullet(const engine::Vector3& sP, const engine::Vector3& eP, float flightSpeed);

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Update() override;

private:
    void Burst();
    engine::Routine Hit();
    lobbed_bullet::Flight flight();
    bool hitting_ = false;
    float flown_ = 0.0f;
};

// A marker a lobbed bullet's template may carry; it has no behaviour.
class ParabolaBulletDirChanger : public engine::Behaviour {};
