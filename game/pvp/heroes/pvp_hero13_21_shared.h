#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/pvp/heroes/pvp_hero0_12_shared.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine
class PvpHeroStatus;
class PvpPlayerInfo;

// What the skill classes of heroes 13 to 21 and their skill objects share beyond the pieces every hero's
// skill objects use: the enemy side, the area hit over the units' layer, the curve the curving shots fly
// on and the pooled effect objects.
namespace pvp_hero13_21 {

using pvp_hero_skills::EnemyTag;
using pvp_hero_skills::kUnitLayerMask;
using pvp_hero_skills::SetShown;
using pvp_hero_skills::SideOf;

// The enemy side record of an object of this side.
PvpPlayerInfo* EnemyOf(bool isMine);
// A skill hit (attack type 7) on `unit`.
void SkillHit(PvpHeroStatus& unit, int32_t attacker, float factor, int32_t amount, int32_t criRate,
              int32_t criDamage);
// A skill hit on every enemy collider within `radius` of `center` (a unit is hit once per collider of
// its own). Returns the number of hits given.
int32_t AreaHit(const engine::Vector3& center, float radius, bool isMine, int32_t attacker, float factor,
                int32_t amount, int32_t criRate, int32_t criDamage);
// The point at `t` of the cubic curve p0, p1, p2, p3.
engine::Vector3 Bezier(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                       const engine::Vector3& p3, float t);
// A copy of a template at a world point, unrotated; null when the template is absent.
engine::GameObject* Spawn(const engine::Prefab* prefab, const engine::Vector3& at);
// The unit exists, is living and is active in the scene.
bool LivingAndActive(const PvpHeroStatus* unit);
// The enemy target of a drawn strike or bomb: none when the side has no living unit; its first
// qualifying slot when it has one; otherwise slots drawn at random (at most `maxDraws` times, 0 for no
// limit) until one qualifies. `skipJump` leaves out units in state Jump. `randNum` keeps the last draw.
PvpHeroStatus* DrawEnemy(PvpPlayerInfo* enemy, bool skipJump, int32_t maxDraws, int32_t& randNum,
                         int32_t& slot);

}  // namespace pvp_hero13_21
