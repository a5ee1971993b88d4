#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/character_status.h"

class HpBar;
class StageInfo;

// An enemy's status: its strength, its kind flags, its health bar and its room. The stage sets damage and
// health when the room is entered (or a summoner sets them), makes some enemies elite, and runs the room's
// drops and clear test from the death sequence. The enemy framework's own behaviour (state machine, status
// effects, element rules) builds on this.
class EnemyStatus : public CharacterStatus {
public:
    int32_t damage = 0;
    int32_t maxHp = 1;
    int32_t currentHp = 1;
    int32_t enemyType = 0;      // 0 ordinary, 1 boss, 2 member of a boss in several parts
    bool isSplit = false;       // a child of a split enemy
    bool canDropSplit = false;  // a split child that carries drops
    bool isSummoned = false;
    bool isElite = false;
    bool hasShield = false;
    int32_t maxShield = 0;
    int32_t currentShield = 0;
    int32_t elementalDef = 0;  // 0 none, 1 fire, 2 ice, 3 poison, 4 electricity
    float hitWidth = 0.5f;
    engine::Ref<HpBar> myHpBar;
    int32_t hpBarIdx = -1;
    int32_t enemyListIdx = -1;
    // The split enemy a child came from (unset for every other enemy).
    engine::Ref<EnemyStatus> splitParent;
    // The room that lists this enemy.
    engine::Ref<StageInfo> stageInfo;

    // Damage intake: the hit lowers the health; at 0 the enemy dies. Ignored while a panel or the pause is
    // open and once the enemy is dead.
    virtual void Damaged(const engine::Vector3& _dir, float _a, int32_t _dmg, int32_t _playerAttackType,
                         int32_t _elemental, bool _isCri, float _criFactor);
    // Makes the enemy elite: shield on, 1.2 x size, a wider hit width, an elemental defence (none with 50
    // percent, else 1 to 4) and the stage's elite aura.
    void SetElite();
    // A heart with the stage's heart chance; bosses drop two.
    void DropHeart();
    void SetHpBar(HpBar* bar, int32_t idx);
    // Whether the kill of this enemy carries drops (a non-summoned enemy that is not a split child without
    // drops).
    bool CarriesDrops() const { return !isSummoned && (!isSplit || canDropSplit); }

    // The death sequence: counted once, the room's living count lowered, experience, item and heart drops,
    // then the room-clear test.
    void Die();

protected:
    virtual void OnDeath() {}
};
