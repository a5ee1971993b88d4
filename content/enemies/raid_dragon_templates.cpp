/*
 * Builds the dragon raid's content in code: the boss's shots, its meteor ultimate with the
 * marbles, and the arena with the dragon in it. Builders are registered under string paths, and
 * the boss builder fetches the shots by those paths and hands them to the controller. A
 * DragonVariant supplies the status, controller, breath traps, ultimate and HP, so different
 * dragons can share one arena. The order matters: the status is added before the controller, and
 * the controller exists before the breath volumes, which add their damage setters to it. Animation
 * clips then drive the attacks by naming handlers at set times.
 */
#include "content/enemies/raid_dragon_templates.h"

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
#include "game/battle_core/rotator.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/trail_maker.h"
#include "game/enemies/projectiles/dragon_boss_bullet.h"
#include "game/enemies/projectiles/dragon_boss_circle_guided_bullet.h"
#include "game/enemies/projectiles/dragon_boss_curve_bullet.h"
#include "game/enemies/projectiles/dragon_boss_expand_bullet.h"
#include "game/enemies/projectiles/dragon_boss_return_bullet.h"
#include "game/enemies/projectiles/dragon_boss_return_bullet_child.h"
#include "game/enemies/projectiles/dragon_boss_sword_bullet.h"
#include "game/enemies/projectiles/dragon_wind_bullet.h"
#include "game/enemies/projectiles/meteor_bullet.h"
#include "game/enemies/raid/dragon_boss_controller.h"
#include "game/enemies/raid/dragon_boss_marble.h"
#include "game/enemies/raid/dragon_boss_meteor_ultimate.h"
#include "game/enemies/raid/dragon_boss_status.h"
#include "game/stage/objects/trap.h"

namespace content::enemies {

namespace {

using engine::AnimatorCondition;
using engine::GameObject;
using engine::Vector3;
using parts::Part;
using parts::Point;

using animators::Clip;

// The dragon's clips: each attack trigger enters its clip from any state; every attack clip but the meteor
// ultimate's ends with "EndAttackAni" (the ultimate object ends that one). The meteor clip strikes three
// times, the second and third scattered around the hero.
const std::vector<Clip>& DragonClips() {
    // An event's time counts from the clip's start in the same unit as the clip's length and is
    // not a fraction of it: "Breathe" is 3.0 long and ends its attack at 2.95. Keep closing events
    // a little before the length, so they fall inside the clip. The event names are strings the
    // compiler cannot check, so a spelling changed here must also change where the handler is
    // registered.
    static const std::vector<Clip> clips = {
        {"NormalAttack", 1.0f, {{0.45f, "NormalAttack"}, {0.95f, "EndAttackAni"}}},
        {"Meteor",
         2.6f,
         {{0.4f, "MeteorAttack"}, {0.8f, "MeteorAttack"}, {1.2f, "MeteorAttack"}, {2.55f, "EndAttackAni"}}},
        {"Breathe", 3.0f, {{0.4f, "BreatheAttakck"}, {2.6f, "EndBreatheAttack"}, {2.95f, "EndAttackAni"}}},
        {"Wind", 1.2f, {{0.5f, "WindAttack"}, {1.15f, "EndAttackAni"}}},
        {"Return", 1.2f, {{0.5f, "ReturnAttack"}, {1.15f, "EndAttackAni"}}},
        {"Sword", 1.2f, {{0.4f, "SwordAttack"}, {1.15f, "EndAttackAni"}}},
        {"BigBreathe",
         3.0f,
         {{0.3f, "BigBreatheAttakck"}, {2.5f, "EndBigBreatheAttack"}, {2.95f, "EndAttackAni"}}},
        {"MeteorUltimate", 1.5f, {{0.5f, "MeteorUltimate"}}},
        {"DragonPeer",
         2.0f,
         {{0.2f, "StartDragonPeer"}, {0.8f, "DragonPeer"}, {1.6f, "EndDragonPeer"}, {1.95f, "EndAttackAni"}}},
        {"Explosion", 1.2f, {{0.4f, "ExplosionExpandBulelt"}, {1.15f, "EndAttackAni"}}},
        {"FinalAttack",
         3.0f,
         {{0.8f, "OnFinalAttackEffect"}, {1.6f, "FinalAttack"}, {2.9f, "EndFinalAttackAni"}}},
        {"EndFinalAttack", 0.5f, {}},
    };
    // The list is a function-local static, so the returned reference stays valid for later calls
    // and the clips are built once.
    return clips;
}

// Builds the controller on the first call and hands the same one to each later caller. It is
// shared and const, so state that belongs to one dragon must not be kept in it.
std::shared_ptr<const engine::AnimatorController> DragonAnimator() {
    static const std::shared_ptr<const engine::AnimatorController> made =
        animators::TriggerClipAnimator("DragonBoss", DragonClips());
    return made;
}

// Makes the controller's handlers known by name. It runs first in the registration, so the names
// exist before a dragon's clips can fire an event.
void RegisterDragonEvents() {
    DragonBossController::RegisterAnimationEvents();
}

// The arena: x from -13.5 to 13.5, z from -9 to 24, as the tiger's.
constexpr float kArenaHalfX = 13.5f;
// The walls and the orb floor are computed from these limits, but the big-breath volumes, the
// sword lanes, the marble grid and the dragon's place are plain numbers chosen for this size.
// Changing a limit moves the walls alone, and those numbers then have to be adjusted by hand.
constexpr float kArenaMinZ = -9.0f;
constexpr float kArenaMaxZ = 24.0f;
// The dragon's volumes and marbles share the enemy bullets' layer: the hero meets them, the hero's shots
// and the enemy bullets pass through.
constexpr int32_t kVolumeLayer = kEnemyBulletLayer;

// Gives a shot its layer, a kinematic body without gravity and a trigger sphere. Physics then
// neither pushes the shot nor makes it fall, and the sphere reports overlaps instead of blocking
// what it meets. The sphere is returned for callers that store it as their collider.
engine::SphereCollider* BulletBody(GameObject& root, float radius) {
    root.layer = kEnemyBulletLayer;
    auto* rb = root.AddComponent<engine::Rigidbody>();
    rb->isKinematic = true;
    rb->useGravity = false;
    auto* sphere = root.AddComponent<engine::SphereCollider>();
    sphere->radius = radius;
    sphere->isTrigger = true;
    return sphere;
}

// Sets up the parts the flying shots share and returns the new component for the caller to finish.
// T must have the fields myRigidbody and shadow; the curve bullet is wired by hand below and gets
// no rigidbody pointer.
template <typename T>
T* Flying(GameObject& root, float radius) {
    // This has to come before the GetComponent call below, which looks up the rigidbody that
    // BulletBody adds.
    engine::SphereCollider* sphere = BulletBody(root, radius);
    T* b = root.AddComponent<T>();
    b->myRigidbody = root.GetComponent<engine::Rigidbody>();
    b->shadow = Part(root, "Shadow", true);
    (void)sphere;
    return b;
}

// Registers one builder for each projectile path. A path used inside another builder is registered
// earlier in this function, and the boss builder loads most of these paths, so renaming one means
// changing its LoadPrefab call too.
void RegisterProjectiles() {
    // The straight bullet (also the chapter bosses'): removed at once after a contact.
    engine::RegisterTemplate("Enemy/Bullet/DragonBossBullet", [](GameObject& root) {
        auto* b = Flying<DragonBossBullet>(root, 0.3f);
        b->bulletCollider = root.GetComponent<engine::SphereCollider>();
        b->bulletEffect = Part(root, "BulletEffect", true);
        b->hitEffect = Part(root, "HitEffect", false);
        b->type = 0;
        b->soundType = 0;
    });
    engine::RegisterTemplate("Enemy/Bullet/DragonBossCurveBullet", [](GameObject& root) {
        engine::SphereCollider* sphere = BulletBody(root, 0.35f);
        auto* b = root.AddComponent<DragonBossCurveBullet>();
        b->bulletCollider = sphere;
        b->bulletEffect = Part(root, "BulletEffect", true);
        b->hitEffect = Part(root, "HitEffect", false);
        b->shadow = Part(root, "Shadow", true);
    });
    // The meteor gets neither a rigidbody nor a collider here, unlike the flying shots, so no
    // physics contact comes from this object as built.
    engine::RegisterTemplate("Raid/Dragon/MeteorBullet", [](GameObject& root) {
        auto* m = root.AddComponent<MeteorBullet>();
        m->warningMark = Part(root, "WarningMark", false);
        m->bulletEffect = Part(root, "BulletEffect", false);
    });
    engine::RegisterTemplate("Raid/Dragon/ExpandBullet", [](GameObject& root) {
        auto* b = Flying<DragonBossExpandBullet>(root, 0.5f);
        b->bulletCollider = root.GetComponent<engine::SphereCollider>();
        b->bulletEffect = Part(root, "BulletEffect", true);
        b->hitEffect = Part(root, "HitEffect", false);
        b->warningMark = Part(root, "WarningMark", false);
        b->soundType = 1;
    });
    engine::RegisterTemplate("Raid/Dragon/ReturnBulletChild", [](GameObject& root) {
        auto* b = Flying<DragonBossReturnBulletChild>(root, 0.3f);
        b->bulletCollider = root.GetComponent<engine::SphereCollider>();
        b->bulletEffect = Part(root, "BulletEffect", true);
        b->hitEffect = Part(root, "HitEffect", false);
        b->soundType = 3;
    });
    engine::RegisterTemplate("Raid/Dragon/ReturnBullet", [](GameObject& root) {
        auto* b = Flying<DragonBossReturnBullet>(root, 0.6f);
        // The child's path is registered just above, so it can be resolved whenever this builder
        // runs.
        b->childBulletPrefab = engine::Resources::LoadPrefab("Raid/Dragon/ReturnBulletChild");
    });
    engine::RegisterTemplate("Raid/Dragon/SwordBullet", [](GameObject& root) {
        auto* b = Flying<DragonBossSwordBullet>(root, 0.5f);
        b->soundType = 4;
        // The warning line is a child with a kinematic body of its own, and the trail is given
        // that body rather than the bullet's, so the two can be moved separately. The line is
        // switched off once it is wired and must be activated before it shows.
        GameObject* line = GameObject::Create("WarningLine", root.transform());
        auto* body = line->AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        auto* trail = line->AddComponent<TrailMaker>();
        trail->rigidbody = body;
        line->SetActive(false);
        b->warningLine = trail;
    });
    engine::RegisterTemplate("Raid/Dragon/WindBullet", [](GameObject& root) {
        auto* b = Flying<DragonWindBullet>(root, 1.0f);
        (void)b;
    });
    engine::RegisterTemplate("Raid/Dragon/CircleGuidedBullet", [](GameObject& root) {
        auto* b = Flying<DragonBossCircleGuidedBullet>(root, 0.4f);
        // The spin turns the look, not the flight.
        b->myRotator = Part(root, "Look", true)->AddComponent<Rotator>();
    });
    engine::RegisterTemplate("Raid/Dragon/MeteorUltimate", [](GameObject& root) {
        auto* u = root.AddComponent<DragonBossMeteorUltimate>();
        u->warningMark = Part(root, "WarningMark", false);
        u->meteroEffect = Part(root, "MeteorEffect", false);
        for (int32_t i = 0; i < DragonBossMeteorUltimate::kSlots; ++i) {
            GameObject* slot = GameObject::Create("Marble" + std::to_string(i), root.transform());
            slot->layer = kVolumeLayer;
            // The slots form a grid of three columns, filled row by row from the lowest z. Slot 5
            // has 5 % 3 = 2 and 5 / 3 = 1, which puts it at x = -4.5 + 9 = 4.5 and z = -3.5 + 4.5
            // = 1. The integer division is what picks the row, so the cast must stay outside it.
            slot->transform()->SetLocalPosition(Vector3(-4.5f + 4.5f * static_cast<float>(i % 3), 0.5f,
                                                        -3.5f + 4.5f * static_cast<float>(i / 3)));
            auto* sphere = slot->AddComponent<engine::SphereCollider>();
            sphere->radius = 0.7f;
            sphere->isTrigger = true;
            auto* marble = slot->AddComponent<DragonBossMarble>();
            marble->marbleEffect = Part(*slot, "MarbleEffect", true);
            marble->getEffect = Part(*slot, "GetEffect", false);
            // Marble and ultimate point at each other. The marbles are children of the ultimate's
            // object, so they go away together with it. Slots start inactive, and the ultimate
            // reaches them through its list.
            marble->dragonBossMeteorUltimate = u;
            slot->SetActive(false);
            u->marbles.push_back(marble);
        }
    });
}

// A breath volume with its trap; the dragon gets the collider and a setter of the trap's basic damage.
engine::BoxCollider* BreathVolume(GameObject& volume, const Vector3& size, const Vector3& centre,
                                  float proportional, DragonBossController& dragon,
                                  const DragonVariant& variant) {
    volume.layer = kVolumeLayer;
    auto* box = volume.AddComponent<engine::BoxCollider>();
    box->size = size;
    box->center = centre;
    box->isTrigger = true;
    // The volume does no harm until the controller enables this collider, so it can stay in place
    // between breaths.
    box->SetEnabled(false);
    Trap* trap = variant.addTrap(volume);
    trap->boxCollider = box;
    trap->proportionalDamage = proportional;
    // The setter keeps a Ref and tests it on each call, so a call made after the trap is gone does
    // nothing. Setters are added in the order the volumes are built, which keeps their order the
    // same as the indices of breatheColliders.
    const engine::Ref<Trap> ref(trap);
    dragon.breatheTraps.push_back([ref](int32_t dmg) {
        if (ref) ref->SetDamage(dmg);
    });
    return box;
}

// Creates a solid box under the arena, marked as a wall. The position is the box's centre, so a
// wall 3 units high is placed at y = 1.5 to stand on the ground.
void Wall(GameObject& root, const std::string& name, const Vector3& at, const Vector3& size) {
    GameObject* wall = GameObject::Create(name, root.transform());
    wall->transform()->SetLocalPosition(at);
    stage::MarkAsWall(*wall);
    auto* box = wall->AddComponent<engine::BoxCollider>();
    box->size = size;
}

// Puts a complete dragon on `root`. What must follow the dragon hangs under `root`, while the
// big-breath volumes, their warning and the sword lanes hang under `arena`, so they stay put when
// the dragon turns.
void BuildDragon(GameObject& root, GameObject& arena, const DragonVariant& variant) {
    parts::Numbers n = parts::BossNumbers(kDragonBossId);
    n.attackType = 1;
    n.damage = 500;
    n.hp = variant.hp;
    // The arena is 27 by 33 units, about 42.6 from corner to corner, so with a range of 100 the
    // hero is within reach from any spot inside it.
    n.findRange = 100.0f;
    n.attackRange = 100.0f;
    n.attackSpeed = 1.5f;  // a rest of 1.5 s between attacks
    // addStatus runs while the arguments are evaluated, so the status is already on the object
    // when MakeBody starts. The controller is added afterwards from the finished body.
    const parts::Body b =
        parts::MakeBody(root, n, parts::Motion::Rooted, variant.addStatus(root), DragonAnimator(), 1.5f);
    DragonBossController* c = variant.addController(root, b);
    b.status->isSimple = true;
    c->meteorBulletPrefab = engine::Resources::LoadPrefab("Raid/Dragon/MeteorBullet");
    c->bulletPrefab = engine::Resources::LoadPrefab("Enemy/Bullet/DragonBossBullet");
    c->expandBulletPrefab = engine::Resources::LoadPrefab("Raid/Dragon/ExpandBullet");
    c->windBulletPrefab = engine::Resources::LoadPrefab("Raid/Dragon/WindBullet");
    c->returnBulletPrefab = engine::Resources::LoadPrefab("Raid/Dragon/ReturnBullet");
    c->swordBulletPrefab = engine::Resources::LoadPrefab("Raid/Dragon/SwordBullet");
    c->meteorUltimatePrefab = engine::Resources::LoadPrefab(variant.ultimatePath);
    // The muzzle above the jaw: shots dive toward the hero's chest height and on to the floor.
    c->spawnPos = Point(root, "SpawnPos", Vector3(0.0f, 3.0f, 2.5f));
    // The wind and return points across the dragon's front, facing the hero's side of the arena (the two
    // outer ones a little inward).
    c->windSpawnPositions = {Point(root, "WindPos0", Vector3(6.0f, 1.0f, 2.0f), -20.0f),
                             Point(root, "WindPos1", Vector3(0.0f, 1.0f, 2.5f), 0.0f),
                             Point(root, "WindPos2", Vector3(-6.0f, 1.0f, 2.0f), 20.0f)};
    // The breath: its effect turns toward the hero and carries volume 0 along its facing.
    GameObject* breath = Part(root, "BreatheEffect", false);
    // The dragon stands at z = 15 turned by 180 degrees, so its local +z points to the arena's
    // south. This puts the breath's origin at arena z = 13. Volume 0 starts there and reaches 14
    // units along the effect's facing, which is z = -1 when it points straight ahead.
    breath->transform()->SetLocalPosition(Vector3(0.0f, 2.0f, 2.0f));
    GameObject* bigBreath = Part(root, "BigBreatheEffect", false);
    c->breatheEffects = {breath, bigBreath};
    GameObject* volume0 = GameObject::Create("BreatheVolume0", breath->transform());
    c->breatheColliders[0] =
        BreathVolume(*volume0, Vector3(3.0f, 4.0f, 14.0f), Vector3(0.0f, 0.0f, 7.0f), 0.02f, *c, variant);
    // The big breath sweeps both sides of the arena and spares a lane down its middle.
    GameObject* volume1 = GameObject::Create("BigBreatheVolume1", arena.transform());
    // Centred at x = -7.75 and 11.5 wide, the box covers x from -13.5 to -2, and its twin covers 2
    // to 13.5. The spared lane is therefore 4 units wide, from -2 to 2. Along z, 7.5 plus or minus
    // 16.5 gives the whole arena, -9 to 24.
    volume1->transform()->SetLocalPosition(Vector3(-7.75f, 1.0f, 7.5f));
    c->breatheColliders[1] =
        BreathVolume(*volume1, Vector3(11.5f, 2.0f, 33.0f), Vector3::zero, 0.05f, *c, variant);
    GameObject* volume2 = GameObject::Create("BigBreatheVolume2", arena.transform());
    volume2->transform()->SetLocalPosition(Vector3(7.75f, 1.0f, 7.5f));
    c->breatheColliders[2] =
        BreathVolume(*volume2, Vector3(11.5f, 2.0f, 33.0f), Vector3::zero, 0.05f, *c, variant);
    c->bigBreatheWarning = Part(arena, "BigBreatheWarning", false);
    c->finalAttackEffect = Part(root, "FinalAttackEffect", false);
    // The sword lanes along the west wall, from the south to near the dragon.
    for (int32_t i = 0; i < DragonBossController::kSwordLanes; ++i) {
        GameObject* lane = GameObject::Create("SwordPos" + std::to_string(i), arena.transform());
        // Lane 0 lies at z = -6 and each next one 2.5 further north, so lane 4 is at z = 4. The
        // list keeps this order, so an index into it is also a place along the wall.
        lane->transform()->SetLocalPosition(Vector3(-10.0f, 1.0f, -6.0f + 2.5f * static_cast<float>(i)));
        c->swardSpawnPositions.push_back(lane->transform());
    }
}

// The raid's dragon: it counts the raid's damage and cannot die.
DragonVariant RaidDragon() {
    DragonVariant v;
    v.addStatus = [](GameObject& root) -> EnemyStatus* { return root.AddComponent<DragonBossStatus>(); };
    v.addController = [](GameObject& root, const parts::Body& b) -> DragonBossController* {
        auto* c = parts::Wire<DragonBossController>(root, b);
        // The cast holds because addStatus of this same variant creates a DragonBossStatus. A
        // variant that changes one of the two functions has to keep them matched.
        static_cast<DragonBossStatus*>(b.status)->dragonBossController = c;
        return c;
    };
    v.addTrap = [](GameObject& volume) -> Trap* { return volume.AddComponent<Trap>(); };
    v.ultimatePath = "Raid/Dragon/MeteorUltimate";
    // The HP is an int32_t, whose limit is 2,147,483,647, so this value can be raised about
    // twentyfold before it overflows.
    v.hp = 100000000;
    return v;
}

}  // namespace

// Builds the arena, then the dragon, then the stage's enemy list. The three functions of the
// variant are called without a check, so each must be set, since calling an empty std::function
// throws. The variant is read during the build and no reference to it is kept, so a temporary will
// do.
void BuildDragonArena(GameObject& root, const DragonVariant& variant) {
    auto* info = root.AddComponent<StageInfo>();
    info->size = 1;
    info->stageIdx = 0;
    const float width = 2.0f * kArenaHalfX, depth = kArenaMaxZ - kArenaMinZ,
                midZ = (kArenaMaxZ + kArenaMinZ) / 2;
    // The wall is 1 unit thick and centred half a unit outside the limit, so its inner face lies
    // exactly at z = 24. The 2 extra units of width, 29 instead of 27, cover the ends of the side
    // walls and close the corners.
    Wall(root, "WallNorth", Vector3(0.0f, 1.5f, kArenaMaxZ + 0.5f), Vector3(width + 2.0f, 3.0f, 1.0f));
    Wall(root, "WallSouth", Vector3(0.0f, 1.5f, kArenaMinZ - 0.5f), Vector3(width + 2.0f, 3.0f, 1.0f));
    Wall(root, "WallWest", Vector3(-kArenaHalfX - 0.5f, 1.5f, midZ), Vector3(1.0f, 3.0f, depth));
    Wall(root, "WallEast", Vector3(kArenaHalfX + 0.5f, 1.5f, midZ), Vector3(1.0f, 3.0f, depth));
    // The floor the orbs land on: a trigger just under the ground, which nothing standing meets.
    GameObject* floor = GameObject::Create("OrbFloor", root.transform());
    // The box is 1 unit high and centred at -0.55, so its top is at y = -0.05, just below what
    // stands at ground level.
    floor->transform()->SetLocalPosition(Vector3(0.0f, -0.55f, midZ));
    auto* floorBox = floor->AddComponent<engine::BoxCollider>();
    floorBox->size = Vector3(width, 1.0f, depth);
    floorBox->isTrigger = true;

    GameObject* boss = GameObject::Create("DragonBoss", root.transform());
    boss->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 15.0f));
    boss->transform()->SetLocalEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
    BuildDragon(*boss, root, variant);

    // The search must follow BuildDragon, which adds the status it looks for. The living count is
    // then taken from the list itself, so the two agree.
    for (EnemyStatus* enemy : boss->GetComponentsInChildren<EnemyStatus>(true)) info->AddEnemy(enemy);
    info->livingEnemyCount = static_cast<int32_t>(info->enemyList.size());
}

// Registers the handlers, then the projectiles, then the stage, so what a stage build loads by
// path is already known. The variant is made anew for each build, so arenas share no variant
// object.
void RegisterRaidDragonTemplates() {
    RegisterDragonEvents();
    RegisterProjectiles();
    engine::RegisterTemplate("Raid/Stage/Raid_Stage_0",
                             [](GameObject& root) { BuildDragonArena(root, RaidDragon()); });
}

}  // namespace content::enemies
