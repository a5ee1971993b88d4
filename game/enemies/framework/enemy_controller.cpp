/*
 * Drives an enemy frame by frame. Update clamps it to the arena, leaves early while the fight is
 * paused, the enemy is dead or something holds it, and otherwise picks an attack, a wait or a move
 * from the distance to the hero. The choice runs on in coroutines that share the status's state
 * and isWait with Update: a state other than Idle, or a set isWait, keeps new decisions away until
 * the sequence clears it. Awake links controller and status before any of this. Pushes and death
 * come in from EnemyStatus, contact damage and the aura from the trigger callbacks.
 */
#include "game/enemies/framework/enemy_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/account/record/user_hero_info.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/hp_bar.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_animation_event.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/hero/hero_passive_areas.h"
#include "game/hero/player_status.h"

namespace {
BattleStage* StageManager() {
    return BattleStage::Current();
}

// Wall and obstacle layers, where a push stops.
constexpr int32_t kPushStopLayers = (1 << 9) | (1 << 19);
// A push never runs more steps than this, whatever distance is left.
constexpr int32_t kMaxPushSteps = 31;
}  // namespace

// The status may sit on a parent of the controller's object, so positions and rotations are read
// and written there; without a status the controller's own transform stands in.
engine::Transform* EnemyController::Root() {
    return enemyStatus ? enemyStatus->transform() : transform();
}

void EnemyController::Awake() {
    // A status set beforehand wins, then one on this object, then one on a parent. The link back
    // is filled only while it is empty, so it never replaces another controller.
    if (!enemyStatus) enemyStatus = GetComponent<EnemyStatus>();
    if (!enemyStatus) enemyStatus = GetComponentInParent<EnemyStatus>();
    if (enemyStatus && !enemyStatus->enemyController) enemyStatus->enemyController = this;
    if (animationEvent) animationEvent->EndAttackFunc.Subscribe(this, [this] { OnEndAttackEvent(); });
    if (enemyModelTF) originAngle = enemyModelTF->localEulerAngles();
    BattleStage* game = StageManager();
    const float xSpeed = game ? game->xSpeed : 1.0f;
    if (enemyStatus) {
        if (game) {
            enemyStatus->moveSpeed *= xSpeed;
            SetAttackSpeed(xSpeed * enemyStatus->aniAttackSpeed);
        }
        // A higher attackSpeed shortens the pause after an attack: attackSpeed 1 gives a base of 2
        // s, which becomes 1.4 s for an elite and, at a stage xSpeed of 1.2, 2 * 0.8 = 1.6 s for
        // the others. An elite's pause ignores xSpeed.
        const float base = 3.0f - enemyStatus->attackSpeed;
        if (enemyStatus->isElite)
            attackDelay = base * 0.7f;
        else
            attackDelay = game ? base * (2.0f - xSpeed) : base;
        enemyStatus->currentMoveSpeed = enemyStatus->moveSpeed;
    }
    // Takes over the configured delay before startDelayValue is set to 1 at the end;
    // StartDealyCoroutine waits startDelayTime, so the order matters.
    startDelayTime = startDelayValue;
    if (navMeshAgent) {
        navRandomMoveTime = 2.0f;
        if (enemyStatus) navMeshAgent->speed = enemyStatus->currentMoveSpeed;
        // Facing is set by SetRotation; MoveToPlayer hands it to the agent only while the agent
        // follows a path.
        navMeshAgent->updateRotation = false;
    }
    startDelayValue = 1.0f;
}

void EnemyController::OnDestroy() {
    // The handler subscribed in Awake captures this controller, so it has to leave the relay
    // before the controller is gone.
    if (animationEvent) animationEvent->EndAttackFunc.Unsubscribe(this);
}

void EnemyController::Start() {
    BattleStage* game = StageManager();
    if (!game || !enemyStatus) return;
    // Enemies that start within the first 2 s of the stage, and summoned ones at any time, stand
    // still for the start delay; others act at once.
    if (engine::Time::time() - game->stageStartTime < 2.0f || enemyStatus->isSummoned)
        StartCoroutine(StartDealyCoroutine());
}

engine::Routine EnemyController::StartDealyCoroutine() {
    // Update returns before any decision while isWait is set, which is what holds the enemy here.
    if (enemyStatus) enemyStatus->isWait = true;
    co_await engine::WaitForSeconds{startDelayTime};
    if (enemyStatus) enemyStatus->isWait = false;
}

// Bosses need nothing but range. A normal enemy with enemyAttackType 1 passes with no range or
// sight test of its own, so in the random pattern it may attack from anywhere inside
// findTargetRange. Other normal enemies need a clear line first and then range. Without a hero the
// test fails.
bool EnemyController::TryAttack() {
    if (!enemyStatus) return false;
    const engine::Vector3 at = Root()->position();
    calcDirVec3 = engine::Vector3(at.x, 0.0f, at.z);
    const PlayerStatus* hero = PlayerStatus::instance;
    if (!hero) return false;
    const engine::Vector3 heroAt = hero->transform()->position();
    const float d = engine::Vector3::Distance(at, heroAt);
    if (enemyStatus->enemyType != 0) return d <= enemyStatus->attackRange;
    if (enemyStatus->enemyAttackType == 1) return true;
    hitInfo = engine::RaycastHit{};
    // The ray starts at height 1 above the flat position, and the direction is taken from that
    // flat position too. The layers include walls and obstacles, so the first thing struck must be
    // the hero; a wall in between refuses the attack.
    if (!engine::Physics::Raycast(engine::Vector3(at.x, 1.0f, at.z), heroAt - calcDirVec3, hitInfo, 100.0f,
                                  targetLayer))
        return false;
    if (!hitInfo.collider || !hitInfo.collider->gameObject()->CompareTag("Player")) return false;
    return d <= enemyStatus->attackRange;
}

engine::Routine EnemyController::AttackCoroutine() {
    // Stays set through the final attackDelay, and Update starts no second sequence meanwhile.
    // That makes attackDelay the cooldown between attacks.
    isAttackCoroutine = true;
    if (PlayerStatus* hero = PlayerStatus::instance)
        SetRotation(hero->transform()->position() - Root()->position());
    if (enemyStatus) enemyStatus->state = CharacterState::Attack;
    EnemyAnimatorControl();
    Attack();
    // The Attack state is shown for one frame and then falls back to Idle. When Attack() has begun
    // a dash or a random move, that movement owns the state and must not be overwritten.
    if (enemyStatus && !enemyStatus->isDash && enemyStatus->state != CharacterState::RandomMove) {
        co_await engine::NextFrame{};
        if (enemyStatus) enemyStatus->state = CharacterState::Idle;
        EnemyAnimatorControl();
    }
    co_await engine::WaitForSeconds{attackDelay};
    isAttackCoroutine = false;
}

void EnemyController::MoveToPlayer() {
    if (!navMeshAgent || !navMeshAgent->enabled() || !navMeshAgent->updatePosition || !enemyStatus) return;
    if (BattleEvents::Paused()) {
        StopMoveToPlayer();
        return;
    }
    PlayerStatus* hero = PlayerStatus::instance;
    if (!hero) return;
    // A chasing agent runs at priority 51; StopMoveToPlayer puts 50 back.
    navMeshAgent->avoidancePriority = 51;
    isMoveToPlayer = true;
    enemyStatus->state = CharacterState::Move;
    EnemyAnimatorControl();
    navMeshAgent->isStopped = false;
    const engine::Vector3 at = Root()->position();
    const engine::Vector3 heroAt = hero->transform()->position();
    const engine::Vector3 toHero = heroAt - at;
    // Standing practically on the hero gives a zero direction instead of normalizing a vector
    // without length.
    calcDirVec3 = toHero.magnitude() < 0.00001f ? engine::Vector3::zero : toHero.normalized();
    engine::RaycastHit hit;
    // No layer mask is given, so anything solid to the ray can block it. Beyond 10 units the line
    // never counts as clear, and the chase uses the path.
    const bool clear = engine::Physics::Raycast(at + Root()->up(), calcDirVec3, hit, 10.0f) && hit.collider &&
                       hit.collider->gameObject()->CompareTag("Player");
    // With a clear line the enemy runs straight at the hero and turns itself. Otherwise the agent
    // finds the way and also turns the model, so updateRotation has to be switched in both
    // branches.
    if (clear) {
        navMeshAgent->SetVelocity(calcDirVec3 * enemyStatus->currentMoveSpeed);
        navMeshAgent->updateRotation = false;
        SetRotation(calcDirVec3);
    } else {
        navMeshAgent->updateRotation = true;
        navMeshAgent->SetDestination(heroAt);
    }
}

void EnemyController::StopMoveToPlayer() {
    if (navMeshAgent) navMeshAgent->avoidancePriority = 50;
    // Back to Idle, so that Update decides anew instead of calling MoveState again.
    if (enemyStatus) enemyStatus->state = CharacterState::Idle;
    EnemyAnimatorControl();
    isMoveToPlayer = false;
    if (navMeshAgent) {
        navMeshAgent->isStopped = true;
        navMeshAgent->SetVelocity(engine::Vector3::zero);
    }
}

void EnemyController::EnemyAnimatorControl() {
    roster::AnimateByState(*this, roster::kWalkerClips);
}

engine::Routine EnemyController::WaitCoroutine() {
    // One wait at a time: a second, shorter one would clear isWait while the first still had time
    // left.
    if (!enemyStatus || enemyStatus->isWait) co_return;
    enemyStatus->isWait = true;
    const int32_t pick = engine::Random::Range(0, 3);
    // One of three lengths, by default 1, 0.7 or 1.3 s, which keeps a group of enemies from acting
    // in step.
    co_await engine::WaitForSeconds{pick == 0 ? waitTime : pick == 1 ? waitTime1 : waitTime2};
    if (enemyStatus) enemyStatus->isWait = false;
}

void EnemyController::ResetDashAttack() {
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
    if (enemyStatus) {
        enemyStatus->isDash = false;
        enemyStatus->state = CharacterState::Idle;
    }
    EnemyAnimatorControl();
}

// Bosses are never pushed. A shielded elite is not pushed either, but a jump attack (code 1) still
// breaks its dash. A dashing enemy without a shield ignores other attacks; a jump attack ends the
// dash and pushes it further. The ids in keepsDashing cannot be interrupted at all.
void EnemyController::Knockback(const engine::Vector3& dir, int32_t playerAttackType) {
    if (!enemyStatus || enemyStatus->enemyType != 0) return;
    // An enemy that is never pushed starts no push sequence: one per hit would only end at once.
    const bool pushed = enemyStatus->knockbackDis != 0.0f;
    const int32_t id = enemyStatus->enemyId;
    const bool keepsDashing = id == 59 || id == 60 || id == 102;
    if (enemyStatus->isElite && enemyStatus->hasShield) {
        if (playerAttackType == 1 && enemyStatus->isDash && !keepsDashing) ResetDashAttack();
        return;
    }
    if (enemyStatus->isDash) {
        if (playerAttackType != 1 || keepsDashing) return;
        // The dash ends first, because ResetDashAttack turns the agent on and sets Idle before the
        // push takes hold of the enemy.
        ResetDashAttack();
        if (pushed) StartCoroutine(KnockbackCoroutine(dir, true));
        return;
    }
    if (pushed) StartCoroutine(KnockbackCoroutine(dir, false));
}

// Moves the root by hand, 10 units a second, until the distance is passed, a wall is near or the
// steps run out. A knockbackDis of 0.5 becomes 1.0 when the player record's attack type is 1, and
// 1.3 if the hit also broke a dash. isWait keeps Update from deciding during the push.
engine::Routine EnemyController::KnockbackCoroutine(engine::Vector3 dir, bool isJumpAttack) {
    if (!enemyStatus || enemyStatus->knockbackDis == 0.0f) co_return;
    float distance = enemyStatus->knockbackDis;
    if (PlayerInfo::instance && PlayerInfo::instance->Record().playerAttackType == 1) distance *= 2.0f;
    if (isJumpAttack) distance += 0.3f;
    enemyStatus->isWait = true;
    engine::Transform* root = Root();
    const engine::Vector3 start = root->position();
    // The distance is measured from the start, not summed, and checked before each step, so the
    // last step may carry the enemy slightly past it. At 60 frames a second one step is about 0.17
    // units.
    for (int32_t step = 1; engine::Vector3::Distance(start, root->position()) <= distance; ++step) {
        root->SetPosition(root->position() + dir * (10.0f * engine::Time::deltaTime()));
        // A zero direction would never add distance, so it ends after one step and still clears
        // isWait below.
        if (dir == engine::Vector3::zero) break;
        if (engine::Physics::Raycast(root->position() + engine::Vector3::up, dir, 0.8f, kPushStopLayers))
            break;
        if (step >= kMaxPushSteps) break;
        co_await engine::NextFrame{};
        // The status may have gone during the frame that passed.
        if (!enemyStatus) co_return;
    }
    enemyStatus->isWait = false;
}

void EnemyController::WaitAfterKnockback() {
    StartCoroutine(WaitCoroutine());
}

void EnemyController::SetRotation(const engine::Vector3& dir) {
    // The 0.001 gives a zero direction something to look along: (0, 0, 0) becomes (0, 0, 0.001),
    // which faces +z.
    calcDirVec3 = engine::Vector3(dir.x, 0.0f, dir.z + 0.001f);
    Root()->SetRotation(engine::Quaternion::LookRotation(calcDirVec3));
}

void EnemyController::SetAttackSpeed(float value) {
    if (animator) animator->SetFloat("AttackSpeed", value);
}

// The value reaches only the animation parameter; currentMoveSpeed returns to moveSpeed whatever
// it is. A caller that wants the enemy to stand must also stop the agent, as the freeze and the
// stun do.
void EnemyController::SetMoveSpeed(float value) {
    if (enemyStatus) enemyStatus->currentMoveSpeed = enemyStatus->moveSpeed;
    if (animator) animator->SetFloat("MoveSpeed", value);
}

void EnemyController::PlayDieAnimation() {
    if (animator) animator->SetTrigger("Die");
}

// Runs on every physics step of a touch and has no interval of its own; the attack kind passed on
// is 0.
void EnemyController::ContactDamage(engine::Collider& other) {
    if (!enemyStatus || !other.gameObject()->CompareTag("Player")) return;
    if (PlayerStatus* hero = PlayerStatus::instance)
        hero->Damaged(enemyStatus->enemyType, enemyStatus->damage, 0, enemyStatus->isSimple, false, false);
}

void EnemyController::OnTriggerEnter(engine::Collider& other) {
    ContactDamage(other);
    if (other.gameObject()->CompareTag("HeroPassive")) EnterPassiveArea();
}

void EnemyController::OnTriggerStay(engine::Collider& other) {
    ContactDamage(other);
}

void EnemyController::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject()->CompareTag("HeroPassive")) ExitPassiveArea();
}

namespace {
struct HeroLook {
    int32_t idx = -1;
    // Stays -1 when there is no player record or the current hero is not among the owned ones, so
    // it matches no skin test.
    int32_t skin = -1;
};
HeroLook CurrentHeroLook() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return {};
    const userHeroInfo* owned = player->Hero(player->Record().currentHeroIdx);
    return {player->Record().currentHeroIdx, owned ? owned->heroSkin : -1};
}
}  // namespace

// The flag lets an enemy enter the area once, however many "HeroPassive" triggers it touches, and
// is set only for heroes that have a case here. Hero 12 counts only in skin 25. ExitPassiveArea
// must mirror each case, or an entry would be left open.
void EnemyController::EnterPassiveArea() {
    if (isInPassiveArea) return;
    const HeroLook hero = CurrentHeroLook();
    HpBar* bar = enemyStatus ? enemyStatus->myHpBar.get() : nullptr;
    switch (hero.idx) {
        case 4:
            isInPassiveArea = true;
            if (DarkElfPassive::instance) DarkElfPassive::instance->EnterArea();
            break;
        case 7:
            isInPassiveArea = true;
            if (HarpyPassive::instance) HarpyPassive::instance->EnterArea();
            break;
        case 12:
            if (hero.skin != 25) break;
            isInPassiveArea = true;
            if (PlayerStatus::instance) PlayerStatus::instance->SetHeroSkin25Passive(true);
            if (bar) bar->OnDebuffImage(16);
            break;
        case 16:
            isInPassiveArea = true;
            if (Hero16Passive::instance) Hero16Passive::instance->EnterArea();
            if (bar) bar->OnDebuffImage(16);
            break;
        default:
            break;
    }
}

void EnemyController::ExitPassiveArea() {
    // Both the trigger exit and the enemy's death come here; whichever is second finds the flag
    // cleared and does nothing.
    if (!isInPassiveArea) return;
    const HeroLook hero = CurrentHeroLook();
    HpBar* bar = enemyStatus ? enemyStatus->myHpBar.get() : nullptr;
    switch (hero.idx) {
        case 4:
            isInPassiveArea = false;
            if (DarkElfPassive::instance) DarkElfPassive::instance->ExitArea();
            break;
        case 7:
            isInPassiveArea = false;
            if (HarpyPassive::instance) HarpyPassive::instance->ExitArea();
            break;
        case 12:
            if (hero.skin != 25) break;
            isInPassiveArea = false;
            if (PlayerStatus::instance) PlayerStatus::instance->SetHeroSkin25Passive(false);
            if (bar) bar->OffDebuffImage();
            break;
        case 16:
            isInPassiveArea = false;
            if (Hero16Passive::instance) Hero16Passive::instance->ExitArea();
            if (bar) bar->OffDebuffImage();
            break;
        default:
            break;
    }
}

void EnemyController::DeadEnemy() {
    // The status has already switched its collider off, so the aura is left explicitly here rather
    // than by waiting for a trigger exit.
    ExitPassiveArea();
    if (enemyStatus && enemyStatus->enemyType != 0) {
        const ServerFunctionAccount* server = ServerFunctionAccount::instance;
        const bool keepRunning = server && server->serverFlags.size() > 13 && server->serverFlags[13];
        // A normal enemy's sequences are not stopped here. A boss's are, unless server flag 13 is
        // set; a flag list too short to hold the entry counts as not set.
        if (!keepRunning) StopAllCoroutines();
    }
}

// Checks world x and z against the room's bounds. In modes 4 and 5 the rooms lie 40 units apart
// along z: size 2 gives a base of 80, so z may run from 78 to 101. Other modes outside 0 to 5 are
// not clamped.
void EnemyController::ArenaClamp() {
    if (!enemyStatus || !enemyStatus->living || !gameObject()->activeInHierarchy()) return;
    BattleStage* game = StageManager();
    const StageInfo* room = game ? game->currentStageInfo.get() : nullptr;
    if (!room) return;
    engine::Transform* root = Root();
    const engine::Vector3 at = root->position();
    const int32_t mode = static_cast<int32_t>(BattleStage::Mode());
    bool out = false;
    if (mode >= 0 && mode <= 3) {
        out = at.x < -8.0f || at.x > 8.0f;
        if (room->size != 0)
            out = out || at.z < -2.0f || at.z > 24.0f;
        else
            out = out || at.z < 70.0f || at.z > 92.0f;
    } else if (mode == 4 || mode == 5) {
        mapSize = room->size;
        const float base = static_cast<float>(mapSize) * 40.0f;
        out = at.x < -8.0f || at.x > 8.0f || at.z < base - 2.0f || at.z > base + 21.0f;
    }
    if (!out) return;
    // The agent is off during the jump, since an enabled agent steers the position itself, and on
    // again at the new place.
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    root->SetLocalPosition(engine::Vector3(0.0f, root->localPosition().y, 0.0f));
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
}

void EnemyController::Update() {
    // Cleared each frame, so that bumps from physics do not make the enemy drift.
    if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
    if (!enemyStatus) return;
    ArenaClamp();

    // Held while a panel is open and while the stage moves on or ends.
    BattleStage* game = StageManager();
    if (BattleEvents::Paused() ||
        (game && (game->gameState == GameState::MoveNextStage || game->gameState == GameState::End))) {
        // Stops a running chase once; the flag is then clear and the following paused frames do
        // nothing.
        if (isMoveToPlayer) StopMoveToPlayer();
        return;
    }
    if (!enemyStatus->living) {
        if (navMeshAgent) {
            navMeshAgent->SetVelocity(engine::Vector3::zero);
            navMeshAgent->updatePosition = false;
            // Disabling this component ends further updates, so the agent is detached from the
            // body just once after death.
            SetEnabled(false);
        }
        return;
    }
    if (enemyStatus->isWait || enemyStatus->iced || enemyStatus->stunned) return;
    if (enemyStatus->state == CharacterState::Move) {
        MoveState();
        return;
    }
    if (enemyStatus->state != CharacterState::Idle) return;

    const PlayerStatus* hero = PlayerStatus::instance;
    if (!hero) return;
    const float d = engine::Vector3::Distance(Root()->position(), hero->transform()->position());
    // Too far to notice the hero: idle for one of the wait lengths and then look again.
    if (d > enemyStatus->findTargetRange) {
        enemyStatus->state = CharacterState::Idle;
        EnemyAnimatorControl();
        StartCoroutine(WaitCoroutine());
        return;
    }
    if (enemyStatus->enemyType != 0 || enemyStatus->enemyPatternType <= 1) {
        // Direct pattern: attack whenever the test allows it.
        if (d > enemyStatus->attackRange) {
            OutAttackRange();
            return;
        }
        canAttack = TryAttack();
        if (canAttack) {
            // While the cooldown of the last attack runs, an allowed attack does nothing this
            // frame and the enemy stays Idle.
            if (!isAttackCoroutine) StartCoroutine(AttackCoroutine());
        } else {
            InAttackRangeCanNotAttack();
        }
        return;
    }
    // Random pattern: attack, wait or move by the odds; a refused attack becomes a wait or a move.
    patternValue = engine::Random::Range(0.0f, 1.0f);
    // With the default odds of 0.5 and 0.25, a roll of 0.3 attacks, 0.6 waits and 0.8 moves.
    if (patternValue < attackPercentage) {
        canAttack = TryAttack();
        if (canAttack && !isAttackCoroutine) {
            StartCoroutine(AttackCoroutine());
            return;
        }
        // The new roll lies above the attack share, so with the default odds a refused attack
        // turns into a wait or a move about equally often. An allowed attack still on cooldown
        // keeps its low roll and so becomes a wait.
        if (!canAttack) patternValue = engine::Random::Range(attackPercentage + 0.0001f, 1.0f);
    }
    if (patternValue < attackPercentage + idlePercentage)
        waitCoroutineContainer = StartCoroutine(WaitCoroutine());
    else
        MoveState();
}

void EnemyController::NavRandomMove() {
    if (!navMeshAgent || !navMeshAgent->updatePosition || !enemyStatus) return;
    enemyStatus->state = CharacterState::Move;
    EnemyAnimatorControl();
    navMeshAgent->isStopped = false;
    calcNaviRandomMoveVec3 = FreeRandomDirection(Root()->position() + Root()->up(), 1.0f);
    // Uses the agent's own speed, which SlowCoroutine lowers, so a slowed enemy also wanders
    // slowly.
    navMeshAgent->SetVelocity(calcNaviRandomMoveVec3 * navMeshAgent->speed);
    navMeshAgent->updateRotation = false;
    SetRotation(calcNaviRandomMoveVec3);
    StartCoroutine(NavRandomMoveTimer());
}

engine::Vector3 EnemyController::FreeRandomDirection(const engine::Vector3& from, float range) {
    engine::Vector3 pick;
    for (int32_t attempt = 0; attempt < 10; ++attempt) {
        pick = engine::Random::RangeXZ(-range, range, 0.0f, -range, range);
        pick = pick.magnitude() < 0.00001f ? engine::Vector3::zero : pick.normalized();
        if (!engine::Physics::Raycast(from, pick, 2.0f)) break;
    }
    return pick;
}

engine::Routine EnemyController::NavRandomMoveTimer() {
    co_await engine::WaitForSeconds{navRandomMoveTime};
    // A freeze, lock or stun that outlasts the walk also holds its end back; death ends this
    // waiting.
    while (enemyStatus && enemyStatus->living &&
           (enemyStatus->iced || enemyStatus->locked || enemyStatus->stunned))
        co_await engine::NextFrame{};
    if (enemyStatus) enemyStatus->state = CharacterState::Idle;
    EnemyAnimatorControl();
    if (navMeshAgent) {
        navMeshAgent->isStopped = true;
        navMeshAgent->SetVelocity(engine::Vector3::zero);
    }
    // Idle was set above, and the wait that follows keeps Update from choosing again at once.
    StartCoroutine(WaitCoroutine());
}

void EnemyController::BossStartDelay() {
    StartCoroutine(BossStartDelayCoroutine());
}

engine::Routine EnemyController::BossStartDelayCoroutine() {
    // Set before the hold begins, so the boss does nothing behind a story or panel and stays still
    // for one more second after its banner.
    if (enemyStatus) enemyStatus->isWait = true;
    while (BattleEvents::storyHoldsBoss() || BattleEvents::panelOpen()) co_await engine::NextFrame{};
    BattleEvents::bossAppeared();
    co_await engine::WaitForSeconds{1.0f};
    if (enemyStatus) enemyStatus->isWait = false;
}

void EnemyController::PlayHitAni() {
    // Hits during a wobble do not restart it; otherwise the tilted angle would be taken as the
    // rest angle.
    if (!enemyModelTF || hitAniCoroutine.running()) return;
    hitAniCoroutine = StartCoroutine(HitAniCoroutine());
}

engine::Routine EnemyController::HitAniCoroutine() {
    const engine::Vector3 rest = enemyModelTF->localEulerAngles();
    // Tilts x by 5 degrees one way and then the other, hitTime each, 0.06 s in total by default,
    // and ends on the angle stored in Awake rather than the one read here, so no error builds up.
    enemyModelTF->SetLocalEulerAngles(engine::Vector3(rest.x - 5.0f, 0.0f, rest.z));
    co_await engine::WaitForSeconds{hitTime};
    if (enemyModelTF) enemyModelTF->SetLocalEulerAngles(engine::Vector3(rest.x + 5.0f, 0.0f, rest.z));
    co_await engine::WaitForSeconds{hitTime};
    if (enemyModelTF) enemyModelTF->SetLocalEulerAngles(originAngle);
    // An empty handle lets the next hit start a new wobble.
    hitAniCoroutine = engine::CoroutineHandle();
}
