/*
 * Builds the chapter 3 enemies, bosses and hazards as object templates and registers each under a
 * path. A typical builder fills a Numbers record, makes the body with its motion and animator,
 * lets WireRelay attach the event relay and the controller, and then sets the fields particular to
 * that controller. Bosses start from their row of the boss table and add pools, jets, pivots or
 * prefabs to summon. Paths tie the parts together: a builder loads other templates by the same
 * strings under which RegisterChapter3Templates registers them.
 */
#include "content/enemies/chapter3_templates.h"

#include <string>
#include <utility>

#include "content/enemies/chapter3_animations.h"
#include "content/enemies/projectile_templates.h"
#include "content/enemies/roster_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/particle_system.h"
#include "game/enemies/chapters_3_4/bloom_controller.h"
#include "game/enemies/chapters_3_4/blossom_boss_controller.h"
#include "game/enemies/chapters_3_4/fire_trap.h"
#include "game/enemies/chapters_3_4/flame_jet.h"
#include "game/enemies/chapters_3_4/ghost_controller.h"
#include "game/enemies/chapters_3_4/ghost_mage_contorller.h"
#include "game/enemies/chapters_3_4/skeleton__mage_controller.h"
#include "game/enemies/chapters_3_4/skeleton_archer_controller.h"
#include "game/enemies/chapters_3_4/skeleton_grunt_boss_controller.h"
#include "game/enemies/chapters_3_4/skeleton_king_boss_controller.h"
#include "game/enemies/chapters_3_4/skeleton_mage_boss_controller.h"
#include "game/enemies/chapters_3_4/skeleton_mage_controller.h"
#include "game/enemies/chapters_3_4/skeleton_swordman_controller.h"
#include "game/enemies/chapters_3_4/spider_controller.h"
#include "game/enemies/chapters_3_4/suicide_bomb_boss_bomb.h"
#include "game/enemies/chapters_3_4/suicide_bomb_boss_controller.h"
#include "game/enemies/chapters_3_4/suicidebomb_controller.h"
#include "game/enemies/framework/enemy_animation_event.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/warning_line.h"
#include "game/enemies/projectiles/parabola_bullet.h"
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

// The result can be tested for null, as BuildBlossomBoss does before it instantiates at once; the
// other builders just store the pointer for their controller.
const engine::Prefab* Load(const std::string& path) {
    return engine::Resources::LoadPrefab(path);
}

// The body of a chapter 3 kind with its event relay beside the animator: the clips' "Attack",
// "EndAttack" and "Attack2" reach the controller through the relay's subscriber lists.
Body MakeBody(GameObject& root, const Numbers& n, Motion motion, const std::string& animation,
              float radius = 0.4f) {
    return parts::MakeBody<EnemyStatus>(root, n, motion, Chapter3Animator(animation), radius);
}

// Adds the relay and the controller to the root and joins them to the parts of the body.
// Controller can be any component type with these public fields. It is returned so that the
// builder can go on to set the fields of that one kind.
template <typename Controller>
Controller* WireRelay(GameObject& root, const Body& b) {
    auto* relay = root.AddComponent<EnemyAnimationEvent>();
    auto* c = root.AddComponent<Controller>();
    c->enemyStatus = b.status;
    c->navMeshAgent = b.agent;
    c->rigidbody = b.rigidbody;
    c->animator = b.animator;
    c->animationEvent = relay;
    c->enemyModelTF = b.model->transform();
    // The link runs both ways: the controller holds the status, and the status holds the
    // controller.
    b.status->enemyController = c;
    return c;
}

// ---- minions ----

void BuildSkeletonSwordman(GameObject& root) {
    // Fields a builder does not set keep the defaults of Numbers; here that includes the move
    // speed and the attack speed.
    Numbers n;
    // The same constant forms the path in RegisterChapter3Templates, so number 13 is built from
    // "Stage/Enemy/13". Both places have to use one constant.
    n.id = kSkeletonSwordmanId;
    n.attackRange = 2.5f;
    const Body b = MakeBody(root, n, Motion::Walker, "SkeletonSwordman");
    auto* c = WireRelay<SkeletonSwordmanController>(root, b);
    c->meleeAttackEffect = Part(root, "MeleeAttackEffect", false);
}

void BuildSpider(GameObject& root) {
    Numbers n;
    n.id = kSpiderId;
    n.moveSpeed = 3.5f;
    n.attackRange = 1.0f;
    const Body b = MakeBody(root, n, Motion::Walker, "Plain", 0.35f);
    // The returned controller is dropped because this kind has no fields of its own to fill. With
    // the "Plain" clips it is sent "EndAttack" but no "Attack".
    WireRelay<SpiderController>(root, b);
}

void BuildSkeletonArcher(GameObject& root) {
    Numbers n;
    n.id = kSkeletonArcherId;
    n.attackType = 1;
    n.pattern = 2;
    n.moveSpeed = 2.0f;
    n.attackRange = 10.0f;
    n.attackSpeed = 1.5f;
    const Body b = MakeBody(root, n, Motion::Walker, "SkeletonArcher");
    auto* c = WireRelay<SkeletonArcherController>(root, b);
    c->spawnGameObject = Point(root, "SpawnPos", Vector3(0.0f, 1.0f, 0.6f));
    c->type = 2;
    c->bullet = roster::LoadTemplate("Enemy/Bullet/ReflectBullet", "Enemy/Bullet/TempBullet");
    // The line is made from the spawn point set above, so that point has to exist first.
    c->warnningLine = parts::Line(c->spawnGameObject.get(), "WarningLine", 0.0f);
}

void BuildGhost(GameObject& root) {
    Numbers n;
    n.id = kGhostId;
    n.moveSpeed = 2.0f;
    n.attackRange = 5.0f;
    const Body b = MakeBody(root, n, Motion::Flyer, "Plain");
    auto* c = WireRelay<GhostController>(root, b);
    // Four times the walking speed of 2 set above.
    c->dashSpeed = 8.0f;
}

void BuildSkeletonMage(GameObject& root) {
    Numbers n;
    n.id = kSkeletonMageId;
    n.attackType = 1;
    n.pattern = 2;
    n.moveSpeed = 2.0f;
    n.attackRange = 9.0f;
    n.attackSpeed = 1.5f;
    // This animator raises "Attack" at 0.4 s of a 0.8 s clip and no "EndAttack", so the controller
    // cannot rely on an end event.
    const Body b = MakeBody(root, n, Motion::Walker, "SkeletonMage");
    auto* c = WireRelay<SkeletonMageController>(root, b);
    c->spawnGameObject = Point(root, "SpawnPos", Vector3(0.0f, 1.2f, 0.5f));
    c->bullet = Load("Enemy/Bullet/CurveBullet");
    c->type = 1;
}

// Besides being placed by number, this kind is loaded by BuildSuicideBombBoss as the enemy it
// summons.
void BuildSuicidebomb(GameObject& root) {
    Numbers n;
    n.id = kSuicidebombId;
    n.moveSpeed = 3.5f;
    n.attackRange = 1.2f;
    const Body b = MakeBody(root, n, Motion::Walker, "Plain");
    auto* c = WireRelay<SuicidebombController>(root, b);
    c->bullet = Load("Enemy/Bullet/Bomb");
    c->type = 0;
}

void BuildBloom(GameObject& root) {
    Numbers n;
    n.id = kBloomId;
    n.attackType = 1;
    n.pattern = 2;
    n.moveSpeed = 1.5f;
    n.attackRange = 9.0f;
    n.attackSpeed = 1.2f;
    const Body b = MakeBody(root, n, Motion::Walker, "Bloom");
    auto* c = WireRelay<BloomController>(root, b);
    c->bullet = Load("Enemy/Bullet/ParabolaBullet");
    // Two muzzles mirrored about the middle of the body, 0.4 to each side, at the same height and
    // depth.
    c->spawnPos = {Point(root, "SpawnL", Vector3(-0.4f, 1.3f, 0.3f)),
                   Point(root, "SpawnR", Vector3(0.4f, 1.3f, 0.3f))};
    c->type = 2;
}

void BuildGhostMage(GameObject& root) {
    Numbers n;
    n.id = kGhostMageId;
    n.attackType = 1;
    n.moveSpeed = 2.0f;
    n.attackRange = 7.0f;
    // The name picks the animator with the "BulletAttack" trigger clip. Its common Attack clip has
    // no events, so the controller gets "Attack" and "EndAttack" only from that trigger.
    const Body b = MakeBody(root, n, Motion::Flyer, "GhostMage");
    auto* c = WireRelay<GhostMageContorller>(root, b);
    c->dashSpeed = 8.0f;
    c->bullet = Load("Enemy/Bullet/TempBullet");
    c->spawnPos = Point(root, "SpawnPos", Vector3(0.0f, 1.0f, 0.5f));
}

// A separate kind from BuildSkeletonMage in spite of the close name: number 109 instead of 17, its
// own controller, no bullet, a range of 1.5 instead of 9 and the "Plain" clips. Mixing up the two
// constants would register the wrong enemy.
void BuildSkeleton_Mage(GameObject& root) {
    Numbers n;
    n.id = kSkeleton_MageId;
    n.attackRange = 1.5f;
    const Body b = MakeBody(root, n, Motion::Walker, "Plain");
    WireRelay<Skeleton_MageController>(root, b);
}

// ---- the room's flame jets ----

// The enemies' flame jet over the stage's trap on the same object.
class TrapFlameJet : public FlameJet {
public:
    // Set by MakeJet. While it is empty the three calls below do nothing, so a jet without a trap
    // is harmless to drive.
    engine::Ref<Trap> trap;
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

// A fire jet: a trap whose capsule grows forward from the object, with its particle system and the flame
// jet the enemies drive.
FlameJet* MakeJet(GameObject& parent, const std::string& name, const Vector3& at, float yaw,
                  engine::ParticleSystem** particle) {
    // The position and the yaw, in degrees, are local to the parent, so the jet moves and turns
    // with it. The particle system goes out through the last parameter, which is written without a
    // check and must not be null.
    GameObject* go = GameObject::Create(name, parent.transform());
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalEulerAngles(Vector3(0.0f, yaw, 0.0f));
    auto* capsule = go->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.4f;
    capsule->height = 0.0f;
    capsule->direction = 2;
    capsule->isTrigger = true;
    // A jet that has just been built touches nothing: its collider is off and has no height. The
    // trap receives the capsule below and works on it from there.
    capsule->SetEnabled(false);
    auto* trap = go->AddComponent<Trap>();
    trap->type = 1;
    trap->collider = capsule;
    auto* jet = go->AddComponent<TrapFlameJet>();
    // The adapter and the trap sit on the same object; this link is what lets calls made through
    // FlameJet reach the trap.
    jet->trap = trap;
    *particle = go->AddComponent<engine::ParticleSystem>();
    return jet;
}

// ---- bosses ----

Numbers Boss(int32_t id, float attackRange) {
    // The row of the boss table is read first and the two fields are overwritten after it, so the
    // type and range given here win over the table.
    Numbers n = parts::BossNumbers(id);
    n.enemyType = 1;
    n.attackRange = attackRange;
    return n;
}

void BuildBlossomBoss(GameObject& root) {
    const Body b = MakeBody(root, Boss(kBlossomBossId, 30.0f), Motion::Rooted, "BlossomBoss", 0.8f);
    auto* c = WireRelay<BlossomBossController>(root, b);
    c->attackDelay = 1.0f;
    // Left, centre and right, in that order; the centre point sits a little higher and further
    // forward than the other two.
    c->spawnPos = {Point(root, "SpawnL", Vector3(-0.6f, 1.8f, 0.3f)),
                   Point(root, "SpawnC", Vector3(0.0f, 2.0f, 0.4f)),
                   Point(root, "SpawnR", Vector3(0.6f, 1.8f, 0.3f))};
    // The volley's pool of lobbed shots, kept under the boss's room (not turned or scaled with the boss) and
    // handed out as they come free.
    const engine::Prefab* lob = Load("Enemy/Bullet/ParabolaBullet");
    // If the prefab is missing the loop does not run and the pool stays empty, while the rest of
    // the boss is still built.
    for (int32_t i = 0; i < 18 && lob; ++i) {
        // A boss built without a parent keeps the shots under itself instead.
        engine::Transform* keeper =
            root.transform()->parent() ? root.transform()->parent() : root.transform();
        GameObject* shot = engine::Instantiate(*lob, keeper);
        if (!shot) break;
        // Only shots with a ParabolaBullet join the pool. One without it is still switched off
        // below, but is not listed.
        if (auto* p = shot->GetComponent<ParabolaBullet>()) {
            // Marks the shot as free, so the first volley can take it.
            p->isUsed = false;
            c->bullets.push_back(p);
        }
        shot->SetActive(false);
    }
    // Three jets from one point, fanned by yaw: i = 0 gives -20 degrees, i = 1 gives 0 and i = 2
    // gives 20.
    for (int32_t i = 0; i < 3; ++i) {
        engine::ParticleSystem* particle = nullptr;
        c->solraAttackTrap.push_back(MakeJet(root, "Beam" + std::to_string(i), Vector3(0.0f, 1.0f, 0.5f),
                                             -20.0f + 20.0f * static_cast<float>(i), &particle));
        // Pushed in the same pass as the jet, so one index finds a beam and its particles in both
        // lists.
        c->solraAttackParticle.push_back(particle);
    }
    c->seedBullet = Load("Enemy/Bullet/BlossomSeed");
}

void BuildSkeletonGruntBoss(GameObject& root) {
    const Body b =
        MakeBody(root, Boss(kSkeletonGruntBossId, 30.0f), Motion::Flyer, "SkeletonGruntBoss", 0.8f);
    auto* c = WireRelay<SkeletonGruntBossController>(root, b);
    c->attackDelay = 1.0f;
    c->spinEffect = Part(root, "SpinEffect", false);
    // The controller takes the object here, not the point itself, hence the step through
    // gameObject().
    c->bossWeapon = Point(root, "Weapon", Vector3(0.0f, 0.5f, 1.8f))->gameObject();
    c->craterEffect = Part(root, "CraterEffect", false);
    c->jumpAttackMark = Part(root, "JumpAttackMark", false);
    c->bulletPrefab = Load("Enemy/Bullet/TempBullet");
    c->spawnPos = Point(root, "RingPivot", Vector3(0.0f, 1.0f, 0.0f));
}

void BuildSkeletonKingBoss(GameObject& root) {
    const Body b = MakeBody(root, Boss(kSkeletonKingBossId, 30.0f), Motion::Walker, "SkeletonKingBoss", 0.8f);
    auto* c = WireRelay<SkeletonKingBossController>(root, b);
    c->attackDelay = 1.0f;
    // The pivots share one position and differ in yaw, in steps of 20 degrees: i = 0 gives -40, i
    // = 2 gives 0 and i = 4 gives 40.
    for (int32_t i = 0; i < 5; ++i)
        c->spawnPos.push_back(Point(root, "Pivot" + std::to_string(i), Vector3(0.0f, 0.0f, 0.5f),
                                    -40.0f + 20.0f * static_cast<float>(i)));
    // The aura shots aim along the first three pivots: the middle three of the fan.
    std::swap(c->spawnPos[0], c->spawnPos[2]);
    c->slashPrefab = Load("Enemy/Bullet/TempBullet");
    c->bulletPrefab = Load("Enemy/Bullet/TempBullet");
    c->roarEffect = Part(root, "RoarEffect", false);
    c->auraMeleeEffect = Part(root, "AuraMeleeEffect", false);
    c->meleeAttackEffect = Part(root, "MeleeAttackEffect", false);
    // The summoned enemies are the ordinary minions, found by the paths RegisterEnemy gives them:
    // "Stage/Enemy/13" and "Stage/Enemy/15". A changed path format must be changed here too.
    c->monsters = {Load("Stage/Enemy/" + std::to_string(kSkeletonSwordmanId)),
                   Load("Stage/Enemy/" + std::to_string(kSkeletonArcherId))};
    // The object and its particle system are pushed together, so the same index in both lists
    // means the same effect.
    for (int32_t i = 0; i < 2; ++i) {
        GameObject* fx = Part(root, "SummonEffect" + std::to_string(i), true);
        c->summonEffect.push_back(fx);
        c->summonEffectParticleSystem.push_back(fx->AddComponent<engine::ParticleSystem>());
    }
}

void BuildSkeletonMageBoss(GameObject& root) {
    const Body b = MakeBody(root, Boss(kSkeletonMageBossId, 30.0f), Motion::Rooted, "SkeletonMageBoss", 0.8f);
    auto* c = WireRelay<SkeletonMageBossController>(root, b);
    c->attackDelay = 1.0f;
    // The points are told apart by position in the list: the orb origin is 0 and the ring pivot,
    // at the boss's own origin, is 1.
    c->spawnPosArr = {Point(root, "OrbOrigin", Vector3(0.0f, 1.2f, 1.0f)),
                      Point(root, "RingPivot", Vector3::zero)};
    c->stopBulletPrefab = Load("Enemy/Bullet/StopBullet");
    c->skeletonMageBossBulletPrefab = Load("Enemy/Bullet/SkeletonMageBossBullet");
    c->tempBulletPrefab = Load("Enemy/Bullet/TempBullet");
    c->magicCircle = Part(root, "MagicCircle", false);
}

// A time bomb of the bomb boss: type 2 blasts in rings, the others once over their box.
void BuildBossBomb(GameObject& root, int32_t type) {
    auto* bomb = root.AddComponent<SuicideBombBossBomb>();
    bomb->type = type;
    auto* body = root.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, the bomb stays where it is put: physics neither drops it nor
    // pushes it.
    body->isKinematic = true;
    body->useGravity = false;
    auto* box = root.AddComponent<engine::BoxCollider>();
    // With a height of 1, a centre at 0.5 makes the box reach from the object's origin up to 1.
    box->center = Vector3(0.0f, 0.5f, 0.0f);
    // Type 1 covers a long strip, 8 by 1.5; types 0 and 2 get a square of 3 by 3.
    box->size = type == 1 ? Vector3(8.0f, 1.0f, 1.5f) : Vector3(3.0f, 1.0f, 3.0f);
    box->isTrigger = true;
    // Off from the start, so a waiting bomb hits no one; the bomb component holds the box in its
    // colliders list.
    box->SetEnabled(false);
    bomb->colliders.push_back(box);
    bomb->effect = Part(root, "Effect", false);
    // The three ring effects are made for every type, so the list has the same length whichever
    // bomb this is.
    for (int32_t k = 0; k < 3; ++k)
        bomb->explsionEffct.push_back(Part(root, "Ring" + std::to_string(k), false));
}

void BuildSuicideBombBoss(GameObject& root) {
    Numbers n = Boss(kSuicideBombBossId, 30.0f);
    // Set after Boss() so that it replaces the speed that came with the boss's numbers.
    n.moveSpeed = 3.0f;
    const Body b = MakeBody(root, n, Motion::Flyer, "SuicideBombBoss", 0.8f);
    auto* c = WireRelay<SuicideBombBossController>(root, b);
    c->summonEnemyPrefab = Load("Stage/Enemy/" + std::to_string(kSuicidebombId));
    GameObject* fx = Part(root, "SummonEffect", true);
    c->summonEffect = fx->AddComponent<engine::ParticleSystem>();
    // Slot t holds the bomb of type t. The count must match the three "Enemy/Ch3/BossBomb"
    // templates registered at the end of the file.
    for (int32_t t = 0; t < 3; ++t)
        c->explosionBomb[static_cast<size_t>(t)] = Load("Enemy/Ch3/BossBomb" + std::to_string(t));
    c->rotateBomb = Load("Enemy/Bullet/BombBossRotateBullet");
    c->spawnPos = Point(root, "ThrowPoint", Vector3(0.0f, 0.0f, 1.2f));
}

// The fire trap hazard: five jets in a row firing two after two.
void BuildFireTrap(GameObject& root) {
    auto* trap = root.AddComponent<FireTrap>();
    trap->attackType = 2;
    trap->intervalTime = 0.3f;
    // The jets stand 2 apart and centred on the trap, at x = -4, -2, 0, 2 and 4. All have yaw 0,
    // so they fire in parallel.
    for (int32_t i = 0; i < 5; ++i) {
        engine::ParticleSystem* particle = nullptr;
        trap->traps.push_back(MakeJet(root, "Jet" + std::to_string(i),
                                      Vector3(-4.0f + 2.0f * static_cast<float>(i), 0.0f, 0.0f), 0.0f,
                                      &particle));
        trap->attackParticle.push_back(particle);
    }
}

// Takes a plain function pointer, so a lambda that captures cannot be passed; the bombs below call
// RegisterTemplate directly for that reason.
void RegisterEnemy(int32_t id, void (*build)(GameObject&)) {
    engine::RegisterTemplate("Stage/Enemy/" + std::to_string(id), build);
}

}  // namespace

void RegisterChapter3Templates() {
    RegisterEnemy(kSkeletonSwordmanId, BuildSkeletonSwordman);
    RegisterEnemy(kSpiderId, BuildSpider);
    RegisterEnemy(kSkeletonArcherId, BuildSkeletonArcher);
    RegisterEnemy(kGhostId, BuildGhost);
    RegisterEnemy(kSkeletonMageId, BuildSkeletonMage);
    RegisterEnemy(kSuicidebombId, BuildSuicidebomb);
    RegisterEnemy(kBloomId, BuildBloom);
    RegisterEnemy(kGhostMageId, BuildGhostMage);
    RegisterEnemy(kSkeleton_MageId, BuildSkeleton_Mage);
    for (int32_t t = 0; t < 3; ++t) {
        // The type is captured by value, so each template keeps its own number. A reference would
        // dangle once the loop has ended.
        engine::RegisterTemplate("Enemy/Ch3/BossBomb" + std::to_string(t),
                                 [t](GameObject& root) { BuildBossBomb(root, t); });
    }
    engine::RegisterTemplate("Stage/Ch3/FireTrap", BuildFireTrap);
    // Chapter and stage count from 0 here: 2 and 0 stand for "Stage/Ch3/Boss1", 2 and 4 for
    // "Stage/Ch3/Boss5".
    parts::RegisterBossRoom(2, 0, BuildBlossomBoss, 2.0f);
    parts::RegisterBossRoom(2, 1, BuildSkeletonGruntBoss, 2.0f);
    parts::RegisterBossRoom(2, 2, BuildSkeletonKingBoss, 2.0f);
    parts::RegisterBossRoom(2, 3, BuildSkeletonMageBoss, 2.0f);
    parts::RegisterBossRoom(2, 4, BuildSuicideBombBoss, 2.0f);
}

}  // namespace content::enemies
