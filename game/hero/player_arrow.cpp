/*
 * Flies a pooled arrow in fixed steps and turns its trigger contacts into damage, bounces, pierces
 * or a return to the pool. A contact deals its damage first and spends a counter afterwards,
 * because CalcAlpha works out the strength of a hit from the counters alone. ReturnArrow ends a
 * flight, and ResetWeapon has to restore the counters and flags before the next one.
 */
#include "game/hero/player_arrow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "game/battle_core/battle_enemy.h"
#include "game/battle_core/battle_stage.h"
#include "game/hero/player_status.h"

using hero_shot::SkillLevel;

void PlayerArrow::Awake() {
    PlayerProjectile::Awake();
    if (!myCollider) myCollider = GetComponent<engine::Collider>();
}

float PlayerArrow::CalcAlpha() const {
    // The 4 is the sum of the two starting bounce counts, 2 + 2, so it has to change with them in
    // ResetWeapon. A fresh arrow has n = 0 and full strength; after one enemy bounce and one
    // pierce n = 4 - 2 - 1 + 1 = 2, giving 0.49.
    const int32_t n = 4 - wallReflectCount - enemyReflectCount + penetrateCount;
    return n <= 0 ? 1.0f : std::pow(0.7f, static_cast<float>(n));
}

bool PlayerArrow::InTargetList(int32_t idx) const {
    return std::find(targetList.begin(), targetList.end(), idx) != targetList.end();
}

void PlayerArrow::FixedUpdate() {
    if (!isStop) {
        const float dt = engine::Time::fixedDeltaTime();
        transform()->SetPosition(transform()->position() + transform()->forward() * (speed * dt));
        ZeroVelocity();
        flightTime += dt;
        if (flightTime >= hero_shot::kMaxFlightTime) {
            ReturnArrow(true);
            return;
        }
    }
    // An arrow that left the play area is done; one already stopped is on its way back to the pool.
    if (!isStop && hero_shot::OutOfBounds(transform()->position())) ReturnArrow(true);
}

void PlayerArrow::OnTriggerEnter(engine::Collider& other) {
    // During the destroy effect the arrow is still in use but stopped, so both flags are tested.
    if (!isUsed || isStop) return;
    if (other.CompareTag("Enemy")) {
        OnEnemyContact(hero_shot::EnemyOf(other));
    } else if (other.CompareTag("Wall") || other.CompareTag("Obstacle") || other.CompareTag("EnemyShield")) {
        OnWallContact();
    }
}

void PlayerArrow::Hit(BattleEnemy& enemy) {
    enemy.Damaged(dir, CalcAlpha(), damage, 0, 0, criticalShot, 0.0f);
}

void PlayerArrow::OnEnemyContact(BattleEnemy* enemy) {
    // 1, 2.
    if (flag) return;
    PlayerStatus* hero = PlayerStatus::instance;
    if (hero) {
        if (hero_shot::CurrentHero() == 21) hero->UpdateHeroActive21(arrowIdx);
        if (hero_shot::CurrentHero() == 16) hero->UpdateHeroActive16(arrowIdx);
    }
    // 3, 4.
    const int32_t skill48 = SkillLevel(48);
    const int32_t skill50 = SkillLevel(50);
    // Counted before Hit, so a kill by this very contact cannot change the number the bounce tests
    // below.
    const int32_t living = skill48 >= 1 ? hero_shot::LivingEnemies() : 0;
    if (hero_shot::WeaponType() == 4) isOnCrossBowPassive = hero && hero->CrossBowPassive();
    // 5. A contact without a status hurts nothing.
    if (!enemy) return;
    target = enemy;
    targetIdx = enemy->enemyListIdx;
    if (InTargetList(targetIdx)) return;
    // 6.
    Hit(*enemy);
    if (isStop) return;
    // 7a. No bounce, no pierce: the arrow ends here unless the crossbow's roll lets it through.
    if (skill48 == 0 && skill50 == 0) {
        flag = true;
        if (isOnCrossBowPassive) {
            flag = false;
            ++penetrateCount;
            targetList.push_back(targetIdx);
        } else {
            ReturnArrow(false);
        }
        return;
    }
    if (skill48 >= 1 && enemyReflectCount >= 0) {
        // 7b. The enemy bounce.
        const bool wasLast = enemyReflectCount == 0;
        // From 2 the count goes 1, 0, -1: the first two contacts may send the arrow on, the third
        // only hits. With no other loss the three hits deal 1, 0.7 and 0.49 of the damage.
        --enemyReflectCount;
        if (!wasLast) {
            // Emptied so the arrow may return to an enemy it struck earlier, as in A, B, A.
            targetList.clear();
            bool found = false;
            BattleStage* stage = hero_shot::Stage();
            std::vector<engine::Ref<BattleEnemy>>* list = hero_shot::RoomEnemies();
            if (living > 1 && stage && list) {
                const int32_t next = stage->GetMinDistanceEnemy(enemy);
                BattleEnemy* other = next >= 0 && static_cast<size_t>(next) < list->size()
                                         ? (*list)[static_cast<size_t>(next)].get()
                                         : nullptr;
                if (other) {
                    found = true;
                    const engine::Vector3 at = enemy->transform()->position();
                    transform()->SetPosition(engine::Vector3(at.x, 1.0f, at.z));
                    const engine::Vector3 toward = other->transform()->position() - transform()->position();
                    const float apart = engine::Vector3::Distance(at, other->transform()->position());
                    if (toward.sqrMagnitude() < 1e-10f || apart < enemy->width + other->width) {
                        // The two stand in each other: both are hit here instead of flying across.
                        flag = true;
                        // With no wall bounce or pierce, a first contact arrives here with the
                        // count at 1: the other enemy takes 0.7, the struck one then takes 0.49
                        // and the count ends at -1. On a second contact it is 0, so only the other
                        // enemy is hit.
                        if (enemyReflectCount >= 0) {
                            other->Damaged(dir, CalcAlpha(), damage, 0, 0, criticalShot, 0.0f);
                            --enemyReflectCount;
                            if (isOnCrossBowPassive) targetList.push_back(other->enemyListIdx);
                        }
                        if (enemyReflectCount >= 0) {
                            Hit(*enemy);
                            --enemyReflectCount;
                            if (isOnCrossBowPassive) targetList.push_back(targetIdx);
                        }
                        // With the pierce skill the arrow keeps its old direction and may hit
                        // again; the spent bounce count sends later contacts to 7c.
                        if (skill50 >= 1)
                            flag = false;
                        else
                            ReturnArrow(false);
                    } else {
                        UpdateDir(toward.normalized());
                    }
                }
            }
            if (!found && skill50 == 0) {
                if (isOnCrossBowPassive)
                    targetList.push_back(targetIdx);
                else
                    ReturnArrow(false);
            }
        }
    } else if (skill50 >= 1) {
        // 7c. The pierce.
        targetList.push_back(targetIdx);
        // Raised after Hit, so the loss of strength starts with the next enemy.
        ++penetrateCount;
    }
    // 8. The chain is spent: the arrow ends unless the crossbow's roll lets it through.
    if (!isStop && skill50 == 0 && skill48 >= 1 && enemyReflectCount == -1) {
        // The count stays at -1, so a bolt let through comes back here with a new roll at its next
        // enemy, and its strength no longer falls with enemy hits.
        if (isOnCrossBowPassive)
            targetList.push_back(targetIdx);
        else
            ReturnArrow(false);
    }
}

void PlayerArrow::OnWallContact() {
    // 1.
    if (SkillLevel(49) == 0 || wallReflectCount == 0) {
        ReturnArrow(true);
        return;
    }
    // 2. A contact off the worked-out path rebuilds it from here; one still off it is ignored.
    ++reflectDirIdx;
    const engine::Vector3 at = transform()->position();
    auto onPath = [&] {
        return static_cast<size_t>(reflectDirIdx) < reflectPosList.size() &&
               engine::Vector3::Distance(at, reflectPosList[static_cast<size_t>(reflectDirIdx)]) <= 1.5f;
    };
    if (!onPath()) {
        reflectDirIdx = 1;
        reflectDirList.clear();
        reflectPosList.clear();
        SetReflectInfo();
        if (!onPath()) {
            // Back to the start entry, so the next contact's increment lands on 1 again; no bounce
            // has been spent.
            reflectDirIdx = 0;
            return;
        }
    }
    // 3.
    UpdateDir(reflectDirList[static_cast<size_t>(reflectDirIdx)]);
    // Snapping to the computed point keeps the overshoot of a physics step from carrying over to
    // the next leg.
    transform()->SetPosition(reflectPosList[static_cast<size_t>(reflectDirIdx)]);
    targetList.clear();
    --wallReflectCount;
}

void PlayerArrow::SetReflectInfo() {
    reflectPosList.push_back(transform()->position());
    reflectDirList.push_back(transform()->forward());
    // Two rays give at most three entries, the start and two walls, matching the two wall bounces.
    // A ray that meets nothing within 100 units leaves the path shorter, which is why onPath
    // checks the size.
    for (size_t k = 0; k < 2 && k < reflectPosList.size(); ++k) {
        engine::RaycastHit hit;
        const engine::Vector3 from = reflectPosList[k];
        const engine::Vector3 d = reflectDirList[k];
        if (!engine::Physics::Raycast(from, d, hit, 100.0f, kReflectLayers)) break;
        const engine::Vector3 n = hit.normal;
        reflectPosList.push_back(hit.point);
        // Mirrors d at the surface: d = (1, 0, -1) on n = (0, 0, 1) has a dot product of -1 and
        // becomes (1, 0, 1).
        reflectDirList.push_back(d - n * (2.0f * engine::Vector3::Dot(d, n)));
    }
}

void PlayerArrow::ReturnArrow(bool onWall) {
    hero_shot::SetShown(arrowEffect, false);
    if (onWall) hero_shot::SetShown(destroyEffect, true);
    if (myCollider) myCollider->SetEnabled(false);
    isStop = true;
    if (SkillLevel(49) >= 1) {
        // SetReflectInfo appends, so the lists must be empty before the next flight's path is
        // built.
        reflectDirList.clear();
        reflectPosList.clear();
        reflectDirIdx = 0;
    }
    if (!onWall) {
        isUsed = false;
        gameObject()->SetActive(false);
        return;
    }
    // isUsed stays true until the delay ends, so TakeFree does not hand the arrow out while its
    // destroy effect shows. An earlier countdown is stopped first so it cannot cut this one short.
    StopCoroutine(return_);
    return_ = StartCoroutine(ReturnAfterDelay());
}

engine::Routine PlayerArrow::ReturnAfterDelay() {
    co_await engine::WaitForSeconds(returnDelay);
    isUsed = false;
    gameObject()->SetActive(false);
}

void PlayerArrow::ResetWeapon() {
    flag = false;
    isStop = false;
    if (myCollider) myCollider->SetEnabled(true);
    hero_shot::SetShown(arrowEffect, true);
    hero_shot::SetShown(destroyEffect, false);
    targetList.clear();
    isOnCrossBowPassive = false;
    criticalShot = false;
    wallReflectCount = 2;
    enemyReflectCount = 2;
    penetrateCount = 0;
    flightTime = 0.0f;
}
