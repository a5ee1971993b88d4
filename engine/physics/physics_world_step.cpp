// PhysicsWorld's fixed step: bodies move with swept tests against the solid colliders, slide and are
// pushed out of overlaps, and the contacts of the step are recorded for DispatchContacts.

#include "engine/physics/physics_world_impl.h"

namespace engine {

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
    // Every record stops touching until this step's pairs find it again.
    const uint64_t step = ++w.stepCount;
    std::vector<ContactRecord>& created = w.stepCreated;
    created.clear();
    // Each pair's record is looked up a few pairs ahead, and its record fetched ahead too: the index's
    // slots and the records are read in the broadphase's order, all over memory, and waiting for each
    // read in turn was most of this loop's time. (Neither the index nor the records change in the loop:
    // new records join after it.)
    const size_t pairCount = w.pairs.size();
    std::vector<uint32_t>& found = w.stepFound;
    found.resize(pairCount);
    {
        constexpr size_t kAhead = 8;
        auto keyOf = [](const std::pair<ColliderEntry*, ColliderEntry*>& pair) {
            const bool trigger = pair.first->trigger || pair.second->trigger;
            return PairKey(pair.first->instanceId, pair.second->instanceId) | (trigger ? (1ULL << 63) : 0ULL);
        };
        for (size_t i = 0; i < pairCount + kAhead; ++i) {
            if (i < pairCount) w.recordIndex.Prefetch(keyOf(w.pairs[i]));
            if (i < kAhead) continue;
            const size_t j = i - kAhead;
            found[j] = w.recordIndex.Find(keyOf(w.pairs[j]));
        }
    }
    for (size_t pairIndex = 0; pairIndex < pairCount; ++pairIndex) {
        constexpr size_t kRecordAhead = 4;
        if (pairIndex + kRecordAhead < pairCount) {
            const uint32_t ahead = found[pairIndex + kRecordAhead];
            if (ahead != physics_detail::PairIndex::kNone) __builtin_prefetch(&w.records[ahead], 1);
        }
        ColliderEntry* ea = w.pairs[pairIndex].first;
        ColliderEntry* eb = w.pairs[pairIndex].second;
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
        const uint32_t at = found[pairIndex];
        if (at != physics_detail::PairIndex::kNone && !w.records[at].gone) {
            record = &w.records[at];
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
        record->touchedStep = step;
        record->contact = c;
        // (Assigned only when they differ: a pair that goes on touching keeps its bodies, and each
        // assignment of a reference updates its target's shared life block.)
        if (record->bodyA.get() != ea->body) record->bodyA = ea->body;
        if (record->bodyB.get() != eb->body) record->bodyB = eb->body;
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
        w.recordIndex.Set(r.key, static_cast<uint32_t>(w.records.size()));
        w.records.push_back(std::move(r));
    }
    created.clear();
}

}  // namespace engine
