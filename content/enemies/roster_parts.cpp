/*
 * Assembles enemy templates from small builders that add components and child objects to a root.
 * MakeBody puts the physics, status, animator and marks on the root and returns pointers to them,
 * which a controller is then wired to. Part, Point and Line add the children that attacks use,
 * placed relative to their parent. RegisterBossRoom joins a room's geometry with a boss made by a
 * callback and lists in the room every enemy status found under that boss.
 */
#include "content/enemies/roster_parts.h"

#include <utility>

#include "content/enemies/projectile_templates.h"
#include "content/stage/room_description.h"
#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/line_renderer.h"
#include "engine/rendering/world_mark.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/warning_line.h"
#include "game/stage/objects/final_stage_manager.h"

namespace content::enemies::parts {

using engine::GameObject;
using engine::Vector3;

// Fields not set here keep the struct's defaults: pattern 0 and moveSpeed 3.
Numbers BossNumbers(int32_t id) {
    Numbers n;
    n.id = id;
    n.enemyType = 1;
    n.attackType = 1;
    n.findRange = 40.0f;
    n.attackRange = 30.0f;
    n.attackSpeed = 1.5f;
    n.knockback = 0.0f;
    n.hp = 3000;
    n.damage = 40;
    return n;
}

// The status must already sit on the root; the template overload adds it before calling this. The
// returned Body has a null agent for Flyer and Rooted, and the status has no controller from here:
// Wire sets that link afterwards.
Body MakeBody(GameObject& root, const Numbers& n, Motion motion, EnemyStatus* status,
              std::shared_ptr<const engine::AnimatorController> animation, float radius) {
    Body b;
    root.tag = "Enemy";
    root.layer = kEnemyLayer;
    b.rigidbody = root.AddComponent<engine::Rigidbody>();
    // Kinematic bodies are moved by code or by the agent, not by forces. Charger and Flyer stay
    // dynamic so that the physics step can move them and stop them at walls.
    b.rigidbody->isKinematic = motion == Motion::Walker || motion == Motion::Rooted;
    b.rigidbody->useGravity = false;
    b.capsule = root.AddComponent<engine::CapsuleCollider>();
    b.capsule->radius = radius;
    b.capsule->height = 1.6f;
    b.capsule->center = Vector3(0.0f, 0.8f, 0.0f);
    // The contact volume: touching the hero hurts it.
    auto* contact = root.AddComponent<engine::CapsuleCollider>();
    // Reaches 0.1 beyond the solid capsule (0.5 against 0.4 at the default radius), so that the
    // trigger overlaps the hero before the solid capsules block each other.
    contact->radius = radius + 0.1f;
    contact->height = 1.6f;
    contact->center = Vector3(0.0f, 0.8f, 0.0f);
    contact->isTrigger = true;
    if (motion == Motion::Walker || motion == Motion::Charger) {
        b.agent = root.AddComponent<engine::NavMeshAgent>();
        b.agent->radius = radius;
    }
    status->enemyId = n.id;
    status->enemyType = n.enemyType;
    status->enemyAttackType = n.attackType;
    status->enemyPatternType = n.pattern;
    status->moveSpeed = n.moveSpeed;
    status->findTargetRange = n.findRange;
    status->attackRange = n.attackRange;
    status->attackSpeed = n.attackSpeed;
    status->knockbackDis = n.knockback;
    // Both values start equal, so the enemy begins at full health; code that changes maxHp later
    // has to change currentHp as well.
    status->maxHp = status->currentHp = n.hp;
    status->damage = n.damage;
    // The solid capsule, not the contact trigger, is the one the status knows.
    status->myCollider = b.capsule;
    status->width = radius;
    b.status = status;
    b.animator = root.AddComponent<engine::Animator>();
    b.animator->SetRuntimeAnimatorController(std::move(animation));
    b.model = GameObject::Create("Model", root.transform());
    GameObject* effectPos = GameObject::Create("HitEffectPos", root.transform());
    effectPos->transform()->SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
    status->hitEffectPos = effectPos->transform();
    // Marks are made hidden. They are children of the root, so they move and scale with the enemy.
    status->targetMark = Part(root, "TargetMark", false);
    // The strength and heal marks of a buffed enemy.
    status->buffEffects = {Part(root, "BuffEffect0", false), Part(root, "BuffEffect1", false)};
    return b;
}

GameObject* Part(GameObject& root, const std::string& name, bool active) {
    GameObject* go = GameObject::Create(name, root.transform());
    // A warning shows where a blow will fall while it is shown: without art it is a red ring on the
    // floor, so that the hero can step out of it in time.
    if (name.find("Warning") != std::string::npos) {
        auto* mark = go->AddComponent<engine::WorldMark>();
        mark->shape = engine::WorldMark::Shape::Ring;
        mark->radius = 2.0f;
        mark->color = engine::Color(1.0f, 0.15f, 0.1f, 0.9f);
    }
    // The state is set last, once the ring of a warning is in place. The name test above matches
    // anywhere in the name and is case-sensitive, so renaming a part can add or remove its ring.
    go->SetActive(active);
    return go;
}

// The position and the yaw, in degrees about the vertical axis, are local to the root, so the
// point turns with the enemy.
engine::Transform* Point(GameObject& root, const std::string& name, const Vector3& at, float yaw) {
    GameObject* go = GameObject::Create(name, root.transform());
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalEulerAngles(Vector3(0.0f, yaw, 0.0f));
    return go->transform();
}

// The line is a child of the muzzle, so its yaw adds to the muzzle's own direction; several lines
// with different yaws can fan out from one muzzle.
WarningLine* Line(engine::Transform* muzzle, const std::string& name, float yaw) {
    GameObject* go = GameObject::Create(name, muzzle);
    go->transform()->SetLocalEulerAngles(Vector3(0.0f, yaw, 0.0f));
    auto* line = go->AddComponent<WarningLine>();
    line->type = 1;
    // The start point is the line's own node, not the muzzle, so that the yaw set above is part of
    // its direction.
    line->spwanPos = go->transform();
    for (int32_t i = 0; i < 3; ++i) {
        GameObject* seg = GameObject::Create("Segment" + std::to_string(i), go->transform());
        auto* renderer = seg->AddComponent<engine::LineRenderer>();
        // A thin red aiming line: where the shot will fly.
        renderer->startWidth = renderer->endWidth = 0.12f;
        renderer->startColor = renderer->endColor = engine::Color(1.0f, 0.2f, 0.15f, 0.8f);
        line->lineRenderers.push_back(renderer);
    }
    return line;
}

// Both indices count from zero while the path and stageIdx count from one: chapter 2 and stage 4
// register "Stage/Ch3/Boss5" with stageIdx 5.
void RegisterBossRoom(int32_t chapter, int32_t stage, void (*build)(GameObject&), float scale) {
    const std::string path = "Stage/Ch" + std::to_string(chapter + 1) + "/Boss" + std::to_string(stage + 1);
    // The arguments are captured by value because the builder runs after this call has returned.
    engine::RegisterTemplate(path, [chapter, stage, build, scale](GameObject& root) {
        auto* info = root.AddComponent<StageInfo>();
        // The boss-cleared story hands the screen to this room's clear cut-scene.
        root.AddComponent<FinalStageManager>();
        info->size = 1;
        info->stageIdx = stage + 1;
        const stage::RoomDescription& room = stage::BossRoom(chapter, stage);
        stage::BuildRoomGeometry(room, root);
        GameObject* boss = GameObject::Create("Boss", root.transform());
        boss->transform()->SetLocalPosition(room.spawnGrid[12]);
        boss->transform()->SetLocalScale(Vector3(scale, scale, scale));
        build(*boss);
        // The search runs after build, which adds the statuses, and passes true to include
        // inactive objects, so an enemy that starts hidden is listed and counted too.
        for (EnemyStatus* enemy : boss->GetComponentsInChildren<EnemyStatus>(true)) info->AddEnemy(enemy);
        info->livingEnemyCount = static_cast<int32_t>(info->enemyList.size());
    });
}

}  // namespace content::enemies::parts
