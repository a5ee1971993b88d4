#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

namespace engine {
class Collider;
}

// A hit volume of an enemy attack (a swing, a boss's fire trap, bullets circling their owner): the hero
// touching it takes the attack's damage, once on first contact or, with type 1, on every physics step of
// the contact. Only the hero's body (tagged "Player") is hurt: other volumes touching it are ignored.
class EnemyAttackCollider : public engine::Behaviour {
public:
    int32_t damage = 0;
    int32_t enemyType = 0;   // the attacker kind the hero's damage intake reads
    int32_t attackType = 0;  // the attack kind the hero's damage intake reads
    int32_t type = 0;        // 1: hurts on every physics step of contact

    void Init(int32_t _damage, int32_t _enemyType, int32_t _attackType) {
        damage = _damage;
        enemyType = _enemyType;
        attackType = _attackType;
    }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    void Hurt(engine::Collider& other);
};
