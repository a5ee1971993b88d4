#pragma once

#include <cstdint>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/enemy_status.h"

class ExpBall;

// The gold goblin's status: hits are counted instead of taking hit points, and every six points spill a
// gold pick-up. It ends after 20 s, after more than 29 points, or when the room ends it; its death gives no
// experience, item, heart or kill.
class EncountEnemyStatus : public EnemyStatus {
public:
    int32_t damagedCnt = 0;     // points towards the next gold drop
    int32_t maxDamagedCnt = 0;  // points in total
    engine::Ref<ExpBall> tempGold;
    const engine::Prefab* goldPrefab = nullptr;
    int32_t a = 0;  // not read
    bool canDropGold = true;
    engine::CoroutineHandle timer;

    EncountEnemyStatus() { isEncountEnemy = true; }

    void Damaged(const engine::Vector3& _dir, float _a, int32_t _dmg, int32_t _playerAttackType,
                 int32_t _elemental, bool _isCri, float _criFactor) override;
    engine::Routine DeadCoroutine() override;
    // Ends the encounter: the goblin dies (once, whichever end comes first).
    void EndTime();
    void DropEncountGold(float x, float y, float z);
    void SetCanDropTrue() { canDropGold = true; }

protected:
    void Start() override;

private:
    engine::Routine TimerCoroutine();
};
