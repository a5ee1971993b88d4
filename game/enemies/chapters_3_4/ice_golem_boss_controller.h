#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/enemy_controller.h"

namespace engine {
class Collider;
}

class IceExplosionBullet;
class TempBullet;

// The ice golem boss: stands in place and picks, with equal chance, a combo of three spinning dashes at
// the hero with a ground blow after the first two, a two-handed slam that hurts around it and sends a
// ring of eleven slowing shards, or a punch that sets off a spreading ice burst. A dash ends at its
// clip's end event, after `kDashLimit` seconds, or when the room changes.
class IceGolemBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    int32_t randomNum = 0;  // 0 combo, 1 ice burst, 2 two-hand slam
    bool isEndSpinDash = true;
    engine::Vector3 dashDir;
    float dashSpeed = 0.0f;
    int32_t dashCount = 0;
    std::vector<engine::Ref<engine::Transform>> fistPos;
    const engine::Prefab* attackEffect = nullptr;
    engine::Ref<engine::GameObject> tempEffect;
    engine::Ref<engine::Transform> twoHandPos;
    engine::Ref<engine::GameObject> craterEffect;
    const engine::Prefab* bulletPrefab = nullptr;
    engine::Ref<TempBullet> bullet;
    engine::Vector3 rotateVec{0.0f, 32.7f, 0.0f};
    std::vector<engine::Collider*> colliders;
    const engine::Prefab* iceExplosionBulletEffect = nullptr;
    engine::Ref<IceExplosionBullet> iceExplosionBullet;

    static constexpr int32_t kShards = 11;
    static constexpr float kDashLimit = 3.0f;
    // The speed of dash `dash` (1 to 3) of a combo against a hero of `attackType`.
    static float DashSpeed(int32_t dash, int32_t attackType);

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    // Clip handlers.
    void StartDash();
    void EndDash();
    void SplashAttack();
    void TwoHandAttack();
    void IceExplosionAttack();
    void EndAttackAni();

protected:
    void Start() override;
    engine::Routine DashCoroutine();
    engine::Routine EndAttackCoroutine();
    bool ended_ = true;
};
