#pragma once

#include <cstdint>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/enemy_controller.h"

class TempBullet;

// The bear warrior boss: stands its ground and picks, with equal chance, a burst of thrown stones, one
// slow axe, or a marked leap (30 frames' worth of steps) that lands with a shock wave and four slashes
// along its own axes. Untouchable and outlined from the end of the leap's aim to the end of the attack.
class BearWarriorBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    int32_t randomNum = 0;  // 0 stones, 1 leap, 2 axe
    float jumpAttackDis = 0.0f;
    engine::Vector3 jumpDir;
    engine::Vector3 jumpAttackPos;
    engine::Ref<engine::GameObject> jumpAttackMark;
    float jumpAttackAimingTime = 0.5f;
    bool isEndJump = true;
    engine::Ref<engine::GameObject> jumpAttackEffect;
    engine::Ref<engine::Transform> spawnPos;
    const engine::Prefab* stoneBullet = nullptr;
    const engine::Prefab* axeBullet = nullptr;
    const engine::Prefab* slashPrefab = nullptr;
    engine::Ref<TempBullet> tempBullet;

    static constexpr int32_t kLeapFrames = 30;
    static constexpr float kLandingReach = 2.85f;
    static constexpr float kRestAfterLeap = 0.5f;
    // The leap toward a hero: within 5 units the mark stands 2 units beyond the hero (offset 0.03 on x and
    // z) and the leap covers the hero's distance; farther, the mark stands 7 units ahead and the leap 5.
    struct Leap {
        engine::Vector3 mark;
        engine::Vector3 dir;
        float distance = 0.0f;
    };
    static Leap PlanLeap(const engine::Vector3& boss, const engine::Vector3& hero);

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    // Clip handlers.
    void StartJumpAttack();
    void JumpAttack();
    void StoneAttack();
    void ThrowAttack();
    void EndAttackAnim();

protected:
    void Start() override;
    engine::Routine LeapCoroutine();
    engine::Routine EndAttackCoroutine();
    bool ended_ = true;
};
