/*
 * Runs the attack cycles of five walking bosses and of the dragon that one of them summons.
 * AttackCoroutine stores a numbered pattern in randomNum, shows a warning where the pattern has
 * one, sets the character state and lets EnemyAnimatorControl turn state and pattern into an
 * animator trigger. Animation events, bound by name at the end, then call the methods that hit,
 * spawn or move. EndAttackAni closes the attack once, guarded by ended_, clears what is left on
 * screen and starts the rest. ended_ must be false before an attack can be closed, and randomNum
 * must keep its value until then, because the clean-up reads it. The dragon keeps its own timer
 * and its own endAttackAni flag, which the summoning boss also reads.
 */
#include "game/enemies/chapters_7_8/chapter8_bosses.h"

#include <cmath>
#include <optional>

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/chapters_7_8/boss_clip.h"
#include "game/enemies/chapters_7_8/clip_watch.h"
#include "game/enemies/framework/enemy_attack_collider.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/demon_boss_spawn_bullet.h"
#include "game/enemies/projectiles/dragon_boss_bullet.h"
#include "game/enemies/projectiles/hat_ghoul_boss_plus_bullet.h"
#include "game/enemies/projectiles/hat_guoul_boss_reflect_bullet.h"
#include "game/enemies/projectiles/ice_explosion_bullet.h"
#include "game/enemies/projectiles/lich_king_boss_chain_bullet.h"
#include "game/enemies/projectiles/lich_king_boss_warning_bullet.h"
#include "game/enemies/projectiles/remain_guided_bullet.h"
#include "game/foundation/sound/sound_manager.h"

namespace {

using State = CharacterStatus::CharacterState;

// Frames a leap waits for a frame whose time is above 0 before it gives up (a paused world).
constexpr int32_t kFrameTimeWaitLimit = 600;

void PlayMoveNumber(int32_t n) {
    if (SoundManager::instance) SoundManager::instance->PlayEnemyMove(n);
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Gives 1000 when there is no hero position, so the close-range hit tests fail, while the tests
// that decide on an approach see a hero far away. The distance includes height.
float HeroDistance(EnemyController& enemy) {
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) return 1000.0f;
    return engine::Vector3::Distance(roster::RootOf(enemy)->position(), hero);
}

// EnemyAnimatorControl sets attack triggers only for the Attack state, so this has to run before
// it.
void Hold(EnemyController& enemy) {
    if (!enemy.enemyStatus) return;
    enemy.enemyStatus->state = State::Attack;
    enemy.enemyStatus->isWait = true;
}

// The point `ahead` units before the boss and `up` units up.
engine::Vector3 Ahead(EnemyController& enemy, float ahead, float up) {
    engine::Transform* root = roster::RootOf(enemy);
    return root->position() + root->forward() * ahead + engine::Vector3(0.0f, up, 0.0f);
}

}  // namespace

// ---- Chapter8Boss ----

void Chapter8Boss::BeginClip() {
    // Cleared before the watch starts: while ended_ is true, EndAttackAni returns at once and the
    // new attack could not be closed.
    ended_ = false;
    StartCoroutine(chapter7::WatchClipEvent(
        ended_, [this] { EndAttackAni(); }, chapter7::kBossClipLimit));
}

// Both the clip's own event and the watch started in BeginClip can arrive here. Whichever comes
// first closes the attack, and the later one finds ended_ true, so a single rest is started for
// each clip.
void Chapter8Boss::EndAttackAni() {
    if (ended_) return;
    ended_ = true;
    // Dispatches to the derived class, which knows its own warnings and effects.
    HideLeftovers();
    StartCoroutine(roster::AttackRest(*this));
}

// ---- CyclopsBossController ----

void CyclopsBossController::PatternRange(float d, int32_t& low, int32_t& high) {
    // d is a squared distance and must be compared with a squared limit. Far away the bounds are 0
    // and 1, close up they are 1 and 2, so the leap (0) is kept for a distant hero and the spin
    // (2) for a near one, while the normal attack (1) fits both.
    low = d > kFarSquared ? 0 : 1;
    high = low + 1;
}

// Turns the leap's duration into a whole number of frames at the current frame rate. A frame of
// 1/60 s gives 60 frames a second, which is then multiplied by kLeapTime. Zero, negative or NaN
// time gives 0 steps, and so does a frame longer than two seconds, whose rate rounds to 0.
int32_t CyclopsBossController::LeapSteps(float frameTime) {
    if (!(frameTime > 0.0f)) return 0;
    const float frames = engine::Mathf::Round(1.0f / frameTime);
    // The small subtraction absorbs floating-point error before rounding up: a product of 30.00001
    // gives 30 steps, not 31, while 30.5 still gives 31.
    return static_cast<int32_t>(std::ceil(frames * kLeapTime - 1e-4f));
}

void CyclopsBossController::Start() {
    BossStartDelay();
    attackDelay = chapter7::PlayerAttackClass() == 1 ? 1.5f : 1.0f;
}

// Patterns 1 and 2 share the first branch, which warns, waits and starts the clip. Pattern 0, the
// leap, falls through to the second half, where direction and length are fixed before the aiming
// time, so the hero can move away from the chosen spot.
engine::Routine CyclopsBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    engine::Transform* root = roster::RootOf(*this);
    engine::Vector3 hero;
    // With no hero, a point ten units ahead stands in, so the distance and direction below remain
    // defined.
    if (!roster::HeroPosition(hero)) hero = root->position() + root->forward() * 10.0f;
    tempDis = (hero - root->position()).sqrMagnitude();
    int32_t low = 0, high = 0;
    PatternRange(tempDis, low, high);
    randomNum = roster::DrawGuarded(low, high, guard);
    if (randomNum != 0) {
        Show(randomNum == 1 ? normalAttackWarning : spinhWarning, true);
        roster::PlayWarningCircle();
        co_await engine::WaitForSeconds{warningDelay};
        Hold(*this);
        BeginClip();
        EnemyAnimatorControl();
        co_await engine::NextFrame{};
        co_return;
    }
    // tempDis is squared, hence the root. The leap stops three units short of where the hero
    // stood: a hero 10 units away gives a leap of 7.
    jumpAttackDis = std::sqrt(tempDis) - 3.0f;
    jumpDir = roster::DirTo(root->position(), hero);
    // This position only places the mark; the movement itself uses jumpDir and jumpAttackDis. The
    // height is overwritten on the next line, so it does not depend on the boss's own height.
    jumpAttackPos = root->position() + jumpDir * jumpAttackDis + engine::Vector3(0.03f, 0.0f, 0.03f);
    jumpAttackPos.y = 0.03f;
    if (jumpAttackMark) {
        jumpAttackMark->transform()->SetPosition(jumpAttackPos + root->forward() * 5.5f);
        jumpAttackMark->SetActive(true);
    }
    roster::PlayWarningCircle();
    co_await engine::WaitForSeconds{jumpAttackAimingTime};
    if (enemyStatus) {
        enemyStatus->state = State::Jump;
        // Lasts until HideLeftovers takes it back for pattern 0, so a leap has to be closed
        // through EndAttackAni to become vulnerable again.
        enemyStatus->isInvincibility = true;
        enemyStatus->SetOutLineEffect(1);
    }
    BeginClip();
    EnemyAnimatorControl();
    co_await engine::NextFrame{};
}

// randomNum is tested only in the Attack state. The leap has a state of its own, Jump, and needs
// no pattern number here.
void CyclopsBossController::EnemyAnimatorControl() {
    const std::optional<State> state = roster::AnimateByState(*this, roster::kWalkingBossClips);
    if (state == State::Attack) {
        if (randomNum == 2) {
            Show(spinhWarning, false);
            animator->SetTrigger("SpinDash");
        } else if (randomNum == 1) {
            Show(normalAttackWarning, false);
            animator->SetTrigger("NormalAttack");
        }
    } else if (state == State::Jump) {
        animator->SetTrigger("JumpAttack");
        animator->SetBool("Idle", false);
    }
}

void CyclopsBossController::StartJumpAttack() {
    // Reset before the coroutine starts, since both of its loops stop on this flag.
    isEndJump = false;
    StartCoroutine(LeapCoroutine());
}

// Moves the boss along the direction fixed while aiming, in equal steps of one per frame.
// JumpAttack or EndAttackAni ends it early by raising isEndJump.
engine::Routine CyclopsBossController::LeapCoroutine() {
    PlayMoveNumber(18);
    Show(jumpAttackMark, false);
    // The step count comes from one frame's time; a frame of time 0 (a paused world) says nothing about the
    // frame rate, so the leap waits for one that does.
    int32_t waited = 0;
    while (!(engine::Time::deltaTime() > 0.0f) && !isEndJump && waited++ < kFrameTimeWaitLimit)
        co_await engine::NextFrame{};
    const int32_t steps = LeapSteps(engine::Time::deltaTime());
    // Leaves before BeginDrivenMove, so no driven move is opened that would then need closing.
    // This is also the way out when the wait above gave up or the leap was ended during it.
    if (steps <= 0) co_return;
    // The whole distance is shared out evenly: 7 units over 35 steps is 0.2 units a frame. If the
    // frame rate changes during the leap, its duration changes but its length does not.
    const float step = jumpAttackDis / static_cast<float>(steps);
    engine::Transform* root = roster::RootOf(*this);
    roster::BeginDrivenMove(rigidbody.get());
    for (int32_t made = 0; made < steps && !isEndJump; ++made) {
        roster::DrivenStep(rigidbody.get(), root, jumpDir * step);
        co_await engine::NextFrame{};
    }
    // Reached both after the last step and after an early stop, so each BeginDrivenMove above is
    // matched.
    roster::EndDrivenMove(rigidbody.get());
}

// The landing. It stops any steps still to come before measuring the hit, then tests a circle of
// 2.8 units around the effect, or around the boss when there is no effect.
void CyclopsBossController::JumpAttack() {
    roster::CameraShake();
    isEndJump = true;
    Show(jumpAttackEffect, true);
    const engine::Vector3 at =
        jumpAttackEffect ? jumpAttackEffect->transform()->position() : roster::RootOf(*this)->position();
    if (enemyStatus && roster::HeroWithin(at, 2.8f))
        roster::HitHero(enemyStatus->enemyType, enemyStatus->damage, -1);
    if (enemyStatus && enemyStatus->myCollider) enemyStatus->myCollider->SetEnabled(true);
    roster::PlayAttackNumber(64);
}

// Hits the hero directly inside the cone in front, then sends out a fan of slashes, so the attack
// also reaches beyond the cone.
void CyclopsBossController::NormalAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackNumber(19);
    if (roster::HeroInCone(*this, 0.0f, 6.0f)) roster::HitHero(*enemyStatus);
    engine::Transform* root = roster::RootOf(*this);
    // Two fans are possible: five slower slashes at speed 1.0 spread over 40 degrees in all, or
    // three faster ones at 1.5 spread over 90 degrees.
    const bool five = engine::Random::Range(0, 2) == 1;
    const float fiveTurns[] = {0.0f, -10.0f, 10.0f, -20.0f, 20.0f};
    const float threeTurns[] = {0.0f, -45.0f, 45.0f};
    const float* turns = five ? fiveTurns : threeTurns;
    const int32_t count = five ? 5 : 3;
    for (int32_t i = 0; i < count; ++i) {
        engine::GameObject* made =
            roster::Spawn(slashBulletPrefab, Ahead(*this, 3.0f, 1.75f), root->rotation());
        TempBullet* b = made ? made->GetComponent<TempBullet>() : nullptr;
        // A missing prefab or one without a TempBullet skips this slash only; the rest of the fan
        // is still made.
        if (!b) continue;
        b->damage = enemyStatus->damage;
        b->enemyType = 1;
        b->SetSpeed(five ? 1.0f : 1.5f);
        b->UpdateDir(roster::TurnY(root->forward(), turns[i]));
        // Overwritten on each pass, so after the loop it holds the last slash that was set up.
        tempBullet = b;
    }
    Show(normalAttackEffect, true);
}

void CyclopsBossController::SpinAttack() {
    Show(spinEffect, true);
    if (enemyStatus && HeroDistance(*this) < 6.0f) roster::HitHero(*enemyStatus);
    roster::PlayAttackNumber(80);
}

// The end flag is lowered before the dash starts; a flag left raised by the previous EndSpinDash
// or EndAttackAni would mean the dash is already over.
void CyclopsBossController::StartSpinDash() {
    Show(spinEffect, false);
    PlayMoveNumber(19);
    isEndSpinDash = false;
    StartCoroutine(SpinDashCoroutine());
}

// Contains no co_await, so it is an ordinary function that runs at the call and hands back the
// routine of DashUntil. The direction is therefore taken once, at the start of the dash, and
// EndSpinDash raises the flag that is passed along.
engine::Routine CyclopsBossController::SpinDashCoroutine() {
    engine::Transform* root = roster::RootOf(*this);
    spinDashDir = root->forward();
    return roster::DashUntil(*this, isEndSpinDash, spinDashDir, kSpinDashSpeed);
}

void CyclopsBossController::EndSpinDash() {
    isEndSpinDash = true;
    Show(spinEffect, false);
}

void CyclopsBossController::SplashAttack() {
    roster::CameraShake();
    Show(splashEffect, true);
    if (enemyStatus && HeroDistance(*this) < 4.0f) roster::HitHero(*enemyStatus);
    roster::PlayAttackNumber(64);
}

// Repeats the base class check because the lines below run before the base method; without it a
// second call would touch the movement flags and the effect again.
void CyclopsBossController::EndAttackAni() {
    if (ended_) return;
    // A clip cut short leaves no move running.
    isEndJump = true;
    isEndSpinDash = true;
    Show(jumpAttackEffect, false);
    Chapter8Boss::EndAttackAni();
}

void CyclopsBossController::HideLeftovers() {
    Show(jumpAttackMark, false);
    Show(normalAttackWarning, false);
    Show(spinhWarning, false);
    Show(spinEffect, false);
    // The effects are hidden by pattern, so randomNum must still be that of the attack being
    // closed. The warnings above are hidden whatever the pattern was.
    if (randomNum == 2) Show(splashEffect, false);
    if (randomNum == 1) Show(normalAttackEffect, false);
    if (randomNum == 0 && enemyStatus) {
        enemyStatus->isInvincibility = false;
        enemyStatus->ResetOutLineEffect();
    }
}

// ---- DemonBossController ----

int32_t DemonBossController::SafeZone(const std::vector<engine::Vector3>& zones, const engine::Vector3& hero,
                                      int32_t previous) {
    int32_t best = previous;
    float farthest = 0.0f;
    for (size_t i = 0; i < zones.size(); ++i) {
        const float d = (zones[i] - hero).sqrMagnitude();
        if (d > farthest) {
            farthest = d;
            best = static_cast<int32_t>(i);
        }
    }
    return best;
}

// The rectangle lies along the world x and z axes and does not turn with the boss. Its edges count
// as inside, and height is ignored.
bool DemonBossController::InSafeRect(const engine::Vector3& zone, const engine::Vector3& hero) {
    return std::fabs(hero.x - zone.x) <= kSafeHalfX && std::fabs(hero.z - zone.z) <= kSafeHalfZ;
}

void DemonBossController::Start() {
    BossStartDelay();
    attackDelay = chapter7::PlayerAttackClass() == 1 ? 1.5f : 1.0f;
    if (myBreathe && enemyStatus) myBreathe->Init(enemyStatus->damage, 1, 1);
}

// Alternates runs of attacks with a walk. After a walk the counter is 0; with ranMoveValue at 4,
// the next four calls attack and the fifth walks and draws a new length. The test is for equality,
// so the counter must go up by exactly one per attack.
engine::Routine DemonBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    if (ranMoveCnt == ranMoveValue) {
        ranMoveValue = engine::Random::Range(3, 6);
        ranMoveCnt = 0;
        // The walk does not use BeginClip, so the flag is cleared here; otherwise the EndAttackAni
        // at the end of the walk would return at once and no rest would follow.
        ended_ = false;
        StartCoroutine(MoveToPlayerCoroutine());
        co_return;
    }
    ++ranMoveCnt;
    roster::FaceHero(*this);
    randomNum = roster::DrawGuarded(0, 2, guard);
    if (randomNum == 1) {
        StartSmashAttack();
        co_await engine::WaitForSeconds{warningDelay};
        // Hiding a warning leaves its transform in place, and SmashAttack still reads the position
        // of the safe one.
        for (size_t i = 0; i < smashWarnings.size(); ++i) Show(smashWarnings[i], false);
    }
    Hold(*this);
    BeginClip();
    EnemyAnimatorControl();
    co_await engine::NextFrame{};
}

void DemonBossController::EnemyAnimatorControl() {
    // An empty result also compares unequal to Attack, so this line covers both having no state
    // and being in another one.
    if (roster::AnimateByState(*this, roster::kWalkingBossClips) != State::Attack) return;
    if (randomNum == 2) animator->SetTrigger("SpawnAttack");
    if (randomNum == 1) animator->SetTrigger("SmashAttack");
    if (randomNum == 0) {
        Show(startBreatheEffect, true);
        animator->SetTrigger("BreathAttack");
    }
}

// Chooses the safe zone and lights the warnings of all the others. The choice is kept in smashIdx,
// so that SmashAttack later spares the same zone the player was shown.
void DemonBossController::StartSmashAttack() {
    std::vector<engine::Vector3> zones;
    // A missing warning still adds an entry, at the origin, so that an index into zones stays an
    // index into smashWarnings and smashEffects.
    for (const auto& w : smashWarnings)
        zones.push_back(w ? w->transform()->position() : engine::Vector3::zero);
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) hero = roster::RootOf(*this)->position();
    smashIdx = SafeZone(zones, hero, smashIdx);
    for (size_t i = 0; i < smashWarnings.size(); ++i)
        Show(smashWarnings[i], static_cast<int32_t>(i) != smashIdx);
    roster::PlayWarningCircle();
}

// Uses the zone chosen at the warning but the hero's position at the moment of impact. Everything
// outside the safe rectangle is hit, not only the area under the effects.
void DemonBossController::SmashAttack() {
    for (size_t i = 0; i < smashEffects.size(); ++i)
        Show(smashEffects[i], static_cast<int32_t>(i) != smashIdx);
    engine::Vector3 hero;
    // The order matters: the index is checked before it is used, the warning before its position
    // is read, and HeroPosition fills hero before InSafeRect looks at it. If one of the first
    // conditions fails, nothing counts as safe.
    const bool safe = smashIdx >= 0 && static_cast<size_t>(smashIdx) < smashWarnings.size() &&
                      smashWarnings[static_cast<size_t>(smashIdx)] && roster::HeroPosition(hero) &&
                      InSafeRect(smashWarnings[static_cast<size_t>(smashIdx)]->transform()->position(), hero);
    if (!safe && enemyStatus) roster::HitHero(1, enemyStatus->damage, 1);
    roster::PlayAttackNumber(64);
}

// Damage comes from the collider, not from a distance test here. EndBreatheAttack switches it off
// again, and EndAttackAni does the same for a clip that is closed before that event.
void DemonBossController::StartBreathAttack() {
    if (breatheCollider) breatheCollider->SetEnabled(true);
    Show(breatheEffect, true);
    roster::PlayAttackNumber(85);
}

void DemonBossController::EndBreatheAttack() {
    if (breatheCollider) breatheCollider->SetEnabled(false);
    Show(startBreatheEffect, false);
}

// The orb gets its direction once, from where the boss faces at this moment.
void DemonBossController::SpawnBulletAttack() {
    if (!enemyStatus) return;
    engine::GameObject* made = roster::Spawn(spawnBulletPrefab, Ahead(*this, 1.0f, 1.0f));
    if (DemonBossSpawnBullet* orb = made ? made->GetComponent<DemonBossSpawnBullet>() : nullptr)
        orb->Init(roster::RootOf(*this)->forward(), enemyStatus->damage);
    PlayMoveNumber(19);
}

// Walks to a random point in the room; the hero's position plays no part. The walk ends within one
// unit of the point, at kWalkLimit, or when ended_ becomes true, and then goes through
// EndAttackAni like an attack.
engine::Routine DemonBossController::MoveToPlayerCoroutine() {
    engine::Transform* root = roster::RootOf(*this);
    StageInfo* room = roster::CurrentRoom();
    // Without a current room, the point is drawn around the boss itself.
    const engine::Vector3 centre = room ? room->transform()->position() : root->position();
    // Looks for a point worth walking to: the squared distance must be over 6, about 2.45 units.
    // After 100 failed draws the last point is used, so the search cannot hang.
    for (int32_t i = 0; i < 100; ++i) {
        calcVec =
            engine::Vector3(engine::Random::Range(-5.0f, 5.0f), 0.0f, engine::Random::Range(-8.0f, 8.0f));
        ranMovePos = centre + calcVec;
        if ((ranMovePos - root->position()).sqrMagnitude() > 6.0f) break;
    }
    if (enemyStatus) enemyStatus->state = State::Move;
    EnemyAnimatorControl();
    roster::BeginDrivenMove(rigidbody.get());
    // A walk that a wall or the room's edge keeps from its target ends after the limit.
    float walked = 0.0f;
    while (walked < kWalkLimit && !ended_) {
        // The target is put at the boss's own height, so a difference in height counts neither
        // towards the remaining distance nor towards the facing.
        const engine::Vector3 flat(ranMovePos.x, root->position().y, ranMovePos.z);
        if (engine::Vector3::Distance(root->position(), flat) <= 1.0f) break;
        // Must come before the step, which moves along the forward direction just set.
        SetRotation(roster::Flat(flat - root->position()));
        roster::DrivenStep(rigidbody.get(), root, root->forward() * kWalkSpeed * engine::Time::deltaTime());
        // Counts game time, so frames with a delta of 0 neither move the boss nor use up the
        // limit.
        walked += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    roster::EndDrivenMove(rigidbody.get());
    // If something else has already closed the move, ended_ is true and this call does nothing, so
    // no second rest starts.
    EndAttackAni();
}

void DemonBossController::EndAttackAni() {
    if (ended_) return;
    if (randomNum == 0) Show(breatheEffect, false);
    if (breatheCollider) breatheCollider->SetEnabled(false);
    Chapter8Boss::EndAttackAni();
}

// The warnings and effects handled here belong to the smash alone, so the other patterns have
// nothing to clear.
void DemonBossController::HideLeftovers() {
    if (randomNum != 1) return;
    for (const auto& w : smashWarnings) Show(w, false);
    for (const auto& e : smashEffects) Show(e, false);
}

// ---- HatGhoulBossController ----

void HatGhoulBossController::Start() {
    BossStartDelay();
    attackDelay = chapter7::PlayerAttackClass() == 1 ? 1.0f : 0.5f;
}

// A swipe drawn while the hero is out of reach is handed to MoveToPlayerCoroutine, which gives the
// warning and starts the clip itself. That is why this routine returns instead of going on to
// Hold.
engine::Routine HatGhoulBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    randomNum = roster::DrawGuarded(0, 2, guard);
    if (randomNum == 1 && HeroDistance(*this) > kSwipeReach) {
        ended_ = false;
        StartCoroutine(MoveToPlayerCoroutine());
        co_await engine::NextFrame{};
        co_return;
    }
    if (randomNum == 1) {
        Show(normalWarning, true);
        roster::PlayWarningCircle();
        co_await engine::WaitForSeconds{warningDelay};
    }
    Hold(*this);
    BeginClip();
    EnemyAnimatorControl();
    co_await engine::NextFrame{};
}

// Approach, warning and swipe in one routine. Each change of state is followed by
// EnemyAnimatorControl, because the state alone does not change the clip: Move for the approach,
// Idle while the warning shows, Attack for the swipe.
engine::Routine HatGhoulBossController::MoveToPlayerCoroutine() {
    if (enemyStatus) enemyStatus->state = State::Move;
    EnemyAnimatorControl();
    engine::Routine approach = roster::ApproachHero(*this, kSwipeReach, kApproachSpeed, kApproachLimit);
    co_await approach;
    Show(normalWarning, true);
    roster::PlayWarningCircle();
    if (enemyStatus) enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    co_await engine::WaitForSeconds{warningDelay};
    if (enemyStatus) enemyStatus->state = State::Attack;
    // The clip's time limit starts only now, so neither the approach nor the warning counts
    // against it.
    BeginClip();
    EnemyAnimatorControl();
    if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
}

void HatGhoulBossController::EnemyAnimatorControl() {
    if (roster::AnimateByState(*this, roster::kWalkingBossClips) != State::Attack) return;
    if (randomNum == 2) {
        // The bombs are launched here and not by an animation event, so they leave at the same
        // moment the trigger is set.
        PlusBulletAttack();
        animator->SetTrigger("PlusAttack");
    } else if (randomNum == 1) {
        animator->SetTrigger("NormalAttack");
    } else {
        animator->SetTrigger("ReflectAttack");
    }
}

// Throws four bombs at points three units from the hero, one in each quarter turn, so they
// surround the hero without bunching on one side. The third, for example, gets an angle between
// 180 and 270 degrees, measured from world forward and not from the boss's facing.
void HatGhoulBossController::PlusBulletAttack() {
    if (!enemyStatus) return;
    engine::Vector3 hero;
    // The position is read once, before the loop, so all four bombs are placed around the same
    // centre.
    if (!roster::HeroPosition(hero)) hero = Ahead(*this, 5.0f, 0.0f);
    for (int32_t quarter = 0; quarter < 4; ++quarter) {
        engine::GameObject* made = roster::Spawn(plusBulletPrefab, Ahead(*this, 2.0f, 1.0f));
        const float angle = engine::Random::Range(90.0f * static_cast<float>(quarter),
                                                  90.0f * static_cast<float>(quarter + 1));
        calcVec = roster::TurnY(engine::Vector3::forward, angle);
        if (HatGhoulBossPlusBullet* bomb = made ? made->GetComponent<HatGhoulBossPlusBullet>() : nullptr) {
            bomb->InitBomb(hero + calcVec * 3.0f, enemyStatus->damage);
            tempPlusBullet = bomb;
        }
    }
    roster::PlayWarningCircle();
}

// Fires three bullets, one straight ahead and one 45 degrees to each side.
void HatGhoulBossController::ReflectAttack() {
    if (!enemyStatus) return;
    engine::Transform* root = roster::RootOf(*this);
    for (const float turn : {0.0f, -45.0f, 45.0f}) {
        engine::GameObject* made = roster::Spawn(reflectBulletPrefab, Ahead(*this, 2.0f, 1.0f));
        if (HatGuoulBossReflectBullet* b = made ? made->GetComponent<HatGuoulBossReflectBullet>() : nullptr) {
            b->Init(roster::TurnY(root->forward(), turn), enemyStatus->damage);
            tempReflectBullet = b;
        }
    }
    PlayMoveNumber(19);
}

void HatGhoulBossController::NormalAttack() {
    Show(normalEffect, true);
    Show(normalWarning, false);
    if (enemyStatus && roster::HeroInCone(*this, 0.0f, 6.0f)) roster::HitHero(*enemyStatus);
    PlayMoveNumber(19);
}

void HatGhoulBossController::LookPlayer() {
    roster::FaceHero(*this);
}

void HatGhoulBossController::StartDash() {
    // Set before the coroutine starts, because its loop runs only while this is true.
    isDash = true;
    StartCoroutine(LungeCoroutine());
    PlayMoveNumber(11);
}

// Drives the boss forward at 25 units a second with a lowered mass. The forward direction is read
// anew each frame, so a LookPlayer during the lunge bends its path. The frame cap ends the loop if
// EndDash never comes; the mass is put back by EndDash, not here.
engine::Routine HatGhoulBossController::LungeCoroutine() {
    if (rigidbody) rigidbody->mass = 1.0f;
    engine::Transform* root = roster::RootOf(*this);
    for (int32_t frame = 0; isDash && frame <= 1000; ++frame) {
        roster::DrivenStep(rigidbody.get(), root, root->forward() * 25.0f * engine::Time::deltaTime());
        co_await engine::NextFrame{};
    }
}

void HatGhoulBossController::EndDash() {
    if (rigidbody) rigidbody->mass = roster::kRestMass;
    isDash = false;
}

void HatGhoulBossController::PlayAttackSound() {
    PlayMoveNumber(19);
}

void HatGhoulBossController::EndAttackAni() {
    if (ended_) return;
    // Closes a lunge whose EndDash event did not arrive, which stops the loop and restores the
    // resting mass.
    if (isDash) EndDash();
    Show(normalEffect, false);
    Chapter8Boss::EndAttackAni();
}

void HatGhoulBossController::HideLeftovers() {
    Show(normalWarning, false);
}

// ---- LichKingBossDragon ----

void LichKingBossDragon::Init(int32_t damge) {
    damage = damge;
    for (const auto& c : breatheColliders)
        if (c) c->Init(damage, 1, 1);
    gameObject()->SetActive(true);
}

// Fires on a timer that runs only while the dragon is idle, that is while endAttackAni is true.
// Once more than three seconds have gathered, it starts the normal attack and lowers the flag; the
// clip's EndAttackAni event raises it again and the count restarts from 0.
void LichKingBossDragon::Update() {
    if (!endAttackAni) return;
    calcTime += engine::Time::deltaTime();
    if (calcTime <= 3.0f) return;
    if (myAnimator) myAnimator->SetTrigger("NormalAttack");
    calcTime = 0.0f;
    endAttackAni = false;
    roster::PlayAttackNumber(4);
}

void LichKingBossDragon::NormalAttack() {
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) return;
    // Aims at a fixed height of 1 whatever the hero's own height, so a jump does not pull the shot
    // upwards.
    calcVec3 = engine::Vector3(hero.x, 1.0f, hero.z);
    const engine::Vector3 from = spawnPos ? spawnPos->position() : transform()->position();
    engine::GameObject* made = roster::Spawn(normalBulletPrefab, from);
    if (DragonBossBullet* b = made ? made->GetComponent<DragonBossBullet>() : nullptr)
        b->InitBullet(damage, roster::DirTo(from, calcVec3), 2);
}

// Called by the summoning boss. Lowering the flag stops Update's timer, so no normal attack is
// triggered during the breath. Time already counted is kept and continues afterwards.
void LichKingBossDragon::BreatheAttack() {
    endAttackAni = false;
    if (myAnimator) myAnimator->SetTrigger("BreatheAttack");
}

void LichKingBossDragon::StartBreatheAttack() {
    for (const auto& c : breatheColliders)
        if (c) c->gameObject()->SetActive(true);
    Show(breatheEffect, true);
    roster::PlayAttackNumber(85);
}

// Ends the damage only; the visible breath stays until EndAttackAni hides it.
void LichKingBossDragon::EndBreathAttack() {
    for (const auto& c : breatheColliders)
        if (c) c->gameObject()->SetActive(false);
}

void LichKingBossDragon::EndAttackAni() {
    endAttackAni = true;
    Show(breatheEffect, false);
}

// ---- LichKingBossController ----

void LichKingBossController::Start() {
    BossStartDelay();
}

// Draws among the three ordinary patterns, 0 to 2. The summons (4) and the breath (3) are not
// drawn but set by the counters in AttackCoroutine.
int32_t LichKingBossController::EverydayChoice() {
    return roster::DrawGuarded(0, 2, guard);
}

engine::Routine LichKingBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    if (!isOnBornDragon) {
        // Counts down to the summons: starting from 3, two ordinary attacks come first and the
        // third call summons. The flag then keeps this branch from running again.
        --bornDragonCnt;
        if (bornDragonCnt <= 0) {
            isOnBornDragon = true;
            randomNum = 4;
        } else {
            randomNum = EverydayChoice();
        }
    } else {
        // The breath needs both enough turns and an idle dragon. While the dragon is busy the
        // count goes on rising, so the breath comes on the first later turn that finds it idle.
        if (breatheCnt >= 5 && bornDragon && bornDragon->endAttackAni) {
            breatheCnt = 0;
            randomNum = 3;
            guard.count = 0;
        } else {
            randomNum = EverydayChoice();
        }
        // Also runs on the breath turn itself, which therefore leaves the count at 1. Four
        // ordinary turns bring it to 5, and the next one can breathe again.
        ++breatheCnt;
    }
    Hold(*this);
    BeginClip();
    EnemyAnimatorControl();
    co_await engine::NextFrame{};
}

void LichKingBossController::EnemyAnimatorControl() {
    if (roster::AnimateByState(*this, roster::kWalkingBossClips) != State::Attack) return;
    switch (randomNum) {
        case 0:
            // The bolts come from a coroutine with its own waits, not from an animation event, so
            // their rhythm does not depend on the clip.
            StartCoroutine(SpawnWarningBulletCoroutine());
            animator->SetTrigger("WarningAttack");
            break;
        case 1: {
            engine::Vector3 hero;
            if (!roster::HeroPosition(hero)) hero = roster::RootOf(*this)->position();
            // Fixes the spot where the hero stands now. ChainAttack strikes there later, so the
            // time between the trigger and that event is the hero's chance to leave.
            calcVec = engine::Vector3(hero.x, 0.03f, hero.z);
            if (chainWarning) {
                chainWarning->transform()->SetPosition(calcVec);
                chainWarning->SetActive(true);
            }
            animator->SetTrigger("ChainAttack");
            roster::PlayWarningCircle();
            break;
        }
        case 2:
            animator->SetTrigger("CircleAttack");
            break;
        case 3:
            Show(breatheWarning, true);
            animator->SetTrigger("BreatheAttack");
            roster::PlayWarningCircle();
            break;
        case 4:
            animator->SetTrigger("CallDragon");
            break;
        default:
            break;
    }
}

// Lays two rows of bolts one after the other. The first runs from its start towards world +x and
// the second from its own start towards -x: the third bolt of the second row (i = 2) lies two
// spacings to the left. A missing start point falls back to the boss's position.
engine::Routine LichKingBossController::SpawnWarningBulletCoroutine() {
    for (int32_t row = 0; row < 2; ++row) {
        const engine::Ref<engine::Transform>& start =
            row == 0 ? warningBulletSpawnPos : warningBulletSpawnPos2;
        const engine::Vector3 from = start ? start->position() : roster::RootOf(*this)->position();
        const float sign = row == 0 ? 1.0f : -1.0f;
        for (int32_t i = 0; i < kRowBolts; ++i) {
            const engine::Vector3 at =
                from + engine::Vector3::right * (sign * static_cast<float>(i) * kRowSpacing);
            engine::GameObject* made = roster::Spawn(warningBulletPrefab, at);
            if (LichKingBossWarningBullet* b =
                    made ? made->GetComponent<LichKingBossWarningBullet>() : nullptr)
                b->Init(enemyStatus ? enemyStatus->damage : 0);
            co_await engine::WaitForSeconds{warningBulletSpawnDeay};
        }
        PlayMoveNumber(19);
        const float pause = row == 0 ? warningBulletSpawnDeay2 : 2.5f;
        co_await engine::WaitForSeconds{pause};
    }
}

// Strikes where the mark was laid, not where the hero is now. calcVec holds the same point and
// serves when there is no mark object.
void LichKingBossController::ChainAttack() {
    Show(chainWarning, false);
    const engine::Vector3 at = chainWarning ? chainWarning->transform()->position() : calcVec;
    engine::GameObject* made = roster::Spawn(chainAttackPrefab, at);
    if (LichKingBossChainBullet* b = made ? made->GetComponent<LichKingBossChainBullet>() : nullptr)
        b->Init(at, enemyStatus ? enemyStatus->damage : 0);
    roster::PlayAttackNumber(76);
}

void LichKingBossController::CirclaAttack() {
    if (!enemyStatus) return;
    engine::Transform* root = roster::RootOf(*this);
    for (const float turn : {0.0f, 45.0f, -45.0f})
        roster::ShootTempBullet(circleBulletPrefab, Ahead(*this, 2.0f, 0.0f),
                                roster::TurnY(root->forward(), turn), 0.7f, *enemyStatus);
    PlayMoveNumber(19);
}

// Init also activates the dragon, and the damage it gets is the boss's value at this moment; later
// changes are not passed on.
void LichKingBossController::CallBornDragon() {
    if (bornDragon) bornDragon->Init(enemyStatus ? enemyStatus->damage : 0);
    if (SoundManager::instance) SoundManager::instance->PlayRaidBossAttack(11);
}

void LichKingBossController::BreatheAttack() {
    Show(breatheWarning, false);
    if (bornDragon) bornDragon->BreatheAttack();
}

// Replaces the shared version instead of calling it, because the rest differs by pattern: the bolt
// rows (0) and the breath (3) use breatheAttackDealy, the others attackDelay.
void LichKingBossController::EndAttackAni() {
    if (ended_) return;
    ended_ = true;
    HideLeftovers();
    const float rest = randomNum == 0 || randomNum == 3 ? breatheAttackDealy : attackDelay;
    const float kept = attackDelay;
    // AttackRest takes no delay argument, so the value is lent through the field and restored as
    // soon as StartCoroutine returns. This relies on AttackRest reading attackDelay before its
    // first wait; a later read would get the normal value.
    attackDelay = rest;
    StartCoroutine(roster::AttackRest(*this));
    attackDelay = kept;
}

void LichKingBossController::HideLeftovers() {
    Show(chainWarning, false);
    Show(breatheWarning, false);
}

// The dragon and the wall are separate objects, so they are switched off explicitly when the boss
// dies.
void LichKingBossController::DeadEnemy() {
    EnemyController::DeadEnemy();
    if (bornDragon) bornDragon->gameObject()->SetActive(false);
    Show(wallGameObject, false);
}

// ---- OrcWarriorBossController ----

void OrcWarriorBossController::Start() {
    BossStartDelay();
    attackDelay = chapter7::PlayerAttackClass() == 1 ? 1.5f : 1.0f;
}

// The shoulder attack (2) and the combo (1) are announced by a warning, while the blade attack (0)
// starts at once. A combo against a distant hero goes through MoveToPlayerCoroutine, which shows
// the warning after the approach.
engine::Routine OrcWarriorBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    randomNum = roster::DrawGuarded(0, 2, guard);
    if (randomNum == 2) {
        roster::PlayWarningCircle();
        Show(sholderAttackWarning, true);
        co_await engine::WaitForSeconds{warningDelay};
    } else if (randomNum == 1) {
        if (HeroDistance(*this) > kApproachFrom) {
            ended_ = false;
            StartCoroutine(MoveToPlayerCoroutine());
            co_await engine::NextFrame{};
            co_return;
        }
        roster::PlayWarningCircle();
        Show(comboWarning, true);
        co_await engine::WaitForSeconds{warningDelay};
    }
    Hold(*this);
    BeginClip();
    EnemyAnimatorControl();
    co_await engine::NextFrame{};
}

// Shows the warning only once the boss has come close, so it marks the place the combo will really
// start from. The Idle state holds the boss in its standing clip until the warning time is over.
engine::Routine OrcWarriorBossController::MoveToPlayerCoroutine() {
    if (enemyStatus) enemyStatus->state = State::Move;
    EnemyAnimatorControl();
    engine::Routine approach = roster::ApproachHero(*this, kApproachTo, kApproachSpeed, kApproachLimit);
    co_await approach;
    roster::PlayWarningCircle();
    Show(comboWarning, true);
    if (enemyStatus) enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    co_await engine::WaitForSeconds{warningDelay};
    if (enemyStatus) enemyStatus->state = State::Attack;
    BeginClip();
    EnemyAnimatorControl();
    // Drops any speed left from the approach, so the boss does not slide while the combo plays.
    if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
}

void OrcWarriorBossController::EnemyAnimatorControl() {
    if (roster::AnimateByState(*this, roster::kWalkingBossClips) != State::Attack) return;
    if (randomNum == 0) animator->SetTrigger("BladeAttack");
    if (randomNum == 1) animator->SetTrigger("ComboAttack");
    if (randomNum == 2) animator->SetTrigger("SholderAttack");
}

void OrcWarriorBossController::BladeAttack() {
    if (!enemyStatus) return;
    Show(bladeEffect, true);
    engine::GameObject* made = roster::Spawn(gudedBulletPrefab, Ahead(*this, 2.0f, 1.0f));
    if (RemainGuidedBullet* b = made ? made->GetComponent<RemainGuidedBullet>() : nullptr)
        b->Init(roster::RootOf(*this)->forward(), enemyStatus->damage, 0.7f);
    roster::PlayAttackNumber(31);
    roster::PlayAttackNumber(28);
}

void OrcWarriorBossController::ComboAttack() {
    if (comboEffect && !comboEffect->activeSelf()) comboEffect->SetActive(true);
    Show(comboWarning, false);
    if (enemyStatus && roster::HeroInCone(*this, 0.2f, 6.0f)) roster::HitHero(*enemyStatus);
    roster::PlayAttackNumber(31);
}

void OrcWarriorBossController::LookPlayer() {
    roster::FaceHero(*this);
}

// The closing thrust tests a capsule along the facing direction instead of the cone used by the
// earlier blows, so it is long and narrow. Several overlapping player colliders still cause one
// hit.
void OrcWarriorBossController::FinalComboAttack() {
    engine::Transform* root = roster::RootOf(*this);
    const engine::Vector3 from = root->position();
    tempColliders = engine::Physics::OverlapCapsule(from, from + root->forward() * kThrustReach,
                                                    kThrustRadius, roster::kPlayerMask);
    if (!tempColliders.empty() && enemyStatus) roster::HitHero(*enemyStatus);
    roster::PlayAttackNumber(52);
}

void OrcWarriorBossController::SholderAttack() {
    Show(sholderAttackWarning, false);
    if (StageInfo* room = roster::CurrentRoom()) {
        engine::Transform* root = roster::RootOf(*this);
        // The line is made a child of the room, not of the boss, so it stays where it is when the
        // boss moves on. Without a room no line is made, but the shake and the sound still follow.
        engine::GameObject* made =
            stoneBullet ? engine::Instantiate(*stoneBullet, room->transform()) : nullptr;
        if (IceExplosionBullet* line = made ? made->GetComponent<IceExplosionBullet>() : nullptr) {
            const engine::Vector3 at = root->position();
            const engine::Vector3 fwd = root->forward();
            // Two units ahead on the ground plane at a fixed height: a boss at x 1, z 2 facing +z
            // puts it at x 1, z 4.
            calcVec = engine::Vector3(at.x + fwd.x * 2.0f, 0.05f, at.z + fwd.z * 2.0f);
            made->transform()->SetPosition(calcVec);
            line->SetDir(fwd);
            line->damage = enemyStatus ? enemyStatus->damage : 0;
            iceExplosionBullet = line;
        }
    }
    roster::CameraShake();
    roster::PlayAttackNumber(64);
}

// Hides the effect of the pattern being closed, then lets the shared version clear the warnings
// and start the rest.
void OrcWarriorBossController::EndAttackAni() {
    if (ended_) return;
    if (randomNum == 1) Show(comboEffect, false);
    if (randomNum == 0) Show(bladeEffect, false);
    Chapter8Boss::EndAttackAni();
}

void OrcWarriorBossController::HideLeftovers() {
    Show(comboWarning, false);
    Show(sholderAttackWarning, false);
}

// The strings are the names by which clip events find these methods, so renaming one means
// changing the clips as well. EndAttackAni is registered here once, and the derived controllers do
// not repeat it; a pointer to a virtual member calls the override of the actual object.
void Chapter8Boss::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = Chapter8Boss;
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
}

void CyclopsBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = CyclopsBossController;
    AnimationEvents::Register<Self>("StartJumpAttack", &Self::StartJumpAttack);
    AnimationEvents::Register<Self>("JumpAttack", &Self::JumpAttack);
    AnimationEvents::Register<Self>("NormalAttack", &Self::NormalAttack);
    AnimationEvents::Register<Self>("SpinAttack", &Self::SpinAttack);
    AnimationEvents::Register<Self>("StartSpinDash", &Self::StartSpinDash);
    AnimationEvents::Register<Self>("EndSpinDash", &Self::EndSpinDash);
    AnimationEvents::Register<Self>("SplashAttack", &Self::SplashAttack);
}

void DemonBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = DemonBossController;
    AnimationEvents::Register<Self>("StartBreathAttack", &Self::StartBreathAttack);
    AnimationEvents::Register<Self>("EndBreatheAttack", &Self::EndBreatheAttack);
    AnimationEvents::Register<Self>("SmashAttack", &Self::SmashAttack);
    AnimationEvents::Register<Self>("SpawnBulletAttack", &Self::SpawnBulletAttack);
}

// PlusBulletAttack is not in the list because EnemyAnimatorControl calls it directly.
void HatGhoulBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = HatGhoulBossController;
    AnimationEvents::Register<Self>("NormalAttack", &Self::NormalAttack);
    AnimationEvents::Register<Self>("ReflectAttack", &Self::ReflectAttack);
    AnimationEvents::Register<Self>("LookPlayer", &Self::LookPlayer);
    AnimationEvents::Register<Self>("StartDash", &Self::StartDash);
    AnimationEvents::Register<Self>("EndDash", &Self::EndDash);
    AnimationEvents::Register<Self>("PlayAttackSound", &Self::PlayAttackSound);
}

// The bolt rows have no entry, since their coroutine is started with the trigger.
void LichKingBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = LichKingBossController;
    AnimationEvents::Register<Self>("ChainAttack", &Self::ChainAttack);
    AnimationEvents::Register<Self>("CirclaAttack", &Self::CirclaAttack);
    AnimationEvents::Register<Self>("CallBornDragon", &Self::CallBornDragon);
    AnimationEvents::Register<Self>("BreatheAttack", &Self::BreatheAttack);
}

// The dragon registers an EndAttackAni of its own, which raises its idle flag; without that event
// Update would not count towards another attack and the boss could not order a breath.
void LichKingBossDragon::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = LichKingBossDragon;
    AnimationEvents::Register<Self>("NormalAttack", &Self::NormalAttack);
    AnimationEvents::Register<Self>("StartBreatheAttack", &Self::StartBreatheAttack);
    AnimationEvents::Register<Self>("EndBreathAttack", &Self::EndBreathAttack);
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
}

void OrcWarriorBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = OrcWarriorBossController;
    AnimationEvents::Register<Self>("BladeAttack", &Self::BladeAttack);
    AnimationEvents::Register<Self>("ComboAttack", &Self::ComboAttack);
    AnimationEvents::Register<Self>("LookPlayer", &Self::LookPlayer);
    AnimationEvents::Register<Self>("FinalComboAttack", &Self::FinalComboAttack);
    AnimationEvents::Register<Self>("SholderAttack", &Self::SholderAttack);
}
