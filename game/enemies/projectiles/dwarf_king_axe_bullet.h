#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

// A thrown axe: it stops at its first wall or 0.5 s after its first frame (1.5 s at the latest), lies on the
// floor hurting the hero while he touches it, and explodes 3 to 7 s after its first frame.
class DwarfKingAxeBullet : public engine::Behaviour {
public:
    engine::Vector3 dir;
    int32_t damage = 0;
    int32_t enemyType = 0;
    int32_t attackType = 1;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::Collider> bulletCollider;
    float speed = 1.0f;
    bool isStop = false;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowPos;
    engine::Ref<engine::GameObject> bulletEffect;
    engine::Ref<engine::GameObject> hitEffect;
    float tempTime = 0.0f;
    bool isCalcTime = true;
    float explosionTime = 0.0f;
    bool canStop = false;

    void UpdateDir(float x, float y, float z);
    void UpdateDir(const engine::Vector3& d) { UpdateDir(d.x, d.y, d.z); }
    void SetSpeed(float value);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void Explode();
};
