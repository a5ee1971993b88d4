/*
 * Plays out a boss's attacks: AttackCoroutine picks one, the animator runs its clip, and the
 * clip's events call back into the handlers that spawn walls, spears and lobs. The flag isIceWall
 * carries over between attacks and decides whether the next one is a wall, while ended_ tells
 * whether the current one has finished. EndAttackAni, reached by clip event or through the watch,
 * starts the rest that clears the busy flags. The raised wall is a separate behaviour that times
 * its own warning, standing and removal.
 */
#include "game/enemies/chapters_3_4/ice_wizard_boss_controller.h"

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
#include "game/enemies/projectiles/ice_spear_bullet.h"
#include "game/enemies/projectiles/parabola_bullet.h"
#include "game/foundation/sound/sound_manager.h"

namespace {
using State = CharacterStatus::CharacterState;
constexpr int32_t kSpearSound = 54;
constexpr int32_t kWallRiseSound = 5;
}  // namespace

void IceWizardBossController::Start() {
    // The wall spots are given for the ordinary room, so in tower mode their z is shifted once
    // here, ahead of the first attack.
    if (roster::TowerMode())
        for (auto& at : iceWallPos) at.z += roster::kTowerRoomZ;
    BossStartDelay();
    sound_once = false;
}

engine::Routine IceWizardBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    // The upper bound is exclusive, so this gives 1 or 2 while the wall flag is set. Without the
    // flag the choice is fixed at 0, and it stays 0 on later attacks until IceWallAttack has
    // really run and set it.
    randomNum = isIceWall ? engine::Random::Range(1, 3) : 0;
    // Must be cleared before the clip and the watch start, since EndAttackAni ignores calls while
    // it is true.
    ended_ = false;
    // The state goes in before EnemyAnimatorControl, which fires an attack trigger only for
    // State::Attack.
    if (enemyStatus) enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
    if (enemyStatus) enemyStatus->isWait = true;
    StartCoroutine(roster::WatchClipEvent(
        ended_, [this] { EndAttackAni(); }, ice::kEndLimit));
    co_await engine::NextFrame{};
}

void IceWizardBossController::EnemyAnimatorControl() {
    if (roster::AnimateByState(*this, std::span(roster::kIdleFirstBossClips).first(2)) != State::Attack)
        return;
    // Re-arms the sound for the new attack; the spear and lob handlers play it on their first
    // event and stay silent on repeats within the same clip.
    sound_once = false;
    if (randomNum == 0)
        animator->SetTrigger("IceWallAttack");
    else if (randomNum == 1)
        animator->SetTrigger("IceSpearAttack");
    else
        animator->SetTrigger("ParabolatAttack");
}

void IceWizardBossController::IceWallAttack() {
    if (!enemyStatus) return;
    roster::PlayWarningCircle();
    // Set even when no wall prefab is assigned, so the boss still moves on to its other attacks
    // until WallCycle clears the flag.
    isIceWall = true;
    engine::Transform* parent = wallAndSpwanTrapParent ? wallAndSpwanTrapParent->transform() : nullptr;
    if (iceWall) {
        const engine::Vector3 at = iceWallPos[static_cast<size_t>(engine::Random::Range(0, 2))];
        if (engine::GameObject* wall = engine::Instantiate(*iceWall, parent)) {
            wall->transform()->SetPosition(at);
            tempGameObject = wall;
        }
    }
    const engine::Vector3 boss = roster::RootOf(*this)->position();
    // One spawner goes on each side along world x, whichever way the boss faces: a boss at (0, 0,
    // 10) gets them at (4, 1, 10) and (-4, 1, 10). Both take the boss's damage as it is now.
    for (const float side : {4.0f, -4.0f}) {
        if (!spawnTrapPrefab) break;
        engine::GameObject* trap = engine::Instantiate(*spawnTrapPrefab, parent);
        if (!trap) continue;
        trap->transform()->SetPosition(boss + engine::Vector3(side, 1.0f, 0.0f));
        if (auto* spawner = trap->GetComponent<IceBulletSpawnTrap>()) spawner->SetDamage(enemyStatus->damage);
        tempGameObject = trap;
    }
    StartCoroutine(WallCycle());
}

engine::Routine IceWizardBossController::WallCycle() {
    co_await engine::WaitForSeconds{kWallCycle};
    // The wall itself is gone after 0.5 + 15 = 15.5 s, so the flag outlasts it by about 14.5 s, a
    // stretch in which only spears and lobs are drawn.
    isIceWall = false;
}

void IceWizardBossController::IceSpearAttack() {
    if (!enemyStatus) return;
    if (!sound_once) {
        roster::PlayAttackNumber(kSpearSound);
        sound_once = true;
    }
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) return;
    engine::GameObject* made = roster::Spawn(iceSpearBulletPrefab, hero, roster::RootOf(*this)->rotation());
    if (auto* spear = made ? made->GetComponent<IceSpearBullet>() : nullptr) {
        spear->damage = enemyStatus->damage;
        iceSpearBullet = spear;
    }
}

void IceWizardBossController::ParabolatAttack() {
    if (!enemyStatus) return;
    if (!sound_once) {
        roster::PlayAttackSound(*enemyStatus);
        sound_once = true;
    }
    engine::Vector3 hero;
    if (roster::HeroPosition(hero)) {
        const engine::Vector3 from = spawnPos ? spawnPos->position() : roster::RootOf(*this)->position();
        for (int32_t i = 0; i < 3; ++i) {
            // The first ball aims at the hero's exact spot and the other two at up to 2 units off
            // it in x and z. A hero at (1, 0, 8) is thus bracketed by x from -1 to 3 and z from 6
            // to 10.
            desPos = hero;
            if (i > 0)
                desPos = hero + engine::Vector3(engine::Random::Range(-2.0f, 2.0f), 0.0f,
                                                engine::Random::Range(-2.0f, 2.0f));
            engine::GameObject* made = roster::Spawn(bulletPrefab, from);
            if (auto* lob = made ? made->GetComponent<ParabolaBulletBoss>() : nullptr) {
                lob->InitBullet(from, desPos, 2.0f);
                lob->damage = enemyStatus->damage;
                lob->enemyType = enemyStatus->enemyType;
                parabolaBullet = lob;
            }
        }
    }
    roster::CameraShake();
}

void IceWizardBossController::EndAttackAni() {
    // The clip event and the watch can both arrive for one attack; the first one wins, so a single
    // rest is started. As ended_ begins true, an event before the first attack does nothing
    // either.
    if (ended_) return;
    ended_ = true;
    StartCoroutine(EndAttackCoroutine());
}

engine::Routine IceWizardBossController::EndAttackCoroutine() {
    if (enemyStatus) enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    co_await engine::WaitForSeconds{attackDelay};
    if (enemyStatus) enemyStatus->isWait = false;
    // Cleared only after the rest, together with isWait, so attackDelay counts as part of the
    // attack.
    isAttackCoroutine = false;
}

// The framework's death step comes first (it leaves the hero's aura and stops the boss's sequences);
// then every wall and spawner still standing vanishes with their parent.
void IceWizardBossController::DeadEnemy() {
    EnemyController::DeadEnemy();
    if (wallAndSpwanTrapParent) wallAndSpwanTrapParent->SetActive(false);
}

void IceWizardBossIceWall::Start() {
    StartCoroutine(Rise());
}

engine::Routine IceWizardBossIceWall::Rise() {
    if (warningMark) warningMark->SetActive(true);
    co_await engine::WaitForSeconds{kWarning};
    if (SoundManager::instance) SoundManager::instance->PlayEnemyMove(kWallRiseSound);
    if (warningMark) warningMark->SetActive(false);
    if (pivotGamgeObject) {
        pivotGamgeObject->SetActive(true);
        const engine::Vector3 at = pivotGamgeObject->transform()->position();
        // The body is set just above the floor at y = 0.01, keeping its x and z, whatever height
        // the prefab gave it.
        pivotGamgeObject->transform()->SetPosition(engine::Vector3(at.x, 0.01f, at.z));
    }
    co_await engine::WaitForSeconds{kStanding};
    engine::Destroy(gameObject());
}

void IceWizardBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = IceWizardBossController;
    // These strings have to match the event names in the clips. Two of them are also the names of
    // animator triggers, which are set separately in EnemyAnimatorControl.
    AnimationEvents::Register<Self>("IceWallAttack", &Self::IceWallAttack);
    AnimationEvents::Register<Self>("IceSpearAttack", &Self::IceSpearAttack);
    AnimationEvents::Register<Self>("ParabolatAttack", &Self::ParabolatAttack);
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
}
