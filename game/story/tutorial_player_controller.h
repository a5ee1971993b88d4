#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/camera.h"
#include "engine/ui/rect_transform.h"

class EnemyStatus;
class PlayerArrow;
class TutorialMagicBall;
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
    // What stands between a jump point and the hero and keeps the jump attack from arming: the layers
    // of enemies' bodies, walls and obstacles.
    static constexpr int32_t kJumpBlockLayers = (1 << 4) | (1 << 9) | (1 << 19);
    // How long the landing effect of a jump attack stays.
    static constexpr float kJumpEffectLife = 2.0f;
    // The health bar floats this far above the hero's feet.
    static constexpr float kHpBarHeight = 4.0f;

    engine::Ref<TutorialJoystick> joyStick;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::Animator> animator;
    // The animator controllers of the staff (0) and the sword (1); the bow keeps the one the hero starts
    // with.
    std::array<std::shared_ptr<const engine::AnimatorController>, 2> animators;
    // Entry 1 is the sword ultimate's aiming mark.
    std::array<engine::Ref<engine::GameObject>, 2> aimingMarks;
    // The bow's arrows: five made from the template at start, each free again once it returns.
    static constexpr int32_t kArrowCount = 5;
    static constexpr float kArrowSpeed = 25.0f;
    const engine::Prefab* playerArrow = nullptr;
    std::vector<engine::Ref<PlayerArrow>> playerArrowList;
    // The bow's muzzle effect.
    engine::Ref<engine::GameObject> playerAttackEffect;
    // The sword's swing effects, made when the sword is taken.
    std::vector<engine::Ref<engine::GameObject>> playerAttackEffectArr;
    // The staff's balls, placed in the scene.
    static constexpr float kMagicBallSpeed = 3.0f;
    std::vector<engine::Ref<TutorialMagicBall>> playerMagicBallList;
    // Origin and direction of shots, and the shot slots taken from it.
    engine::Ref<engine::Transform> spawnPos;
    std::vector<engine::Vector3> spawnPosList;
    std::vector<engine::Vector3> spawnDir;
    // The hero's health bar on the stage canvas and the camera it is placed through.
    engine::Ref<engine::RectTransform> hpBar;
    engine::Ref<engine::Camera> mainCam;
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
    // The blast radius of the staff's balls (set when the staff is taken).
    float magicExplosionRange = 0.0f;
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

    // The moments of the hero's clips that its actions wait for, one bit each.
    enum class ClipEvent : uint32_t {
        AimBow = 1u << 0,
        ShootBow = 1u << 1,
        AimStaff = 1u << 2,
        CastStaff = 1u << 3,
        EndJump = 1u << 4,
        UltimateHit = 1u << 5,
        UltimateEnd = 1u << 6,
        DashEnd = 1u << 7,
        SwingHit = 1u << 8,
        SwingEnd = 1u << 9,
    };
    // How long an action waits for each moment of its clip before it takes the step itself, so an
    // action ends even when its clip is missing, cut short or not advancing.
    static constexpr float kBowAimLimit = 0.3f;
    static constexpr float kBowShotLimit = 0.3f;
    static constexpr float kStaffAimLimit = 0.3f;
    static constexpr float kStaffCastLimit = 0.35f;
    static constexpr float kJumpEndLimit = 1.0f;
    static constexpr float kDashEndLimit = 0.5f;
    static constexpr float kSwingEndLimit = 0.5f;
    static constexpr float kUltimateHitLimit = 0.6f;
    static constexpr float kUltimateEndLimit = 0.6f;

    // Registers the handlers that the tutorial hero's clips call by name.
    static void RegisterAnimationEvents();
    // A clip's event: runs its handler when the running action waits for that moment. Any other (a
    // looping clip's repeat, or a moment the action's time limit already took) is ignored.
    void OnClipEvent(ClipEvent event);
    // Whether the running action still waits for that moment of its clip.
    bool Awaits(ClipEvent event) const { return (awaited_ & static_cast<uint32_t>(event)) != 0; }

    // The action ends of the hero's animations.
    void SetLongDistanceAttackPos();
    void LongDistanceAttack();
    void SetMagicAttackPos();
    void MagicAttack();
    void EndJumpAttack();
    // The leap's clip slows back to its own pace.
    void ResetJumpAttackSpeed();
    // The leap's invincible moment: the tutorial hero takes no hits, so nothing happens.
    void JumpAttackInvincibility() {}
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
    void ShowSwordEffects();
    void SwordSwingHit();
    void TrySwordAttack();
    void CheckJumpAttack();
    void Disarm();
    void FaceTarget();
    void SetController(size_t idx, float attackSpeed);
    // Turns the aiming mark along the ultimate's direction.
    void AimMark();
    void PlaceHpBar();
    void MakeArrows();
    void ShootArrow(size_t slot);
    // Casts the first free ball from shot slot 0 towards `targetPos` (none free: nothing).
    void CastMagicBall();
    // Places the health bar over the hero after every frame.
    engine::Routine FollowHpBar();
    engine::Routine BowAttack();
    engine::Routine StaffAttack();
    engine::Routine SwordSwing();
    engine::Routine JumpAttack();
    engine::Routine Dash();
    engine::Routine UltimateSequence();
    engine::Routine EndCurrentTutorialSequence(int32_t idx);
    // Marks the moments the action about to run waits for (replacing any left by a stopped action).
    void Await(std::initializer_list<ClipEvent> events);
    // Takes a moment out of the awaited ones; true if it was awaited.
    bool TakeAwaited(ClipEvent event);

    engine::CoroutineHandle action_;
    engine::CoroutineHandle stepEnd_;
    int32_t ultimateListener_ = -1;
    uint32_t awaited_ = 0;
};
