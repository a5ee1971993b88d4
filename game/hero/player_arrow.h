#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/hero/player_projectile.h"

namespace engine {
class Collider;
}  // namespace engine

// The arrow and crossbow bolt of the ranged heroes. It flies straight every physics step, hurts the
// first enemy it touches and then, by the random skills taken, bounces on to the nearest other enemy
// (48), passes through (50) or bounces off walls along a path worked out when it was fired (49); the
// crossbow rolls at every enemy whether the bolt flies on. Each bounce or pierce makes the next hit 0.7
// times the last.
class PlayerArrow : public PlayerProjectile {
public:
    // The layers of the walls and the cover the wall path is cast against.
    static constexpr int32_t kReflectLayers = (1 << 9) | (1 << 19);

    int32_t wallReflectCount = 2;
    int32_t enemyReflectCount = 2;
    int32_t penetrateCount = 0;
    int32_t targetIdx = -1;
    bool flag = false;  // done with enemies: later enemy contacts are ignored
    std::vector<int32_t> targetList;
    std::vector<engine::Vector3> reflectDirList;
    std::vector<engine::Vector3> reflectPosList;
    int32_t reflectDirIdx = 0;
    bool isOnCrossBowPassive = false;
    int32_t arrowIdx = -1;
    engine::Ref<engine::GameObject> arrowEffect;
    engine::Ref<engine::GameObject> destroyEffect;
    float returnDelay = 0.5f;
    engine::Ref<engine::Collider> myCollider;
    // Seconds flown since the last firing.
    float flightTime = 0.0f;

    void SetArrowIdx(int32_t idx) { arrowIdx = idx; }
    // The wall path: the start, then for the start and the first wall the point where a ray along the
    // direction meets a wall or cover and the mirrored direction after it.
    void SetReflectInfo();
    // 0.7 to the power of the bounces and pierces so far (1 before the first).
    float CalcAlpha() const;
    // Takes the arrow out of play: at once when it stopped in an enemy, after `returnDelay` with its
    // destroy effect on a wall.
    void ReturnArrow(bool onWall);
    void ResetWeapon() override;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void OnEnemyContact(BattleEnemy* enemy);
    void OnWallContact();
    void Hit(BattleEnemy& enemy);
    bool InTargetList(int32_t idx) const;
    engine::Routine ReturnAfterDelay();

    engine::CoroutineHandle return_;
};
