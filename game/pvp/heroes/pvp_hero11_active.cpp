/*
 * Carries hero 11's orb from launch to burst. Init aims it and stores the figures, FixedUpdate
 * pushes it along until isStop is set, and a qualifying contact ends in Explosion, which hands the
 * stored figures to the enemy units in range.
 */
#include "game/pvp/heroes/pvp_hero11_active.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "game/pvp/heroes/pvp_hero0_12_shared.h"
#include "game/pvp/units/pvp_hero_status.h"

void PvpHero11Active::Init(const engine::Vector3& direction, bool mine, int32_t dmg, int32_t rate,
                           int32_t criDmg, int32_t debuff) {
    moveDir = pvp_hero_skills::Flat(direction).normalized();
    // A zero vector gives no heading to look along, so the old rotation stays.
    if (moveDir.sqrMagnitude() > 0.0f) transform()->SetRotation(engine::Quaternion::LookRotation(moveDir));
    isMine = mine;
    damage = dmg;
    criRate = rate;
    criDamage = criDmg;
    debuffValue = debuff;
    isStop = false;
    calcTime = 0.0f;
    gameObject()->SetActive(true);
}

void PvpHero11Active::FixedUpdate() {
    if (isStop) return;
    // At speed 20 and a physics step of 0.02 s this is 0.4 units.
    pvp_hero_skills::MoveBy(*this, myBody, moveDir * (speed * engine::Time::fixedDeltaTime()));
}

void PvpHero11Active::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* object = other.gameObject();
    const bool castle = object->CompareTag("PvpCastle") && !pvp_hero_skills::IsOwnCastle(other, isMine);
    if (pvp_hero_skills::EnemyUnit(other, isMine) || object->CompareTag("Wall") || castle) Explosion();
}

void PvpHero11Active::Explosion() {
    if (!canDamaged) return;
    // Closes the burst before anything else happens, so several contacts at once still give one
    // burst.
    canDamaged = false;
    if (myCollider) myCollider->SetEnabled(false);
    pvp_hero_skills::SetShown(skillEffect, false);
    pvp_hero_skills::SetShown(hitEffect, true);
    isStop = true;
    for (PvpHeroStatus* unit :
         pvp_hero_skills::EnemiesWithin(transform()->position(), kBlastRadius, isMine)) {
        unit->HeroActive11(debuffValue, damage, criRate, criDamage);
    }
    // The delay leaves the hit effect time to show.
    engine::Destroy(gameObject(), kRemoveAfter);
}
