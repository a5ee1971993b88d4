/*
 * Answers the skill objects' questions about friend and enemy from one flag, isMine, which selects
 * the enemy tag, the side record and the castle to ignore. The area query narrows a sphere overlap
 * to the unit layer and puts each collider through EnemyUnit, so area hits and single contacts can
 * share one test. Moving and showing accept an absent body or effect.
 */
#include "game/pvp/heroes/pvp_hero0_12_shared.h"

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/pvp/battle/pvp_castle.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/units/pvp_hero_status.h"

namespace pvp_hero_skills {

const char* EnemyTag(bool isMine) {
    // The tags name the owner: the player's units carry PvpPlayer0, so an object of the player
    // looks for PvpPlayer1.
    return isMine ? "PvpPlayer1" : "PvpPlayer0";
}

PvpPlayerInfo* SideOf(bool isMine) {
    PvpGameManager* manager = PvpGameManager::Current();
    return manager ? manager->Side(isMine) : nullptr;
}

bool SideHasHeroBuff(bool isMine, int32_t heroIdx) {
    const PvpPlayerInfo* side = SideOf(isMine);
    return side && side->heroBuffIdx == heroIdx;
}

PvpHeroStatus* EnemyUnit(engine::Collider& other, bool isMine) {
    engine::GameObject* object = other.gameObject();
    if (!object || !object->CompareTag(EnemyTag(isMine))) return nullptr;
    return object->GetComponent<PvpHeroStatus>();
}

std::vector<PvpHeroStatus*> EnemiesWithin(const engine::Vector3& center, float radius, bool isMine) {
    std::vector<PvpHeroStatus*> found;
    for (engine::Collider* hit : engine::Physics::OverlapSphere(center, radius, kUnitLayerMask)) {
        if (!hit) continue;
        if (PvpHeroStatus* unit = EnemyUnit(*hit, isMine)) found.push_back(unit);
    }
    return found;
}

bool IsOwnCastle(engine::Collider& other, bool isMine) {
    engine::GameObject* object = other.gameObject();
    if (!object || !object->CompareTag("PvpCastle")) return false;
    const PvpCastle* castle = object->GetComponent<PvpCastle>();
    return castle && castle->isMyCastle == isMine;
}

void MoveBy(engine::Behaviour& object, const engine::Ref<engine::Rigidbody>& body,
            const engine::Vector3& step) {
    // Taken from the transform in both cases, so the target point is the same with or without a
    // body.
    const engine::Vector3 next = object.transform()->position() + step;
    if (body) {
        body->MovePosition(next);
        body->velocity = engine::Vector3::zero;
    } else {
        object.transform()->SetPosition(next);
    }
}

engine::Vector3 Flat(const engine::Vector3& direction) {
    // The result is not normalised: (3, 4, 0) has length 5 and becomes (3, 0, 0) with length 3.
    return engine::Vector3(direction.x, 0.0f, direction.z);
}

void SetShown(const engine::Ref<engine::GameObject>& effect, bool shown) {
    if (effect) effect->SetActive(shown);
}

}  // namespace pvp_hero_skills
