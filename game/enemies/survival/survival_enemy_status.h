#pragma once

#include <cstdint>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_status.h"

class SurvivalEnemyController;

// The status of a survival horde enemy (and of the arena's boss, which has no horde controller): its
// stats by enemy type, its damage intake and its death. A horde enemy lives in the run's pool: at death
// it is hidden and freed (`isUsed` cleared) and the next spawn sets it up again with InitEnemyType.
class SurvivalEnemyStatus : public EnemyStatus {
public:
    engine::Ref<SurvivalEnemyController> myController;
    // Taken by the run's pool.
    bool isUsed = false;

    // Sets the type's size, health, speed, width and body material, then makes the enemy new. `maxHp` is
    // the level's base health: a large enemy takes it times the level, a giant twice that.
    void InitEnemyType(int32_t type, int32_t damage, int32_t maxHp, int32_t gameLevel);
    // Makes a pooled enemy new: shown, alive, every status and effect cleared.
    void ResetEnemy();
    // The enemy type of the horde (0 to 3), or the boss's type when there is no horde controller.
    int32_t SurvivalType() const;

    // The framework's damage intake, with the survival differences: a horde enemy is pushed only while it
    // dashes, and a hit on the boss refreshes the boss bar.
    void Damaged(const engine::Vector3& _dir, float _a, int32_t _dmg, int32_t _playerAttackType,
                 int32_t _elemental, bool _isCri, float _criFactor) override;
    // The death: the living count falls, and after 1 s the experience, a giant's box, the run's kill
    // bookkeeping, and the enemy is hidden and freed.
    engine::Routine DeadCoroutine() override;

    // The sizes, health factors, speeds and widths of the four types at level `gameLevel`.
    static float ScaleOf(int32_t type);
    static int32_t MaxHpOf(int32_t type, int32_t maxHp, int32_t gameLevel);
    static float MoveSpeedOf(int32_t type, int32_t gameLevel);
    static float WidthOf(int32_t type);
};
