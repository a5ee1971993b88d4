#pragma once

#include <array>
#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"

class EnemyStatus;
class TutorialJoystick;

// The tutorial stage's hero: reduced and driven by the script. It walks by the stick, holds the weapon
// the script hands it (the bow, then the staff, then the sword), attacks only the enemy the script gives
// it, dashes, and with the sword leaps at its target and casts the ultimate. Each completed action ends
// the current step through EndCurrentTutorial.
class TutorialPlayerController : public engine::Behaviour {
public:
    // The hero's state as the tutorial drives it.
    enum class State : int32_t { Idle = 0, Move = 1, Attack = 2, Dash = 3 };

    // Weapon anchors: the hand for the staff and the sword, the bow's own anchor.
    static constexpr float kSwordSwingRange = 6.2f;
    static constexpr float kJumpAttackTime = 0.333333f;

    engine::Ref<TutorialJoystick> joyStick;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CapsuleCollider> myCollider;
    engine::Ref<engine::CapsuleCollider> flyCollider;
    std::array<engine::Ref<engine::Transform>, 2> weaponPos;
    engine::Ref<engine::GameObject> attackRangeIndicator;
    engine::Ref<engine::GameObject> playerUltimate;
    engine::Ref<engine::GameObject> currentWeaponGO;
    engine::Ref<EnemyStatus> target;
    engine::Vector3 moveDir;
    State state = State::Idle;

    bool isEndDashAni = true;
    bool isDash = false;
    bool useUltimate = false;
    bool canRotate = true;
    bool canMove = true;
    bool canAttack = false;
    bool canJumpAttack = false;
    bool isJumpAttacking = false;
    engine::Vector3 jumpAttackPos;
    float jumpAttackSpeed = 15.0f;
    engine::Vector3 targetPos;
    float endDelay = 1.5f;
    engine::Vector3 ultimateDir;

    // The hero's numbers as the tutorial prepares them.
    int32_t maxHp = 1000;
    int32_t currentHp = 1000;
    int32_t damage = 0;
    int32_t criticalDamage = 150;
    float moveSpeed = 6.0f;
    float currentMoveSpeed = 6.0f;
    float attackRange = 3.0f;
    // The attack type of the weapon in hand (1 sword, 2 bow, 3 staff).
    int32_t attackType = 2;

    // The tutorial's own numbers for the hero: 1000 health, no damage of its own, 150 critical damage.
    void PrepareStatus();
    // 0 the staff, 1 the sword; any other value does nothing.
    void SwapPlayerWeapon(int32_t idx);
    // The stick's ultimate gesture completed: aim (time slowed).
    void UseUltimate();
    // The aimed ultimate is let go.
    void ReleaseUltimate();
    void StartUltimate();
    void SkipDashTutorial();
    void SkipUltiamteTutorial();
    // Completes the current step (3, 5, 7, 9 or 11); a step at or before the current one is ignored.
    void EndCurrentTutorial(int32_t idx);
    static float SetJumpAttackSpeed(float dis) { return dis / kJumpAttackTime; }
    // A room change starts: the hero stops, disarms and drops its target.
    void PrepareForRoomChange();

    // The action ends of the hero's animations.
    void SetLongDistanceAttackPos();
    void LongDistanceAttack();
    void SetMagicAttackPos();
    void MagicAttack();
    void EndJumpAttack();
    void SwordUltimateAttack();
    void EndSwordUltimate();
    void EndDashAni();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool Blocked() const;
    void SetState(State next);
    void SetWeaponTypes(int32_t attack, int32_t weapon);
    void ShowWeapon(const char* path, int32_t anchor);
    void TrySwordAttack();
    void CheckJumpAttack();
    void Disarm();
    void FaceTarget();
    engine::Routine BowAttack();
    engine::Routine StaffAttack();
    engine::Routine SwordSwing();
    engine::Routine JumpAttack();
    engine::Routine Dash();
    engine::Routine UltimateSequence();
    engine::Routine EndCurrentTutorialSequence(int32_t idx);

    engine::CoroutineHandle action_;
    engine::CoroutineHandle stepEnd_;
    int32_t ultimateListener_ = -1;
};
