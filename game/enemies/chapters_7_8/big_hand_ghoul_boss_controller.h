#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/enemies/framework/roster_routines.h"

class NormalSkyBullet;
class TempWarningBullet;

// The big hand ghoul: stays where it is and strikes the ground. A ground strike sends telegraphed shots
// out from fixed points around it, a triple slam drops a strike onto the hero three times, and a close slam
// under a warning circle follows a walk up to the hero when it is farther than 4 units.
class BigHandGhoulBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    int32_t randomNum = 0;
    roster::RepeatGuard guard{0, 0};  // preNum and attackCnt: no pattern three times in a row
    float dis = 0.0f;
    engine::Vector3 calcVec;
    const engine::Prefab* bullet = nullptr;  // carries a TempWarningBullet
    engine::Ref<TempWarningBullet> tempWarningBullet;
    std::vector<engine::Ref<engine::Transform>> spawnGameObjectArr;
    const engine::Prefab* skyBulletPrefab = nullptr;  // carries a NormalSkyBullet
    engine::Ref<NormalSkyBullet> tempSkyBullet;
    engine::Ref<engine::GameObject> warningCircle;
    engine::Ref<engine::GameObject> craterEffect;

    // The close slam needs the hero within this ground distance.
    static constexpr float kCloseReach = 4.0f;
    // A direct hit lands when the squared distance from the circle is strictly below these.
    static constexpr float kTripleReachSq = 4.0f;
    static constexpr float kCloseReachSq = 10.0f;

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    void MoveState() override;
    // Called by the animator control for the ground strike.
    void GroundAttack();
    // Clip events.
    void GroundAttackEffect();
    void TripleAttack();
    void NormalAttack();
    void LookPlayer();
    void EndAttackAni();

protected:
    void Start() override;
    float MeasureDistance();
    void BeginClip();
    bool ended_ = true;
};
