/*
 * Builds the chapter 8 enemies and bosses as templates for the stage. RegisterChapter8Templates
 * registers the animation handlers first, then one build function for each enemy id and boss room.
 * The builders go through shared helpers: Wanderer for the shooting minions, BossBody for the
 * bosses, and HitVolume for breath attacks that hurt by touch. Each helper returns an object that
 * its caller must finish, by filling in the controller's fields or by switching a hit volume off.
 * Things that must not follow their owner are created under its parent, the room, instead of under
 * the owner itself.
 */
#include "content/enemies/chapter8_templates.h"

#include <string>

#include "content/enemies/chapter8_animations.h"
#include "content/enemies/projectile_templates.h"
#include "content/enemies/roster_parts.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/particle_system.h"
#include "game/enemies/chapters_3_4/flame_jet.h"
#include "game/enemies/chapters_7_8/chapter8_bosses.h"
#include "game/enemies/chapters_7_8/chapter8_minions.h"
#include "game/enemies/framework/enemy_attack_collider.h"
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

const engine::Prefab* Load(const std::string& path) {
    return engine::Resources::LoadPrefab(path);
}

// The name has to be one of the keys of the chapter 8 table; an unknown one still yields an
// animator, but with the "Plain" timeline. The radius of 0.4 applies to the minions except the
// cyclops with 0.5 and the orc with 0.45; bosses pass 0.8.
Body MakeBody(GameObject& root, const Numbers& n, Motion motion, const std::string& animation,
              float radius = 0.4f) {
    return parts::MakeBody<EnemyStatus>(root, n, motion, Chapter8Animator(animation), radius);
}

// The fatty demon's fire jet: the stage's trap on the demon's own object, driven as a flame jet.
class DemonFlameJet : public FlameJet {
public:
    // Has to be set by whoever adds the jet. While it is unset, the three calls below do nothing.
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

// ---- minions ----

void BuildCyclops(GameObject& root) {
    Numbers n;
    n.id = kCyclopsId;
    n.moveSpeed = 2.5f;
    n.attackRange = 4.5f;
    const Body b = MakeBody(root, n, Motion::Charger, "Cyclops", 0.5f);
    auto* c = parts::Wire<CyclopsController>(root, b);
    // The blow lands a little ahead of the cyclops; its reach is measured from here.
    c->meleeAttackEffect = Part(root, "MeleeAttackEffect", false);
    c->meleeAttackEffect->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 1.2f));
}

void BuildOrcWarrior(GameObject& root) {
    Numbers n;
    n.id = kOrcWarriorId;
    n.moveSpeed = 2.8f;
    n.attackRange = 3.0f;
    const Body b = MakeBody(root, n, Motion::Walker, "OrcWarrior", 0.45f);
    auto* c = parts::Wire<OrcWarriorController>(root, b);
    c->meleeAttackEffect = Part(root, "MeleeAttackEffect", false);
}

// Builds a minion with the figures the shooters share and returns its controller, so that the
// caller can add bullets and muzzles. The controller type appears only in the return value and
// therefore has to be named at the call. No radius is passed on, so these minions all have the
// default one.
template <typename Controller>
Controller* Wanderer(GameObject& root, int32_t id, Motion motion, const std::string& animation, float range,
                     float speed = 2.0f) {
    Numbers n;
    n.id = id;
    n.attackType = 1;
    n.pattern = 2;
    n.moveSpeed = speed;
    n.attackRange = range;
    n.attackSpeed = 1.5f;
    return parts::Wire<Controller>(root, MakeBody(root, n, motion, animation));
}

void BuildDemonBomb(GameObject& root) {
    // Uses the same timeline as the grunt below; only the controller, bullet, range and hand
    // position set the two apart.
    auto* c = Wanderer<DemonBombController>(root, kDemonBombId, Motion::Walker, "DemonRanged", 9.0f);
    c->bulletPrefab = Load("Enemy/Bullet/Bomb");
    c->spawnPos = Point(root, "Hand", Vector3(0.3f, 1.4f, 0.4f));
}

void BuildDemonGrunt(GameObject& root) {
    auto* c = Wanderer<DemonGruntController>(root, kDemonGruntId, Motion::Walker, "DemonRanged", 8.0f);
    c->bulletPrefab = Load("Enemy/Bullet/TempBullet");
    c->spawnPos = Point(root, "Muzzle", Vector3(0.0f, 1.0f, 0.6f));
}

void BuildStoneGolem(GameObject& root) {
    auto* c = Wanderer<StoneGolemController>(root, kStoneGolemId, Motion::Walker, "StoneGolem", 9.0f, 1.5f);
    c->bulletPrefab = Load("Enemy/Bullet/SplitSkyBullet");
    // The marker is kept beside the golem in the room, so that it stays on the marked spot.
    engine::Transform* keeper = root.transform()->parent() ? root.transform()->parent() : root.transform();
    // If the golem has no parent, the keeper is the golem itself and the circle then moves with
    // it. The circle starts inactive.
    GameObject* circle = GameObject::Create("WarningCircle", keeper);
    circle->SetActive(false);
    c->warningCircle = circle;
}

void BuildDemonFatty(GameObject& root) {
    auto* c = Wanderer<DemonFattyController>(root, kDemonFattyId, Motion::Walker, "DemonFatty", 4.0f, 1.8f);
    GameObject* go = GameObject::Create("FireSpread", root.transform());
    go->transform()->SetLocalPosition(Vector3(0.0f, 0.8f, 0.5f));
    // The flame's hit area is a trigger along the z axis, in front of the demon. It starts with no
    // length and disabled, so it touches nobody before the fire begins.
    auto* capsule = go->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.5f;
    capsule->height = 0.0f;
    capsule->direction = 2;
    capsule->isTrigger = true;
    capsule->SetEnabled(false);
    // The trap needs the collider and the jet needs the trap, which is why the three are added in
    // this order. The controller holds only the jet and reaches the trap through it.
    auto* trap = go->AddComponent<Trap>();
    trap->type = 1;
    trap->collider = capsule;
    trap->colliderHeightV = 4.0f;
    auto* jet = go->AddComponent<DemonFlameJet>();
    jet->trap = trap;
    c->fireSpreadTrap = jet;
    // The visible flame is a separate child, so it can be shown and hidden without switching off
    // the object that carries the trap and the collider.
    GameObject* flame = GameObject::Create("FireSpreadEffect", go->transform());
    c->fireSpreadEffect = flame->AddComponent<engine::ParticleSystem>();
    flame->SetActive(false);
}

void BuildDemonImp(GameObject& root) {
    auto* c = Wanderer<DemonImpController>(root, kDemonImpId, Motion::Charger, "DemonImp", 6.0f, 3.0f);
    c->dashEffect = Part(root, "DashEffect", false);
    c->slashPrefab = Load("Enemy/Bullet/TempBullet");
    c->slashSpawnPos = Point(root, "SlashSpawnPos", Vector3(0.0f, 1.0f, 0.6f));
}

void BuildMicroDemon(GameObject& root) {
    // At 10.0 this is the longest range among the wanderers. The timeline is the one with a
    // looping charge and a separate "Fire" clip, which calls for kMicroDemonVolleys volleys.
    auto* c = Wanderer<MicroDemonController>(root, kMicroDemonId, Motion::Charger, "MicroDemon", 10.0f, 2.5f);
    c->trailMaker = Load("Enemy/Ch1/TrailMaker");
    c->bulletPrefab = Load("Enemy/Bullet/TempBullet");
    // Three muzzles fanned 30 degrees apart.
    for (int32_t i = 0; i < 3; ++i)
        c->spawnGameObjects.push_back(Point(root, "Muzzle" + std::to_string(i), Vector3(0.0f, 0.8f, 0.4f),
                                            -30.0f + 30.0f * static_cast<float>(i)));
}

// ---- bosses ----

Body BossBody(GameObject& root, int32_t id, const std::string& animation, float attackRange = 30.0f) {
    // Replaces the attack range that came with the boss's figures. The callers below all leave it
    // at 30.0, so a new range in the boss table has no effect on them; the other figures do come
    // through.
    Numbers n = parts::BossNumbers(id);
    n.attackRange = attackRange;
    return MakeBody(root, n, Motion::Flyer, animation, 0.8f);
}

// A hit volume on the enemy-bullet layer (which meets only the hero's body), switched on by its owner.
EnemyAttackCollider* HitVolume(GameObject& parent, const std::string& name, const Vector3& at, float radius,
                               float length) {
    GameObject* go = GameObject::Create(name, parent.transform());
    go->layer = kEnemyBulletLayer;
    go->transform()->SetLocalPosition(at);
    // Kinematic and without gravity, the volume goes where its parent goes and is not moved by
    // physics.
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* capsule = go->AddComponent<engine::CapsuleCollider>();
    // The capsule lies along z and is centred on the given position, so it reaches half its length
    // to either side: at z = 3.5 with length 6.0 it covers 0.5 to 6.5 in front of the parent.
    capsule->radius = radius;
    capsule->height = length;
    capsule->direction = 2;
    capsule->isTrigger = true;
    auto* hit = go->AddComponent<EnemyAttackCollider>();
    hit->type = 1;
    // The volume is returned active, with its collider enabled. The caller has to switch one of
    // them off, or it would hit from the moment the boss appears.
    return hit;
}

void BuildCyclopsBoss(GameObject& root) {
    auto* c = parts::Wire<CyclopsBossController>(root, BossBody(root, kCyclopsBossId, "CyclopsBoss"));
    // Markers and effects that stay where they were put are kept beside the boss in the room.
    engine::Transform* keeper = root.transform()->parent() ? root.transform()->parent() : root.transform();
    // The mark is created under the keeper, while the effects below are parts of the boss and go
    // where it goes.
    GameObject* mark = GameObject::Create("JumpAttackMark", keeper);
    mark->SetActive(false);
    c->jumpAttackMark = mark;
    c->jumpAttackEffect = Part(root, "JumpAttackEffect", false);
    c->spinhWarning = Part(root, "SpinWarning", false);
    c->spinEffect = Part(root, "SpinEffect", false);
    c->splashEffect = Part(root, "SplashEffect", false);
    c->normalAttackWarning = Part(root, "NormalAttackWarning", false);
    c->normalAttackEffect = Part(root, "NormalAttackEffect", false);
    c->slashBulletPrefab = Load("Enemy/Bullet/TempBullet");
}

void BuildDemonBoss(GameObject& root) {
    auto* c = parts::Wire<DemonBossController>(root, BossBody(root, kDemonBossId, "DemonBoss"));
    c->startBreatheEffect = Part(root, "StartBreatheEffect", false);
    c->breatheEffect = Part(root, "BreatheEffect", false);
    EnemyAttackCollider* breath = HitVolume(root, "Breath", Vector3(0.0f, 1.0f, 3.5f), 1.2f, 6.0f);
    // Only the collider is disabled here and the object stays active. The controller is given the
    // collider as well as the volume, so it can switch the hits on and off directly.
    breath->GetComponent<engine::CapsuleCollider>()->SetEnabled(false);
    c->myBreathe = breath;
    c->breatheCollider = breath->GetComponent<engine::CapsuleCollider>();
    // Six smash zones, 8.5 by 10.5 units, tiling the room around its origin; kept in the room so that they
    // stay in place when the boss walks.
    engine::Transform* keeper = root.transform()->parent() ? root.transform()->parent() : root.transform();
    // With the room as parent, the zones are placed in the room's own space, where the origin is
    // zero wherever the boss stands.
    const Vector3 origin = root.transform()->parent() ? Vector3::zero : root.transform()->localPosition();
    // The steps equal the size of a zone, so neighbours touch without overlapping. Columns are
    // centred at x = -4.25 and 4.25, rows at z = 0.5, 11 and 21.5; row 2 with column 1 gives index
    // 5 at (4.25, 21.5).
    for (int32_t row = 0; row < 3; ++row) {
        for (int32_t col = 0; col < 2; ++col) {
            const std::string idx = std::to_string(row * 2 + col);
            const Vector3 at = origin + Vector3(-4.25f + 8.5f * static_cast<float>(col), 0.03f,
                                                -10.5f + 10.5f * static_cast<float>(row) + 11.0f);
            // Warning and effect of a zone are created in the same pass at the same spot, so entry
            // i of smashWarnings and entry i of smashEffects are the same zone. Keep both lists in
            // this order.
            for (const bool warning : {true, false}) {
                GameObject* go = GameObject::Create((warning ? "SmashWarning" : "SmashEffect") + idx, keeper);
                go->transform()->SetLocalPosition(at);
                go->SetActive(false);
                (warning ? c->smashWarnings : c->smashEffects).push_back(go);
            }
        }
    }
    c->spawnBulletPrefab = Load("Enemy/Bullet/DemonBossSpawnBullet");
}

void BuildHatGhoulBoss(GameObject& root) {
    auto* c = parts::Wire<HatGhoulBossController>(root, BossBody(root, kHatGhoulBossId, "HatGhoulBoss"));
    c->normalWarning = Part(root, "NormalWarning", false);
    c->normalEffect = Part(root, "NormalEffect", false);
    c->reflectBulletPrefab = Load("Enemy/Bullet/HatGuoulBossReflectBullet");
    c->plusBulletPrefab = Load("Enemy/Bullet/HatGhoulBossPlusBullet");
}

void BuildLichKingBoss(GameObject& root) {
    auto* c = parts::Wire<LichKingBossController>(root, BossBody(root, kLichKingBossId, "LichKingBoss"));
    c->attackDelay = 1.0f;
    // The rows start at the two upper corners of the room and sweep toward -z.
    c->warningBulletSpawnPos = Point(root, "RowStart1", Vector3(-5.0f, 1.0f, 6.0f));
    c->warningBulletSpawnPos2 = Point(root, "RowStart2", Vector3(5.0f, 1.0f, 6.0f));
    c->warningBulletPrefab = Load("Enemy/Bullet/LichKingBossWarningBullet");
    engine::Transform* keeper = root.transform()->parent() ? root.transform()->parent() : root.transform();
    // Kept beside the lich like the other fixed markers, so it does not move with him once it is
    // placed.
    GameObject* chain = GameObject::Create("ChainWarning", keeper);
    chain->SetActive(false);
    c->chainWarning = chain;
    c->chainAttackPrefab = Load("Enemy/Bullet/LichKingBossChainBullet");
    c->circleBulletPrefab = Load("Enemy/Bullet/TempBullet");
    c->breatheWarning = Part(root, "BreatheWarning", false);
    // The dragon: hidden until called, beside the lich, with its own clips and breath volumes.
    GameObject* dragonGo = GameObject::Create("BornDragon", root.transform());
    dragonGo->transform()->SetLocalPosition(Vector3(3.0f, 0.0f, 1.0f));
    // The dragon does not go through MakeBody: it has an animator and a controller of its own, but
    // is given no status or figures here. Its animator must therefore be set up by hand.
    auto* dragonAnimator = dragonGo->AddComponent<engine::Animator>();
    dragonAnimator->SetRuntimeAnimatorController(Chapter8Animator("LichKingBossDragon"));
    auto* dragon = dragonGo->AddComponent<LichKingBossDragon>();
    // The dragon's controller has to hold the same animator that was given the timeline, since the
    // events of its attack clips come from there.
    dragon->myAnimator = dragonAnimator;
    dragon->breatheEffect = Part(*dragonGo, "BreatheEffect", false);
    dragon->spawnPos = Point(*dragonGo, "Mouth", Vector3(0.0f, 2.0f, 1.0f));
    dragon->normalBulletPrefab = Load("Enemy/Bullet/DragonBossBullet");
    // The two volumes join end to end: centred at z = 3 and 8 with a length of 5, they cover 0.5
    // to 5.5 and 5.5 to 10.5. A change in length needs the same change in the step of 5.0.
    for (int32_t i = 0; i < 2; ++i) {
        EnemyAttackCollider* breath = HitVolume(*dragonGo, "Breath" + std::to_string(i),
                                                Vector3(0.0f, 1.0f, 3.0f + 5.0f * i), 1.5f, 5.0f);
        // Here the whole object is switched off, not just the collider as with the demon boss, so
        // a breath volume is turned on by activating its object.
        breath->gameObject()->SetActive(false);
        dragon->breatheColliders.push_back(breath);
    }
    // Comes after the dragon's parts are built, and hides them together with it until the lich
    // calls.
    dragonGo->SetActive(false);
    c->bornDragon = dragon;
}

void BuildOrcWarriorBoss(GameObject& root) {
    // The body is built inside the call, since nothing else here needs it; the controller that
    // Wire returns is then filled in.
    auto* c =
        parts::Wire<OrcWarriorBossController>(root, BossBody(root, kOrcWarriorBossId, "OrcWarriorBoss"));
    c->bladeEffect = Part(root, "BladeEffect", false);
    c->gudedBulletPrefab = Load("Enemy/Bullet/RemainGuidedBullet");
    c->comboWarning = Part(root, "ComboWarning", false);
    c->comboEffect = Part(root, "ComboEffect", false);
    c->sholderAttackWarning = Part(root, "SholderAttackWarning", false);
    // The stone shot uses the template registered under this ice bullet's name.
    c->stoneBullet = Load("Enemy/Bullet/IceExplosionBullet");
}

// Makes paths such as "Stage/Enemy/" plus the id, the form in which the stage asks for an enemy.
// The builder is a plain function pointer, so it can carry no data of its own.
void RegisterEnemy(int32_t id, void (*build)(GameObject&)) {
    engine::RegisterTemplate("Stage/Enemy/" + std::to_string(id), build);
}

}  // namespace

void RegisterChapter8Templates() {
    // Comes first, so that the handlers are known before any of these templates can be used to
    // build an enemy.
    RegisterChapter8AnimationEvents();
    RegisterEnemy(kCyclopsId, BuildCyclops);
    RegisterEnemy(kOrcWarriorId, BuildOrcWarrior);
    RegisterEnemy(kDemonBombId, BuildDemonBomb);
    RegisterEnemy(kDemonGruntId, BuildDemonGrunt);
    RegisterEnemy(kStoneGolemId, BuildStoneGolem);
    RegisterEnemy(kDemonFattyId, BuildDemonFatty);
    RegisterEnemy(kDemonImpId, BuildDemonImp);
    RegisterEnemy(kMicroDemonId, BuildMicroDemon);
    // Chapter and stage are counted from zero, so 7 and 0 mean the first boss of chapter 8 and 7
    // and 4 the fifth. Swapping two second numbers swaps the stages of the two bosses.
    parts::RegisterBossRoom(7, 0, BuildCyclopsBoss, 2.0f);
    parts::RegisterBossRoom(7, 1, BuildDemonBoss, 2.0f);
    parts::RegisterBossRoom(7, 2, BuildHatGhoulBoss, 2.0f);
    parts::RegisterBossRoom(7, 3, BuildLichKingBoss, 2.0f);
    parts::RegisterBossRoom(7, 4, BuildOrcWarriorBoss, 2.0f);
}

}  // namespace content::enemies
