/*
 * Assembles the chapter 6 enemies and bosses in code and registers them as templates under path
 * names. Each builder fills a Numbers record, turns the root into a Body with MakeBody, attaches
 * its controller with Wire, and then fills that controller's fields with child parts, spawn points
 * and prefabs. The animator is chosen by name, so a builder and the animation table have to agree
 * on the spelling. RegisterChapter6Templates ties it together: animation handlers first, then
 * enemies, then the boss rooms.
 */
#include "content/enemies/chapter6_templates.h"

#include <string>

#include "content/enemies/chapter6_animations.h"
#include "content/enemies/projectile_templates.h"
#include "content/enemies/roster_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "game/enemies/chapters_3_4/flame_jet.h"
#include "game/enemies/chapters_5_6/chapter6_bosses.h"
#include "game/enemies/chapters_5_6/chapter6_minions.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/stage/objects/trap.h"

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

// Prefabs are looked up by path when a builder runs, so a template that another one refers to must
// be registered under exactly the same string.
const engine::Prefab* Load(const std::string& path) {
    return engine::Resources::LoadPrefab(path);
}

// Every chapter 6 enemy, boss or minion, carries an EnemyStatus and gets its controller from
// Chapter6Animator. A wrong animation name raises no error: it yields "Plain", whose attack never
// calls the controller's handlers.
Body MakeBody(GameObject& root, const Numbers& n, Motion motion, const std::string& animation,
              float radius = 0.4f) {
    return parts::MakeBody<EnemyStatus>(root, n, motion, Chapter6Animator(animation), radius);
}

// ---- minions ----

void BuildCerveros(GameObject& root) {
    // Numbers keeps its defaults for whatever a builder leaves unset, so each builder lists only
    // what differs for its kind.
    Numbers n;
    n.id = kCerverosId;
    n.moveSpeed = 3.0f;
    n.attackRange = 5.0f;
    const Body b = MakeBody(root, n, Motion::Charger, "Cerveros", 0.45f);
    // Wire needs the finished Body, so MakeBody always comes first. The returned controller is
    // then filled in place.
    auto* c = Wire<CerverosController>(root, b);
    c->attackDelay = 1.0f;
    c->dashEffect = Part(root, "DashEffect", false);
    c->bulletPrefab = Load("Enemy/Bullet/TempBullet");
    c->spawnPos = Point(root, "SpawnPos", Vector3(0.0f, 0.8f, 0.6f));
}

void BuildCuteDevil(GameObject& root) {
    Numbers n;
    n.id = kCuteDevilId;
    // It roams by the odds of the random pattern: its only move is its own wander.
    n.pattern = 2;
    n.moveSpeed = 2.0f;
    n.attackRange = 6.0f;
    const Body b = MakeBody(root, n, Motion::Flyer, "CuteDevil");
    auto* c = Wire<CuteDevilController>(root, b);
    c->attackDelay = 1.0f;
    c->trailMaker = Load("Enemy/Ch1/TrailMaker");
    c->bulletPrefab = Load("Enemy/Bullet/TempBullet");
    // Five points, 15 degrees apart, spread the fan evenly about straight ahead. The name takes
    // the vector's size before the push, so they become "Fan0" to "Fan4"; "Fan3", for example, has
    // a yaw of 15.
    for (const float yaw : {-30.0f, -15.0f, 0.0f, 15.0f, 30.0f})
        c->spawnGameObjects.push_back(
            Point(root, "Fan" + std::to_string(c->spawnGameObjects.size()), Vector3(0.0f, 1.0f, 0.4f), yaw));
}

void BuildExplosiveBug(GameObject& root) {
    Numbers n;
    n.id = kExplosiveBugId;
    n.moveSpeed = 2.5f;
    n.attackRange = 2.0f;
    // The bug plays the "Plain" animator, so its explosion can't depend on any clip event.
    const Body b = MakeBody(root, n, Motion::Flyer, "Plain", 0.35f);
    auto* c = Wire<ExplosiveBugController>(root, b);
    c->bullet = Load("Enemy/Bullet/Bomb");
    c->myType = 1;
}

void BuildFireMon(GameObject& root) {
    Numbers n;
    n.id = kFireMonId;
    n.attackType = 1;
    n.pattern = 2;
    n.moveSpeed = 2.0f;
    n.attackRange = 9.0f;
    n.attackSpeed = 1.5f;
    const Body b = MakeBody(root, n, Motion::Walker, "FireMon");
    auto* c = Wire<FireMonController>(root, b);
    c->attackDelay = 1.0f;
    c->bulletPrefab = Load("Enemy/Bullet/NormalSkyBullet");
}

void BuildRockHurler(GameObject& root) {
    Numbers n;
    n.id = kRockHurlerId;
    n.attackType = 1;
    n.pattern = 2;
    n.moveSpeed = 1.8f;
    n.attackRange = 9.0f;
    n.attackSpeed = 1.2f;
    const Body b = MakeBody(root, n, Motion::Walker, "RockHurler", 0.5f);
    auto* c = Wire<RockHurlerController>(root, b);
    c->attackDelay = 1.0f;
    c->spawnPos = Point(root, "SpawnPos", Vector3(0.0f, 1.5f, 0.5f));
    c->bulletPrefab = Load("Enemy/Bullet/TempBullet");
    // This controller is given two bullet prefabs, where the other shooting minions get one.
    c->bulletPrefab2 = Load("Enemy/Bullet/ParabolaBullet");
    c->type = 0;
}

void BuildLavaGolem(GameObject& root) {
    Numbers n;
    n.id = kLavaGolemId;
    n.moveSpeed = 2.0f;
    n.attackRange = 3.5f;
    // The widest minion body of the chapter, at 0.6. It needs no spawn point or prefab here, only
    // the attack delay.
    const Body b = MakeBody(root, n, Motion::Walker, "LavaGolem", 0.6f);
    auto* c = Wire<LavaGolemController>(root, b);
    c->attackDelay = 1.0f;
}

void BuildSalamander(GameObject& root) {
    Numbers n;
    n.id = kSalamanderId;
    n.moveSpeed = 2.8f;
    n.attackRange = 3.5f;
    const Body b = MakeBody(root, n, Motion::Walker, "Salamander", 0.45f);
    auto* c = Wire<SalamanderController>(root, b);
    c->attackDelay = 1.0f;
    c->meleeAttackEffect = Part(root, "MeleeAttackEffect", false);
    // The second melee effect is the child part named "DashEffect".
    c->meleeAttackEffect2 = Part(root, "DashEffect", false);
}

// ---- the fire mon boss's breath ----

// The breath's fire jet over a stage trap on the same object.
class BreathFlameJet : public FlameJet {
public:
    // The real fire lives in this Trap; the jet only passes calls on. Each method tests the
    // reference first, so a jet without a trap simply does nothing.
    engine::Ref<Trap> trap;
    // The override lets FireMonBossController drive a stage trap through the FlameJet interface,
    // without knowing about Trap.
    void StartFire(bool isBoss, int32_t damage) override {
        if (trap) trap->StartFire(isBoss, damage);
    }
    void EndFire() override {
        if (trap) trap->EndFire();
    }
    void EndBlossomBossFire() override {
        if (trap) trap->EndBlossomBossFire();
    }
};

// Builds the breath as a child object of the boss, so it moves and turns with it. The collider is
// made before the trap and the trap before the jet, because each one is handed to the next.
FlameJet* MakeBreath(GameObject& parent) {
    GameObject* go = GameObject::Create("FireSpreadTrap", parent.transform());
    go->transform()->SetLocalPosition(Vector3(0.0f, 1.0f, 0.6f));
    auto* capsule = go->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.6f;
    capsule->height = 0.0f;
    capsule->direction = 2;
    capsule->isTrigger = true;
    // The collider starts switched off, so the breath touches nothing merely by being built.
    capsule->SetEnabled(false);
    auto* trap = go->AddComponent<Trap>();
    trap->type = 1;
    trap->collider = capsule;
    auto* jet = go->AddComponent<BreathFlameJet>();
    jet->trap = trap;
    // The caller gets a plain pointer to a component on the child object and must not delete it.
    return jet;
}

// ---- bosses ----

Numbers Boss(int32_t id, float attackRange) {
    // Starts from the numbers for this boss id and then overrides the enemy type and range. Move
    // speed stays as BossNumbers gave it unless the builder sets it afterwards, as the Balrog,
    // fire mon and lava golem bosses do.
    Numbers n = parts::BossNumbers(id);
    n.enemyType = 1;
    n.attackRange = attackRange;
    return n;
}

void BuildBalrogBoss(GameObject& root) {
    Numbers n = Boss(kBalrogBossId, 30.0f);
    n.moveSpeed = 3.0f;
    const Body b = MakeBody(root, n, Motion::Walker, "BalrogBoss", 0.9f);
    auto* c = Wire<BalrogBossController>(root, b);
    c->attackDelay = 1.0f;
    c->normalAttackRangeTransfom = Point(root, "NormalAttackRange", Vector3(0.0f, 0.0f, 0.5f));
    // Three points fan out by 20 degrees to each side, named "Flame0" to "Flame2" by the same
    // size-before-push rule as the cute devil's.
    for (const float yaw : {-20.0f, 0.0f, 20.0f})
        c->normalAttack2SpawnPos.push_back(Point(
            root, "Flame" + std::to_string(c->normalAttack2SpawnPos.size()), Vector3(0.0f, 1.0f, 1.0f), yaw));
    c->bulletPrefab = Load("Enemy/Bullet/TempBullet");
    // The path comes to "Stage/Enemy/31", the very name under which RegisterEnemy files the
    // Cerveros, so the boss summons the ordinary minion. Changing the prefix in one place breaks
    // the other.
    c->summonEnemyPrefab = Load("Stage/Enemy/" + std::to_string(kCerverosId));
    c->summonEffects = {Part(root, "SummonEffect0", false), Part(root, "SummonEffect1", false)};
}

void BuildCerberosBoss(GameObject& root) {
    // Rooted body, and the move speed is left as Boss returned it.
    const Body b = MakeBody(root, Boss(kCerberosBossId, 30.0f), Motion::Rooted, "CerberosBoss", 0.9f);
    auto* c = Wire<CerberosBossController>(root, b);
    c->attackDelay = 1.0f;
    c->warningCircle = Part(root, "WarningCircle", false);
    c->spinEffect = Part(root, "SpinEffect", false);
    c->spawnPos = Point(root, "SpawnPos", Vector3(0.0f, 1.2f, 1.0f));
    c->fireBullet = Load("Enemy/Bullet/TempBullet");
    c->fireRemainBullet = Load("Enemy/Bullet/CerberosBossFireRemainBullet");
    // With four yaws 20 degrees apart, none is 0: the points straddle the forward line at 10
    // degrees to each side and leave it open.
    for (const float yaw : {-30.0f, -10.0f, 10.0f, 30.0f})
        c->remainSpawnPos.push_back(
            Point(root, "Remain" + std::to_string(c->remainSpawnPos.size()), Vector3(0.0f, 1.2f, 1.0f), yaw));
}

void BuildFireMonBoss(GameObject& root) {
    Numbers n = Boss(kFireMonBossId, 30.0f);
    n.moveSpeed = 2.5f;
    const Body b = MakeBody(root, n, Motion::Walker, "FireMonBoss", 0.9f);
    auto* c = Wire<FireMonBossController>(root, b);
    c->attackDelay = 1.0f;
    c->warningMark = Part(root, "WarningMark", false);
    c->fireSpreadEffect = Part(root, "FireSpreadEffect", false);
    c->fireSpreadTrap = MakeBreath(root);
    c->rotateAroundBullet = Load("Enemy/Bullet/RotateAroundBullet");
    c->bullet = Load("Enemy/Bullet/TempBullet");
    // Three points around the body, a third of a turn apart: 0, 120 and 240 degrees.
    for (int32_t i = 0; i < 3; ++i)
        c->spawnGameObjectArr.push_back(Point(root, "Spin" + std::to_string(i), Vector3(0.0f, 1.0f, 0.0f),
                                              120.0f * static_cast<float>(i)));
    // Pushed after the loop, so the lob point sits at index 3 behind the three spin points. The
    // array mixes both uses, so its order must be kept.
    c->spawnGameObjectArr.push_back(Point(root, "LobPos", Vector3(0.0f, 1.8f, 0.6f)));
    c->spinEffect = Part(root, "SpinEffect", false);
    c->spreadParabolaPrefab = Load("Enemy/Bullet/SpreadParabolaBullet");
}

void BuildIprisBoss(GameObject& root) {
    const Body b = MakeBody(root, Boss(kIprisBossId, 30.0f), Motion::Charger, "IprisBoss", 0.8f);
    auto* c = Wire<IprisBossController>(root, b);
    c->attackDelay = 1.0f;
    c->warningMark = Part(root, "WarningMark", false);
    c->trapWarningMark = Part(root, "TrapWarningMark", false);
    for (int32_t i = 0; i < 4; ++i) {
        GameObject* orb = Part(root, "Orb" + std::to_string(i), false);
        // The four orbs hang in a row above and behind the body, one unit apart and centred: x is
        // -1.5, -0.5, 0.5 and 1.5.
        orb->transform()->SetLocalPosition(Vector3(-1.5f + static_cast<float>(i), 2.5f, -0.5f));
        c->curveBulletPos.push_back(orb);
    }
    c->curveBulletPrefab = Load("Enemy/Bullet/DragonBossCurveBullet");
    c->guidedBulletPrefab = Load("Enemy/Bullet/StopGuidedBullet");
    // Position and yaw grow together, so the five points open outwards: i = 0 gives x -2 and yaw
    // -40, i = 2 gives 0 and 0, i = 4 gives x 2 and yaw 40.
    for (int32_t i = 0; i < 5; ++i)
        c->guidedBulletSpwanTransforms.push_back(Point(root, "Guided" + std::to_string(i),
                                                       Vector3(-2.0f + static_cast<float>(i), 1.5f, 0.5f),
                                                       -40.0f + 20.0f * static_cast<float>(i)));
    c->groundAttackTransform = Point(root, "GroundAttack", Vector3(0.0f, 0.0f, 1.0f), 50.0f);
    c->bulletPrefab = Load("Enemy/Bullet/TempBullet");
    c->fireTrapPrefab = Load("Enemy/Bullet/IprisBossFireTrap");
    c->trailMaker = Load("Enemy/Ch1/TrailMaker");
    c->spinEffect = Part(root, "SpinEffect", false);
}

void BuildLavaGolemBoss(GameObject& root) {
    Numbers n = Boss(kLavaGolemBossId, 30.0f);
    n.moveSpeed = 2.5f;
    const Body b = MakeBody(root, n, Motion::Walker, "LavaGolemBoss", 1.0f);
    auto* c = Wire<LavaGolemBossController>(root, b);
    c->attackDelay = 1.0f;
    c->warningMark = Part(root, "WarningMark", false);
    c->centerWarningMark = Part(root, "CenterWarningMark", false);
    c->centerAttackEffect = Part(root, "CenterAttackEffect", false);
    // One list holds points of different roles, told apart only by position: the fist at 0, the
    // three flames at 1 to 3 and the ring pivot at 4. Insert nothing in between.
    c->fistTransfoms = {Point(root, "Fist", Vector3(0.0f, 0.0f, 1.5f)),
                        Point(root, "Flame0", Vector3(-0.5f, 1.5f, 0.8f), -20.0f),
                        Point(root, "Flame1", Vector3(0.0f, 1.5f, 0.8f)),
                        Point(root, "Flame2", Vector3(0.5f, 1.5f, 0.8f), 20.0f),
                        Point(root, "RingPivot", Vector3(0.0f, 0.0f, 0.0f))};
    c->bulletPrefab = Load("Enemy/Bullet/TempBullet");
    c->warningBulletPrefab = Load("Enemy/Bullet/LavaGolemBossWarningBullet");
    // This path is registered below in RegisterChapter6Templates with a builder that adds nothing.
    c->meleeEffectPrefab = Load("Enemy/Ch6/GroundEffect");
}

void RegisterEnemy(int32_t id, void (*build)(GameObject&)) {
    // The key is the number in decimal, so id 36 becomes "Stage/Enemy/36". The builder is a plain
    // function pointer and can carry no state of its own.
    engine::RegisterTemplate("Stage/Enemy/" + std::to_string(id), build);
}

}  // namespace

void RegisterChapter6Templates() {
    // Comes first so that the handler names are known before any template with clips is
    // registered.
    RegisterChapter6AnimationEvents();
    RegisterEnemy(kCerverosId, BuildCerveros);
    RegisterEnemy(kCuteDevilId, BuildCuteDevil);
    RegisterEnemy(kFireMonId, BuildFireMon);
    RegisterEnemy(kLavaGolemId, BuildLavaGolem);
    RegisterEnemy(kRockHurlerId, BuildRockHurler);
    RegisterEnemy(kSalamanderId, BuildSalamander);
    RegisterEnemy(kExplosiveBugId, BuildExplosiveBug);
    // An empty builder: it gives the lava golem boss's melee effect a path to load, with no
    // components added.
    engine::RegisterTemplate("Enemy/Ch6/GroundEffect", [](GameObject&) {});
    // Chapter and stage count from zero here, while the room names count from one: (5, 0) is
    // "Stage/Ch6/Boss1" and (5, 4) is "Stage/Ch6/Boss5".
    parts::RegisterBossRoom(5, 0, BuildBalrogBoss, 2.0f);
    parts::RegisterBossRoom(5, 1, BuildCerberosBoss, 2.0f);
    parts::RegisterBossRoom(5, 2, BuildFireMonBoss, 2.0f);
    parts::RegisterBossRoom(5, 3, BuildIprisBoss, 2.0f);
    parts::RegisterBossRoom(5, 4, BuildLavaGolemBoss, 2.0f);
}

}  // namespace content::enemies
