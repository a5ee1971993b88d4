/*
 * Runs the mage boss's three patterns, with a guard against repeats and a time limit on each
 * attack. AttackCoroutine settles randomNum and sets the state, the state picks the clip, and the
 * clip's events call StartTeleport, Attack and EndAttackAni. The wall has the extra trip:
 * StartTeleport lifts the boss out of the room and TeleportCoroutine brings it back to
 * teleportPos. EndWatch closes an attack whose end event does not come. Both ways of ending meet
 * in EndAttackAni, where restStarted_ lets only the first one start the rest.
 */
#include "game/enemies/chapters_3_4/skeleton_mage_boss_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/skeleton_mage_boss_bullet.h"

namespace {
constexpr int32_t kWallSound = 42;
constexpr int32_t kOrbSound = 43;
}  // namespace

// The record holds the last pattern and the length of its run. With pattern 1 recorded at count 2,
// another 1 is refused: a redraw of 0 gives 0, and a redraw of 1 skips over the refused 1 and
// gives 2. Redraws must be 0 or 1.
int32_t SkeletonMageBossController::GuardPattern(int32_t drawn, int32_t& preRandomNum, int32_t& patternCount,
                                                 int32_t redrawAmongOthers) {
    if (drawn != preRandomNum) {
        preRandomNum = drawn;
        patternCount = 1;
        return drawn;
    }
    if (++patternCount < 3) return drawn;
    // A third one in a row is refused: one of the other two comes instead.
    const int32_t other = redrawAmongOthers < preRandomNum ? redrawAmongOthers : redrawAmongOthers + 1;
    // The substitute begins a run of its own, so it may come once more before it is refused in
    // turn.
    preRandomNum = other;
    patternCount = 1;
    return other;
}

// The record is made to name the orb and the wall by turns, starting with the orb. A ring drawn
// next then differs from the record and starts a new run. The named pattern is charged instead:
// after a rewrite to 1, one orb still passes and a second in a row is refused.
void SkeletonMageBossController::CloseRingRewrite(int32_t& preRandomNum, int32_t& patternCount,
                                                  int32_t& preMeleeIdx) {
    if (preMeleeIdx == 0) {
        preRandomNum = preMeleeIdx = 1;
    } else {
        preRandomNum = preMeleeIdx = 0;
    }
    patternCount = 1;
}

// Draws of 0.5 and 0.5 give x 1 and z 9.5, before the tower offset.
engine::Vector3 SkeletonMageBossController::TeleportTarget(float ux, float uz, bool tower) {
    const float z = 2.0f + 15.0f * uz;
    return engine::Vector3(-3.0f + 8.0f * ux, 0.03f, tower ? z + roster::kTowerRoomZ : z);
}

// A gap of 3 empties places 3 and 4 and leaves eight shots. The gap must stay at 8 or below, since
// 9 would empty just one place.
std::array<bool, 10> SkeletonMageBossController::WallPlaces(int32_t gap) {
    std::array<bool, 10> places{};
    for (int32_t i = 0; i < 10; ++i) places[static_cast<size_t>(i)] = i != gap && i != gap + 1;
    return places;
}

void SkeletonMageBossController::Start() {
    targetLayer = roster::kFlyingSight;
    // The tower modes shift the room along z, and the wall's start has to shift with it, as
    // TeleportTarget does for the boss.
    if (roster::TowerMode()) teleportAttackStartPos.z = 18.3f + roster::kTowerRoomZ;
    roster::SubscribeEvents(*this,
                            {[this] { Attack(); }, [this] { EndAttackAni(); }, [this] { StartTeleport(); }});
    BossStartDelay();
}

void SkeletonMageBossController::OnDestroy() {
    roster::UnsubscribeEvents(*this);
    EnemyController::OnDestroy();
}

engine::Routine SkeletonMageBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    // Cleared before the clip and the watch start, or EndWatch would take the last attack's end
    // for this one's.
    restStarted_ = false;
    roster::FaceHero(*this);
    const int32_t drawn = engine::Random::Range(0, 3);
    // Drawn every time, though GuardPattern uses it only when it refuses a third repeat.
    const int32_t other = engine::Random::Range(0, 2);
    randomNum = GuardPattern(drawn, preRandomNum, patternCount, other);
    engine::Vector3 hero;
    // Affects later draws only: randomNum stays 2 and the ring still comes. About 85 of 100 close
    // rings rewrite the record; the rest count as ordinary repeats.
    if (randomNum == 2 && roster::HeroPosition(hero) &&
        engine::Vector3::Distance(roster::RootOf(*this)->position(), hero) < 3.0f &&
        engine::Random::Range(0.0f, 1.0f) >= 0.15f)
        CloseRingRewrite(preRandomNum, patternCount, preMeleeIdx);
    if (enemyStatus) {
        // The Jump state stands for the teleport and fires its trigger. Invincibility and outline
        // begin here, before the boss leaves, and last until EndAttackCoroutine.
        if (randomNum == 0) {
            enemyStatus->state = CharacterState::Jump;
            enemyStatus->SetInvincibility(true);
            enemyStatus->SetOutLineEffect(1);
        } else {
            enemyStatus->state = CharacterState::Attack;
        }
    }
    EnemyAnimatorControl();
    StartCoroutine(EndWatch());
    co_await engine::NextFrame{};
}

// The attack's end by the event limit, the teleport's stay away included.
engine::Routine SkeletonMageBossController::EndWatch() {
    // The stay away is added because the teleport holds TeleportSpeed at 0 for that long.
    const float limit = roster::kEventLimit + teleportDelay;
    const bool came = co_await engine::WaitUntil([this] { return restStarted_; }, limit);
    if (!came) {
        // Back in the room first if the arrival never came.
        if (enemyStatus && enemyStatus->myCollider) enemyStatus->myCollider->SetEnabled(true);
        engine::Transform* root = roster::RootOf(*this);
        // Above 50 means the boss is still lifted, as StartTeleport raises it by 100; a boss
        // already back in the room is not moved.
        if (root->position().y > 50.0f) root->SetPosition(teleportPos);
        EndAttackAni();
    }
}

// The mage's teleport switches Idle off after its trigger; the attack is a bool of its own.
constexpr roster::StateClip kSkeletonMageBossClips[] = {
    roster::kStandingBossClips[2],
    {CharacterStatus::CharacterState::Attack, {{{"Attack", true}, {"Idle", false}}}},
    {CharacterStatus::CharacterState::Idle, {{{"Idle", true}, {"Attack", false}}}},
};

// Orb and ring share the Attack clip and part only in Attack, by randomNum.
void SkeletonMageBossController::EnemyAnimatorControl() {
    roster::AnimateByState(*this, kSkeletonMageBossClips, [this](CharacterState state) {
        if (state == CharacterState::Jump) animator->SetTrigger("Teleport");
    });
}

// The collider goes off before the lift and comes back only after the return. The target is chosen
// now, not on arrival, so that the circle can mark it during the wait.
void SkeletonMageBossController::StartTeleport() {
    if (enemyStatus && enemyStatus->myCollider) enemyStatus->myCollider->SetEnabled(false);
    engine::Transform* root = roster::RootOf(*this);
    const engine::Vector3 at = root->position();
    root->SetPosition(engine::Vector3(at.x, at.y + 100.0f, at.z));
    const float ux = engine::Random::Range(0.0f, 1.0f);
    const float uz = engine::Random::Range(0.0f, 1.0f);
    teleportPos = TeleportTarget(ux, uz, roster::TowerMode());
    if (magicCircle) {
        magicCircle->transform()->SetPosition(teleportPos);
        magicCircle->SetActive(true);
    }
    roster::PlayWarningCircle();
    // Held at 0 until TeleportCoroutine sets it back to 1 on arrival.
    if (animator) animator->SetFloat("TeleportSpeed", 0.0f);
    StartCoroutine(TeleportCoroutine());
}

engine::Routine SkeletonMageBossController::TeleportCoroutine() {
    co_await engine::WaitForSeconds{teleportDelay};
    if (animator) animator->SetFloat("TeleportSpeed", 1.0f);
    roster::RootOf(*this)->SetPosition(teleportPos);
    if (enemyStatus && enemyStatus->myCollider) enemyStatus->myCollider->SetEnabled(true);
    // The same vector as the flight of the wall's shots.
    SetRotation(engine::Vector3(0.0f, 0.0f, -1.0f));
    if (magicCircle) magicCircle->SetActive(false);
}

// Called by the clip's event, so randomNum must still be the pattern AttackCoroutine settled on.
void SkeletonMageBossController::Attack() {
    if (!enemyStatus) return;
    switch (randomNum) {
        case 0:
            WallAttack();
            break;
        case 1:
            OrbAttack();
            break;
        case 2:
            RingAttack();
            break;
        default:
            break;
    }
}

void SkeletonMageBossController::WallAttack() {
    roster::PlayAttackNumber(kWallSound);
    const std::array<bool, 10> places = WallPlaces(engine::Random::Range(0, 9));
    for (int32_t i = 0; i < 10; ++i) {
        if (!places[static_cast<size_t>(i)]) continue;
        // With the default start the places run from x -5.5 to 5.75. A gap of 3 leaves the way
        // open between the shots at -3 and 0.75.
        const engine::Vector3 at(teleportAttackStartPos.x + 1.25f * static_cast<float>(i),
                                 teleportAttackStartPos.y + 1.0f, teleportAttackStartPos.z);
        TempBullet* shot = roster::ShootTempBullet(tempBulletPrefab, at, engine::Vector3(0.0f, 0.0f, -1.0f),
                                                   1.0f, *enemyStatus);
        if (!shot) continue;
        shot->transform()->SetLocalScale(teleportBulletScale);
        tempBullet = shot;
    }
    // Only the state changes here; the clips, the invincibility and the outline wait for
    // EndAttackCoroutine.
    enemyStatus->state = CharacterState::Idle;
    roster::CameraShake();
}

void SkeletonMageBossController::OrbAttack() {
    roster::PlayAttackNumber(kOrbSound);
    // Without a first spawn point the orb takes both its place and its direction from the boss's
    // root.
    engine::Transform* origin = spawnPosArr.empty() ? nullptr : spawnPosArr[0].get();
    engine::Transform* root = roster::RootOf(*this);
    engine::GameObject* made =
        roster::Spawn(skeletonMageBossBulletPrefab, origin ? origin->position() : root->position());
    SkeletonMageBossBullet* orb = made ? made->GetComponent<SkeletonMageBossBullet>() : nullptr;
    if (!orb) return;
    skeletonMageBossBullet = orb;
    orb->InitBullet(enemyStatus->enemyType, enemyStatus->damage, enemyStatus->enemyAttackType);
    orb->UpdateDir(origin ? origin->forward() : root->forward());
    // Drawn anew for each orb, so two orbs seldom share the same value.
    orb->spawnDelayValue = engine::Random::Range(3.1f, 4.5f);
    orb->SetSpeed(0.2f);
}

void SkeletonMageBossController::RingAttack() {
    roster::PlayAttackSound(*enemyStatus);
    engine::Transform* pivot = spawnPosArr.size() > 1 ? spawnPosArr[1].get() : nullptr;
    engine::Transform* root = roster::RootOf(*this);
    // Twelve steps of 30 degrees close the circle. With a pivot the step comes from rotateVec, so
    // a change to that or to the count must keep their product at 360.
    for (int32_t i = 0; i < 12; ++i) {
        const engine::Vector3 dir = pivot ? pivot->forward() : roster::TurnY(root->forward(), 30.0f * i);
        const engine::Vector3 at = root->position() + engine::Vector3(0.0f, 1.0f, 0.0f) + dir * 2.0f;
        if (TempBullet* shot = roster::ShootTempBullet(stopBulletPrefab, at, dir, 1.0f, *enemyStatus)) {
            shot->attackType = enemyStatus->enemyAttackType;
            shot->transform()->SetLocalScale(stopBulletScale);
        }
        // Turned after the shot, so the first one flies along the pivot's present direction, and
        // after twelve turns the pivot faces as it did before.
        if (pivot) pivot->Rotate(rotateVec, engine::Space::World);
    }
}

void SkeletonMageBossController::EndAttackAni() {
    // The clip's event and EndWatch may both call; the second call does nothing.
    if (restStarted_) return;
    restStarted_ = true;
    StartCoroutine(EndAttackCoroutine());
}

// Runs after each pattern, so invincibility is lifted even where it was not set. The boss is
// marked as waiting only from here, and isAttackCoroutine stays true until the rest is over.
engine::Routine SkeletonMageBossController::EndAttackCoroutine() {
    if (enemyStatus) {
        enemyStatus->state = CharacterState::Idle;
        EnemyAnimatorControl();
        enemyStatus->SetInvincibility(false);
        enemyStatus->ResetOutLineEffect();
        enemyStatus->isWait = true;
    }
    co_await engine::WaitForSeconds{attackDelay};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}
