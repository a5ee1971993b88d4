/*
 * Plays the ship's attack turn. AttackCoroutine aims the gun, waits out the wind-up and calls
 * RangeAttack once or twice. Attacks 0 to 3 are complete when RangeAttack returns, while 4 and 5
 * go on as coroutines, each lowering its own end flag at launch and raising it when done. The turn
 * waits on both flags, and if they take too long it stops the coroutines and tidies up for them.
 */
#include "game/enemies/chapters_5_6/dwarf_ship_boss_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/enemies/chapters_5_6/pattern_guard.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/dwarf_king_axe_bullet.h"
#include "game/enemies/projectiles/dwarf_king_sky_axe_bullet.h"
#include "game/enemies/projectiles/guided_bullet.h"

namespace {
using State = CharacterStatus::CharacterState;
constexpr int32_t kGunSound = 12;
constexpr int32_t kAxeSound = 0;
constexpr float kTurnRest = 3.0f;

// An index past the end gives null, which SpawnUnder turns into no spawn, so a short bulletPrefabs
// list drops the shot instead of reading outside the vector.
const engine::Prefab* At(const std::vector<const engine::Prefab*>& all, size_t i) {
    return i < all.size() ? all[i] : nullptr;
}

// A copy of a template under `parent` (or in the scene without one), moved to `at`.
engine::GameObject* SpawnUnder(const engine::Prefab* prefab, engine::GameObject* parent,
                               const engine::Vector3& at) {
    if (!prefab) return nullptr;
    engine::GameObject* made = engine::Instantiate(*prefab, parent ? parent->transform() : nullptr);
    if (made) made->transform()->SetPosition(at);
    return made;
}
}  // namespace

// The half is an integer division and the test is strict: with maxHp 101 the half is 50, so 50 hit
// points still give a single attack and 49 a double.
bool DwarfShipBossController::IsDoubleTurn(int32_t currentHp, int32_t maxHp) {
    return currentHp < maxHp / 2;
}

int32_t DwarfShipBossController::DrawAttack(bool second, int32_t previous) {
    // A first draw ignores `previous`, so it may repeat the last attack of the turn before. Attack
    // 0 is outside its range and so comes up only as the second of a double turn.
    if (!second) return engine::Random::Range(1, 6);
    return chapter5::DrawOther([] { return engine::Random::Range(0, 6); }, previous);
}

void DwarfShipBossController::Start() {
    // Both flags rest at true, because a turn that draws neither 4 nor 5 leaves them alone and its
    // wait must still pass.
    endAttack1 = true;
    endAttack2 = true;
    BossStartDelay();
    attackDelay = kTurnRest;
}

engine::Routine DwarfShipBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    engine::Vector3 hero;
    if (spawnPos && roster::HeroPosition(hero)) {
        // Looks from (x, 0, z) of the gun toward the hero.
        const engine::Vector3 p = spawnPos->position();
        // Taking the gun's height out of the difference keeps the aim level for a hero at height
        // 0: gun (0, 2, 0) and hero (3, 0, 4) give d = (3, 0, 4) and a look target of (3, 2, 4).
        const engine::Vector3 d = hero - engine::Vector3(p.x, 0.0f, p.z);
        // A hero right at the foot of the gun leaves no direction to look in, so the gun keeps its
        // old one.
        if (d.magnitude() > 0.00001f) spawnPos->LookAt(p + d);
    }
    if (enemyStatus) enemyStatus->state = State::Attack;
    if (dwarfKingAnimator) dwarfKingAnimator->SetTrigger("Attack");
    co_await engine::WaitForSeconds{aniDelay};
    roster::CameraShake();
    RangeAttack();
    // Both attacks start in the same frame. The second draw differs from the first, so the volley
    // and the spread may overlap, but neither runs twice in a turn and one flag and one handle for
    // each are enough.
    if (enemyStatus && IsDoubleTurn(enemyStatus->currentHp, enemyStatus->maxHp)) {
        isDouble = true;
        RangeAttack();
    }
    if (enemyStatus) enemyStatus->isWait = true;
    engine::WaitUntil ended([this] { return endAttack1 && endAttack2; }, turnLimit);
    const bool came = co_await ended;
    if (!came) {
        // The volley or the spread overran: both stop, the hanging bullets fly off.
        StopCoroutine(volley_);
        StopCoroutine(spread_);
        ReleaseSpread();
        if (spawnPos2) spawnPos2->SetLocalEulerAngles(engine::Vector3::zero);
        // A stopped coroutine can no longer raise its flag. Left low, it would make the next turn
        // wait for the whole limit too.
        endAttack1 = endAttack2 = true;
    }
    co_await engine::WaitForSeconds{attackDelay};
    if (enemyStatus) {
        enemyStatus->state = State::Idle;
        enemyStatus->isWait = false;
    }
    isAttackCoroutine = false;
}

void DwarfShipBossController::RangeAttack() {
    if (!enemyStatus) return;
    const bool second = isDouble;
    // Used up at once, so the first call of the next turn draws as a first attack again.
    isDouble = false;
    randomNum = DrawAttack(second, randomNum);
    // Without a spawnPos the ship's root stands in as the muzzle. The turns below test spawnPos,
    // not gun, so that they don't rotate the ship itself.
    engine::Transform* gun = spawnPos ? spawnPos.get() : roster::RootOf(*this);
    switch (randomNum) {
        case 0: {
            engine::GameObject* made = roster::Spawn(At(bulletPrefabs, 3), gun->position());
            if (GuidedBullet* shot = made ? made->GetComponent<GuidedBullet>() : nullptr) {
                // Leaves along the ship's own forward, not the gun's.
                shot->UpdateDir(roster::RootOf(*this)->forward());
                shot->SetSpeed(1.0f);
                shot->damage = enemyStatus->damage;
                shot->enemyType = 1;
                tempGuidedBullet = shot;
            }
            roster::PlayAttackNumber(kGunSound);
            break;
        }
        case 1: {
            engine::Vector3 hero;
            if (!roster::HeroPosition(hero)) break;
            // The axe is placed at the hero's position at this moment; with no hero the attack
            // passes without a shot.
            engine::GameObject* made = SpawnUnder(At(bulletPrefabs, 1), spawnParent.get(), hero);
            if (auto* axe = made ? made->GetComponent<DwarfKingSkyAxeBullet>() : nullptr) {
                axe->Init(enemyStatus->damage);
                tempSkyAxe = axe;
            }
            break;
        }
        case 2: {
            engine::Vector3 hero;
            if (roster::HeroPosition(hero) && spawnPos) {
                const engine::Vector3 d = hero - gun->position();
                // The small z offset keeps the direction from being zero when the hero has the
                // same x and z as the gun.
                calcDirVec3 = engine::Vector3(d.x, 0.0f, d.z + 0.001f);
                gun->LookAt(gun->position() + calcDirVec3);
            }
            for (int32_t i = 0; i < 5; ++i) {
                if (TempBullet* shot = roster::ShootTempBullet(At(bulletPrefabs, 2), gun->position(),
                                                               gun->forward(), 1.0f, *enemyStatus)) {
                    shot->enemyType = 1;
                    tempBullet = shot;
                }
                // The turns add up: -15, +30, -45 and +60 put the five shots at 0, -15, +15, -30
                // and +30 degrees from the aim. No turn follows the fifth.
                if (i < 4 && spawnPos)
                    gun->SetLocalEulerAngles(gun->localEulerAngles() + rotateVecs[static_cast<size_t>(i)]);
            }
            if (spawnPos) gun->SetLocalEulerAngles(engine::Vector3::zero);
            roster::PlayAttackNumber(kGunSound);
            break;
        }
        case 3:
            for (int32_t i = 0; i < 3; ++i) {
                engine::GameObject* made =
                    SpawnUnder(At(bulletPrefabs, 0), spawnParent.get(), gun->position());
                if (auto* axe = made ? made->GetComponent<DwarfKingAxeBullet>() : nullptr) {
                    // No new aim is taken here. The axes go out at 0, -45 and +45 degrees from
                    // wherever the gun points, each at its own random speed.
                    axe->UpdateDir(gun->forward());
                    axe->SetSpeed(engine::Random::Range(0.3f, 1.0f));
                    axe->damage = enemyStatus->damage;
                    axe->enemyType = 1;
                    tempAxe = axe;
                }
                if (!spawnPos) continue;
                if (i == 0) gun->SetLocalEulerAngles(gun->localEulerAngles() + engine::Vector3(0, -45, 0));
                if (i == 1) gun->SetLocalEulerAngles(gun->localEulerAngles() + engine::Vector3(0, 90, 0));
            }
            if (spawnPos) gun->SetLocalEulerAngles(engine::Vector3::zero);
            roster::PlayAttackNumber(kAxeSound);
            break;
        case 4:
            // Lowered before the coroutine starts, so the wait in AttackCoroutine can't pass
            // before the volley has ended.
            endAttack2 = false;
            volley_ = StartCoroutine(AimingAttackCoroutine());
            break;
        case 5:
            endAttack1 = false;
            spread_ = StartCoroutine(SpreadAttackCoroutine());
            break;
        default:
            break;
    }
}

engine::Routine DwarfShipBossController::AimingAttackCoroutine() {
    for (int32_t n = 0;; ++n) {
        roster::PlayAttackNumber(kGunSound);
        // Passes 0 to 9 may fire and pass 10 ends the volley. A pass without a hero fires nothing
        // but still counts, so losing the hero doesn't prolong it.
        if (n > 9) {
            if (spawnPos2) spawnPos2->SetLocalEulerAngles(engine::Vector3::zero);
            endAttack2 = true;
            co_return;
        }
        engine::Vector3 hero;
        if (spawnPos2 && enemyStatus && roster::HeroPosition(hero)) {
            const engine::Vector3 p = spawnPos2->position();
            const engine::Vector3 d = hero - engine::Vector3(p.x, 0.0f, p.z);
            if (d.magnitude() > 0.00001f) spawnPos2->LookAt(p + d);
            // The aim is taken afresh for each shot, and the bullet starts at height 1 whatever
            // the height of spawnPos2.
            if (TempBullet* shot =
                    roster::ShootTempBullet(At(bulletPrefabs, 2), engine::Vector3(p.x, 1.0f, p.z),
                                            spawnPos2->forward(), 1.5f, *enemyStatus)) {
                shot->enemyType = 1;
                tempBullet = shot;
            }
        }
        // The pause follows the last frame's length: 0.125 s at 60 frames per second, 0.25 s at
        // 30.
        co_await engine::WaitForSeconds{7.5f * engine::Time::deltaTime()};
    }
}

void DwarfShipBossController::HangBullet(float speed) {
    if (!enemyStatus || !spawnPos) return;
    const engine::Vector3 at = spawnPos->position() + spawnPos->forward() * 1.2f;
    engine::GameObject* made = SpawnUnder(At(bulletPrefabs, 5), spawnParent.get(), at);
    TempBullet* shot = made ? made->GetComponent<TempBullet>() : nullptr;
    if (!shot) return;
    shot->UpdateDir(spawnPos->forward());
    shot->damage = enemyStatus->damage;
    shot->enemyType = enemyStatus->enemyType;
    shot->SetSpeed(speed);
    // Held in place until ReleaseSpread clears this through spawnedBullets, so a bullet that hangs
    // has to be in that list.
    shot->isStop = true;
    spawnedBullets.push_back(shot);
}

// Shared by the normal end of the spread and the overrun in AttackCoroutine. On an empty list it
// only straightens the gun.
void DwarfShipBossController::ReleaseSpread() {
    for (auto& b : spawnedBullets)
        if (b) b->isStop = false;
    spawnedBullets.clear();
    if (spawnPos) spawnPos->SetLocalEulerAngles(engine::Vector3::zero);
}

// Hangs eleven bullets of one common speed: one on the aim, five at +15 to +75 degrees, then five
// at -15 to -75. With the default delays that takes 10 * 0.05 + 0.5 = 1 s.
engine::Routine DwarfShipBossController::SpreadAttackCoroutine() {
    if (spawnPos) preRotation = spawnPos->rotation();
    const float speed = engine::Random::Range(0.75f, 1.25f);
    spawnedBullets.clear();
    HangBullet(speed);
    for (int32_t i = 0; i < 5; ++i) {
        co_await engine::WaitForSeconds{fireDelay};
        if (spawnPos) spawnPos->SetLocalEulerAngles(spawnPos->localEulerAngles() + rotateVec3);
        HangBullet(speed);
    }
    // Back to the middle, so that the second half fans out from the aim and not from +75 degrees.
    if (spawnPos) spawnPos->SetRotation(preRotation);
    for (int32_t i = 0; i < 5; ++i) {
        co_await engine::WaitForSeconds{fireDelay};
        if (spawnPos) spawnPos->SetLocalEulerAngles(spawnPos->localEulerAngles() - rotateVec3);
        HangBullet(speed);
    }
    co_await engine::WaitForSeconds{0.5f};
    roster::PlayAttackNumber(kGunSound);
    ReleaseSpread();
    endAttack1 = true;
}

void DwarfShipBossController::DeadEnemy() {
    EnemyController::DeadEnemy();
    // The axes and the hanging bullets are created under spawnParent, so they go out together with
    // the ship.
    if (spawnParent) spawnParent->SetActive(false);
}
