/*
 * Builds small physics scenes and records the contact messages that come out of them. The helpers
 * create a game object, add a collider and write its public fields; Body then adds a Rigidbody to
 * that same object, and Listen adds a ContactLog. Listeners made by Listen share the fixture's one
 * log, so messages to different objects stay in the order they arrived. TakeLog hands the lines
 * over and leaves the log empty for the next check.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/engine_test.h"

namespace physics_test {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Collider;
using engine::Collision;
using engine::GameObject;
using engine::Physics;
using engine::PhysicsWorld;
using engine::Quaternion;
using engine::RaycastHit;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::Vector3;

// Writes every contact message it receives as "<receiver> <Message> <other object>".
class ContactLog : public engine::Behaviour {
public:
    // Null until Listen points it at the fixture's vector; without it nothing is written, but
    // Record still keeps the last collision and the count.
    std::vector<std::string>* log = nullptr;
    Collision lastCollision;
    int32_t collisionMessages = 0;

    void OnTriggerEnter(Collider& other) override { Write("TriggerEnter", other.gameObject()->name); }
    void OnTriggerStay(Collider& other) override { Write("TriggerStay", other.gameObject()->name); }
    void OnTriggerExit(Collider& other) override { Write("TriggerExit", other.gameObject()->name); }
    void OnCollisionEnter(const Collision& c) override { Record("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Record("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Record("CollisionExit", c); }

private:
    void Write(const char* message, const std::string& other) {
        if (log) log->push_back(gameObject()->name + " " + message + " " + other);
    }
    void Record(const char* message, const Collision& c) {
        lastCollision = c;
        ++collisionMessages;
        // A collision can arrive with a null game object; it is logged as "<gone>" rather than
        // followed.
        Write(message, c.gameObject ? c.gameObject->name : std::string("<gone>"));
    }
};

// Each frame is exactly one fixed step of 0.02 s.
inline test_support::WorldOptions OneStepPerFrame() {
    test_support::WorldOptions options;
    options.frameTime = 0.02f;
    return options;
}

class PhysicsTest : public test_support::EngineTest {
protected:
    PhysicsTest() : EngineTest(OneStepPerFrame()) {}

    GameObject* Make(const std::string& name, const Vector3& position, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
        go->transform()->SetPosition(position);
        return go;
    }
    SphereCollider* Sphere(const std::string& name, const Vector3& position, float radius,
                           bool trigger = false) {
        auto* c = Make(name, position)->AddComponent<SphereCollider>();
        c->radius = radius;
        c->isTrigger = trigger;
        return c;
    }
    BoxCollider* Box(const std::string& name, const Vector3& position, const Vector3& size,
                     bool trigger = false) {
        auto* c = Make(name, position)->AddComponent<BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        return c;
    }
    // The height includes both round ends: radius 0.5 and height 3 leave a core of length 2
    // between the end centres. Direction 0 lays the capsule along x, 1 stands it along y.
    CapsuleCollider* Capsule(const std::string& name, const Vector3& position, float radius, float height,
                             int32_t direction = 1) {
        auto* c = Make(name, position)->AddComponent<CapsuleCollider>();
        c->radius = radius;
        c->height = height;
        c->direction = direction;
        return c;
    }
    // Gravity stays off unless asked for, so a free body does not start to fall in a test about
    // something else.
    Rigidbody* Body(Collider* c, bool kinematic, bool gravity = false) {
        auto* rb = c->gameObject()->AddComponent<Rigidbody>();
        rb->isKinematic = kinematic;
        rb->useGravity = gravity;
        return rb;
    }
    ContactLog* Listen(Collider* c) { return Listen(c->gameObject()); }
    ContactLog* Listen(GameObject* go) {
        auto* l = go->AddComponent<ContactLog>();
        l->log = &log;
        return l;
    }
    std::vector<std::string> TakeLog() {
        std::vector<std::string> out;
        // Swapping empties the member without replacing it, so the pointers held by the
        // ContactLogs still lead to the live log.
        out.swap(log);
        return out;
    }

    std::vector<std::string> log;
};

}  // namespace physics_test
