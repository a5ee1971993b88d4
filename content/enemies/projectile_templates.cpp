/*
 * Builds the enemy projectiles in code and registers each under its resource path. Small helpers
 * add the common pieces (a body on the bullet layer, a collider, named child parts) and store
 * pointers to them in the projectile's component; the builders then add what is special to one
 * projectile. Children that start inactive wait for the component to switch them on. Some
 * projectiles load others as prefabs, and those are registered earlier: effects first, then simple
 * shots, then the ones that spawn them. The entry point also sets the layer pairs that ignore each
 * other, which the nested bullets rely on.
 */
#include "content/enemies/projectile_templates.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/rendering/particle_system.h"
#include "game/battle_core/rotator.h"
#include "game/enemies/framework/enemy_attack_collider.h"
#include "game/enemies/framework/temp_area.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/framework/trail_maker.h"
#include "game/enemies/projectiles/bear_boss_reflect_bullet.h"
#include "game/enemies/projectiles/blossom_seed.h"
#include "game/enemies/projectiles/bomb.h"
#include "game/enemies/projectiles/bomb_boss_rotate_bullet.h"
#include "game/enemies/projectiles/bomb_remain.h"
#include "game/enemies/projectiles/buckshot_bullet.h"
#include "game/enemies/projectiles/cerberos_boss_fire_remain_bullet.h"
#include "game/enemies/projectiles/circle_bullet.h"
#include "game/enemies/projectiles/curve_bullet.h"
#include "game/enemies/projectiles/curve_bullet2.h"
#include "game/enemies/projectiles/demon_boss_spawn_bullet.h"
#include "game/enemies/projectiles/dir_change_bullet.h"
#include "game/enemies/projectiles/double_bomb_bullet.h"
#include "game/enemies/projectiles/dwarf_king_axe_bullet.h"
#include "game/enemies/projectiles/dwarf_king_sky_axe_bullet.h"
#include "game/enemies/projectiles/eruption_bullet.h"
#include "game/enemies/projectiles/falcon_bullet.h"
#include "game/enemies/projectiles/fire_mon_bullet.h"
#include "game/enemies/projectiles/grenade_bullet.h"
#include "game/enemies/projectiles/guided_bullet.h"
#include "game/enemies/projectiles/hat_ghoul_boss_plus_bullet.h"
#include "game/enemies/projectiles/hat_guoul_boss_reflect_bullet.h"
#include "game/enemies/projectiles/ice_explosion_bullet.h"
#include "game/enemies/projectiles/ice_spear_bullet.h"
#include "game/enemies/projectiles/laser_bullet.h"
#include "game/enemies/projectiles/lava_golem_boss_warning_bullet.h"
#include "game/enemies/projectiles/lava_golem_boss_warning_child_bullet.h"
#include "game/enemies/projectiles/lich_boss_warning_bullet.h"
#include "game/enemies/projectiles/lich_king_boss_chain_bullet.h"
#include "game/enemies/projectiles/lich_king_boss_warning_bullet.h"
#include "game/enemies/projectiles/mine_bullet.h"
#include "game/enemies/projectiles/normal_sky_bullet.h"
#include "game/enemies/projectiles/orc_warrior_boss_blade_bullet.h"
#include "game/enemies/projectiles/parabola_bullet.h"
#include "game/enemies/projectiles/penetrate_bullet.h"
#include "game/enemies/projectiles/penetrate_return_bullet.h"
#include "game/enemies/projectiles/reflect_bullet.h"
#include "game/enemies/projectiles/remain_bullet.h"
#include "game/enemies/projectiles/remain_guided_bullet.h"
#include "game/enemies/projectiles/return_bullet.h"
#include "game/enemies/projectiles/rotate_around_bullet.h"
#include "game/enemies/projectiles/skeleton_mage_boss_bullet.h"
#include "game/enemies/projectiles/split_bullet.h"
#include "game/enemies/projectiles/split_child_reflect_bullet.h"
#include "game/enemies/projectiles/split_sky_bullet.h"
#include "game/enemies/projectiles/spread_bullet.h"
#include "game/enemies/projectiles/spread_child_bullet.h"
#include "game/enemies/projectiles/stop_bullet.h"
#include "game/enemies/projectiles/stop_guided_bullet.h"
#include "game/enemies/projectiles/stop_wind_bullet.h"
#include "game/enemies/projectiles/temp_warning_bullet.h"
#include "game/enemies/projectiles/trail_trap.h"
#include "game/enemies/projectiles/trap_bullet.h"
#include "game/enemies/projectiles/wave_bullet.h"
#include "game/enemies/projectiles/wind_bullet.h"

namespace content::enemies {

namespace {

using engine::GameObject;
using engine::Vector3;

// Creates a named child and sets whether it starts visible. The child belongs to the hierarchy
// under the root, so the returned pointer is only for wiring and for callers that want to move the
// part or add components to it.
GameObject* Part(GameObject& root, const char* name, bool active) {
    GameObject* go = GameObject::Create(name, root.transform());
    go->SetActive(active);
    return go;
}

// A moving projectile's body: a rigidbody and a sphere on the enemy projectile layer. A trigger sphere rides
// a kinematic body; a solid one (the bouncing bullets) a free body without gravity, since solid contacts need
// one free body of the pair.
engine::SphereCollider* Body(GameObject& root, float radius, bool trigger = true) {
    root.layer = kEnemyBulletLayer;
    auto* rb = root.AddComponent<engine::Rigidbody>();
    rb->isKinematic = trigger;
    // Gravity would not move a kinematic body anyway; switching it off matters for the solid
    // bullets, whose free bodies would otherwise sink during flight.
    rb->useGravity = false;
    auto* sphere = root.AddComponent<engine::SphereCollider>();
    sphere->radius = radius;
    sphere->isTrigger = trigger;
    return sphere;
}

// Wires the parts every straight bullet has.
template <typename T>
T* Straight(GameObject& root, float radius = 0.25f, bool trigger = true) {
    // The body has to be made first, because the rigidbody is fetched from the root afterwards.
    // The component type must have all the fields set below under exactly these names; types that
    // name them differently or lack one go through another helper or are wired by hand.
    engine::SphereCollider* sphere = Body(root, radius, trigger);
    T* b = root.AddComponent<T>();
    b->myRigidbody = root.GetComponent<engine::Rigidbody>();
    b->bulletCollider = sphere;
    b->bulletEffect = Part(root, "BulletEffect", true);
    b->hitEffect = Part(root, "HitEffect", false);
    b->shadow = Part(root, "Shadow", true);
    return b;
}

// Like the straight wiring, but with a fixed radius and without handing the rigidbody to the
// component. The kinematic body is still on the root and carries the trigger sphere.
template <typename T>
T* Curved(GameObject& root) {
    engine::SphereCollider* sphere = Body(root, 0.25f);
    T* b = root.AddComponent<T>();
    b->bulletCollider = sphere;
    b->bulletEffect = Part(root, "BulletEffect", true);
    b->hitEffect = Part(root, "HitEffect", false);
    b->shadow = Part(root, "Shadow", true);
    return b;
}

// For components that call their collider and effects by other names. The child objects keep the
// usual names "BulletEffect" and "HitEffect"; only the fields they are stored in differ.
template <typename T>
T* Lobbed(GameObject& root) {
    engine::SphereCollider* sphere = Body(root, 0.3f);
    T* b = root.AddComponent<T>();
    b->myRigidbody = root.GetComponent<engine::Rigidbody>();
    b->myCollider = sphere;
    b->eff_bullet = Part(root, "BulletEffect", true);
    b->eff_hit = Part(root, "HitEffect", false);
    b->shadow = Part(root, "Shadow", true);
    return b;
}

// The flying look, shadow and warning circle are children of the bomb, while the blast and the
// burning ground are prefabs. As separate objects those two do not vanish together with the bomb.
// The explosion comes first in the list and the remains second.
template <typename T>
T* MakeBomb(GameObject& root) {
    engine::SphereCollider* sphere = Body(root, 0.3f);
    T* bomb = root.AddComponent<T>();
    bomb->myCollider = sphere;
    bomb->myParticle = Part(root, "Particle", true);
    bomb->shadow = Part(root, "Shadow", true);
    bomb->warningCircle = Part(root, "WarningCircle", false);
    bomb->bombEffects = {engine::Resources::LoadPrefab("Enemy/Effect/BombExplosion"),
                         engine::Resources::LoadPrefab("Enemy/Effect/BombRemain")};
    return bomb;
}

// These two come before everything else, since the bombs and several bullets load them by path.
// The explosion's builder adds nothing to its root; it is registered so that the path leads to an
// object.
void RegisterEffects() {
    engine::RegisterTemplate("Enemy/Effect/BombExplosion", [](GameObject&) {});
    engine::RegisterTemplate("Enemy/Effect/BombRemain", [](GameObject& root) {
        auto* area = root.AddComponent<engine::SphereCollider>();
        area->radius = 1.5f;
        area->isTrigger = true;
        root.AddComponent<BombRemain>();
    });
}

void RegisterStraightBullets() {
    engine::RegisterTemplate("Enemy/Bullet/TempBullet", [](GameObject& root) { Straight<TempBullet>(root); });
    // The same component and parts as the plain bullet, with one flag changed. The grenade loads
    // this variant, so it must stay registered under this path.
    engine::RegisterTemplate("Enemy/Bullet/RainBullet",
                             [](GameObject& root) { Straight<TempBullet>(root)->isOnlyPlayer = true; });
    // Passing false makes the sphere solid and its body free, so the physics engine itself
    // produces the bounce. As a trigger it would pass through walls and only report them.
    engine::RegisterTemplate("Enemy/Bullet/BearBossReflectBullet",
                             [](GameObject& root) { Straight<BearBossReflectBullet>(root, 0.3f, false); });
    // Five burning spots in a row across the root, at x = -4, -2, 0, 2 and 4. With a radius of 0.8
    // each, the row reaches from -4.8 to 4.8 and leaves gaps of 0.4 between neighbours. The root
    // carries no collider; each spot has its own trigger and its own lifetime.
    engine::RegisterTemplate("Enemy/Bullet/BombBossWallBombs", [](GameObject& root) {
        for (int32_t i = 0; i < 5; ++i) {
            GameObject* bomb = GameObject::Create("Bomb" + std::to_string(i), root.transform());
            bomb->transform()->SetLocalPosition(Vector3(static_cast<float>(i - 2) * 2.0f, 0.0f, 0.0f));
            auto* remain = bomb->AddComponent<engine::SphereCollider>();
            remain->radius = 0.8f;
            remain->isTrigger = true;
            BombRemain* burning = bomb->AddComponent<BombRemain>();
            burning->type = 1;
            burning->destoryTime = 3.0f;
        }
    });
    engine::RegisterTemplate("Enemy/Bullet/BombBossRotateBullet", [](GameObject& root) {
        Straight<BombBossRotateBullet>(root, 0.4f)->wallBomb =
            engine::Resources::LoadPrefab("Enemy/Bullet/BombBossWallBombs");
    });
    engine::RegisterTemplate("Enemy/Bullet/BuckshotBullet", [](GameObject& root) {
        Straight<BuckshotBullet>(root)->childBullet =
            engine::Resources::LoadPrefab("Enemy/Bullet/TempBullet");
    });
    engine::RegisterTemplate("Enemy/Bullet/CircleBullet", [](GameObject& root) {
        CircleBullet* b = Straight<CircleBullet>(root);
        b->myRotator = root.AddComponent<Rotator>();
        b->myRotator->x = 3.0f;
    });
    engine::RegisterTemplate("Enemy/Bullet/DirChangeBullet",
                             [](GameObject& root) { Straight<DirChangeBullet>(root); });
    // The burning area is a hidden child with its own trigger, already part of the bullet, instead
    // of a prefab spawned later. While the child is inactive its trigger touches nothing.
    engine::RegisterTemplate("Enemy/Bullet/FireMonBullet", [](GameObject& root) {
        FireMonBullet* b = Straight<FireMonBullet>(root);
        GameObject* remain = Part(root, "Remain", false);
        auto* area = remain->AddComponent<engine::SphereCollider>();
        area->radius = 1.2f;
        area->isTrigger = true;
        b->tempRemain = remain->AddComponent<BombRemain>();
    });
    engine::RegisterTemplate("Enemy/Bullet/GuidedBullet",
                             [](GameObject& root) { Straight<GuidedBullet>(root); });
    // The pod carries five complete bullets, each with its own body, collider and parts, all
    // starting at the pod's centre. They are stored in creation order, so index 0 is "Seed0".
    engine::RegisterTemplate("Enemy/Bullet/BlossomSeed", [](GameObject& root) {
        BlossomSeed* pod = Straight<BlossomSeed>(root, 0.5f);
        for (int32_t i = 0; i < 5; ++i) {
            GameObject* go = GameObject::Create("Seed" + std::to_string(i), root.transform());
            TempBullet* seed = Straight<TempBullet>(*go, 0.4f);
            seed->type = 1;
            // The seed is switched off only after it is fully wired. This also takes its collider
            // out of play, so the seeds cannot hit anything until the pod activates them.
            go->SetActive(false);
            pod->seedArr.push_back(seed);
        }
    });
    // The wiring matches what the straight helper gives for a solid sphere of radius 0.3, so a
    // change to the common bullet parts has to be repeated here by hand.
    engine::RegisterTemplate("Enemy/Bullet/HatGuoulBossReflectBullet", [](GameObject& root) {
        engine::SphereCollider* sphere = Body(root, 0.3f, false);
        auto* b = root.AddComponent<HatGuoulBossReflectBullet>();
        b->myRigidbody = root.GetComponent<engine::Rigidbody>();
        b->bulletCollider = sphere;
        b->bulletEffect = Part(root, "BulletEffect", true);
        b->hitEffect = Part(root, "HitEffect", false);
        b->shadow = Part(root, "Shadow", true);
        b->remainBullet = engine::Resources::LoadPrefab("Enemy/Effect/BombRemain");
    });
}

void RegisterBombsAndCurves() {
    engine::RegisterTemplate("Enemy/Bullet/Bomb", [](GameObject& root) { MakeBomb<Bomb>(root); });
    // The second stage is an ordinary bomb loaded by path, which is why that template is
    // registered just before. The launch point is the bomb's own root, so it follows the bomb
    // wherever it lands.
    engine::RegisterTemplate("Enemy/Bullet/DoubleBombBullet", [](GameObject& root) {
        DoubleBombBullet* bomb = MakeBomb<DoubleBombBullet>(root);
        bomb->bullet = engine::Resources::LoadPrefab("Enemy/Bullet/Bomb");
        bomb->launchPoint = root.transform();
    });
    engine::RegisterTemplate("Enemy/Bullet/HatGhoulBossPlusBullet", [](GameObject& root) {
        root.layer = kEnemyBulletLayer;
        auto* rb = root.AddComponent<engine::Rigidbody>();
        rb->isKinematic = true;
        rb->useGravity = false;
        auto* b = root.AddComponent<HatGhoulBossPlusBullet>();
        for (int32_t arm = 0; arm < 2; ++arm) {
            auto* box = root.AddComponent<engine::BoxCollider>();
            // The two boxes cross at the centre to form a plus: the first is 6 long in x and 1.2
            // wide in z, the second the other way round. Each arm reaches 3 units from the centre,
            // and in the middle 1.2 by 1.2 square both overlap, so a target there touches two
            // colliders at once.
            box->size = arm == 0 ? Vector3(6.0f, 1.0f, 1.2f) : Vector3(1.2f, 1.0f, 6.0f);
            box->isTrigger = true;
            // Both arms start disabled, so the plus touches nothing while only its shadow is
            // showing. The component gets them as a list and has to enable every entry for the
            // full shape to count.
            box->SetEnabled(false);
            b->colliders.push_back(box);
        }
        b->bulletEffect = Part(root, "BulletEffect", false);
        b->hitEffect = Part(root, "HitEffect", false);
        b->shadow = Part(root, "Shadow", true);
        b->warningMark = Part(root, "WarningMark", false);
    });
    engine::RegisterTemplate("Enemy/Bullet/CurveBullet", [](GameObject& root) { Curved<CurveBullet>(root); });
    engine::RegisterTemplate("Enemy/Bullet/CurveBullet2",
                             [](GameObject& root) { Curved<CurveBullet2>(root); });
    // Wired by hand because its parts differ from the usual set: it has a destroy effect in place
    // of a hit effect and no shadow. The curving bullets it loads are registered directly above.
    engine::RegisterTemplate("Enemy/Bullet/DemonBossSpawnBullet", [](GameObject& root) {
        engine::SphereCollider* sphere = Body(root, 0.6f);
        auto* orb = root.AddComponent<DemonBossSpawnBullet>();
        orb->myRigidbody = root.GetComponent<engine::Rigidbody>();
        orb->myCollider = sphere;
        orb->bulletEffect = Part(root, "BulletEffect", true);
        orb->destroyEffect = Part(root, "DestroyEffect", false);
        orb->bullet = engine::Resources::LoadPrefab("Enemy/Bullet/CurveBullet2");
    });
}

void RegisterStrikesAndLobs() {
    engine::RegisterTemplate("Enemy/Bullet/CerberosBossFireRemainBullet", [](GameObject& root) {
        engine::SphereCollider* sphere = Body(root, 0.5f);
        auto* b = root.AddComponent<CerberosBossFireRemainBullet>();
        b->myRigidbody = root.GetComponent<engine::Rigidbody>();
        b->myCollider = sphere;
        b->bulletEffect = Part(root, "BulletEffect", true);
        b->hitEffect = Part(root, "HitEffect", false);
        b->shadow = Part(root, "Shadow", true);
    });
    // The root gets no body, collider or layer here. The component receives just two marks, both
    // hidden, so nothing is visible until it switches one on.
    engine::RegisterTemplate("Enemy/Bullet/EruptionBullet", [](GameObject& root) {
        auto* b = root.AddComponent<EruptionBullet>();
        b->warningMark = Part(root, "WarningMark", false);
        b->bulletEffect = Part(root, "BulletEffect", false);
    });
    engine::RegisterTemplate("Enemy/Bullet/IceExplosionBullet", [](GameObject& root) {
        auto* b = root.AddComponent<IceExplosionBullet>();
        // The component's own array decides how many bursts there are, and each slot is filled by
        // index. They line up ahead of the root, 1.5 apart: slot 0 at z = 1.0, slot 1 at 2.5, slot
        // 2 at 4.0 and so on.
        for (size_t i = 0; i < b->effects.size(); ++i) {
            GameObject* burst = Part(root, "Burst", true);
            burst->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 1.0f + 1.5f * static_cast<float>(i)));
            b->effects[i] = burst;
        }
    });
    engine::RegisterTemplate("Enemy/Bullet/IceSpearBullet", [](GameObject& root) {
        auto* b = root.AddComponent<IceSpearBullet>();
        b->warningMark = Part(root, "WarningMark", false);
        // The spear is a full bullet of its own, waiting 20 units above the root. The root stays
        // without a body and marks the spot on the ground, so the spear's fall does not move the
        // warning mark.
        GameObject* spear = GameObject::Create("Spear", root.transform());
        spear->transform()->SetLocalPosition(Vector3(0.0f, 20.0f, 0.0f));
        TempBullet* tip = Straight<TempBullet>(*spear, 0.3f);
        tip->type = 1;
        b->tempBullet = tip;
    });
    engine::RegisterTemplate("Enemy/Bullet/DwarfKingAxeBullet", [](GameObject& root) {
        engine::SphereCollider* sphere = Body(root, 0.5f);
        auto* b = root.AddComponent<DwarfKingAxeBullet>();
        b->myRigidbody = root.GetComponent<engine::Rigidbody>();
        b->bulletCollider = sphere;
        b->bulletEffect = Part(root, "BulletEffect", true);
        b->hitEffect = Part(root, "HitEffect", false);
        b->shadow = Part(root, "Shadow", true);
    });
    // Every part starts hidden, even the shadow, which most other projectiles show from the start.
    // The component has to switch on each stage of the strike itself.
    engine::RegisterTemplate("Enemy/Bullet/DwarfKingSkyAxeBullet", [](GameObject& root) {
        auto* b = root.AddComponent<DwarfKingSkyAxeBullet>();
        b->warningCercle = Part(root, "WarningCercle", false);
        b->axe = Part(root, "Axe", false);
        b->craterEffect = Part(root, "CraterEffect", false);
        b->explosionEffect = Part(root, "ExplosionEffect", false);
        b->myShadow = Part(root, "Shadow", false);
    });
    // Unlike the bombs, the grenade's only blast effect is a child, not a prefab, so it lives and
    // dies with the grenade. The bullets it loads were registered with the straight ones, which
    // therefore have to come first.
    engine::RegisterTemplate("Enemy/Bullet/GrenadeBullet", [](GameObject& root) {
        auto* b = root.AddComponent<GrenadeBullet>();
        b->myParticle = Part(root, "Particle", true);
        b->shadow = Part(root, "Shadow", true);
        b->warningCircle = Part(root, "WarningCircle", false);
        b->bombEffects = {Part(root, "Blast", false)};
        b->bullet = engine::Resources::LoadPrefab("Enemy/Bullet/RainBullet");
    });
    engine::RegisterTemplate("Enemy/Bullet/FalconBullet", [](GameObject& root) {
        auto* b = root.AddComponent<FalconBullet>();
        b->bulletEffect = Part(root, "BulletEffect", true);
        b->hitEffect = Part(root, "HitEffect", false);
        b->bullet = engine::Resources::LoadPrefab("Enemy/Bullet/TempBullet");
    });
    engine::RegisterTemplate("Enemy/Bullet/LaserBullet", [](GameObject& root) {
        root.AddComponent<LaserBullet>()->hitEffect = Part(root, "HitEffect", false);
    });
    engine::RegisterTemplate("Enemy/Bullet/ParabolaBullet", [](GameObject& root) {
        Lobbed<ParabolaBullet>(root)->warningCircle = Part(root, "WarningCircle", false);
    });
    // The boss variant gets the same lobbed parts but no warning circle, which the ordinary one
    // receives in addition.
    engine::RegisterTemplate("Enemy/Bullet/ParabolaBulletBoss",
                             [](GameObject& root) { Lobbed<ParabolaBulletBoss>(root); });
    engine::RegisterTemplate("Enemy/Bullet/SpreadParabolaBullet", [](GameObject& root) {
        SpreadParabolaBullet* b = Lobbed<SpreadParabolaBullet>(root);
        b->warningCircle = Part(root, "WarningCircle", false);
        b->type = 1;
        b->childBullet = engine::Resources::LoadPrefab("Enemy/Bullet/ParabolaBullet");
    });
}

// The telegraph line of the warning-then-strike holders: a small trigger sphere that races ahead until it
// touches something (type 1) or nears its destination (type 0); hidden until the holder starts it.
TrailMaker* Telegraph(GameObject& root) {
    GameObject* go = Part(root, "WarningEffect", false);
    // Being on the bullet layer, the line passes through enemies and other bullets just as a real
    // shot does, so it is stopped by the same things that would stop the shot.
    go->layer = kEnemyBulletLayer;
    auto* rb = go->AddComponent<engine::Rigidbody>();
    // The line has a kinematic body of its own, so it can run ahead while the holder stays where
    // it is.
    rb->isKinematic = true;
    rb->useGravity = false;
    auto* sphere = go->AddComponent<engine::SphereCollider>();
    sphere->radius = 0.1f;
    sphere->isTrigger = true;
    TrailMaker* trail = go->AddComponent<TrailMaker>();
    trail->rigidbody = rb;
    return trail;
}

// A straight bullet held inside its holder until the holder releases it.
template <typename T>
T* HeldBullet(GameObject& root, const Vector3& at, bool active, float radius = 0.25f) {
    GameObject* go = GameObject::Create("Bullet", root.transform());
    // The position is relative to the holder: a height of 20 hangs the bullet above the spot the
    // holder marks, and zero keeps it at the holder itself.
    go->transform()->SetLocalPosition(at);
    T* b = Straight<T>(*go, radius);
    // The active state is set after the wiring, so a hidden bullet is as complete as a visible one
    // and only needs activating. The value has to suit the holder's component, which may expect to
    // find the bullet either on or off.
    go->SetActive(active);
    return b;
}

// A projectile component of its own on a moving body, with the usual parts.
template <typename T>
T* Own(GameObject& root, float radius, bool trigger = true) {
    // Unlike the straight helper this sets no hit effect, because the lingering guided bullet is
    // built without one. The other callers create a "HitEffect" part themselves and assign it
    // after this returns.
    engine::SphereCollider* sphere = Body(root, radius, trigger);
    T* b = root.AddComponent<T>();
    b->myRigidbody = root.GetComponent<engine::Rigidbody>();
    b->bulletCollider = sphere;
    b->bulletEffect = Part(root, "BulletEffect", true);
    b->shadow = Part(root, "Shadow", true);
    return b;
}

// A gust's wide volume: a capsule lying across its path.
engine::CapsuleCollider* GustBody(GameObject& root) {
    root.layer = kEnemyBulletLayer;
    auto* rb = root.AddComponent<engine::Rigidbody>();
    rb->isKinematic = true;
    rb->useGravity = false;
    auto* capsule = root.AddComponent<engine::CapsuleCollider>();
    // Direction 0 lays the capsule along the local x axis. Its height counts from tip to tip, so
    // it reaches 1.5 to each side of the path, while the radius makes it 1.5 deep along the
    // flight.
    capsule->direction = 0;
    capsule->radius = 0.75f;
    capsule->height = 3.0f;
    capsule->isTrigger = true;
    return capsule;
}

template <typename T>
void WireGust(GameObject& root) {
    engine::CapsuleCollider* capsule = GustBody(root);
    T* b = root.AddComponent<T>();
    b->myRigidbody = root.GetComponent<engine::Rigidbody>();
    // Both collider fields point at the same capsule, so disabling or resizing it through one is
    // seen through the other.
    b->bulletCollider = capsule;
    b->myCollider = capsule;
    b->bulletEffect = Part(root, "BulletEffect", true);
    b->hitEffect = Part(root, "HitEffect", false);
    b->shadow = Part(root, "Shadow", true);
}

// Most of these are holders: the root has no body, and the component gets a warning and a bullet
// kept inside the holder until its moment. The holder's component is added first and its fields
// are filled as the children are made. The chain and the blade at the end do not follow this
// pattern.
void RegisterWarningStrikes() {
    engine::RegisterTemplate("Enemy/Bullet/TempWarningBullet", [](GameObject& root) {
        auto* b = root.AddComponent<TempWarningBullet>();
        b->warningEffect = Telegraph(root);
        b->tempBullet = HeldBullet<TempBullet>(root, Vector3::zero, false);
    });
    engine::RegisterTemplate("Enemy/Bullet/NormalSkyBullet", [](GameObject& root) {
        auto* b = root.AddComponent<NormalSkyBullet>();
        b->warningMark = Part(root, "WarningMark", false);
        // The drop hangs 20 units up and is active from the start, so it is already visible and
        // able to touch things while the mark below is still hidden.
        TempBullet* drop = HeldBullet<TempBullet>(root, Vector3(0.0f, 20.0f, 0.0f), true, 0.4f);
        drop->type = 1;
        b->tempBullet = drop;
    });
    engine::RegisterTemplate("Enemy/Bullet/LavaGolemBossWarningBullet", [](GameObject& root) {
        auto* b = root.AddComponent<LavaGolemBossWarningBullet>();
        b->warningMark = Part(root, "WarningMark", false);
        b->warningEffect = Telegraph(root);
        GameObject* rock = Part(root, "Rock", true);
        rock->transform()->SetLocalPosition(Vector3(0.0f, 15.0f, 0.0f));
        // A quarter turn about x tips the rock so that its forward axis is vertical.
        rock->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        b->bulletContainer = rock;
        GameObject* go = GameObject::Create("Bullet", root.transform());
        go->transform()->SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
        auto* shot = Own<LavaGolemBossWarningChildBullet>(*go, 0.4f);
        // The hit effect goes under the shot, not under the holder, so it moves with the shot and
        // stays hidden as long as the shot is inactive.
        shot->hitEffect = Part(*go, "HitEffect", false);
        // The shot keeps a plain pointer back to its holder. It is a child of that holder, so the
        // pointer holds good while it stays attached.
        shot->parent = b;
        go->SetActive(false);
        b->tempBullet = shot;
    });
    engine::RegisterTemplate("Enemy/Bullet/LichBossWarningBullet", [](GameObject& root) {
        auto* b = root.AddComponent<LichBossWarningBullet>();
        b->warningEffect = Telegraph(root);
        b->tempBullet = HeldBullet<TempBullet>(root, Vector3::zero, false);
        // The visible missile is separate from the bullet, which starts inactive: the one can be
        // shown while the other cannot hit anything yet.
        b->bulletContainer = Part(root, "Missile", true);
    });
    engine::RegisterTemplate("Enemy/Bullet/LichKingBossWarningBullet", [](GameObject& root) {
        auto* b = root.AddComponent<LichKingBossWarningBullet>();
        b->warningEffect = Telegraph(root);
        // Here the held bullet starts active, unlike in the two other holders that keep theirs at
        // the root's own position.
        b->tempBullet = HeldBullet<TempBullet>(root, Vector3::zero, true);
    });
    engine::RegisterTemplate("Enemy/Bullet/LichKingBossChainBullet",
                             [](GameObject& root) { root.AddComponent<LichKingBossChainBullet>(); });
    engine::RegisterTemplate("Enemy/Bullet/OrcWarriorBossBladeBullet", [](GameObject& root) {
        engine::SphereCollider* sphere = Body(root, 0.5f);
        auto* b = root.AddComponent<OrcWarriorBossBladeBullet>();
        b->myRigidbody = root.GetComponent<engine::Rigidbody>();
        b->bulletCollider = sphere;
    });
}

// The reflecting bullet, the splitting bullet and its children are solid and bounce physically;
// the others here are triggers. Children are registered before the parents that load them.
void RegisterBouncingAndSplitting() {
    engine::RegisterTemplate("Enemy/Bullet/ReflectBullet",
                             [](GameObject& root) { Straight<ReflectBullet>(root, 0.25f, false); });
    engine::RegisterTemplate("Enemy/Bullet/SplitChildReflectBullet",
                             [](GameObject& root) { Straight<SplitChildReflectBullet>(root, 0.25f, false); });
    engine::RegisterTemplate("Enemy/Bullet/ReturnBullet", [](GameObject& root) {
        Straight<ReturnBullet>(root)->returnEffect = Part(root, "ReturnEffect", false);
    });
    engine::RegisterTemplate("Enemy/Bullet/PenetrateBullet",
                             [](GameObject& root) { Straight<PenetrateBullet>(root); });
    engine::RegisterTemplate("Enemy/Bullet/PenetrateReturnBullet", [](GameObject& root) {
        Own<PenetrateReturnBullet>(root, 0.4f)->hitEffect = Part(root, "HitEffect", false);
    });
    // Parent and children are both solid, so the pieces go on bouncing after the split. The parent
    // is slightly larger, with a radius of 0.3 against 0.25.
    engine::RegisterTemplate("Enemy/Bullet/SplitBullet", [](GameObject& root) {
        auto* b = Own<SplitBullet>(root, 0.3f, false);
        b->hitEffect = Part(root, "HitEffect", false);
        b->childBulletPrefab = engine::Resources::LoadPrefab("Enemy/Bullet/SplitChildReflectBullet");
    });
    engine::RegisterTemplate("Enemy/Bullet/SplitSkyBullet", [](GameObject& root) {
        auto* b = Own<SplitSkyBullet>(root, 0.6f);
        b->hitEffect = Part(root, "HitEffect", false);
        b->type = 1;
        b->bulletPrefab = engine::Resources::LoadPrefab("Enemy/Bullet/TempBullet");
    });
    engine::RegisterTemplate("Enemy/Bullet/SpreadChildBullet", [](GameObject& root) {
        auto* b = Straight<SpreadChildBullet>(root);
        // This is the same sphere the straight helper stored as the bullet's collider, now known
        // to the component under a second name. It starts disabled, so a freshly spawned child
        // hits nothing until the component enables it.
        b->myCollider = root.GetComponent<engine::SphereCollider>();
        b->myCollider->SetEnabled(false);
    });
    engine::RegisterTemplate("Enemy/Bullet/SpreadBullet", [](GameObject& root) {
        auto* b = Straight<SpreadBullet>(root, 0.3f);
        b->count = 6;
        b->childBullet = engine::Resources::LoadPrefab("Enemy/Bullet/SpreadChildBullet");
    });
}

void RegisterSteeringAndLingering() {
    engine::RegisterTemplate("Enemy/Bullet/StopBullet", [](GameObject& root) { Straight<StopBullet>(root); });
    engine::RegisterTemplate("Enemy/Bullet/StopGuidedBullet", [](GameObject& root) {
        Own<StopGuidedBullet>(root, 0.3f)->hitEffect = Part(root, "HitEffect", false);
    });
    // The one projectile that keeps the helper's parts as they are, without a hit effect.
    engine::RegisterTemplate("Enemy/Bullet/RemainGuidedBullet",
                             [](GameObject& root) { Own<RemainGuidedBullet>(root, 0.6f); });
    // What it leaves behind is the shared burning-ground prefab, an object of its own that can
    // outlast the bullet.
    engine::RegisterTemplate("Enemy/Bullet/RemainBullet", [](GameObject& root) {
        Straight<RemainBullet>(root)->remainEffect = engine::Resources::LoadPrefab("Enemy/Effect/BombRemain");
    });
    engine::RegisterTemplate("Enemy/Bullet/SkeletonMageBossBullet", [](GameObject& root) {
        auto* b = Straight<SkeletonMageBossBullet>(root, 0.6f);
        b->bullet = engine::Resources::LoadPrefab("Enemy/Bullet/TempBullet");
        // An empty child kept just for its transform. It turns and moves with the bullet, so shots
        // spawned from it start at the bullet's current place and heading.
        b->spawnPos = Part(root, "SpawnPos", true)->transform();
    });
    engine::RegisterTemplate("Enemy/Bullet/WindBullet", [](GameObject& root) { WireGust<WindBullet>(root); });
    engine::RegisterTemplate("Enemy/Bullet/StopWindBullet",
                             [](GameObject& root) { WireGust<StopWindBullet>(root); });
    engine::RegisterTemplate("Enemy/Bullet/WaveBullet",
                             [](GameObject& root) { Straight<WaveBullet>(root, 0.4f); });
    // The root is only the pivot and has no body. The orb below it carries the body, the trigger
    // and the attack component, so turning or moving the root swings the orb without the pivot
    // itself touching anything.
    engine::RegisterTemplate("Enemy/Bullet/RotateAroundBullet", [](GameObject& root) {
        auto* b = root.AddComponent<RotateAroundBullet>();
        GameObject* orb = GameObject::Create("Bullet", root.transform());
        orb->layer = kEnemyBulletLayer;
        auto* rb = orb->AddComponent<engine::Rigidbody>();
        rb->isKinematic = true;
        rb->useGravity = false;
        auto* sphere = orb->AddComponent<engine::SphereCollider>();
        sphere->radius = 0.4f;
        sphere->isTrigger = true;
        b->enemyAttackCollider = orb->AddComponent<EnemyAttackCollider>();
        b->bulletTransform = orb->transform();
        // The effects hang from the orb, not from the pivot, so they show where the orb is.
        b->bulletEffect = Part(*orb, "BulletEffect", true);
        b->hitEffect = Part(*orb, "HitEffect", false);
    });
}

void RegisterMinesAndTraps() {
    // Two looks for two stages: the plain particle shows first, and the armed one and the blast
    // wait hidden. One trigger sphere of radius 0.5 serves throughout, so its size does not change
    // with the look unless the component changes it.
    engine::RegisterTemplate("Enemy/Bullet/MineBullet", [](GameObject& root) {
        engine::SphereCollider* sphere = Body(root, 0.5f);
        auto* b = root.AddComponent<MineBullet>();
        b->myRigidbody = root.GetComponent<engine::Rigidbody>();
        b->myCollider = sphere;
        b->myParticle = Part(root, "Particle", true);
        b->myParticle2 = Part(root, "ArmedParticle", false);
        b->bombEffect = Part(root, "BombEffect", false);
        b->shadow = Part(root, "Shadow", true);
    });
    // Here "bullet" is a visible child and not a prefab to spawn. The same root shows the flying
    // bullet first and the hidden trap later, and one sphere serves both forms.
    engine::RegisterTemplate("Enemy/Bullet/TrapBullet", [](GameObject& root) {
        engine::SphereCollider* sphere = Body(root, 0.4f);
        auto* b = root.AddComponent<TrapBullet>();
        b->myRigidbody = root.GetComponent<engine::Rigidbody>();
        b->myCollider = sphere;
        b->bullet = Part(root, "Bullet", true);
        b->trap = Part(root, "Trap", false);
        b->shadow = Part(root, "Shadow", true);
    });
    engine::RegisterTemplate("Enemy/Bullet/TrailTrap", [](GameObject& root) {
        auto* rb = root.AddComponent<engine::Rigidbody>();
        rb->isKinematic = true;
        rb->useGravity = false;
        auto* box = root.AddComponent<engine::BoxCollider>();
        box->size = Vector3(1.0f, 1.0f, 0.01f);
        box->isTrigger = true;
        // The area component comes before the trap component, which needs a pointer to it. Both
        // hold the same box, so when either resizes or disables it the other is affected too. The
        // box starts only 0.01 deep in z, almost a flat sheet.
        auto* area = root.AddComponent<TempArea>();
        area->myCollider = box;
        auto* b = root.AddComponent<TrailTrap>();
        b->myCollider = box;
        b->tempArea = area;
        b->particle = root.AddComponent<engine::ParticleSystem>();
    });
}

// These groups load the plain bullet and the burning-ground effect by path, so they run after the
// groups that register those. Within each group, prefabs likewise come before the templates that
// use them.
void RegisterLaterProjectiles() {
    RegisterWarningStrikes();
    RegisterBouncingAndSplitting();
    RegisterSteeringAndLingering();
    RegisterMinesAndTraps();
}

}  // namespace

void RegisterProjectileTemplates() {
    // Enemy projectiles fly through enemy bodies (a shot leaves its own enemy's body at the muzzle) and
    // through each other; walls, cover and the hero are what they meet.
    engine::Physics::IgnoreLayerCollision(kEnemyBulletLayer, kEnemyLayer);
    // Pairing the layer with itself also covers bullets nested in one projectile: the pod's five
    // seeds all sit at its centre and would otherwise touch the pod and each other.
    engine::Physics::IgnoreLayerCollision(kEnemyBulletLayer, kEnemyBulletLayer);
    // The order follows what loads what: the effects are used by bombs and bullets, the rain
    // bullet by the grenade, and the plain bullet by several later projectiles. A new template
    // belongs after the ones it loads.
    RegisterEffects();
    RegisterStraightBullets();
    RegisterBombsAndCurves();
    RegisterStrikesAndLobs();
    RegisterLaterProjectiles();
}

}  // namespace content::enemies
