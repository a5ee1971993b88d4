// The hero templates' passive parts (effect objects, range auras, extra templates) and the templates of
// the passive and active objects the hero loads by path.

#include <string>

#include "content/hero/hero_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/rendering/particle_system.h"
#include "game/hero/hero_passive_areas.h"
#include "game/hero/hero_passive_objects.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_status.h"
#include "game/stage/effects/effect_timers.h"

namespace content::hero {

namespace {

using engine::Vector3;

engine::GameObject* Part(const std::string& name, engine::Transform* parent, const Vector3& at, bool active) {
    engine::GameObject* made = engine::GameObject::Create(name, parent);
    made->transform()->SetLocalPosition(at);
    made->SetActive(active);
    return made;
}

// A trigger volume tagged "HeroPassive" on the hero's layer with the aura's ring.
template <typename Aura>
Aura* AddAura(engine::Transform* hero, float radius) {
    engine::GameObject* holder = Part("PassiveArea", hero, Vector3::zero, false);
    holder->tag = "HeroPassive";
    holder->layer = kHeroShotLayer;
    auto* volume = holder->AddComponent<engine::SphereCollider>();
    volume->radius = radius;
    volume->isTrigger = true;
    auto* body = holder->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* ring = Part("Range", holder->transform(), Vector3(0.0f, 0.05f, 0.0f), true)
                     ->AddComponent<engine::ParticleSystem>();
    auto* aura = holder->AddComponent<Aura>();
    aura->passiveRange = ring;
    holder->SetActive(true);
    return aura;
}

}  // namespace

void AddHeroPassiveParts(engine::GameObject& root, int32_t heroIdx) {
    auto* status = root.GetComponent<PlayerStatus>();
    if (!status) return;
    engine::Transform* at = root.transform();
    // Element 0 is the passive effect; heroes with layers or actives carry more.
    int32_t elements = 1;
    if (heroIdx == 11) elements = 4;
    if (heroIdx == 14 || heroIdx == 15) elements = 3;
    if (heroIdx == 20 || heroIdx == 21) elements = 2;
    if (heroIdx == 12) elements = 1;  // element 1, the HUD overlay, is made at stage start
    for (int32_t k = 0; k < elements; ++k) {
        status->heroPassiveEffects.emplace_back(
            Part("PassiveEffect" + std::to_string(k), at, Vector3(0.0f, 0.1f, 0.0f), false));
    }
    if (heroIdx == 16) status->heroPassiveEffects.clear();  // its overlay comes from the template
    switch (heroIdx) {
        case 4:
            status->darkElfPassive = AddAura<DarkElfPassive>(at, 3.0f);
            break;
        case 7:
            status->harpyPassive = AddAura<HarpyPassive>(at, 3.0f);
            break;
        case 16:
            status->hero16Passive = AddAura<Hero16Passive>(at, 3.0f);
            status->heroPassivePrefab = engine::Resources::LoadPrefab("SkillEffect/HeroOverlay");
            break;
        case 12:
            status->heroPassivePrefab = engine::Resources::LoadPrefab("SkillEffect/HeroOverlay");
            break;
        case 13:
            status->heroPassivePrefab = engine::Resources::LoadPrefab("SkillEffect/Hero13Passive");
            break;
        case 18:
            status->heroPassivePrefab = engine::Resources::LoadPrefab("SkillEffect/Hero18Passive");
            break;
        case 20:
            status->heroPassiveEffect = engine::Resources::LoadPrefab("SkillEffect/Hero20ActiveDebuff");
            break;
        default:
            break;
    }
    if (heroIdx == 14 && !status->heroPassiveEffects.empty() && status->heroPassiveEffects[0])
        status->heroPassiveEffects[0]->AddComponent<HeroPassiveAniEvent>();
    if (heroIdx == 10) {
        if (auto* controller = root.GetComponent<PlayerController>())
            controller->heroPassive10Effect = Part("Passive10Effect", at, Vector3(0.0f, 0.1f, 0.0f), false);
    }
    status->heroSkinEffectObject = Part("SkinEffect", at, Vector3(0.0f, 0.1f, 0.0f), false);
}

void RegisterHeroPassiveTemplates() {
    engine::RegisterTemplate("SkillEffect/HeroOverlay", [](engine::GameObject&) {});
    engine::RegisterTemplate("SkillEffect/Hero17Passive", [](engine::GameObject&) {});
    engine::RegisterTemplate("SkillEffect/Hero20ActiveDebuff", [](engine::GameObject&) {});
    engine::RegisterTemplate("SkillEffect/Hero13PassiveEffect",
                             [](engine::GameObject& root) { root.AddComponent<EffectTimer>(); });
    engine::RegisterTemplate("SkillEffect/Hero13Passive", [](engine::GameObject& root) {
        auto* pool = root.AddComponent<LichPassive>();
        pool->effectPrefab = engine::Resources::LoadPrefab("SkillEffect/Hero13PassiveEffect");
        engine::GameObject* boss = Part("BossEffect", root.transform(), Vector3::zero, false);
        pool->bossEffect = boss->AddComponent<EffectTimer>();
    });
    engine::RegisterTemplate("SkillEffect/Hero18Passive", [](engine::GameObject& root) {
        auto* volley = root.AddComponent<Hero18Passive>();
        for (int32_t k = 0; k < 3; ++k) {
            engine::GameObject* shot = Part("Bullet" + std::to_string(k), root.transform(), Vector3::zero, false);
            shot->layer = kHeroShotLayer;
            auto* volume = shot->AddComponent<engine::SphereCollider>();
            volume->radius = 0.4f;
            volume->isTrigger = true;
            auto* body = shot->AddComponent<engine::Rigidbody>();
            body->isKinematic = true;
            body->useGravity = false;
            auto* bullet = shot->AddComponent<Hero18PassiveBullet>();
            bullet->myCollider = volume;
            bullet->bulletEffect = Part("Flight", shot->transform(), Vector3::zero, true);
            bullet->hitEffect = Part("Hit", shot->transform(), Vector3::zero, false);
            volley->myBullets.emplace_back(bullet);
        }
        root.SetActive(false);
    });
    engine::RegisterTemplate("SkillEffect/Hero19PassiveBullet", [](engine::GameObject& root) {
        root.layer = kHeroShotLayer;
        auto* volume = root.AddComponent<engine::SphereCollider>();
        volume->radius = 0.3f;
        volume->isTrigger = true;
        auto* body = root.AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        auto* bullet = root.AddComponent<Hero19PassiveBullet>();
        bullet->bulletEffect = Part("Flight", root.transform(), Vector3::zero, true);
        bullet->hitEffect = Part("Hit", root.transform(), Vector3::zero, false);
        root.SetActive(false);
    });
    engine::RegisterTemplate("SkillEffect/Hero19Passive", [](engine::GameObject& root) {
        root.AddComponent<Hero19Passive>()->bulletPrefab =
            engine::Resources::LoadPrefab("SkillEffect/Hero19PassiveBullet");
    });
    engine::RegisterTemplate("SkillEffect/Hero21PassiveBullet", [](engine::GameObject& root) {
        root.AddComponent<Hero21PassiveBullet>();
        root.SetActive(false);
    });
    engine::RegisterTemplate("SkillEffect/Hero21Passive", [](engine::GameObject& root) {
        root.AddComponent<Hero21Passive>()->bulletPrefab =
            engine::Resources::LoadPrefab("SkillEffect/Hero21PassiveBullet");
    });
    engine::RegisterTemplate("SkillEffect/Hero16ActiveStrike", [](engine::GameObject& root) {
        root.AddComponent<Hero16Active>();
        root.SetActive(false);
    });
    engine::RegisterTemplate("SkillEffect/Hero16Active", [](engine::GameObject& root) {
        root.AddComponent<Hero16ActiveManager>()->bulletPrefab =
            engine::Resources::LoadPrefab("SkillEffect/Hero16ActiveStrike");
    });
    for (int32_t k = 0; k < 3; ++k)
        engine::RegisterTemplate("SkillEffect/HeroSkin16_" + std::to_string(k), [](engine::GameObject&) {});
}

}  // namespace content::hero
