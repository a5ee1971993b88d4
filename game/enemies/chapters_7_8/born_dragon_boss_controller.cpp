/*
 * Runs a boss with four patterns, a tail sweep, a charge, lasers and a lane attack, and the laser
 * emitters it uses. AttackCoroutine chooses the pattern, shows a warning for the first two, then
 * arms the clip watch and triggers the clip; clip events start the coroutines that move and hit.
 * The emitters run on their own after Init: they charge, aim once, warn and fire. The flags
 * isEndTailAttack and isEndDash stop the sweep and the charge, and EndAttackAni sets both so that
 * neither outlives its clip.
 */
#include "game/enemies/chapters_7_8/born_dragon_boss_controller.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/chapters_7_8/boss_clip.h"
#include "game/enemies/chapters_7_8/clip_watch.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_area.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/framework/warning_line.h"
#include "game/foundation/sound/sound_manager.h"

namespace {

using State = CharacterStatus::CharacterState;

// Layer 9 alone, tested by the charge's look-ahead ray.
constexpr int32_t kWallMask = 1 << 9;
// The pause after a lane attack, whatever the attack delay.
constexpr float kLaneRest = 3.0f;

}  // namespace

// ---- BornDragonBossLaserBullet ----

engine::Transform* BornDragonBossLaserBullet::Pivot() {
    // Without a separate pivot the emitter turns its own transform.
    return pivot ? pivot.get() : transform();
}

// Restarts the charge from zero; Update does the counting, so the object is switched on here as
// well.
void BornDragonBossLaserBullet::Init(int32_t dmg) {
    damage = dmg;
    isAiming = true;
    calcTime = 0.0f;
    gameObject()->SetActive(true);
    if (chargingEffect) chargingEffect->SetActive(true);
    roster::PlayAttackNumber(78);
}

// Counts up while charging, then aims a single time and hands over to FireCoroutine. The hero's
// place is read only at that moment, so moving afterwards can take him out of the beam.
void BornDragonBossLaserBullet::Update() {
    if (!isAiming) return;
    calcTime += engine::Time::deltaTime();
    if (calcTime <= kChargeTime) return;
    engine::Vector3 hero;
    engine::Transform* p = Pivot();
    if (roster::HeroPosition(hero)) {
        // The beam slopes down to the hero's place on the floor.
        aimingDir = roster::DirTo(p->position(), roster::Flat(hero));
        // A zero direction, with the pivot exactly on the hero's floor point, gives nothing to
        // look along, so the pivot keeps its facing.
        if (aimingDir.magnitude() > 0.0f) p->LookAt(p->position() + aimingDir);
    } else {
        aimingDir = p->forward();
    }
    if (!warnningLines.empty() && warnningLines[0]) warnningLines[0]->DrawLine(1);
    // Cleared before firing so that the next Update returns early and one Init leads to one shot.
    isAiming = false;
    calcTime = 0.0f;
    StartCoroutine(FireCoroutine());
}

// The line shows for warningDelay, then fireDelay passes with no line before the beam appears. The
// direction is read from the pivot after both waits.
engine::Routine BornDragonBossLaserBullet::FireCoroutine() {
    co_await engine::WaitForSeconds{warningDelay};
    if (!warnningLines.empty() && warnningLines[0]) warnningLines[0]->EraseLine();
    co_await engine::WaitForSeconds{fireDelay};
    engine::Transform* p = Pivot();
    const engine::Vector3 forward = p->forward();
    if (bulletEffect) {
        bulletEffect->transform()->LookAt(bulletEffect->transform()->position() + forward);
        bulletEffect->SetActive(true);
    }
    const engine::Vector3 at = transform()->position();
    engine::RaycastHit hit;
    // One cast decides the hit at the instant of firing. The beam effect stays visible for
    // activeFalseDelay, but the hero is not tested again in that time.
    if (engine::Physics::CapsuleCast(at, at + forward, kBeamRadius, forward, hit, kBeamLength,
                                     roster::kPlayerMask)) {
        hitInfos = {hit};
        roster::HitHero(1, damage, 1);
    } else {
        hitInfos.clear();
    }
    roster::PlayAttackNumber(79);
    co_await engine::WaitForSeconds{activeFalseDelay};
    if (chargingEffect) chargingEffect->SetActive(false);
    if (bulletEffect) bulletEffect->SetActive(false);
}

// ---- BornDragonBossController ----

int32_t BornDragonBossController::LaneOf(float x) {
    if (x < -3.0f) return 0;
    if (x > 3.0f) return 1;
    return 2;
}

// The struck lanes are wider than the ones LaneOf picks and overlap by one unit: x = -2.5 belongs
// to lane 2 there, yet lies in both lane 0 and lane 2 here.
bool BornDragonBossController::InLane(int32_t lane, float x) {
    switch (lane) {
        case 0:
            return x < -2.0f;
        case 1:
            return x > 2.0f;
        default:
            return x > -3.0f && x < 3.0f;
    }
}

// Counts attacks since the last charge, and AttackCoroutine resets the count whenever a charge is
// chosen. If kForcedChargeCount attacks would pass, the last of them is made a charge; that forced
// choice bypasses the repeat guard and leaves its record as it was.
int32_t BornDragonBossController::ChoosePattern(int32_t& dashCount, roster::RepeatGuard& guard_) {
    ++dashCount;
    if (dashCount >= kForcedChargeCount) return 1;
    return roster::DrawGuarded(0, 3, guard_);
}

void BornDragonBossController::Start() {
    BossStartDelay();
}

engine::Routine BornDragonBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    randomNum = ChoosePattern(dashAttackCnt, guard);
    if (randomNum == 0) {
        roster::PlayWarningCircle();
        if (tailWarningMark) tailWarningMark->SetActive(true);
        co_await engine::WaitForSeconds{tailWarningDelay};
        // Turns again because the hero may have moved during the warning.
        roster::FaceHero(*this);
    } else if (randomNum == 1) {
        roster::PlayWarningCircle();
        dashAttackCnt = 0;
        if (dashWarningMark) dashWarningMark->SetActive(true);
        engine::Vector3 hero;
        const engine::Transform* root = roster::RootOf(*this);
        // The direction is fixed before the warning, so the charge goes where the hero stood when
        // the mark appeared. Without a hero it goes straight ahead.
        dashDir = roster::HeroPosition(hero) ? roster::DirTo(root->position(), hero) : root->forward();
        co_await engine::WaitForSeconds{dashWarningDelay};
    }
    if (enemyStatus) enemyStatus->state = State::Attack;
    // The watch is armed only after the warning, so the warning time does not count against the
    // clip's limit.
    ended_ = false;
    StartCoroutine(chapter7::WatchClipEvent(
        ended_, [this] { EndAttackAni(); }, chapter7::kBossClipLimit));
    EnemyAnimatorControl();
    co_await engine::NextFrame{};
}

// The dragon walks, and switches Idle off after an attack's trigger.
constexpr roster::StateClip kBornDragonClips[] = {
    {State::Move, {{{"Idle", false}, {"Move", true}}}},
    roster::kStandingBossClips[0],
    roster::kStandingBossClips[1],
};

void BornDragonBossController::EnemyAnimatorControl() {
    roster::AnimateByState(*this, kBornDragonClips, [this](State state) {
        if (state != State::Attack) return;
        if (randomNum == 0) {
            if (tailWarningMark) tailWarningMark->SetActive(false);
            animator->SetTrigger("TailAttack");
        } else if (randomNum == 1) {
            if (dashWarningMark) dashWarningMark->SetActive(false);
            animator->SetTrigger("Dash");
        } else if (randomNum == 2) {
            // Each laser clip starts again from the first emitter; LaserAttack moves the index on.
            laserCnt = 0;
            animator->SetTrigger("LaserAttack");
            roster::PlayAttackNumber(77);
        } else {
            roster::PlayAttackNumber(75);
            animator->SetTrigger("AreaAttack");
        }
    });
}

// ---- tail sweep ----

void BornDragonBossController::StartTailAttack() {
    if (tailEffect) tailEffect->SetActive(true);
    // Cleared before the coroutine starts, or its loop would end before the first test.
    isEndTailAttack = false;
    StartCoroutine(TailDamageCoroutine());
    roster::PlayAttackNumber(80);
}

// Tests the distance every frame, so the hero is hit whenever he comes into reach during the
// sweep, not just at its start. HitHero is called again on each frame he stays there; this loop
// sets no pause between hits.
engine::Routine BornDragonBossController::TailDamageCoroutine() {
    // Bounded like every clip wait: the sweep ends with its event or with the clip's limit.
    float elapsed = 0.0f;
    while (!isEndTailAttack && elapsed < chapter7::kBossClipLimit) {
        engine::Vector3 hero;
        if (enemyStatus && roster::HeroPosition(hero) &&
            (hero - roster::RootOf(*this)->position()).sqrMagnitude() < kTailReachSq)
            roster::HitHero(*enemyStatus);
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    isEndTailAttack = true;
}

void BornDragonBossController::EndTailAttack() {
    isEndTailAttack = true;
}

void BornDragonBossController::TailBulletAttack() {
    if (!enemyStatus) return;
    engine::Transform* root = roster::RootOf(*this);
    engine::Transform* muzzle = spawnPos ? spawnPos.get() : root;
    const engine::Vector3 at = muzzle->position();
    const engine::Vector3 forward = muzzle->forward();
    const engine::Vector3 right = root->right() * 2.0f;
    // One shot leaves from the muzzle, one from 2 units to the right turned by 45 degrees, one
    // from 2 units to the left turned by -45. The sideways offset uses the body's right, the aim
    // uses the muzzle's forward.
    const engine::Vector3 places[3] = {at, at + right, at - right};
    const float turns[3] = {0.0f, 45.0f, -45.0f};
    for (int32_t i = 0; i < 3; ++i) {
        engine::GameObject* made = roster::Spawn(bulletPrefab, places[i]);
        if (TempBullet* b = made ? made->GetComponent<TempBullet>() : nullptr) {
            b->UpdateDir(roster::TurnY(forward, turns[i]));
            b->SetSpeed(1.5f);
            b->damage = enemyStatus->damage;
            b->enemyType = 1;
            tempBullet = b;
        }
    }
    StartCoroutine(TailSoundCoroutine());
}

engine::Routine BornDragonBossController::TailSoundCoroutine() {
    co_await engine::WaitForSeconds{soundDelay};
    roster::PlayAttackNumber(81);
}

// ---- charge ----

void BornDragonBossController::StartDash() {
    isEndDash = false;
    StartCoroutine(DashCoroutine());
    if (SoundManager::instance) SoundManager::instance->PlayEnemyMove(20);
}

// Lifts the patch slightly above the given point and scales it evenly. Without a status the patch
// is still made, but with zero damage.
void BornDragonBossController::MakePatch(const engine::Vector3& at, float scale) {
    engine::GameObject* made = roster::Spawn(dashTrapPrefab, at + engine::Vector3(0.0f, 0.04f, 0.0f));
    if (!made) return;
    made->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    if (TempArea* area = made->GetComponent<TempArea>()) {
        area->damage = enemyStatus ? enemyStatus->damage : 0;
        tempArea = area;
    }
}

engine::Routine BornDragonBossController::DashCoroutine() {
    engine::Transform* root = roster::RootOf(*this);
    roster::BeginDrivenMove(rigidbody.get());
    prePos = root->position();
    MakePatch(prePos, 1.0f);
    // The charge ends at its clip event, a wall ahead or a touch; the clip's limit bounds it as well.
    float elapsed = 0.0f;
    while (true) {
        // Waiting comes first, so an end set by a clip event or a touch between frames is seen
        // below before another step is taken.
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        if (isEndDash) {
            roster::EndDrivenMove(rigidbody.get());
            co_return;
        }
        // The ray starts one unit up from the root and follows the facing, while the steps follow
        // dashDir.
        if (elapsed > chapter7::kBossClipLimit ||
            engine::Physics::Raycast(root->position() + root->up(), root->forward(), kWallLookAhead,
                                     kWallMask)) {
            EndDash();
            co_return;
        }
        roster::DrivenStep(rigidbody.get(), root, dashDir * kChargeSpeed * engine::Time::deltaTime());
        // A patch is laid every 2 units of travel. prePos moves on by exactly 2 and not to the
        // current place, so the rest carries over: at 2.3 units the patch lies at 2.0 and 0.3
        // already counts toward the next.
        if (engine::Vector3::Distance(root->position(), prePos) > 2.0f) {
            MakePatch(prePos + dashDir * 2.0f, engine::Random::Range(0.7f, 1.3f));
            prePos = prePos + dashDir * 2.0f;
        }
    }
}

// Shared by the clip event, the wall ray, a touch and EndAttackAni. It stops the driven move at
// once, and the coroutine leaves at its next check of the flag.
void BornDragonBossController::EndDash() {
    isEndDash = true;
    roster::EndDrivenMove(rigidbody.get());
}

void BornDragonBossController::OnTriggerEnter(engine::Collider& other) {
    EnemyController::OnTriggerEnter(other);
    // Outside a charge isEndDash is true and touches do nothing here beyond the base handling.
    if (!isEndDash && (other.gameObject()->CompareTag("Player") || other.gameObject()->CompareTag("Wall")))
        EndDash();
}

// The same ending for solid contacts, which arrive here and not as triggers.
void BornDragonBossController::OnCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject.get();
    if (!isEndDash && other && (other->CompareTag("Player") || other->CompareTag("Wall"))) EndDash();
}

// ---- lasers ----

void BornDragonBossController::LaserAttack() {
    // A clip that calls for more beams than there are emitters gets nothing for the extra calls.
    if (laserCnt < 0 || laserCnt >= static_cast<int32_t>(laserbullets.size())) return;
    BornDragonBossLaserBullet* emitter = laserbullets[static_cast<size_t>(laserCnt)].get();
    // The index moves on before the emitter is checked, so an empty slot uses up its call and the
    // next call reaches the next emitter.
    ++laserCnt;
    if (!emitter || !enemyStatus) return;
    emitter->gameObject()->SetActive(true);
    emitter->Init(enemyStatus->damage);
}

// ---- lane attack ----

void BornDragonBossController::StartAreaAttack() {
    StartCoroutine(AreaAttackCoroutine());
}

void BornDragonBossController::StrikeLane(int32_t lane) {
    const size_t i = static_cast<size_t>(lane);
    if (areaAttackWarnings[i]) areaAttackWarnings[i]->SetActive(false);
    if (areaAttackEffects[i]) areaAttackEffects[i]->SetActive(true);
    engine::Vector3 hero;
    // Whether the hero is hit is settled now; the damage follows after areaDamagedDelay even if he
    // has left the lane by then.
    if (roster::HeroPosition(hero) && InLane(lane, hero.x)) StartCoroutine(LaneHitCoroutine());
    roster::PlayAttackNumber(76);
}

engine::Routine BornDragonBossController::LaneHitCoroutine() {
    co_await engine::WaitForSeconds{areaDamagedDelay};
    if (enemyStatus) roster::HitHero(*enemyStatus);
}

// Strikes in two waves. With the hero at x = 5, lane 1 is warned and struck after areaAttackDelay;
// at that moment lanes 0 and 2 get their warnings, and they are struck one areaAttackDelay later.
// Stepping out of the first lane too early or too late therefore matters. Without a hero the
// middle lane goes first.
engine::Routine BornDragonBossController::AreaAttackCoroutine() {
    engine::Vector3 hero;
    const int32_t first = roster::HeroPosition(hero) ? LaneOf(hero.x) : 2;
    areaAttackFlag[static_cast<size_t>(first)] = true;
    if (areaAttackWarnings[static_cast<size_t>(first)])
        areaAttackWarnings[static_cast<size_t>(first)]->SetActive(true);
    roster::PlayWarningCircle();
    co_await engine::WaitForSeconds{areaAttackDelay};
    for (int32_t lane = 0; lane < 3; ++lane) {
        const size_t i = static_cast<size_t>(lane);
        if (areaAttackFlag[i]) {
            StrikeLane(lane);
        } else if (areaAttackWarnings[i]) {
            areaAttackWarnings[i]->SetActive(true);
        }
    }
    roster::PlayWarningCircle();
    roster::CameraShake();
    co_await engine::WaitForSeconds{areaAttackDelay};
    roster::CameraShake();
    for (int32_t lane = 0; lane < 3; ++lane)
        if (!areaAttackFlag[static_cast<size_t>(lane)]) StrikeLane(lane);
    co_await engine::WaitForSeconds{areaAttackDelay2};
    // The flags mark the first wave's lane; left set, they would put that lane into the next
    // attack's first wave too.
    areaAttackFlag = {};
    HideLanes();
}

void BornDragonBossController::HideLanes() {
    for (auto& w : areaAttackWarnings)
        if (w) w->SetActive(false);
    for (auto& e : areaAttackEffects)
        if (e) e->SetActive(false);
}

// ---- end ----

void BornDragonBossController::EndAttackAni() {
    // The clip event and the watch may both call this, and only the first may start a rest.
    if (ended_) return;
    ended_ = true;
    if (tailEffect) tailEffect->SetActive(false);
    // The clip can end without its own stop events, so the sweep and the charge are ended here.
    // The lane attack is left to run on and hides its lanes itself.
    isEndTailAttack = true;
    if (!isEndDash) EndDash();
    StartCoroutine(RestCoroutine(randomNum == 3 ? kLaneRest : attackDelay));
}

// The state is set to Idle before the animator is updated from it. isWait and isAttackCoroutine
// are cleared only after the pause, which is 3 seconds after a lane attack and attackDelay
// otherwise.
engine::Routine BornDragonBossController::RestCoroutine(float pause) {
    if (enemyStatus) enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    co_await engine::WaitForSeconds{pause};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

void BornDragonBossController::DeadEnemy() {
    EnemyController::DeadEnemy();
    // A death during a lane attack could otherwise leave warnings or effects showing.
    HideLanes();
}

// The strings are the names the clips' events use, so renaming a handler must leave its string
// unchanged.
void BornDragonBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = BornDragonBossController;
    AnimationEvents::Register<Self>("StartTailAttack", &Self::StartTailAttack);
    AnimationEvents::Register<Self>("EndTailAttack", &Self::EndTailAttack);
    AnimationEvents::Register<Self>("TailBulletAttack", &Self::TailBulletAttack);
    AnimationEvents::Register<Self>("StartDash", &Self::StartDash);
    AnimationEvents::Register<Self>("EndDash", &Self::EndDash);
    AnimationEvents::Register<Self>("LaserAttack", &Self::LaserAttack);
    AnimationEvents::Register<Self>("StartAreaAttack", &Self::StartAreaAttack);
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
}
