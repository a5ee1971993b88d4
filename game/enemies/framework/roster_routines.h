#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>

#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/battle_core/character_status.h"
#include "game/enemies/framework/roster_services.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

class EnemyController;
class EnemyStatus;
class WarningLine;

// The steps every roster repeats: turning to the hero, hitting it, cone and blast tests, moves that drive
// the rigid body by code, the chase that stops short of the attack range, summons and the pattern draws
// that refuse a third repeat. Each answers the neutral value (or does nothing) without a hero or stage.
namespace roster {

// Flat turns the enemy on the ground plane toward the hero (height ignored); WithHeight makes it look
// straight at the hero, height difference included.
enum class Facing : int32_t { Flat = 0, WithHeight = 1 };

// The object the enemy's status lives on (the one that turns and moves).
engine::Transform* RootOf(EnemyController& enemy);
// Turns toward the hero; false without a hero.
bool FaceHero(EnemyController& enemy, Facing facing = Facing::Flat);

// The hero takes the enemy's damage as a simple hit: its enemy type and attack type, or the given ones.
void HitHero(const EnemyStatus& enemy);
void HitHero(int32_t enemyType, int32_t damage, int32_t attackType);

// The cone test: the cosine between `forward` and the direction from `from` to `target` exceeds `cosine`
// and `target` is at most `reach` away.
bool InCone(const engine::Vector3& from, const engine::Vector3& forward, const engine::Vector3& target,
            float cosine, float reach);
// The cone test of the enemy's facing against the hero.
bool HeroInCone(EnemyController& enemy, float cosine, float reach);
// Some collider of the hero's layer lies within `radius` of `at`.
bool HeroWithin(const engine::Vector3& at, float radius);

// A self-driven move: the body is heavy (mass 100) while code moves it and immovable (999999) after,
// and its velocity is zeroed after each step so contacts never push it on.
inline constexpr float kDrivenMass = 100.0f;
inline constexpr float kRestMass = 999999.0f;
void BeginDrivenMove(engine::Rigidbody* body);
// Moves the body (or `fallback` without one) by delta and zeroes its velocity.
void DrivenStep(engine::Rigidbody* body, engine::Transform* fallback, const engine::Vector3& delta);
void EndDrivenMove(engine::Rigidbody* body);

// A dash a frame at a time: the body driven along `dir` (read each frame) at `speed`, from the first frame,
// until `ended` holds (the clip's end event sets it); then the body rests again.
engine::Routine DashUntil(EnemyController& enemy, const bool& ended, const engine::Vector3& dir, float speed);

// The walk up to the hero before an attack: each frame the enemy faces the hero and its body is driven
// forward at `speed`, until the hero is within `reach` (no hero reads as far away) or `limit` seconds have
// passed, so that a hero it cannot reach gets the attack from where the enemy stands; then the body rests.
engine::Routine ApproachHero(EnemyController& enemy, float reach, float speed, float limit);

// One chase step; once the hero is within attackRange - margin (ground distance) the attack test runs,
// its answer goes to canAttack, and a passing test ends the chase. Answers canAttack.
bool ChaseAndStop(EnemyController& enemy, float margin);

// What a summoned enemy gets besides isSummoned: the stage's summon damage and hit points, or fixed hit
// points; and whether its health bar is hidden.
struct SummonStats {
    bool stageDamage = false;
    bool stageHp = false;
    std::optional<int32_t> fixedHp;
    bool hideHpBar = false;

    // The stage's summon damage and hit points.
    static SummonStats FromStage() {
        SummonStats s;
        s.stageDamage = s.stageHp = true;
        return s;
    }
    // Fixed hit points and no health bar.
    static SummonStats OneHit(int32_t hp) {
        SummonStats s;
        s.fixedHp = hp;
        s.hideHpBar = true;
        return s;
    }
};
// A copy of `prefab` as a child of the current room at `at`, marked summoned, given `stats` and
// registered with the room; null when the template holds no enemy.
EnemyStatus* Summon(const engine::Prefab* prefab, const engine::Vector3& at, const SummonStats& stats);

// The record of the last pattern and how many times in a row it ran.
struct RepeatGuard {
    int32_t previous = -1;
    int32_t count = 0;
};
// Draws an integer pattern from [low, high] that runs at most `maxRun` times in a row: once the previous
// pattern has run maxRun times the draw is among the others only (one draw, never a redraw loop).
// Updates the record.
int32_t DrawGuarded(int32_t low, int32_t high, RepeatGuard& guard, int32_t maxRun = 2);
// Draws from [low, high] without the excluded values (one draw among those left); `low` when none is left.
int32_t DrawExcluding(int32_t low, int32_t high, std::initializer_list<int32_t> excluded);

// The tower modes (4 and 5) place a room 400 farther along z; bosses with fixed room coordinates add it.
inline constexpr float kTowerRoomZ = 400.0f;
bool TowerMode();

// The clip events of the model's relay: subscribes the controller's handlers to "Attack", "EndAttack"
// and "Attack2" (an empty handler is left out), and leaves again. Without a relay nothing happens.
struct EventHandlers {
    std::function<void()> attack, endAttack, attack2;
};
void SubscribeEvents(EnemyController& enemy, EventHandlers handlers);
void UnsubscribeEvents(EnemyController& enemy);

// Whether the rest after an attack sets Idle always, or only while the enemy lives (a dead one keeps its
// state).
enum class RestIdle : int32_t { Always = 0, WhileLiving = 1 };
// The enemy waits (`isWait` held) for `seconds`, as after a dash; its state stays as it is.
engine::Routine HoldWait(EnemyController& enemy, float seconds);

// The rest after an attack: state Idle and its animation, `isWait` held for attackDelay, then `isWait`
// and `isAttackCoroutine` cleared. Run as the controller's sequence.
engine::Routine AttackRest(EnemyController& enemy, RestIdle idle = RestIdle::Always);

// The end of a shot once `done` holds (its event's handler sets it) or `limit` seconds have passed: the
// rest after the attack.
engine::Routine RestAfterShot(EnemyController& enemy, const bool& done, float limit = kEventLimit);

// How an attack on a clip event aims: once, before it starts, or also on every frame until the event
// comes (the lobbers that keep turning to the hero while they wind up).
enum class ClipAim : int32_t { Once = 0, FollowHero = 1 };
// The attack on one clip event, after the controller's opening (the attack flag set and the turn to the
// hero): state Attack and its clip, `done` cleared and awaited (the event's handler sets it) at most
// `limit` seconds, then the rest with the Idle of a living enemy.
engine::Routine ClipEventAttack(EnemyController& enemy, bool& done, ClipAim aim = ClipAim::Once,
                                float limit = kEventLimit);

// The aimed shot of a ranged enemy: its flags and times on the controller and its warning lines (a
// single line is a span of one).
struct AimedShot {
    bool* aiming = nullptr;       // the hero is followed
    bool* canDrawLine = nullptr;  // the warning lines are shown
    bool* shotDone = nullptr;     // set by the shot at the clip's event
    float aimingTime = 0.0f;
    float drawLineTime = 0.0f;
    std::span<const engine::Ref<WarningLine>> lines;
};
// The aimed shot after its opening (the attack flag, the turn to the hero and state Attack): aiming for
// aimingTime and on while iced or stunned, the warning lines shown for drawLineTime, then the clip, whose
// event shoots and sets shotDone. Without the event within `limit` seconds the lines are taken down. When
// `came` is given it gets whether the event came.
engine::Routine AimAndShoot(EnemyController& enemy, AimedShot shot, bool* came = nullptr,
                            float limit = kEventLimit);
// The whole aimed shot of an archer: the attack flag, the turn to the hero and state Attack, the aimed
// shot, then the rest.
engine::Routine AimedShotAttack(EnemyController& enemy, AimedShot shot, RestIdle idle = RestIdle::Always,
                                float limit = kEventLimit);
// One frame of the aimed shot, after the controller's own frame: until the shot the shown lines start at
// the muzzle; while aiming, and unless the run is halted or the enemy rests, is iced or stunned, the enemy
// turns to the hero (or does `turn`) and the shown lines are drawn again with `segments` segments.
void FollowAim(EnemyController& enemy, const AimedShot& shot, int32_t segments,
               const std::function<void()>& turn = {});

// One frame of the random walk between attacks: a new walk unless one runs (state Move), and the agent
// kept on the walk's direction at its speed, the direction as drawn or made a unit vector.
enum class WanderSpeed : int32_t { AsDrawn = 0, Unit = 1 };
void Wander(EnemyController& enemy, WanderSpeed speed = WanderSpeed::AsDrawn);

// The walkers that turn only along the axes: axis n of +x, +z, -z, -x (any other n is -x).
engine::Vector3 WalkAxis(int32_t n);
// The wander direction drawn again: an axis drawn up to ten times (each draw stored in `drawn`) until a
// 2-unit ray from `from` along it meets nothing of `mask`; the last draw when every one is blocked.
engine::Vector3 DrawFreeAxis(const engine::Vector3& from, int32_t mask, int32_t& drawn);
// The same with a flat direction of x and z drawn from -2 to 2 and a ray against everything.
engine::Vector3 DrawFreeFlatDirection(const engine::Vector3& from);

// How a timed wander ends: always in Idle, or only when no other state (a dash) took over meanwhile.
enum class WanderEnd : int32_t { Always = 0, UnlessTakenOver = 1 };
// The flyers' wander: state RandomMove, a direction from `draw` kept in `dir`, the clip, the direction
// faced for `moveTime` seconds; then Idle with `isWait` held for `restTime` (without one, the enemy's
// waitTime as it stands then).
engine::Routine TimedWander(EnemyController& enemy, engine::Vector3& dir,
                            std::function<engine::Vector3()> draw, float moveTime,
                            std::optional<float> restTime, WanderEnd end);
// The same with a free flat direction, ending only when no other state took over, resting the enemy's
// waitTime.
engine::Routine FlatWander(EnemyController& enemy, engine::Vector3& dir, float moveTime);

// One animator bool and the value a state gives it.
struct ClipBool {
    const char* name = nullptr;
    bool on = false;
};
// What a state plays: the bools set before the controller's own step (the attack's trigger and what goes
// with it) and those set after it, each in order; an entry without a name ends its list.
struct StateClip {
    CharacterStatus::CharacterState state = CharacterStatus::CharacterState::Idle;
    std::array<ClipBool, 4> bools{};
    std::array<ClipBool, 2> after{};
};
// The controller's own step of a state, between the table's bools.
using ClipStep = std::function<void(CharacterStatus::CharacterState)>;
// Plays the enemy's state from the table: the first row of that state sets its bools, `step` runs, then
// the row's later bools. A state without a row plays nothing. Nothing happens without an animator or a
// status; otherwise answers the state.
std::optional<CharacterStatus::CharacterState> AnimateByState(EnemyController& enemy,
                                                              std::span<const StateClip> table,
                                                              const ClipStep& step = {});

// The clip tables several rosters share.
using ClipState = CharacterStatus::CharacterState;
// The framework's walker: Idle, Attack and a walk each switch the other two off; Jump sets Jump.
inline constexpr StateClip kWalkerClips[] = {
    {ClipState::Idle, {{{"Idle", true}, {"Move", false}, {"Attack", false}}}},
    {ClipState::Attack, {{{"Attack", true}, {"Move", false}, {"Idle", false}}}},
    {ClipState::Move, {{{"Move", true}, {"Idle", false}, {"Attack", false}}}},
    {ClipState::RandomMove, {{{"Move", true}, {"Idle", false}, {"Attack", false}}}},
    {ClipState::Jump, {{{"Jump", true}, {"Idle", false}}}},
};
// The bosses that walk: Idle and Move switch each other, an attack switches both off before its trigger.
inline constexpr StateClip kWalkingBossClips[] = {
    {ClipState::Idle, {{{"Move", false}, {"Idle", true}}}},
    {ClipState::Move, {{{"Idle", false}, {"Move", true}}}},
    {ClipState::Attack, {{{"Idle", false}, {"Move", false}}}},
};
// The same bosses with their bools after the attack's trigger.
inline constexpr StateClip kTriggerFirstBossClips[] = {
    {ClipState::Move, {{{"Idle", false}, {"Move", true}}}},
    {ClipState::Attack, {}, {{{"Idle", false}, {"Move", false}}}},
    {ClipState::Idle, {{{"Idle", true}, {"Move", false}}}},
};
// The bosses that stand: Idle on, and an attack or a leap switches it off after its trigger (the first
// two rows without the leap).
inline constexpr StateClip kStandingBossClips[] = {
    {ClipState::Attack, {}, {{{"Idle", false}}}},
    {ClipState::Idle, {{{"Idle", true}}}},
    {ClipState::Jump, {}, {{{"Idle", false}}}},
};
// The same bosses switching Idle off before the attack's trigger (the first two rows without the leap).
inline constexpr StateClip kIdleFirstBossClips[] = {
    {ClipState::Idle, {{{"Idle", true}}}},
    {ClipState::Attack, {{{"Idle", false}}}},
    {ClipState::Jump, {}, {{{"Idle", false}}}},
};

}  // namespace roster
