// PhysicsWorld's contact messages: trigger and collision enter, stay and exit, sent pair by pair after
// each step and at once when a collider is destroyed.

#include "engine/physics/physics_world_impl.h"

#include <optional>

namespace engine {

namespace {

// Sends one message to the behaviours that handle it (Behaviour::HandlesContact) of the active objects that
// stand for `self`: its collider's object and, when different, its rigidbody's object. A behaviour whose
// class leaves the message to Behaviour's empty handler is skipped, which changes nothing it could see;
// those that handle it get it in the order of their object's components. The behaviours are listed
// before the first call, so that components added by a callback wait for the next message, and each is
// checked again before its call, so that one destroyed by an earlier callback receives nothing. (A
// destroyed component's memory stays until the end of the frame, so the list may hold plain pointers for
// the length of one delivery.)
//
// The lists of each object are kept on the collider's entry while the object's components stay the same
// (their serial); a copy of one is walked, so that a callback may change it.
template <typename Call>
void Deliver(PhysicsWorld::Impl& w, Collider* self, Rigidbody* selfBody, ContactMessage message, Call call) {
    GameObject* objects[2] = {self->gameObject(), selfBody ? selfBody->gameObject() : nullptr};
    if (objects[1] == objects[0]) objects[1] = nullptr;
    const auto index = static_cast<size_t>(message);
    std::vector<Behaviour*> receivers;
    bool pooled = false;
    for (int32_t side = 0; side < 2; ++side) {
        GameObject* object = objects[side];
        if (!object || !object->IsAlive() || !object->activeInHierarchy()) continue;
        // (Read again for each object: a callback for the first may have unregistered the collider.)
        ColliderEntry* entry = PhysicsWorld::Impl::EntryOf(*self);
        const auto& components = object->components();
        const std::vector<Behaviour*>* listed = nullptr;
        if (entry) {
            ColliderEntry::Receivers& list = entry->receivers[side];
            if (list.object != object || list.serial != object->componentsSerial()) {
                list.object = object;
                list.serial = object->componentsSerial();
                for (auto& byMessage : list.byMessage) byMessage.clear();
                for (const auto& component : components) {
                    Behaviour* b = w.AsBehaviour(component.get());
                    if (!b) continue;
                    for (int32_t m = 0; m < kContactMessageCount; ++m) {
                        if (b->HandlesContact(static_cast<ContactMessage>(m))) list.byMessage[m].push_back(b);
                    }
                }
            }
            listed = &list.byMessage[index];
            if (listed->empty()) continue;
        }
        if (!pooled) {
            pooled = true;
            if (!w.receiverPool.empty()) {
                receivers = std::move(w.receiverPool.back());
                w.receiverPool.pop_back();
            }
        }
        receivers.clear();
        if (listed) {
            receivers.assign(listed->begin(), listed->end());
        } else {
            for (const auto& component : components) {
                Behaviour* b = w.AsBehaviour(component.get());
                if (b && b->HandlesContact(message)) receivers.push_back(b);
            }
        }
        for (Behaviour* b : receivers) {
            if (!b->IsAlive() || !object->IsAlive() || !object->activeInHierarchy()) continue;
            call(*b);
        }
    }
    if (pooled) {
        receivers.clear();
        w.receiverPool.push_back(std::move(receivers));
    }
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
            if (phase == Phase::Enter) {
                Deliver(w, self, selfBody, ContactMessage::TriggerEnter,
                        [&](Behaviour& b) { b.OnTriggerEnter(*other); });
            } else if (phase == Phase::Stay) {
                Deliver(w, self, selfBody, ContactMessage::TriggerStay,
                        [&](Behaviour& b) { b.OnTriggerStay(*other); });
            } else {
                Deliver(w, self, selfBody, ContactMessage::TriggerExit,
                        [&](Behaviour& b) { b.OnTriggerExit(*other); });
            }
        } else {
            // Made for the first receiver, once for all of them.
            std::optional<Collision> collision;
            auto made = [&]() -> const Collision& {
                if (!collision) collision.emplace(MakeCollision(r, forA, phase));
                return *collision;
            };
            if (phase == Phase::Enter) {
                Deliver(w, self, selfBody, ContactMessage::CollisionEnter,
                        [&](Behaviour& b) { b.OnCollisionEnter(made()); });
            } else if (phase == Phase::Stay) {
                Deliver(w, self, selfBody, ContactMessage::CollisionStay,
                        [&](Behaviour& b) { b.OnCollisionStay(made()); });
            } else {
                Deliver(w, self, selfBody, ContactMessage::CollisionExit,
                        [&](Behaviour& b) { b.OnCollisionExit(made()); });
            }
        }
    }
}

}  // namespace

void PhysicsWorld::DispatchContacts() {
    Impl& w = *impl_;
    if (w.shutDown) return;
    ++w.dispatchDepth;
    // The records neither move nor grow while a dispatch runs: only a step adds records, and a step never
    // runs inside a dispatch; records that end meanwhile (a callback destroyed a collider) are only marked
    // gone, and dropped after the outermost dispatch. So each record is handed to its messages in place,
    // where a copy of it (four counted references) was a large share of a crowded room's dispatch.
    const size_t count = w.records.size();
    for (size_t i = 0; i < count; ++i) {
        ContactRecord& record = w.records[i];
        if (record.gone) continue;
        const bool aLive = record.refA && record.a->entry_ && record.a->world_ == this;
        const bool bLive = record.refB && record.b->entry_ && record.b->world_ == this;
        if (!w.Touching(record) || !aLive || !bLive) {
            w.MarkGone(record);
            if (record.entered) Send(w, record, Phase::Exit, true, true);
            continue;
        }
        const Phase phase = record.entered ? Phase::Stay : Phase::Enter;
        record.entered = true;
        Send(w, record, phase, true, true);
    }
    if (--w.dispatchDepth == 0) w.DropGoneRecordsWhenMany();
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
        w.MarkGone(w.records[i]);
        if (!w.records[i].entered || w.shutDown) continue;
        const ContactRecord copy = w.records[i];
        const bool selfIsA = copy.a == &collider;
        Send(w, copy, Phase::Exit, !selfIsA, selfIsA);
    }
    if (w.dispatchDepth == 0) w.DropGoneRecordsWhenMany();
}

}  // namespace engine
