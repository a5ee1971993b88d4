/*
 * Registers the builders that assemble the chapter 1 enemies, bosses and a few of their
 * projectiles as templates. A typical builder fills in a Numbers, passes it to MakeBody for the
 * status, motion and animator, attaches its controller with Wire, and then sets the controller's
 * bullets, spawn points and effect parts. The slime and the split boss instead build a group of
 * nodes under one root that holds a Split. Templates refer to each other by path string, so the
 * paths loaded in the builders must match the registered ones exactly. RegisterChapter1Templates
 * ties it together and also registers the animation event handlers.
 */
#include "content/enemies/chapter1_templates.h"

#include <string>
#include <vector>

#include "content/enemies/chapter1_animations.h"
#include "content/enemies/projectile_templates.h"
#include "content/enemies/roster_parts.h"
#include "content/stage/room_description.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/rendering/line_renderer.h"
#include "game/enemies/chapters_1_2/archer_boss_controller.h"
#include "game/enemies/chapters_1_2/bat_boss_controller.h"
#include "game/enemies/chapters_1_2/bat_controller.h"
#include "game/enemies/chapters_1_2/bat_status.h"
#include "game/enemies/chapters_1_2/bomb_remain_archer_controller.h"
#include "game/enemies/chapters_1_2/boss_dash.h"
#include "game/enemies/chapters_1_2/dryad_boss_controller.h"
#include "game/enemies/chapters_1_2/dryad_root.h"
#include "game/enemies/chapters_1_2/goblin_archer_controller.h"
#include "game/enemies/chapters_1_2/goblin_magic_boss_controller.h"
#include "game/enemies/chapters_1_2/goblin_magic_controller.h"
#include "game/enemies/chapters_1_2/goblin_magic_reflect_bullet.h"
#include "game/enemies/chapters_1_2/goblin_melee_controller.h"
#include "game/enemies/chapters_1_2/goblin_stone_controller.h"
#include "game/enemies/chapters_1_2/roster_services.h"
#include "game/enemies/chapters_1_2/slime_controller.h"
#include "game/enemies/chapters_1_2/slime_split_status.h"
#include "game/enemies/chapters_1_2/split_boss_controller.h"
#include "game/enemies/chapters_1_2/split_boss_status.h"
#include "game/enemies/chapters_1_2/sprout_controller.h"
#include "game/enemies/chapters_1_2/sting_controller.h"
#include "game/enemies/chapters_1_2/treant_controller.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/split.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/framework/trail_maker.h"
#include "game/enemies/framework/warning_line.h"
#include "game/battle_core/stage_info.h"

namespace content::enemies {

namespace {

using engine::GameObject;
using engine::Vector3;

const engine::Prefab* Load(const std::string& path) {
    return engine::Resources::LoadPrefab(path);
}

using parts::Body;
using parts::BossNumbers;
using parts::Line;
using parts::Motion;
using parts::Numbers;
using parts::Part;
using parts::Point;
using parts::Wire;

// The body of a chapter 1 kind, animated by its chapter 1 controller.
template <typename Status>
Body MakeBody(GameObject& root, const Numbers& n, Motion motion, const std::string& animation,
              float radius = 0.4f) {
    // The status type is chosen by the template argument, and builders that need its own fields
    // cast b.status back to that same type. The animation name goes through Chapter1Animator, so
    // an unknown one quietly becomes "Plain".
    return parts::MakeBody<Status>(root, n, motion, Chapter1Animator(animation), radius);
}

// Bullets: the roster's reflecting arrow and wave are their own projectile kinds where those are
// registered, plain straight bullets otherwise.
const engine::Prefab* ReflectArrow() {
    return roster::LoadTemplate("Enemy/Bullet/ReflectBullet", "Enemy/Bullet/TempBullet");
}
const engine::Prefab* Wave() {
    return roster::LoadTemplate("Enemy/Bullet/WaveBullet", "Enemy/Bullet/TempBullet");
}

// ---- chapter 1 enemies ----

void BuildGoblinMelee(GameObject& root) {
    Numbers n;
    // Only the id is set, so the melee goblin runs on the defaults of Numbers for all its other
    // values. Changing those defaults changes this enemy, and also any builder here that leaves
    // the same field alone.
    n.id = kGoblinMeleeId;
    const Body b = MakeBody<EnemyStatus>(root, n, Motion::Walker, "GoblinMelee");
    auto* c = Wire<GoblinMeleeController>(root, b);
    c->meleeAttackEffect = Part(root, "MeleeAttackEffect", false);
}

void BuildGoblinArcher(GameObject& root) {
    Numbers n;
    n.id = kGoblinArcherId;
    n.attackType = 1;
    n.pattern = 2;
    n.moveSpeed = 2.0f;
    n.attackRange = 10.0f;
    n.attackSpeed = 1.5f;
    const Body b = MakeBody<EnemyStatus>(root, n, Motion::Walker, "GoblinArcher");
    auto* c = Wire<GoblinArcherController>(root, b);
    // Has to be set before the warning line below, which is created as a child of this point and
    // so moves and turns with it. At 0.6 forward, the point lies 0.2 beyond the default body
    // radius of 0.4.
    c->spawnPos = Point(root, "SpawnPos", Vector3(0.0f, 1.0f, 0.6f));
    c->type = 3;
    c->bullet = ReflectArrow();
    c->warnningLine = Line(c->spawnPos.get(), "WarningLine", 0.0f);
}

void BuildBat(GameObject& root) {
    Numbers n;
    n.id = kBatId;
    n.pattern = 2;
    n.attackRange = 8.0f;
    n.attackSpeed = 1.5f;
    // Uses its own status type in place of EnemyStatus. The "Plain" timeline has no events, so the
    // bat's controller cannot count on an animation event to start its attack.
    const Body b = MakeBody<BatStatus>(root, n, Motion::Flyer, "Plain");
    auto* c = Wire<BatController>(root, b);
    c->trailMaker = Load("Enemy/Ch1/TrailMaker");
}

void BuildSting(GameObject& root) {
    Numbers n;
    n.id = kStingId;
    n.attackType = 1;
    n.pattern = 2;
    n.moveSpeed = 2.5f;
    n.attackRange = 9.0f;
    n.attackSpeed = 1.5f;
    const Body b = MakeBody<EnemyStatus>(root, n, Motion::Flyer, "Sting");
    auto* c = Wire<StingController>(root, b);
    // The spawn points below differ only in yaw and are named after it, cast to a whole number:
    // "Spawn-20", "Spawn0" and "Spawn20". Two yaws with the same whole part would end up with the
    // same name.
    c->bullet = Load("Enemy/Bullet/TempBullet");
    // A fan of three, 20 degrees apart.
    for (const float yaw : {-20.0f, 0.0f, 20.0f})
        c->spawns.push_back(
            Point(root, "Spawn" + std::to_string(static_cast<int32_t>(yaw)), Vector3(0.0f, 1.0f, 0.5f), yaw));
}

void BuildTreant(GameObject& root) {
    Numbers n;
    n.id = kTreantId;
    n.attackType = 1;
    // Speed and knockback are both zero to go with the rooted motion: the treant neither walks nor
    // gets pushed from its place.
    n.moveSpeed = 0.0f;
    n.attackRange = 9.0f;
    n.attackSpeed = 1.2f;
    n.knockback = 0.0f;
    const Body b = MakeBody<EnemyStatus>(root, n, Motion::Rooted, "Treant", 0.6f);
    auto* c = Wire<TreantController>(root, b);
    // The order of the list matters to code that picks a bullet by index: the parabola bullet is
    // 0, the straight one 1.
    c->bullets = {Load("Enemy/Bullet/ParabolaBullet"), Load("Enemy/Bullet/TempBullet")};
    // The two points mirror each other, 0.6 to either side, which equals the body radius of 0.6
    // passed above.
    c->spawns = {Point(root, "SpawnL", Vector3(-0.6f, 1.5f, 0.3f)),
                 Point(root, "SpawnR", Vector3(0.6f, 1.5f, 0.3f))};
    // The controller gets the same capsule that MakeBody put on the body, not a second one, so
    // whatever it changes there applies to the enemy's own collider.
    c->collider = b.capsule;
    c->warningCircle = Part(root, "WarningCircle", false);
}

void BuildGoblinStone(GameObject& root) {
    Numbers n;
    n.id = kGoblinStoneId;
    n.attackType = 1;
    n.pattern = 2;
    n.moveSpeed = 2.0f;
    n.attackRange = 8.0f;
    n.attackSpeed = 1.5f;
    const Body b = MakeBody<EnemyStatus>(root, n, Motion::Walker, "GoblinStone");
    auto* c = Wire<GoblinStoneController>(root, b);
    c->bullet = Load("Enemy/Bullet/ParabolaBullet");
    // A list with a single entry, because this controller takes its spawn points as a list where
    // the bomb goblins below take one point.
    c->spawns = {Point(root, "Hand", Vector3(0.3f, 1.4f, 0.3f))};
}

// Shared by two enemies that differ only in controller class and id. Controller must have a bullet
// and a spawnPos field, and since the id cannot be derived from the class, the caller has to pass
// the matching pair.
template <typename Controller>
void BuildBombGoblin(GameObject& root, int32_t id) {
    Numbers n;
    n.id = id;
    n.attackType = 1;
    n.pattern = 2;
    n.moveSpeed = 2.0f;
    n.attackRange = 8.0f;
    n.attackSpeed = 1.5f;
    // Both kinds play the "GoblinMagic" clips, so both controllers need an "Attack" handler
    // registered under that name.
    const Body b = MakeBody<EnemyStatus>(root, n, Motion::Walker, "GoblinMagic");
    auto* c = Wire<Controller>(root, b);
    c->bullet = Load("Enemy/Bullet/Bomb");
    c->spawnPos = Point(root, "Hand", Vector3(0.3f, 1.4f, 0.3f));
}

void BuildSprout(GameObject& root) {
    Numbers n;
    n.id = kSproutId;
    n.attackType = 1;
    n.moveSpeed = 0.0f;
    n.attackRange = 9.0f;
    n.attackSpeed = 1.2f;
    n.knockback = 0.0f;
    const Body b = MakeBody<EnemyStatus>(root, n, Motion::Rooted, "Plain");
    auto* c = Wire<SproutController>(root, b);
    // Both slots hold the same straight bullet, so the choice of index makes no difference to what
    // this enemy fires. The list below goes from the middle outwards: its first three yaws are 0,
    // -30 and 30, and all five span 120 degrees.
    c->bullets = {Load("Enemy/Bullet/TempBullet"), Load("Enemy/Bullet/TempBullet")};
    for (const float yaw : {0.0f, -30.0f, 30.0f, -60.0f, 60.0f})
        c->spawns.push_back(
            Point(root, "Spawn" + std::to_string(static_cast<int32_t>(yaw)), Vector3(0.0f, 0.8f, 0.4f), yaw));
    // The plants it calls: another sprout or a treant.
    c->monsters = {Load("Stage/Enemy/" + std::to_string(kSproutId)),
                   Load("Stage/Enemy/" + std::to_string(kTreantId))};
}

// The slime tree: a splitting root (node 0) and two plain children (nodes 1 and 2), which die the ordinary
// way. The stage lists all three, so the room counts each death.
void BuildSlimeTree(GameObject& root) {
    // The template root carries only the Split, with no status or controller of its own. The three
    // slimes are siblings beneath it, so a child's position and scale do not depend on node 0.
    auto* split = root.AddComponent<Split>();
    for (int32_t i = 0; i < 3; ++i) {
        GameObject* node = GameObject::Create("Slime" + std::to_string(i), root.transform());
        Numbers n;
        n.id = kSlimeId;
        n.moveSpeed = i == 0 ? 2.5f : 3.0f;
        n.attackRange = 1.0f;
        // Declared outside the branches because both fill it and the shared Wire call after them
        // needs the result.
        Body b;
        if (i == 0) {
            b = MakeBody<SlimeSplitStatus>(*node, n, Motion::Walker, "Plain", 0.5f);
            // The cast holds only because MakeBody was called with SlimeSplitStatus one line
            // earlier. Change one and the other has to follow.
            auto* splitting = static_cast<SlimeSplitStatus*>(b.status);
            splitting->idx = 0;
            splitting->splitManager = split;
            split->parent = b.status;
        } else {
            b = MakeBody<EnemyStatus>(*node, n, Motion::Walker, "Plain", 0.35f);
            // Set on the two children only; node 0 keeps the default.
            b.status->canDropSplit = true;
            // Applied relative to the template root, on top of the smaller radius of 0.35 that the
            // children already have.
            node->transform()->SetLocalScale(Vector3(0.7f, 0.7f, 0.7f));
            // The slots start at 0 while the child nodes start at 1: node 1 goes to slot 0 and
            // node 2 to slot 1.
            split->children[static_cast<size_t>(i - 1)] = b.status;
        }
        Wire<SlimeController>(*node, b);
        // Pushed in loop order, so the position in the list equals the node number, and entry 0 is
        // the root slime with idx 0.
        split->gameObjects.push_back(node);
        // Comes last, once the node is wired and listed. Only node 0 starts active; the children
        // stay off until something switches them on.
        if (i != 0) node->SetActive(false);
    }
}

// ---- bosses ----

void AddBossDash(GameObject& root, EnemyStatus* status) {
    // Puts the dash hit box on a child object, so it is separate from the capsule on the boss's
    // body. The status passed in has to belong to the same boss, since the dash keeps a pointer to
    // it.
    GameObject* box = GameObject::Create("BossDash", root.transform());
    // Half the box height, so the box reaches from the boss's origin up to 1.6: 0.8 - 1.6 / 2 = 0.
    box->transform()->SetLocalPosition(Vector3(0.0f, 0.8f, 0.0f));
    auto* collider = box->AddComponent<engine::BoxCollider>();
    collider->size = Vector3(1.6f, 1.6f, 1.6f);
    // A trigger reports overlaps without pushing, so the box does not shove what it touches during
    // a dash.
    collider->isTrigger = true;
    auto* dash = box->AddComponent<BossDash>();
    dash->myStatus = status;
    dash->weaponCollider = collider;
}

void BuildArcherBoss(GameObject& root) {
    const Body b =
        MakeBody<EnemyStatus>(root, BossNumbers(kArcherBossId), Motion::Rooted, "ArcherBoss", 0.8f);
    auto* c = Wire<ArcherBossController>(root, b);
    // Set before the loop, which hangs all seven warning lines under this point.
    c->spawnPos = Point(root, "SpawnPos", Vector3(0.0f, 1.0f, 0.8f));
    c->bullet = ReflectArrow();
    // The fan: the middle line first, then pairs further out, so that the first n lines are symmetric.
    const float yaws[] = {0.0f, -15.0f, 15.0f, -30.0f, 30.0f, -45.0f, 45.0f};
    // The bound 7 has to match the number of yaws above. Steps are 15 degrees, so the first three
    // lines cover -15 to 15, the first five -30 to 30, and all seven -45 to 45.
    for (size_t i = 0; i < 7; ++i)
        c->warnningLines.push_back(Line(c->spawnPos.get(), "WarningLine" + std::to_string(i), yaws[i]));
}

void BuildBatBoss(GameObject& root) {
    // Starts from the shared boss values and then overrides two of them. The overrides must come
    // before MakeBody, which takes the numbers as they stand at that point.
    Numbers n = BossNumbers(kBatBossId);
    n.attackType = 0;
    n.moveSpeed = 4.0f;
    const Body b = MakeBody<EnemyStatus>(root, n, Motion::Flyer, "Plain", 0.8f);
    auto* c = Wire<BatBossController>(root, b);
    c->trailMaker = Load("Enemy/Ch1/TrailMaker");
    c->waveTemplate = Wave();
    // Needs the body to exist already, as it hands the boss's status to the dash box.
    AddBossDash(root, b.status);
}

void BuildDryadBoss(GameObject& root) {
    const Body b = MakeBody<EnemyStatus>(root, BossNumbers(kDryadBossId), Motion::Rooted, "DryadBoss", 0.9f);
    auto* c = Wire<DryadBossController>(root, b);
    c->spawnPos = Point(root, "SpawnPos", Vector3(0.0f, 1.0f, 0.9f));
    c->slowBullet = Load("Enemy/Bullet/TempBullet");
    c->dirChangeTemplate = Load("Enemy/Bullet/DirChangeBullet");
    // The same two plants that the sprout calls, found through the "Stage/Enemy/" path that
    // RegisterEnemy gives them.
    c->monsters = {Load("Stage/Enemy/" + std::to_string(kSproutId)),
                   Load("Stage/Enemy/" + std::to_string(kTreantId))};
    c->warningCircle = Part(root, "WarningCircle", false);
    // The root lives beside the boss, in the room, so that it can rise anywhere.
    GameObject* rootObject = GameObject::Create("DryadRoot", root.transform());
    auto* trigger = rootObject->AddComponent<engine::CapsuleCollider>();
    trigger->radius = 0.8f;
    trigger->height = 12.0f;
    // Half the height, so the tall capsule starts at the root object's own origin and reaches 12
    // upwards: 6 - 12 / 2 = 0.
    trigger->center = Vector3(0.0f, 6.0f, 0.0f);
    trigger->isTrigger = true;
    auto* body = rootObject->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so the root moves only when code moves it and does not fall
    // or react to hits.
    body->isKinematic = true;
    body->useGravity = false;
    c->dryadRoot = rootObject->AddComponent<DryadRoot>();
    // Switched off after all its components are in place. The controller keeps the pointer to the
    // DryadRoot, through which it can still reach the inactive object.
    rootObject->SetActive(false);
}

void BuildGoblinMagicBoss(GameObject& root) {
    Numbers n = BossNumbers(kGoblinMagicBossId);
    n.moveSpeed = 2.5f;
    n.attackRange = 12.0f;
    const Body b = MakeBody<EnemyStatus>(root, n, Motion::Walker, "GoblinMagicBoss", 0.8f);
    auto* c = Wire<GoblinMagicBossController>(root, b);
    c->spawnPos = Point(root, "Hand", Vector3(0.3f, 1.4f, 0.6f));
    c->bullet = Load("Enemy/Bullet/Bomb");
    // This path is registered in RegisterRosterProjectiles, unlike the bomb above, which comes
    // from outside the "Enemy/Ch1/" group.
    c->reflectTemplate = Load("Enemy/Ch1/GoblinMagicReflectBullet");
    c->shield = Part(root, "Shield", false);
    c->fireWall = Part(root, "FireWall", false);
    c->fireWallWarnig = Part(root, "FireWallWarning", false);
}

// The split boss: a tree of fifteen pieces, each half again smaller than its parent; pieces 0 to 6 split,
// the eight smallest die the ordinary way.
void BuildSplitBoss(GameObject& root) {
    // As with the slime, the root object carries only the Split and all pieces are siblings under
    // it, so their scales do not multiply down the tree.
    auto* split = root.AddComponent<Split>();
    for (int32_t i = 0; i < 15; ++i) {
        // Maps the index to its row: 0 is the first, 1 and 2 the second, 3 to 6 the third, 7 to 14
        // the last, which gives 1 + 2 + 4 + 8 = 15 pieces.
        const int32_t depth = i == 0 ? 0 : i < 3 ? 1 : i < 7 ? 2 : 3;
        const float scale = depth == 0 ? 1.0f : depth == 1 ? 0.75f : depth == 2 ? 0.55f : 0.4f;
        GameObject* node = GameObject::Create("Piece" + std::to_string(i), root.transform());
        node->transform()->SetLocalScale(Vector3(scale, scale, scale));
        Numbers n = BossNumbers(kSplitBossId);
        n.enemyType = 2;
        n.attackType = 0;
        // Each row is one faster than the row above, from 3 for the whole boss to 6 for the
        // smallest pieces.
        n.moveSpeed = 3.0f + static_cast<float>(depth);
        n.attackRange = 1.0f;
        // Health halves with each row: 3000, 1500, 750, 375. As the number of pieces doubles at
        // the same time, every complete row adds up to 3000, for example 8 * 375. The divisions
        // come out even, so nothing is lost to rounding.
        n.hp = 3000 / (1 << depth);
        const Body b = MakeBody<SplitBossStatus>(*node, n, Motion::Flyer, "Plain", 0.8f);
        auto* status = static_cast<SplitBossStatus*>(b.status);
        // Matches the piece's position in split->gameObjects, because the pieces are pushed in the
        // same order. Reordering the loop would break that link.
        status->idx = i;
        status->splitManager = split;
        auto* c = Wire<SplitBossController>(*node, b);
        c->collider = b.capsule;
        c->warningCircle = Part(*node, "WarningCircle", false);
        c->myShadow = Part(*node, "Shadow", true);
        c->jumpEffect = Part(*node, "JumpEffect", false);
        if (i == 0) split->parent = b.status;
        // Split gets direct pointers to the first piece and its two children only. The deeper
        // pieces are reachable through gameObjects.
        if (i == 1 || i == 2) split->children[static_cast<size_t>(i - 1)] = b.status;
        split->gameObjects.push_back(node);
        if (i != 0) node->SetActive(false);
    }
}

void RegisterRosterProjectiles() {
    engine::RegisterTemplate("Enemy/Ch1/TrailMaker", [](GameObject& root) {
        // Puts the object on the enemy bullet layer, as the reflect bullet below does.
        root.layer = kEnemyBulletLayer;
        auto* body = root.AddComponent<engine::Rigidbody>();
        // Kinematic with a trigger collider: physics does not steer the trail maker, and it passes
        // through what it overlaps.
        body->isKinematic = true;
        body->useGravity = false;
        auto* sphere = root.AddComponent<engine::SphereCollider>();
        sphere->radius = 0.2f;
        sphere->isTrigger = true;
        auto* trail = root.AddComponent<TrailMaker>();
        trail->rigidbody = body;
    });
    // An empty object, registered so that the path resolves when the reflect bullet below loads it
    // as its explosion effect.
    engine::RegisterTemplate("Enemy/Ch1/FireballBlast", [](GameObject&) {});
    engine::RegisterTemplate("Enemy/Ch1/GoblinMagicReflectBullet", [](GameObject& root) {
        root.layer = kEnemyBulletLayer;
        auto* body = root.AddComponent<engine::Rigidbody>();
        // Not kinematic, so physics moves the ball by its velocity, while gravity stays off and
        // does not bend its path. Unlike the trail maker, its collider is not made a trigger here.
        body->isKinematic = false;
        body->useGravity = false;
        auto* sphere = root.AddComponent<engine::SphereCollider>();
        sphere->radius = 0.3f;
        auto* ball = root.AddComponent<GoblinMagicReflectBullet>();
        ball->myRigidbody = body;
        ball->bulletCollider = sphere;
        ball->bulletEffect = Part(root, "BulletEffect", true);
        ball->hitEffect = Part(root, "HitEffect", false);
        ball->shadow = Part(root, "Shadow", true);
        ball->explosionEffect = engine::Resources::LoadPrefab("Enemy/Ch1/FireballBlast");
    });
}

// Takes a plain function pointer, so a builder may be a function or a lambda without captures. The
// id becomes part of the path: the sprout and the dryad boss compose the same string to load the
// plants they call.
void RegisterEnemy(int32_t id, void (*build)(GameObject&)) {
    engine::RegisterTemplate("Stage/Enemy/" + std::to_string(id), build);
}

}  // namespace

void RegisterChapter1Templates() {
    RegisterChapter1AnimationEvents();
    RegisterRosterProjectiles();
    RegisterEnemy(kGoblinMeleeId, BuildGoblinMelee);
    RegisterEnemy(kSlimeId, BuildSlimeTree);
    RegisterEnemy(kGoblinArcherId, BuildGoblinArcher);
    RegisterEnemy(kBatId, BuildBat);
    RegisterEnemy(kStingId, BuildSting);
    RegisterEnemy(kTreantId, BuildTreant);
    RegisterEnemy(kGoblinStoneId, BuildGoblinStone);
    // BuildBombGoblin takes an id besides the root, which does not fit the builder signature, so a
    // small lambda fixes the id for each of the two controllers.
    RegisterEnemy(kGoblinMagicId,
                  [](GameObject& root) { BuildBombGoblin<GoblinMagicController>(root, kGoblinMagicId); });
    RegisterEnemy(kBombRemainArcherId, [](GameObject& root) {
        BuildBombGoblin<BombRemainArcherController>(root, kBombRemainArcherId);
    });
    RegisterEnemy(kSproutId, BuildSprout);
    // Bosses go through RegisterBossRoom and not RegisterEnemy, so this function gives them no
    // "Stage/Enemy/" path of their own.
    parts::RegisterBossRoom(0, 0, BuildArcherBoss, 2.0f);
    parts::RegisterBossRoom(0, 1, BuildBatBoss, 2.0f);
    parts::RegisterBossRoom(0, 2, BuildDryadBoss, 2.0f);
    parts::RegisterBossRoom(0, 3, BuildGoblinMagicBoss, 2.0f);
    parts::RegisterBossRoom(0, 4, BuildSplitBoss, 2.0f);
}

}  // namespace content::enemies
