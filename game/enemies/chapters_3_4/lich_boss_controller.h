#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/enemy_controller.h"

class LichBossWarningBullet;
class ReturnBullet;
class TempBullet;

// The lich boss: stays in place and alternates between a spinning burst of shots from fixed points and
// five delayed warning shots scattered around it; a projectile that flies to the wall and back comes with
// a chance of 5 % times the attacks since the last one, so surely at the twentieth.
class LichBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    int32_t randomNum = 0;  // 0 spin, 1 warning shots, 2 return shot
    int32_t attackCount = 0;
    int32_t sound_cnt = 0;
    std::vector<engine::Ref<engine::Transform>> spawnGameObjects;
    const engine::Prefab* bullet = nullptr;
    engine::Ref<TempBullet> tempBullet;
    const engine::Prefab* warningBulletPrefab = nullptr;
    engine::Ref<LichBossWarningBullet> tempWarningBullet;
    const engine::Prefab* returnBulletPrefab = nullptr;
    engine::Ref<engine::Transform> returnAttackSpawnPos;
    engine::Ref<ReturnBullet> returnBullet;
    float attackDelay0 = 1.0f;
    float attackDelay1 = 1.5f;
    float attackDelay2 = 0.5f;
    // The percent draw (0 to 99) of the return attack; the engine's random draw when empty.
    std::function<int32_t()> percentDraw;

    static constexpr int32_t kWarningShots = 5;
    // Whether a percent draw gives the return attack at `attackCount` attacks since the last one.
    static bool ReturnAttackDue(int32_t draw, int32_t attackCount);

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    // Clip handlers.
    void SpinAttack();
    void WarningBulletAttack();
    void ReturnAttack();
    void EndAttackAni();

protected:
    void Start() override;
    engine::Routine EndAttackCoroutine();
    bool ended_ = true;
};
