#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"

// A damage volume of a room: floor traps, delayed strikes (type 3) and the fire jets of fire traps and
// bosses. It hurts the hero as trap damage (enemy type 2, attack type 3, simple): on entry, unless the hero
// is in a jump attack, and every physics step while the hero stays inside.
class Trap : public engine::Behaviour {
public:
    int32_t type = 0;
    int32_t basicDamage = 100;
    float proportionalDamage = 0.05f;
    engine::Ref<engine::CapsuleCollider> collider;
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Vector3 calcVec;
    float fireColliderSpeed = 1.0f;
    float colliderHeightV = 6.0f;

    // A fire jet grows from its origin (a boss gives its own damage).
    void StartFire(bool isBoss, int32_t damage);
    // The jet shrinks from its back end and turns off at 0.8 (0.5 for the blossom boss).
    void EndFire();
    void EndBlossomBossFire();
    void SetDamage(int32_t dmg) { basicDamage = dmg; }

    // The damage one contact sends: the basic part plus the share of the hero's maximum HP, truncated.
    int32_t TrapDamage(int32_t heroMaxHp) const {
        return DamageOf(basicDamage, proportionalDamage, heroMaxHp);
    }
    // In 64 bits, clamped to the 32-bit range.
    static int32_t DamageOf(int32_t basic, float proportional, int32_t heroMaxHp);
    // Twice the stage's summon damage; `basic` without a stage manager, or in the raid when keepInRaid.
    static int32_t ModeBasicDamage(int32_t basic, bool keepInRaid);

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    void Hurt(engine::Collider& other, bool onEntry);
    engine::Routine DelayedStrike();
    engine::Routine Grow();
    engine::Routine Shrink(float until);
    engine::CoroutineHandle fire_;
};
