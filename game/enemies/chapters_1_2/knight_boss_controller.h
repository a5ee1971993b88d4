#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

class ThrowShield;
class ThrowCircleShield;
class TempBullet;

// The knight boss: away from the hero it charges behind its shield (0), throws the shield (1: straight,
// returning with a burst of wind blades, or on a circle through the hero) or slashes blades in eight
// directions (2); near the hero it strikes a dashing combo (3) or roars (4), neither three times in a row.
// It never walks: it moves only in its dashes.
class KnightBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    // A near pattern (3 or 4) drawn after `preRandomNum`, taken `randomNumCount` times in a row: the draw,
    // unless that would make three in a row, when the other one comes. Answers the pattern and updates the
    // count.
    static int32_t NearPattern(int32_t draw, int32_t preRandomNum, int32_t& randomNumCount);
    // Whether the combo's close hit lands: the hero at most 4 units away with its facing turned away from
    // the knight (the cosine of the angle between the knight-to-hero direction and the hero's facing above
    // 0.7).
    static bool ComboHits(const engine::Vector3& knight, const engine::Vector3& hero,
                          const engine::Vector3& heroFacing);

    int32_t randomNum = 0;
    int32_t preRandomNum = -1;
    int32_t randomNumCount = 0;
    engine::Ref<engine::GameObject> enemyShield;
    const engine::Prefab* throwShieldTemplate = nullptr;
    engine::Ref<::ThrowShield> throwShield;
    const engine::Prefab* throwCircleShieldTemplate = nullptr;
    engine::Ref<ThrowCircleShield> throwCircleShield;
    const engine::Prefab* windBullet = nullptr;
    const engine::Prefab* slashBullet = nullptr;
    engine::Ref<TempBullet> tempBullet;
    engine::Vector3 dashDir;
    float dashSpeed = 20.0f;
    bool isEndShieldDash = true;
    engine::Ref<engine::GameObject> shockWaveEffect;
    engine::Ref<engine::GameObject> chargingEffect;
    std::vector<engine::Ref<engine::Transform>> spawnPos;  // the side wind blades' facings
    int32_t comboCount = 0;
    bool canPlaySetShieldAni = false;

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;

    // Animation events of the pattern clips.
    void StartDash();
    void EndDash();
    void ThrowShield();
    void SlashAttack();
    void ComboAttackDamage();
    void WindAttack();
    void ShockWaveAttack();
    void EndAttackAnim();

    // Called by the thrown shields: the shield is back in hand; the catch clip may play.
    void SetThrowShield();
    void PlayerSetShieldAni();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine ShieldDashCoroutine();
    engine::Routine EndAttackCoroutine();
    TempBullet* Blade(const engine::Prefab* prefab, const engine::Vector3& at, const engine::Vector3& dir,
                      float speed, bool withRotation);
    bool endEventCame_ = true;
};
