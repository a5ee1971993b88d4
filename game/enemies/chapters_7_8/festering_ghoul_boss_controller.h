#pragma once

#include <array>
#include <cstdint>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/enemies/framework/roster_routines.h"

class Bomb;
class EruptionBullet;

// The festering ghoul: spins into the hero and bursts in two rings, lobs three bombs of filth around
// itself after walking up to the hero, or makes the ground erupt under the hero.
class FesteringGhoulBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    int32_t randomNum = 0;
    roster::RepeatGuard guard{0, 0};
    engine::Ref<engine::Transform> fistPos;
    bool isEndSpinDash = true;
    engine::Vector3 spinDashDir;
    engine::Ref<engine::GameObject> spinEffect;
    std::array<engine::Ref<engine::GameObject>, 2> splashWarnings;
    std::array<engine::Ref<engine::GameObject>, 2> splashEffects;
    const engine::Prefab* bulletRemain = nullptr;  // carries a Bomb
    engine::Ref<Bomb> tempBomb;
    engine::Vector3 tempDir;
    engine::Vector3 desPos;
    const engine::Prefab* bulletPrefab = nullptr;  // carries an EruptionBullet
    engine::Ref<EruptionBullet> tempBullet;
    int32_t eruptionCnt = 0;

    // The bomb throw walks up first beyond this distance, and throws once within kThrowReach.
    static constexpr float kApproachBeyond = 4.5f;
    static constexpr float kThrowReach = 3.5f;
    static constexpr float kWalkSpeed = 5.0f;
    static constexpr float kSpinSpeed = 15.0f;
    // The inner splash reaches below 3.5 units of the fist, the outer ring between 3.4 and 7.2 (exclusive).
    static bool InnerSplashHits(float distance) { return distance < 3.5f; }
    static bool OuterSplashHits(float distance) { return distance > 3.4f && distance < 7.2f; }

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    // Called by the animator control for the spin.
    void StartSpinDash();
    // Clip events.
    void EndSpinDash();
    void SplashAttack();
    void OnSplashAttack2();
    void SplashAttack2();
    void NormalAttack();
    void EruptionAttack();
    void EndAttackAni();

protected:
    void Start() override;
    engine::Routine ApproachCoroutine();
    engine::Routine SpinCoroutine();
    float HeroDistance(const engine::Vector3& from);
    void BeginClip();
    bool ended_ = true;
};
