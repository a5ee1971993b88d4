#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/enemies/framework/enemy_status.h"

class DragonBossController;

// The raid dragon's status: it never loses hit points; every hit it accepts becomes a damage figure for the
// raid's total. It takes no hits while its meteor ultimate runs.
class DragonBossStatus : public EnemyStatus {
public:
    engine::Ref<DragonBossController> dragonBossController;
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
