/*
 * Flies the arrows of hero 1's active. ShootArrow starts every arrow along its own forward and
 * sets the lifetime of the whole volley; each arrow then moves by itself until an enemy unit, a
 * wall or the enemy castle stops it.
 */
#include "game/pvp/heroes/pvp_hero1_active.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "game/pvp/heroes/pvp_hero0_12_shared.h"
#include "game/pvp/units/pvp_hero_status.h"

void PvpHero1Active::ShootArrow(bool isMine, int32_t damage, int32_t criRate, int32_t criDamage) {
    for (const auto& arrow : arrows) {
        if (!arrow) continue;
        arrow->gameObject()->SetActive(true);
        arrow->Init(arrow->transform()->forward(), isMine, damage, criRate, criDamage);
    }
    engine::Destroy(gameObject(), kLife);
}

void PvpHero1ActiveBullet::Init(const engine::Vector3& direction, bool mine, int32_t dmg, int32_t rate,
                                int32_t criDmg) {
    // Normalising after flattening gives a tilted arrow the same speed as a level one.
    moveDir = pvp_hero_skills::Flat(direction).normalized();
    isMine = mine;
    damage = dmg;
    criRate = rate;
    criDamage = criDmg;
    isStop = false;
    calcTime = 0.0f;
    if (moveDir.sqrMagnitude() > 0.0f) transform()->SetRotation(engine::Quaternion::LookRotation(moveDir));
}

void PvpHero1ActiveBullet::FixedUpdate() {
    if (isStop) return;
    pvp_hero_skills::MoveBy(*this, myBody, moveDir * (speed * engine::Time::fixedDeltaTime()));
}

void PvpHero1ActiveBullet::OnTriggerEnter(engine::Collider& other) {
    // An arrow hits at most one unit: a stopped arrow ignores every later contact.
    if (isStop) return;
    if (PvpHeroStatus* unit = pvp_hero_skills::EnemyUnit(other, isMine)) {
        // Stopping comes first, so isStop already holds while the damage and the buff are applied.
        Stop();
        tempHero = unit;
        unit->Damaged(1, 1.0f, PvpHeroStatus::kArrow, damage, criRate, criDamage, 4);
        if (pvp_hero_skills::SideHasHeroBuff(isMine, 1)) unit->HeroBuff1();
        return;
    }
    engine::GameObject* object = other.gameObject();
    // The own castle does not stop an arrow, which flies on through it.
    const bool castle = object->CompareTag("PvpCastle") && !pvp_hero_skills::IsOwnCastle(other, isMine);
    if (object->CompareTag("Wall") || castle) Stop();
}

void PvpHero1ActiveBullet::Stop() {
    // The flag freezes the arrow where it hit, and the object stays until kRemoveAfter has passed
    // so that the hit effect can be seen.
    isStop = true;
    if (myCollider) myCollider->SetEnabled(false);
    pvp_hero_skills::SetShown(skillEffect, false);
    pvp_hero_skills::SetShown(hitEffect, true);
    engine::Destroy(gameObject(), kRemoveAfter);
}
