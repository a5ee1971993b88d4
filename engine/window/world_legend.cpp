#include "engine/window/world_legend.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

std::optional<WorldKind> WorldLegend::Classify(const Collider& collider) {
    const GameObject* go = collider.gameObject();
    if (!go || !go->activeInHierarchy()) return std::nullopt;
    const bool trigger = collider.isTrigger.get();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        // An opened gate or a switched-off wall is a disabled box: not there.
        if (!collider.enabled()) return std::nullopt;
        if (trigger) return WorldKind::Zone;
        if (go->CompareTag("Wall")) return WorldKind::Wall;
        const Transform* t = go->transform();
        const float height = std::abs(box->size->y * t->lossyScale().y);
        const float top = t->TransformPoint(box->center.get() + Vector3(0.0f, box->size->y * 0.5f, 0.0f)).y;
        if (height <= 0.25f && top <= 0.1f) return WorldKind::Floor;
        return WorldKind::Obstacle;
    }
    if (!dynamic_cast<const SphereCollider*>(&collider) && !dynamic_cast<const CapsuleCollider*>(&collider)) {
        return std::nullopt;
    }
    // A trigger the hero carries under a tag of its own (a pick-up's reach around the hero) is a range, not
    // a thing on the field: drawn, it would hide the field around the hero.
    if (trigger && !go->CompareTag("Untagged") && !go->CompareTag("Player")) {
        for (const Transform* up = go->transform()->parent(); up; up = up->parent()) {
            if (up->gameObject()->CompareTag("Player")) return std::nullopt;
        }
    }
    // A round collider on an untagged child belongs to the body it moves with (a hero's or an enemy's
    // extra volume is drawn as that character).
    const GameObject* owner = go;
    if (go->CompareTag("Untagged") && collider.attachedRigidbody())
        owner = collider.attachedRigidbody()->gameObject();
    if (owner->CompareTag("Player")) return WorldKind::Hero;
    if (owner->CompareTag("Enemy")) return WorldKind::Enemy;
    // A pick-up waiting to be collected may have its trigger switched off; it still lies there.
    if (trigger) return collider.attachedRigidbody() ? WorldKind::Projectile : WorldKind::Pickup;
    if (!collider.enabled()) return std::nullopt;
    return WorldKind::Character;
}

Color WorldLegend::ColorOf(WorldKind kind) {
    switch (kind) {
        case WorldKind::Floor:
            return Color(0.52f, 0.47f, 0.38f, 1.0f);  // sand
        case WorldKind::Wall:
            return Color(0.33f, 0.36f, 0.45f, 1.0f);  // slate
        case WorldKind::Obstacle:
            return Color(0.45f, 0.30f, 0.20f, 1.0f);  // brown
        case WorldKind::Water:
            return Color(0.20f, 0.45f, 0.85f, 0.85f);  // blue
        case WorldKind::Zone:
            return Color(1.00f, 0.85f, 0.10f, 1.0f);  // yellow outline
        case WorldKind::Hero:
            return Color(0.15f, 0.80f, 0.30f, 1.0f);  // green
        case WorldKind::Enemy:
            return Color(0.85f, 0.15f, 0.15f, 1.0f);  // red
        case WorldKind::Character:
            return Color(0.65f, 0.45f, 0.85f, 1.0f);  // lilac
        case WorldKind::Projectile:
            return Color(1.00f, 0.55f, 0.05f, 1.0f);  // orange
        case WorldKind::Pickup:
            return Color(0.30f, 0.90f, 0.95f, 1.0f);  // cyan
    }
    return Color::white;
}

Color WorldLegend::HealthColor(WorldKind kind) {
    return kind == WorldKind::Hero ? Color(0.20f, 0.90f, 0.35f, 1.0f) : Color(0.95f, 0.20f, 0.20f, 1.0f);
}

const char* WorldLegend::NameOf(WorldKind kind) {
    switch (kind) {
        case WorldKind::Floor:
            return "floor";
        case WorldKind::Wall:
            return "wall";
        case WorldKind::Obstacle:
            return "obstacle";
        case WorldKind::Water:
            return "water";
        case WorldKind::Zone:
            return "zone";
        case WorldKind::Hero:
            return "hero";
        case WorldKind::Enemy:
            return "enemy";
        case WorldKind::Character:
            return "character";
        case WorldKind::Projectile:
            return "projectile";
        case WorldKind::Pickup:
            return "pickup";
    }
    return "?";
}

}  // namespace engine
