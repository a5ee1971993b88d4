#pragma once

#include <array>
#include <cstdint>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/chapters_5_6/clip_watch.h"
#include "game/enemies/framework/enemy_controller.h"

class DwarfKingAxeBullet;
class DwarfKingSkyAxeBullet;

// The dwarf king: two attack patterns (thrown axes, a close swing, a falling axe on the hero's spot, as
// its clips call them) and after three or four of them a chain of two or three spinning dashes that
// speed up from 10 to 25 units per second toward the hero.
class DwarfKingBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    int32_t randomNum = 0;  // 0 dash, 1 and 2 the attacks
    int32_t attackCount = 0;
    int32_t maxDashCount = 2;
    int32_t dashCount = 0;
    bool isEndDash = true;
    float dashSpeed = 10.0f;
    engine::Ref<engine::GameObject> spinEffect;
    float dashDelay = 0.3f;
    const engine::Prefab* axeBullet = nullptr;
    engine::Ref<engine::Transform> spawnPos;
    engine::Ref<DwarfKingAxeBullet> tempAxe;
    const engine::Prefab* skyAxeBulelt = nullptr;
    engine::Ref<DwarfKingSkyAxeBullet> tempSkyAxe;
    std::array<engine::Vector3, 2> rotateVecs{engine::Vector3(0, -45, 0), engine::Vector3(0, 90, 0)};

    // The dash's speed on the frame after one at `speed`: 0.5 more, at most 25.
    static float NextDashSpeed(float speed);
    // The pattern of an attack turn from the attack count and the draws (threshold 3 or 4, attack 1 or 2).
    static int32_t ChoosePattern(int32_t& attackCount, int32_t threshold, int32_t attackDraw);

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    // Clip events.
    void ThrowAttack();
    void MeleeAttack();
    void SkyAxeAttack();
    void StartDash();
    void EndDash();
    void EndDashAni();
    void EndAttackAni();
    engine::Routine DashDelayCoroutine();

protected:
    void Start() override;
    engine::Routine DashCoroutine();
    engine::Routine EndAttackAniCoroutine();
    void ArmWatch();
    chapter5::ClipWatch clip_;
};
