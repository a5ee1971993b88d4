/*
 * Works as a toolkit over an enemy controller: plain functions answer a question or do one frame's
 * work, while coroutines run an attack, a walk or a rest over many frames. They keep no state of
 * their own; progress lives in the status (state, isWait), in the controller's isAttackCoroutine
 * and in flags the caller passes by reference or pointer. A clip event's handler sets such a flag
 * and the waiting coroutine sees it, with a time limit in case the event does not come. The attack
 * sequences finish in a common rest, which frees the enemy for its next attack. Referenced flags
 * and directions must outlive the coroutine using them.
 */
#include "game/enemies/framework/roster_routines.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/hp_bar.h"
#include "game/enemies/framework/enemy_animation_event.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/warning_line.h"
#include "game/foundation/scenes/game_mode.h"
#include "game/hero/player_status.h"

namespace roster {

// Falls back to the controller's own transform when there is no status, so callers need no null
// test on the result.
engine::Transform* RootOf(EnemyController& enemy) {
    return enemy.enemyStatus ? enemy.enemyStatus->transform() : enemy.transform();
}

bool FaceHero(EnemyController& enemy, Facing facing) {
    engine::Vector3 hero;
    if (!HeroPosition(hero)) return false;
    engine::Transform* root = RootOf(enemy);
    if (facing == Facing::WithHeight) {
        root->LookAt(hero);
        return true;
    }
    const engine::Vector3 at = root->position();
    enemy.SetRotation(hero - engine::Vector3(at.x, 0.0f, at.z));
    return true;
}

void HitHero(const EnemyStatus& enemy) {
    HitHero(enemy.enemyType, enemy.damage, enemy.enemyAttackType);
}

void HitHero(int32_t enemyType, int32_t damage, int32_t attackType) {
    if (PlayerStatus* hero = Hero()) hero->Damaged(enemyType, damage, attackType, true, false, false);
}

bool InCone(const engine::Vector3& from, const engine::Vector3& forward, const engine::Vector3& target,
            float cosine, float reach) {
    // The distance includes any height difference. A target exactly at reach still passes, while
    // an angle exactly on the cone's edge fails the strict test below. With cosine 0.5 the cone
    // opens 60 degrees to each side: a target 45 degrees off gives about 0.707 and is in.
    if (engine::Vector3::Distance(from, target) > reach) return false;
    const engine::Vector3 d = DirTo(from, target);
    // A forward of almost no length becomes zero, so the dot product is 0 and a cone with a cosine
    // of 0 or more refuses the target.
    const engine::Vector3 f = forward.magnitude() < 0.00001f ? engine::Vector3::zero : forward.normalized();
    return engine::Vector3::Dot(f, d) > cosine;
}

bool HeroInCone(EnemyController& enemy, float cosine, float reach) {
    engine::Vector3 hero;
    if (!HeroPosition(hero)) return false;
    engine::Transform* root = RootOf(enemy);
    return InCone(root->position(), root->forward(), hero, cosine, reach);
}

bool HeroWithin(const engine::Vector3& at, float radius) {
    return !engine::Physics::OverlapSphere(at, radius, kPlayerMask).empty();
}

void BeginDrivenMove(engine::Rigidbody* body) {
    if (body) body->mass = kDrivenMass;
}

void DrivenStep(engine::Rigidbody* body, engine::Transform* fallback, const engine::Vector3& delta) {
    if (body) {
        body->SetPosition(body->position() + delta);
        body->velocity = engine::Vector3::zero;
    } else if (fallback) {
        fallback->SetPosition(fallback->position() + delta);
    }
}

void EndDrivenMove(engine::Rigidbody* body) {
    if (!body) return;
    body->mass = kRestMass;
    body->velocity = engine::Vector3::zero;
}

// ended and dir are held by reference across frames, so the caller's variables must live as long
// as the dash; changing dir turns it midway. If ended already holds at the start, no step is made
// and the body goes straight to its rest mass.
engine::Routine DashUntil(EnemyController& enemy, const bool& ended, const engine::Vector3& dir,
                          float speed) {
    engine::Transform* root = RootOf(enemy);
    BeginDrivenMove(enemy.rigidbody.get());
    while (!ended) {
        DrivenStep(enemy.rigidbody.get(), root, dir * (speed * engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
    EndDrivenMove(enemy.rigidbody.get());
}

engine::Routine ApproachHero(EnemyController& enemy, float reach, float speed, float limit) {
    engine::Transform* root = RootOf(enemy);
    // Without a hero the distance reads 1000, so with any smaller reach the enemy keeps walking
    // forward until limit runs out.
    const auto distance = [root] {
        engine::Vector3 hero;
        return HeroPosition(hero) ? engine::Vector3::Distance(root->position(), hero) : 1000.0f;
    };
    BeginDrivenMove(enemy.rigidbody.get());
    // Both tests come before the step, so an enemy already within reach does not move. The hero's
    // position is read anew each frame, which lets the walk follow a moving hero.
    for (float walked = 0.0f; distance() > reach && walked < limit;) {
        // The turn comes first because the step below uses the root's forward.
        FaceHero(enemy);
        DrivenStep(enemy.rigidbody.get(), root, root->forward() * speed * engine::Time::deltaTime());
        walked += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    EndDrivenMove(enemy.rigidbody.get());
}

bool ChaseAndStop(EnemyController& enemy, float margin) {
    enemy.MoveToPlayer();
    engine::Vector3 hero;
    if (!enemy.enemyStatus || !HeroPosition(hero)) return enemy.canAttack;
    const engine::Vector3 at = RootOf(enemy)->position();
    const float d = engine::Vector3::Distance(engine::Vector3(at.x, 0.0f, at.z), hero);
    // Out of range, the previous canAttack is returned unchanged, not false. With attackRange 5
    // and margin 1, a distance of 4.5 returns here, and one of 4 goes on to the attack test.
    if (d > enemy.enemyStatus->attackRange - margin) return enemy.canAttack;
    enemy.canAttack = enemy.TryAttack();
    if (enemy.canAttack) enemy.StopMoveToPlayer();
    return enemy.canAttack;
}

EnemyStatus* Summon(const engine::Prefab* prefab, const engine::Vector3& at, const SummonStats& stats) {
    engine::GameObject* made = SpawnInRoom(prefab, at);
    EnemyStatus* status = made ? made->GetComponent<EnemyStatus>() : nullptr;
    if (!status) return nullptr;
    status->isSummoned = true;
    BattleStage* game = Stage();
    if (game && stats.stageDamage) status->damage = game->GetSummonEnemyDamage();
    if (game && stats.stageHp) status->maxHp = status->currentHp = game->GetSummonEnemyHp();
    // Comes after the stage's hit points, so a fixed value wins when both are asked for. Maximum
    // and current are set together so that the enemy starts at full health.
    if (stats.fixedHp) status->maxHp = status->currentHp = *stats.fixedHp;
    // Registration follows the numbers, so the stage receives an enemy whose damage and health are
    // already set.
    if (game) game->AddMonster(status);
    if (stats.hideHpBar && status->myHpBar) status->myHpBar->gameObject()->SetActive(false);
    return status;
}

int32_t DrawGuarded(int32_t low, int32_t high, RepeatGuard& guard, int32_t maxRun) {
    int32_t drawn;
    // The guard applies only if the previous value lies in this range and another value exists; a
    // range of one value may repeat without end. With low 0, high 2, maxRun 2 and a record of 1
    // drawn twice, the draw is between 0 and 2.
    if (guard.count >= maxRun && guard.previous >= low && guard.previous <= high && high > low) {
        drawn = DrawExcluding(low, high, {guard.previous});
    } else {
        // The upper bound of the integer Range is exclusive, hence the + 1.
        drawn = engine::Random::Range(low, high + 1);
    }
    if (drawn == guard.previous) {
        ++guard.count;
    } else {
        guard.previous = drawn;
        guard.count = 1;
    }
    return drawn;
}

int32_t DrawExcluding(int32_t low, int32_t high, std::initializer_list<int32_t> excluded) {
    std::vector<int32_t> left;
    for (int32_t v = low; v <= high; ++v)
        if (std::find(excluded.begin(), excluded.end(), v) == excluded.end()) left.push_back(v);
    // low is the answer here even when it is itself excluded, so callers that exclude everything
    // must accept it.
    if (left.empty()) return low;
    return left[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(left.size())))];
}

bool TowerMode() {
    const GameMode mode = BattleStage::Mode();
    return mode == GameMode::Event_Top || mode == GameMode::Event_Top_Path;
}

void SubscribeEvents(EnemyController& enemy, EventHandlers handlers) {
    EnemyAnimationEvent* relay = enemy.animationEvent.get();
    if (!relay) return;
    // The controller's address is the subscription key; UnsubscribeEvents must be given the same
    // controller to remove these handlers.
    if (handlers.attack) relay->AttackFunc.Subscribe(&enemy, std::move(handlers.attack));
    if (handlers.endAttack) relay->EndAttackFunc.Subscribe(&enemy, std::move(handlers.endAttack));
    if (handlers.attack2) relay->AttackFunc2.Subscribe(&enemy, std::move(handlers.attack2));
}

void UnsubscribeEvents(EnemyController& enemy) {
    EnemyAnimationEvent* relay = enemy.animationEvent.get();
    if (!relay) return;
    relay->AttackFunc.Unsubscribe(&enemy);
    relay->EndAttackFunc.Unsubscribe(&enemy);
    relay->AttackFunc2.Unsubscribe(&enemy);
}

engine::Routine HoldWait(EnemyController& enemy, float seconds) {
    // isWait is a plain flag, not a counter: of two overlapping waits, the first to end clears it
    // for both.
    if (enemy.enemyStatus) enemy.enemyStatus->isWait = true;
    co_await engine::WaitForSeconds{seconds};
    if (enemy.enemyStatus) enemy.enemyStatus->isWait = false;
}

engine::Routine AttackRest(EnemyController& enemy, RestIdle idle) {
    if (enemy.enemyStatus && (idle == RestIdle::Always || enemy.enemyStatus->living))
        enemy.enemyStatus->state = CharacterStatus::CharacterState::Idle;
    enemy.EnemyAnimatorControl();
    if (enemy.enemyStatus) enemy.enemyStatus->isWait = true;
    // Read once before the wait, so a change of attackDelay during the rest counts only from the
    // next one.
    const float delay = enemy.attackDelay;
    co_await engine::WaitForSeconds{delay};
    if (enemy.enemyStatus) enemy.enemyStatus->isWait = false;
    // Cleared last, so the attack counts as running through the whole rest.
    enemy.isAttackCoroutine = false;
}

engine::Routine RestAfterShot(EnemyController& enemy, const bool& done, float limit) {
    // The flag is not cleared here. If it is still true from an earlier shot, the wait ends at
    // once and the rest begins early.
    const bool* flag = &done;
    engine::WaitUntil wait([flag] { return *flag; }, limit);
    co_await wait;
    engine::Routine rest = AttackRest(enemy);
    co_await rest;
}

engine::Routine ClipEventAttack(EnemyController& enemy, bool& done, ClipAim aim, float limit) {
    if (enemy.enemyStatus) enemy.enemyStatus->state = CharacterStatus::CharacterState::Attack;
    enemy.EnemyAnimatorControl();
    // Must be cleared before the wait; a true left by the previous attack would end it
    // immediately.
    done = false;
    const bool* flag = &done;
    if (aim == ClipAim::FollowHero) {
        EnemyController* turning = &enemy;
        engine::WaitUntil wait(
            [turning, flag] {
                engine::Vector3 at;
                // The turning is a side effect of the wait's condition and stops once the event
                // has set the flag, which fixes the facing from then on.
                if (!*flag && HeroPosition(at)) turning->SetRotation(at - RootOf(*turning)->position());
                return *flag;
            },
            limit);
        co_await wait;
    } else {
        engine::WaitUntil wait([flag] { return *flag; }, limit);
        co_await wait;
    }
    engine::Routine rest = AttackRest(enemy, RestIdle::WhileLiving);
    co_await rest;
}

namespace {
void EraseLines(const AimedShot& shot) {
    for (const auto& line : shot.lines)
        if (line) line->EraseLine();
}
}  // namespace

engine::Routine AimAndShoot(EnemyController& enemy, AimedShot shot, bool* came, float limit) {
    *shot.aiming = true;
    co_await engine::WaitForSeconds{shot.aimingTime};
    // Being iced or stunned holds back the warning lines, and their time starts in full
    // afterwards. With aimingTime 1.0, drawLineTime 0.5 and ice from 0.8 to 2.0 seconds, the lines
    // show at 2.0 and the clip starts at 2.5.
    while (enemy.enemyStatus && (enemy.enemyStatus->iced || enemy.enemyStatus->stunned))
        co_await engine::NextFrame{};
    *shot.canDrawLine = true;
    co_await engine::WaitForSeconds{shot.drawLineTime};
    *shot.aiming = false;
    *shot.shotDone = false;
    // The clip starts only after aiming and shotDone are cleared: FollowAim then no longer turns
    // the enemy, and the wait below cannot end on an old shot.
    enemy.EnemyAnimatorControl();
    const bool* done = shot.shotDone;
    engine::WaitUntil wait([done] { return *done; }, limit);
    const bool arrived = co_await wait;
    // Only a timeout cleans up here; when the event came, canDrawLine and the lines are left as
    // they are.
    if (!arrived) {
        *shot.canDrawLine = false;
        EraseLines(shot);
    }
    if (came) *came = arrived;
}

engine::Routine AimedShotAttack(EnemyController& enemy, AimedShot shot, RestIdle idle, float limit) {
    enemy.isAttackCoroutine = true;
    FaceHero(enemy);
    // The state is set without calling EnemyAnimatorControl, so the attack clip waits until
    // AimAndShoot has finished aiming. FollowAim needs this state to work during that time.
    if (enemy.enemyStatus) enemy.enemyStatus->state = CharacterStatus::CharacterState::Attack;
    engine::Routine aimed = AimAndShoot(enemy, shot, nullptr, limit);
    co_await aimed;
    engine::Routine rest = AttackRest(enemy, idle);
    co_await rest;
}

void FollowAim(EnemyController& enemy, const AimedShot& shot, int32_t segments,
               const std::function<void()>& turn) {
    EnemyStatus* status = enemy.enemyStatus.get();
    if (!status) return;
    // Runs before the halt and ice tests, so the lines' start keeps up even while turning is
    // suspended, and also between the end of aiming and the shot.
    if (status->state == CharacterStatus::CharacterState::Attack && !*shot.shotDone && *shot.canDrawLine)
        for (const auto& line : shot.lines)
            if (line) line->UpdateLineStartPos();
    if (StageHalted() || status->isWait || status->iced || status->stunned ||
        status->state != CharacterStatus::CharacterState::Attack || !*shot.aiming)
        return;
    // Turning precedes drawing so that the new lines use this frame's facing.
    if (turn)
        turn();
    else
        FaceHero(enemy);
    if (!*shot.canDrawLine) return;
    for (const auto& line : shot.lines) {
        if (!line) continue;
        line->EraseLine();
        line->DrawLine(segments);
    }
}

void Wander(EnemyController& enemy, WanderSpeed speed) {
    if (!enemy.enemyStatus) return;
    if (enemy.enemyStatus->state != CharacterStatus::CharacterState::Move) enemy.NavRandomMove();
    engine::NavMeshAgent* agent = enemy.navMeshAgent.get();
    if (!agent) return;
    // Read after NavRandomMove, so a walk started in this call takes effect in the same frame.
    const engine::Vector3 d = enemy.calcNaviRandomMoveVec3;
    if (speed == WanderSpeed::AsDrawn) {
        // The direction's length scales the speed here: length 2 at agent speed 3 gives 6, where
        // the unit variant gives 3.
        agent->SetVelocity(d * agent->speed);
        return;
    }
    const engine::Vector3 unit = d.magnitude() < 0.00001f ? engine::Vector3::zero : d.normalized();
    agent->SetVelocity(unit * agent->speed);
}

engine::Vector3 WalkAxis(int32_t n) {
    switch (n) {
        case 0:
            return engine::Vector3(1.0f, 0.0f, 0.0f);
        case 1:
            return engine::Vector3(0.0f, 0.0f, 1.0f);
        case 2:
            return engine::Vector3(0.0f, 0.0f, -1.0f);
        default:
            return engine::Vector3(-1.0f, 0.0f, 0.0f);
    }
}

engine::Vector3 DrawFreeAxis(const engine::Vector3& from, int32_t mask, int32_t& drawn) {
    engine::Vector3 dir;
    // The cap keeps a walled-in enemy from looping forever. drawn and the returned direction match
    // on every exit, including the blocked last draw.
    for (int32_t attempt = 0; attempt < 10; ++attempt) {
        drawn = engine::Random::Range(0, 4);
        dir = WalkAxis(drawn);
        if (!engine::Physics::Raycast(from, dir, 2.0f, mask)) break;
    }
    return dir;
}

engine::Vector3 DrawFreeFlatDirection(const engine::Vector3& from) {
    engine::Vector3 pick;
    for (int32_t attempt = 0; attempt < 10; ++attempt) {
        const float x = engine::Random::Range(-2.0f, 2.0f);
        const float z = engine::Random::Range(-2.0f, 2.0f);
        pick = DirTo(engine::Vector3::zero, engine::Vector3(x, 0.0f, z));
        if (!engine::Physics::Raycast(from, pick, 2.0f)) break;
    }
    return pick;
}

engine::Routine TimedWander(EnemyController& enemy, engine::Vector3& dir,
                            std::function<engine::Vector3()> draw, float moveTime,
                            std::optional<float> restTime, WanderEnd end) {
    if (!enemy.enemyStatus) co_return;
    enemy.enemyStatus->state = CharacterStatus::CharacterState::RandomMove;
    const engine::Vector3 pick = draw();
    enemy.EnemyAnimatorControl();
    dir = pick;
    enemy.SetRotation(pick);
    co_await engine::WaitForSeconds{moveTime};
    // The status is tested again because it may have gone during the wait.
    if (!enemy.enemyStatus) co_return;
    // Another state taking over means its owner now controls state and isWait, so neither is
    // touched.
    if (end == WanderEnd::UnlessTakenOver &&
        enemy.enemyStatus->state != CharacterStatus::CharacterState::RandomMove)
        co_return;
    enemy.enemyStatus->state = CharacterStatus::CharacterState::Idle;
    enemy.EnemyAnimatorControl();
    enemy.enemyStatus->isWait = true;
    // Chosen after the walk, so a waitTime changed while moving already counts for this rest.
    const float rest = restTime ? *restTime : enemy.waitTime;
    co_await engine::WaitForSeconds{rest};
    if (enemy.enemyStatus) enemy.enemyStatus->isWait = false;
}

engine::Routine FlatWander(EnemyController& enemy, engine::Vector3& dir, float moveTime) {
    EnemyController* walker = &enemy;
    engine::Routine wander = TimedWander(
        enemy, dir,
        [walker] {
            // The ray starts one unit above the root, not at its base.
            engine::Transform* root = RootOf(*walker);
            return DrawFreeFlatDirection(root->position() + root->up());
        },
        moveTime, std::nullopt, WanderEnd::UnlessTakenOver);
    co_await wander;
}

namespace {
void SetBools(engine::Animator& animator, const auto& bools) {
    for (const ClipBool& b : bools) {
        // The tables' arrays have a fixed size and unused entries keep a null name, so the first
        // null ends the list and anything after it is ignored.
        if (!b.name) break;
        animator.SetBool(b.name, b.on);
    }
}
}  // namespace

std::optional<CharacterStatus::CharacterState> AnimateByState(EnemyController& enemy,
                                                              std::span<const StateClip> table,
                                                              const ClipStep& step) {
    engine::Animator* animator = enemy.animator.get();
    if (!animator || !enemy.enemyStatus) return std::nullopt;
    // Copied before step runs: if step changes the enemy's state, the later bools and the returned
    // value still belong to the state that was played.
    const CharacterStatus::CharacterState state = enemy.enemyStatus->state;
    for (const StateClip& row : table) {
        if (row.state != state) continue;
        SetBools(*animator, row.bools);
        if (step) step(state);
        SetBools(*animator, row.after);
        break;
    }
    return state;
}

}  // namespace roster
