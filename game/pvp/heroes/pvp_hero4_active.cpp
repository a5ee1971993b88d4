/*
 * Flies a bolt straight ahead for a set time and hits enemy units on contact without stopping.
 * Flight is the clock: it opens the armed phase with endDelay and closes it with isStop, and
 * movement and contacts count only between the two.
 */
#include "game/pvp/heroes/pvp_hero4_active.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "game/pvp/heroes/pvp_hero0_12_shared.h"
#include "game/pvp/units/pvp_hero_status.h"

void PvpHero4Active::Init(const engine::Vector3& direction, bool mine, int32_t dmg, int32_t rate,
                          int32_t criDmg) {
    moveDir = pvp_hero_skills::Flat(direction).normalized();
    // A zero direction has no facing, so the bolt then keeps the rotation it was spawned with.
    if (moveDir.sqrMagnitude() > 0.0f) transform()->SetRotation(engine::Quaternion::LookRotation(moveDir));
    isMine = mine;
    damage = dmg;
    criRate = rate;
    criDamage = criDmg;
    isStop = false;
    endDelay = false;
    if (myCollider) myCollider->SetEnabled(false);
    gameObject()->SetActive(true);
    StartCoroutine(Flight());
}

engine::Routine PvpHero4Active::Flight() {
    co_await engine::WaitForSeconds(startDelay);
    if (myCollider) myCollider->SetEnabled(true);
    endDelay = true;
    co_await engine::WaitForSeconds(kFlight);
    pvp_hero_skills::SetShown(bulletEffect, false);
    pvp_hero_skills::SetShown(hitEffect, true);
    // The object lingers for kRemoveAfter with its burst effect, but its contacts end here.
    if (myCollider) myCollider->SetEnabled(false);
    isStop = true;
    engine::Destroy(gameObject(), kRemoveAfter);
}

void PvpHero4Active::FixedUpdate() {
    if (!endDelay || isStop) return;
    pvp_hero_skills::MoveBy(*this, myBody, moveDir * (speed * engine::Time::fixedDeltaTime()));
}

void PvpHero4Active::OnTriggerEnter(engine::Collider& other) {
    if (!endDelay || isStop) return;
    PvpHeroStatus* unit = pvp_hero_skills::EnemyUnit(other, isMine);
    if (!unit) return;
    unit->Damaged(4, damageFactor, PvpHeroStatus::kSkillHit, damage, criRate, criDamage, 0);
    // Raised after the hit, so the first unit takes factor 1.0, the second 1.2 and the third 1.4.
    if (pvp_hero_skills::SideHasHeroBuff(isMine, 4)) damageFactor += kBuffStep;
}
