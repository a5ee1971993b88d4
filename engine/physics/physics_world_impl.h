#pragma once

// The inside of PhysicsWorld, shared by the files that implement it (physics_world.cpp: lifecycle,
// registration and filtering; physics_world_step.cpp: the fixed step; physics_world_contacts.cpp: the
// contact messages; physics_world_queries.cpp: the queries). Nothing outside those files includes it.

#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/aabb_tree.h"
#include "engine/physics/broadphase.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_entry.h"
#include "engine/physics/collision.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/pair_index.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world_shape.h"

namespace engine::physics_detail {

// Longest distance a query looks along; "infinite" queries are cut here.
inline constexpr float kMaxQueryDistance = 100000.0f;
// Gap a stopped body keeps from the surface that stopped it.
inline constexpr float kSkin = 0.001f;
// Overlap below this depth is left alone by the push-out pass.
inline constexpr float kPenetrationSlop = 1e-4f;
inline constexpr int32_t kSlideIterations = 4;
inline constexpr int32_t kPushOutIterations = 3;

inline bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline uint64_t PairKey(uint32_t ia, uint32_t ib) {
    if (ia > ib) std::swap(ia, ib);
    return (static_cast<uint64_t>(ia) << 32) | ib;
}

inline uint64_t PairKey(const Collider* a, const Collider* b) {
    return PairKey(static_cast<uint32_t>(a->GetInstanceID()), static_cast<uint32_t>(b->GetInstanceID()));
}

// Hashes of the transform chain: `pose` changes whenever any transform of the chain changes, `chain`
// only when the chain itself (the parents) changes.
inline void ChainStamps(const Transform* t, uint64_t& pose, uint64_t& chain) {
    constexpr uint64_t kPrime = 1099511628211ULL;
    pose = 1469598103934665603ULL;
    chain = 1469598103934665603ULL;
    for (; t; t = t->parent()) {
        const auto address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(t));
        chain = (chain ^ address) * kPrime;
        pose = (pose ^ address) * kPrime;
        pose = (pose ^ t->changeCount()) * kPrime;
    }
}

// Records the entry's transform chain as it stands (see ColliderEntry::chain).
inline void RecordChain(ColliderEntry& e) {
    const Transform* t = e.transform;
    int32_t depth = 0;
    for (; t && depth < ColliderEntry::kChainLinks; t = t->parent(), ++depth) {
        e.chain[depth] = t;
        e.chainCounts[depth] = t->changeCount();
    }
    if (t) {
        e.chainDepth = ColliderEntry::kChainLinks + 1;
        ChainStamps(e.transform, e.poseStamp, e.chainStamp);
    } else {
        e.chainDepth = depth;
    }
}

// Whether a transform of the entry's chain changed since RecordChain (`pose`), and whether the chain
// itself (its parents) did (`chain`, which counts as a pose change too). Only live parent links are
// followed: a recorded link is reached only through its child's parent, found equal to it first.
inline void CheckChain(const ColliderEntry& e, bool& pose, bool& chain) {
    pose = false;
    chain = false;
    if (e.chainDepth > ColliderEntry::kChainLinks) {
        uint64_t poseStamp = 0;
        uint64_t chainStamp = 0;
        ChainStamps(e.transform, poseStamp, chainStamp);
        chain = chainStamp != e.chainStamp;
        pose = chain || poseStamp != e.poseStamp;
        return;
    }
    const Transform* t = e.transform;
    const int32_t depth = e.chainDepth;
    if (depth == 0) {
        chain = pose = t != nullptr;
        return;
    }
    bool moved = false;
    for (int32_t i = 0; i < depth; ++i) {
        moved |= t->changeCount() != e.chainCounts[i];
        const Transform* up = t->parent();
        if (up != (i + 1 < depth ? e.chain[i + 1] : nullptr)) {
            chain = pose = true;
            return;
        }
        t = up;
    }
    pose = moved;
}

inline bool LayerBitsCollide(const uint32_t* ignoredLayers, int32_t layerA, int32_t layerB) {
    if (layerA < 0 || layerA >= LayerMask::kLayerCount || layerB < 0 || layerB >= LayerMask::kLayerCount) {
        return true;
    }
    return (ignoredLayers[layerA] >> layerB & 1u) == 0;
}

// A pair of colliders that touch (or touched at the last step), with what its messages need.
struct ContactRecord {
    uint64_t key = 0;
    bool trigger = false;
    Collider* a = nullptr;  // the collider with the lower instance id
    Collider* b = nullptr;
    Ref<Collider> refA;
    Ref<Collider> refB;
    Ref<Rigidbody> bodyA;
    Ref<Rigidbody> bodyB;
    ShapeContact contact;  // a against b
    Vector3 impulse;
    // The step that last found the pair touching (see PhysicsWorld::Impl::Touching): stamping the
    // touching pairs spares a pass over every record to clear a flag before each step.
    uint64_t touchedStep = 0;
    bool entered = false;
    bool gone = false;
};

}  // namespace engine::physics_detail

namespace engine {

using physics_detail::AabbTree;
using physics_detail::Broadphase;
using physics_detail::ChainStamps;
using physics_detail::CheckChain;
using physics_detail::ColliderEntry;
using physics_detail::ContactRecord;
using physics_detail::Finite;
using physics_detail::kMaxQueryDistance;
using physics_detail::kPenetrationSlop;
using physics_detail::kPushOutIterations;
using physics_detail::kSkin;
using physics_detail::kSlideIterations;
using physics_detail::LayerBitsCollide;
using physics_detail::PairKey;
using physics_detail::RecordChain;
using physics_detail::ShapeContact;
using physics_detail::SlabRay;
using physics_detail::TreeBox;
using physics_detail::WorldShape;

struct PhysicsWorld::Impl {
    // Per-layer trees: the pairs whose boxes overlap, and the candidates of every query.
    Broadphase broadphase;

    std::vector<std::unique_ptr<ColliderEntry>> entries;  // in registration order
    std::vector<ColliderEntry*> dirty;
    std::vector<Rigidbody*> bodies;  // in registration order
    int64_t nextOrder = 1;
    uint64_t syncedTransformCount = std::numeric_limits<uint64_t>::max();
    // The entries whose transform chain holds each transform, so that a sync re-checks only the entries
    // of the transforms changed since the last one (Transform::changeLog) rather than every entry: a
    // query after one enemy moved used to walk the whole world. `alwaysChecked` holds the entries whose
    // chain is too deep to list. `logEpoch` is the change log's epoch this world left it at; when another
    // world reset the log since, or it overflowed, the sync walks every entry as before.
    std::unordered_map<const Transform*, std::vector<ColliderEntry*>> watchers;
    std::vector<ColliderEntry*> alwaysChecked;
    std::vector<ColliderEntry*> toCheck;
    uint64_t logEpoch = 0;
    uint64_t syncedLayerCount = std::numeric_limits<uint64_t>::max();

    uint32_t ignoredLayers[LayerMask::kLayerCount] = {};
    std::unordered_set<uint64_t> ignoredPairs;

    std::vector<ContactRecord> records;     // in the order the pairs first touched
    physics_detail::PairIndex recordIndex;  // record by pair key
    // Steps counted, for ContactRecord::touchedStep (0 is never a step, so a new world touches nothing).
    uint64_t stepCount = 0;
    // Records marked gone and not yet dropped (see DropGoneRecords).
    size_t goneRecords = 0;
    int32_t dispatchDepth = 0;
    bool shutDown = false;

    std::vector<ColliderEntry*> scratch;
    std::vector<ColliderEntry*> solids;
    std::vector<std::pair<ColliderEntry*, ColliderEntry*>> pairs;
    // The step's own lists, kept between steps so that a step allocates nothing once warmed up.
    std::vector<Rigidbody*> stepBodies;
    std::vector<uint8_t> stepMoved;
    std::vector<std::pair<Rigidbody*, Vector3>> stepPushes;
    std::vector<ContactRecord> stepCreated;
    std::vector<uint32_t> stepFound;  // each pair's record, looked up ahead of the contact loop

    // Whether a component's class derives from Behaviour, by its dynamic type: contact messages go to
    // every behaviour of an object, and a dynamic_cast per component per message was a large share of
    // a busy step.
    std::unordered_map<const std::type_info*, bool> behaviourTypes;
    struct RecentType {
        const std::type_info* type = nullptr;
        bool behaviour = false;
    };
    static constexpr size_t kRecentTypes = 16;
    RecentType recentTypes[kRecentTypes];
    // Receiver lists for message delivery, reused (delivery may nest when a callback destroys a collider).
    std::vector<std::vector<Behaviour*>> receiverPool;

    ~Impl() {
        for (auto& entry : entries) {
            entry->collider->world_ = nullptr;
            entry->collider->entry_ = nullptr;
        }
        for (Rigidbody* body : bodies) {
            body->world_ = nullptr;
            body->colliders_.clear();
        }
    }

    // The collider's entry in its world, null once unregistered.
    static ColliderEntry* EntryOf(const Collider& collider) { return collider.entry_; }

    // ---- filtering ----

    bool LayersCollide(int32_t layerA, int32_t layerB) const {
        return LayerBitsCollide(ignoredLayers, layerA, layerB);
    }

    bool PairAllowed(const ColliderEntry& a, const ColliderEntry& b) const {
        if (a.body && a.body == b.body) return false;
        if (!LayersCollide(a.gameObject->layer, b.gameObject->layer)) return false;
        if (!ignoredPairs.empty() && ignoredPairs.count(PairKey(a.instanceId, b.instanceId))) return false;
        return true;
    }

    static bool PassesQuery(const ColliderEntry& e, int32_t layerMask, bool hitTriggers) {
        if (!hitTriggers && e.trigger) return false;
        // The entry's layer is brought up to date with its object before every query.
        return LayerMask::Contains(layerMask, e.layer);
    }

    bool HitTriggers(QueryTriggerInteraction q) const {
        return q == QueryTriggerInteraction::Collide ||
               (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    }
    bool queriesHitTriggers = true;
    float contactOffset = 0.01f;

    // Whether `obstacle` stops `mover` (a collider of `body`) when the body moves.
    bool Blocks(const Rigidbody& body, const ColliderEntry& mover, const ColliderEntry& obstacle) const {
        if (&obstacle == &mover || obstacle.body == &body) return false;
        if (obstacle.trigger) return false;
        if (!PairAllowed(mover, obstacle)) return false;
        if (!obstacle.body) return true;
        // A kinematic body is stopped by static colliders only; it pushes the others.
        return !body.isKinematic;
    }

    // ---- colliders ----

    Behaviour* AsBehaviour(Component* component) {
        const std::type_info* type = &typeid(*component);
        // A few recent classes in a small table by address first: an object's components are of a
        // handful of classes, and the map's lookup was most of a message's cost.
        RecentType& recent = recentTypes[(reinterpret_cast<uintptr_t>(type) >> 4) % kRecentTypes];
        if (recent.type != type) {
            auto known = behaviourTypes.find(type);
            if (known == behaviourTypes.end()) {
                known = behaviourTypes.emplace(type, dynamic_cast<Behaviour*>(component) != nullptr).first;
            }
            recent = {type, known->second};
        }
        return recent.behaviour ? static_cast<Behaviour*>(component) : nullptr;
    }

    // The broadphase buckets whose colliders may touch or block a collider on `layer`.
    uint64_t BucketsMeeting(int32_t layer) const {
        constexpr uint64_t kOther = 1ULL << Broadphase::kOtherBucket;
        if (layer < 0 || layer >= LayerMask::kLayerCount) return kOther | 0xffffffffULL;
        return kOther | static_cast<uint64_t>(~ignoredLayers[layer]);
    }

    // Objects whose layer changed since the last look move to the tree of their new layer.
    void SyncLayers() {
        const uint64_t count = GameObjectLayer::changeCount();
        if (count == syncedLayerCount) return;
        syncedLayerCount = count;
        for (auto& entry : entries) {
            const int32_t layer = entry->gameObject->layer;
            if (layer != entry->layer) broadphase.ChangeLayer(*entry, layer);
        }
    }

    // ---- the index of dependants ----

    void Unwatch(ColliderEntry& e) {
        if (e.watchedDepth == ColliderEntry::kWatchAlways) {
            std::erase(alwaysChecked, &e);
        } else {
            for (int32_t i = 0; i < e.watchedDepth; ++i) {
                auto it = watchers.find(e.watched[i]);
                if (it == watchers.end()) continue;
                std::erase(it->second, &e);
                if (it->second.empty()) watchers.erase(it);
            }
        }
        e.watchedDepth = ColliderEntry::kUnwatched;
    }

    // Lists the entry under the links of its chain as RecordChain left them (a no-op when they are the
    // ones already listed, which is the common case: a body moves, its chain stays).
    void Watch(ColliderEntry& e) {
        const bool always = e.chainDepth == 0 || e.chainDepth > ColliderEntry::kChainLinks;
        if (always) {
            if (e.watchedDepth == ColliderEntry::kWatchAlways) return;
        } else if (e.watchedDepth == e.chainDepth && std::equal(e.chain, e.chain + e.chainDepth, e.watched)) {
            return;
        }
        Unwatch(e);
        if (always) {
            alwaysChecked.push_back(&e);
            e.watchedDepth = ColliderEntry::kWatchAlways;
            return;
        }
        for (int32_t i = 0; i < e.chainDepth; ++i) {
            e.watched[i] = e.chain[i];
            watchers[e.chain[i]].push_back(&e);
        }
        e.watchedDepth = e.chainDepth;
    }

    void Record(ColliderEntry& e) {
        RecordChain(e);
        Watch(e);
    }

    void Rebuild(ColliderEntry& e) {
        e.shape = e.collider->BuildWorldShape();
        Record(e);
        e.dirty = false;
        broadphase.Move(e);
    }

    // The nearest enabled, registered rigidbody on the collider's object or a parent.
    Rigidbody* FindBody(const Collider& collider, const PhysicsWorld* owner) const {
        for (const Transform* t = collider.transform(); t; t = t->parent()) {
            for (const auto& component : t->gameObject()->components()) {
                auto* body = dynamic_cast<Rigidbody*>(component.get());
                if (body && body->IsAlive() && body->world_ == owner) return body;
            }
        }
        return nullptr;
    }

    void SetBody(ColliderEntry& e, Rigidbody* body) {
        if (e.body == body) return;
        const bool wasStatic = e.body == nullptr;
        if (e.body) std::erase(e.body->colliders_, e.collider);
        e.body = body;
        e.hitObject = body ? body->gameObject() : e.gameObject;
        if (body) body->colliders_.push_back(e.collider);
        if (wasStatic != (body == nullptr)) broadphase.RefreshFlags(e);
    }

    void CheckStamp(ColliderEntry& e, const PhysicsWorld* owner) {
        bool pose = false;
        bool chain = false;
        CheckChain(e, pose, chain);
        if (chain) SetBody(e, FindBody(*e.collider, owner));
        if (pose || e.dirty) Rebuild(e);
    }

    // Whether Sync (with the owner's settings copied in) would find nothing to do: the check a query
    // makes first, without a call.
    bool Synced(const PhysicsWorld& owner) const {
        return (owner.contactOffset == contactOffset) & (owner.queriesHitTriggers == queriesHitTriggers) &
               (broadphase.margin() == contactOffset) & (GameObjectLayer::changeCount() == syncedLayerCount) &
               (Transform::globalChangeCount() == syncedTransformCount) & dirty.empty() &
               broadphase.prepared();
    }

    void Sync(const PhysicsWorld* owner) {
        broadphase.SetMargin(contactOffset);
        SyncLayers();
        const uint64_t count = Transform::globalChangeCount();
        if (count != syncedTransformCount) {
            if (logEpoch == Transform::changeLogEpoch() && !Transform::changeLogOverflowed()) {
                // Only the entries of the transforms changed since the last sync (and the marked ones).
                toCheck.clear();
                for (const Transform* t : Transform::changeLog()) {
                    auto it = watchers.find(t);
                    if (it != watchers.end())
                        toCheck.insert(toCheck.end(), it->second.begin(), it->second.end());
                }
                toCheck.insert(toCheck.end(), alwaysChecked.begin(), alwaysChecked.end());
                toCheck.insert(toCheck.end(), dirty.begin(), dirty.end());
                // (An entry listed twice finds nothing left to do the second time.)
                for (ColliderEntry* e : toCheck) CheckStamp(*e, owner);
            } else {
                for (auto& e : entries) CheckStamp(*e, owner);
            }
            Transform::ResetChangeLog();
            logEpoch = Transform::changeLogEpoch();
            syncedTransformCount = count;
            dirty.clear();
        } else if (!dirty.empty()) {
            auto pending = std::move(dirty);
            dirty.clear();
            for (ColliderEntry* e : pending) {
                if (e->dirty) Rebuild(*e);
            }
        }
        broadphase.Prepare();
    }

    // The entries of the given buckets whose boxes overlap min-max (with `needFlags`, only from subtrees
    // holding such colliders).
    void Collect(const Vector3& min, const Vector3& max, uint64_t buckets, uint32_t needFlags,
                 std::vector<ColliderEntry*>& out) {
        out.clear();
        broadphase.Overlap(TreeBox(min, max), buckets, needFlags,
                           [&out](ColliderEntry& e) { out.push_back(&e); });
    }

    // The same in registration order, where the order of the candidates decides a result (the first of
    // equally near obstacles stops a sweep; pushes add up one obstacle after another).
    void CollectInOrder(const Vector3& min, const Vector3& max, uint64_t buckets, uint32_t needFlags,
                        std::vector<ColliderEntry*>& out) {
        Collect(min, max, buckets, needFlags, out);
        std::sort(out.begin(), out.end(),
                  [](const ColliderEntry* a, const ColliderEntry* b) { return a->order < b->order; });
    }

    // ---- contact records ----

    // Whether the record's pair touched at the last step.
    bool Touching(const ContactRecord& r) const { return r.touchedStep == stepCount; }

    void MarkGone(ContactRecord& r) {
        r.gone = true;
        ++goneRecords;
    }

    // Drops the gone records once they make up an eighth of all: a gone record is skipped wherever
    // records are walked and is never found again by its key (the index points past it to a newer
    // record or is erased with it), so it may wait; dropping them after every step moved every later
    // record and its index entry each time a pair ended, which in a crowded room was most of a step's
    // bookkeeping.
    void DropGoneRecordsWhenMany() {
        if (goneRecords == 0 || goneRecords * 8 < records.size()) return;
        DropGoneRecords();
    }

    // Removes the records of ended pairs, keeping the order of the others, and moves their index entries
    // along (updating the entries in place rather than building the index again).
    void DropGoneRecords() {
        goneRecords = 0;
        size_t kept = 0;
        for (size_t i = 0; i < records.size(); ++i) {
            ContactRecord& r = records[i];
            if (r.gone) {
                // A pair that ended and touched again has a newer record under the same key.
                if (recordIndex.Find(r.key) == i) recordIndex.Erase(r.key);
                continue;
            }
            if (kept != i) {
                recordIndex.Set(r.key, static_cast<uint32_t>(kept));
                records[kept] = std::move(r);
            }
            ++kept;
        }
        records.resize(kept);
    }

    // ---- bodies ----

    void Translate(Rigidbody& body, const Vector3& by) {
        Transform* t = body.transform();
        t->SetPosition(t->position() + by);
        for (Collider* c : body.colliders_) {
            ColliderEntry& e = *c->entry_;
            if (e.dirty) continue;
            e.shape = e.shape.Translated(by);
            Record(e);
            broadphase.Move(e);
        }
    }

    void RebuildBody(Rigidbody& body) {
        for (Collider* c : body.colliders_) Rebuild(*c->entry_);
    }

    void GatherSolids(const Rigidbody& body) {
        solids.clear();
        for (Collider* c : body.colliders_) {
            if (!c->entry_->trigger) solids.push_back(c->entry_);
        }
    }

    // Moves the body's solid colliders along `delta`, stopping at and sliding along what blocks them.
    // Returns the displacement actually made; `velocity` loses its parts into the surfaces met.
    Vector3 SweepAndSlide(Rigidbody& body, const Vector3& delta, Vector3& velocity, Vector3& impulse) {
        GatherSolids(body);
        if (solids.empty()) return delta;
        Vector3 moved;
        Vector3 remaining = delta;
        Vector3 planes[2];
        int32_t planeCount = 0;
        for (int32_t iteration = 0; iteration < kSlideIterations; ++iteration) {
            if (remaining.sqrMagnitude() < 1e-12f) break;
            float best = 1.0f;
            bool hit = false;
            ShapeContact bestContact;
            for (ColliderEntry* mover : solids) {
                const WorldShape shape = mover->shape.Translated(moved);
                const Vector3 end = remaining;
                const Vector3 tiny(1e-4f, 1e-4f, 1e-4f);
                CollectInOrder(Vector3::Min(shape.aabbMin, shape.aabbMin + end) - tiny,
                               Vector3::Max(shape.aabbMax, shape.aabbMax + end) + tiny,
                               BucketsMeeting(mover->layer), AabbTree::kSolid, scratch);
                for (ColliderEntry* obstacle : scratch) {
                    if (!Blocks(body, *mover, *obstacle)) continue;
                    float fraction = 1.0f;
                    ShapeContact contact;
                    if (physics_detail::SweepShape(shape, remaining, obstacle->shape, fraction, contact) &&
                        fraction < best + (hit ? 0.0f : 1e-6f)) {
                        best = fraction;
                        bestContact = contact;
                        hit = true;
                    }
                }
            }
            if (!hit) {
                moved += remaining;
                break;
            }
            const Vector3 n = bestContact.normal;
            moved += remaining * best + n * std::max(0.0f, kSkin - std::max(bestContact.distance, 0.0f));
            Vector3 rest = remaining * (1.0f - best);
            if (Vector3::Dot(rest, n) < 0.0f) rest -= n * Vector3::Dot(rest, n);
            if (planeCount < 2) planes[planeCount++] = n;
            if (planeCount == 2) {
                const Vector3 crease = Vector3::Cross(planes[0], planes[1]);
                if (crease.sqrMagnitude() > 1e-8f && Vector3::Dot(rest, planes[0]) < -1e-7f) {
                    const Vector3 c = crease.normalized();
                    rest = c * Vector3::Dot(rest, c);
                }
            }
            const float into = Vector3::Dot(velocity, n);
            if (into < 0.0f) {
                velocity -= n * into;
                impulse -= n * (into * body.mass);
            }
            remaining = rest;
        }
        return moved;
    }

    // How far a body must move to leave the solid colliders it overlaps. Against another free body the
    // push is shared by mass (the heavier one moves less; the other side computes its own share).
    Vector3 ComputePush(Rigidbody& body) {
        GatherSolids(body);
        Vector3 push;
        if (solids.empty()) return push;
        const float selfMass = std::max(body.mass, 1e-7f);
        for (ColliderEntry* mover : solids) {
            const WorldShape shape = mover->shape.Translated(push);
            CollectInOrder(shape.aabbMin, shape.aabbMax, BucketsMeeting(mover->layer), AabbTree::kSolid,
                           scratch);
            for (ColliderEntry* obstacle : scratch) {
                if (!Blocks(body, *mover, *obstacle)) continue;
                ShapeContact c =
                    physics_detail::ShapeDistance(mover->shape.Translated(push), obstacle->shape);
                if (c.distance >= -kPenetrationSlop) continue;
                // Two shapes on one centre: the later-registered one goes the other way, so the pair
                // separates instead of both being pushed one way for ever.
                if (c.coincident && obstacle->order < mover->order) c.normal = -c.normal;
                const bool shared = !body.isKinematic && obstacle->body && !obstacle->body->isKinematic;
                if (shared) {
                    const float otherMass = std::max(obstacle->body->mass, 1e-7f);
                    push += c.normal * (-c.distance * (otherMass / (selfMass + otherMass)));
                } else {
                    push += c.normal * (-c.distance + kSkin);
                }
            }
        }
        if (!body.isKinematic) {
            if (HasConstraint(body.constraints, RigidbodyConstraints::FreezePositionX)) push.x = 0.0f;
            if (HasConstraint(body.constraints, RigidbodyConstraints::FreezePositionY)) push.y = 0.0f;
            if (HasConstraint(body.constraints, RigidbodyConstraints::FreezePositionZ)) push.z = 0.0f;
        }
        return push;
    }

    // Moves the body by its push; true when it moved.
    bool ApplyPush(Rigidbody& body, const Vector3& push) {
        if (push.sqrMagnitude() < 1e-14f) return false;
        Translate(body, push);
        const Vector3 n = push.normalized();
        const float into = Vector3::Dot(body.velocity, n);
        if (into < 0.0f) body.velocity -= n * into;
        return true;
    }
};

}  // namespace engine
