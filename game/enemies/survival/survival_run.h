#pragma once

#include <cstdint>
#include <memory>

#include "game/battle_core/battle_stage.h"

namespace engine {
class Material;
}  // namespace engine

class TrailMaker;

// What the survival horde, its pick-ups and its boss ask of the survival run: the drop box of a giant,
// the kill bookkeeping, the hero's level-up, the chargers' warning trails and the body material of each
// enemy type. The run's manager implements it; battle code finds it on the running stage manager and does
// nothing of it outside the survival run.
class SurvivalRun {
public:
    // The type a death reports for the arena's boss.
    static constexpr int32_t kBossType = 99;
    // Enemy types of the horde.
    static constexpr int32_t kPlain = 0;
    static constexpr int32_t kCharger = 1;
    static constexpr int32_t kLarge = 2;
    static constexpr int32_t kGiant = 3;

    virtual ~SurvivalRun() = default;

    // A giant's death leaves a heal, ultimate or skill box there (none in the boss arena).
    virtual void DropBox(float x, float y, float z) = 0;
    // Every horde and boss death, with the dead enemy's type (kBossType for the boss).
    virtual void IsClearStage_Survival(int32_t enemyType) = 0;
    // One hero level, earned by an experience ball.
    virtual void PlayerLevelUpSurvival() = 0;
    // A free dash-warning trail of the run's pool, marked in use (null without a trail template).
    virtual TrailMaker* GetTrailMaker() = 0;
    // The body material of an enemy type (null when the scene gave none).
    virtual std::shared_ptr<engine::Material> EnemyMaterial(int32_t type) const = 0;
    // The boss arena is loading or running: no experience is dropped or gained any more.
    virtual bool IsBossStage() const = 0;

    // The running survival run, or null.
    static SurvivalRun* Current() { return dynamic_cast<SurvivalRun*>(BattleStage::Current()); }
};
