/*
 * Builds the chapter 5 enemies and bosses, the gear walls that shuttle in its rooms and the
 * decoration of its arena, and registers a builder for each. An enemy builder goes from numbers to
 * body to controller and then fills the controller's fields with child points, hit boxes, effects
 * and prefabs. Boss builders also place two gear walls in the room around the boss, so they rely
 * on the boss already having its room as parent. Gear walls are themselves templates, found by a
 * path ending in their gear type, which ties the builders to the names used in
 * RegisterChapter5Templates.
 */
#include "content/enemies/chapter5_templates.h"

#include <string>

#include "content/enemies/chapter5_animations.h"
#include "content/enemies/roster_parts.h"
#include "content/stage/room_description.h"
#include "content/stage/stage_templates.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/trail_renderer.h"
#include "game/enemies/chapters_5_6/chapter5_minions.h"
#include "game/enemies/chapters_5_6/dwarf_gun_boss_controller.h"
#include "game/enemies/chapters_5_6/dwarf_king_boss_controller.h"
#include "game/enemies/chapters_5_6/dwarf_mecha_boss_controller.h"
#include "game/enemies/chapters_5_6/dwarf_ship_boss_controller.h"
#include "game/enemies/chapters_5_6/falcon_controller.h"
#include "game/enemies/chapters_5_6/gear_wall.h"
#include "game/enemies/chapters_5_6/mecha_golem_boss_controller.h"
#include "game/enemies/framework/enemy_attack_collider.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/warning_line.h"
#include "game/foundation/components/rotator3.h"
#include "game/stage/run/map_decoration.h"

namespace content::enemies {

namespace {

using engine::GameObject;
using engine::Vector3;
using parts::Body;
using parts::Motion;
using parts::Numbers;
using parts::Part;
using parts::Point;

const engine::Prefab* Load(const std::string& path) {
    return engine::Resources::LoadPrefab(path);
}

// Every enemy here gets EnemyStatus and a timeline from Chapter5Animator. Minions other than the
// cannon keep the default radius of 0.4.
Body MakeBody(GameObject& root, const Numbers& n, Motion motion, const std::string& animation,
              float radius = 0.4f) {
    return parts::MakeBody<EnemyStatus>(root, n, motion, Chapter5Animator(animation), radius);
}

// A trigger box on its own object under `parent` with the hit volume of an attack; off until the attack.
EnemyAttackCollider* HitBox(GameObject& parent, const std::string& name, const Vector3& at,
                            const Vector3& size, engine::BoxCollider** box) {
    // As a child of `parent`, the box follows its movement and turning without further code.
    GameObject* go = GameObject::Create(name, parent.transform());
    go->transform()->SetLocalPosition(at);
    // The box has a body of its own, kinematic and without gravity, so it keeps its place under
    // the parent and does not fall or get pushed.
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    *box = go->AddComponent<engine::BoxCollider>();
    (*box)->size = size;
    (*box)->isTrigger = true;
    (*box)->SetEnabled(false);
    // The caller gets this component as the result and the collider through `box`, which is
    // written unconditionally and so must not be null.
    auto* hit = go->AddComponent<EnemyAttackCollider>();
    // Both values are starting values that a caller may change afterwards, as the mecha golem does
    // with `enemyType` for its fists.
    hit->enemyType = 0;
    hit->attackType = 0;
    return hit;
}

// ---- minions ----

void BuildCannon(GameObject& root) {
    Numbers n;
    n.id = kCannonId;
    n.attackType = 1;
    n.pattern = 2;
    n.attackRange = 12.0f;
    n.attackSpeed = 1.2f;
    n.knockback = 0.0f;
    const Body b = MakeBody(root, n, Motion::Rooted, "Cannon", 0.5f);
    auto* c = parts::Wire<CannonController>(root, b);
    engine::Transform* head = Point(root, "CannonHead", Vector3(0.0f, 1.0f, 0.0f));
    c->cannonHead = head;
    // The rotator sits on the head, so only the head and what hangs under it turn while the
    // cannon's body stands still.
    c->myRotator3 = head->gameObject()->AddComponent<Rotator3>();
    c->myRotator3->y = 0.6f;
    GameObject* headObject = head->gameObject();
    // Made under the head, not the root, so that the shots turn with it. Its position is relative
    // to the head: y 0 here is height 1 above the cannon's root.
    engine::Transform* muzzle = Point(*headObject, "Muzzle", Vector3(0.0f, 0.0f, 0.6f));
    c->spawnGameObjects = {muzzle};
    // One warning line for the one muzzle, made on the muzzle so that it points where the shot
    // will go. A second muzzle needs a second line at the same index.
    c->warnningLines = {parts::Line(muzzle, "WarningLine", 0.0f)};
    c->type = 1;
    c->bullet = Load("Enemy/Bullet/LaserBullet");
    c->fireEffect = Part(root, "FireEffect", false);
}

void BuildDwarfDrunk(GameObject& root) {
    Numbers n;
    n.id = kDwarfDrunkId;
    n.moveSpeed = 2.5f;
    n.attackRange = 2.5f;
    const Body b = MakeBody(root, n, Motion::Walker, "DwarfDrunk");
    auto* c = parts::Wire<DwarfDrunkController>(root, b);
    c->meleeAttackEffect = Part(root, "MeleeAttackEffect", false);
}

void BuildDwarfHammer(GameObject& root) {
    Numbers n;
    n.id = kDwarfHammerId;
    n.moveSpeed = 2.5f;
    // More reach than the 2.5 of the other melee minions, because this attack covers ground first:
    // its clip dashes from 0.2 s to 0.45 s and hits at 0.5 s.
    n.attackRange = 4.0f;
    const Body b = MakeBody(root, n, Motion::Walker, "DwarfHammer");
    auto* c = parts::Wire<DwarfHammerController>(root, b);
    c->meleeAttackEffect = Part(root, "MeleeAttackEffect", false);
}

void BuildMechaMini(GameObject& root) {
    Numbers n;
    n.id = kMechaMiniId;
    n.moveSpeed = 3.0f;
    n.attackRange = 2.5f;
    const Body b = MakeBody(root, n, Motion::Walker, "MechaMini");
    auto* c = parts::Wire<MechaMiniController>(root, b);
    // Filled in by HitBox, so it may be read only after that call. The controller needs both
    // results: the component for the hit and the collider to switch it on and off.
    engine::BoxCollider* box = nullptr;
    c->enemyAttackCollider =
        HitBox(root, "AttackBox", Vector3(0.0f, 0.8f, 1.0f), Vector3(1.2f, 1.2f, 1.2f), &box);
    c->attackCollider = box;
    // Two separate effect objects, whose order in the list follows the digit in their names.
    c->attackEffects = {Part(root, "AttackEffect0", false), Part(root, "AttackEffect1", false)};
}

void BuildDwarfExplorer(GameObject& root) {
    Numbers n;
    n.id = kDwarfExplorerId;
    n.attackType = 1;
    n.pattern = 2;
    n.moveSpeed = 2.0f;
    n.attackRange = 9.0f;
    n.attackSpeed = 1.2f;
    const Body b = MakeBody(root, n, Motion::Walker, "DwarfExplorer");
    auto* c = parts::Wire<DwarfExplorerController>(root, b);
    c->spawnPos = Point(root, "SpawnPos", Vector3(0.0f, 1.2f, 0.5f));
    c->bullet = Load("Enemy/Bullet/DoubleBombBullet");
    c->fireEffect = Part(root, "FireEffect", false);
    c->type = 0;
}

void BuildDwarfScout(GameObject& root) {
    Numbers n;
    n.id = kDwarfScoutId;
    n.attackType = 1;
    n.pattern = 2;
    n.moveSpeed = 2.0f;
    n.attackRange = 10.0f;
    n.attackSpeed = 1.5f;
    const Body b = MakeBody(root, n, Motion::Walker, "DwarfScout");
    auto* c = parts::Wire<DwarfScoutController>(root, b);
    c->spawnPos = Point(root, "SpawnPos", Vector3(0.0f, 1.0f, 0.6f));
    c->bullet = Load("Enemy/Bullet/TempBullet");
    c->fireEffect = Part(root, "FireEffect", false);
}

void BuildFalcon(GameObject& root) {
    Numbers n;
    n.id = kFalconId;
    n.moveSpeed = 3.0f;
    n.attackRange = 8.0f;
    // "Plain" has no clip events, so the timing of the falcon's attack cannot come from its
    // animation.
    const Body b = MakeBody(root, n, Motion::Flyer, "Plain");
    auto* c = parts::Wire<FalconController>(root, b);
    c->trailMaker = Load("Enemy/Ch1/TrailMaker");
    c->bulletPrefab = Load("Enemy/Bullet/FalconBullet");
    c->spawnPos = Point(root, "SpawnPos", Vector3(0.0f, 1.0f, 0.0f));
    c->type = 0;
}

// ---- gear walls ----

// A gear wall of `gearType` shuttling over limit pair `type`: a pivot turned so that the world moves
// the wall makes raise its tested local coordinate, and under it the wall (a box tagged "Wall").
void BuildGearWall(GameObject& root, int32_t gearType, int32_t type) {
    // Gear types 0 and 1 test local x (world -x raises it: the pivot faces back); 2 and 3 local y (world +z
    // raises it: the pivot's up axis lies along +z).
    root.transform()->SetLocalEulerAngles(gearType <= 1 ? Vector3(0.0f, 180.0f, 0.0f)
                                                        : Vector3(90.0f, 0.0f, 0.0f));
    // The wall is a child of the turned pivot, so its local position is measured along the pivot's
    // axes. Putting the component on the pivot itself would lose that turn.
    GameObject* wall = GameObject::Create("Wall", root.transform());
    stage::MarkAsWall(*wall);
    auto* box = wall->AddComponent<engine::BoxCollider>();
    // The thin side of 0.5 lies along the local axis of travel. For types 2 and 3 that is local y,
    // which the pivot lays along z, so the wall still stands 2 wide, 2 high and 0.5 deep in the
    // room.
    box->size = gearType <= 1 ? Vector3(0.5f, 2.0f, 2.0f) : Vector3(2.0f, 0.5f, 2.0f);
    auto* body = wall->AddComponent<engine::Rigidbody>();
    // Kinematic, so that only code moves the wall and nothing that runs into it can push it away.
    body->isKinematic = true;
    body->useGravity = false;
    auto* gear = wall->AddComponent<GearWall>();
    gear->isAct = true;
    gear->gearType = gearType;
    gear->type = type;
    gear->speed = 1.0f;
    gear->myAnimator = wall->AddComponent<engine::Animator>();
    // Walls share one controller, but each has its own animator and with it its own "Dir" value.
    gear->myAnimator->SetRuntimeAnimatorController(GearWallAnimator());
}

// Two gear walls along the side walls of a boss room, clear of the middle where the boss stands.
void AddGearWalls(GameObject& room, int32_t stageIndex) {
    // Chapter index 4 is chapter 5, as the count starts at zero. The walls are placed by the size
    // of this stage's room, so `stageIndex` must be the stage the boss is registered for.
    const stage::RoomDescription& desc = stage::BossRoom(4, stageIndex);
    // Half the width less 0.3, just inside the side wall. A floor 20 wide gives 9.7, and a depth
    // of 24 gives a z of 6 on the next line.
    const float x = desc.floorSize.x * 0.5f - 0.3f;
    const float z = desc.floorSize.y * 0.25f;
    // One wall that travels along x and one along z, in the variant picked by the stage: stages 0,
    // 2 and 4 get types 0 and 2, stages 1 and 3 get types 1 and 3.
    const int32_t kinds[2] = {stageIndex % 2, 2 + stageIndex % 2};
    // Diagonally opposite: one on the left in the far half, the other on the right in the near
    // half.
    const Vector3 places[2] = {Vector3(-x, 0.0f, z), Vector3(x, 0.0f, -z)};
    for (int32_t i = 0; i < 2; ++i) {
        const engine::Prefab* prefab = Load("Stage/Ch5/GearWall" + std::to_string(kinds[i]));
        // A path that yields no prefab leaves out that wall, and the room is still built.
        GameObject* made = prefab ? engine::Instantiate(*prefab, room.transform()) : nullptr;
        // Moves the pivot and leaves its rotation alone, which the wall needs for its direction of
        // travel.
        if (made) made->transform()->SetLocalPosition(places[i]);
    }
}

// The decoration of one half of the chapter's arena: the gate effects every chapter's carries (shown only
// in chapter 7) and two gear walls shuttling beside the side walls, clear of the spawn grid.
void BuildArenaDecoration(GameObject& root) {
    auto* decoration = root.AddComponent<MapDecoration>();
    for (size_t e = 0; e < 2; ++e) {
        GameObject* effect = GameObject::Create("GateEffect" + std::to_string(e), root.transform());
        // Switched off at once, so the effects stay hidden until something activates them.
        effect->SetActive(false);
        decoration->gateEffects[e] = effect;
    }
    const stage::RoomDescription& arena = stage::ChapterRoom(4);
    const float x = arena.floorSize.x * 0.5f - 0.3f;
    // Fixed at 3 from the middle in depth, where the boss rooms scale this distance with the
    // floor.
    const Vector3 places[2] = {Vector3(-x, 0.0f, 3.0f), Vector3(x, 0.0f, -3.0f)};
    for (int32_t i = 0; i < 2; ++i) {
        // The index doubles as the gear type, so the arena gets types 0 and 1, both travelling
        // along x. Boss rooms mix the two directions instead.
        const engine::Prefab* prefab = Load("Stage/Ch5/GearWall" + std::to_string(i));
        GameObject* made = prefab ? engine::Instantiate(*prefab, root.transform()) : nullptr;
        if (made) made->transform()->SetLocalPosition(places[i]);
    }
}

// ---- bosses ----

Numbers Boss(int32_t id, float attackRange) {
    // The boss's own numbers come first and the two assignments then replace its type and range,
    // so the order matters.
    Numbers n = parts::BossNumbers(id);
    n.enemyType = 1;
    n.attackRange = attackRange;
    return n;
}

// The room of a boss: its gear walls beside the boss built under it.
template <int32_t Stage>
void WithGearWalls(GameObject& boss) {
    // A boss built without a parent gets no gear walls. `Stage` is a template argument and must
    // equal the stage number in the boss's RegisterBossRoom call, or the walls are placed for
    // another room's size.
    if (engine::Transform* room = boss.transform()->parent()) AddGearWalls(*room->gameObject(), Stage);
}

void BuildDwarfGunBoss(GameObject& root) {
    const Body b = MakeBody(root, Boss(kDwarfGunBossId, 30.0f), Motion::Rooted, "DwarfGunBoss", 0.8f);
    auto* c = parts::Wire<DwarfGunBossController>(root, b);
    c->attackDelay = 1.0f;
    c->spawnGameObject = Point(root, "Muzzle", Vector3(0.0f, 1.0f, 0.8f));
    c->bullet = Load("Enemy/Bullet/TempBullet");
    c->gudedBullet = Load("Enemy/Bullet/GuidedBullet");
    c->grenadeBullet = Load("Enemy/Bullet/GrenadeBullet");
    c->fireEffects = {Part(root, "FireEffect0", false), Part(root, "FireEffect1", false)};
    WithGearWalls<0>(root);
}

void BuildDwarfKingBoss(GameObject& root) {
    // The bosses whose clips dash or leap, this one, the mecha and the golem, are built as flyers.
    // The gunner and the ship are rooted.
    const Body b = MakeBody(root, Boss(kDwarfKingBossId, 30.0f), Motion::Flyer, "DwarfKingBoss", 0.8f);
    auto* c = parts::Wire<DwarfKingBossController>(root, b);
    c->attackDelay = 1.0f;
    c->spinEffect = Part(root, "SpinEffect", false);
    c->axeBullet = Load("Enemy/Bullet/DwarfKingAxeBullet");
    c->spawnPos = Point(root, "ThrowPoint", Vector3(0.0f, 1.0f, 0.8f));
    c->skyAxeBulelt = Load("Enemy/Bullet/DwarfKingSkyAxeBullet");
    WithGearWalls<1>(root);
}

void BuildDwarfMechaBoss(GameObject& root) {
    const Body b = MakeBody(root, Boss(kDwarfMechaBossId, 30.0f), Motion::Flyer, "DwarfMechaBoss", 0.8f);
    auto* c = parts::Wire<DwarfMechaBossController>(root, b);
    c->attackDelay = 1.0f;
    c->spawnPos = Point(root, "GunMuzzle", Vector3(0.5f, 1.0f, 0.9f));
    c->slashSpawnPos = Point(root, "SlashPoint", Vector3(0.0f, 1.0f, 1.0f));
    // Bullets and slashes share one prefab, so editing that template affects both attacks.
    c->bulletPrefab = Load("Enemy/Bullet/TempBullet");
    c->slashPrefab = Load("Enemy/Bullet/TempBullet");
    c->dashEffect = Part(root, "DashEffect", false);
    c->fireEffect = Part(root, "FireEffect", false);
    WithGearWalls<2>(root);
}

void BuildDwarfShipBoss(GameObject& root) {
    const Body b = MakeBody(root, Boss(kDwarfShipBossId, 30.0f), Motion::Rooted, "DwarfShipBoss", 1.0f);
    auto* c = parts::Wire<DwarfShipBossController>(root, b);
    GameObject* rider = Part(root, "Rider", true);
    // The rider has an animator of its own, apart from the ship's, so it can play its "Attack"
    // clip while the ship's controller has nothing but "Idle" and "Die".
    c->dwarfKingAnimator = rider->AddComponent<engine::Animator>();
    c->dwarfKingAnimator->SetRuntimeAnimatorController(Chapter5Animator("DwarfShipRider"));
    // The position in this list is its meaning to the controller, so entries must not be reordered
    // or closed up. Slot 4 holds no prefab and keeps the last entry at index 5; code that reads
    // slot 4 has to expect null.
    c->bulletPrefabs = {Load("Enemy/Bullet/DwarfKingAxeBullet"),
                        Load("Enemy/Bullet/DwarfKingSkyAxeBullet"),
                        Load("Enemy/Bullet/TempBullet"),
                        Load("Enemy/Bullet/GuidedBullet"),
                        nullptr,
                        Load("Enemy/Bullet/TempBullet")};
    c->spawnPos = Point(root, "MainGun", Vector3(0.0f, 1.0f, 1.0f));
    c->spawnPos2 = Point(root, "SecondGun", Vector3(0.8f, 1.0f, 0.8f));
    // The hanging shots and axes live under the room beside the ship, not turned with its guns.
    engine::Transform* room = root.transform()->parent();
    // With no room to hold it, the container falls back to the ship's own transform, and the shots
    // then turn with the ship.
    GameObject* keeper = GameObject::Create("ShipShots", room ? room : root.transform());
    c->spawnParent = keeper;
    WithGearWalls<3>(root);
}

void BuildMechaGolemBoss(GameObject& root) {
    const Body b = MakeBody(root, Boss(kMechaGolemBossId, 30.0f), Motion::Flyer, "MechaGolemBoss", 0.8f);
    auto* c = parts::Wire<MechaGolemBossController>(root, b);
    c->attackDelay = 1.0f;
    // One pass per fist, left first. The same index i links the hit component, collider, trail,
    // effect and gun point of one side, so all of them must be filled in the same pass.
    for (int32_t i = 0; i < 2; ++i) {
        const float side = i == 0 ? -0.7f : 0.7f;
        engine::BoxCollider* box = nullptr;
        // The boxes are 1 wide around x -0.7 and +0.7, which leaves a gap of 0.4 between them. In
        // depth they reach from 0.5 to 1.9 ahead of the golem.
        EnemyAttackCollider* hit = HitBox(root, "Fist" + std::to_string(i), Vector3(side, 1.0f, 1.2f),
                                          Vector3(1.0f, 1.0f, 1.4f), &box);
        // Replaces the 0 set by HitBox with 1, the same enemy type that Boss gives the golem's
        // numbers.
        hit->enemyType = 1;
        c->enemyAttackColliders.push_back(hit);
        c->fistColliders[static_cast<size_t>(i)] = box;
        // Trail and effect hang under the fist's hit box, so they follow it if it moves. The gun
        // point below hangs under the root and does not.
        GameObject* trail = Part(*hit->gameObject(), "Trail", false);
        auto* renderer = trail->AddComponent<engine::TrailRenderer>();
        // Only the renderer is switched off here, so the trail draws nothing until it is enabled.
        renderer->SetEnabled(false);
        c->fistTrails[static_cast<size_t>(i)] = renderer;
        c->fistEffects[static_cast<size_t>(i)] = Part(*hit->gameObject(), "Effect", false);
        c->spwanPos[static_cast<size_t>(i)] =
            Point(root, "Gun" + std::to_string(i), Vector3(side, 1.2f, 0.8f));
    }
    c->bullet = Load("Enemy/Bullet/TempBullet");
    c->fireEffects = {Part(root, "GunFlame0", false), Part(root, "GunFlame1", false)};
    c->jumpAttackMark = Part(root, "JumpAttackMark", false);
    c->craterEffect = Part(root, "CraterEffect", false);
    WithGearWalls<4>(root);
}

void RegisterEnemy(int32_t id, void (*build)(GameObject&)) {
    engine::RegisterTemplate("Stage/Enemy/" + std::to_string(id), build);
}

}  // namespace

void RegisterChapter5Templates() {
    RegisterChapter5AnimationEvents();
    RegisterEnemy(kDwarfDrunkId, BuildDwarfDrunk);
    RegisterEnemy(kDwarfHammerId, BuildDwarfHammer);
    RegisterEnemy(kDwarfScoutId, BuildDwarfScout);
    RegisterEnemy(kMechaMiniId, BuildMechaMini);
    RegisterEnemy(kDwarfExplorerId, BuildDwarfExplorer);
    RegisterEnemy(kFalconId, BuildFalcon);
    RegisterEnemy(kCannonId, BuildCannon);
    // Registers "Stage/Ch5/GearWall0" to "GearWall3", the paths that AddGearWalls and
    // BuildArenaDecoration put together from a gear type. All four use limit pair 0.
    for (int32_t g = 0; g < 4; ++g) {
        engine::RegisterTemplate("Stage/Ch5/GearWall" + std::to_string(g),
                                 [g](GameObject& root) { BuildGearWall(root, g, 0); });
    }
    // Both halves of the arena, "Ch5_0" and "Ch5_1", use the same builder and so get the same
    // walls and gate effects.
    for (int32_t s = 0; s < 2; ++s)
        engine::RegisterTemplate("Stage/Decoration/Ch5_" + std::to_string(s), BuildArenaDecoration);
    // The second argument of each call pairs with the WithGearWalls number in that boss's builder:
    // 0 for the gunner up to 4 for the golem. Swapping two stages means changing both places.
    parts::RegisterBossRoom(4, 0, BuildDwarfGunBoss, 2.0f);
    parts::RegisterBossRoom(4, 1, BuildDwarfKingBoss, 2.0f);
    parts::RegisterBossRoom(4, 2, BuildDwarfMechaBoss, 2.0f);
    parts::RegisterBossRoom(4, 3, BuildDwarfShipBoss, 2.0f);
    parts::RegisterBossRoom(4, 4, BuildMechaGolemBoss, 2.0f);
}

}  // namespace content::enemies
