#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/enemies/framework/roster_routines.h"

namespace engine {
class ParticleSystem;
}

class BlossomSeed;
class FlameJet;
class ParabolaBullet;

// The blossom boss: a flower that never walks and picks one of three patterns: a volley of lobbed shots
// that spreads wider with each throw, three fire beams that sweep across the room, or a seed shot into the
// sky that rains down on and around the hero. No pattern runs more than twice in a row.
class BlossomBossController : public EnemyController {
public:
    int32_t randomNum = 1;  // 1 volley, 2 fire beams, 3 seed rain
    int32_t preIdx = -1;
    int32_t preIdxCount = 0;
    int32_t attackCount = 0;
    std::vector<engine::Ref<engine::Transform>> spawnPos;
    std::vector<engine::Ref<ParabolaBullet>> bullets;  // the volley's pool
    std::vector<engine::Ref<engine::ParticleSystem>> solraAttackParticle;
    std::vector<engine::Ref<FlameJet>> solraAttackTrap;
    const engine::Prefab* seedBullet = nullptr;
    engine::Ref<BlossomSeed> tempSeed;
    engine::Vector3 rotateVec{0.0f, 30.0f, 0.0f};
    engine::CoroutineHandle rotateCoroutineContainer;
    engine::Vector3 desPos;
    int32_t sweepDir = 1;

    // The beams sweep this many degrees per frame.
    static constexpr float kSweepPerFrame = 0.6f;
    // The longest the beams burn when the clip never raises "Attack2".
    static constexpr float kBeamLimit = 5.0f;

    engine::Routine AttackCoroutine() override;
    void Attack() override;
    void EnemyAnimatorControl() override;
    void EndSolraAttack();
    void EndAttackAni();
    void DeadEnemy() override;

protected:
    void Start() override;
    void OnDestroy() override;
    engine::Routine RotateCoroutine();
    engine::Routine EndAttackCoroutine();
    engine::Routine EndWatch();
    void StartTurning();
    void StopTurning();
    ParabolaBullet* FreeShot();
    void Lob(engine::Transform* from, float spread, float speed);
    roster::RepeatGuard guard_;
    bool ended_ = false;
    bool beamsOn_ = false;
};
