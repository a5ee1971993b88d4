#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

class PlayerStatus;

// What the room hazards may hurt: the hero's own body only. A collider counts when it is tagged "Player"
// and stands on the hero's collision layer, and it belongs to the hero in play; anything else touching a
// hazard (enemies, bullets, pick-ups, a stray tagged object) is ignored.
namespace hazard_contact {

// The hero template's collision layer.
inline constexpr int32_t kHeroLayer = 11;

// The hero in play when the collider is its body, else null.
PlayerStatus* HeroOf(const engine::Collider& other);
PlayerStatus* HeroOf(const engine::GameObject& other);

// The hero is in a jump attack (its entry into a hazard is spared).
bool InJumpAttack(const PlayerStatus& hero);

}  // namespace hazard_contact
