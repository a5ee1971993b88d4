#pragma once

#include <cstdint>

#include "game/enemies/framework/enemy_status.h"

// A raid boss's status: it never loses hit points; every hit it accepts becomes a damage figure for the
// raid's total, by the hero's attack type and the server's melee and magic percentages. It takes no hits
// while its ultimate runs. Each boss adds what differs: its ultimate and aura flags, a factor on the counted
// figure and what a counted hit does to the boss.
class RaidBossStatus : public EnemyStatus {
public:
    float meleeDamagePercent = 1.0f;
    float magicDamagePercent = 1.0f;
    int32_t lastDamage = 0;  // the figure of the last counted hit

    // The server's percentages as factors; a value that is not positive (absent) counts as 100.
    static float PercentFactor(int32_t serverValue);

    void Damaged(const engine::Vector3& _dir, float _a, int32_t _dmg, int32_t _playerAttackType,
                 int32_t _elemental, bool _isCri, float _criFactor) final;

protected:
    void Start() override;

    virtual bool UltimateRunning() const = 0;
    // The hero stands in the boss's passive area.
    virtual bool InPassiveArea() const = 0;
    // The figure counted from the spread value (at least 1).
    virtual int64_t Counted(int64_t value) const { return value; }
    // After the hit has been counted and shown.
    virtual void AfterCounted(int32_t /*attackCode*/, int32_t /*attackType*/) {}
};
