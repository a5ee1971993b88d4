#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/world_shape.h"

namespace engine {

class Behaviour;
class Collider;
class Component;
class GameObject;
class Rigidbody;
class Transform;

namespace physics_detail {

// The world's record of one registered collider: its shape in world space and the facts the step and
// the queries read for every candidate, kept here so that they need not be fetched from the collider,
// and its place in the broadphase. An entry exists only while its collider is enabled and its object
// active.
struct ColliderEntry {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    // The collider's transform (a component's transform is its object's for its whole life), so that the
    // per-query check of the transforms needs no call to reach it.
    Transform* transform = nullptr;
    WorldShape shape;
    Rigidbody* body = nullptr;
    // The object whose transform a hit on this collider reports: the rigidbody's when there is one,
    // else the collider's (kept with `body`, so that a hit is filled without a branch on it).
    GameObject* hitObject = nullptr;
    int64_t order = 0;
    // The transform chain the shape was last built from: the collider's transform and its parents, with
    // the change count each had then, so that the check before a query compares them as they are (a few
    // loads an entry, no hashing). A chain deeper than kChainLinks is kept as two hashes instead: `pose`
    // changes whenever any transform of the chain changes, `chain` only when the parents change.
    static constexpr int32_t kChainLinks = 4;
    const Transform* chain[kChainLinks] = {};
    uint32_t chainCounts[kChainLinks] = {};
    // Links held in `chain`; kChainLinks + 1 for a deeper chain, whose hashes are below.
    int32_t chainDepth = 0;
    uint64_t poseStamp = 0;
    uint64_t chainStamp = 0;
    // The links under which the world's index of dependants lists this entry (see
    // PhysicsWorld::Impl::Watch): `watchedDepth` of them, kWatchAlways when the entry is checked at every
    // sync instead (a chain deeper than kChainLinks), kUnwatched when it is not indexed.
    static constexpr int32_t kUnwatched = -1;
    static constexpr int32_t kWatchAlways = -2;
    const Transform* watched[kChainLinks] = {};
    int32_t watchedDepth = kUnwatched;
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

    // The behaviours that contact messages for this collider go to, on its object (0) and on its
    // rigidbody's object (1): a collider takes part in many pairs, and listing an object's behaviours
    // means looking at the class of each of its components. A list holds while its object has the
    // components it had when the list was made (GameObject::componentsSerial). Each message has its own
    // list of the behaviours whose class handles it (Behaviour::HandlesContact), in component order, so that
    // a message touches no behaviour that would ignore it.
    struct Receivers {
        const GameObject* object = nullptr;
        uint64_t serial = 0;
        std::vector<Behaviour*> byMessage[kContactMessageCount];
    };
    Receivers receivers[2];
};

}  // namespace physics_detail
}  // namespace engine
