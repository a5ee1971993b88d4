#pragma once

#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

class TigerBossController;

// The tiger's electric floor: every tile of the arena but one safe tile is warned of, then electrified
// once; the safe tile is never the one the boss stands on.
class TigerBossUltimate : public engine::Behaviour {
public:
    static constexpr int32_t kTiles = 9;
    static constexpr float kHalfX = 4.5f;
    static constexpr float kHalfZ = 5.5f;

    engine::Ref<TigerBossController> tigerBossController;
    int32_t damage = 0;
    std::array<engine::Ref<engine::GameObject>, kTiles> warningMarks;  // positioned at the tile centres
    std::array<engine::Ref<engine::GameObject>, kTiles> elecEffects;
    int32_t safeIdx = 0;
    int32_t bossIdx = 0;
    engine::CoroutineHandle attackCoroutine;

    // Whether `at` lies in tile idx's area (its centre +-4.5 along x, +-5.5 along z, bounds included).
    bool InTile(int32_t idx, const engine::Vector3& at) const;
    // The warnings: the boss's tile found, the safe tile drawn, every other tile warned.
    void StartUltimate(int32_t damage, const engine::Vector3& bossPosition);
    // The strike (the boss's event, 1.75 s or more after the warnings).
    void StartAttack();
    // The boss's stun: everything off, a running strike stopped.
    void OffUltimate();

private:
    engine::Routine AttackCoroutine();
    engine::Vector3 Centre(int32_t idx) const;
};
