/*
 * Couples a timed attack speed boost with a chance of line shots on attack; the two meet in
 * isOnActive, which RapidFire holds for activeTime seconds and ShotLines reads to pick the wider
 * fan. PassiveAttack takes a pooled bullet for each line, places it and then calls Init, which
 * starts Sweep. The bullet hands itself back by clearing isUsed, the flag GetBullet looks for
 * before it spawns another.
 */
#include "game/pvp/heroes/pvp_hero21.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/heroes/pvp_hero13_21_shared.h"
#include "game/pvp/units/pvp_hero_status.h"

using pvp_hero13_21::SetShown;

// ---- the line shot ---------------------------------------------------------------------------------

void PvpHero21PassiveBullet::Init(bool mine, int32_t dmg, int32_t rate, int32_t criticalDamage) {
    isMine = mine;
    damage = dmg;
    criRate = rate;
    criDamage = criticalDamage;
    isUsed = true;
    gameObject()->SetActive(true);
    StartCoroutine(Sweep());
}

engine::Routine PvpHero21PassiveBullet::Sweep() {
    co_await engine::WaitForSeconds(damageDelay);
    // The cast starts from wherever the transform stands now, so the caller must have placed and
    // turned the bullet before this point.
    const std::vector<engine::RaycastHit> hits = engine::Physics::SphereCastAll(
        transform()->position(), kRadius, transform()->forward(), kLength, pvp_hero13_21::kUnitLayerMask);
    for (const engine::RaycastHit& hit : hits) {
        engine::GameObject* object = hit.collider ? hit.collider->gameObject() : nullptr;
        if (!object || !object->CompareTag(pvp_hero13_21::EnemyTag(isMine))) continue;
        PvpHeroStatus* unit = object->GetComponent<PvpHeroStatus>();
        if (!pvp_hero13_21::LivingAndActive(unit)) continue;
        tempEnemy = unit;
        pvp_hero13_21::SkillHit(*unit, 21, 0.3f, damage, criRate, criDamage);
    }
    // The damage is done by now; the object stays shown for this wait and only then becomes free
    // for reuse.
    co_await engine::WaitForSeconds(attackDelay);
    isUsed = false;
    gameObject()->SetActive(false);
}

// ---- the hero --------------------------------------------------------------------------------------

bool PvpHero21::UseHeroActive() {
    if (!myStatus || !myStatus->isLiving) return false;
    // A counter that fills again during the rapid fire is spent without effect.
    if (isOnActive) return true;
    // Star 2 gives 30. RapidFire subtracts this same field at its end, so it must not change in
    // between; the isOnActive check above sees to that.
    activeValue = HeroStar() * 15;
    StartCoroutine(RapidFire());
    if (HasOwnHeroBuff()) {
        if (PvpPlayerInfo* own = OwnSide()) {
            for (int32_t i = 0; i < own->HeroCount(); ++i) {
                PvpHeroStatus* unit = own->Hero(i);
                if (unit && unit->isLiving) unit->HeroBuff21();
            }
        }
    }
    if (SoundManager::instance) SoundManager::instance->PlayHero21Active();
    return true;
}

engine::Routine PvpHero21::RapidFire() {
    isOnActive = true;
    SetShown(activeEffect, true);
    SetShown(wingEffect, true);
    myStatus->UpdateAttackSpeed(activeValue);
    co_await engine::WaitForSeconds(activeTime);
    SetShown(activeEffect, false);
    SetShown(wingEffect, false);
    myStatus->UpdateAttackSpeed(-activeValue);
    isOnActive = false;
}

std::vector<std::pair<engine::Vector3, engine::Vector3>> PvpHero21::ShotLines() const {
    std::vector<std::pair<engine::Vector3, engine::Vector3>> lines;
    if (!myStatus) return lines;
    const engine::Transform* body = myStatus->transform();
    const engine::Vector3 at = body->position();
    const engine::Vector3 facing = body->forward();
    // Parallel shots start 0.15 to either side of the centre line, so they run 0.3 apart.
    const engine::Vector3 side = body->right() * 0.15f;
    const engine::Vector3 up = engine::Vector3::up;
    const engine::Vector3 ahead = at + facing * 0.5f + up;
    if (isOnActive) {
        lines.emplace_back(ahead + side, facing);
        lines.emplace_back(ahead - side, facing);
        // With the two parallel shots this makes six. Each turned shot starts half a unit out
        // along its own direction, so the fan opens around the body.
        for (const float angle : {30.0f, -30.0f, 90.0f, -90.0f}) {
            const engine::Vector3 d = engine::Quaternion::AngleAxis(angle, up) * facing;
            lines.emplace_back(at + d * 0.5f + up, d);
        }
    } else if (myStatus->mySkills[15] > 0) {
        lines.emplace_back(ahead + side, facing);
        lines.emplace_back(ahead - side, facing);
    } else {
        lines.emplace_back(ahead, facing);
    }
    return lines;
}

void PvpHero21::PassiveAttack() {
    if (!myStatus || !myStatus->isLiving) return;
    // The rolls 0 to 29 pass, which is 30 of the 100 values.
    if (engine::Random::Range(0, 100) > 29) return;
    for (const auto& [start, direction] : ShotLines()) {
        PvpHero21PassiveBullet* shot = GetBullet();
        // A null comes from a failed spawn or a missing component, which the remaining lines would
        // meet too.
        if (!shot) return;
        tempBullet = shot;
        shot->transform()->SetPosition(start);
        shot->transform()->SetRotation(engine::Quaternion::LookRotation(direction));
        shot->Init(IsMine(), myStatus->GetDamage(), myStatus->GetCriRate(), myStatus->GetCriDamage());
    }
}

// Scans the pool in order and grows it by one when no bullet in it is free. The returned bullet is
// not yet marked as used; Init does that, so call Init before asking for the next one, or the same
// bullet comes back.
PvpHero21PassiveBullet* PvpHero21::GetBullet() {
    for (const auto& pooled : bullets) {
        if (pooled && !pooled->isUsed) return pooled.get();
    }
    engine::GameObject* made = pvp_hero13_21::Spawn(bulletTemplate, engine::Vector3::zero);
    PvpHero21PassiveBullet* shot = made ? made->GetComponent<PvpHero21PassiveBullet>() : nullptr;
    if (shot) bullets.emplace_back(shot);
    return shot;
}

void PvpHero21::DeadHero() {
    StopAllCoroutines();
    SetShown(activeEffect, false);
    SetShown(wingEffect, false);
    PvpHero::DeadHero();
}
