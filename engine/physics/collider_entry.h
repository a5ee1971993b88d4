#pragma once

#include <cstdint>

#include "engine/physics/world_shape.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

namespace physics_detail {

// The world's record of one registered collider: its shape in world space and the facts the step and
// the queries read for every candidate, kept here so that they need not be fetched from the collider,
// and its place in the broadphase. An entry exists only while its collider is enabled and its object
// active.
struct ColliderEntry {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    WorldShape shape;
    Rigidbody* body = nullptr;
    // The object whose transform a hit on this collider reports: the rigidbody's when there is one,
    // else the collider's (kept with `body`, so that a hit is filled without a branch on it).
    GameObject* hitObject = nullptr;
    int64_t order = 0;
    uint64_t poseStamp = 0;
    uint64_t chainStamp = 0;
    uint32_t instanceId = 0;
    // The object's layer as the broadphase sorted it; brought up to date with the object before every
    // step and query.
    int32_t layer = 0;
    // The collider's isTrigger, updated as soon as it is assigned.
    bool trigger = false;
    bool dirty = false;
    // The broadphase tree holding the entry, the entry's index in that tree's member list and its leaf
    // (-1 until the tree is next built).
    int32_t bucket = -1;
    int32_t slot = -1;
    int32_t leaf = -1;
};

}  // namespace physics_detail
}  // namespace engine
