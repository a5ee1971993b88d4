#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/aabb_tree.h"
#include "engine/physics/broadphase.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_entry.h"
#include "engine/physics/collision.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world_shape.h"

namespace engine {

using physics_detail::AabbTree;
using physics_detail::Broadphase;
using physics_detail::ColliderEntry;
using physics_detail::ShapeContact;
using physics_detail::SlabRay;
using physics_detail::TreeBox;
using physics_detail::WorldShape;

namespace {

// Longest distance a query looks along; "infinite" queries are cut here.
constexpr float kMaxQueryDistance = 100000.0f;
// Gap a stopped body keeps from the surface that stopped it.
constexpr float kSkin = 0.001f;
// Overlap below this depth is left alone by the push-out pass.
constexpr float kPenetrationSlop = 1e-4f;
constexpr int32_t kSlideIterations = 4;
constexpr int32_t kPushOutIterations = 3;

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

uint64_t PairKey(uint32_t ia, uint32_t ib) {
    if (ia > ib) std::swap(ia, ib);
    return (static_cast<uint64_t>(ia) << 32) | ib;
}

uint64_t PairKey(const Collider* a, const Collider* b) {
    return PairKey(static_cast<uint32_t>(a->GetInstanceID()), static_cast<uint32_t>(b->GetInstanceID()));
}

// Hashes of the transform chain: `pose` changes whenever any transform of the chain changes, `chain`
// only when the chain itself (the parents) changes.
void ChainStamps(const Transform* t, uint64_t& pose, uint64_t& chain) {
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

bool LayerBitsCollide(const uint32_t* ignoredLayers, int32_t layerA, int32_t layerB) {
    if (layerA < 0 || layerA >= LayerMask::kLayerCount || layerB < 0 || layerB >= LayerMask::kLayerCount) {
        return true;
    }
    return (ignoredLayers[layerA] >> layerB & 1u) == 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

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
    bool touching = false;
    bool entered = false;
    bool gone = false;
};

struct PhysicsWorld::Impl {
    // Per-layer trees: the pairs whose boxes overlap, and the candidates of every query.
    Broadphase broadphase;

    std::vector<std::unique_ptr<ColliderEntry>> entries;  // in registration order
    std::vector<ColliderEntry*> dirty;
    std::vector<Rigidbody*> bodies;  // in registration order
    int64_t nextOrder = 1;
    uint64_t syncedTransformCount = std::numeric_limits<uint64_t>::max();
    uint64_t syncedLayerCount = std::numeric_limits<uint64_t>::max();

    uint32_t ignoredLayers[LayerMask::kLayerCount] = {};
    std::unordered_set<uint64_t> ignoredPairs;

    std::vector<ContactRecord> records;  // in the order the pairs first touched
    std::unordered_map<uint64_t, size_t> recordIndex;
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

    void Rebuild(ColliderEntry& e) {
        e.shape = e.collider->BuildWorldShape();
        ChainStamps(e.collider->transform(), e.poseStamp, e.chainStamp);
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
        uint64_t pose = 0;
        uint64_t chain = 0;
        ChainStamps(e.collider->transform(), pose, chain);
        if (chain != e.chainStamp) SetBody(e, FindBody(*e.collider, owner));
        if (pose != e.poseStamp || chain != e.chainStamp || e.dirty) Rebuild(e);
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
            for (auto& e : entries) CheckStamp(*e, owner);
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

    // Removes the records of ended pairs, keeping the order of the others, and moves their index entries
    // along (updating the entries in place rather than building the index again).
    void DropGoneRecords() {
        size_t kept = 0;
        for (size_t i = 0; i < records.size(); ++i) {
            ContactRecord& r = records[i];
            if (r.gone) {
                // A pair that ended and touched again has a newer record under the same key.
                auto found = recordIndex.find(r.key);
                if (found != recordIndex.end() && found->second == i) recordIndex.erase(found);
                continue;
            }
            if (kept != i) {
                recordIndex[r.key] = kept;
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
            ChainStamps(c->transform(), e.poseStamp, e.chainStamp);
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
                const ShapeContact c =
                    physics_detail::ShapeDistance(mover->shape.Translated(push), obstacle->shape);
                if (c.distance >= -kPenetrationSlop) continue;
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

// ---------------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    if (lastWorld_ == this) {
        lastWorld_ = nullptr;
        lastEngine_ = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::LookUp(Engine& engine) {
    PhysicsWorld& world = engine.System<PhysicsWorld>();
    lastEngine_ = &engine;
    lastWorld_ = &world;
    return world;
}

void PhysicsWorld::FixedStep() {
    Simulate(Engine::Current().time().fixedDeltaTime);
    DispatchContacts();
}

void PhysicsWorld::Shutdown() {
    impl_->shutDown = true;
}

int32_t PhysicsWorld::colliderCount() const {
    return static_cast<int32_t>(impl_->entries.size());
}
int32_t PhysicsWorld::bodyCount() const {
    return static_cast<int32_t>(impl_->bodies.size());
}
int32_t PhysicsWorld::contactCount() const {
    int32_t count = 0;
    for (const auto& r : impl_->records) count += (r.touching && !r.gone) ? 1 : 0;
    return count;
}

void PhysicsWorld::SyncTransforms() {
    impl_->contactOffset = contactOffset;
    impl_->queriesHitTriggers = queriesHitTriggers;
    impl_->Sync(this);
}

// ---- registration ----

void PhysicsWorld::Register(Collider& collider) {
    if (collider.entry_) return;
    auto entry = std::make_unique<ColliderEntry>();
    ColliderEntry& e = *entry;
    e.collider = &collider;
    e.gameObject = collider.gameObject();
    e.instanceId = static_cast<uint32_t>(collider.GetInstanceID());
    e.trigger = collider.isTrigger;
    e.order = impl_->nextOrder++;
    collider.world_ = this;
    collider.entry_ = &e;
    e.body = impl_->FindBody(collider, this);
    e.hitObject = e.body ? e.body->gameObject() : e.gameObject;
    if (e.body) e.body->colliders_.push_back(&collider);
    e.shape = collider.BuildWorldShape();
    ChainStamps(collider.transform(), e.poseStamp, e.chainStamp);
    e.layer = e.gameObject->layer;
    impl_->entries.push_back(std::move(entry));
    impl_->broadphase.Insert(e);
}

void PhysicsWorld::Unregister(Collider& collider) {
    ColliderEntry* e = collider.entry_;
    if (!e) return;
    impl_->broadphase.Remove(*e);
    if (e->body) std::erase(e->body->colliders_, &collider);
    std::erase(impl_->dirty, e);
    collider.entry_ = nullptr;
    collider.world_ = nullptr;
    auto& entries = impl_->entries;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].get() == e) {
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
}

void PhysicsWorld::MarkDirty(Collider& collider) {
    ColliderEntry* e = collider.entry_;
    if (!e) return;
    if (e->trigger != collider.isTrigger) {
        e->trigger = collider.isTrigger;
        impl_->broadphase.RefreshFlags(*e);
    }
    if (e->dirty) return;
    e->dirty = true;
    impl_->dirty.push_back(e);
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.world_ == this) return;
    body.world_ = this;
    body.order_ = impl_->nextOrder++;
    impl_->bodies.push_back(&body);
    for (Collider* c : body.GetComponentsInChildren<Collider>(true)) {
        if (c->entry_ && c->world_ == this) impl_->SetBody(*c->entry_, impl_->FindBody(*c, this));
    }
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body.world_ != this) return;
    body.world_ = nullptr;
    std::erase(impl_->bodies, &body);
    const std::vector<Collider*> attached = body.colliders_;
    for (Collider* c : attached) {
        if (c->entry_) impl_->SetBody(*c->entry_, impl_->FindBody(*c, this));
    }
    body.colliders_.clear();
}

Rigidbody* PhysicsWorld::BodyOf(const Collider& collider) {
    if (!collider.entry_) return nullptr;
    SyncTransforms();
    return collider.entry_ ? collider.entry_->body : nullptr;
}

// ---- layers and pairs ----

void PhysicsWorld::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= LayerMask::kLayerCount || layer2 < 0 || layer2 >= LayerMask::kLayerCount)
        return;
    auto set = [&](int32_t a, int32_t b) {
        if (ignore) {
            impl_->ignoredLayers[a] |= 1u << b;
        } else {
            impl_->ignoredLayers[a] &= ~(1u << b);
        }
    };
    set(layer1, layer2);
    set(layer2, layer1);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) const {
    return !impl_->LayersCollide(layer1, layer2);
}

void PhysicsWorld::IgnoreCollision(const Collider* a, const Collider* b, bool ignore) {
    if (!a || !b || a == b) return;
    if (ignore) {
        impl_->ignoredPairs.insert(PairKey(a, b));
    } else {
        impl_->ignoredPairs.erase(PairKey(a, b));
    }
}

bool PhysicsWorld::GetIgnoreCollision(const Collider* a, const Collider* b) const {
    if (!a || !b) return false;
    return impl_->ignoredPairs.count(PairKey(a, b)) != 0;
}

// ---- the step ----

void PhysicsWorld::Simulate(float seconds) {
    Impl& w = *impl_;
    if (w.shutDown || !(seconds > 0.0f)) return;
    SyncTransforms();

    // A copy of the registered bodies, walked while they move.
    std::vector<Rigidbody*>& bodies = w.stepBodies;
    bodies.assign(w.bodies.begin(), w.bodies.end());
    // moved[i]: bodies[i] was swept this step.
    std::vector<uint8_t>& moved = w.stepMoved;
    moved.assign(bodies.size(), 0);
    for (size_t index = 0; index < bodies.size(); ++index) {
        Rigidbody* body = bodies[index];
        if (body->world_ != this || !body->gameObject()->activeInHierarchy()) continue;
        Transform* t = body->transform();
        const Vector3 start = t->position();
        body->stepVelocity_ = Vector3::zero;
        Vector3 impulse;

        bool turned = false;
        if (body->hasRotationTarget_) {
            t->SetRotation(body->rotationTarget_);
            turned = true;
        }
        Vector3 delta;
        Vector3 velocity = body->velocity;
        const bool free = !body->isKinematic && !body->sleeping_;
        if (free) {
            Vector3 acceleration = body->pendingAcceleration_;
            if (body->useGravity) acceleration += gravity;
            velocity += acceleration * seconds;
            if (body->drag > 0.0f) velocity *= std::max(0.0f, 1.0f - body->drag * seconds);
            const RigidbodyConstraints c = body->constraints;
            if (HasConstraint(c, RigidbodyConstraints::FreezePositionX)) velocity.x = 0.0f;
            if (HasConstraint(c, RigidbodyConstraints::FreezePositionY)) velocity.y = 0.0f;
            if (HasConstraint(c, RigidbodyConstraints::FreezePositionZ)) velocity.z = 0.0f;
            delta = velocity * seconds;

            Vector3 spin = body->angularVelocity + body->pendingAngularAcceleration_ * seconds;
            if (body->angularDrag > 0.0f) spin *= std::max(0.0f, 1.0f - body->angularDrag * seconds);
            if (HasConstraint(c, RigidbodyConstraints::FreezeRotationX)) spin.x = 0.0f;
            if (HasConstraint(c, RigidbodyConstraints::FreezeRotationY)) spin.y = 0.0f;
            if (HasConstraint(c, RigidbodyConstraints::FreezeRotationZ)) spin.z = 0.0f;
            body->angularVelocity = spin;
            const float rate = spin.magnitude();
            if (!body->hasRotationTarget_ && rate > 1e-8f) {
                t->SetRotation(Quaternion::Normalize(
                    Quaternion::AngleAxis(rate * seconds * Mathf::Rad2Deg, spin / rate) * t->rotation()));
                turned = true;
            }
        }
        if (body->hasMoveTarget_) delta += body->moveTarget_ - start;
        body->hasMoveTarget_ = false;
        body->hasRotationTarget_ = false;
        body->pendingAcceleration_ = Vector3::zero;
        body->pendingAngularAcceleration_ = Vector3::zero;
        if (turned) w.RebuildBody(*body);

        if (Finite(delta) && delta.sqrMagnitude() > 0.0f) {
            const Vector3 made = w.SweepAndSlide(*body, delta, velocity, impulse);
            if (made.sqrMagnitude() > 0.0f) w.Translate(*body, made);
            body->stepVelocity_ = made / seconds;
            moved[index] = 1;
        }
        if (free) body->velocity = velocity;
        (void)impulse;
    }

    // Free bodies (and kinematic ones that moved) are pushed out of what still overlaps them.
    // Every push of a pass is computed before any is made, so that the order of the bodies does not
    // decide who moves.
    std::vector<std::pair<Rigidbody*, Vector3>>& pushes = w.stepPushes;
    for (int32_t iteration = 0; iteration < kPushOutIterations; ++iteration) {
        pushes.clear();
        for (size_t index = 0; index < bodies.size(); ++index) {
            Rigidbody* body = bodies[index];
            if (body->world_ != this || !body->gameObject()->activeInHierarchy()) continue;
            if (body->isKinematic && !moved[index]) continue;
            if (body->sleeping_) continue;
            pushes.emplace_back(body, w.ComputePush(*body));
        }
        bool any = false;
        for (auto& [body, push] : pushes) any = w.ApplyPush(*body, push) || any;
        if (!any) break;
    }
    SyncTransforms();
    // The trees widened by this step's moves are built tight again, for the contacts and for the
    // queries until the next step.
    w.broadphase.Tighten();

    // Contacts.
    w.broadphase.FindPairs(w.ignoredLayers, w.pairs);
    for (auto& r : w.records) r.touching = false;
    std::vector<ContactRecord>& created = w.stepCreated;
    created.clear();
    for (const auto& [first, second] : w.pairs) {
        ColliderEntry* ea = first;
        ColliderEntry* eb = second;
        if (ea->instanceId > eb->instanceId) std::swap(ea, eb);
        const bool trigger = ea->trigger || eb->trigger;
        if (trigger) {
            if (!ea->body && !eb->body) continue;
        } else {
            const bool freeA = ea->body && !ea->body->isKinematic;
            const bool freeB = eb->body && !eb->body->isKinematic;
            if (!freeA && !freeB) continue;
        }
        if (!w.PairAllowed(*ea, *eb)) continue;
        const ShapeContact c = physics_detail::ShapeDistance(ea->shape, eb->shape);
        if (trigger ? c.distance > 0.0f : c.distance > contactOffset) continue;
        const uint64_t key = PairKey(ea->instanceId, eb->instanceId) | (trigger ? (1ULL << 63) : 0ULL);
        ContactRecord* record = nullptr;
        auto found = w.recordIndex.find(key);
        if (found != w.recordIndex.end() && !w.records[found->second].gone) {
            record = &w.records[found->second];
        } else {
            created.emplace_back();
            record = &created.back();
            record->key = key;
            record->trigger = trigger;
            record->a = ea->collider;
            record->b = eb->collider;
            record->refA = ea->collider;
            record->refB = eb->collider;
        }
        record->touching = true;
        record->contact = c;
        record->bodyA = ea->body;
        record->bodyB = eb->body;
        Vector3 impulse;
        if (!trigger) {
            const Vector3 va = ea->body ? ea->body->stepVelocity() : Vector3::zero;
            const Vector3 vb = eb->body ? eb->body->stepVelocity() : Vector3::zero;
            const float closing = Vector3::Dot(va - vb, c.normal);
            const float massA = (ea->body && !ea->body->isKinematic) ? ea->body->mass : 0.0f;
            const float massB = (eb->body && !eb->body->isKinematic) ? eb->body->mass : 0.0f;
            const float m =
                (massA > 0.0f && massB > 0.0f) ? massA * massB / (massA + massB) : std::max(massA, massB);
            if (closing < 0.0f) impulse = c.normal * (-closing * m);
        }
        record->impulse = impulse;
    }
    // New pairs join in a fixed order, whatever the broadphase's.
    std::sort(created.begin(), created.end(),
              [](const ContactRecord& x, const ContactRecord& y) { return x.key < y.key; });
    for (auto& r : created) {
        w.recordIndex[r.key] = w.records.size();
        w.records.push_back(std::move(r));
    }
    created.clear();
}

namespace {

// Sends one message to every behaviour of the active objects that stand for `self`: its collider's
// object and, when different, its rigidbody's object.
// The behaviours are listed before the first call, so that components added by a callback wait for
// the next message, and each is checked again before its call, so that one destroyed by an earlier
// callback receives nothing. (A destroyed component's memory stays until the end of the frame, so the
// list may hold plain pointers for the length of one delivery.)
template <typename Call>
void Deliver(PhysicsWorld::Impl& w, Collider* self, Rigidbody* selfBody, Call call) {
    GameObject* objects[2] = {self->gameObject(), selfBody ? selfBody->gameObject() : nullptr};
    if (objects[1] == objects[0]) objects[1] = nullptr;
    std::vector<Behaviour*> receivers;
    if (!w.receiverPool.empty()) {
        receivers = std::move(w.receiverPool.back());
        w.receiverPool.pop_back();
    }
    for (GameObject* object : objects) {
        if (!object || !object->IsAlive() || !object->activeInHierarchy()) continue;
        receivers.clear();
        for (const auto& component : object->components()) {
            if (Behaviour* b = w.AsBehaviour(component.get())) receivers.emplace_back(b);
        }
        for (Behaviour* b : receivers) {
            if (!b->IsAlive() || !object->IsAlive() || !object->activeInHierarchy()) continue;
            call(*b);
        }
    }
    receivers.clear();
    w.receiverPool.push_back(std::move(receivers));
}

enum class Phase { Enter, Stay, Exit };

Collision MakeCollision(const ContactRecord& r, bool forA, Phase phase) {
    Collider* self = forA ? r.a : r.b;
    Collider* other = forA ? r.b : r.a;
    const Ref<Collider>& otherRef = forA ? r.refB : r.refA;
    Rigidbody* selfBody = (forA ? r.bodyA : r.bodyB).get();
    Rigidbody* otherBody = (forA ? r.bodyB : r.bodyA).get();
    Collision collision;
    collision.collider = otherRef;
    collision.rigidbody = otherBody;
    if (otherRef) {
        GameObject* go = otherBody ? otherBody->gameObject() : other->gameObject();
        collision.gameObject = go;
        collision.transform = go->transform();
    }
    const Vector3 selfVelocity = selfBody ? selfBody->stepVelocity() : Vector3::zero;
    const Vector3 otherVelocity = otherBody ? otherBody->stepVelocity() : Vector3::zero;
    collision.relativeVelocity = otherVelocity - selfVelocity;
    if (phase != Phase::Exit) {
        ContactPoint point;
        point.point = (r.contact.pointOnA + r.contact.pointOnB) * 0.5f;
        point.normal = forA ? r.contact.normal : -r.contact.normal;
        point.separation = r.contact.distance;
        point.thisCollider = self;
        point.otherCollider = other;
        collision.contacts.push_back(point);
        collision.impulse = r.impulse;
    }
    return collision;
}

void Send(PhysicsWorld::Impl& w, const ContactRecord& r, Phase phase, bool toA, bool toB) {
    for (int32_t side = 0; side < 2; ++side) {
        const bool forA = side == 0;
        if (forA ? !toA : !toB) continue;
        Collider* self = forA ? r.a : r.b;
        Collider* other = forA ? r.b : r.a;
        if (!(forA ? r.refA : r.refB)) continue;  // this side is gone
        if (!(forA ? r.refB : r.refA) && phase != Phase::Exit) continue;
        Rigidbody* selfBody = (forA ? r.bodyA : r.bodyB).get();
        if (r.trigger) {
            if (!(forA ? r.refB : r.refA)) continue;  // a trigger message needs the other collider
            Deliver(w, self, selfBody, [&](Behaviour& b) {
                if (phase == Phase::Enter) {
                    b.OnTriggerEnter(*other);
                } else if (phase == Phase::Stay) {
                    b.OnTriggerStay(*other);
                } else {
                    b.OnTriggerExit(*other);
                }
            });
        } else {
            const Collision collision = MakeCollision(r, forA, phase);
            Deliver(w, self, selfBody, [&](Behaviour& b) {
                if (phase == Phase::Enter) {
                    b.OnCollisionEnter(collision);
                } else if (phase == Phase::Stay) {
                    b.OnCollisionStay(collision);
                } else {
                    b.OnCollisionExit(collision);
                }
            });
        }
    }
}

}  // namespace

void PhysicsWorld::DispatchContacts() {
    Impl& w = *impl_;
    if (w.shutDown) return;
    ++w.dispatchDepth;
    const size_t count = w.records.size();
    for (size_t i = 0; i < count; ++i) {
        // Index each time: a callback may not add records, but keep no reference across calls.
        if (w.records[i].gone) continue;
        const bool aLive = w.records[i].refA && w.records[i].a->entry_ && w.records[i].a->world_ == this;
        const bool bLive = w.records[i].refB && w.records[i].b->entry_ && w.records[i].b->world_ == this;
        if (!w.records[i].touching || !aLive || !bLive) {
            w.records[i].gone = true;
            if (w.records[i].entered) {
                const ContactRecord copy = w.records[i];
                Send(w, copy, Phase::Exit, true, true);
            }
            continue;
        }
        const Phase phase = w.records[i].entered ? Phase::Stay : Phase::Enter;
        w.records[i].entered = true;
        const ContactRecord copy = w.records[i];
        Send(w, copy, phase, true, true);
    }
    if (--w.dispatchDepth == 0) w.DropGoneRecords();
}

void PhysicsWorld::Destroyed(Collider& collider) {
    Impl& w = *impl_;
    Unregister(collider);
    // The destroyed collider's contacts end now, while it can still be handed to the other side.
    std::vector<size_t> ending;
    for (size_t i = 0; i < w.records.size(); ++i) {
        const ContactRecord& r = w.records[i];
        if (!r.gone && (r.a == &collider || r.b == &collider)) ending.push_back(i);
    }
    for (size_t i : ending) {
        if (w.records[i].gone) continue;
        w.records[i].gone = true;
        if (!w.records[i].entered || w.shutDown) continue;
        const ContactRecord copy = w.records[i];
        const bool selfIsA = copy.a == &collider;
        Send(w, copy, Phase::Exit, !selfIsA, selfIsA);
    }
    if (w.dispatchDepth == 0) w.DropGoneRecords();
}

// ---- queries ----

namespace {

// Fills the caller's hit in place (no temporary hit and no second copy of its reference).
void FillHit(RaycastHit& hit, ColliderEntry& e, const Vector3& point, const Vector3& normal, float distance) {
    hit.collider = e.collider;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.rigidbody = e.body;
    // (The entry's object is the collider's, and a registered body has its object.)
    hit.transform = e.hitObject->transform();
}

RaycastHit MakeHit(ColliderEntry& e, const Vector3& point, const Vector3& normal, float distance) {
    RaycastHit hit;
    FillHit(hit, e, point, normal, distance);
    return hit;
}

struct OrderedHit {
    RaycastHit hit;
    int64_t order = 0;
};

void SortHits(std::vector<OrderedHit>& hits) {
    std::sort(hits.begin(), hits.end(), [](const OrderedHit& a, const OrderedHit& b) {
        if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
        return a.order < b.order;
    });
}

std::vector<RaycastHit> Unwrap(std::vector<OrderedHit>& hits) {
    std::vector<RaycastHit> out;
    out.reserve(hits.size());
    for (auto& h : hits) out.push_back(std::move(h.hit));
    return out;
}

bool ValidDirection(const Vector3& direction, float maxDistance) {
    return Finite(direction) && direction.sqrMagnitude() > 1e-12f && !std::isnan(maxDistance) &&
           maxDistance >= 0.0f;
}

}  // namespace

namespace {

// The nearest hit so far, with its normal. The normal is worked out as soon as a hit becomes the
// nearest, right after its shape test: the branch on the shape's kind then follows the test's own and
// is foreseen, where one at the end of the search, after many other shapes, is a guess.
struct NearestHit {
    ColliderEntry* entry = nullptr;
    float distance = 0.0f;
    Vector3 normal;
};

// The nearest ray hit. A grid of the wanted layers is walked first, cell by cell along the ray: the
// full grid when it is up to date, else the grid of the layers without rigidbodies (walls), whose hits
// then bound the walks of the other layers' trees. Trees are walked nearer child first, and every box
// that starts beyond the best hit so far is skipped, so a ray in a crowded room tests little beyond
// its first hit. Of hits at the same distance the collider registered first wins.
// (Inlined into its callers: its own call was a good part of a short ray's fixed cost.)
__attribute__((always_inline)) inline bool NearestRayHit(PhysicsWorld::Impl& w, const Vector3& origin,
                                                         const Vector3& d, float length, int32_t layerMask,
                                                         bool hitTriggers, NearestHit& nearest) {
    const SlabRay ray(origin, d);
    float best = length;
    // What the shape tests share, behind one reference (the walks copy their test along).
    struct Search {
        const Vector3& origin;
        const Vector3& d;
        const float* inverse;
        NearestHit& nearest;
    };
    Search search{origin, d, ray.inverse, nearest};
    nearest.entry = nullptr;
    // The shape test of a candidate already known to be on a wanted layer (and solid when triggers are
    // not wanted), as the grid's members are.
    auto exact = [&search](ColliderEntry & e, float& limit) __attribute__((always_inline)) {
        float distance = 0.0f;
        physics_detail::RayCrossing crossing;
        if (!physics_detail::RaycastShapeDistance(e.shape, search.origin, search.d, search.inverse, limit,
                                                  distance, crossing))
            return;
        NearestHit& n = search.nearest;
        if (!n.entry || distance < limit || (distance == limit && e.order < n.entry->order)) {
            limit = distance;
            n.entry = &e;
            n.distance = distance;
            n.normal = physics_detail::RayCrossingNormal(e.shape, search.d, crossing);
        }
    };
    w.broadphase.Prepare();
    uint64_t buckets = static_cast<uint32_t>(layerMask) & w.broadphase.occupied();
    // The grid first (its hits bound the trees' walks); the trees only of the layers it does not hold.
    uint64_t covered = 0;
    if (physics_detail::RayGrid* grid = w.broadphase.RayGridFor(buckets, covered)) {
        grid->RayNearest(ray, d, best, static_cast<uint32_t>(layerMask), !hitTriggers, exact);
        buckets &= ~covered;
    }
    if (buckets != 0) {
        const uint32_t needFlags = hitTriggers ? 0u : AabbTree::kSolid;
        auto leaf = [&](ColliderEntry& e, float& limit) {
            if (!PhysicsWorld::Impl::PassesQuery(e, layerMask, hitTriggers)) return;
            exact(e, limit);
        };
        uint64_t moving = 0;
        for (uint64_t left = buckets; left != 0; left &= left - 1) {
            const int32_t bucket = __builtin_ctzll(left);
            const AabbTree& tree = w.broadphase.tree(bucket);
            if (tree.rootFlags() & AabbTree::kBody) {
                moving |= 1ULL << bucket;
                continue;
            }
            tree.RayNearest(ray, best, needFlags, leaf);
        }
        for (uint64_t left = moving; left != 0; left &= left - 1) {
            w.broadphase.tree(__builtin_ctzll(left)).RayNearest(ray, best, needFlags, leaf);
        }
    }
    return nearest.entry != nullptr;
}

// Ray hits in world order; with `all` false only the nearest.
std::vector<OrderedHit> RayHits(PhysicsWorld::Impl& w, const Vector3& origin, const Vector3& direction,
                                float maxDistance, int32_t layerMask, bool hitTriggers, bool all) {
    std::vector<OrderedHit> hits;
    const Vector3 d = direction.normalized();
    const float length = std::min(maxDistance, kMaxQueryDistance);
    if (!all) {
        NearestHit nearest;
        if (NearestRayHit(w, origin, d, length, layerMask, hitTriggers, nearest)) {
            hits.push_back(
                {MakeHit(*nearest.entry, origin + d * nearest.distance, nearest.normal, nearest.distance),
                 nearest.entry->order});
        }
        return hits;
    }
    std::vector<ColliderEntry*>& candidates = w.scratch;
    candidates.clear();
    const SlabRay ray(origin, d);
    const uint32_t needFlags = hitTriggers ? 0u : AabbTree::kSolid;
    w.broadphase.Prepare();
    const uint64_t buckets = static_cast<uint32_t>(layerMask) & w.broadphase.occupied();
    for (uint64_t left = buckets; left != 0; left &= left - 1) {
        w.broadphase.tree(__builtin_ctzll(left))
            .RayCross(ray, length, needFlags, [&candidates](ColliderEntry& e) { candidates.push_back(&e); });
    }
    for (ColliderEntry* e : candidates) {
        if (!PhysicsWorld::Impl::PassesQuery(*e, layerMask, hitTriggers)) continue;
        float distance = 0.0f;
        Vector3 normal;
        if (!physics_detail::RaycastShape(e->shape, origin, d, length, distance, normal)) continue;
        hits.push_back({MakeHit(*e, origin + d * distance, normal, distance), e->order});
    }
    SortHits(hits);
    return hits;
}

}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit,
                           float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
    // The checks of Finite and ValidDirection without a branch each (the ray query's own hot path); the
    // direction's length is reused for its normalisation, which then gives what normalized() gives.
    const float sqrLength = direction.sqrMagnitude();
#if defined(__SSE2__)
    // All six coordinates finite, three lanes at a time.
    const __m128 noSign = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    const __m128 largest = _mm_set1_ps(FLT_MAX);
    const __m128 from = _mm_and_ps(_mm_setr_ps(origin.x, origin.y, origin.z, 0.0f), noSign);
    const __m128 along = _mm_and_ps(_mm_setr_ps(direction.x, direction.y, direction.z, 0.0f), noSign);
    const bool finite =
        _mm_movemask_ps(_mm_and_ps(_mm_cmple_ps(from, largest), _mm_cmple_ps(along, largest))) == 0xf;
    const bool valid = finite & (sqrLength > 1e-12f) & (maxDistance >= 0.0f);
#else
    const bool valid = (std::fabs(origin.x) <= FLT_MAX) & (std::fabs(origin.y) <= FLT_MAX) &
                       (std::fabs(origin.z) <= FLT_MAX) & (std::fabs(direction.x) <= FLT_MAX) &
                       (std::fabs(direction.y) <= FLT_MAX) & (std::fabs(direction.z) <= FLT_MAX) &
                       (sqrLength > 1e-12f) & (maxDistance >= 0.0f);
#endif
    if (!valid) return false;
    if (!impl_->Synced(*this)) SyncTransforms();
    const float length = std::sqrt(sqrLength);
    const Vector3 d = length > Vector3::kNormalizeEpsilon
                          ? Vector3(direction.x / length, direction.y / length, direction.z / length)
                          : Vector3();
    NearestHit nearest;
    if (!NearestRayHit(*impl_, origin, d, std::min(maxDistance, kMaxQueryDistance), layerMask,
                       impl_->HitTriggers(triggers), nearest)) {
        return false;
    }
    if (hit) FillHit(*hit, *nearest.entry, origin + d * nearest.distance, nearest.normal, nearest.distance);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, int32_t layerMask,
                                                 QueryTriggerInteraction triggers) {
    if (!Finite(origin) || !ValidDirection(direction, maxDistance)) return {};
    SyncTransforms();
    auto hits =
        RayHits(*impl_, origin, direction, maxDistance, layerMask, impl_->HitTriggers(triggers), true);
    return Unwrap(hits);
}

namespace {

// A shape swept along a direction: every collider it meets (or, with `all` false, the nearest).
// Colliders the shape overlaps at the start are hits at distance 0 with the normal against the direction.
std::vector<OrderedHit> CastHits(PhysicsWorld::Impl& w, const WorldShape& shape, const Vector3& direction,
                                 float maxDistance, int32_t layerMask, bool hitTriggers, bool all) {
    std::vector<OrderedHit> hits;
    const Vector3 d = direction.normalized();
    const float length = std::min(maxDistance, kMaxQueryDistance);
    const Vector3 travel = d * length;
    std::vector<ColliderEntry*> candidates;
    w.Collect(Vector3::Min(shape.aabbMin, shape.aabbMin + travel),
              Vector3::Max(shape.aabbMax, shape.aabbMax + travel), static_cast<uint32_t>(layerMask),
              hitTriggers ? 0u : AabbTree::kSolid, candidates);
    const Vector3 halfSize = (shape.aabbMax - shape.aabbMin) * 0.5f;
    const Vector3 middle = (shape.aabbMax + shape.aabbMin) * 0.5f;
    for (ColliderEntry* e : candidates) {
        if (!PhysicsWorld::Impl::PassesQuery(*e, layerMask, hitTriggers)) continue;
        const ShapeContact start = physics_detail::ShapeDistance(shape, e->shape);
        if (start.distance < 0.0f) {
            hits.push_back(
                {MakeHit(*e, physics_detail::ClosestPoint(e->shape, shape.center), -d, 0.0f), e->order});
            continue;
        }
        // Sweep only across the stretch where the boxes can meet, for precision on long casts.
        float tEnter = 0.0f;
        float tExit = 0.0f;
        if (!physics_detail::RayAabb(middle, d, e->shape.aabbMin - halfSize, e->shape.aabbMax + halfSize,
                                     tEnter, tExit)) {
            continue;
        }
        tEnter = std::max(tEnter - 1e-3f, 0.0f);
        tExit = std::min(tExit + 1e-3f, length);
        if (tEnter > tExit) continue;
        const WorldShape from = shape.Translated(d * tEnter);
        float fraction = 0.0f;
        ShapeContact contact;
        if (!physics_detail::SweepShape(from, d * (tExit - tEnter), e->shape, fraction, contact)) continue;
        const float distance = tEnter + fraction * (tExit - tEnter);
        if (distance > length) continue;
        hits.push_back({MakeHit(*e, contact.pointOnB, contact.normal, distance), e->order});
    }
    SortHits(hits);
    if (!all && hits.size() > 1) hits.resize(1);
    return hits;
}

std::vector<Collider*> OverlapHits(PhysicsWorld::Impl& w, const WorldShape& shape, int32_t layerMask,
                                   bool hitTriggers, bool firstOnly) {
    std::vector<ColliderEntry*> candidates;
    w.Collect(shape.aabbMin, shape.aabbMax, static_cast<uint32_t>(layerMask),
              hitTriggers ? 0u : AabbTree::kSolid, candidates);
    std::sort(candidates.begin(), candidates.end(),
              [](const ColliderEntry* a, const ColliderEntry* b) { return a->order < b->order; });
    std::vector<Collider*> found;
    for (ColliderEntry* e : candidates) {
        if (!PhysicsWorld::Impl::PassesQuery(*e, layerMask, hitTriggers)) continue;
        if (physics_detail::ShapeDistance(shape, e->shape).distance > 0.0f) continue;
        found.push_back(e->collider);
        if (firstOnly) break;
    }
    return found;
}

}  // namespace

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                              float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
    if (!Finite(origin) || !std::isfinite(radius) || !ValidDirection(direction, maxDistance)) return false;
    SyncTransforms();
    auto hits = CastHits(*impl_, WorldShape::Sphere(origin, std::fabs(radius)), direction, maxDistance,
                         layerMask, impl_->HitTriggers(triggers), false);
    if (hits.empty()) return false;
    if (hit) *hit = std::move(hits.front().hit);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Vector3& origin, float radius,
                                                    const Vector3& direction, float maxDistance,
                                                    int32_t layerMask, QueryTriggerInteraction triggers) {
    if (!Finite(origin) || !std::isfinite(radius) || !ValidDirection(direction, maxDistance)) return {};
    SyncTransforms();
    auto hits = CastHits(*impl_, WorldShape::Sphere(origin, std::fabs(radius)), direction, maxDistance,
                         layerMask, impl_->HitTriggers(triggers), true);
    return Unwrap(hits);
}

bool PhysicsWorld::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                               const Vector3& direction, RaycastHit* hit, float maxDistance,
                               int32_t layerMask, QueryTriggerInteraction triggers) {
    if (!Finite(point1) || !Finite(point2) || !std::isfinite(radius) ||
        !ValidDirection(direction, maxDistance)) {
        return false;
    }
    SyncTransforms();
    auto hits = CastHits(*impl_, WorldShape::Capsule(point1, point2, std::fabs(radius)), direction,
                         maxDistance, layerMask, impl_->HitTriggers(triggers), false);
    if (hits.empty()) return false;
    if (hit) *hit = std::move(hits.front().hit);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::CapsuleCastAll(const Vector3& point1, const Vector3& point2,
                                                     float radius, const Vector3& direction,
                                                     float maxDistance, int32_t layerMask,
                                                     QueryTriggerInteraction triggers) {
    if (!Finite(point1) || !Finite(point2) || !std::isfinite(radius) ||
        !ValidDirection(direction, maxDistance)) {
        return {};
    }
    SyncTransforms();
    auto hits = CastHits(*impl_, WorldShape::Capsule(point1, point2, std::fabs(radius)), direction,
                         maxDistance, layerMask, impl_->HitTriggers(triggers), true);
    return Unwrap(hits);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
    if (!Finite(center) || !std::isfinite(radius)) return {};
    SyncTransforms();
    return OverlapHits(*impl_, WorldShape::Sphere(center, std::fabs(radius)), layerMask,
                       impl_->HitTriggers(triggers), false);
}

std::vector<Collider*> PhysicsWorld::OverlapCapsule(const Vector3& point0, const Vector3& point1,
                                                    float radius, int32_t layerMask,
                                                    QueryTriggerInteraction triggers) {
    if (!Finite(point0) || !Finite(point1) || !std::isfinite(radius)) return {};
    SyncTransforms();
    return OverlapHits(*impl_, WorldShape::Capsule(point0, point1, std::fabs(radius)), layerMask,
                       impl_->HitTriggers(triggers), false);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation, int32_t layerMask,
                                                QueryTriggerInteraction triggers) {
    if (!Finite(center) || !Finite(halfExtents)) return {};
    SyncTransforms();
    return OverlapHits(*impl_, WorldShape::Box(center, Quaternion::Normalize(orientation), halfExtents),
                       layerMask, impl_->HitTriggers(triggers), false);
}

bool PhysicsWorld::CheckSphere(const Vector3& center, float radius, int32_t layerMask,
                               QueryTriggerInteraction triggers) {
    if (!Finite(center) || !std::isfinite(radius)) return false;
    SyncTransforms();
    return !OverlapHits(*impl_, WorldShape::Sphere(center, std::fabs(radius)), layerMask,
                        impl_->HitTriggers(triggers), true)
                .empty();
}

bool PhysicsWorld::CheckCapsule(const Vector3& point0, const Vector3& point1, float radius, int32_t layerMask,
                                QueryTriggerInteraction triggers) {
    if (!Finite(point0) || !Finite(point1) || !std::isfinite(radius)) return false;
    SyncTransforms();
    return !OverlapHits(*impl_, WorldShape::Capsule(point0, point1, std::fabs(radius)), layerMask,
                        impl_->HitTriggers(triggers), true)
                .empty();
}

bool PhysicsWorld::CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                            int32_t layerMask, QueryTriggerInteraction triggers) {
    if (!Finite(center) || !Finite(halfExtents)) return false;
    SyncTransforms();
    return !OverlapHits(*impl_, WorldShape::Box(center, Quaternion::Normalize(orientation), halfExtents),
                        layerMask, impl_->HitTriggers(triggers), true)
                .empty();
}

bool PhysicsWorld::ComputePenetration(const Collider& colliderA, const Vector3& positionA,
                                      const Quaternion& rotationA, const Collider& colliderB,
                                      const Vector3& positionB, const Quaternion& rotationB,
                                      Vector3& direction, float& distance) const {
    const WorldShape a = colliderA.BuildWorldShapeAt(positionA, rotationA);
    const WorldShape b = colliderB.BuildWorldShapeAt(positionB, rotationB);
    const ShapeContact c = physics_detail::ShapeDistance(a, b);
    if (c.distance >= 0.0f) {
        direction = Vector3::zero;
        distance = 0.0f;
        return false;
    }
    direction = c.normal;
    distance = -c.distance;
    return true;
}

}  // namespace engine
