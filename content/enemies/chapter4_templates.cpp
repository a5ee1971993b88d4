/*
 * Builds the chapter 4 enemies, bosses and ice hazards, and registers a builder for each under the
 * path or boss room it belongs to. An enemy builder fills in a Numbers record, gives it to
 * MakeBody for a body with status and animator, has Wire put the controller on that body, and then
 * sets the controller's fields to child points, effects and prefabs. That order is fixed, because
 * the body takes the finished numbers and the controller takes the finished body. Prefabs are
 * found by path string, so a path loaded in a builder must match the path it was registered under.
 */
#include "content/enemies/chapter4_templates.h"

#include <string>

#include "content/enemies/chapter4_animations.h"
#include "content/enemies/projectile_templates.h"
#include "content/enemies/roster_parts.h"
#include "content/stage/stage_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/enemies/chapters_3_4/bear_warrior_boss_controller.h"
#include "game/enemies/chapters_3_4/ice_golem_boss_controller.h"
#include "game/enemies/chapters_3_4/ice_leapers.h"
#include "game/enemies/chapters_3_4/ice_minions.h"
#include "game/enemies/chapters_3_4/ice_wizard_boss_controller.h"
#include "game/enemies/chapters_3_4/lich_boss_controller.h"
#include "game/enemies/chapters_3_4/snow_monster_boss_controller.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/warning_line.h"

namespace content::enemies {

namespace {

using engine::GameObject;
using engine::Vector3;
using parts::Body;
using parts::Motion;
using parts::Numbers;
using parts::Part;
using parts::Point;
using parts::Wire;

const engine::Prefab* Load(const std::string& path) {
    return engine::Resources::LoadPrefab(path);
}

// Ties the shared body builder to this chapter: EnemyStatus as the status type and
// Chapter4Animator for the timeline named by `animation`. Builders that give no radius, such as
// the archer and the ghost, get 0.4.
Body MakeBody(GameObject& root, const Numbers& n, Motion motion, const std::string& animation,
              float radius = 0.4f) {
    return parts::MakeBody<EnemyStatus>(root, n, motion, Chapter4Animator(animation), radius);
}

// The object beside the boss in its room, for what the boss leaves behind (not turned or scaled with it).
engine::Transform* Keeper(GameObject& root) {
    // A root without a parent keeps the things itself, so the result can be used as a parent
    // without a null check. In that case they do turn with the boss.
    return root.transform()->parent() ? root.transform()->parent() : root.transform();
}

// ---- minions ----

void BuildBearWarrior(GameObject& root) {
    Numbers n;
    n.id = kBearWarriorId;
    n.moveSpeed = 2.5f;
    n.attackRange = 2.5f;
    // The numbers must be complete here. A field changed in `n` after this call would not belong
    // to what the body was built from.
    const Body b = MakeBody(root, n, Motion::Walker, "BearWarrior", 0.5f);
    auto* c = Wire<BearWarriorController>(root, b);
    c->meleeAttackEffect = Part(root, "MeleeAttackEffect", false);
}

void BuildIceGolem(GameObject& root) {
    Numbers n;
    n.id = kIceGolemId;
    n.moveSpeed = 2.0f;
    n.attackRange = 3.0f;
    const Body b = MakeBody(root, n, Motion::Walker, "IceGolem", 0.6f);
    auto* c = Wire<IceGolemController>(root, b);
    // The point lies at floor height, 1.5 ahead of the root and so well inside the attack range of
    // 3.
    c->fistPos = Point(root, "Fist", Vector3(0.0f, 0.0f, 1.5f));
    c->attackEffect = Load("Enemy/Ch4/GroundEffect");
    c->type = 1;
    c->bulletPrefab = Load("Enemy/Bullet/TempBullet");
}

void BuildIceGoblinArcher(GameObject& root) {
    Numbers n;
    n.id = kIceGoblinArcherId;
    n.attackType = 1;
    n.pattern = 2;
    n.moveSpeed = 2.0f;
    n.attackRange = 10.0f;
    n.attackSpeed = 1.5f;
    const Body b = MakeBody(root, n, Motion::Walker, "IceGoblinArcher");
    auto* c = Wire<IceGoblinArcherController>(root, b);
    // One pass per yaw: the first makes "SpawnPos0" turned by -15 degrees, the second "SpawnPos1"
    // turned by +15, so the two shots spread 30 degrees apart. Another yaw in the list adds
    // another shot direction.
    for (const float yaw : {-15.0f, 15.0f}) {
        // The name takes the list's size before the push below, which is why the numbering starts
        // at 0 and follows the index in the list.
        engine::Transform* point = Point(root, "SpawnPos" + std::to_string(c->spawnGameObjects.size()),
                                         Vector3(0.0f, 1.0f, 0.6f), yaw);
        c->spawnGameObjects.push_back(point);
        // Pushed in step with the spawn point, so line i belongs to point i. Adding to one list
        // without the other would break that pairing.
        c->warnningLines.push_back(parts::Line(point, "WarningLine", 0.0f));
    }
    c->bullet = Load("Enemy/Bullet/TempBullet");
    c->type = 1;
}

void BuildIceGoblinMagic(GameObject& root) {
    Numbers n;
    n.id = kIceGoblinMagicId;
    n.attackType = 1;
    n.pattern = 2;
    n.moveSpeed = 2.0f;
    n.attackRange = 9.0f;
    n.attackSpeed = 1.5f;
    const Body b = MakeBody(root, n, Motion::Walker, "IceGoblinMagic");
    auto* c = Wire<IceGoblinMagicController>(root, b);
    c->spawnGameObject = Point(root, "SpawnPos", Vector3(0.0f, 1.4f, 0.4f));
    c->bullet = Load("Enemy/Bullet/Bomb");
    // The same prefab as `bullet`, so a change to the Bomb template shows in both uses.
    c->bulletRemain = Load("Enemy/Bullet/Bomb");
    c->type = 1;
}

void BuildSnowMonster(GameObject& root) {
    Numbers n;
    n.id = kSnowMonsterId;
    n.attackType = 1;
    n.pattern = 2;
    n.moveSpeed = 1.8f;
    n.attackRange = 9.0f;
    n.attackSpeed = 1.2f;
    const Body b = MakeBody(root, n, Motion::Walker, "SnowMonster", 0.6f);
    auto* c = Wire<SnowMonsterController>(root, b);
    // Mirrored hands: index 0 is at x -0.5 and index 1 at x +0.5, both at height 1.5. Keep the
    // order if the points are moved.
    c->spawnGameObjectArr = {Point(root, "ThrowL", Vector3(-0.5f, 1.5f, 0.5f)),
                             Point(root, "ThrowR", Vector3(0.5f, 1.5f, 0.5f))};
    c->bullet = Load("Enemy/Bullet/TempBullet");
    c->type = 0;
}

void BuildIceBunny(GameObject& root) {
    Numbers n;
    n.id = kIceBunnyId;
    n.moveSpeed = 3.0f;
    n.attackRange = 4.0f;
    const Body b = MakeBody(root, n, Motion::Walker, "Plain", 0.35f);
    auto* c = Wire<IceBunnyController>(root, b);
    // The controller gets the body's own capsule, not a second one, so what it does to this
    // collider it does to the collider of the whole body.
    c->capsuleCollider = b.capsule;
    c->warningCircle = Part(root, "WarningCircle", false);
    c->myShadow = Part(root, "Shadow", true);
    c->jumpEffect = Part(root, "JumpEffect", false);
}

void BuildIceGhost(GameObject& root) {
    Numbers n;
    n.id = kIceGhostId;
    n.attackType = 1;
    // It roams by the odds of the random pattern: its only move is its own roaming.
    n.pattern = 2;
    n.moveSpeed = 2.0f;
    n.attackRange = 6.0f;
    // The ghost and the bunny have no timeline of their own and ask for the shared "Plain" one.
    const Body b = MakeBody(root, n, Motion::Flyer, "Plain");
    auto* c = Wire<IceGhostController>(root, b);
    c->trailMaker = Load("Enemy/Ch1/TrailMaker");
    c->bulletPrefab = Load("Enemy/Bullet/TempBullet");
    c->spawnPos = Point(root, "SpawnPos", Vector3(0.0f, 1.0f, 0.5f));
    c->type = 1;
}

void BuildIceWolf(GameObject& root) {
    Numbers n;
    n.id = kIceWolfId;
    n.moveSpeed = 3.0f;
    n.attackRange = 5.0f;
    const Body b = MakeBody(root, n, Motion::Charger, "IceWolf", 0.45f);
    auto* c = Wire<IceWolfController>(root, b);
    c->dashEffect = Part(root, "DashEffect", false);
}

// ---- the ice wizard's pieces ----

void BuildIceWall(GameObject& root) {
    auto* wall = root.AddComponent<IceWizardBossIceWall>();
    wall->warningMark = Part(root, "WarningMark", false);
    // The solid part of the wall is a child apart from the warning mark, so that either can be
    // shown without the other.
    GameObject* body = Part(root, "Pivot", false);
    // Tag and layer go on the child because that is the object carrying the collider; the root has
    // none.
    body->tag = "Wall";
    body->layer = stage::kWallLayer;
    auto* box = body->AddComponent<engine::BoxCollider>();
    box->size = Vector3(12.0f, 2.0f, 1.0f);
    // Lifts the box by half its height of 2, so that it stands on the floor from y 0 to y 2 and
    // does not sink halfway into it. Across, it reaches from x -6 to x +6. A new height needs a
    // new centre.
    box->center = Vector3(0.0f, 1.0f, 0.0f);
    wall->pivotGamgeObject = body;
}

void BuildSpawnTrap(GameObject& root) {
    root.layer = kEnemyBulletLayer;
    auto* body = root.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, the trap stays where it is placed and is not pushed or pulled
    // by physics.
    body->isKinematic = true;
    body->useGravity = false;
    auto* sphere = root.AddComponent<engine::SphereCollider>();
    sphere->radius = 0.8f;
    // A trigger reports what enters the radius of 0.8 without blocking it.
    sphere->isTrigger = true;
    auto* trap = root.AddComponent<IceBulletSpawnTrap>();
    trap->myCollider = sphere;
    trap->bulletPrefab = Load("Enemy/Bullet/TempBullet");
    trap->myParticle = Part(root, "Particle", false);
    trap->myEffect = Part(root, "Effect", false);
    trap->warningMark = Part(root, "WarningMark", false);
}

// ---- bosses ----

Numbers Boss(int32_t id, float attackRange) {
    // Starts from the boss's own numbers and then overrides two of them, so the range given here
    // wins over whatever range BossNumbers returned. All the bosses below pass 30.
    Numbers n = parts::BossNumbers(id);
    n.enemyType = 1;
    n.attackRange = attackRange;
    return n;
}

void BuildBearWarriorBoss(GameObject& root) {
    const Body b = MakeBody(root, Boss(kBearWarriorBossId, 30.0f), Motion::Rooted, "BearWarriorBoss", 0.8f);
    auto* c = Wire<BearWarriorBossController>(root, b);
    c->attackDelay = 1.0f;
    c->jumpAttackMark = Part(root, "JumpAttackMark", false);
    c->jumpAttackEffect = Part(root, "JumpAttackEffect", false);
    c->spawnPos = Point(root, "Hand", Vector3(0.4f, 1.5f, 0.6f));
    // The stone, axe and slash shots all load one prefab. Changing that template changes all
    // three, while pointing one field at another path changes only that shot.
    c->stoneBullet = Load("Enemy/Bullet/TempBullet");
    c->axeBullet = Load("Enemy/Bullet/TempBullet");
    c->slashPrefab = Load("Enemy/Bullet/TempBullet");
}

void BuildIceGolemBoss(GameObject& root) {
    const Body b = MakeBody(root, Boss(kIceGolemBossId, 30.0f), Motion::Rooted, "IceGolemBoss", 0.9f);
    auto* c = Wire<IceGolemBossController>(root, b);
    c->attackDelay = 1.0f;
    // Where the minion has a single fist point, the boss has three: left at index 0, right at
    // index 1 and the middle one, slightly further ahead, at index 2.
    c->fistPos = {Point(root, "Fist0", Vector3(-0.6f, 0.0f, 1.2f)),
                  Point(root, "Fist1", Vector3(0.6f, 0.0f, 1.2f)),
                  Point(root, "Fist2", Vector3(0.0f, 0.0f, 1.4f))};
    c->attackEffect = Load("Enemy/Ch4/GroundEffect");
    c->twoHandPos = Point(root, "TwoHand", Vector3(0.0f, 0.0f, 1.0f));
    c->craterEffect = Part(root, "CraterEffect", false);
    c->bulletPrefab = Load("Enemy/Bullet/TempBullet");
    c->iceExplosionBulletEffect = Load("Enemy/Bullet/IceExplosionBullet");
}

void BuildIceWizardBoss(GameObject& root) {
    const Body b = MakeBody(root, Boss(kIceWizardBossId, 30.0f), Motion::Rooted, "IceWizardBoss", 0.8f);
    auto* c = Wire<IceWizardBossController>(root, b);
    c->attackDelay = 1.0f;
    // This path and the trap's below are registered in RegisterChapter4Templates; renaming one
    // there means renaming it here.
    c->iceWall = Load("Enemy/Ch4/IceWall");
    c->spawnTrapPrefab = Load("Enemy/Ch4/IceBulletSpawnTrap");
    // The container is made once with the boss and hangs beside it in the room, so a wall already
    // standing does not swing round when the boss turns.
    c->wallAndSpwanTrapParent = GameObject::Create("WallsAndSpawners", Keeper(root));
    c->iceSpearBulletPrefab = Load("Enemy/Bullet/IceSpearBullet");
    c->bulletPrefab = Load("Enemy/Bullet/ParabolaBulletBoss");
    c->spawnPos = Point(root, "SpawnPos", Vector3(0.0f, 1.8f, 0.5f));
}

void BuildLichBoss(GameObject& root) {
    const Body b = MakeBody(root, Boss(kLichBossId, 30.0f), Motion::Rooted, "LichBoss", 0.8f);
    auto* c = Wire<LichBossController>(root, b);
    c->attackDelay = 1.0f;
    // Eight points share one position and differ only in yaw: "Spin0" faces 0 degrees, "Spin3" 3 *
    // 45 = 135 and "Spin7" 315. Together they divide the full circle evenly, so another count
    // needs another step, 360 divided by the count.
    for (int32_t i = 0; i < 8; ++i)
        c->spawnGameObjects.push_back(Point(root, "Spin" + std::to_string(i), Vector3(0.0f, 1.0f, 0.0f),
                                            45.0f * static_cast<float>(i)));
    c->bullet = Load("Enemy/Bullet/TempBullet");
    c->warningBulletPrefab = Load("Enemy/Bullet/LichBossWarningBullet");
    c->returnBulletPrefab = Load("Enemy/Bullet/ReturnBullet");
    c->returnAttackSpawnPos = Point(root, "ReturnPos", Vector3(0.0f, 1.0f, 0.8f));
}

void BuildSnowMonsterBoss(GameObject& root) {
    Numbers n = Boss(kSnowMonsterBossId, 30.0f);
    // Set between Boss and MakeBody, because this is the one boss of the chapter built as a
    // walker, while the other four are rooted.
    n.moveSpeed = 2.5f;
    const Body b = MakeBody(root, n, Motion::Walker, "SnowMonsterBoss", 0.9f);
    auto* c = Wire<SnowMonsterBossController>(root, b);
    c->attackDelay = 1.0f;
    c->spawnGameObjectArr = {Point(root, "ThrowL", Vector3(-0.6f, 1.6f, 0.6f)),
                             Point(root, "ThrowR", Vector3(0.6f, 1.6f, 0.6f))};
    c->bullet = Load("Enemy/Bullet/TempBullet");
    c->skyButtlet = Load("Enemy/Bullet/TempBullet");
}

void RegisterEnemy(int32_t id, void (*build)(GameObject&)) {
    // An id of 19 becomes "Stage/Enemy/19". The builder is a plain function pointer, so a lambda
    // that captures something cannot be passed here.
    engine::RegisterTemplate("Stage/Enemy/" + std::to_string(id), build);
}

}  // namespace

void RegisterChapter4Templates() {
    // The handlers are registered ahead of the templates, so they are known before an enemy whose
    // clips call them can be built.
    RegisterChapter4AnimationEvents();
    RegisterEnemy(kBearWarriorId, BuildBearWarrior);
    RegisterEnemy(kIceGolemId, BuildIceGolem);
    RegisterEnemy(kIceGoblinArcherId, BuildIceGoblinArcher);
    RegisterEnemy(kIceBunnyId, BuildIceBunny);
    RegisterEnemy(kIceGoblinMagicId, BuildIceGoblinMagic);
    RegisterEnemy(kIceWolfId, BuildIceWolf);
    RegisterEnemy(kSnowMonsterId, BuildSnowMonster);
    RegisterEnemy(kIceGhostId, BuildIceGhost);
    // The effect is an object to which nothing is added, but the path must exist: both ice golems
    // load it as their attack effect.
    engine::RegisterTemplate("Enemy/Ch4/GroundEffect", [](GameObject&) {});
    engine::RegisterTemplate("Enemy/Ch4/IceWall", BuildIceWall);
    engine::RegisterTemplate("Enemy/Ch4/IceBulletSpawnTrap", BuildSpawnTrap);
    // Chapter and stage count from zero here, so (3, 0) is the room "Stage/Ch4/Boss1" and (3, 4)
    // is "Stage/Ch4/Boss5".
    parts::RegisterBossRoom(3, 0, BuildBearWarriorBoss, 2.0f);
    parts::RegisterBossRoom(3, 1, BuildIceGolemBoss, 2.0f);
    parts::RegisterBossRoom(3, 2, BuildIceWizardBoss, 2.0f);
    parts::RegisterBossRoom(3, 3, BuildLichBoss, 2.0f);
    parts::RegisterBossRoom(3, 4, BuildSnowMonsterBoss, 2.0f);
}

}  // namespace content::enemies
