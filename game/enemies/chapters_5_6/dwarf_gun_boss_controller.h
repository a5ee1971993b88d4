#pragma once

#include <array>
#include <cstdint>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/chapters_5_6/clip_watch.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/enemies/framework/roster_routines.h"

class GrenadeBullet;
class GuidedBullet;
class TempBullet;

// The dwarf gunner: stands its ground and answers with one of four attacks, never one three times in a
// row: a five-shot fan ("Attack", "Attack1"), a three-shot fan, a homing shot and a grenade that showers
// the hero's spot. Patterns 1 and 3 keep the boss turned to the hero until a fan fires.
class DwarfGunBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Ref<engine::Transform> spawnGameObject;  // the muzzle
    const engine::Prefab* bullet = nullptr;
    const engine::Prefab* gudedBullet = nullptr;
    const engine::Prefab* grenadeBullet = nullptr;
    std::array<engine::Ref<engine::GameObject>, 2> fireEffects;  // 0 homing and grenade, 1 fans
    std::array<engine::Vector3, 6> rotateVecs{engine::Vector3(0, -15, 0), engine::Vector3(0, 30, 0),
                                              engine::Vector3(0, -45, 0), engine::Vector3(0, 60, 0),
                                              engine::Vector3(0, 45, 0),  engine::Vector3(0, -90, 0)};
    int32_t randomNum = 0;
    int32_t preRandomNum = -1;
    int32_t randomCount = 0;
    int32_t normalAttackCount = 0;
    bool aiming = false;
    engine::Ref<TempBullet> tempBullet;
    engine::Ref<GuidedBullet> tempGuidedBullet;
    engine::Ref<GrenadeBullet> tempGrenadeBullet;

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    // Clip events.
    void NormalAttack();
    void NormalAttakc2();
    void GuidedAttack();
    void GrenadeAttack();
    void EndAttackAni();

protected:
    void Start() override;
    void Update() override;
    engine::Routine EndAttackAniCoroutine();
    void AimMuzzle();
    void Fan(int32_t shots, size_t firstTurn);
    chapter5::ClipWatch clip_;
};
