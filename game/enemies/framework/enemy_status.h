#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/character_status.h"

class EnemyController;
class HpBar;
class StageInfo;

// An enemy's status: its strength, its kind flags, its health bar and its room. The stage sets damage and
// health when the room is entered (or a summoner sets them), makes some enemies elite, and runs the room's
// drops and clear test from the death sequence. The enemy framework's own behaviour (state machine, status
// effects, element rules) builds on this.
class EnemyStatus : public CharacterStatus {
public:
    int32_t enemyId = 0;           // row of the enemy design tables
    int32_t enemyType = 0;         // 0 ordinary, 1 boss, 2 member of a boss in several parts
    int32_t enemyAttackType = 0;   // 0 melee, 1 ranged
    int32_t enemyPatternType = 0;  // 0 and 1 direct pattern, 2 and more random pattern
    bool isSimple = false;         // passed to the hero's damage intake on contact
    float knockbackDis = 0.0f;     // push distance of a hit
    bool canHeadShot = true;       // a head shot is possible only until the first hit
    int32_t calcNum = 0;           // the damage of the hit being computed
    float randomNum = 0.0f;        // the last roll
    bool isSplit = false;          // a child of a split enemy
    bool canDropSplit = false;     // a split child that carries drops
    bool isSummoned = false;
    bool isElite = false;
    int32_t elementalDef = 0;  // 0 none, 1 fire, 2 ice, 3 poison, 4 electricity
    float width = 0.5f;        // body radius added to the hero's reach tests
    engine::Ref<HpBar> myHpBar;
    int32_t hpBarIdx = -1;
    int32_t enemyListIdx = -1;
    // The split enemy a child came from (unset for every other enemy).
    engine::Ref<EnemyStatus> splitParent;
    engine::Ref<EnemyController> enemyController;
    // The room that lists this enemy.
    engine::Ref<StageInfo> stageInfo;

    // Damage intake of every hero hit. _dir is the push direction, _a the hit's damage factor, _dmg the base
    // damage, _playerAttackType the hit code (0 basic, 1 jump attack, 2 elemental, 3 tick, 4 skill,
    // 5 explosion, 6 lingering area, 7 ultimate), _elemental the element (0 none, 1 fire, 2 ice, 3 poison,
    // 4 electricity), _isCri a critical forced by the caller and _criFactor extra critical chance in percent
    // points. Refused on a jumping or dead enemy, while a panel or the pause is open and after the hero's
    // death.
    virtual void Damaged(const engine::Vector3& _dir, float _a, int32_t _dmg, int32_t _playerAttackType,
                         int32_t _elemental, bool _isCri, float _criFactor);
    // Makes the enemy elite: shield on, 1.2 x size, a wider hit width, an elemental defence (none with 50
    // percent, else 1 to 4) and the stage's elite aura.
    void SetElite();
    // The hero's flat bonus against this enemy for a hit code (none for elemental hits and ticks).
    float CalcAddtionalDamage(int32_t attackType) const;
    // Rolls a critical hit (never for elemental hits, ticks and lingering areas).
    bool isCritical(int32_t attackType, float criFactor);
    // A heart with the stage's heart chance; bosses drop two.
    void DropHeart();
    void SetHpBar(HpBar* bar, int32_t idx);
    // Whether the kill of this enemy carries drops (a non-summoned enemy that is not a split child without
    // drops).
    bool CarriesDrops() const { return !isSummoned && (!isSplit || canDropSplit); }

    // ---- the hero's marks on its target (shown by the enemy's markers) ----
    bool isInvincibility = false;  // the hero's targeting skips an invincible enemy
    bool isTarget = false;         // the hero's current target
    bool isJumpTarget = false;     // the target of an armed jump attack
    void SetTargetMark() { isTarget = true; }
    void UnsetTargetMark() { isTarget = false; }
    void SetJumpTarget() { isJumpTarget = true; }
    void UnsetJumpTarget() { isJumpTarget = false; }

    // The death sequence: counted once, the room's living count lowered, experience, item and heart drops,
    // then the room-clear test.
    void Die();

protected:
    virtual void OnDeath() {}
};
