/*
 * Gives the hero skills their common building blocks: choosing the opposing side, hitting an area,
 * following a curve, spawning an effect and drawing a random target. The functions keep no state
 * of their own; DrawEnemy reports its draw through the caller's variables. AreaHit sends its hits
 * through SkillHit, so both deal the same attack type.
 */
#include "game/pvp/heroes/pvp_hero13_21_shared.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/units/pvp_hero_status.h"

namespace pvp_hero13_21 {

PvpPlayerInfo* EnemyOf(bool isMine) {
    return SideOf(!isMine);
}

void SkillHit(PvpHeroStatus& unit, int32_t attacker, float factor, int32_t amount, int32_t criRate,
              int32_t criDamage) {
    unit.Damaged(attacker, factor, PvpHeroStatus::kSkillHit, amount, criRate, criDamage, 0);
}

int32_t AreaHit(const engine::Vector3& center, float radius, bool isMine, int32_t attacker, float factor,
                int32_t amount, int32_t criRate, int32_t criDamage) {
    int32_t hits = 0;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(center, radius, kUnitLayerMask)) {
        engine::GameObject* object = collider ? collider->gameObject() : nullptr;
        // The layer mask alone does not tell the sides apart; the tag does.
        if (!object || !object->CompareTag(EnemyTag(isMine))) continue;
        PvpHeroStatus* unit = object->GetComponent<PvpHeroStatus>();
        if (!unit) continue;
        SkillHit(*unit, attacker, factor, amount, criRate, criDamage);
        ++hits;
    }
    return hits;
}

engine::Vector3 Bezier(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                       const engine::Vector3& p3, float t) {
    const float u = 1.0f - t;
    // The four weights add up to 1 and are 0.125, 0.375, 0.375 and 0.125 at t 0.5. At t 0 the
    // result is p0, at t 1 it is p3.
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

engine::GameObject* Spawn(const engine::Prefab* prefab, const engine::Vector3& at) {
    if (!prefab) return nullptr;
    return engine::Instantiate(*prefab, at, engine::Quaternion::identity);
}

bool LivingAndActive(const PvpHeroStatus* unit) {
    return unit && unit->isLiving && unit->gameObject()->activeInHierarchy();
}

PvpHeroStatus* DrawEnemy(PvpPlayerInfo* enemy, bool skipJump, int32_t maxDraws, int32_t& randNum,
                         int32_t& slot) {
    // A slot of -1 goes with every null result. randNum changes only when a slot is really drawn,
    // so it keeps its former value on the other paths.
    slot = -1;
    if (!enemy || enemy->HeroCount() == 0) return nullptr;
    auto qualifies = [skipJump](const PvpHeroStatus* unit) {
        return LivingAndActive(unit) && !(skipJump && unit->heroState == PvpHeroState::Jump);
    };
    const int32_t living = enemy->GetSummonedHeroCnt();
    if (living <= 0) return nullptr;
    // A lone unit is looked up directly, since random draws would mostly land on slots that do not
    // qualify. If it is leaping and skipJump is set, there is no target.
    if (living == 1) {
        for (int32_t i = 0; i < enemy->HeroCount(); ++i) {
            if (qualifies(enemy->Hero(i))) {
                slot = i;
                return enemy->Hero(i);
            }
        }
        return nullptr;
    }
    // Two or more living units: draw slots until one qualifies. Without a limit the draw still stops
    // when no slot can qualify (the count of living units and the roster can disagree for a frame).
    const bool any =
        std::any_of(enemy->summonedHero.begin(), enemy->summonedHero.end(),
                    [&](const engine::Ref<PvpHeroStatus>& unit) { return qualifies(unit.get()); });
    if (!any) return nullptr;
    // A draw may repeat a slot, so a limit can run out although a target exists: with one
    // qualifying unit among 5 slots and 3 draws, that happens in about 51% of cases.
    for (int32_t draw = 0; maxDraws <= 0 || draw < maxDraws; ++draw) {
        randNum = engine::Random::Range(0, enemy->HeroCount());
        if (qualifies(enemy->Hero(randNum))) {
            slot = randNum;
            return enemy->Hero(randNum);
        }
    }
    return nullptr;
}

}  // namespace pvp_hero13_21
