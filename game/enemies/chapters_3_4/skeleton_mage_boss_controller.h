#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/enemies/framework/roster_routines.h"

class SkeletonMageBossBullet;
class TempBullet;

// The skeleton mage boss: never walks; at each attack it vanishes and reappears at a random spot and
// sends a wall of shots down the room with a two-shot gap, releases a slow orb that fires volleys as it
// drifts, or throws a ring of twelve shots that stop, turn and fly on. No pattern runs three times in a
// row, except the ring chosen again and again at close range.
class SkeletonMageBossController : public EnemyController {
public:
    int32_t randomNum = 0;  // 0 teleport and wall, 1 orb, 2 ring
    int32_t preRandomNum = 0;
    int32_t patternCount = 0;
    int32_t preMeleeIdx = 0;
    std::vector<engine::Ref<engine::Transform>> spawnPosArr;  // 0 the orb's origin, 1 the ring's pivot
    engine::Vector3 rotateVec{0.0f, 30.0f, 0.0f};
    const engine::Prefab* stopBulletPrefab = nullptr;
    engine::Vector3 stopBulletScale{0.5f, 0.5f, 0.5f};
    const engine::Prefab* skeletonMageBossBulletPrefab = nullptr;
    engine::Ref<SkeletonMageBossBullet> skeletonMageBossBullet;
    const engine::Prefab* tempBulletPrefab = nullptr;
    engine::Vector3 teleportBulletScale{1.0f, 1.0f, 1.0f};
    engine::Ref<TempBullet> tempBullet;
    engine::Vector3 teleportAttackStartPos{-5.5f, 1.0f, 18.3f};
    engine::Vector3 teleportPos;
    engine::Ref<engine::GameObject> magicCircle;
    float teleportDelay = 0.5f;

    // The pattern after `drawn` (0..2) given the record; `redraw` answers a draw among the other two when a
    // third repeat is refused. Updates the record.
    static int32_t GuardPattern(int32_t drawn, int32_t& preRandomNum, int32_t& patternCount,
                                int32_t redrawAmongOthers);
    // A ring chosen with the hero closer than 3 units and a draw of at least 0.15 rewrites the record so
    // that a ring that follows does not count as a repeat.
    static void CloseRingRewrite(int32_t& preRandomNum, int32_t& patternCount, int32_t& preMeleeIdx);
    // Where the boss reappears for draws ux, uz in 0..1: x -3..5, z 2..17 (402..417 in the tower modes).
    static engine::Vector3 TeleportTarget(float ux, float uz, bool tower);
    // The wall's places 0..9 that carry a shot for gap g (0..8): all but g and g + 1.
    static std::array<bool, 10> WallPlaces(int32_t gap);

    engine::Routine AttackCoroutine() override;
    void Attack() override;
    void EnemyAnimatorControl() override;
    void StartTeleport();
    void EndAttackAni();

protected:
    void Start() override;
    void OnDestroy() override;
    engine::Routine TeleportCoroutine();
    engine::Routine EndAttackCoroutine();
    engine::Routine EndWatch();
    void WallAttack();
    void OrbAttack();
    void RingAttack();
    bool restStarted_ = false;
};
