/*
 * Draws one of three attacks and lets the clip's events carry it out: volleys of pooled shots,
 * sweeping beams, or a seed sent upward. A separate turning coroutine rotates the body, following
 * the hero or sweeping the beams depending on randomNum, and runs until it is stopped. A watch
 * runs beside each attack and closes it if the end event is late. beamsOn_ and ended_ let the
 * event path and the watch share the same clean-up without starting the rest twice.
 */
#include "game/enemies/chapters_3_4/blossom_boss_controller.h"

#include <algorithm>
#include <span>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/rendering/particle_system.h"
#include "game/enemies/chapters_3_4/flame_jet.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/projectiles/blossom_seed.h"
#include "game/enemies/projectiles/parabola_bullet.h"

namespace {
constexpr int32_t kBeamSound = 39;
}

void BlossomBossController::Start() {
    targetLayer = roster::kFlyingSight;
    roster::SubscribeEvents(*this,
                            {[this] { Attack(); }, [this] { EndAttackAni(); }, [this] { EndSolraAttack(); }});
    BossStartDelay();
}

void BlossomBossController::OnDestroy() {
    roster::UnsubscribeEvents(*this);
    EnemyController::OnDestroy();
}

engine::Routine BlossomBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    ended_ = false;
    // At most twice in a row: a third repeat is refused by drawing among the other two.
    guard_.previous = preIdx;
    guard_.count = preIdxCount;
    randomNum = roster::DrawGuarded(1, 3, guard_, 2);
    preIdx = guard_.previous;
    preIdxCount = guard_.count;
    // The beam attack is left out because EnemyAnimatorControl faces the hero itself before adding
    // the opening turn.
    if (randomNum != 2) roster::FaceHero(*this);
    if (enemyStatus) enemyStatus->state = CharacterState::Attack;
    EnemyAnimatorControl();
    if (randomNum == 1) {
        StartTurning();
        // Restarts the volley count, which sets the scatter and decides whether turning resumes.
        attackCount = 0;
    }
    StartCoroutine(EndWatch());
    co_await engine::NextFrame{};
}

// The late events: the beams go out and the sweep stops at their limit, the rest at the event limit.
engine::Routine BlossomBossController::EndWatch() {
    const bool came = co_await engine::WaitUntil([this] { return ended_; }, kBeamLimit);
    if (came) co_return;
    if (beamsOn_) EndSolraAttack();
    // Needed apart from the beam clean-up: a volley attack whose Attack event did not come is
    // still turning, and EndAttackAni stops turning only when beams are on.
    StopTurning();
    EndAttackAni();
}

void BlossomBossController::EnemyAnimatorControl() {
    roster::AnimateByState(
        *this, std::span(roster::kStandingBossClips).first(2), [this](CharacterState state) {
            if (state != CharacterState::Attack) return;
            switch (randomNum) {
                case 1:
                    animator->SetTrigger("ThreeAttack");
                    break;
                case 2: {
                    const int32_t side = engine::Random::Range(0, 2);
                    roster::FaceHero(*this);
                    // The beams open 30 degrees to one side of the hero and sweep back through it.
                    const float turn = side == 1 ? -rotateVec.y : rotateVec.y;
                    // The sweep has the opposite sign to the opening turn: side 1 opens by
                    // -rotateVec.y and sweeps with +1, side 0 does the reverse. Equal signs would
                    // carry the beams away from the hero.
                    sweepDir = side == 1 ? 1 : -1;
                    roster::RootOf(*this)->Rotate(engine::Vector3(0.0f, turn, 0.0f), engine::Space::World);
                    animator->SetTrigger("SolraAttack");
                    break;
                }
                case 3:
                    animator->SetTrigger("RandomSkyAttack");
                    break;
                default:
                    break;
            }
        });
}

// Stops the earlier coroutine first, so two of them do not rotate the body in the same frame.
void BlossomBossController::StartTurning() {
    StopCoroutine(rotateCoroutineContainer);
    rotateCoroutineContainer = StartCoroutine(RotateCoroutine());
}

void BlossomBossController::StopTurning() {
    StopCoroutine(rotateCoroutineContainer);
}

engine::Routine BlossomBossController::RotateCoroutine() {
    // The beams stand still for 0.3 seconds before they sweep; following the hero starts at once.
    if (randomNum == 2) co_await engine::WaitForSeconds{0.3f};
    for (;;) {
        if (randomNum == 2) {
            roster::RootOf(*this)->Rotate(
                engine::Vector3(0.0f, kSweepPerFrame * static_cast<float>(sweepDir), 0.0f),
                engine::Space::World);
        } else {
            roster::FaceHero(*this);
        }
        co_await engine::NextFrame{};
    }
}

ParabolaBullet* BlossomBossController::FreeShot() {
    for (auto& shot : bullets)
        if (shot && !shot->isUsed) return shot.get();
    return nullptr;
}

// Scatters the target by up to spread on each axis, so spread 2 around a hero at x = 10 gives 8 to
// 12. The caller must have checked enemyStatus, which is used here without a test.
void BlossomBossController::Lob(engine::Transform* from, float spread, float speed) {
    engine::Vector3 hero;
    if (!from || !roster::HeroPosition(hero)) return;
    desPos = hero;
    desPos.x += engine::Random::Range(-spread, spread);
    desPos.z += engine::Random::Range(-spread, spread);
    ParabolaBullet* shot = FreeShot();
    if (!shot) return;  // the pool is spent: this lob is skipped
    // Marked at once, because the next lob of the same volley searches the pool again and would
    // otherwise take this shot.
    shot->isUsed = true;
    shot->gameObject()->SetActive(true);
    shot->transform()->SetPosition(from->position());
    shot->InitBullet(from->position(), desPos, speed);
    shot->damage = enemyStatus->damage;
    shot->enemyType = enemyStatus->enemyType;
}

void BlossomBossController::Attack() {
    if (!enemyStatus) return;
    switch (randomNum) {
        case 1: {
            roster::PlayAttackSound(*enemyStatus);
            StopTurning();
            // The volley number is also the scatter: 1 unit either way for the first, 2 for the
            // second, 3 for the third.
            const int32_t n = ++attackCount;
            const float spread = static_cast<float>(n);
            // One lob from each of the first three points, then two extras from random points
            // among them at varied speeds, makes five per volley if the points are set and the
            // pool has enough shots.
            for (size_t i = 0; i < 3 && i < spawnPos.size(); ++i) Lob(spawnPos[i].get(), spread, 2.0f);
            for (int32_t extra = 0; extra < 2 && !spawnPos.empty(); ++extra) {
                const int32_t pick =
                    engine::Random::Range(0, std::min<int32_t>(3, static_cast<int32_t>(spawnPos.size())));
                const float speed = engine::Random::Range(2.0f, 3.5f);
                Lob(spawnPos[static_cast<size_t>(pick)].get(), spread, speed);
            }
            // After volleys 1 and 2 the boss follows the hero again; from the third on it keeps
            // its heading.
            if (n <= 2) {
                roster::FaceHero(*this);
                StartTurning();
            }
            roster::CameraShake();
            break;
        }
        case 2:
            roster::PlayAttackNumber(kBeamSound);
            for (size_t i = 0; i < solraAttackTrap.size(); ++i) {
                // Particles pair with beams by index, and the particle list may be shorter or have
                // gaps without stopping a beam from firing.
                if (i < solraAttackParticle.size() && solraAttackParticle[i]) solraAttackParticle[i]->Play();
                if (solraAttackTrap[i]) solraAttackTrap[i]->StartFire(true, enemyStatus->damage);
            }
            // Tells EndAttackAni and the watch that there are beams to put out.
            beamsOn_ = true;
            StartTurning();
            roster::CameraShake();
            break;
        case 3: {
            roster::PlayAttackSound(*enemyStatus);
            engine::Transform* root = roster::RootOf(*this);
            // The seed starts 5 units above the boss, pointing and flying straight up at speed 10.
            engine::GameObject* made =
                roster::Spawn(seedBullet, root->position() + engine::Vector3(0.0f, 5.0f, 0.0f),
                              engine::Quaternion::LookRotation(engine::Vector3(0.0f, 1.0f, 0.0f),
                                                               engine::Vector3(0.0f, 0.0f, 1.0f)));
            if (auto* seed = made ? made->GetComponent<BlossomSeed>() : nullptr) {
                tempSeed = seed;
                seed->damage = enemyStatus->damage;
                seed->enemyType = enemyStatus->enemyType;
                seed->UpdateDir(engine::Vector3(0.0f, 1.0f, 0.0f));
                seed->SetSpeed(10.0f);
            }
            roster::CameraShake();
            break;
        }
        default:
            break;
    }
}

void BlossomBossController::EndSolraAttack() {
    for (size_t i = 0; i < solraAttackTrap.size(); ++i) {
        if (i < solraAttackParticle.size() && solraAttackParticle[i]) solraAttackParticle[i]->Stop();
        if (solraAttackTrap[i]) solraAttackTrap[i]->EndBlossomBossFire();
    }
    beamsOn_ = false;
    StopTurning();
}

void BlossomBossController::EndAttackAni() {
    // The clip's event and the watch can both arrive here; only the first starts a rest.
    if (ended_) return;
    ended_ = true;
    // Beams still burning at the rest (their clip never raised "Attack2") go out with it.
    if (beamsOn_) EndSolraAttack();
    StartCoroutine(EndAttackCoroutine());
}

engine::Routine BlossomBossController::EndAttackCoroutine() {
    engine::Routine rest = roster::AttackRest(*this);
    co_await rest;
}

void BlossomBossController::DeadEnemy() {
    EnemyController::DeadEnemy();
    // Switches the beam objects off whatever beamsOn_ says, so death during a sweep leaves no beam
    // active.
    for (auto& beam : solraAttackTrap)
        if (beam) beam->gameObject()->SetActive(false);
}
