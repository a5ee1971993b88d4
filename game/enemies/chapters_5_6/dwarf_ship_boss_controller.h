#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

namespace engine {
class Animator;
}

class DwarfKingAxeBullet;
class DwarfKingSkyAxeBullet;
class GuidedBullet;
class TempBullet;

// The dwarf ship: never moves; each attack turn fires one of six ranged attacks drawn at random, and once
// below half of its hit points two different ones. The whole attack runs in code. A turn waits for its
// aimed volley and hanging spread to end, at most `turnLimit` seconds, so a turn always ends.
class DwarfShipBossController : public EnemyController {
public:
    engine::Ref<engine::Animator> dwarfKingAnimator;
    // 0 thrown axe, 1 falling axe, 2 straight bullet, 3 homing bullet, 5 hanging spread bullet.
    std::vector<const engine::Prefab*> bulletPrefabs;
    engine::Ref<engine::Transform> spawnPos;
    engine::Ref<engine::Transform> spawnPos2;
    engine::Ref<engine::GameObject> spawnParent;
    int32_t randomNum = 0;
    bool isDouble = false;
    std::array<engine::Vector3, 4> rotateVecs{engine::Vector3(0, -15, 0), engine::Vector3(0, 30, 0),
                                              engine::Vector3(0, -45, 0), engine::Vector3(0, 60, 0)};
    engine::Vector3 rotateVec3{0.0f, 15.0f, 0.0f};
    std::vector<engine::Ref<TempBullet>> spawnedBullets;
    bool endAttack1 = true;
    bool endAttack2 = true;
    float aniDelay = 0.5f;
    float fireDelay = 0.05f;
    engine::Quaternion preRotation;
    engine::Vector3 calcVec;
    engine::Ref<DwarfKingAxeBullet> tempAxe;
    engine::Ref<DwarfKingSkyAxeBullet> tempSkyAxe;
    engine::Ref<TempBullet> tempBullet;
    engine::Ref<GuidedBullet> tempGuidedBullet;
    float turnLimit = 10.0f;

    // Whether a turn at these hit points fires two attacks.
    static bool IsDoubleTurn(int32_t currentHp, int32_t maxHp);
    // The attack of one RangeAttack: the second of a double turn redraws 0..5 until it differs from the
    // previous; a first one draws 1..5.
    static int32_t DrawAttack(bool second, int32_t previous);

    engine::Routine AttackCoroutine() override;
    void DeadEnemy() override;

protected:
    void Start() override;

private:
    void RangeAttack();
    engine::Routine SpreadAttackCoroutine();
    engine::Routine AimingAttackCoroutine();
    void HangBullet(float speed);
    void ReleaseSpread();
    engine::CoroutineHandle spread_;
    engine::CoroutineHandle volley_;
};
