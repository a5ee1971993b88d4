#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/battle_core/hp_bar.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class EnemyStatus;
class PlayerHpBar;
class StageInfo;

// The enemies' health bars of a stage scene: a pool that only grows (the first free bar in list order is
// handed out, a new one made from the template when all are busy, none destroyed while the scene lives),
// and every bar in use, with the hero's own bar, kept over its owner on screen.
class HpCanvasManager : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> cam;
    // The hero's bar of this scene: the run hands it to the hero, the manager keeps it over the hero.
    engine::Ref<PlayerHpBar> playerHpBar;
    const engine::Prefab* hpBarPrefab = nullptr;
    std::vector<engine::Ref<HpBar>> hpBars;

    // A bar for every enemy of the room, in list order.
    void SetEnemyHpBar(StageInfo& stage);
    // A bar for one enemy (a summoned or added one).
    void SetEnemyHpBar(EnemyStatus& enemy);
    // Every bar in use back to the pool (each room transition).
    void OffEnemyHpBar();
    void ResetAllHpBar() { OffEnemyHpBar(); }
    int32_t UsedCount() const;

protected:
    void LateUpdate() override;

private:
    HpBar* NewBar();
    void Give(HpBar& bar, EnemyStatus& enemy, int32_t idx);
    void Place(engine::Transform& bar, const engine::Vector3& over) const;
    // The hero's bar over the hero, or under its feet where the view's top edge would cut it.
    void PlaceHeroBar(const engine::Vector3& feet) const;
};
