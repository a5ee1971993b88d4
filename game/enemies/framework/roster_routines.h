#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

class EnemyController;
class EnemyStatus;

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

// The rest after an attack: state Idle and its animation, `isWait` held for attackDelay, then `isWait`
// and `isAttackCoroutine` cleared. Run as the controller's sequence.
engine::Routine AttackRest(EnemyController& enemy);

}  // namespace roster
