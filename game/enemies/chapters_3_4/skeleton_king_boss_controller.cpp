/*
 * Runs the skeleton king's attack cycle, from the draw of a pattern through the clip events to the
 * rest. AttackCoroutine draws randomNum and either starts the clip or, for a slash or roar out of
 * reach, hands over to MoveState, which walks up and then plays the same pattern. The clip's
 * events call back into Attack, Attack2 and EndAttackAni, and these read randomNum to know what to
 * do, so it must not change while a clip plays. EndAttackAni starts the rest, and the end of the
 * rest clears isAttackCoroutine. The flag ended_ lets only the first end of an attack count.
 */
#include "game/enemies/chapters_3_4/skeleton_king_boss_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/rendering/particle_system.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/clip_event_watch.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"

namespace {
constexpr float kCloseReach = 5.0f;
constexpr int32_t kAuraSound = 33;
constexpr int32_t kRoarSound = 27;
constexpr int32_t kSummonSound = 9;
constexpr int32_t kSummonVoice = 47;
}  // namespace

// The limit itself still passes: with 5 living enemies the summons goes ahead, with 6 it is
// refused.
bool SkeletonKingBossController::CanSummonNow(int32_t livingEnemyCount, bool canSummon_) {
    return canSummon_ && livingEnemyCount <= kCrowdedRoom;
}

// Exactly 5 units counts as close enough. Patterns 1, 2 and 4 give false at any distance, so they
// start from where the king stands.
bool SkeletonKingBossController::NeedsApproach(int32_t pattern, float distance) {
    return (pattern == 0 || pattern == 3) && distance > kCloseReach;
}

// The order of the callbacks matters: the blow first, the end of the attack second, the aura's
// extra step third.
void SkeletonKingBossController::Start() {
    roster::SubscribeEvents(*this, {[this] { Attack(); }, [this] { EndAttackAni(); }, [this] { Attack2(); }});
    BossStartDelay();
}

void SkeletonKingBossController::OnDestroy() {
    // The callbacks capture this, so they are taken off before the controller goes away.
    roster::UnsubscribeEvents(*this);
    EnemyController::OnDestroy();
}

// Without a hero the result is 100, beyond any reach tested here, so a slash or roar turns into an
// approach and MoveState starts no attack. Only the king's own height is dropped; the hero's
// position is used as HeroPosition gives it.
float SkeletonKingBossController::GroundDistance() {
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) return 100.0f;
    const engine::Vector3 at = roster::RootOf(*this)->position();
    return engine::Vector3::Distance(engine::Vector3(at.x, 0.0f, at.z), hero);
}

engine::Routine SkeletonKingBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    randomNum = engine::Random::Range(0, 5);
    if (randomNum == 0 || randomNum == 3) {
        dis = GroundDistance();
        // The attempt ends here, but the drawn pattern stays in randomNum for MoveState to play
        // once the king is near.
        if (NeedsApproach(randomNum, dis)) {
            isAttackCoroutine = false;
            MoveToPlayer();
            co_return;
        }
    }
    if (randomNum == 4) {
        const StageInfo* room = roster::CurrentRoom();
        // A missing room counts as empty, which leaves only the cooldown to refuse. A refused
        // summons ends the attempt with no clip and no rest, and the pattern is not drawn again
        // within this call.
        if (!CanSummonNow(room ? room->livingEnemyCount : 0, canSummon)) {
            isAttackCoroutine = false;
            co_return;
        }
    }
    // Must be cleared before the clip and the watch start; left true from the last attack, it
    // would make EndAttackAni return at once and the rest would never begin.
    ended_ = false;
    if (enemyStatus) {
        enemyStatus->state = CharacterState::Attack;
        enemyStatus->isWait = true;
    }
    EnemyAnimatorControl();
    StartCoroutine(roster::WatchClipEvent(
        ended_, [this] { EndAttackAni(); }, roster::kEventLimit));
    co_await engine::NextFrame{};
}

// An attack whose clip never raises "EndAttack" still ends after the event limit.

void SkeletonKingBossController::MoveState() {
    MoveToPlayer();
    // Measured again on each call, since both the hero and the king may have moved since the draw.
    dis = GroundDistance();
    if (dis > kCloseReach) return;
    StopMoveToPlayer();
    ended_ = false;
    if (enemyStatus) enemyStatus->state = CharacterState::Attack;
    EnemyAnimatorControl();
}

void SkeletonKingBossController::EnemyAnimatorControl() {
    if (roster::AnimateByState(*this, roster::kWalkingBossClips) != CharacterState::Attack) return;
    // Slash and blade slash share one trigger; they part only in Attack, where case 1 adds the
    // flying blades.
    switch (randomNum) {
        case 0:
        case 1:
            animator->SetTrigger("SlashAttack");
            break;
        case 2:
            // An aiming loop still running is stopped first, because overwriting the handle would
            // leave it with nothing to stop it.
            StopCoroutine(container);
            container = StartCoroutine(AimingCoroutine());
            animator->SetTrigger("AuraAttack");
            break;
        case 3:
            animator->SetTrigger("RoarAttack");
            break;
        case 4:
            animator->SetTrigger("Summon");
            StartCoroutine(SummonSound());
            break;
        default:
            break;
    }
}

// Has no end of its own: it turns the king every frame until Attack2, EndAimingPlayer or
// EndAttackAni stops it through container.
engine::Routine SkeletonKingBossController::AimingCoroutine() {
    for (;;) {
        roster::FaceHero(*this, roster::Facing::WithHeight);
        co_await engine::NextFrame{};
    }
}

// Timed from the start of the clip and not by a clip event; the other summons sound comes with the
// event, in Summon.
engine::Routine SkeletonKingBossController::SummonSound() {
    co_await engine::WaitForSeconds{summonSoundDely};
    roster::PlayAttackNumber(kSummonVoice);
}

void SkeletonKingBossController::EndAimingPlayer() {
    StopCoroutine(container);
}

// Needs enemyStatus, which Attack has checked. The effect switched on here stays on until
// EndAttackAni.
void SkeletonKingBossController::MeleeBlow() {
    roster::PlayAttackSound(*enemyStatus);
    if (meleeAttackEffect) meleeAttackEffect->SetActive(true);
    if (roster::HeroInCone(*this, 0.55f, 5.5f)) roster::HitHero(*enemyStatus);
}

void SkeletonKingBossController::Attack() {
    if (!enemyStatus) return;
    engine::Transform* root = roster::RootOf(*this);
    const engine::Vector3 up(0.0f, 1.0f, 0.0f);
    switch (randomNum) {
        case 0:
            MeleeBlow();
            break;
        case 1:
            MeleeBlow();
            // The length of spawnPos limits the blades, and an empty entry costs one blade. Each
            // starts one unit up and 5 units out along its own direction: from a king at the
            // origin, a direction of (0, 0, 1) gives (0, 1, 5).
            for (size_t i = 0; i < 5 && i < spawnPos.size(); ++i) {
                if (!spawnPos[i]) continue;
                const engine::Vector3 dir = spawnPos[i]->forward();
                engine::GameObject* made =
                    roster::Spawn(slashPrefab, root->position() + up + dir * 5.0f, root->rotation());
                if (auto* blade = made ? made->GetComponent<TempBullet>() : nullptr) {
                    blade->UpdateDir(dir);
                    blade->SetSpeed(0.7f);
                    blade->damage = enemyStatus->damage;
                    // Blades carry a fixed type 1, while the aura shots below take the king's own
                    // type.
                    blade->enemyType = 1;
                    tempBullet = blade;
                }
            }
            break;
        case 2: {
            roster::PlayAttackNumber(kAuraSound);
            if (roster::HeroInCone(*this, 0.9f, 5.5f)) roster::HitHero(*enemyStatus);
            // All three shots leave from one point, the first spawn point or else the king's root,
            // raised by one unit; only their directions differ.
            const engine::Vector3 origin =
                (spawnPos.empty() || !spawnPos[0] ? root->position() : spawnPos[0]->position()) + up;
            for (size_t i = 0; i < 3 && i < spawnPos.size(); ++i) {
                if (!spawnPos[i]) continue;
                engine::GameObject* made = roster::Spawn(bulletPrefab, origin, root->rotation());
                if (auto* shot = made ? made->GetComponent<TempBullet>() : nullptr) {
                    shot->UpdateDir(spawnPos[i]->forward());
                    shot->SetSpeed(2.0f);
                    shot->damage = enemyStatus->damage;
                    shot->enemyType = enemyStatus->enemyType;
                    tempBullet = shot;
                }
            }
            roster::CameraShake();
            break;
        }
        case 3:
            roster::PlayAttackNumber(kRoarSound);
            if (roarEffect) {
                // Nothing here switches the effect off after a roar, so it goes off and on again
                // to start afresh.
                roarEffect->SetActive(false);
                roarEffect->SetActive(true);
            }
            // The roar may start at up to 5 units but hurts only within 4, so a hero 4.5 units
            // away is not hit.
            if (roster::HeroWithin(root->position(), 4.0f)) roster::HitHero(1, enemyStatus->damage, -1);
            roster::CameraShake();
            break;
        case 4:
            Summon();
            break;
        default:
            break;
    }
}

// The cooldown counts from the cast itself, not from the draw or the death of the minions.
engine::Routine SkeletonKingBossController::SummonCooldown() {
    canSummon = false;
    co_await engine::WaitForSeconds{summonDelay};
    canSummon = true;
}

void SkeletonKingBossController::Summon() {
    roster::PlayAttackNumber(kSummonSound);
    StartCoroutine(SummonCooldown());
    StageInfo* room = roster::CurrentRoom();
    // Without a room the minions appear around the world's origin.
    const engine::Vector3 centre = room ? room->transform()->position() : engine::Vector3::zero;
    for (size_t i = 0; i < 2 && i < monsters.size(); ++i) {
        const float dx = engine::Random::Range(-5.0f, 5.0f);
        const float dz = engine::Random::Range(-9.0f, 9.0f);
        // The room's height is ignored. With the centre at x 0, z 400 and draws of 2 and -3, the
        // minion stands at (2, 0, 397).
        const engine::Vector3 at(centre.x + dx, 0.0f, centre.z + dz);
        summonedEnemy = roster::Summon(monsters[i], at, roster::SummonStats::FromStage());
        // The effect lists run parallel to monsters by index and may be shorter; a missing entry
        // only leaves that minion without its effect.
        if (i < summonEffect.size() && summonEffect[i])
            summonEffect[i]->transform()->SetPosition(engine::Vector3(at.x, 0.03f, at.z));
        if (i < summonEffectParticleSystem.size() && summonEffectParticleSystem[i])
            summonEffectParticleSystem[i]->Play();
    }
}

void SkeletonKingBossController::Attack2() {
    if (randomNum != 2) return;
    // The aim is fixed from here on, so the hero can step out of the strike's direction.
    StopCoroutine(container);
    if (auraMeleeEffect) auraMeleeEffect->SetActive(true);
}

void SkeletonKingBossController::EndAttackAni() {
    // Both the clip's event and the time limit can arrive here; a second call would start a second
    // rest.
    if (ended_) return;
    ended_ = true;
    StopCoroutine(container);
    if (meleeAttackEffect) meleeAttackEffect->SetActive(false);
    if (auraMeleeEffect) auraMeleeEffect->SetActive(false);
    StartCoroutine(EndAttackCoroutine());
}

// The clips go to Idle at once, while isAttackCoroutine stays true for attackDelay seconds, so the
// attack is marked as running until the rest is over.
engine::Routine SkeletonKingBossController::EndAttackCoroutine() {
    if (enemyStatus) enemyStatus->state = CharacterState::Idle;
    EnemyAnimatorControl();
    co_await engine::WaitForSeconds{attackDelay};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}
