#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/framework/enemy_status.h"

class WarningLine;

// The parts every roster enemy's template is made of: its body (rigid body, solid and contact capsules,
// navigation agent, status, animator, model node and marks), its controller wired to them, spawn points,
// effect objects and warning lines.
namespace content::enemies::parts {

// The numbers of one kind: speeds and ranges; the stage sets damage and health when the room starts.
struct Numbers {
    int32_t id = 0;
    int32_t enemyType = 0;
    int32_t attackType = 0;
    int32_t pattern = 0;
    float moveSpeed = 3.0f;
    float findRange = 15.0f;
    float attackRange = 1.5f;
    float attackSpeed = 2.0f;
    float knockback = 0.5f;
    int32_t hp = 100;
    int32_t damage = 10;
};

// The numbers of a boss: rooted, wide ranges, no push-back, 3000 HP.
Numbers BossNumbers(int32_t id);

struct Body {
    EnemyStatus* status = nullptr;
    engine::Rigidbody* rigidbody = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    engine::Animator* animator = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
    engine::GameObject* model = nullptr;
};

// Walker: moves on the navigation mesh with a kinematic body. Charger: a free body (no gravity, so that it
// meets walls as collisions) with a navigation agent. Flyer: a free body without agent. Rooted: a
// kinematic body without agent.
enum class Motion { Walker, Charger, Flyer, Rooted };

// Adds the body of an enemy to root around its status.
Body MakeBody(engine::GameObject& root, const Numbers& n, Motion motion, EnemyStatus* status,
              std::shared_ptr<const engine::AnimatorController> animation, float radius = 0.4f);

template <typename Status>
Body MakeBody(engine::GameObject& root, const Numbers& n, Motion motion,
              std::shared_ptr<const engine::AnimatorController> animation, float radius = 0.4f) {
    return MakeBody(root, n, motion, root.AddComponent<Status>(), std::move(animation), radius);
}

// The controller of the body, wired to its parts (a copy runs its creation hooks once it is whole).
template <typename Controller>
Controller* Wire(engine::GameObject& root, const Body& b) {
    auto* c = root.AddComponent<Controller>();
    c->enemyStatus = b.status;
    c->navMeshAgent = b.agent;
    c->rigidbody = b.rigidbody;
    c->animator = b.animator;
    c->enemyModelTF = b.model->transform();
    b.status->enemyController = c;
    return c;
}

engine::GameObject* Part(engine::GameObject& root, const std::string& name, bool active);
engine::Transform* Point(engine::GameObject& root, const std::string& name, const engine::Vector3& at,
                         float yaw = 0.0f);
// A warning line from a muzzle, of up to three segments.
WarningLine* Line(engine::Transform* muzzle, const std::string& name, float yaw);
// Registers "Stage/Ch<chapter + 1>/Boss<stage + 1>": the stage's boss room layout with the boss `build`
// makes standing in its middle at `scale`, its enemies listed in the room.
void RegisterBossRoom(int32_t chapter, int32_t stage, void (*build)(engine::GameObject&), float scale);

}  // namespace content::enemies::parts
