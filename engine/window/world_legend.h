#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/color.h"

namespace engine {

class Collider;
class GameObject;

// What a shape in the world stands for, read from engine state only (colliders, tags, navigation
// sources), since the world has no art:
//   Floor       a solid box no thicker than 0.25 whose top is at most 0.1 above the ground
//   Wall        a solid box tagged "Wall"
//   Obstacle    any other solid box
//   Water       a navigation obstacle with no collider (nobody walks through it, shots pass)
//   Zone        a trigger box (gates, traps, offer areas), outlined
//   Hero        a capsule or sphere on an object tagged "Player"
//   Enemy       a capsule or sphere on an object tagged "Enemy"
//   Character   any other solid capsule or sphere
//   Projectile  a trigger sphere or capsule moved by a rigidbody
//   Pickup      a trigger sphere or capsule without one (experience, healing, item drops)
enum class WorldKind : int32_t {
    Floor = 0,
    Wall = 1,
    Obstacle = 2,
    Water = 3,
    Zone = 4,
    Hero = 5,
    Enemy = 6,
    Character = 7,
    Projectile = 8,
    Pickup = 9,
};

class WorldLegend {
public:
    // The kind of a collider's shape; nullopt for one that is not drawn (a disabled solid box).
    static std::optional<WorldKind> Classify(const Collider& collider);
    static Color ColorOf(WorldKind kind);
    // The health bar's fill colour.
    static Color HealthColor(WorldKind kind);
    static const char* NameOf(WorldKind kind);
};

}  // namespace engine
