#pragma once

#include <cstdint>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

class FalconBullet;
class StageInfo;
class TrailMaker;

// The falcon: flies short random legs between attacks; to attack it lays a telegraph trail toward the
// hero, then after 1 s leaves a decoy that fires along the same line and dashes at 25 units per second
// until it meets a wall. The dash also ends when it has run `dashLimit` seconds or the room changes, so a
// falcon that slips past every wall does not fly on for ever.
class FalconController : public EnemyController {
public:
    engine::Vector3 dashDir;
    float dashSpeed = 25.0f;
    engine::Vector3 randomMoveDir;
    float randomMoveTime = 2.0f;
    const engine::Prefab* trailMaker = nullptr;  // carries a TrailMaker
    engine::Ref<TrailMaker> trail;
    engine::Vector3 trailVec3;
    const engine::Prefab* bulletPrefab = nullptr;  // the decoy, carrying a FalconBullet
    engine::Ref<engine::Transform> spawnPos;
    engine::Ref<FalconBullet> tempFalconBullet;
    int32_t type = 0;  // 0: the decoy fires 3 or 4 shots, else 4 or 5
    float dashLimit = 4.0f;

    // The decoy's shot count for a falcon of `type` from an integer draw `roll` of 0 or 1.
    static int32_t ShotCount(int32_t type, int32_t roll);

    engine::Routine AttackCoroutine() override;
    void MoveState() override;
    void ResetDashAttack() override;
    void DeadEnemy() override;
    virtual engine::Routine DashAttackCoroutine();
    void OnCollisionEnter(const engine::Collision& collision) override;

    void StartDashAttack();
    engine::Routine RandomMoveCoroutine();

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    engine::Routine DashWatch();
    bool Halted() const;
    void DestroyTrail();
    // Ends a running dash: the wall contact, the limit or a room change.
    void EndDash();
    engine::CoroutineHandle dashWatch_;
};
