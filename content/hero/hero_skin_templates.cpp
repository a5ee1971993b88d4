// The worn skin's parts of a hero template and the templates of the skin objects: skin 12's fire bolt,
// skin 16's pick-ups, skin 17's bomb cluster, skin 22's marking layer and mark, skin 23's turrets and
// shots, skin 24's blades and skin 25's aura.

#include <cmath>
#include <string>

#include "content/hero/hero_templates.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/trail_renderer.h"
#include "game/account/record/player_info.h"
#include "game/hero/hero_skin_objects.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_skill_objects.h"
#include "game/hero/player_status.h"

namespace content::hero {

namespace {

using engine::GameObject;
using engine::Vector3;

// at is relative to the parent, so the child keeps its place as the parent moves; active sets the
// child's own switch and leaves the parent's alone.
GameObject* Part(const std::string& name, engine::Transform* parent, const Vector3& at, bool active) {
    GameObject* made = GameObject::Create(name, parent);
    made->transform()->SetLocalPosition(at);
    made->SetActive(active);
    return made;
}

// A kinematic trigger body: it reports what it touches and blocks nothing.
engine::SphereCollider* TriggerBody(GameObject& root, float radius, int32_t layer) {
    root.layer = layer;
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* sphere = root.AddComponent<engine::SphereCollider>();
    sphere->radius = radius;
    sphere->isTrigger = true;
    return sphere;
}

// The skin hero heroIdx wears in the player record (-1 for the default look).
int32_t WornSkin(int32_t heroIdx) {
    // A missing record and a hero the record does not hold both end as -1, so AddHeroSkinParts
    // takes neither of its skin branches for them.
    const PlayerInfo* record = PlayerInfo::instance;
    const userHeroInfo* owned = record ? record->Hero(heroIdx) : nullptr;
    return owned ? owned->heroSkin : -1;
}

// Turns skin 24's blade carrier about the vertical axis.
class BladeCarrierSpin : public engine::Behaviour {
public:
    // One full turn a second: with a fixed step of 0.02 s that makes 7.2 degrees a step.
    float degreesPerSecond = 360.0f;

protected:
    void FixedUpdate() override {
        transform()->Rotate(Vector3(0.0f, degreesPerSecond * engine::Time::fixedDeltaTime(), 0.0f));
    }
};

// Sets both the number of blades and the angle between them, so a change keeps them evenly spread.
constexpr int32_t kBladeCount = 3;
// From the carrier's centre to a blade's centre. With the blades' own radius of 0.5 they sweep a
// ring from 1.5 to 2.5 units out.
constexpr float kBladeRadius = 2.0f;

// type is the number at the end of the template's name, 0 to 2, and is the one thing in which the
// three drops differ.
void BuildSkin16Drop(GameObject& root, int32_t type) {
    // Layer 0 and not the hero-shot layer: RegisterHeroProjectileTemplates makes hero shots ignore
    // the hero's layer, and a drop there would never touch the hero.
    TriggerBody(root, 0.6f, 0);
    auto* drop = root.AddComponent<HeroSkin16Passive>();
    drop->passiveType = type;
    drop->passiveEffect = Part("Glow", root.transform(), Vector3::zero, true);
    drop->destroyEffect = Part("PickUp", root.transform(), Vector3::zero, false);
    drop->shadow = Part("Shadow", root.transform(), Vector3::zero, true);
    drop->trail = Part("Trail", root.transform(), Vector3::zero, true)->AddComponent<engine::TrailRenderer>();
}

// The cluster holds its bombs and each bomb points back at the cluster, so the cluster component
// has to exist before the loop runs.
void BuildSkin17Cluster(GameObject& root) {
    auto* cluster = root.AddComponent<HeroSkin17Passive>();
    for (int32_t k = 0; k < 3; ++k) {
        GameObject* bomb = Part("Bomb" + std::to_string(k), root.transform(), Vector3::zero, false);
        // Each bomb has a body of its own, so a contact belongs to that bomb and not to the whole
        // cluster.
        engine::SphereCollider* body = TriggerBody(*bomb, 0.3f, kHeroShotLayer);
        auto* shot = bomb->AddComponent<HeroSkin17PassiveBullet>();
        shot->myCollider = body;
        shot->parent = cluster;
        shot->eff_bullet = Part("Bullet", bomb->transform(), Vector3::zero, true);
        shot->eff_hit = Part("Hit", bomb->transform(), Vector3::zero, false);
        // The place in the list equals the number in the bomb's name: Bomb0 is myBullets[0].
        cluster->myBullets.emplace_back(shot);
    }
    // The root is left switched off with the bombs switched off beneath it, so both levels have to
    // be turned on before a bomb can show.
    root.SetActive(false);
}

}  // namespace

// Needs PlayerStatus on the root already and leaves the root untouched without it. The worn skin
// is read once, during this call, so a later change of skin does not alter a hero already built.
void AddHeroSkinParts(GameObject& root, int32_t heroIdx) {
    auto* status = root.GetComponent<PlayerStatus>();
    if (!status) return;
    const int32_t skin = WornSkin(heroIdx);
    engine::Transform* at = root.transform();
    switch (heroIdx) {
        // Heroes 10 and 13 get their prefab whatever skin the record names; heroes 15 and 12 get
        // theirs only with the matching skin.
        case 10:
            // Hero 10's passive template is skin 17's cluster.
            status->heroPassivePrefab = engine::Resources::LoadPrefab("SkillEffect/HeroSkin17");
            break;
        case 13:
            // Skin 22's mark copied onto the enemies.
            status->heroSkinEffect = engine::Resources::LoadPrefab("SkillEffect/HeroSkin22Mark");
            break;
        case 15:
            if (skin == 24) {
                // The blades' carrier object, on from the start.
                engine::GameObject* holder = status->heroSkinEffectObject.get();
                // The carrier is expected in heroSkinEffectObject before this call; without one
                // the hero simply gets no blades.
                if (!holder) break;
                auto* blades = holder->AddComponent<HeroSkin24Passive>();
                blades->effect = Part("BladesOn", holder->transform(), Vector3::zero, true);
                blades->bulletEffect = Part("BladesRest", holder->transform(), Vector3::zero, false);
                blades->bulletPivotPrefab = engine::Resources::LoadPrefab("SkillEffect/HeroSkin24Blades");
                // Switched on after the fields above are filled, so the blades' component has its
                // effects and prefab by then.
                holder->SetActive(true);
            }
            break;
        case 12:
            if (skin == 25) {
                // The aura: a trigger volume the enemies count themselves into.
                engine::GameObject* holder = Part("Skin25Aura", at, Vector3::zero, false);
                holder->tag = "HeroPassive";
                // On the hero-shot layer the volume ignores the hero's own capsule, so the wearer
                // does not set off the aura.
                TriggerBody(*holder, 3.0f, kHeroShotLayer);
                auto* aura = holder->AddComponent<HeroSkin25Passive>();
                aura->passiveRange = Part("Range", holder->transform(), Vector3(0.0f, 0.05f, 0.0f), true)
                                         ->AddComponent<engine::ParticleSystem>();
                aura->onEffect = Part("Occupied", holder->transform(), Vector3::zero, false);
                // Called once both effect fields are set and while the holder is still off; keep
                // it between the assignments and the switch-on.
                aura->CheckPassive();
                holder->SetActive(true);
                // Here the field is filled with an object made on the spot, whereas hero 15's
                // branch reads it as an existing holder.
                status->heroSkinEffectObject = holder;
            }
            break;
        default:
            break;
    }
}

// Some builders load other templates by name when they run: the manager loads the turret and the
// turret loads the shot. A renamed path has to change at both ends.
void RegisterHeroSkinTemplates() {
    engine::RegisterTemplate("SkillEffect/Skin12", [](GameObject& root) {
        engine::SphereCollider* body = TriggerBody(root, 0.4f, kHeroShotLayer);
        auto* bolt = root.AddComponent<PlayerFireBolt>();
        bolt->myCollider = body;
        bolt->skillEffect = GameObject::Create("Bolt", root.transform());
        bolt->hitEffect = GameObject::Create("Hit", root.transform());
    });
    for (int32_t k = 0; k < 3; ++k) {
        // The builder outlives this turn of the loop, so k is captured by value; a reference would
        // be left pointing at a dead counter.
        engine::RegisterTemplate("SkillEffect/HeroSkin16_" + std::to_string(k),
                                 [k](GameObject& root) { BuildSkin16Drop(root, k); });
    }
    engine::RegisterTemplate("SkillEffect/HeroSkin17", BuildSkin17Cluster);
    engine::RegisterTemplate("SkillEffect/HeroSkin22",
                             [](GameObject& root) { root.AddComponent<HeroSkin22Passive>(); });
    engine::RegisterTemplate("SkillEffect/HeroSkin22Mark", [](GameObject&) {});
    engine::RegisterTemplate("SkillEffect/HeroSkin23Bullet", [](GameObject& root) {
        // The shot flies level 2.5 units up; its volume reaches down to the ground so that it meets the
        // bodies it passes over.
        root.layer = kHeroShotLayer;
        auto* body = root.AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        auto* volume = root.AddComponent<engine::CapsuleCollider>();
        volume->radius = 0.3f;
        volume->height = 2.8f;
        // The capsule spans 1.4 units either side of its centre, from -2.6 to 0.2. With the shot
        // 2.5 up, that is from 0.1 below the ground to 2.7 above it.
        volume->center = Vector3(0.0f, -1.2f, 0.0f);
        volume->isTrigger = true;
        auto* shot = root.AddComponent<HeroSkin23PassiveBullet>();
        shot->myRigidbody = root.GetComponent<engine::Rigidbody>();
        shot->bulletEffect = Part("Bullet", root.transform(), Vector3::zero, true);
        shot->hitEffect = Part("Hit", root.transform(), Vector3::zero, false);
    });
    engine::RegisterTemplate("SkillEffect/HeroSkin23Turret", [](GameObject& root) {
        auto* turret = root.AddComponent<HeroSkin23Passive>();
        turret->hatObj = Part("Hat", root.transform(), Vector3(0.0f, 1.5f, 0.0f), true);
        // Placed 2.5 up, the height the shot is built to fly at; the two numbers belong together.
        turret->fireEffect = Part("Fire", root.transform(), Vector3(0.0f, 2.5f, 0.0f), false);
        turret->bulletPrefab = engine::Resources::LoadPrefab("SkillEffect/HeroSkin23Bullet");
        root.SetActive(false);
    });
    engine::RegisterTemplate("SkillEffect/Hero Skin 23 Passive Manager", [](GameObject& root) {
        root.AddComponent<HeroSkin23PassiveManager>()->passivePrefab =
            engine::Resources::LoadPrefab("SkillEffect/HeroSkin23Turret");
    });
    engine::RegisterTemplate("SkillEffect/HeroSkin24Blades", [](GameObject& root) {
        // The spin sits on the root alone; the blades keep fixed local places and are carried
        // round as its children.
        root.AddComponent<BladeCarrierSpin>();
        for (int32_t k = 0; k < kBladeCount; ++k) {
            // Radians, measured from the forward axis. Blade 0 lands at (0, 0, 2); blade 1, at
            // about 2.09, lands near (1.73, 0, -1).
            const float angle = 6.2831853f * static_cast<float>(k) / kBladeCount;
            GameObject* blade =
                Part("Blade" + std::to_string(k), root.transform(),
                     Vector3(std::sin(angle) * kBladeRadius, 0.0f, std::cos(angle) * kBladeRadius), true);
            // A body for each blade, so that contacts reach that blade's own component and not the
            // turning root.
            TriggerBody(*blade, 0.5f, kHeroShotLayer);
            blade->AddComponent<HeroSkin24PassiveBullet>();
        }
    });
}

}  // namespace content::hero
