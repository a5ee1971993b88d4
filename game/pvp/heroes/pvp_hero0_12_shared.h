#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Behaviour;
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine
class PvpHeroStatus;
class PvpPlayerInfo;

// What the heroes' skill objects share: the side's tags and hero buff, the area query over the units'
// layer and the kinematic step of a flying object.
namespace pvp_hero_skills {

// The physics layer mask of the unit bodies (layer 11).
inline constexpr int32_t kUnitLayerMask = 2048;

// The tag of the units an object of this side hurts.
const char* EnemyTag(bool isMine);
// The side record of the player's side (true) or the opponent's, null outside a battle.
PvpPlayerInfo* SideOf(bool isMine);
// The side has chosen `heroIdx` as its hero buff.
bool SideHasHeroBuff(bool isMine, int32_t heroIdx);
// The enemy unit behind a collider, or null when the collider is not an enemy unit of this side.
PvpHeroStatus* EnemyUnit(engine::Collider& other, bool isMine);
// The enemy units whose bodies lie within `radius` of `center`, one entry per tagged collider found.
std::vector<PvpHeroStatus*> EnemiesWithin(const engine::Vector3& center, float radius, bool isMine);
// The collider is a castle of this side: objects start beside their own castle and only the enemy
// castle stops them.
bool IsOwnCastle(engine::Collider& other, bool isMine);
// Moves a flying object by `step` through its kinematic body (so that it reports its contacts), or its
// transform when it has none, and zeroes the body's velocity.
void MoveBy(engine::Behaviour& object, const engine::Ref<engine::Rigidbody>& body,
            const engine::Vector3& step);
// The direction with its vertical part dropped.
engine::Vector3 Flat(const engine::Vector3& direction);
// Shows or hides an effect object that may be absent.
void SetShown(const engine::Ref<engine::GameObject>& effect, bool shown);

}  // namespace pvp_hero_skills
