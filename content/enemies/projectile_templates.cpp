#include "content/enemies/projectile_templates.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/enemies/framework/temp_bullet.h"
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
#include "game/enemies/projectiles/parabola_bullet.h"
#include "game/enemies/projectiles/rotator.h"

namespace content::enemies {

namespace {

using engine::GameObject;
using engine::Vector3;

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
    rb->useGravity = false;
    auto* sphere = root.AddComponent<engine::SphereCollider>();
    sphere->radius = radius;
    sphere->isTrigger = trigger;
    return sphere;
}

// Wires the parts every straight bullet has.
template <typename T>
T* Straight(GameObject& root, float radius = 0.25f, bool trigger = true) {
    engine::SphereCollider* sphere = Body(root, radius, trigger);
    T* b = root.AddComponent<T>();
    b->myRigidbody = root.GetComponent<engine::Rigidbody>();
    b->bulletCollider = sphere;
    b->bulletEffect = Part(root, "BulletEffect", true);
    b->hitEffect = Part(root, "HitEffect", false);
    b->shadow = Part(root, "Shadow", true);
    return b;
}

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
    engine::RegisterTemplate("Enemy/Bullet/RainBullet",
                             [](GameObject& root) { Straight<TempBullet>(root)->isOnlyPlayer = true; });
    engine::RegisterTemplate("Enemy/Bullet/BearBossReflectBullet",
                             [](GameObject& root) { Straight<BearBossReflectBullet>(root, 0.3f, false); });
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
    engine::RegisterTemplate("Enemy/Bullet/BlossomSeed", [](GameObject& root) {
        BlossomSeed* pod = Straight<BlossomSeed>(root, 0.5f);
        for (int32_t i = 0; i < 5; ++i) {
            GameObject* go = GameObject::Create("Seed" + std::to_string(i), root.transform());
            TempBullet* seed = Straight<TempBullet>(*go, 0.4f);
            seed->type = 1;
            go->SetActive(false);
            pod->seedArr.push_back(seed);
        }
    });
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
            box->size = arm == 0 ? Vector3(6.0f, 1.0f, 1.2f) : Vector3(1.2f, 1.0f, 6.0f);
            box->isTrigger = true;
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
    engine::RegisterTemplate("Enemy/Bullet/EruptionBullet", [](GameObject& root) {
        auto* b = root.AddComponent<EruptionBullet>();
        b->warningMark = Part(root, "WarningMark", false);
        b->bulletEffect = Part(root, "BulletEffect", false);
    });
    engine::RegisterTemplate("Enemy/Bullet/IceExplosionBullet", [](GameObject& root) {
        auto* b = root.AddComponent<IceExplosionBullet>();
        for (size_t i = 0; i < b->effects.size(); ++i) {
            GameObject* burst = Part(root, "Burst", true);
            burst->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 1.0f + 1.5f * static_cast<float>(i)));
            b->effects[i] = burst;
        }
    });
    engine::RegisterTemplate("Enemy/Bullet/IceSpearBullet", [](GameObject& root) {
        auto* b = root.AddComponent<IceSpearBullet>();
        b->warningMark = Part(root, "WarningMark", false);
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
    engine::RegisterTemplate("Enemy/Bullet/DwarfKingSkyAxeBullet", [](GameObject& root) {
        auto* b = root.AddComponent<DwarfKingSkyAxeBullet>();
        b->warningCercle = Part(root, "WarningCercle", false);
        b->axe = Part(root, "Axe", false);
        b->craterEffect = Part(root, "CraterEffect", false);
        b->explosionEffect = Part(root, "ExplosionEffect", false);
        b->myShadow = Part(root, "Shadow", false);
    });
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
    engine::RegisterTemplate("Enemy/Bullet/ParabolaBulletBoss",
                             [](GameObject& root) { Lobbed<ParabolaBulletBoss>(root); });
    engine::RegisterTemplate("Enemy/Bullet/SpreadParabolaBullet", [](GameObject& root) {
        SpreadParabolaBullet* b = Lobbed<SpreadParabolaBullet>(root);
        b->warningCircle = Part(root, "WarningCircle", false);
        b->type = 1;
        b->childBullet = engine::Resources::LoadPrefab("Enemy/Bullet/ParabolaBullet");
    });
}

}  // namespace

void RegisterProjectileTemplates() {
    // Enemy projectiles fly through enemy bodies (a shot leaves its own enemy's body at the muzzle) and
    // through each other; walls, cover and the hero are what they meet.
    engine::Physics::IgnoreLayerCollision(kEnemyBulletLayer, kEnemyLayer);
    engine::Physics::IgnoreLayerCollision(kEnemyBulletLayer, kEnemyBulletLayer);
    RegisterEffects();
    RegisterStraightBullets();
    RegisterBombsAndCurves();
    RegisterStrikesAndLobs();
}

}  // namespace content::enemies
