/*
 * Builds the chapter 7 enemies and bosses as templates registered under resource paths.
 * RegisterChapter7Templates first registers the animation handlers and then ties each path or boss
 * room to a build function. An enemy's build function fills in its figures, makes the body with a
 * named animator timeline, wires the controller to that body and last gives the controller its
 * child objects and prefabs. Prefabs are fetched by path, so a path written in a builder has to
 * match the registered one letter for letter.
 */
#include "content/enemies/chapter7_templates.h"

#include <string>

#include "content/enemies/chapter7_animations.h"
#include "content/enemies/roster_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/chapters_7_8/big_hand_ghoul_boss_controller.h"
#include "game/enemies/chapters_7_8/born_dragon_boss_controller.h"
#include "game/enemies/chapters_7_8/chapter7_minions.h"
#include "game/enemies/chapters_7_8/festering_ghoul_boss_controller.h"
#include "game/enemies/chapters_7_8/skeletal_hound_boss_controller.h"
#include "game/enemies/chapters_7_8/zombie_king_boss_controller.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/temp_area.h"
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

const engine::Prefab* Load(const std::string& path) {
    return engine::Resources::LoadPrefab(path);
}

// Fixes what the chapter's bodies have in common: EnemyStatus as the status type and the chapter's
// own timelines. The animation name is a lookup key, so it has to be spelled as Chapter7Animator
// knows it. The radius is 0.4 unless a builder passes its own: 0.35 for the dog, 0.5 for the fatty
// zombie and 0.8 for the bosses.
Body MakeBody(GameObject& root, const Numbers& n, Motion motion, const std::string& animation,
              float radius = 0.4f) {
    return parts::MakeBody<EnemyStatus>(root, n, motion, Chapter7Animator(animation), radius);
}

// ---- minions ----

void BuildZombieCommoner(GameObject& root) {
    // attackType, pattern and attackSpeed keep the defaults of Numbers here; the other minion
    // builders set the ones they need to differ.
    Numbers n;
    n.id = kZombieCommonerId;
    n.moveSpeed = 2.5f;
    n.attackRange = 2.5f;
    // The body comes first because Wire takes it as an argument, and the controller's fields can
    // be filled only after Wire has returned the controller. The enemy builders all keep this
    // order.
    const Body b = MakeBody(root, n, Motion::Walker, "ZombieCommoner");
    auto* c = parts::Wire<ZombieCommonerController>(root, b);
    c->meleeAttackEffect = Part(root, "MeleeAttackEffect", false);
}

void BuildFattyZombie(GameObject& root) {
    Numbers n;
    n.id = kFattyZombieId;
    n.attackType = 1;
    n.pattern = 2;
    n.moveSpeed = 1.8f;
    n.attackRange = 8.0f;
    n.attackSpeed = 1.5f;
    const Body b = MakeBody(root, n, Motion::Walker, "FattyZombie", 0.5f);
    auto* c = parts::Wire<FattyZombieController>(root, b);
    c->spawnPos = Point(root, "SpawnPos", Vector3(0.0f, 1.2f, 0.6f));
    c->bulletPrefab = Load("Enemy/Bullet/TempBullet");
    // This path is registered in RegisterChapter7Templates and has to stay the same in both
    // places.
    c->explosionEffect = Load("Enemy/Ch7/FattyExplosion");
}

void BuildGhoulDog(GameObject& root) {
    Numbers n;
    n.id = kGhoulDogId;
    n.pattern = 2;
    n.moveSpeed = 3.5f;
    n.attackRange = 6.0f;
    const Body b = MakeBody(root, n, Motion::Charger, "GhoulDog", 0.35f);
    auto* c = parts::Wire<GhoulDogController>(root, b);
    c->dashEffect = Part(root, "DashEffect", false);
    c->craterEffect = Part(root, "CraterEffect", false);
}

void BuildNormalGghoul(GameObject& root) {
    Numbers n;
    n.id = kNormalGghoulId;
    n.pattern = 2;
    n.moveSpeed = 3.0f;
    n.attackRange = 6.0f;
    const Body b = MakeBody(root, n, Motion::Charger, "NormalGghoul");
    auto* c = parts::Wire<NormalGghoulController>(root, b);
    c->dashEffect = Part(root, "DashEffect", false);
    c->slashPrefab = Load("Enemy/Bullet/TempBullet");
    c->slashSpawnPos = Point(root, "SlashSpawnPos", Vector3(0.0f, 1.0f, 0.6f));
}

// One builder for three shooters that differ only in id, bullet, range and controller type.
// Controller can be any class with the spawnPos and bulletPrefab fields set below; the arguments
// do not let the compiler deduce it, so callers name it. All three use the "RangedGhoul" timeline,
// so an edit to that timeline reaches each of them.
template <typename Controller>
void BuildRangedGhoul(GameObject& root, int32_t id, const std::string& bullet, float range) {
    Numbers n;
    n.id = id;
    n.attackType = 1;
    n.pattern = 2;
    n.moveSpeed = 2.0f;
    n.attackRange = range;
    n.attackSpeed = 1.5f;
    const Body b = MakeBody(root, n, Motion::Walker, "RangedGhoul");
    auto* c = parts::Wire<Controller>(root, b);
    c->spawnPos = Point(root, "SpawnPos", Vector3(0.0f, 1.2f, 0.5f));
    c->bulletPrefab = Load(bullet);
}

// ---- bosses ----

Numbers Boss(int32_t id) {
    // Gives a builder its own copy of the boss's figures. A value that should differ has to be
    // changed before MakeBody receives the copy, as the big hand ghoul's builder does with
    // moveSpeed; the other bosses pass the figures on unchanged.
    return parts::BossNumbers(id);
}

// The eight strike points share one position, half a unit above the boss's origin, and differ only
// in their angle of 45 degrees times the index: point 0 has 0, point 3 has 135 and point 7 has
// 315. A different count needs a different step, or the ring is no longer even.
void BuildBigHandGhoulBoss(GameObject& root) {
    Numbers n = Boss(kBigHandGhoulBossId);
    n.moveSpeed = 3.0f;
    const Body b = MakeBody(root, n, Motion::Walker, "BigHandGhoulBoss", 0.8f);
    auto* c = parts::Wire<BigHandGhoulBossController>(root, b);
    c->attackDelay = 1.0f;
    // The ground strike's shots leave from eight points around the boss, each along its own bearing.
    for (int32_t i = 0; i < 8; ++i)
        c->spawnGameObjectArr.push_back(Point(root, "StrikePoint" + std::to_string(i),
                                              Vector3(0.0f, 0.5f, 0.0f), 45.0f * static_cast<float>(i)));
    c->bullet = Load("Enemy/Bullet/TempWarningBullet");
    c->skyBulletPrefab = Load("Enemy/Bullet/NormalSkyBullet");
    c->warningCircle = Part(root, "WarningCircle", false);
    c->warningCircle->transform()->SetLocalPosition(Vector3(0.0f, 0.03f, 1.0f));
    c->craterEffect = Part(root, "CraterEffect", false);
}

// One laser emitter on the dragon's body: its pivot, warning line, glow and beam.
BornDragonBossLaserBullet* MakeEmitter(GameObject& root, int32_t i) {
    GameObject* go = GameObject::Create("Laser" + std::to_string(i), root.transform());
    // Spreads the emitters 0.8 apart across the body: indexes 0, 1 and 2 give x = -0.8, 0 and 0.8.
    // The row is centred only for three emitters; a fourth would sit at 1.6 on one side.
    go->transform()->SetLocalPosition(Vector3(-0.8f + 0.8f * static_cast<float>(i), 2.0f, 0.4f));
    auto* emitter = go->AddComponent<BornDragonBossLaserBullet>();
    engine::Transform* pivot = Point(*go, "Pivot", Vector3::zero);
    emitter->pivot = pivot;
    // The warning line is made on the pivot, while the glow and the beam are made on the emitter
    // object itself.
    emitter->warnningLines.push_back(parts::Line(pivot, "WarningLine", 0.0f));
    emitter->chargingEffect = Part(*go, "ChargingEffect", false);
    emitter->bulletEffect = Part(*go, "BulletEffect", false);
    // Switched off last, once the component and its children are in place; the emitter stays
    // inactive until something turns it on.
    go->SetActive(false);
    return emitter;
}

void BuildBornDragonBoss(GameObject& root) {
    const Body b = MakeBody(root, Boss(kBornDragonBossId), Motion::Flyer, "BornDragonBoss", 0.8f);
    auto* c = parts::Wire<BornDragonBossController>(root, b);
    c->attackDelay = 1.0f;
    c->tailEffect = Part(root, "TailEffect", false);
    c->tailWarningMark = Part(root, "TailWarningMark", false);
    c->spawnPos = Point(root, "TailSpawnPos", Vector3(0.0f, 1.0f, 0.8f));
    c->bulletPrefab = Load("Enemy/Bullet/TempBullet");
    c->dashWarningMark = Part(root, "DashWarningMark", false);
    c->dashTrapPrefab = Load("Enemy/Ch7/DashTrap");
    // Taking the count from the shared constant keeps one emitter ready for each "LaserAttack"
    // call of the laser clip.
    for (int32_t i = 0; i < kChapter7LaserCalls; ++i) c->laserbullets.push_back(MakeEmitter(root, i));
    // Warning and effect are paired by lane number. The slots are assigned by index, not appended,
    // so both fields must have room for three entries.
    for (int32_t lane = 0; lane < 3; ++lane) {
        c->areaAttackWarnings[static_cast<size_t>(lane)] =
            Part(root, "LaneWarning" + std::to_string(lane), false);
        c->areaAttackEffects[static_cast<size_t>(lane)] =
            Part(root, "LaneEffect" + std::to_string(lane), false);
    }
}

void BuildFesteringGhoulBoss(GameObject& root) {
    const Body b = MakeBody(root, Boss(kFesteringGhoulBossId), Motion::Flyer, "FesteringGhoulBoss", 0.8f);
    auto* c = parts::Wire<FesteringGhoulBossController>(root, b);
    c->fistPos = Point(root, "FistPos", Vector3(0.0f, 0.5f, 0.8f));
    c->spinEffect = Part(root, "SpinEffect", false);
    // As with the dragon's lanes, slot i of both fields belongs to the same splash, and nothing
    // here grows the fields.
    for (size_t i = 0; i < 2; ++i) {
        c->splashWarnings[i] = Part(root, "SplashWarning" + std::to_string(i), false);
        c->splashEffects[i] = Part(root, "SplashEffect" + std::to_string(i), false);
    }
    c->bulletRemain = Load("Enemy/Bullet/Bomb");
    c->bulletPrefab = Load("Enemy/Bullet/EruptionBullet");
}

void BuildSkeletalHoundBoss(GameObject& root) {
    const Body b = MakeBody(root, Boss(kSkeletalHoundBossId), Motion::Flyer, "SkeletalHoundBoss", 0.8f);
    auto* c = parts::Wire<SkeletalHoundBossController>(root, b);
    c->spawnGameObject = Point(root, "Muzzle", Vector3(0.0f, 1.0f, 0.8f));
    c->dirChangeBulletPrefab = Load("Enemy/Bullet/DirChangeBullet");
    c->splitBulletPrefab = Load("Enemy/Bullet/SplitBullet");
    c->jumpAttackMark = Part(root, "JumpAttackMark", false);
    c->jumpAttackEffect = Part(root, "JumpAttackEffect", false);
    c->splashAttackMark = Part(root, "SplashAttackMark", false);
    c->bornWaveAttackEffect = Part(root, "BornWaveAttackEffect", false);
}

void BuildZombieKingBoss(GameObject& root) {
    const Body b = MakeBody(root, Boss(kZombieKingBossId), Motion::Flyer, "ZombieKingBoss", 0.8f);
    auto* c = parts::Wire<ZombieKingBossController>(root, b);
    // The king summons fatty zombies: with id 38 the path becomes "Stage/Enemy/38", the same one
    // RegisterEnemy builds for that minion. A change to the path pattern has to be made in both
    // places.
    c->summonEnemyPrefab = Load("Stage/Enemy/" + std::to_string(kFattyZombieId));
    c->summonEffect = Part(root, "SummonEffect", false);
    // One marker for each "SummonEnemy" of the summon clip, kept under the room so that it stays where the
    // zombie rose.
    engine::Transform* keeper = root.transform()->parent() ? root.transform()->parent() : root.transform();
    // When the king has no parent, the keeper is the king himself and the markers then move along
    // with him.
    for (int32_t i = 0; i < kChapter7SummonCalls; ++i) {
        GameObject* marker = GameObject::Create("SummonMarker" + std::to_string(i), keeper);
        marker->SetActive(false);
        c->summonEffects.push_back(marker);
    }
    c->biteEffect = Part(root, "BiteEffect", false);
    c->dahsEffect = Part(root, "DashEffect", false);
    c->roarEffect = Part(root, "RoarEffect", false);
    c->spawnPos = Point(root, "Mouth", Vector3(0.0f, 1.5f, 0.8f));
    c->roarBulletPrefeb = Load("Enemy/Bullet/TempBullet");
    c->fistPos = Point(root, "Fist", Vector3(0.0f, 0.5f, 1.0f));
    c->bulletPrefab = Load("Enemy/Bullet/CurveBullet2");
    c->craterEffect = Part(root, "CraterEffect", false);
}

// A patch of burning ground left by the dragon's charge.
void BuildDashTrap(GameObject& root) {
    // Kinematic and free of gravity, the patch stays where it was put, and its trigger box reports
    // overlaps without pushing anyone aside.
    auto* rb = root.AddComponent<engine::Rigidbody>();
    rb->isKinematic = true;
    rb->useGravity = false;
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->size = Vector3(2.0f, 0.5f, 2.0f);
    box->isTrigger = true;
    auto* area = root.AddComponent<TempArea>();
    // The area works with the box through this field, so the collider has to be added before it.
    area->myCollider = box;
}

// Takes a plain function pointer, so a lambda passed as build must not capture anything. The ids
// named inside the lambdas below are compile-time constants and need no capture.
void RegisterEnemy(int32_t id, void (*build)(GameObject&)) {
    engine::RegisterTemplate("Stage/Enemy/" + std::to_string(id), build);
}

}  // namespace

void RegisterChapter7Templates() {
    // Runs before the templates are registered, so that no enemy can be built from them while the
    // handlers its clips call are still unknown.
    RegisterChapter7AnimationEvents();
    // The builder adds nothing, yet the path is known, so the fatty zombie's Load has a template
    // to find.
    engine::RegisterTemplate("Enemy/Ch7/FattyExplosion", [](GameObject&) {});
    engine::RegisterTemplate("Enemy/Ch7/DashTrap", BuildDashTrap);
    RegisterEnemy(kZombieCommonerId, BuildZombieCommoner);
    RegisterEnemy(kFattyZombieId, BuildFattyZombie);
    RegisterEnemy(kGhoulDogId, BuildGhoulDog);
    RegisterEnemy(kNormalGghoulId, BuildNormalGghoul);
    // The lambda supplies the id, bullet and range, because RegisterEnemy expects a builder that
    // takes the root alone.
    RegisterEnemy(kGhoulScavengerId, [](GameObject& root) {
        BuildRangedGhoul<GhoulScavengerController>(root, kGhoulScavengerId,
                                                   "Enemy/Bullet/SpreadParabolaBullet", 9.0f);
    });
    RegisterEnemy(kZombieMurdererId, [](GameObject& root) {
        BuildRangedGhoul<ZombieMurdererController>(root, kZombieMurdererId,
                                                   "Enemy/Bullet/PenetrateReturnBullet", 8.0f);
    });
    RegisterEnemy(kZombieSnapperId, [](GameObject& root) {
        BuildRangedGhoul<ZombieSnapperController>(root, kZombieSnapperId, "Enemy/Bullet/BuckshotBullet",
                                                  8.0f);
    });
    // Chapter and stage count from zero: 6 and 0 stand for "Stage/Ch7/Boss1", 6 and 4 for
    // "Stage/Ch7/Boss5". The second number therefore decides which stage a boss appears in.
    parts::RegisterBossRoom(6, 0, BuildBigHandGhoulBoss, 2.0f);
    parts::RegisterBossRoom(6, 1, BuildBornDragonBoss, 2.0f);
    parts::RegisterBossRoom(6, 2, BuildFesteringGhoulBoss, 2.0f);
    parts::RegisterBossRoom(6, 3, BuildSkeletalHoundBoss, 2.0f);
    parts::RegisterBossRoom(6, 4, BuildZombieKingBoss, 2.0f);
}

}  // namespace content::enemies
