#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Animator;
class AnimatorController;
struct Avatar;
class Collider;
class GameObject;
class NavMeshAgent;
class Transform;
}  // namespace engine
class PvpHeroArrow;
class PvpHeroMagicBall;
class PvpHeroStatus;
class PvpSlashManager;

// The brain and body of a PvP unit: binds the model and its weapon, decides every frame whether to walk,
// attack or use the skill, picks targets among the enemy units and the enemy castle, drives the
// navigation agent and the animation states, and runs the death. Both sides use it.
class PvpHeroController : public engine::Behaviour {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    // The model's colour-variant applier.
    std::function<void(int32_t)> chromaManager;
    engine::Ref<engine::Animator> myAnimationController;
    engine::Ref<engine::NavMeshAgent> myNavAgent;
    engine::Ref<engine::Collider> myCollider;
    engine::Ref<PvpHeroStatus> myStatus;
    engine::Ref<PvpHeroStatus> target;
    engine::Ref<PvpHeroStatus> target2;
    engine::Ref<engine::Transform> spawnTransform;
    std::array<engine::Ref<engine::GameObject>, 2> weaponPos;
    engine::Vector3 moveDir;
    engine::Vector3 movePos;
    int32_t idx = -1;
    float minDistance = 100000000.0f;
    bool canAttackCastle = false;
    std::array<engine::Ref<engine::GameObject>, 2> attackEffects;
    engine::Ref<engine::GameObject> deathEffect;
    // The volley being aimed: launch point, direction, landing points of the two balls, and whether it
    // is aimed at the enemy castle (only such a volley may hurt the castle; it does not advance the
    // skill counter).
    engine::Vector3 rangeAttackPos;
    engine::Vector3 rangeAttackDir;
    engine::Ref<PvpHeroArrow> tempArrow;
    engine::Ref<PvpHeroMagicBall> tempBall;
    engine::Vector3 magicDesPos;
    engine::Vector3 magicDesPos2;
    bool tempIsOnlyCastle = false;
    // The gap between the two volleys of a repeated shot (battle skills 18 and 20).
    float doubleAttackDelay = 0.05f;
    // The unit's slash wave (battle skill 13), made the first time the unit gets the skill.
    engine::Ref<PvpSlashManager> tempSlash;

    void BindBone(std::shared_ptr<const engine::Avatar> avatar, engine::GameObject* firstBone,
                  engine::GameObject* secondBone);
    void SetChromaManager(std::function<void(int32_t)> manager) { chromaManager = std::move(manager); }
    void SetChroma(int32_t chroma);
    void SetNextAction();
    void FindTarget();
    PvpHeroStatus* GetMinDisHero();
    PvpHeroStatus* GetMaxDisHero();
    PvpHeroStatus* GetMinDisMyHero();
    void Move();
    void StopMove();
    void SetRotation(const engine::Vector3& direction);
    void MoveToCharm(const engine::Vector3& direction);
    void OnNavAgent();
    void OffNavAgent();
    void SetMoveSpeed(float speed);
    void UpdateAttackSpeed();
    bool GetCanAttackCastle() const { return canAttackCastle; }
    void PlayHeroAni();
    void DeadHero();
    void RespawnHero();
    void SetHeroEndGame();
    // Animation events of the attack clips: the melee swings, the archer's aim and shot, the mage's aim
    // and cast, and the clip's end.
    void MeleeAttack();
    void MeleeAttack2();
    void Skill13Attack();
    void StartSkill23();
    void SetRangeAttackPos();
    void RangeAttack();
    void ShootArrow();
    void SetMagicAttackPos();
    void MagicAttack();
    void ShootMagicBall();
    void EndAttack();
    // Animation events of the skill clip, passed to the status.
    void UseHeroActive();
    void EndHeroActiveAni();

    // The freeze of an ice hit: the unit stands still (true) and walks again (false).
    void Freeze(bool frozen);

    // The enemy castle point this unit aims at.
    engine::Vector3 EnemyCastlePoint() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool IsMine() const;
    const char* CastleZoneTag() const;
    const char* EnemyTag() const;
    // The shared search: over a side's units that exist, live and are not jumping, strictly nearer (or
    // farther) wins, so a tie keeps the lower hero index.
    PvpHeroStatus* Search(bool enemySide, bool farthest, bool skipSelf);
    void MakeAttackEffects();
    void HideAttackEffects();
    engine::Routine DeathSequence();
    void MeleeStrike(int32_t swing);
    int32_t AttackCriRate() const;
    bool HasSkill(int32_t skill) const;
    PvpHeroArrow* LaunchArrow(bool secondPool, const engine::Vector3& at, const engine::Vector3& direction);
    PvpHeroMagicBall* LaunchBall(const engine::Vector3& direction, PvpHeroStatus* aim,
                                 const engine::Vector3& landing);
    engine::Routine RepeatedShot();
    engine::Routine DoubleCast();

    // Seconds spent in the attack or skill state, which ends at its event limit.
    float stateTime_ = 0.0f;
    static constexpr float kAttackTimeLimit = 3.0f;
    static constexpr float kSkillTimeLimit = 5.0f;
};
