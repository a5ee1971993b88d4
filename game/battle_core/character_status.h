#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// The shared base of the status components of enemies and the hero: the character's state, its numbers
// and its status flags.
class CharacterStatus : public engine::Behaviour {
public:
    enum class CharacterState : int32_t {
        Idle = 0,
        Attack = 1,
        Move = 2,
        RandomMove = 3,
        Jump = 4,  // a jumping enemy takes no damage
        Dash = 5,
        Dead = 6,
    };

    CharacterState state = CharacterState::Idle;
    int32_t damage = 0;  // damage dealt per hit
    int32_t maxHp = 1;
    int32_t currentHp = 1;
    float moveSpeed = 0.0f;         // base movement speed
    float currentMoveSpeed = 0.0f;  // the speed in force (lowered by slows and locks)
    float findTargetRange = 0.0f;   // distance within which an enemy notices the hero
    float attackSpeed = 0.0f;       // attack rate; an enemy's delay after an attack derives from it
    float aniAttackSpeed = 1.0f;    // playback rate of the attack animation
    float attackRange = 0.0f;
    bool isWait = false;  // held: start delay, boss entry, idle wait, knockback
    bool living = true;   // false once the character has died
    bool isSlow = false;
    bool isFire = false;
    bool isIce = false;  // a freeze or its immune period is running
    bool iced = false;   // frozen now
    bool isPoison = false;
    bool isElec = false;  // electric shock shown
    bool isDash = false;
    bool isLock = false;  // a lock or its immune period is running
    bool locked = false;  // rooted now
    bool isStun = false;  // a stun or its immune period is running
    bool stunned = false;
    bool hasShield = false;  // a shield absorbs damage before hit points
    int32_t maxShield = 0;
    int32_t currentShield = 0;
    engine::Ref<engine::GameObject> hitEffect;   // hit spark template
    engine::Ref<engine::GameObject> deadEffect;  // switched on at death
};
