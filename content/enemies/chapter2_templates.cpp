/*
 * Registers the chapter 2 roster as templates: builder functions stored under resource paths,
 * which fill an empty root object with body, controller, spawn points and effects. The builders
 * follow one order: numbers first, then the body made from them with its animator, then the
 * controller wired to that body, and last the controller's own fields. Bullets, traps and summoned
 * enemies are not built in place but loaded by path, so the strings here are the links between
 * templates. RegisterChapter2Templates is the single entry point and also registers the animation
 * handlers.
 */
#include "content/enemies/chapter2_templates.h"

#include <string>

#include "content/enemies/chapter2_animations.h"
#include "content/enemies/projectile_templates.h"
#include "content/enemies/roster_parts.h"
#include "content/stage/room_description.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/rendering/particle_system.h"
#include "game/enemies/chapters_1_2/archer_girl_controller.h"
#include "game/enemies/chapters_1_2/catapult_controller.h"
#include "game/enemies/chapters_1_2/citizen_boss_controller.h"
#include "game/enemies/chapters_1_2/citizen_boss_trap.h"
#include "game/enemies/chapters_1_2/citizen_controller.h"
#include "game/enemies/chapters_1_2/knight_boss_controller.h"
#include "game/enemies/chapters_1_2/pig_controller.h"
#include "game/enemies/chapters_1_2/ray_melee_controller.h"
#include "game/enemies/chapters_1_2/spear_boss_weapon.h"
#include "game/enemies/chapters_1_2/spear_man_boss_controller.h"
#include "game/enemies/chapters_1_2/summoner_boss_controller.h"
#include "game/enemies/chapters_1_2/summoner_controller.h"
#include "game/enemies/chapters_1_2/throw_circle_shield.h"
#include "game/enemies/chapters_1_2/throw_shield.h"
#include "game/enemies/chapters_1_2/wizard_boss_controller.h"
#include "game/enemies/chapters_1_2/wizard_boss_reflect_bullet.h"
#include "game/enemies/chapters_1_2/wizard_controller.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/warning_line.h"
#include "game/enemies/projectiles/trap_bullet.h"
#include "game/battle_core/stage_info.h"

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

// The path has to equal the one given to RegisterTemplate, letter for letter; for the projectiles
// below, both strings stand in this source.
const engine::Prefab* Load(const std::string& path) {
    return engine::Resources::LoadPrefab(path);
}
// Citizens, archer girls and four of the five bosses share this one prefab, so a change to it
// reaches all of them. The thrown shield loads the same path directly.
const engine::Prefab* Straight() {
    return Load("Enemy/Bullet/TempBullet");
}
// Used both to register enemies and to load them for summoners, which keeps the two in step:
// number 2 gives "Stage/Enemy/2".
std::string EnemyPath(int32_t id) {
    return "Stage/Enemy/" + std::to_string(id);
}

// A fan of spawn points at the muzzle height, `spread` degrees apart, the middle one first.
std::vector<engine::Ref<engine::Transform>> Fan(GameObject& root, int32_t count, float spread,
                                                float forward) {
    std::vector<engine::Ref<engine::Transform>> out;
    for (int32_t i = 0; i < count; ++i) {
        // Gives 0, 1, 1, 2, 2 for i from 0 to 4. With odd i turned negative, a spread of 20 yields
        // yaws of 0, -20, 20, -40 and 40. An even count leaves the fan lopsided: four points end
        // at -40 with no partner at 40.
        const int32_t side = (i + 1) / 2;
        const float yaw = static_cast<float>(i % 2 == 1 ? -side : side) * spread;
        out.push_back(Point(root, "Spawn" + std::to_string(i), Vector3(0.0f, 1.0f, forward), yaw));
    }
    return out;
}

// ---- chapter 2 enemies ----

template <typename Controller>
void BuildRayMelee(GameObject& root, int32_t id, float attackRange, const char* animation) {
    // Shared by the swordsman and the spearman, which differ only in number, reach, clips and
    // controller type. Any Controller used here needs a meleeAttackEffect field. Fields of Numbers
    // not set here keep their defaults.
    Numbers n;
    n.id = id;
    n.moveSpeed = 3.0f;
    n.attackRange = attackRange;
    const Body b = parts::MakeBody<EnemyStatus>(root, n, Motion::Walker, Chapter2Animator(animation));
    auto* c = Wire<Controller>(root, b);
    c->meleeAttackEffect = Part(root, "MeleeAttackEffect", false);
}

// The only ordinary enemy of this chapter built as a charger. Its range of 6 is well beyond the 2
// and 3.5 of the melee enemies.
void BuildPig(GameObject& root) {
    Numbers n;
    n.id = kPigId;
    n.moveSpeed = 3.0f;
    n.attackRange = 6.0f;
    n.attackSpeed = 1.5f;
    const Body b = parts::MakeBody<EnemyStatus>(root, n, Motion::Charger, Chapter2Animator("Plain"));
    Wire<PigController>(root, b);
}

void BuildCitizen(GameObject& root) {
    Numbers n;
    n.id = kCitizenId;
    n.attackType = 1;
    n.pattern = 2;
    n.moveSpeed = 2.0f;
    n.attackRange = 9.0f;
    n.attackSpeed = 1.5f;
    const Body b = parts::MakeBody<EnemyStatus>(root, n, Motion::Walker, Chapter2Animator("Shooter"));
    auto* c = Wire<CitizenController>(root, b);
    c->bullet = Straight();
    // The yaws come out as 0, -15 and 15, so the first spawn point faces straight ahead.
    c->spawns = Fan(root, 3, 15.0f, 0.5f);
    c->type = 3;
}

void BuildArcherGirl(GameObject& root) {
    Numbers n;
    n.id = kArcherGirlId;
    n.attackType = 1;
    n.pattern = 2;
    n.moveSpeed = 2.0f;
    n.attackRange = 10.0f;
    n.attackSpeed = 1.5f;
    const Body b = parts::MakeBody<EnemyStatus>(root, n, Motion::Walker, Chapter2Animator("Shooter"));
    auto* c = Wire<ArcherGirlController>(root, b);
    c->bullet = Straight();
    c->spawns = Fan(root, 3, 20.0f, 0.6f);
    // Needs spawns to be filled already, otherwise no line is made. Each line is attached to its
    // own spawn point, and both lists keep the same order, so line i belongs to the shot from
    // spawn i.
    for (size_t i = 0; i < c->spawns.size(); ++i)
        c->warnningLineArr.push_back(
            parts::Line(c->spawns[i].get(), "WarningLine" + std::to_string(i), 0.0f));
}

void BuildWizard(GameObject& root) {
    Numbers n;
    n.id = kWizardId;
    n.attackType = 1;
    n.moveSpeed = 2.0f;
    n.attackRange = 7.0f;
    n.attackSpeed = 1.5f;
    const Body b = parts::MakeBody<EnemyStatus>(root, n, Motion::Walker, Chapter2Animator("Wizard"));
    auto* c = Wire<WizardController>(root, b);
    c->bullet = Load("Enemy/Bullet/Bomb");
    // A single hand point instead of a fan. The "Wizard" clip calls "SetAttackPos" at 0.2, ahead
    // of the "Attack" at 0.5.
    c->spawnPos = Point(root, "Hand", Vector3(0.3f, 1.4f, 0.3f));
    c->type = 0;
}

// Stays where it is placed: no move speed, no knockback and a rooted body. In exchange it has the
// longest range of the chapter's ordinary enemies, 12.
void BuildCatapult(GameObject& root) {
    Numbers n;
    n.id = kCatapultId;
    n.attackType = 1;
    n.moveSpeed = 0.0f;
    n.attackRange = 12.0f;
    n.attackSpeed = 1.0f;
    n.knockback = 0.0f;
    const Body b = parts::MakeBody<EnemyStatus>(root, n, Motion::Rooted, Chapter2Animator("Catapult"), 0.6f);
    auto* c = Wire<CatapultController>(root, b);
    c->bullet = Load("Enemy/Bullet/Bomb");
    // The z value is negative, so bombs start behind the catapult's centre, unlike the other spawn
    // points here, which lie in front.
    c->spawnPos = Point(root, "Arm", Vector3(0.0f, 1.6f, -0.4f));
    c->type = 1;
}

// One of its two possible summons, enemy number 2, belongs to the chapter 1 roster, so this enemy
// depends on that roster being registered as well.
void BuildSummoner(GameObject& root) {
    Numbers n;
    n.id = kSummonerId;
    n.attackType = 1;
    n.pattern = 2;
    n.moveSpeed = 2.0f;
    n.attackRange = 8.0f;
    n.attackSpeed = 1.5f;
    const Body b = parts::MakeBody<EnemyStatus>(root, n, Motion::Walker, Chapter2Animator("Summoner"));
    auto* c = Wire<SummonerController>(root, b);
    // A swordsman, or a slime tree for a summoner of type 1.
    c->monsters = {Load(EnemyPath(kSwordManId)), Load(EnemyPath(2))};
    c->type = 0;
    // The controller keeps both the object and its particle system, so both fields must refer to
    // the same effect.
    GameObject* effect = Part(root, "SummonEffect", true);
    c->summonEffect = effect;
    c->summonEffectParticleSystem = effect->AddComponent<engine::ParticleSystem>();
}

// ---- bosses ----

void BuildCitizenBoss(GameObject& root) {
    const Body b = parts::MakeBody<EnemyStatus>(root, parts::BossNumbers(kCitizenBossId), Motion::Rooted,
                                                Chapter2Animator("CitizenBoss"), 0.8f);
    auto* c = Wire<CitizenBossController>(root, b);
    // Five yaws: 0, -20, 20, -40 and 40.
    c->spawns = Fan(root, 5, 20.0f, 0.8f);
    c->bullet = Straight();
    c->trapBullet = Load("Enemy/Ch2/CitizenBossTrap");
    c->mineBullet = Load("Enemy/Bullet/MineBullet");
    // Every trap lies under one parent, so that hiding it at the boss's death clears them all; it undoes
    // the boss's scale, so that the traps keep their own size.
    c->trapParent = Part(root, "TrapParent", true);
    // Tied to the 2.0 given to RegisterBossRoom: 2.0 times 0.5 is 1, so a trap area 0.9 wide stays
    // 0.9. If the boss's scale changes, this has to become its inverse.
    c->trapParent->transform()->SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
    c->type = 5;
}

void BuildKnightBoss(GameObject& root) {
    parts::Numbers n = parts::BossNumbers(kKnightBossId);
    // Overrides the value from the boss numbers, and has to happen before MakeBody receives them.
    n.attackType = 0;
    const Body b =
        parts::MakeBody<EnemyStatus>(root, n, Motion::Charger, Chapter2Animator("KnightBoss"), 0.8f);
    auto* c = Wire<KnightBossController>(root, b);
    // This is the shield held by the boss. The thrown ones are separate templates, loaded below,
    // so throwing does not use up this object.
    c->enemyShield = Part(root, "Shield", true);
    c->throwShieldTemplate = Load("Enemy/Ch2/ThrowShield");
    c->throwCircleShieldTemplate = Load("Enemy/Ch2/ThrowCircleShield");
    c->windBullet = Straight();
    c->slashBullet = Straight();
    c->shockWaveEffect = Part(root, "ShockWaveEffect", false);
    c->chargingEffect = Part(root, "ChargingEffect", false);
    c->meleeAttackEffect = Part(root, "MeleeAttackEffect", false);
    // Two winds at -30 and 30 degrees, with none straight ahead. The "RoarAttack" clip calls
    // "WindAttack" at 0.7, after its shock wave at 0.5.
    c->spawnPos = {Point(root, "WindLeft", Vector3(0.0f, 1.0f, 0.5f), -30.0f),
                   Point(root, "WindRight", Vector3(0.0f, 1.0f, 0.5f), 30.0f)};
}

void BuildSpearManBoss(GameObject& root) {
    parts::Numbers n = parts::BossNumbers(kSpearManBossId);
    n.attackType = 0;
    const Body b =
        parts::MakeBody<EnemyStatus>(root, n, Motion::Flyer, Chapter2Animator("SpearManBoss"), 0.8f);
    auto* c = Wire<SpearManBossController>(root, b);
    // The blade is a child object with a collider and body of its own, so its hits can be told
    // apart from touching the boss.
    GameObject* blade = GameObject::Create("SpearBlade", root.transform());
    blade->transform()->SetLocalPosition(Vector3(0.0f, 1.0f, 1.2f));
    auto* box = blade->AddComponent<engine::BoxCollider>();
    // Centred 1.2 ahead and 1.6 long, the box reaches from 0.4 to 2.0 in front of the boss, in the
    // boss's local units.
    box->size = Vector3(0.4f, 0.4f, 1.6f);
    box->isTrigger = true;
    // Starts off, so the blade touches nothing until the collider is enabled; the controller gets
    // it as spearCollider for that purpose.
    box->SetEnabled(false);
    auto* body = blade->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, the blade follows its parent instead of falling or being
    // pushed.
    body->isKinematic = true;
    body->useGravity = false;
    c->weapon = blade->AddComponent<SpearBossWeapon>();
    c->spearCollider = box;
    c->jumpAttackMark = Part(root, "JumpAttackMark", false);
    c->jumpAttackEffect = Part(root, "JumpAttackEffect", false);
    c->spearAura = Straight();
    c->slashBullet = Straight();
    c->spwanPos = Point(root, "AuraPos", Vector3(0.0f, 1.0f, 1.0f));
}

void BuildSummonerBoss(GameObject& root) {
    const Body b = parts::MakeBody<EnemyStatus>(root, parts::BossNumbers(kSummonerBossId), Motion::Rooted,
                                                Chapter2Animator("SummonerBoss"), 0.8f);
    auto* c = Wire<SummonerBossController>(root, b);
    c->monsters = {Load(EnemyPath(kSwordManId)), Load(EnemyPath(kSpearManId))};
    // Object and particle system are stored at the same index of two arrays, so each pair
    // describes one effect. Both arrays need at least two slots.
    for (size_t i = 0; i < 2; ++i) {
        GameObject* effect = Part(root, "SummonEffect" + std::to_string(i), true);
        c->summonEffects[i] = effect;
        c->summonEffectParticleSystems[i] = effect->AddComponent<engine::ParticleSystem>();
    }
    // Unlike the summon effects, only the particle systems are kept for healing and rage.
    c->healEffectParticleSystem = Part(root, "HealEffect", true)->AddComponent<engine::ParticleSystem>();
    c->rageEffectParticleSystem = Part(root, "RageEffect", true)->AddComponent<engine::ParticleSystem>();
    c->spawnPos = Point(root, "Hand", Vector3(0.3f, 1.6f, 0.6f));
    c->bullet = Load("Enemy/Bullet/Bomb");
}

void BuildWizardBoss(GameObject& root) {
    const Body b = parts::MakeBody<EnemyStatus>(root, parts::BossNumbers(kWizardBossId), Motion::Rooted,
                                                Chapter2Animator("WizardBoss"), 0.8f);
    auto* c = Wire<WizardBossController>(root, b);
    // Yaws of 0, -25 and 25.
    c->spawns = Fan(root, 3, 25.0f, 0.8f);
    c->reflectBullet = Load("Enemy/Ch2/WizardBossReflectBullet");
    c->spreadBullet = Straight();
    c->bullet = Straight();
    c->magicCircle = Part(root, "MagicCircle", false);
}

// The paths under "Enemy/Ch2/" are the ones the boss builders load, so renaming one here means
// renaming it there too.
void RegisterRosterProjectiles() {
    // The citizen boss's trap: the thrown trap, whose landed part hurts the hero stepping into it.
    engine::RegisterTemplate("Enemy/Ch2/CitizenBossTrap", [](GameObject& root) {
        root.layer = kEnemyBulletLayer;
        auto* body = root.AddComponent<engine::Rigidbody>();
        // Kinematic, so forces and gravity do not act on it and its flight has to be driven by
        // code. The two shields are set up the same way.
        body->isKinematic = true;
        body->useGravity = false;
        auto* sphere = root.AddComponent<engine::SphereCollider>();
        sphere->radius = 0.4f;
        sphere->isTrigger = true;
        auto* thrown = root.AddComponent<TrapBullet>();
        thrown->myRigidbody = body;
        thrown->myCollider = sphere;
        thrown->bullet = Part(root, "Bullet", true);
        thrown->shadow = Part(root, "Shadow", true);
        // Flight and landing are two parts of one object: the bullet and shadow are created with
        // true, the landed trap with false.
        GameObject* landed = Part(root, "Trap", false);
        auto* area = landed->AddComponent<engine::BoxCollider>();
        area->size = Vector3(0.9f, 0.3f, 0.9f);
        // Half the height of 0.3, so the box stands on the ground level of the object, from 0 to
        // 0.3, rather than sinking halfway into it.
        area->center = Vector3(0.0f, 0.15f, 0.0f);
        area->isTrigger = true;
        // The links run both ways: the landed part knows its thrower through owner, and the
        // thrower reaches it through trap. Both live under the same root.
        landed->AddComponent<CitizenBossTrap>()->owner = thrown;
        thrown->trap = landed;
    });
    engine::RegisterTemplate("Enemy/Ch2/ThrowShield", [](GameObject& root) {
        root.layer = kEnemyBulletLayer;
        auto* body = root.AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        auto* sphere = root.AddComponent<engine::SphereCollider>();
        sphere->radius = 0.5f;
        sphere->isTrigger = true;
        auto* shield = root.AddComponent<ThrowShield>();
        shield->myRigidbody = body;
        shield->bulletCollider = sphere;
        shield->bulletEffect = Part(root, "BulletEffect", true);
        shield->hitEffect = Part(root, "HitEffect", false);
        shield->shadow = Part(root, "Shadow", true);
        // The shield carries its own bullet prefab, separate from the windBullet field of the
        // boss.
        shield->windBullet = engine::Resources::LoadPrefab("Enemy/Bullet/TempBullet");
    });
    // Same layer, body and trigger sphere as the other thrown shield, but with no child parts.
    engine::RegisterTemplate("Enemy/Ch2/ThrowCircleShield", [](GameObject& root) {
        root.layer = kEnemyBulletLayer;
        auto* body = root.AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        auto* sphere = root.AddComponent<engine::SphereCollider>();
        sphere->radius = 0.5f;
        sphere->isTrigger = true;
        root.AddComponent<ThrowCircleShield>();
    });
    engine::RegisterTemplate("Enemy/Ch2/WizardBossReflectBullet", [](GameObject& root) {
        root.layer = kEnemyBulletLayer;
        auto* body = root.AddComponent<engine::Rigidbody>();
        // The one projectile here with a body that physics moves and a sphere not marked as a
        // trigger, so it can meet surfaces as a solid ball. Making it kinematic would stop
        // contacts from changing its path. Gravity stays off to keep it from dropping.
        body->isKinematic = false;
        body->useGravity = false;
        auto* sphere = root.AddComponent<engine::SphereCollider>();
        sphere->radius = 0.3f;
        auto* ball = root.AddComponent<WizardBossReflectBullet>();
        ball->myRigidbody = body;
        ball->bulletCollider = sphere;
        ball->bulletEffect = Part(root, "BulletEffect", true);
        ball->hitEffect = Part(root, "HitEffect", false);
        ball->shadow = Part(root, "Shadow", true);
    });
}

// Takes a plain function pointer, so a lambda passed here cannot capture anything; this is why the
// calls below name their constants again inside the body.
void RegisterEnemy(int32_t id, void (*build)(GameObject&)) {
    engine::RegisterTemplate(EnemyPath(id), build);
}

}  // namespace

// Projectiles are registered ahead of the enemies and bosses whose builders load them by path. A
// new enemy needs both a builder and a line here.
void RegisterChapter2Templates() {
    RegisterChapter2AnimationEvents();
    RegisterRosterProjectiles();
    // The number appears twice on purpose: once for the path, once for the enemy's own numbers.
    // The two must agree.
    RegisterEnemy(kSwordManId, [](GameObject& root) {
        BuildRayMelee<SwordManController>(root, kSwordManId, 2.0f, "SwordMan");
    });
    RegisterEnemy(kSpearManId, [](GameObject& root) {
        BuildRayMelee<SpearManController>(root, kSpearManId, 3.5f, "SpearMan");
    });
    RegisterEnemy(kArcherGirlId, BuildArcherGirl);
    RegisterEnemy(kPigId, BuildPig);
    RegisterEnemy(kCitizenId, BuildCitizen);
    RegisterEnemy(kWizardId, BuildWizard);
    RegisterEnemy(kCatapultId, BuildCatapult);
    RegisterEnemy(kSummonerId, BuildSummoner);
    // The first argument is the same for the whole chapter, and the second counts its stages from
    // 0 to 4. The final 2.0 is the boss's scale, which the trap parent of the citizen boss
    // cancels.
    parts::RegisterBossRoom(1, 0, BuildCitizenBoss, 2.0f);
    parts::RegisterBossRoom(1, 1, BuildKnightBoss, 2.0f);
    parts::RegisterBossRoom(1, 2, BuildSpearManBoss, 2.0f);
    parts::RegisterBossRoom(1, 3, BuildSummonerBoss, 2.0f);
    parts::RegisterBossRoom(1, 4, BuildWizardBoss, 2.0f);
}

}  // namespace content::enemies
