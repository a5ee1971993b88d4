/*
 * Builds the tiger raid's content in code: its projectiles, the boss, and an arena with walls, a
 * pillar, an obstacle and two ultimates. The projectiles are registered under string paths first,
 * and the boss and the arena objects load them from there. The arena builder creates the boss
 * before the ultimates, because each ultimate needs the controller and the controller in turn gets
 * a pointer to each ultimate. The clips drive the fight by naming the controller's handlers at set
 * times.
 */
#include "content/enemies/raid_tiger_templates.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/enemies/projectile_templates.h"
#include "content/enemies/roster_animators.h"
#include "content/enemies/roster_parts.h"
#include "content/stage/stage_templates.h"
#include "engine/animation/animation_clip_info.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/raid/tiger_boss_afterimage_bullet.h"
#include "game/enemies/raid/tiger_boss_afterimage_ultimate.h"
#include "game/enemies/raid/tiger_boss_controller.h"
#include "game/enemies/raid/tiger_boss_obstacle.h"
#include "game/enemies/raid/tiger_boss_reflect_bullet.h"
#include "game/enemies/raid/tiger_boss_status.h"
#include "game/enemies/raid/tiger_boss_trace_bullet.h"
#include "game/enemies/raid/tiger_boss_ultimate.h"

namespace content::enemies {

namespace {

using engine::AnimatorCondition;
using engine::GameObject;
using engine::Vector3;
using parts::Part;
using parts::Point;

using animators::Clip;

// The tiger's clips: each attack trigger enters its clip from any state, and the clip calls the pattern's
// steps and, at its end, the end of the attack. The afterimage ultimate's clip only starts the volleys; the
// ultimate itself ends it through "EndAfterimageUltimate".
const std::vector<Clip>& TigerClips() {
    // Event times count from the clip's start and are not fractions of its length: "DashAttack" is
    // 1.2 long and ends its attack at 1.15. "Stun", "EndStun" and "EndFinalAttack" have no events,
    // so no handler is told when they finish. "Ultimate" has no "EndAttackAni" either; the handler
    // "EndUltimate" is called from the separate clip of that name.
    static const std::vector<Clip> clips = {
        {"NormalAttack", 1.0f, {{0.4f, "NormalAttack"}, {0.95f, "EndAttackAni"}}},
        {"JumpAttack",
         1.2f,
         {{0.2f, "StartJumpAttack"}, {0.6f, "ReflectBulletAttack"}, {1.15f, "EndAttackAni"}}},
        {"DashAttack", 1.2f, {{0.2f, "StartDashAttack"}, {1.15f, "EndAttackAni"}}},
        {"TraceAttack", 1.0f, {{0.4f, "TraceAttack"}, {0.95f, "EndAttackAni"}}},
        {"Ultimate", 1.0f, {{0.3f, "UltimateAttack"}, {0.9f, "EndUltimateEffect"}}},
        {"EndUltimate", 0.5f, {{0.45f, "EndUltimate"}}},
        {"BreatheAttack",
         2.0f,
         {{0.3f, "StartBreatheAttack"}, {1.6f, "EndBreathAttack"}, {1.95f, "EndAttackAni"}}},
        {"AfterimageUltimate", 1.0f, {{0.5f, "StartAfterimageUltimate"}}},
        {"EndAfterimageUltimate",
         1.0f,
         {{0.3f, "EndAfterimageUltimateEndAttack"}, {0.9f, "EndAfterimageUltimate"}}},
        {"Rage", 1.5f, {{0.5f, "StartRange"}, {1.45f, "EndAttackAni"}}},
        {"Stun", 5.0f, {}},
        {"EndStun", 0.5f, {}},
        {"FinalAttack", 2.0f, {{1.0f, "FinalAttack"}, {1.9f, "EndFinalAttackAni"}}},
        {"EndFinalAttack", 0.5f, {}},
    };
    return clips;
}

// The controller is made on the first call and shared by each tiger built later. It is const, so
// per-boss state belongs in the boss's own components.
std::shared_ptr<const engine::AnimatorController> TigerAnimator() {
    static const std::shared_ptr<const engine::AnimatorController> made =
        animators::TriggerClipAnimator("TigerBoss", TigerClips());
    return made;
}

// Registers the handlers that the clip events name. It is called before the stage is registered,
// so no tiger's clip can run ahead of it.
void RegisterTigerEvents() {
    TigerBossController::RegisterAnimationEvents();
}

// The arena: x from -13.5 to 13.5, z from -9 to 24; nine tiles of 9 by 11 units in three rows.
constexpr float kArenaHalfX = 13.5f;
// The walls follow these limits, but the tile grid, the diagonal points, the pillar, the obstacle
// and the boss's place are separate numbers that fit this size and must be changed along with
// them.
constexpr float kArenaMinZ = -9.0f;
constexpr float kArenaMaxZ = 24.0f;

// Gives the centre of a tile, counting three to a row from the corner with the lowest x and z.
// Tile 5 has column 2 and row 1, so its centre is x = -9 + 18 = 9 and z = -3.5 + 11 = 7.5. With
// tiles 9 wide and 11 deep, indices 0 to 8 fill the arena exactly; a higher index lands outside
// it.
Vector3 TileCentre(int32_t idx) {
    return Vector3(-9.0f + 9.0f * static_cast<float>(idx % 3), 0.0f,
                   -3.5f + 11.0f * static_cast<float>(idx / 3));
}

// Adds a solid, wall-marked box centred at the given local position, so the height passed in is
// half the wall's own.
void Wall(GameObject& root, const std::string& name, const Vector3& at, const Vector3& size) {
    GameObject* wall = GameObject::Create(name, root.transform());
    wall->transform()->SetLocalPosition(at);
    stage::MarkAsWall(*wall);
    auto* box = wall->AddComponent<engine::BoxCollider>();
    box->size = size;
}

// Registers the tiger's shots and the explosion effect. The effect comes before the reflect
// bullet, whose builder loads it by path.
void RegisterProjectiles() {
    engine::RegisterTemplate("Raid/Tiger/ExplosionEffect", [](GameObject& root) { root.SetActive(true); });
    engine::RegisterTemplate("Raid/Tiger/ReflectBullet", [](GameObject& root) {
        root.layer = kEnemyBulletLayer;
        auto* body = root.AddComponent<engine::Rigidbody>();
        // Unlike the trigger shots below, this ball has a dynamic body, and its sphere is not made
        // a trigger. Physics therefore produces real collisions for it against solid boxes such as
        // the walls and the pillar. Making it kinematic or a trigger would take those away.
        body->isKinematic = false;
        body->useGravity = false;
        auto* sphere = root.AddComponent<engine::SphereCollider>();
        sphere->radius = 0.4f;
        auto* ball = root.AddComponent<TigerBossReflectBullet>();
        ball->myRigidbody = body;
        ball->bulletCollider = sphere;
        ball->bulletEffect = Part(root, "BulletEffect", true);
        ball->shadow = Part(root, "Shadow", true);
        ball->explosionEffect = engine::Resources::LoadPrefab("Raid/Tiger/ExplosionEffect");
    });
    // The trace bullet has no body or collider here, so it cannot be hit or report a touch through
    // physics as built.
    engine::RegisterTemplate("Raid/Tiger/TraceBullet", [](GameObject& root) {
        auto* marker = root.AddComponent<TigerBossTraceBullet>();
        marker->warningCircle = Part(root, "WarningCircle", false);
        marker->attackEffect = Part(root, "AttackEffect", false);
        marker->bulletEffect = Part(root, "BulletEffect", true);
        marker->destroyEffect = Part(root, "DestroyEffect", false);
    });
    engine::RegisterTemplate("Raid/Tiger/AfterimageBullet", [](GameObject& root) {
        root.layer = kEnemyBulletLayer;
        auto* body = root.AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        auto* box = root.AddComponent<engine::BoxCollider>();
        // The box is 2 units high and its centre is raised by 1, so it spans 0 to 2 above the
        // object's origin. Along the flight axis it reaches 1.5 units to the front and to the
        // back.
        box->size = Vector3(2.0f, 2.0f, 3.0f);
        box->center = Vector3(0.0f, 1.0f, 0.0f);
        box->isTrigger = true;
        auto* charge = root.AddComponent<TigerBossAfterimageBullet>();
        charge->myRigidbody = body;
        charge->warningLine = Part(root, "WarningLine", false);
    });
    // The obstacle's shot: a plain enemy bullet.
    engine::RegisterTemplate("Raid/Tiger/ElecBullet", [](GameObject& root) {
        root.layer = kEnemyBulletLayer;
        auto* body = root.AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        auto* sphere = root.AddComponent<engine::SphereCollider>();
        sphere->radius = 0.3f;
        sphere->isTrigger = true;
        auto* bullet = root.AddComponent<TempBullet>();
        bullet->myRigidbody = body;
        bullet->bulletCollider = sphere;
        bullet->soundType = 99;
    });
}

// Puts the tiger's status, body, controller and effects on `root`. The two ultimates are not set
// here, because they belong to the arena; BuildArena fills them in afterwards, and a tiger built
// by this function alone lacks them.
void BuildTiger(GameObject& root) {
    parts::Numbers n = parts::BossNumbers(kTigerBossId);
    n.attackType = 0;
    n.damage = 500;
    n.hp = 100000000;
    // The status type given here is what makes the static_cast below valid, so the two must name
    // the same class.
    const parts::Body b =
        parts::MakeBody<TigerBossStatus>(root, n, parts::Motion::Flyer, TigerAnimator(), 1.2f);
    auto* c = parts::Wire<TigerBossController>(root, b);
    auto* status = static_cast<TigerBossStatus*>(b.status);
    status->tigerBossController = c;
    status->isSimple = true;
    // The capsules are collected after MakeBody has set up the object, and from the boss's own
    // object, not from its children. If there are none, the list stays empty.
    for (engine::CapsuleCollider* capsule : root.GetComponents<engine::CapsuleCollider>())
        c->myColliders.push_back(capsule);
    c->reflectBulletPrefab = engine::Resources::LoadPrefab("Raid/Tiger/ReflectBullet");
    // The three points form a fan: one shot straight ahead and one turned 35 degrees outward on
    // either side, 70 degrees between the outer two.
    c->reflectBulletSpawnPos = {Point(root, "ReflectPos0", Vector3(0.0f, 1.0f, 2.0f), 0.0f),
                                Point(root, "ReflectPos1", Vector3(-1.0f, 1.0f, 1.8f), -35.0f),
                                Point(root, "ReflectPos2", Vector3(1.0f, 1.0f, 1.8f), 35.0f)};
    c->traceBulletPrefab = engine::Resources::LoadPrefab("Raid/Tiger/TraceBullet");
    c->breatheEffect = Part(root, "BreatheEffect", false);
    c->breatheWarning = Part(root, "BreatheWarning", false);
    c->breatheCalcTransform = Point(root, "BreatheOrigin", Vector3(0.0f, 0.0f, 1.0f));
    c->warningCircle = Part(root, "WarningCircle", false);
    c->finalAttackEffects = {Part(root, "FinalAttackEffect0", false),
                             Part(root, "FinalAttackEffect1", false)};
    c->normalAttackWarning = Part(root, "NormalAttackWarning", false);
    c->normalAttackEffect = Part(root, "NormalAttackEffect", false);
    c->jumpEffect = Part(root, "JumpEffect", false);
    c->dashEffect = Part(root, "DashEffect", false);
    c->startRageEffect = Part(root, "StartRageEffect", false);
    c->endRageEffect = Part(root, "EndRageEffect", false);
}

// Builds the arena in an order that its references depend on: the boss first, then the ultimates
// that point at its controller, and the enemy list last.
void BuildArena(GameObject& root) {
    auto* info = root.AddComponent<StageInfo>();
    info->size = 1;
    info->stageIdx = 1;
    // Walls on the wall layer, tagged "Wall", around the arena.
    const float width = 2.0f * kArenaHalfX, depth = kArenaMaxZ - kArenaMinZ,
                midZ = (kArenaMaxZ + kArenaMinZ) / 2;
    Wall(root, "WallNorth", Vector3(0.0f, 1.5f, kArenaMaxZ + 0.5f), Vector3(width + 2.0f, 3.0f, 1.0f));
    Wall(root, "WallSouth", Vector3(0.0f, 1.5f, kArenaMinZ - 0.5f), Vector3(width + 2.0f, 3.0f, 1.0f));
    // The side walls are centred at x = -14 and 14 and are 1 unit thick, so their inner faces lie
    // at the limits of 13.5. They are 33 units long, and the wider north and south walls close the
    // corners.
    Wall(root, "WallWest", Vector3(-kArenaHalfX - 0.5f, 1.5f, midZ), Vector3(1.0f, 3.0f, depth));
    Wall(root, "WallEast", Vector3(kArenaHalfX + 0.5f, 1.5f, midZ), Vector3(1.0f, 3.0f, depth));
    // The lightning pillar that turns reflect bullets toward the hero, by its exact name.
    GameObject* pillar = GameObject::Create(TigerBossReflectBullet::kPillarName, root.transform());
    pillar->transform()->SetLocalPosition(Vector3(-9.0f, 1.5f, 8.0f));
    pillar->layer = stage::kObstacleLayer;
    auto* pillarBox = pillar->AddComponent<engine::BoxCollider>();
    // The pillar's box is solid and stands from the ground to y = 3, covering x from -9.6 to -8.4.
    // The obstacle is its counterpart at x = 9.
    pillarBox->size = Vector3(1.2f, 3.0f, 1.2f);
    // An obstacle that fires electric bullets when the arena triggers it.
    GameObject* obstacle = GameObject::Create("TigerBossObstacle", root.transform());
    obstacle->transform()->SetLocalPosition(Vector3(9.0f, 0.0f, 8.0f));
    auto* elec = obstacle->AddComponent<TigerBossObstacle>();
    elec->elecBullet = engine::Resources::LoadPrefab("Raid/Tiger/ElecBullet");

    GameObject* boss = GameObject::Create("TigerBoss", root.transform());
    boss->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 15.0f));
    boss->transform()->SetLocalEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
    BuildTiger(*boss);
    // The controller exists only once BuildTiger has run, and both ultimates below store this
    // pointer.
    auto* c = boss->GetComponent<TigerBossController>();

    // The electric floor: nine tiles with their warnings and electricity.
    GameObject* floor = GameObject::Create("TigerBossUltimate", root.transform());
    // The object is switched off before the component is added, so its controller and tile arrays
    // are filled before it is first activated. It hangs under the arena and not under the boss, so
    // the tiles stay in place as the tiger moves.
    floor->SetActive(false);
    auto* ultimate = floor->AddComponent<TigerBossUltimate>();
    ultimate->tigerBossController = c;
    for (int32_t i = 0; i < TigerBossUltimate::kTiles; ++i) {
        GameObject* warning = GameObject::Create("Warning" + std::to_string(i), floor->transform());
        warning->transform()->SetLocalPosition(TileCentre(i));
        // Each tile's warning and effect carry their own inactive flag, so switching on the parent
        // shows nothing until a tile is switched on by itself.
        warning->SetActive(false);
        GameObject* effect = GameObject::Create("Elec" + std::to_string(i), floor->transform());
        effect->transform()->SetLocalPosition(TileCentre(i));
        effect->SetActive(false);
        // One index leads to the warning and the effect of the same tile, as both were placed with
        // the same TileCentre call.
        ultimate->warningMarks[static_cast<size_t>(i)] = warning;
        ultimate->elecEffects[static_cast<size_t>(i)] = effect;
    }
    c->bossUltimate = ultimate;

    // The afterimage ultimate with its four diagonal points, each facing across the arena.
    GameObject* afterimage = GameObject::Create("TigerBossAfterimageUltimate", root.transform());
    afterimage->SetActive(false);
    auto* volleys = afterimage->AddComponent<TigerBossAfterimageUltimate>();
    volleys->tigerBossController = c;
    volleys->bulletPrefab = engine::Resources::LoadPrefab("Raid/Tiger/AfterimageBullet");
    // The points lie outside the walls, centred on the arena: x is 20 to either side of 0, and z =
    // 35 and -20 average to 7.5, the arena's middle. Points 0 and 3 face each other, as do 1 and
    // 2, so a straight charge from one passes over the middle toward its opposite.
    const Vector3 corners[4] = {
        {-20.0f, 0.1f, 35.0f}, {20.0f, 0.1f, 35.0f}, {-20.0f, 0.1f, -20.0f}, {20.0f, 0.1f, -20.0f}};
    for (int32_t i = 0; i < 4; ++i) {
        GameObject* point = GameObject::Create("Diagonal" + std::to_string(i), afterimage->transform());
        point->transform()->SetLocalPosition(corners[i]);
        // The target has the same height as the points, 0.1, so they turn without tilting up or
        // down and a charge along their facing stays level.
        point->transform()->LookAt(Vector3(0.0f, 0.1f, 7.5f));
        volleys->diagonalTransforms[static_cast<size_t>(i)] = point->transform();
    }
    c->afterimageUltimate = volleys;

    // This runs after the boss is complete, as the search finds the status that BuildTiger added.
    // The count is read from the filled list, so it cannot differ from it here.
    for (EnemyStatus* enemy : boss->GetComponentsInChildren<EnemyStatus>(true)) info->AddEnemy(enemy);
    info->livingEnemyCount = static_cast<int32_t>(info->enemyList.size());
}

}  // namespace

// Keeps the order handlers, projectiles, stage, so that the paths an arena build loads are already
// registered.
void RegisterRaidTigerTemplates() {
    RegisterTigerEvents();
    RegisterProjectiles();
    engine::RegisterTemplate("Raid/Stage/Raid_Stage_1", BuildArena);
}

}  // namespace content::enemies
