#pragma once

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

// Small builders the PvP hero content shares: effect children, kinematic bodies and trigger spheres.
namespace content::pvp {

// An effect object under `parent`, hidden unless `shown`.
inline engine::GameObject* Effect(engine::GameObject& parent, const char* name, bool shown = false) {
    engine::GameObject* part = engine::GameObject::Create(name, parent.transform());
    part->SetActive(shown);
    return part;
}

inline engine::Rigidbody* KinematicBody(engine::GameObject& root) {
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    return body;
}

inline engine::SphereCollider* Trigger(engine::GameObject& root, float radius) {
    auto* collider = root.AddComponent<engine::SphereCollider>();
    collider->isTrigger = true;
    collider->radius = radius;
    return collider;
}

}  // namespace content::pvp
