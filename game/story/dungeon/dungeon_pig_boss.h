#pragma once

#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/enemies/framework/enemy_status.h"

namespace engine {
class Prefab;
class Rigidbody;
class Transform;
}  // namespace engine

// The first boss of the dungeon's boss node: five patterns in random order (a bouncing bomb, a fan of
// three slashes, a poison bomb, a fan of five slashes, a summon of two pigs), never the same twice in a
// row, the summon barred for 15 s after each use. Its attacks are driven by its animations, which call
// the pattern's action and then the end of the attack.
class DungeonPigBossController : public EnemyController {
public:
    static constexpr int32_t kPatternCount = 5;
    static constexpr int32_t kSummonPattern = 4;
    static constexpr const char* kTriggers[kPatternCount] = {"Bounce", "Slash", "Poision", "Slash2",
                                                             "Summon"};

    int32_t randomNum = 0;
    int32_t preNum = -1;
    engine::Ref<engine::Transform> spawnPos;
    std::array<engine::Ref<engine::Transform>, 3> slashSpawnPos;
    std::array<engine::Ref<engine::Transform>, 5> slash2SpawnPos;
    std::array<engine::Ref<engine::GameObject>, 2> summonEffects;
    const engine::Prefab* bounceBulletPrefab = nullptr;
    const engine::Prefab* slashBulletPrefab = nullptr;
    const engine::Prefab* poisonBulletPrefab = nullptr;
    const engine::Prefab* summonPrefab = nullptr;
    bool canSummon = true;
    float summonDelay = 15.0f;
    // Patterns started, for tests.
    int32_t attackCount = 0;

    // The pattern drawn after `previous` (uniformly among the others that are allowed).
    static int32_t DrawPattern(int32_t previous, bool summonAllowed);

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;

    // Called by the attack animations.
    void BounceAttack();
    void SlashAttack();
    void SlashAttack2();
    void PoisonBulletAttack();
    void SummonEnemy();
    void EndAttackAni();

protected:
    void Start() override;

private:
    void Slash(const engine::Transform* const* points, size_t count);
    engine::Routine EndAttackSequence();
    engine::Routine SummonBarSequence();
    bool endEventCame_ = false;
};

// The pig boss's hits: the framework's hit handling without the combo counter and without death; a hit
// that leaves it at 50000 HP or less hands over to the middle story.
class DungeonPigBossStatus : public EnemyStatus {
public:
    static constexpr int32_t kMiddleHp = 50000;
    // Times the middle story was asked for.
    int32_t middleStoryRequests = 0;

    void Damaged(const engine::Vector3& _dir, float _a, int32_t _dmg, int32_t _playerAttackType,
                 int32_t _elemental, bool _isCri, float _criFactor) override;
    // The boss never dies: its HP may reach 0 but the death steps are not taken.
    void DeadEnemy() override {}
};

// The pig boss's bouncing bomb: three ballistic hops towards points ahead of it; the first two landings
// explode around the landing point, the third ends the bomb.
class PigBossBounceBullet : public engine::Behaviour {
public:
    static constexpr float kExplosionRange = 2.7f;
    static constexpr float kMinHop = 2.0f;

    engine::Vector3 dir{0.0f, 0.0f, 1.0f};
    int32_t damage = 0;
    int32_t enemyType = 1;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Vector3 desPos;
    float firingAngle = 80.0f;
    float gravity = 200.0f;
    float target_Distance = 0.0f;
    float projectile_Velocity = 0.0f;
    float Vx = 0.0f;
    float Vy = 0.0f;
    float flightDuration = 0.0f;
    int32_t bounceCnt = 0;
    float tempDis = 0.0f;
    engine::Ref<engine::GameObject> eff_bullet;
    const engine::Prefab* eff_hit = nullptr;
    engine::Ref<engine::GameObject> warningMark;
    // Where the hop being flown started, for the hop's length.
    engine::Vector3 launchPos;
    bool isFlying = false;
    // Explosions that reached the hero, for tests.
    int32_t explosionHits = 0;

    // The flight of hop `bounceCnt` (0 to 2): angle, gravity and target height.
    struct Flight {
        float angle;
        float gravity;
        float height;
    };
    static Flight FlightOf(int32_t hop);

    // Launches one hop towards `target`; `distance` is the hop's length (at least 2).
    void Shoot(const engine::Vector3& target, float distance);
    // Sets the flat facing (the height is ignored) and turns the bomb to it.
    virtual void UpdateDir(float x, float y, float z);

protected:
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Bounce();
    float elapsed_ = 0.0f;
};

// Binds the dungeon's animation-event handlers by name (content calls it with its start-up).
void RegisterDungeonAnimationEvents();
