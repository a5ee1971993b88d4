#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/enemies/framework/enemy_status.h"

class TigerBossController;

// The tiger's status: it never loses hit points; each hit becomes a damage figure for the raid's total,
// lowers a running rage, and counts 1.3 times on a stunned boss.
class TigerBossStatus : public EnemyStatus {
public:
    engine::Ref<TigerBossController> tigerBossController;
    float meleeDamagePercent = 1.0f;
    float magicDamagePercent = 1.0f;
    int32_t lastDamage = 0;  // the figure of the last counted hit

    // The server's percentages as factors; a value that is not positive (absent) counts as 100.
    static float PercentFactor(int32_t serverValue);

    void Damaged(const engine::Vector3& _dir, float _a, int32_t _dmg, int32_t _playerAttackType,
                 int32_t _elemental, bool _isCri, float _criFactor) override;

protected:
    void Start() override;
};
