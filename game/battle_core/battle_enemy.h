#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/battle_core/character_status.h"
#include "game/battle_core/hit.h"

class HpBar;
class StageInfo;

// An enemy as the battle sees it: what the room and the hero read of it, and the only ways the hero's side
// hurts or marks it. The enemies' status component implements it.
class BattleEnemy : public CharacterStatus {
public:
    int32_t enemyId = 0;           // row of the enemy design tables
    int32_t enemyType = 0;         // 0 ordinary, 1 boss, 2 member of a boss in several parts
    bool isEncountEnemy = false;   // the gold goblin of the encounter room
    int32_t spawnPos = -1;         // spawn slot given by the spawner
    bool isSplit = false;          // a child of a split enemy
    bool canDropSplit = false;     // a split child that carries drops
    bool isSummoned = false;
    bool isElite = false;
    engine::Ref<HpBar> myHpBar;
    int32_t hpBarIdx = -1;
    float width = 0.5f;  // body radius added to the hero's reach tests
    int32_t enemyListIdx = -1;
    bool isInvincibility = false;  // untouchable boss phases: not targeted, outline not lit
    // The room that lists this enemy.
    engine::Ref<StageInfo> stageInfo;
    // What the last hit that passed the refusals did.
    Hit lastHit;

    // Whether the kill of this enemy carries drops (a non-summoned enemy that is not a split child without
    // drops).
    bool CarriesDrops() const { return !isSummoned && (!isSplit || canDropSplit); }

    // Damage intake of every hero hit. _dir is the push direction, _a the hit's damage factor, _dmg the base
    // damage, _playerAttackType the hit code (0 basic, 1 jump attack, 2 elemental, 3 tick, 4 skill,
    // 5 explosion, 6 lingering area, 7 ultimate), _elemental the element (0 none, 1 fire, 2 ice, 3 poison,
    // 4 electricity), _isCri a critical forced by the caller and _criFactor extra critical chance in percent
    // points.
    virtual void Damaged(const engine::Vector3& _dir, float _a, int32_t _dmg, int32_t _playerAttackType,
                         int32_t _elemental, bool _isCri, float _criFactor) = 0;
    // The ice nova's hit: an ice hit ends a running freeze so that it can freeze anew.
    virtual void SkillDamaged(const engine::Vector3& _dir, float _a, int32_t _dmg, int32_t _playerAttackType,
                              int32_t _elemental, bool _isCri) = 0;
    // Element effects without a hit (ultimates, curved bullets).
    virtual void FireAttack(int32_t damage) = 0;
    virtual void IceAttack() = 0;
    virtual void PoisonAttack(int32_t damage) = 0;
    // The jump attack's slow.
    virtual void Slow() = 0;
    // Closes the lingering-area gate for a while, when it is open.
    virtual void StartMagicBallRemainCoroutine() = 0;
    // The hero's markers: its target, the target of an armed jump attack, skin 22's mark.
    virtual void SetTargetMark() = 0;
    virtual void UnsetTargetMark() = 0;
    virtual void SetJumpTarget() = 0;
    virtual void UnsetJumpTarget() = 0;
    virtual void OnHeroSkin22() = 0;
    // Hero 20's weakening shown on the enemy.
    virtual void OnHero20ActiveEffect() = 0;
    virtual void OffHero20ActiveEffect() = 0;
};
