// The hero's shots and attack effects: the arrows, magic balls, splits and curve bullets the
// controller pools, the swing effects and the muzzle flash, the ring's save effect, and the sword
// swing on the melee weapon models.

#include <string>

#include "content/hero/hero_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/world_arrow_shape.h"
#include "game/hero/player_arrow.h"
#include "game/hero/player_curve_bullet.h"
#include "game/hero/player_magic_ball.h"
#include "game/hero/player_magic_ball_remain.h"
#include "game/hero/player_magic_ball_split.h"
#include "game/hero/player_sword.h"

namespace content::hero {

namespace {

using engine::GameObject;
using engine::Vector3;

GameObject* Part(const std::string& name, GameObject& root, bool active, const Vector3& at = Vector3::zero) {
    GameObject* made = GameObject::Create(name, root.transform());
    made->transform()->SetLocalPosition(at);
    made->SetActive(active);
    return made;
}

// A kinematic trigger body on the hero-shot layer: it reports what it touches and blocks nothing.
engine::SphereCollider* ShotBody(GameObject& root, float radius) {
    root.layer = kHeroShotLayer;
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* sphere = root.AddComponent<engine::SphereCollider>();
    sphere->radius = radius;
    sphere->isTrigger = true;
    return sphere;
}

void BuildArrow(GameObject& root) {
    auto* body = ShotBody(root, 0.2f);
    // Drawn as an arrow along its flight, longer than its small body so that a fast one can be seen.
    root.AddComponent<engine::WorldArrowShape>();
    auto* arrow = root.AddComponent<PlayerArrow>();
    arrow->myCollider = body;
    arrow->arrowEffect = Part("ArrowEffect", root, true);
    arrow->destroyEffect = Part("DestroyEffect", root, false);
}

template <typename Shot>
Shot* BuildArcShot(GameObject& root, float radius, float remainRadius) {
    auto* body = ShotBody(root, radius);
    auto* shot = root.AddComponent<Shot>();
    shot->myCollider = body;
    shot->eff_bullet = Part("Bullet", root, true);
    shot->eff_trail = Part("Trail", root, true);
    shot->eff_hit = Part("Hit", root, false);
    // The lingering area is a body of its own, so that its contacts do not reach the shot.
    GameObject* remain = Part("Remain", root, false);
    remain->layer = kHeroShotLayer;
    auto* remainBody = remain->AddComponent<engine::Rigidbody>();
    remainBody->isKinematic = true;
    remainBody->useGravity = false;
    auto* area = remain->AddComponent<engine::SphereCollider>();
    area->radius = remainRadius;
    area->isTrigger = true;
    shot->eff_hit_remain = remain;
    shot->ballRemain = remain->AddComponent<PlayerMagicBallRemain>();
    return shot;
}

void BuildCurveBullet(GameObject& root) {
    auto* body = ShotBody(root, 0.3f);
    auto* bullet = root.AddComponent<PlayerCurveBullet>();
    bullet->bulletCollider = body;
    bullet->bulletEffect = Part("BulletEffect", root, true);
    bullet->hitEffect = Part("HitEffect", root, false);
}

void EmptyEffect(GameObject&) {}

void ParticleEffect(GameObject& root) {
    root.AddComponent<engine::ParticleSystem>();
}

void SwordModel(GameObject& root) {
    root.AddComponent<PlayerSword>()->SetEnabled(false);
}

}  // namespace

void RegisterHeroProjectileTemplates() {
    // The hero's shots pass through the hero and each other and ignore the enemies' bullets.
    engine::Physics::IgnoreLayerCollision(kHeroShotLayer, kHeroLayer);
    engine::Physics::IgnoreLayerCollision(kHeroShotLayer, kHeroShotLayer);
    engine::Physics::IgnoreLayerCollision(kHeroShotLayer, kEnemyShotLayer);
    for (const char* path : {"Items/Arrow", "Items/Arrow_16", "Items/Arrow_21"})
        engine::RegisterTemplate(path, BuildArrow);
    for (const char* path : {"Items/MagicBall", "Items/MagicBall_P"}) {
        engine::RegisterTemplate(path,
                                 [](GameObject& root) { BuildArcShot<PlayerMagicBall>(root, 0.3f, 1.5f); });
    }
    for (const char* path : {"Items/MagicBall_Split", "Items/MagicBall_Split_P"}) {
        engine::RegisterTemplate(
            path, [](GameObject& root) { BuildArcShot<PlayerMagicBallSplit>(root, 0.2f, 1.0f); });
    }
    for (const char* path : {"Items/CurveBulelt_14", "Items/CurveBulelt_14_2"})
        engine::RegisterTemplate(path, BuildCurveBullet);
    for (const char* path :
         {"Effects/Sword_Attack_eff_1", "Effects/Sword_Attack_eff_2", "Effects/Sword_Attack_eff_15_1",
          "Effects/Sword_Attack_eff_15_2", "SkillEffect/Ring32"}) {
        engine::RegisterTemplate(path, EmptyEffect);
    }
    engine::RegisterTemplate("Effects/Arrow_Attack_eff", ParticleEffect);
    // The sword and the axe carry the swing hit test on their models.
    for (const char* path : {"Items/Weapon/Normal/0", "Items/Weapon/Normal/1", "Items/Weapon/Unique/0",
                             "Items/Weapon/Unique/1"}) {
        engine::RegisterTemplate(path, SwordModel);
    }
}

}  // namespace content::hero
