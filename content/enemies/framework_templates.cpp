/*
 * Builds two enemies in code and registers them under their template paths. Each builder fills its
 * root in the same order: body, colliders and agent, then the status, then the model child with
 * its animator and event relay, and last the controller, which is handed pointers to the parts
 * made before it. Status and controller end up pointing at each other. Both enemies play the same
 * animator controller, one of two variants that are built once and shared, whose attack clip sends
 * its events by name.
 */
#include "content/enemies/framework_templates.h"

#include "engine/animation/animation_clip_info.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/framework/basic_melee_controller.h"
#include "game/enemies/framework/encount_enemy_status.h"
#include "game/enemies/framework/enemy_animation_event.h"
#include "game/enemies/framework/enemy_attack_collider.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/gold_goblin_controller.h"

namespace content::enemies {

namespace {

using engine::Vector3;

// Both builders put their root on this layer. It has to be the same number that the projectile
// setup pairs with the bullet layer, or enemy shots would collide with enemy bodies.
constexpr int32_t kEnemyLayer = 8;

// The two variants differ only in their name and in whether the attack clip carries "EndAttack".
// Parameters, states and transitions are the same, so an enemy's code can drive either one alike.
std::shared_ptr<const engine::AnimatorController> MakeAnimator(bool withEndEvent) {
    auto made =
        std::make_shared<engine::AnimatorController>(withEndEvent ? "FrameworkEnemy" : "FrameworkEnemyNoEnd");
    made->AddBool("Idle", true).AddBool("Move").AddBool("Attack").AddBool("Jump");
    made->AddTrigger("Die").AddFloat("AttackSpeed", 1.0f).AddFloat("MoveSpeed", 1.0f);
    auto attack = std::make_shared<engine::AnimationClipInfo>("Attack", kAttackClipLength);
    attack->AddEvent(kAttackEventTime, "Attack");
    if (withEndEvent) attack->AddEvent(kEndAttackEventTime, "EndAttack");
    engine::AnimatorControllerLayer& layer = made->AddLayer();
    layer.AddState("Idle", std::make_shared<engine::AnimationClipInfo>("Idle", 1.0f, true));
    layer.AddState("Move", std::make_shared<engine::AnimationClipInfo>("Move", 1.0f, true)).speedParameter =
        "MoveSpeed";
    // The multiplier scales the whole clip, events included: at an "AttackSpeed" of 2 the 0.8 s
    // clip lasts 0.4 s, with "Attack" at 0.15 s and "EndAttack" at 0.35 s.
    layer.AddState("Attack", attack).speedParameter = "AttackSpeed";
    layer.AddState("Die", std::make_shared<engine::AnimationClipInfo>("Die", 0.35f));
    layer.AddTransition("Idle", "Attack", {engine::AnimatorCondition::If("Attack")});
    layer.AddTransition("Move", "Attack", {engine::AnimatorCondition::If("Attack")});
    layer.AddTransition("Idle", "Move", {engine::AnimatorCondition::If("Move")});
    layer.AddTransition("Move", "Idle", {engine::AnimatorCondition::If("Idle")});
    // No transition leaves the attack merely because its clip has run out. Apart from death it
    // ends when "Idle" or "Move" is raised, so the enemy's code has to raise one of them after
    // each attack.
    layer.AddTransition("Attack", "Idle", {engine::AnimatorCondition::If("Idle")});
    layer.AddTransition("Attack", "Move", {engine::AnimatorCondition::If("Move")});
    // Death can interrupt any state, and no transition leads out of "Die", so a dead model does
    // not go back to another pose.
    layer.AddAnyStateTransition("Die", {engine::AnimatorCondition::If("Die")});
    return made;
}

void BuildFrameworkMelee(engine::GameObject& root) {
    root.tag = "Enemy";
    root.layer = kEnemyLayer;
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    auto* capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.4f;
    capsule->height = 1.6f;
    capsule->center = Vector3(0.0f, 0.8f, 0.0f);
    // The contact volume: touching the hero hurts it.
    auto* contact = root.AddComponent<engine::CapsuleCollider>();
    // This is 0.1 wider than the solid capsule, so the hero already overlaps the trigger when the
    // solid body stops it.
    contact->radius = 0.5f;
    contact->height = 1.6f;
    contact->center = Vector3(0.0f, 0.8f, 0.0f);
    contact->isTrigger = true;
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->radius = 0.4f;

    auto* status = root.AddComponent<EnemyStatus>();
    status->maxHp = status->currentHp = 100;
    status->damage = 10;
    status->moveSpeed = 3.0f;
    status->findTargetRange = 12.0f;
    status->attackRange = 1.5f;
    status->attackSpeed = 2.0f;
    status->knockbackDis = 0.5f;
    status->myCollider = capsule;

    engine::GameObject* model = engine::GameObject::Create("Model", root.transform());
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(FrameworkEnemyAnimator(true));
    auto* relay = model->AddComponent<EnemyAnimationEvent>();
    engine::GameObject* effectPos = engine::GameObject::Create("HitEffectPos", root.transform());
    effectPos->transform()->SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
    status->hitEffectPos = effectPos->transform();

    engine::GameObject* swing = engine::GameObject::Create("AttackCollider", root.transform());
    // The one-unit box centred 0.9 ahead covers 0.4 to 1.4 in front of the root: it starts at the
    // surface of the solid capsule and ends just inside the attack range of 1.5.
    swing->transform()->SetLocalPosition(Vector3(0.0f, 0.8f, 0.9f));
    auto* swingBox = swing->AddComponent<engine::BoxCollider>();
    swingBox->size = Vector3(1.0f, 1.0f, 1.0f);
    swingBox->isTrigger = true;
    auto* hit = swing->AddComponent<EnemyAttackCollider>();

    // The controller comes last: its creation hook reads the wired status, agent, relay and model.
    auto* controller = root.AddComponent<BasicMeleeController>();
    controller->enemyStatus = status;
    controller->navMeshAgent = agent;
    controller->rigidbody = body;
    controller->animator = animator;
    controller->animationEvent = relay;
    controller->enemyModelTF = model->transform();
    controller->attackCollider = hit;
    // The link back to the controller can only be set here, once the controller exists.
    status->enemyController = controller;
}

// The gold goblin of the encounter rooms and of the straight tower's ninth rooms: a quick runner that
// counts hits instead of losing hit points and spills a gold pick-up every six points. It has no swing
// and no contact hurt.
void BuildGoldGoblin(engine::GameObject& root) {
    root.tag = "Enemy";
    root.layer = kEnemyLayer;
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    auto* capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.35f;
    capsule->height = 1.0f;
    capsule->center = Vector3(0.0f, 0.5f, 0.0f);
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->radius = 0.35f;

    auto* status = root.AddComponent<EncountEnemyStatus>();
    status->maxHp = status->currentHp = 100;
    status->damage = 0;
    status->moveSpeed = 5.0f;
    status->findTargetRange = 12.0f;
    status->attackRange = 1.0f;
    status->attackSpeed = 1.0f;
    status->knockbackDis = 0.0f;
    status->myCollider = capsule;
    // The lookup is part of the builder, so the pick-up's path has to resolve by the time this
    // builder runs, not when the goblin is registered.
    status->goldPrefab = engine::Resources::LoadPrefab("Stage/ExpBall");

    engine::GameObject* model = engine::GameObject::Create("Model", root.transform());
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(FrameworkEnemyAnimator(true));
    auto* relay = model->AddComponent<EnemyAnimationEvent>();
    engine::GameObject* effectPos = engine::GameObject::Create("HitEffectPos", root.transform());
    effectPos->transform()->SetLocalPosition(Vector3(0.0f, 0.6f, 0.0f));
    status->hitEffectPos = effectPos->transform();

    auto* controller = root.AddComponent<GoldGoblinController>();
    controller->enemyStatus = status;
    controller->navMeshAgent = agent;
    controller->rigidbody = body;
    controller->animator = animator;
    controller->animationEvent = relay;
    controller->enemyModelTF = model->transform();
    status->enemyController = controller;
}

}  // namespace

// The first call builds both variants, whichever one is asked for, and they live until the program
// ends. Callers share the same object, so it is handed out as const: a change made for one enemy
// would show on the others.
std::shared_ptr<const engine::AnimatorController> FrameworkEnemyAnimator(bool withEndEvent) {
    static const std::shared_ptr<const engine::AnimatorController> withEnd = MakeAnimator(true);
    static const std::shared_ptr<const engine::AnimatorController> withoutEnd = MakeAnimator(false);
    return withEndEvent ? withEnd : withoutEnd;
}

void RegisterFrameworkTemplates() {
    // The relay's handlers that the enemy models' clips call.
    EnemyAnimationEvent::RegisterAnimationEvents();
    engine::RegisterTemplate("Enemies/FrameworkMelee", BuildFrameworkMelee);
    engine::RegisterTemplate(kGoldGoblinPath, BuildGoldGoblin);
}

}  // namespace content::enemies
