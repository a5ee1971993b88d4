/*
 * Keeps the register of colliders and bodies of a physics world, its collision filters and the
 * cached lookup of the current world. Registering a collider makes an entry that ties it to its
 * body, its shape and the broadphase; later changes queue that entry as dirty, and SyncTransforms
 * copies the settings and has the implementation catch up. Adding or removing a body assigns the
 * colliders concerned anew. FixedStep simulates first and sends the contact messages afterwards.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/engine.h"
#include "engine/physics/physics_world_impl.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    // A cached answer for another world is left alone; one that points here would dangle.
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
    // From here on no contact messages go out: DispatchContacts returns at once and Destroyed
    // sends no exits.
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
    // Records marked gone can stay in the list for a while, so they are not counted.
    for (const auto& r : impl_->records) count += (impl_->Touching(r) && !r.gone) ? 1 : 0;
    return count;
}

int32_t PhysicsWorld::candidatePairCount() const {
    return static_cast<int32_t>(impl_->pairs.size());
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
    e.transform = collider.transform();
    e.instanceId = static_cast<uint32_t>(collider.GetInstanceID());
    e.trigger = collider.isTrigger;
    e.order = impl_->nextOrder++;
    collider.world_ = this;
    collider.entry_ = &e;
    e.body = impl_->FindBody(collider, this);
    e.hitObject = e.body ? e.body->gameObject() : e.gameObject;
    if (e.body) e.body->colliders_.push_back(&collider);
    e.shape = collider.BuildWorldShape();
    impl_->Record(e);
    e.layer = e.gameObject->layer;
    // The entry lives on the heap, so e stays valid when its owner moves into the list.
    impl_->entries.push_back(std::move(entry));
    impl_->broadphase.Insert(e);
}

void PhysicsWorld::Unregister(Collider& collider) {
    ColliderEntry* e = collider.entry_;
    if (!e) return;
    impl_->broadphase.Remove(*e);
    if (e->body) std::erase(e->body->colliders_, &collider);
    // The dirty list holds plain pointers, so the entry must leave it before it is freed below.
    std::erase(impl_->dirty, e);
    impl_->Unwatch(*e);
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
    // Done ahead of the dirty check, so that a trigger change reaches the broadphase even when the
    // entry is already queued.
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
    // Colliders registered before this body may now belong to it. FindBody decides for each; those
    // without an entry get their body when they register.
    for (Collider* c : body.GetComponentsInChildren<Collider>(true)) {
        if (c->entry_ && c->world_ == this) impl_->SetBody(*c->entry_, impl_->FindBody(*c, this));
    }
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body.world_ != this) return;
    body.world_ = nullptr;
    std::erase(impl_->bodies, &body);
    // A copy, so that a change to the body's own list inside SetBody cannot upset the loop.
    const std::vector<Collider*> attached = body.colliders_;
    for (Collider* c : attached) {
        if (c->entry_) impl_->SetBody(*c->entry_, impl_->FindBody(*c, this));
    }
    body.colliders_.clear();
}

Rigidbody* PhysicsWorld::BodyOf(const Collider& collider) {
    if (!collider.entry_) return nullptr;
    SyncTransforms();
    // Read again, in case the sync changed the entry.
    return collider.entry_ ? collider.entry_->body : nullptr;
}

// ---- layers and pairs ----

void PhysicsWorld::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= LayerMask::kLayerCount || layer2 < 0 || layer2 >= LayerMask::kLayerCount)
        return;
    // Both rows are kept alike: ignoring layers 3 and 5 sets bit 5 in row 3 and bit 3 in row 5, so
    // the order of the two layers does not matter.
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

}  // namespace engine
