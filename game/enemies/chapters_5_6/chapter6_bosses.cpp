/*
 * Runs the attack cycles of five bosses. AttackCoroutine puts a pattern number in randomNum,
 * EnemyAnimatorControl turns that number into an animator trigger, and the clip's events call the
 * attack methods by the names registered at the end. EndAttackAni closes an attack and starts a
 * rest before the next one. A pattern that needs reach may first hand over to MoveState, which
 * walks and then starts the same pattern without a new draw. Since progress hangs on clip events,
 * a ChainWatch is armed with the clip and calls EndAttackAni itself if the chain stalls.
 */
#include "game/enemies/chapters_5_6/chapter6_bosses.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/chapters_5_6/chapter6_minions.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/framework/trail_maker.h"
#include "game/enemies/projectiles/cerberos_boss_fire_remain_bullet.h"
#include "game/enemies/projectiles/dragon_boss_curve_bullet.h"
#include "game/enemies/projectiles/ipris_boss_fire_trap.h"
#include "game/enemies/projectiles/lava_golem_boss_warning_bullet.h"
#include "game/enemies/projectiles/parabola_bullet.h"
#include "game/enemies/projectiles/rotate_around_bullet.h"
#include "game/enemies/projectiles/stop_guided_bullet.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_status.h"

namespace {

using State = CharacterStatus::CharacterState;

// Stays silent when there is no SoundManager instance, so attack events need no check of their
// own.
void PlayMove(int32_t n) {
    if (SoundManager::instance) SoundManager::instance->PlayEnemyMove(n);
}

// The ground-plane distance from the enemy to the hero; a large value without a hero.
float FlatDistanceToHero(EnemyController& enemy) {
    engine::Vector3 hero;
    // With no hero this value fails every "within reach" test and passes every "too far" test, so
    // a reach-bound pattern ends up walking and not striking.
    if (!roster::HeroPosition(hero)) return 1.0e9f;
    return engine::Vector3::Distance(roster::Flat(roster::RootOf(enemy)->position()), roster::Flat(hero));
}

// Unlike FlatDistanceToHero this counts the height difference too. It feeds the leap and dash
// lengths and the round hit tests, with the same large value when there is no hero.
float DistanceToHero(EnemyController& enemy) {
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) return 1.0e9f;
    return engine::Vector3::Distance(roster::RootOf(enemy)->position(), hero);
}

// Accepts an unset reference, so optional effects and marks can be left out of a boss's set-up.
void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

// A straight bullet from a template with the given rotation, or null.
TempBullet* MakeBullet(const engine::Prefab* prefab, const engine::Vector3& at, const engine::Quaternion& rot,
                       const engine::Vector3& dir, float speed, int32_t damage, int32_t enemyType) {
    // The result is null when nothing was spawned or the spawned object has no TempBullet, so
    // callers test it before use. Damage is copied in here: a later change of the boss's damage
    // does not reach bullets already in flight.
    engine::GameObject* made = roster::Spawn(prefab, at, rot);
    TempBullet* b = made ? made->GetComponent<TempBullet>() : nullptr;
    if (!b) return nullptr;
    b->UpdateDir(dir);
    b->SetSpeed(speed);
    b->damage = damage;
    b->enemyType = enemyType;
    return b;
}

// How long a boss's chain may go without its next clip event before the attack is ended for it.
constexpr float kChainLimit = chapter6::kEventLimit;

}  // namespace

// ---- shared ----

int32_t chapter6::DrawOther(const std::function<int32_t()>& draw, int32_t previous) {
    // Draws again while the result equals the previous one, with kMaxDraws draws at the most. The
    // limit keeps the loop finite; if all draws match, the repeat is returned, so a pattern can
    // still come twice running. A previous value of -1 matches no pattern, and the first draw
    // stands.
    int32_t n = draw();
    for (int32_t i = 1; i < kMaxDraws && n == previous; ++i) n = draw();
    return n;
}

// Only attack type 1 gets the longer rest; with no player record loaded the normal one applies. It
// is read at each rest, so a change of attack type counts from the next one.
float chapter6::BossRest(float normal, float longer) {
    const PlayerInfo* player = PlayerInfo::instance;
    return player && player->Record().playerAttackType == 1 ? longer : normal;
}

int32_t chapter6::FramesPerSecond(float frameTime) {
    // Written as a negated comparison so that NaN is refused along with zero and negative times.
    // Callers take 0 as "not known yet" and ask again next frame. For example, 0.02 s gives 50.
    if (!(frameTime > 0.0f)) return 0;
    return engine::Mathf::RoundToInt(1.0f / frameTime);
}

// Each arming takes a new generation number, which makes any older wait obsolete. If the first
// call holds 5 and a second raises generation_ to 6, the first wait sees 6 != 5 and returns
// without calling back. Only a wait whose number is still current when the limit runs out calls
// onMissing. The callback is taken by value so that it lives in the coroutine across the wait.
engine::Routine chapter6::ChainWatch::Arm(std::function<void()> onMissing, float limit) {
    const int32_t generation = ++generation_;
    armed_ = true;
    engine::WaitUntil wait([this, generation] { return generation_ != generation; }, limit);
    const bool moved = co_await wait;
    if (moved) co_return;
    // Cleared before the callback, because onMissing leads back into the watch through
    // EndAttackAni.
    armed_ = false;
    if (onMissing) onMissing();
}

// ---- balrog ----

int32_t BalrogBossController::ChoosePattern(bool summonDue, int32_t livingMinions, int32_t previous) {
    // A due summon goes before the no-repeat rule. Otherwise 0 and 1 are open, and 2, the order to
    // the minions, only while one lives. The upper bound of Range is exclusive, hence high + 1:
    // with no minions it draws from 0 and 1.
    if (summonDue) return 3;
    const int32_t high = livingMinions > 0 ? 2 : 1;
    return chapter6::DrawOther([high] { return engine::Random::Range(0, high + 1); }, previous);
}

// Clears what an earlier run may have left in the lists, which otherwise only grow.
void BalrogBossController::Start() {
    summondEnemyList.clear();
    cerverosControllers.clear();
    summonedEnemys.assign(2, nullptr);
    targetLayer = roster::kFlyingSight;
    BossStartDelay();
    // No pattern yet: -1 matches neither a reach test nor a trigger index.
    randomNum = -1;
}

// Chooses the pattern, then either starts its clip at once or, for a reach-bound pattern with the
// hero too far off, gives way to walking. In the second case randomNum keeps the choice for
// MoveState to carry out.
engine::Routine BalrogBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    livingEnemyCnt = 0;
    // Dead minions stay in the list, so the living flag decides and not the list's size.
    for (const auto& s : summondEnemyList)
        if (s && s->living) ++livingEnemyCnt;
    randomNum = ChoosePattern(canSummon, livingEnemyCnt, preRanNum);
    preRanNum = randomNum;
    dis = FlatDistanceToHero(*this);
    // Patterns 2 and 3 work at any distance. Only the blow and the flame need the hero near,
    // measured on the ground plane so that height does not matter.
    if ((randomNum == 0 && dis > kBlowReach) || (randomNum == 1 && dis >= kFlameReach)) {
        // Released before walking, since the attack has not begun; MoveState sets it again when
        // the boss arrives.
        isAttackCoroutine = false;
        MoveToPlayer();
        co_return;
    }
    if (enemyStatus) {
        enemyStatus->state = State::Attack;
        enemyStatus->isWait = true;
    }
    Trigger();
    co_await engine::NextFrame{};
}

// Both ways into an attack, at once or after a walk, pass through here, so no clip starts without
// a watch on it.
void BalrogBossController::Trigger() {
    EnemyAnimatorControl();
    StartCoroutine(watch_.Arm([this] { EndAttackAni(); }, kChainLimit));
}

// Repeats the approach until the pattern already chosen comes into reach. At exactly kFlameReach
// AttackCoroutine still sends the boss walking, while this test accepts that distance.
void BalrogBossController::MoveState() {
    MoveToPlayer();
    dis = FlatDistanceToHero(*this);
    if ((randomNum == 0 && dis <= kBlowReach) || (randomNum == 1 && dis <= kFlameReach)) {
        StopMoveToPlayer();
        isAttackCoroutine = true;
        if (enemyStatus) enemyStatus->state = State::Attack;
        Trigger();
    }
}

void BalrogBossController::EnemyAnimatorControl() {
    roster::AnimateByState(*this, roster::kTriggerFirstBossClips, [this](State state) {
        if (state != State::Attack) return;
        // Indexed by randomNum, so the order must match the numbers ChoosePattern returns: 3 is
        // the summon. A new pattern needs an entry here and a wider bound below.
        static const char* const kTriggers[] = {"NormalAttack", "NormalAttack2", "SummonEnemyAttack",
                                                "Summon"};
        if (randomNum >= 0 && randomNum < 4) animator->SetTrigger(kTriggers[randomNum]);
    });
}

// The blow's cone starts at its own transform when one is set, else at the body. Sound and shake
// follow on a miss as well.
void BalrogBossController::NormalAttack() {
    if (!enemyStatus) return;
    engine::Transform* from =
        normalAttackRangeTransfom ? normalAttackRangeTransfom.get() : roster::RootOf(*this);
    engine::Vector3 hero;
    if (roster::HeroPosition(hero) && roster::InCone(from->position(), from->forward(), hero, 0.05f, 5.75f))
        roster::HitHero(*enemyStatus);
    PlayMove(10);
    roster::CameraShake();
}

// Strikes twice over: at once against a hero inside the cone, and with one bullet from each spawn
// point that is set. tempBullet keeps just the last of them.
void BalrogBossController::NormalAttack2() {
    if (!enemyStatus) return;
    if (roster::HeroInCone(*this, 0.2f, 8.0f)) roster::HitHero(*enemyStatus);
    engine::Transform* root = roster::RootOf(*this);
    for (const auto& point : normalAttack2SpawnPos) {
        if (!point) continue;
        if (TempBullet* b = MakeBullet(bulletPrefab, point->position(), root->rotation(), point->forward(),
                                       1.0f, enemyStatus->damage, 1))
            tempBullet = b;
    }
    PlayMove(10);
    roster::CameraShake();
}

// Blocks the summon for summonDelay seconds. ChoosePattern gets canSummon as its first argument,
// so the summon returns at the first choice after the delay.
engine::Routine BalrogBossController::SummonTimer() {
    canSummon = false;
    co_await engine::WaitForSeconds{summonDelay};
    canSummon = true;
}

void BalrogBossController::SummonEnemy() {
    // The delay runs from the clip's event and not from the choice of pattern. If the clip is cut
    // short before this event, canSummon remains true and the summon is chosen again.
    StartCoroutine(SummonTimer());
    StageInfo* room = roster::CurrentRoom();
    // The minions land within 5 units in x and 8 in z of the room's origin, or of the world's
    // origin when there is no current room.
    const engine::Vector3 base = room ? room->transform()->position() : engine::Vector3::zero;
    if (summonedEnemys.size() < 2) summonedEnemys.assign(2, nullptr);
    for (size_t i = 0; i < 2; ++i) {
        const float x = engine::Random::Range(-5.0f, 5.0f);
        const float z = engine::Random::Range(-8.0f, 8.0f);
        const engine::Vector3 at = base + engine::Vector3(x, 0.0f, z);
        EnemyStatus* minion = roster::Summon(summonEnemyPrefab, at, roster::SummonStats::FromStage());
        summonedEnemys[i] = minion;
        if (minion) {
            // The two lists grow together, so one index means the same minion in both. The
            // controller entry may be null; it is still added to keep the indices level.
            summondEnemyList.push_back(minion);
            cerverosControllers.push_back(minion->GetComponent<CerverosController>());
            if (i < summonEffects.size() && summonEffects[i]) {
                summonEffects[i]->transform()->SetPosition(at + engine::Vector3(0.0f, 0.05f, 0.0f));
                // Switched off first so that switching on is a real activation, even if the effect
                // is still on from the last summon.
                summonEffects[i]->SetActive(false);
                summonEffects[i]->SetActive(true);
            }
        }
        summonedEnemys[i] = nullptr;
    }
    roster::PlayAttackNumber(9);
}

// Has every living minion start its fire ball. Entries that are dead, gone or without a controller
// are passed over, and the loop stops at the shorter list.
void BalrogBossController::SummonEnemyAttack() {
    PlayMove(10);
    for (size_t i = 0; i < summondEnemyList.size() && i < cerverosControllers.size(); ++i) {
        if (summondEnemyList[i] && summondEnemyList[i]->living && cerverosControllers[i])
            cerverosControllers[i]->StartFireBallAttack();
    }
    roster::CameraShake();
}

// Reached from the clip's last event or from the watch when that event did not come in time.
void BalrogBossController::EndAttackAni() {
    watch_.Done();
    StartCoroutine(EndAttackCoroutine());
}

// The idle clip starts at once, but both holds are lifted only after the rest, and this makes the
// pause between two attacks.
engine::Routine BalrogBossController::EndAttackCoroutine() {
    if (enemyStatus) enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    co_await engine::WaitForSeconds{chapter6::BossRest(attackDelay0, attackDelay1)};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

// ---- Cerberos ----

int32_t CerberosBossController::NextMove(bool afterLeap, int32_t& count, int32_t maxCount) {
    // The result is 0 for a dash, 1 for a leap, 2 or 3 for the closing fire attacks. After a leap
    // a dash follows while the count is below the limit; after a dash it is a dash or a leap.
    // Reaching the limit resets the count and closes the chain. With a limit of 2, the opening
    // leap makes 1 and gives a dash, the dash makes 2, and the next call gives 2 or 3.
    if (afterLeap) {
        if (count < maxCount) return 0;
        count = 0;
        return engine::Random::Range(2, 4);
    }
    if (count >= maxCount) {
        count = 0;
        return engine::Random::Range(2, 4);
    }
    return engine::Random::Range(0, 2);
}

void CerberosBossController::Start() {
    dashCount = 0;
    BossStartDelay();
    const PlayerInfo* player = PlayerInfo::instance;
    // The attack type is read once here, so a later change of type does not alter this boss's
    // delay.
    if (player && player->Record().playerAttackType == 1) attackDelay = 2.0f;
}

// Called again at each link of the chain, which makes kChainLimit the time allowed per link and
// not for the whole chain.
void CerberosBossController::ArmWatch() {
    StartCoroutine(watch_.Arm([this] { EndAttackAni(); }, kChainLimit));
}

// An attack opens with the leap, and the draw gives the chain 1 to 3 moves before its fire attack.
// Later links are chosen by EndJumpAni and EndDashAni, which do not pass through here again.
engine::Routine CerberosBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    randomNum = 1;
    maxDashCount = engine::Random::Range(1, 4);
    if (enemyStatus) enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
    co_await engine::NextFrame{};
}

void CerberosBossController::EnemyAnimatorControl() {
    // The state shown is handed back so that the watch is armed only when an attack clip was
    // really started. An empty result compares unequal and arms nothing.
    const std::optional<State> state =
        roster::AnimateByState(*this, std::span(roster::kStandingBossClips).first(2), [this](State shown) {
            if (shown != State::Attack) return;
            switch (randomNum) {
                case 0:
                    animator->SetTrigger("Dash");
                    break;
                case 1: {
                    // Distance and landing mark are both fixed as the clip is triggered.
                    // JumpCoroutine uses this distance later, so a hero who moves on after the
                    // mark appears can escape the landing.
                    jumpAttackDis = DistanceToHero(*this);
                    engine::Vector3 hero = roster::RootOf(*this)->position();
                    roster::HeroPosition(hero);
                    desPos = engine::Vector3(hero.x, 0.05f, hero.z);
                    if (warningCircle) {
                        warningCircle->transform()->SetPosition(desPos);
                        warningCircle->SetActive(true);
                    }
                    animator->SetTrigger("Jump");
                    break;
                }
                case 2:
                    animator->SetTrigger("Fire");
                    break;
                default:
                    // Reset ahead of the clip so that its first FireRemainAttack event uses volley
                    // point 0.
                    remainAttackCnt = 0;
                    animator->SetTrigger("FireRemain");
                    break;
            }
        });
    if (state == State::Attack) ArmWatch();
}

// The mark goes at take-off. isEndDash must be false before the coroutine starts, because its
// loops stop on it. Leaps count in dashCount together with dashes.
void CerberosBossController::StartJump() {
    Show(warningCircle, false);
    isEndDash = false;
    ++dashCount;
    Show(spinEffect, true);
    ArmWatch();
    StartCoroutine(JumpCoroutine());
    PlayMove(10);
}

// Spreads the measured distance over about half a second of frames. At 60 frames per second and a
// distance of 9, steps is 30 and each step is 0.3 units.
engine::Routine CerberosBossController::JumpCoroutine() {
    roster::BeginDrivenMove(rigidbody.get());
    // The frame count is taken from the first frame whose time is above 0.
    int32_t frames = chapter6::FramesPerSecond(engine::Time::deltaTime());
    // Frame time can be 0, as when time is paused, and then gives no rate. An EndJump arriving
    // meanwhile also ends this wait.
    while (frames == 0 && !isEndDash) {
        co_await engine::NextFrame{};
        frames = chapter6::FramesPerSecond(engine::Time::deltaTime());
    }
    const float steps = static_cast<float>(frames) * 0.5f;
    // The step is a fixed length per frame and is not scaled by frame time: if the frame rate
    // drops during the leap, it takes longer but covers the same ground. The test avoids a
    // division by zero when the leap ended before a rate was known.
    const float stepLength = steps > 0.0f ? jumpAttackDis / steps : 0.0f;
    engine::Transform* root = roster::RootOf(*this);
    // An odd rate leaves a half step, which rounds up: 61 frames give 30.5, so the body of the
    // loop runs 31 times.
    for (int32_t counter = 0; !isEndDash && static_cast<float>(counter) < steps; ++counter) {
        roster::DrivenStep(rigidbody.get(), root, root->forward() * stepLength);
        co_await engine::NextFrame{};
    }
    // Pairs with BeginDrivenMove on every way out of the loops, an early end included.
    roster::EndDrivenMove(rigidbody.get());
}

// Stops the movement only. The chain goes on when the clip reaches EndJumpAni.
void CerberosBossController::EndJump() {
    isEndDash = true;
    roster::CameraShake();
}

void CerberosBossController::EndJumpAni() {
    Show(spinEffect, false);
    // The turn has to come before the next clip, as dash and leap travel along the body's forward
    // direction.
    roster::FaceHero(*this);
    randomNum = NextMove(true, dashCount, maxDashCount);
    if (enemyStatus) enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
}

// The dash shares isEndDash, dashCount and the spin effect with the leap, so the two must not run
// at the same time.
void CerberosBossController::StartDash() {
    isEndDash = false;
    ++dashCount;
    Show(spinEffect, true);
    ArmWatch();
    StartCoroutine(DashCoroutine());
    PlayMove(10);
}

// Has no length of its own: it runs until EndDash or EndAttackAni sets isEndDash. If the clip's
// event is lost, the watch ends it by way of EndAttackAni.
engine::Routine CerberosBossController::DashCoroutine() {
    dashSpeed = 10.0f;
    roster::BeginDrivenMove(rigidbody.get());
    engine::Transform* root = roster::RootOf(*this);
    while (!isEndDash) {
        roster::DrivenStep(rigidbody.get(), root, root->forward() * (dashSpeed * engine::Time::deltaTime()));
        // The gain is per frame, so from 10 the top speed of 25 is reached after 30 frames,
        // whatever their length.
        dashSpeed = std::min(dashSpeed + 0.5f, 25.0f);
        co_await engine::NextFrame{};
    }
    roster::EndDrivenMove(rigidbody.get());
}

void CerberosBossController::EndDash() {
    isEndDash = true;
    roster::CameraShake();
}

// Differs from EndJumpAni in passing false, which lets another leap follow as well as another
// dash.
void CerberosBossController::EndDashAni() {
    Show(spinEffect, false);
    const int32_t next = NextMove(false, dashCount, maxDashCount);
    roster::FaceHero(*this);
    randomNum = next;
    if (enemyStatus) enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
}

void CerberosBossController::MeleeAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackNumber(0);
    if (roster::HeroInCone(*this, 0.8f, 6.2f)) roster::HitHero(1, enemyStatus->damage, -1);
}

void CerberosBossController::FireBallAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackNumber(40);
    engine::Transform* root = roster::RootOf(*this);
    engine::Transform* muzzle = spawnPos ? spawnPos.get() : root;
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) return;
    // The height is dropped so that the ball flies level, whatever the height of the muzzle or the
    // hero.
    calcVec = roster::Flat(hero - muzzle->position());
    if (TempBullet* b =
            MakeBullet(fireBullet, muzzle->position(), root->rotation(),
                       roster::DirTo(engine::Vector3::zero, calcVec), 1.0f, enemyStatus->damage, 1))
        tempBullet = b;
}

// Each event fires from one point, and remainAttackCnt remembers which comes next.
void CerberosBossController::FireRemainAttack() {
    if (!enemyStatus) return;
    // A call past the last volley point does nothing.
    if (remainAttackCnt < 0 || remainAttackCnt >= static_cast<int32_t>(remainSpawnPos.size())) return;
    engine::Transform* point = remainSpawnPos[static_cast<size_t>(remainAttackCnt)].get();
    // Counted before the null test, so an empty slot loses its own volley and does not block those
    // after it.
    ++remainAttackCnt;
    if (!point) return;
    roster::PlayAttackNumber(40);
    // The turn comes before the spawn because the bullet takes the body's rotation.
    roster::FaceHero(*this);
    engine::GameObject* made =
        roster::Spawn(fireRemainBullet, point->position(), roster::RootOf(*this)->rotation());
    auto* b = made ? made->GetComponent<CerberosBossFireRemainBullet>() : nullptr;
    if (!b) return;
    b->Init(0, enemyStatus->damage, point->forward());
    tempRemainBullet = b;
}

// Puts back everything a broken chain could leave behind. Setting isEndDash stops a leap or dash
// coroutine still running, and the zeroed dashCount lets the next attack count afresh.
void CerberosBossController::EndAttackAni() {
    watch_.Done();
    isEndDash = true;
    Show(spinEffect, false);
    Show(warningCircle, false);
    remainAttackCnt = 0;
    dashCount = 0;
    StartCoroutine(EndAttackCoroutine());
}

engine::Routine CerberosBossController::EndAttackCoroutine() {
    engine::Routine rest = roster::AttackRest(*this);
    co_await rest;
}

// ---- fire mon boss ----

bool FireMonBossController::BreathForced(int32_t count, int32_t roll) {
    // Expects a roll from 0 to 99. The chance grows with the attacks since the last forced breath:
    // none up to 2, then 45 in 100 at count 3, 60 at 4 and 90 at 6. At 7 the limit is 105, so the
    // breath is certain.
    return count > 2 && roll < count * 15;
}

void FireMonBossController::Start() {
    targetLayer = roster::kFlyingSight;
    BossStartDelay();
}

engine::Routine FireMonBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    // Raised before the choice, so the first two attacks after a forced breath draw freely from
    // all four patterns.
    ++attackCnt;
    int32_t pattern = 0;
    if (attackCnt > 2) {
        if (BreathForced(attackCnt, engine::Random::Range(0, 100))) {
            pattern = 0;
            preRanNum = 0;
            attackCnt = 0;
        } else {
            // The breath has just lost its roll, so only patterns 1 to 3 are open in this draw.
            pattern = chapter6::DrawOther([] { return engine::Random::Range(1, 4); }, preRanNum);
        }
    } else {
        pattern = chapter6::DrawOther([] { return engine::Random::Range(0, 4); }, preRanNum);
    }
    randomNum = pattern;
    preRanNum = pattern;
    // Pattern 2 alone is announced. isAttackCoroutine stays true through the wait, while the
    // Attack state comes only after it.
    if (randomNum == 2) {
        Show(warningMark, true);
        co_await engine::WaitForSeconds{warningDelay};
        Show(warningMark, false);
    }
    // The breath is the one pattern that needs reach. The choice stays in randomNum and MoveState
    // starts it on arrival.
    if (randomNum == 0 && FlatDistanceToHero(*this) > kBreathReach) {
        isAttackCoroutine = false;
        MoveToPlayer();
        co_return;
    }
    if (enemyStatus) {
        enemyStatus->state = State::Attack;
        enemyStatus->isWait = true;
    }
    EnemyAnimatorControl();
    StartCoroutine(watch_.Arm([this] { EndAttackAni(); }, kChainLimit));
    co_await engine::NextFrame{};
}

// AttackCoroutine sends the boss walking only for the breath, so the distance alone decides when
// to stop and fire.
void FireMonBossController::MoveState() {
    MoveToPlayer();
    dis = FlatDistanceToHero(*this);
    if (dis <= kBreathReach) {
        StopMoveToPlayer();
        isAttackCoroutine = true;
        if (enemyStatus) enemyStatus->state = State::Attack;
        EnemyAnimatorControl();
        StartCoroutine(watch_.Arm([this] { EndAttackAni(); }, kChainLimit));
    }
}

void FireMonBossController::EnemyAnimatorControl() {
    roster::AnimateByState(*this, roster::kTriggerFirstBossClips, [this](State state) {
        if (state != State::Attack) return;
        // Hidden before the clip so that SpreadAttack's switching on is a fresh activation.
        if (randomNum == 0) Show(fireSpreadEffect, false);
        // The order is fixed by the pattern numbers in AttackCoroutine, where 0 is the breath and
        // 2 the announced spin.
        static const char* const kTriggers[] = {"SpreadAttack", "RotateAround", "SpinAttack",
                                                "SpreadParabolaAttack"};
        if (randomNum >= 0 && randomNum < 4) animator->SetTrigger(kTriggers[randomNum]);
    });
}

void FireMonBossController::SpreadAttack() {
    if (!enemyStatus) return;
    roster::FaceHero(*this);
    Show(fireSpreadEffect, true);
    if (fireSpreadTrap) fireSpreadTrap->StartFire(false, 0);
    // Must be set before the coroutine starts, as its loop runs only while this is true.
    isSpreadAttack = true;
    StartCoroutine(TurnCoroutine());
    roster::PlayAttackNumber(39);
}

// Turns the boss after the hero while the breath lasts. Each frame covers a share t of the
// remaining angle, so the boss lags behind and a moving hero can outrun the flame.
engine::Routine FireMonBossController::TurnCoroutine() {
    float t = 0.01f;
    engine::Transform* root = roster::RootOf(*this);
    while (isSpreadAttack) {
        engine::Vector3 hero;
        if (roster::HeroPosition(hero)) {
            const engine::Vector3 d = roster::DirTo(root->position(), hero);
            // A hero straight above or at the same spot may give no direction, and a zero vector
            // has no rotation to look along.
            if (d.magnitude() > 0.0f) {
                calcQuat = engine::Quaternion::LookRotation(d);
                root->SetRotation(engine::Quaternion::Lerp(root->rotation(), calcQuat, t));
            }
        }
        // The share grows from 0.01 by the frame time up to 0.1. At 60 frames per second the
        // ceiling is reached after about 6 frames.
        t = std::min(t + engine::Time::deltaTime(), 0.1f);
        co_await engine::NextFrame{};
    }
}

// Called by the clip's event, and by EndAttackAni if the breath is still on. Clearing the flag
// also ends TurnCoroutine.
void FireMonBossController::EndSpreadAttack() {
    isSpreadAttack = false;
    Show(fireSpreadEffect, false);
    if (fireSpreadTrap) fireSpreadTrap->EndFire();
}

void FireMonBossController::RotateBulletAttack() {
    if (!enemyStatus) return;
    const engine::Vector3 at = roster::RootOf(*this)->position() + engine::Vector3(0.0f, 1.5f, 0.0f);
    // All three orbs start at the same point 1.5 units above the boss; spawnOrder is what tells
    // them apart.
    for (int32_t order = 1; order <= 3; ++order) {
        engine::GameObject* made = roster::Spawn(rotateAroundBullet, at);
        auto* orb = made ? made->GetComponent<RotateAroundBullet>() : nullptr;
        if (!orb) continue;
        orb->damage = enemyStatus->damage;
        orb->enemyType = enemyStatus->enemyType;
        orb->spawnOrder = order;
        tempAroundBullet = orb;
    }
    roster::PlayAttackNumber(40);
    roster::CameraShake();
}

// Uses muzzles 0 to 2 of spawnGameObjectArr; slot 3 belongs to SpreadParabolaAttack. An empty slot
// is skipped and the others still fire.
void FireMonBossController::SpinAttack() {
    if (!enemyStatus) return;
    for (size_t i = 0; i < 3 && i < spawnGameObjectArr.size(); ++i) {
        engine::Transform* point = spawnGameObjectArr[i].get();
        if (!point) continue;
        if (TempBullet* b = MakeBullet(bullet, point->position(), engine::Quaternion::identity,
                                       point->forward(), 0.7f, enemyStatus->damage, enemyStatus->enemyType)) {
            b->SetChangeSpeedBullet(10, 0.075f);
            tempBullet = b;
        }
    }
    PlayMove(10);
    // calcCnt runs 0, 1, 2, 3 and back to 0, so the effect is switched on at one call in four.
    if (calcCnt == 0) Show(spinEffect, true);
    calcCnt = calcCnt == 3 ? 0 : calcCnt + 1;
    roster::CameraShake();
}

void FireMonBossController::SpreadParabolaAttack() {
    // The size is checked first because slot 3 is read directly. Without a hero there is no
    // target, and nothing is thrown.
    if (!enemyStatus || spawnGameObjectArr.size() < 4 || !spawnGameObjectArr[3]) return;
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) return;
    const engine::Vector3 from = spawnGameObjectArr[3]->position();
    const auto lob = [&](const engine::Vector3& to) {
        engine::GameObject* made = roster::Spawn(spreadParabolaPrefab, from);
        auto* ball = made ? made->GetComponent<SpreadParabolaBullet>() : nullptr;
        if (!ball) return;
        ball->damage = enemyStatus->damage;
        ball->enemyType = enemyStatus->enemyType;
        ball->InitBullet(from, to, 2.0f);
        spreadParabolaBullet = ball;
    };
    // One ball goes to where the hero stands now, the second to a point up to 1 unit off in x and
    // 3 in z, which makes a small sidestep risky.
    lob(hero);
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float z = engine::Random::Range(-3.0f, 3.0f);
    lob(hero + engine::Vector3(x, 0.0f, z));
    roster::PlayAttackNumber(40);
}

void FireMonBossController::EndAttackAni() {
    watch_.Done();
    // Only a breath cut short still has the flag set here; after a normal one the clip's event has
    // already shut the fire off.
    if (isSpreadAttack) EndSpreadAttack();
    Show(spinEffect, false);
    StartCoroutine(EndAttackCoroutine());
}

engine::Routine FireMonBossController::EndAttackCoroutine() {
    if (enemyStatus) enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    // Pattern 1, the circling orbs, rests for warningDelay and not for the usual time. randomNum
    // must therefore keep its value until here.
    const float rest = randomNum == 1 ? warningDelay : chapter6::BossRest(attackDelay0, attackDelay1);
    co_await engine::WaitForSeconds{rest};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

// ---- Ipris ----

void IprisBossController::Start() {
    targetLayer = roster::kFlyingSight;
    BossStartDelay();
}

engine::Routine IprisBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    // After a fire trap fireCnt is -1. The next four attacks raise it to 0, 1, 2 and 3 and light
    // one orb each where a slot exists; the fifth finds 3 here, puts the orbs out and lays the
    // trap again.
    if (fireCnt >= 3) {
        randomNum = 4;
        preRanNum = 4;
        fireCnt = -1;
        for (const auto& orb : curveBulletPos) Show(orb, false);
    } else {
        randomNum = chapter6::DrawOther([] { return engine::Random::Range(0, 4); }, preRanNum);
        preRanNum = randomNum;
        ++fireCnt;
        // The count can go beyond the orbs that are set up, so the index is checked on both sides.
        if (fireCnt >= 0 && fireCnt < static_cast<int32_t>(curveBulletPos.size()))
            Show(curveBulletPos[static_cast<size_t>(fireCnt)], true);
    }
    engine::Transform* root = roster::RootOf(*this);
    if (randomNum == 1) {
        roster::PlayWarningCircle();
        Show(warningMark, true);
        co_await engine::WaitForSeconds{warningDelay};
        Show(warningMark, false);
    } else if (randomNum == 2) {
        // Taken before the warning, so the dash covers the distance of this moment even if the
        // hero moves during the wait.
        jumpAttackDis = DistanceToHero(*this);
        // The value for a missing hero is 1.0e9, above this limit, and becomes a dash of length 0.
        if (jumpAttackDis > 1.0e8f) jumpAttackDis = 0.0f;
        engine::Vector3 hero = root->position();
        roster::HeroPosition(hero);
        // The drawn trail ends 1.5 units beyond the hero, whereas the dash's own length comes from
        // jumpAttackDis.
        desPos = hero + root->forward() * 1.5f;
        desPos.y = 0.05f;
        const engine::Vector3 at = root->position();
        trailVec3 = engine::Vector3(at.x, 0.3f, at.z);
        // Removes a trail still left from an earlier attack before its reference is overwritten.
        if (trail) engine::Destroy(trail->gameObject());
        trail = nullptr;
        if (trailMaker) {
            engine::GameObject* made = engine::Instantiate(*trailMaker);
            if (made) made->transform()->SetPosition(trailVec3);
            trail = made ? made->GetComponent<TrailMaker>() : nullptr;
            if (trail) {
                trail->InitTrail(root->forward(), desPos, 0);
                trail->SetWidth(4.0f);
            }
        }
        co_await engine::WaitForSeconds{warningDelay};
        if (trail) engine::Destroy(trail->gameObject());
        trail = nullptr;
    } else if (randomNum == 4) {
        roster::PlayWarningCircle();
        engine::Vector3 hero = root->position();
        roster::HeroPosition(hero);
        // The spot is fixed here and FireTrapAttack reads it later, so the hero has the warning
        // time and the wind-up of the clip to leave the circle.
        fireTrapPos = engine::Vector3(hero.x, 0.05f, hero.z);
        if (trapWarningMark) {
            trapWarningMark->transform()->SetPosition(fireTrapPos);
            trapWarningMark->SetActive(true);
        }
        co_await engine::WaitForSeconds{warningDelay};
        Show(trapWarningMark, false);
    }
    // Set after any warning, so the patterns that wait and those that do not start their clip and
    // watch in the same way.
    if (enemyStatus) {
        enemyStatus->state = State::Attack;
        enemyStatus->isWait = true;
    }
    EnemyAnimatorControl();
    StartCoroutine(watch_.Arm([this] { EndAttackAni(); }, kChainLimit));
    co_await engine::NextFrame{};
}

void IprisBossController::EnemyAnimatorControl() {
    roster::AnimateByState(*this, roster::kTriggerFirstBossClips, [this](State state) {
        if (state != State::Attack) return;
        // Entry 4 is reached only through the fireCnt rule, since the ordinary draw gives 0 to 3.
        static const char* const kTriggers[] = {"GuidedAttack", "GroundAttack", "Dash", "CurveAttack",
                                                "FireTrapAttack"};
        if (randomNum >= 0 && randomNum < 5) animator->SetTrigger(kTriggers[randomNum]);
    });
}

// Sets out the bullets at rest; GuidedAttack sends them off later. This event has to come first in
// the clip, or GuidedCoroutine finds an empty list or the previous volley.
void IprisBossController::SpawnGuidedBullet() {
    if (!enemyStatus) return;
    spwanGuidedBullets.clear();
    for (const auto& point : guidedBulletSpwanTransforms) {
        if (!point) continue;
        engine::GameObject* made = roster::Spawn(guidedBulletPrefab, point->position());
        auto* b = made ? made->GetComponent<StopGuidedBullet>() : nullptr;
        if (!b) continue;
        b->UpdateDir(point->forward());
        b->speed = 1.0f;
        b->isStop = true;
        b->damage = enemyStatus->damage;
        b->enemyType = 1;
        spwanGuidedBullets.push_back(b);
        tempGuidedBullet = b;
    }
    roster::CameraShake();
}

void IprisBossController::GuidedAttack() {
    StartCoroutine(GuidedCoroutine());
}

engine::Routine IprisBossController::GuidedCoroutine() {
    // Releases up to five bullets, half a second apart. The list may be refilled and a bullet may
    // be gone during a wait, so size and entry are read again on each pass.
    for (size_t i = 0; i < spwanGuidedBullets.size() && i < 5; ++i) {
        roster::PlayAttackNumber(4);
        if (spwanGuidedBullets[i]) spwanGuidedBullets[i]->isStop = false;
        co_await engine::WaitForSeconds{0.5f};
    }
}

void IprisBossController::GroundAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackNumber(52);
    if (roster::HeroInCone(*this, 0.573f, 7.5f)) roster::HitHero(*enemyStatus);
    engine::Transform* root = roster::RootOf(*this);
    engine::Transform* fan = groundAttackTransform ? groundAttackTransform.get() : nullptr;
    if (fan) {
        // Fires, then turns the fan by rotateVec, so the first bullet takes the starting direction
        // and the fifth is four turns on.
        for (int32_t i = 0; i < 5; ++i) {
            if (TempBullet* b = MakeBullet(bulletPrefab, fan->position() + engine::Vector3::up,
                                           root->rotation(), fan->forward(), 3.0f, enemyStatus->damage, 1))
                tempBullet = b;
            fan->SetEulerAngles(fan->eulerAngles() + rotateVec);
        }
        // Undoes the five turns, so that each call starts its fan from the same local angle.
        fan->SetLocalEulerAngles(engine::Vector3(0.0f, 50.0f, 0.0f));
    }
    roster::CameraShake();
}

void IprisBossController::StartDash() {
    isEndDash = false;
    Show(spinEffect, true);
    // The agent is off while the coroutine drives the body, so that the two do not both steer it.
    // EndDash switches it on again.
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    StartCoroutine(DashCoroutine());
    PlayMove(0);
}

// Covers jumpAttackDis in about half a second, as the leap of the Cerberos boss does: at 50 frames
// per second a distance of 10 makes 25 steps of 0.4. The hit test follows each step and is
// repeated for as long as the hero is in reach.
engine::Routine IprisBossController::DashCoroutine() {
    roster::BeginDrivenMove(rigidbody.get());
    // The frame count is taken from the first frame whose time is above 0.
    int32_t frames = chapter6::FramesPerSecond(engine::Time::deltaTime());
    while (frames == 0 && !isEndDash) {
        co_await engine::NextFrame{};
        frames = chapter6::FramesPerSecond(engine::Time::deltaTime());
    }
    const float steps = static_cast<float>(frames) * 0.5f;
    const float stepLength = steps > 0.0f ? jumpAttackDis / steps : 0.0f;
    engine::Transform* root = roster::RootOf(*this);
    for (int32_t counter = 0; !isEndDash && static_cast<float>(counter) < steps; ++counter) {
        roster::DrivenStep(rigidbody.get(), root, root->forward() * stepLength);
        engine::Vector3 hero;
        if (enemyStatus && roster::HeroPosition(hero) &&
            engine::Vector3::Distance(root->position(), hero) <= kDashHurtReach)
            roster::HitHero(*enemyStatus);
        co_await engine::NextFrame{};
    }
    roster::EndDrivenMove(rigidbody.get());
}

// Clears the way for the agent again; the dash loop sees isEndDash on its next pass and ends the
// driven move.
void IprisBossController::EndDash() {
    isEndDash = true;
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
    Show(spinEffect, false);
    roster::CameraShake();
}

void IprisBossController::CurveAttack() {
    StartCoroutine(CurveCoroutine());
}

engine::Routine IprisBossController::CurveCoroutine() {
    // Goes through all the orb positions, lit or not. An empty slot is skipped without a pause,
    // and enemyStatus is tested anew after each wait.
    for (size_t i = 0; i < curveBulletPos.size(); ++i) {
        if (!enemyStatus || !curveBulletPos[i]) continue;
        roster::PlayAttackNumber(4);
        engine::Vector3 hero;
        const engine::Vector3 from = curveBulletPos[i]->transform()->position();
        if (roster::HeroPosition(hero)) {
            // Two balls share start and target, and their separate random speeds pull them apart.
            // The hero's position is read per orb, so later pairs follow a moving hero.
            for (int32_t k = 0; k < 2; ++k) {
                const float speed = engine::Random::Range(0.75f, 1.5f);
                engine::GameObject* made = roster::Spawn(curveBulletPrefab, from);
                auto* ball = made ? made->GetComponent<DragonBossCurveBullet>() : nullptr;
                if (!ball) continue;
                ball->Init(from, hero, speed, 2.0f, 7.0f);
                ball->damage = enemyStatus->damage;
                tempCurveBullet = ball;
            }
        }
        roster::CameraShake();
        co_await engine::WaitForSeconds{curveAttackDelay};
    }
}

// Lays the trap at the spot marked before the clip and not at the hero's present place.
void IprisBossController::FireTrapAttack() {
    if (!enemyStatus) return;
    engine::GameObject* made =
        roster::Spawn(fireTrapPrefab, engine::Vector3(fireTrapPos.x, 0.1f, fireTrapPos.z));
    auto* ring = made ? made->GetComponent<IprisBossFireTrap>() : nullptr;
    if (ring) {
        ring->Init(enemyStatus->damage, enemyStatus->enemyType, enemyStatus->enemyAttackType);
        tempFireTrap = ring;
    }
    roster::CameraShake();
}

void IprisBossController::EndAttackAni() {
    watch_.Done();
    // Stops a dash that is still running when the watch, and not the clip, ends the attack.
    isEndDash = true;
    StartCoroutine(EndAttackCoroutine());
}

engine::Routine IprisBossController::EndAttackCoroutine() {
    if (enemyStatus) enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    co_await engine::WaitForSeconds{chapter6::BossRest(attackDelay0, attackDelay1)};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

// Takes away what would outlast the boss: the last trap, the guided bullets of the last volley and
// the trail. The trail exists only during the dash warning, so it matters when the boss dies in
// that time.
void IprisBossController::DeadEnemy() {
    EnemyController::DeadEnemy();
    if (tempFireTrap) tempFireTrap->gameObject()->SetActive(false);
    for (const auto& b : spwanGuidedBullets)
        if (b) b->gameObject()->SetActive(false);
    if (trail) engine::Destroy(trail->gameObject());
    trail = nullptr;
}

// ---- lava golem boss ----

int32_t LavaGolemBossController::BlastDamage(int32_t damage, int32_t heroMaxHp) {
    // Adds a fifth of the hero's full health, so the blast stays a threat however strong the hero
    // is: a damage of 100 against 500 health makes 200.
    return damage + engine::Mathf::RoundToInt(0.2f * static_cast<float>(heroMaxHp));
}

engine::Vector3 LavaGolemBossController::RockTarget(const engine::Vector3& hero, const engine::Vector3* room,
                                                    float drawX, float drawZ) {
    // Without a room there are no bounds to keep to, and the drawn offset is used as it is.
    if (!room) return engine::Vector3(hero.x + drawX, hero.y, hero.z + drawZ);
    // Keeps the rock within 5 units in x and 9 in z of the room's centre. With the room at 0, a
    // hero at x = 4 and a draw of 3, the sum 7 is cut to 5.
    const float x = std::clamp(hero.x + drawX, room->x - 5.0f, room->x + 5.0f);
    const float z = std::clamp(hero.z + drawZ, room->z - 9.0f, room->z + 9.0f);
    return engine::Vector3(x, hero.y, z);
}

void LavaGolemBossController::Start() {
    targetLayer = roster::kFlyingSight;
    BossStartDelay();
    if (StageInfo* room = roster::CurrentRoom()) centerPos = room->transform()->position();
}

engine::Routine LavaGolemBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    // Counted from 0, five ordinary choices raise attackCount to 5, and the next turn becomes the
    // walk to the centre and its blast.
    if (attackCount > 4) {
        randomNum = 4;
        preRanNum = 4;
        attackCount = 0;
        dis = engine::Vector3::Distance(roster::RootOf(*this)->position(), centerPos);
        // Released for the walk; BeginCenterBlast takes it again on arrival. The start time lets
        // MoveState give up on a walk that lasts too long.
        isAttackCoroutine = false;
        centerWalkStart_ = engine::Time::time();
        MoveToCenter();
        // Without an agent the golem cannot walk: the blast comes where it stands.
        if (!navMeshAgent || !navMeshAgent->enabled() || !navMeshAgent->updatePosition) BeginCenterBlast();
        co_return;
    }
    randomNum = chapter6::DrawOther([] { return engine::Random::Range(0, 4); }, preRanNum);
    preRanNum = randomNum;
    // Counts the choice, so a pattern that first has to walk to the hero is not counted twice.
    ++attackCount;
    const float flat = FlatDistanceToHero(*this);
    // The blow needs the hero within 4 units and the spin within 6; the falling rock and the
    // ground attack start from anywhere.
    if ((randomNum == 0 && flat > 4.0f) || (randomNum == 1 && flat >= 6.0f)) {
        isAttackCoroutine = false;
        MoveToPlayer();
        co_return;
    }
    if (randomNum == 3) {
        Show(warningMark, true);
        co_await engine::WaitForSeconds{warningDelay};
        Show(warningMark, false);
    }
    if (enemyStatus) {
        enemyStatus->state = State::Attack;
        enemyStatus->isWait = true;
    }
    EnemyAnimatorControl();
    StartCoroutine(watch_.Arm([this] { EndAttackAni(); }, kChainLimit));
    co_await engine::NextFrame{};
}

// Gives the agent its target before the shared walking code runs. The hero moves, so it is renewed
// on each call.
void LavaGolemBossController::MoveToPlayer() {
    if (navMeshAgent && navMeshAgent->enabled() && navMeshAgent->updatePosition && !roster::StageHalted()) {
        engine::Vector3 hero;
        if (roster::HeroPosition(hero)) navMeshAgent->SetDestination(hero);
    }
    EnemyController::MoveToPlayer();
}

// Called again on each MoveState pass, so a halted stage stops the walk and the next pass after
// the halt resumes it.
void LavaGolemBossController::MoveToCenter() {
    if (!navMeshAgent || !navMeshAgent->enabled() || !navMeshAgent->updatePosition || !enemyStatus) return;
    if (roster::StageHalted()) {
        StopMoveToPlayer();
        return;
    }
    navMeshAgent->avoidancePriority = 51;
    isMoveToPlayer = true;
    // Set before EnemyAnimatorControl, which picks the clip by state.
    enemyStatus->state = State::Move;
    EnemyAnimatorControl();
    navMeshAgent->isStopped = false;
    navMeshAgent->updateRotation = true;
    navMeshAgent->SetDestination(centerPos);
}

void LavaGolemBossController::MoveState() {
    // randomNum tells the two walks apart: 4 heads for the centre, the others for the hero.
    if (randomNum != 4) {
        MoveToPlayer();
        dis = FlatDistanceToHero(*this);
        if ((randomNum == 0 && dis <= 4.0f) || (randomNum == 1 && dis <= 6.0f)) {
            StopMoveToPlayer();
            isAttackCoroutine = true;
            if (enemyStatus) enemyStatus->state = State::Attack;
            EnemyAnimatorControl();
            StartCoroutine(watch_.Arm([this] { EndAttackAni(); }, kChainLimit));
        }
        return;
    }
    // The one-second warning is already running at the centre; walking on would move the golem off
    // its mark.
    if (centerRunning_) return;
    MoveToCenter();
    dis = engine::Vector3::Distance(roster::RootOf(*this)->position(), centerPos);
    // The agent halts at its stopping distance, which the measured distance can pass by a rounding
    // error: the arrival allows for it.
    const float arrive =
        std::max(0.25f, navMeshAgent ? navMeshAgent->stoppingDistance : 0.0f) + kCenterArrivalTolerance;
    // A blocked path must not hold up the attack for good, so after kCenterWalkLimit the blast
    // comes wherever the golem is. A negative start time means that no walk is being timed.
    const bool tooLong =
        centerWalkStart_ >= 0.0f && engine::Time::time() - centerWalkStart_ >= kCenterWalkLimit;
    if (dis <= arrive || tooLong) BeginCenterBlast();
}

// The way into the blast both on arrival and without a usable agent. The check keeps a second call
// from starting another warning.
void LavaGolemBossController::BeginCenterBlast() {
    if (centerRunning_) return;
    StopMoveToPlayer();
    SetRotation(engine::Vector3(0.0f, 0.0f, -1.0f));
    isAttackCoroutine = true;
    // Back to "not walking", so the old start time cannot cut the next walk short.
    centerWalkStart_ = -1.0f;
    roster::PlayWarningCircle();
    StartCoroutine(CenterCoroutine());
}

// Shows the warning for one second, then starts the clip. Damage comes later from the clip's
// CenterAttack event, and the effect stays on until EndAttackAni.
engine::Routine LavaGolemBossController::CenterCoroutine() {
    centerRunning_ = true;
    Show(centerWarningMark, true);
    co_await engine::WaitForSeconds{1.0f};
    Show(centerWarningMark, false);
    Show(centerAttackEffect, true);
    if (enemyStatus) {
        enemyStatus->state = State::Attack;
        // Held through the clip so that the frame step does not start another attack meanwhile.
        enemyStatus->isWait = true;
    }
    EnemyAnimatorControl();
    // Cleared only once the state is Attack and isWait is set, which then hold the golem in place
    // of this flag.
    centerRunning_ = false;
    StartCoroutine(watch_.Arm([this] { EndAttackAni(); }, kChainLimit));
}

void LavaGolemBossController::EnemyAnimatorControl() {
    roster::AnimateByState(*this, roster::kTriggerFirstBossClips, [this](State state) {
        if (state != State::Attack) return;
        // Entry 4 belongs to the centre blast and is never drawn; 0 to 3 follow the ordinary draw.
        static const char* const kTriggers[] = {"NormalAttack", "FistSpinAttack", "WarningBulletAttack",
                                                "GroundAttack", "CenterAttack"};
        if (randomNum >= 0 && randomNum < 5) animator->SetTrigger(kTriggers[randomNum]);
    });
}

void LavaGolemBossController::FistAttack1() {
    if (!enemyStatus) return;
    // The blow is measured from fist 0 when it is set, otherwise from the body.
    engine::Transform* fist =
        !fistTransfoms.empty() && fistTransfoms[0] ? fistTransfoms[0].get() : roster::RootOf(*this);
    // The effect is made only inside a room, as the room becomes its parent. Damage does not
    // depend on it.
    if (StageInfo* room = roster::CurrentRoom(); room && meleeEffectPrefab) {
        if (engine::GameObject* made = engine::Instantiate(*meleeEffectPrefab, room->transform())) {
            made->transform()->SetPosition(engine::Vector3(fist->position().x, 0.05f, fist->position().z));
            tempEffect = made;
        }
    }
    engine::Vector3 hero;
    if (roster::HeroPosition(hero) && engine::Vector3::Distance(fist->position(), hero) < kBlowReach)
        roster::HitHero(*enemyStatus);
    roster::PlayAttackNumber(7);
    roster::CameraShake();
}

void LavaGolemBossController::FistAttack2() {
    if (!enemyStatus) return;
    // Slots 1 to 3 are muzzles. Slot 0 is the fist of FistAttack1 and slot 4 the pivot of
    // GroundAttack, so the order of fistTransfoms matters.
    for (size_t i = 1; i <= 3 && i < fistTransfoms.size(); ++i) {
        engine::Transform* point = fistTransfoms[i].get();
        if (!point) continue;
        if (TempBullet* b = MakeBullet(bulletPrefab, point->position(), engine::Quaternion::identity,
                                       point->forward(), 0.85f, enemyStatus->damage, enemyStatus->enemyType))
            tempBullet = b;
    }
    PlayMove(10);
}

void LavaGolemBossController::LookPlayer() {
    roster::FaceHero(*this);
}

void LavaGolemBossController::StartFistSpinAttack() {
    // The sound plays at every start; a spin already running is not started twice.
    PlayMove(10);
    if (spinning_) return;
    isFistSpin = true;
    StartCoroutine(SpinCoroutine());
}

// Tests the reach once a frame until the clip's end event, EndAttackAni or the golem's death stops
// it. spinning_ marks the loop itself, and isFistSpin is the request to keep going.
engine::Routine LavaGolemBossController::SpinCoroutine() {
    spinning_ = true;
    while (isFistSpin && enemyStatus && enemyStatus->living) {
        if (DistanceToHero(*this) <= kSpinReach) roster::HitHero(*enemyStatus);
        co_await engine::NextFrame{};
    }
    spinning_ = false;
}

void LavaGolemBossController::EndFistSpinAttack() {
    isFistSpin = false;
}

void LavaGolemBossController::WarningBulletAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackNumber(22);
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) return;
    StageInfo* room = roster::CurrentRoom();
    engine::Vector3 target;
    // In a room the spread is wider, since RockTarget keeps the result inside the bounds. Without
    // one, a smaller spread keeps the rock near the hero.
    if (room) {
        const float x = engine::Random::Range(-3.0f, 3.0f);
        const float z = engine::Random::Range(-5.0f, 5.0f);
        const engine::Vector3 at = room->transform()->position();
        target = RockTarget(hero, &at, x, z);
    } else {
        const float x = engine::Random::Range(-2.0f, 2.0f);
        const float z = engine::Random::Range(-2.0f, 2.0f);
        target = RockTarget(hero, nullptr, x, z);
    }
    engine::GameObject* made = roster::Spawn(warningBulletPrefab, target);
    auto* rock = made ? made->GetComponent<LavaGolemBossWarningBullet>() : nullptr;
    if (rock) {
        rock->Init(enemyStatus->damage);
        tempWarningBullet = rock;
    }
    roster::CameraShake();
}

void LavaGolemBossController::GroundAttack() {
    if (!enemyStatus) return;
    if (DistanceToHero(*this) <= 5.0f) roster::HitHero(*enemyStatus);
    engine::Transform* root = roster::RootOf(*this);
    if (fistTransfoms.size() > 4 && fistTransfoms[4]) {
        engine::Transform* pivot = fistTransfoms[4].get();
        for (int32_t i = 0; i < 12; ++i) {
            engine::GameObject* made =
                roster::Spawn(bulletPrefab, pivot->position() + engine::Vector3::up, root->rotation());
            // Turned before the direction is read, so the first bullet already flies one rotateVec
            // away from the starting heading. The turn comes before the null test too, so a bullet
            // that fails leaves a gap and does not shift the rest.
            pivot->SetEulerAngles(pivot->eulerAngles() + rotateVec);
            TempBullet* b = made ? made->GetComponent<TempBullet>() : nullptr;
            if (!b) continue;
            b->UpdateDir(pivot->forward());
            b->SetSpeed(1.5f);
            b->damage = enemyStatus->damage;
            b->enemyType = 1;
            tempBullet = b;
        }
    }
    roster::PlayAttackNumber(52);
    roster::CameraShake();
}

// The reverse of the other hits: the hero is hurt when farther away than kBlastSafeReach and
// spared close to the golem. It calls Damaged directly because the amount depends on the hero's
// own maximum health.
void LavaGolemBossController::CenterAttack() {
    if (!enemyStatus) return;
    PlayerStatus* hero = roster::Hero();
    if (hero && DistanceToHero(*this) > kBlastSafeReach)
        hero->Damaged(enemyStatus->enemyType, BlastDamage(enemyStatus->damage, hero->MaxHp()),
                      enemyStatus->enemyAttackType, false, false, true);
    roster::PlayAttackNumber(52);
    roster::CameraShake();
}

// Also ends a spin that lost its end event and switches off the blast effect, so neither runs on
// into the rest.
void LavaGolemBossController::EndAttackAni() {
    watch_.Done();
    isFistSpin = false;
    if (centerAttackEffect && centerAttackEffect->activeSelf()) centerAttackEffect->SetActive(false);
    StartCoroutine(EndAttackCoroutine());
}

engine::Routine LavaGolemBossController::EndAttackCoroutine() {
    if (enemyStatus) enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    co_await engine::WaitForSeconds{chapter6::BossRest(attackDelay0, attackDelay1)};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

// The strings are the names that the clips' events carry. They must match the clips exactly,
// whatever the method is called; an event that finds no handler leaves the chain to its watch.
void BalrogBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = BalrogBossController;
    AnimationEvents::Register<Self>("NormalAttack", &Self::NormalAttack);
    AnimationEvents::Register<Self>("NormalAttack2", &Self::NormalAttack2);
    AnimationEvents::Register<Self>("SummonEnemy", &Self::SummonEnemy);
    AnimationEvents::Register<Self>("SummonEnemyAttack", &Self::SummonEnemyAttack);
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
}

// The chain depends on these in order: StartJump, EndJump, EndJumpAni, and the same three for the
// dash. The Start events open a move, the End events stop it, and the Ani events choose the next
// link.
void CerberosBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = CerberosBossController;
    AnimationEvents::Register<Self>("StartJump", &Self::StartJump);
    AnimationEvents::Register<Self>("EndJump", &Self::EndJump);
    AnimationEvents::Register<Self>("EndJumpAni", &Self::EndJumpAni);
    AnimationEvents::Register<Self>("StartDash", &Self::StartDash);
    AnimationEvents::Register<Self>("EndDash", &Self::EndDash);
    AnimationEvents::Register<Self>("EndDashAni", &Self::EndDashAni);
    AnimationEvents::Register<Self>("MeleeAttack", &Self::MeleeAttack);
    AnimationEvents::Register<Self>("FireBallAttack", &Self::FireBallAttack);
    AnimationEvents::Register<Self>("FireRemainAttack", &Self::FireRemainAttack);
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
}

// SpreadAttack and EndSpreadAttack form a pair; if the second is missing, the fire burns until
// EndAttackAni.
void FireMonBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = FireMonBossController;
    AnimationEvents::Register<Self>("SpreadAttack", &Self::SpreadAttack);
    AnimationEvents::Register<Self>("EndSpreadAttack", &Self::EndSpreadAttack);
    AnimationEvents::Register<Self>("RotateBulletAttack", &Self::RotateBulletAttack);
    AnimationEvents::Register<Self>("SpinAttack", &Self::SpinAttack);
    AnimationEvents::Register<Self>("SpreadParabolaAttack", &Self::SpreadParabolaAttack);
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
}

// SpawnGuidedBullet and GuidedAttack are two events of one pattern, as are StartDash and EndDash,
// and each pair relies on its first half having run.
void IprisBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = IprisBossController;
    AnimationEvents::Register<Self>("SpawnGuidedBullet", &Self::SpawnGuidedBullet);
    AnimationEvents::Register<Self>("GuidedAttack", &Self::GuidedAttack);
    AnimationEvents::Register<Self>("GroundAttack", &Self::GroundAttack);
    AnimationEvents::Register<Self>("StartDash", &Self::StartDash);
    AnimationEvents::Register<Self>("EndDash", &Self::EndDash);
    AnimationEvents::Register<Self>("CurveAttack", &Self::CurveAttack);
    AnimationEvents::Register<Self>("FireTrapAttack", &Self::FireTrapAttack);
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
}

// StartFistSpinAttack may come several times in one clip, while a single EndFistSpinAttack stops
// the spin.
void LavaGolemBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = LavaGolemBossController;
    AnimationEvents::Register<Self>("FistAttack1", &Self::FistAttack1);
    AnimationEvents::Register<Self>("FistAttack2", &Self::FistAttack2);
    AnimationEvents::Register<Self>("LookPlayer", &Self::LookPlayer);
    AnimationEvents::Register<Self>("StartFistSpinAttack", &Self::StartFistSpinAttack);
    AnimationEvents::Register<Self>("EndFistSpinAttack", &Self::EndFistSpinAttack);
    AnimationEvents::Register<Self>("WarningBulletAttack", &Self::WarningBulletAttack);
    AnimationEvents::Register<Self>("GroundAttack", &Self::GroundAttack);
    AnimationEvents::Register<Self>("CenterAttack", &Self::CenterAttack);
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
}
