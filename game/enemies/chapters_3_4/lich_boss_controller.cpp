/*
 * Drives a boss that draws one of three ranged attacks, starts the matching clip and lets the
 * clip's events fire the shots. AttackCoroutine owns the draw and keeps its result in randomNum,
 * which then selects the animator trigger and, at the end, the length of the rest. The counter
 * attackCount makes the return shot likelier with each attack that goes without it. EndAttackAni
 * closes an attack once, whether the clip or the watch calls it.
 */
#include "game/enemies/chapters_3_4/lich_boss_controller.h"

#include <span>

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/enemies/chapters_3_4/ice_minions.h"
#include "game/enemies/framework/clip_event_watch.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/lich_boss_warning_bullet.h"
#include "game/enemies/projectiles/return_bullet.h"

namespace {
using State = CharacterStatus::CharacterState;
constexpr int32_t kSpinSound = 51;
constexpr int32_t kReturnSound = 40;
}  // namespace

bool LichBossController::ReturnAttackDue(int32_t draw, int32_t count) {
    // Attack 1 after a return shot succeeds on draws 0 to 4, attack 10 on 0 to 49, and attack 20
    // on 0 to 99, which covers the whole range and makes it certain.
    return draw < count * 5;
}

void LichBossController::Start() {
    targetLayer = roster::kFlyingSight;
    BossStartDelay();
    attackCount = 0;
    sound_cnt = 0;
}

engine::Routine LichBossController::AttackCoroutine() {
    // Counted before the draw, so the very first attack already has a 5 % chance instead of none.
    ++attackCount;
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    const int32_t draw = percentDraw ? percentDraw() : engine::Random::Range(0, 100);
    if (ReturnAttackDue(draw, attackCount)) {
        // The count restarts at 0, and the attack after a return shot is therefore judged at 1
        // again.
        attackCount = 0;
        randomNum = 2;
    } else {
        // The exclusive upper bound leaves 0 or 1, an even choice between the spin and the warning
        // shots.
        randomNum = engine::Random::Range(0, 2);
    }
    // Reopens the end guard for this attack; it has to happen before the clip can send its end
    // event and before the watch begins.
    ended_ = false;
    if (enemyStatus) {
        enemyStatus->state = State::Attack;
        enemyStatus->isWait = true;
    }
    EnemyAnimatorControl();
    StartCoroutine(roster::WatchClipEvent(
        ended_, [this] { EndAttackAni(); }, ice::kEndLimit));
    co_await engine::NextFrame{};
}

void LichBossController::EnemyAnimatorControl() {
    roster::AnimateByState(*this, std::span(roster::kStandingBossClips).first(2), [this](State state) {
        if (state != State::Attack) return;
        if (randomNum == 2) {
            animator->SetTrigger("ReturnAttack");
        } else if (randomNum == 1) {
            animator->SetTrigger("WarningAttack");
        } else {
            // The spin clip may send its event many times, and resetting here lets SpinAttack play
            // its sound on the first of them only.
            sound_cnt = 0;
            animator->SetTrigger("SpinAttack");
        }
    });
}

void LichBossController::SpinAttack() {
    if (!enemyStatus) return;
    if (sound_cnt == 0) {
        roster::PlayAttackNumber(kSpinSound);
        sound_cnt = 1;
    }
    // One event shoots from each assigned point along that point's own forward, so the pattern
    // follows the points as they stand at that moment. Empty entries are skipped, and tempBullet
    // ends up holding just the last shot.
    for (auto& point : spawnGameObjects) {
        if (!point) continue;
        tempBullet = roster::ShootTempBullet(bullet, point->position(), point->forward(), 1.0f, *enemyStatus);
    }
    roster::CameraShake();
}

void LichBossController::WarningBulletAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    const engine::Vector3 boss = roster::RootOf(*this)->position();
    for (int32_t i = 0; i < kWarningShots; ++i) {
        // Each shot gets its own offset in a 10 by 10 square centred on the boss, raised by 1, so
        // two may land close together. The hero's position plays no part.
        const float x = engine::Random::Range(-5.0f, 5.0f);
        const float z = engine::Random::Range(-5.0f, 5.0f);
        engine::GameObject* made =
            roster::SpawnInRoom(warningBulletPrefab, boss + engine::Vector3(x, 1.0f, z));
        if (auto* shot = made ? made->GetComponent<LichBossWarningBullet>() : nullptr) {
            shot->bulletDamage = enemyStatus->damage;
            tempWarningBullet = shot;
        }
    }
    roster::CameraShake();
}

void LichBossController::ReturnAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackNumber(kReturnSound);
    // Falls back to the boss's own transform, so the lines below can use the pointer without a
    // further check.
    engine::Transform* from = returnAttackSpawnPos ? returnAttackSpawnPos.get() : roster::RootOf(*this);
    engine::GameObject* made = roster::Spawn(returnBulletPrefab, from->position());
    auto* shot = made ? made->GetComponent<ReturnBullet>() : nullptr;
    if (!shot) return;
    engine::Vector3 hero;
    // Both positions are flattened first, so a difference in height between the spawn point and
    // the hero doesn't tilt the shot. With no hero to aim at, it goes straight ahead.
    if (roster::HeroPosition(hero))
        shot->UpdateDir(roster::DirTo(roster::Flat(from->position()), roster::Flat(hero)));
    else
        shot->UpdateDir(from->forward());
    shot->Init(enemyStatus->damage, enemyStatus->enemyType, 1.0f, from->position());
    returnBullet = shot;
}

void LichBossController::EndAttackAni() {
    if (ended_) return;
    ended_ = true;
    StartCoroutine(EndAttackCoroutine());
}

engine::Routine LichBossController::EndAttackCoroutine() {
    if (enemyStatus) enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    // The rest depends on the attack just made: by default 1.0 s after a spin, 1.5 s after warning
    // shots and 0.5 s after a return shot. It relies on randomNum still holding the draw from
    // AttackCoroutine.
    const float rest = randomNum == 0 ? attackDelay0 : randomNum == 1 ? attackDelay1 : attackDelay2;
    co_await engine::WaitForSeconds{rest};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

void LichBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = LichBossController;
    // The handlers are found by these names; WarningBulletAttack is the event, while the animator
    // trigger for the same attack is WarningAttack.
    AnimationEvents::Register<Self>("SpinAttack", &Self::SpinAttack);
    AnimationEvents::Register<Self>("WarningBulletAttack", &Self::WarningBulletAttack);
    AnimationEvents::Register<Self>("ReturnAttack", &Self::ReturnAttack);
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
}
