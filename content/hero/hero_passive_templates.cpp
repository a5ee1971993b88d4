// The hero templates' passive parts (effect objects, range auras, extra templates) and the templates of
// the passive and active objects the hero loads by path.

#include <memory>
#include <string>

#include "content/hero/hero_templates.h"
#include "engine/animation/animation_clip_info.h"
#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/rendering/particle_system.h"
#include "game/battle_core/effect_timers.h"
#include "game/hero/hero_passive_areas.h"
#include "game/hero/hero_passive_objects.h"
#include "game/hero/hero_skin_objects.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_landing_effects.h"
#include "game/hero/player_status.h"
#include "game/hero/projectile_move.h"
#include "game/hero/skill_buff_effect.h"

namespace content::hero {

namespace {

using engine::Vector3;

// Makes a child of parent at a local offset and sets its active state before returning it, so
// components a caller adds to a part made with active false land on an object that is already off.
// The builders below use this for effects that start hidden.
engine::GameObject* Part(const std::string& name, engine::Transform* parent, const Vector3& at, bool active) {
    engine::GameObject* made = engine::GameObject::Create(name, parent);
    made->transform()->SetLocalPosition(at);
    made->SetActive(active);
    return made;
}

// A trigger volume tagged "HeroPassive" on the hero's layer with the aura's ring.
template <typename Aura>
Aura* AddAura(engine::Transform* hero, float radius) {
    // The holder stays off while the collider, body and aura are put together and is switched on
    // only at the end, so the radius, the trigger flag and passiveRange are all set before the
    // aura first becomes active.
    engine::GameObject* holder = Part("PassiveArea", hero, Vector3::zero, false);
    holder->tag = "HeroPassive";
    holder->layer = kHeroShotLayer;
    auto* volume = holder->AddComponent<engine::SphereCollider>();
    volume->radius = radius;
    volume->isTrigger = true;
    auto* body = holder->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so the volume is not pushed by forces and does not fall away
    // from the hero it is parented to.
    body->isKinematic = true;
    body->useGravity = false;
    auto* ring = Part("Range", holder->transform(), Vector3(0.0f, 0.05f, 0.0f), true)
                     ->AddComponent<engine::ParticleSystem>();
    auto* aura = holder->AddComponent<Aura>();
    // Aura is a template parameter, so each type passed in must have a passiveRange member that
    // accepts a particle system; DarkElfPassive, HarpyPassive and Hero16Passive are the ones used
    // here.
    aura->passiveRange = ring;
    holder->SetActive(true);
    return aura;
}

// Hero 14's effect layers: the revive's passive layer plays once and closes itself by its end event,
// the active layer loops until the active ends.
std::shared_ptr<const engine::AnimatorController> Hero14EffectController() {
    // Built on the first call by a lambda that runs at once, then kept in a function static. Later
    // calls return the same controller, which is const because all hero 14 effect objects share
    // it.
    static const std::shared_ptr<const engine::AnimatorController> made = [] {
        auto controller = std::make_shared<engine::AnimatorController>("Hero14Effect");
        controller->AddTrigger("Passive");
        controller->AddTrigger("Active");
        engine::AnimatorControllerLayer& layer = controller->AddLayer();
        layer.AddState("Idle", std::make_shared<engine::AnimationClipInfo>("Idle", 1.0f, true));
        auto passive = std::make_shared<engine::AnimationClipInfo>("Passive", 1.5f);
        // The event sits at 1.5, the clip's full length, so it fires as the clip ends. Its name
        // must match the one registered for HeroPassiveAniEvent in RegisterHeroPassiveTemplates.
        passive->AddEvent(1.5f, "CanOffHeroEffect14");
        layer.AddState("Passive", passive);
        layer.AddState("Active", std::make_shared<engine::AnimationClipInfo>("Active", 1.0f, true));
        layer.defaultState = "Idle";
        // Either trigger can interrupt whatever state is playing. The condition names must match
        // the two triggers added above, and the target names must match the states of this layer.
        layer.AddAnyStateTransition("Passive", {engine::AnimatorCondition::If("Passive")});
        layer.AddAnyStateTransition("Active", {engine::AnimatorCondition::If("Active")});
        // Only Passive falls back to Idle by itself. Active has no exit transition and its clip
        // loops, so it keeps playing until something outside this controller stops it or fires
        // Passive.
        layer.AddExitTransition("Passive", "Idle");
        return controller;
    }();
    return made;
}

}  // namespace

// Fills the passive fields of the hero's PlayerStatus according to heroIdx. A root without a
// PlayerStatus is left untouched and gets no skin parts either. An index with no case of its own
// still gets one passive effect and the skin effect object.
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
        // Elements are appended in order, so with an empty list at the start the position matches
        // the name: hero 11 gets PassiveEffect0 to PassiveEffect3, hero 20 gets PassiveEffect0 and
        // PassiveEffect1. All start hidden.
        status->heroPassiveEffects.emplace_back(
            Part("PassiveEffect" + std::to_string(k), at, Vector3(0.0f, 0.1f, 0.0f), false));
    }
    // The loop has already added one element for hero 16, so the list is emptied here and code
    // that reads heroPassiveEffects must allow for it having no element 0.
    if (heroIdx == 16) status->heroPassiveEffects.clear();  // its overlay comes from the template
    switch (heroIdx) {
        case 4:
            status->darkElfPassive = AddAura<DarkElfPassive>(at, 3.0f);
            break;
        case 7:
            status->harpyPassive = AddAura<HarpyPassive>(at, 3.0f);
            break;
        case 16:
            // Hero 16 is the one hero that gets both a range aura and a prefab. The overlay path
            // is shared with hero 12.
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
            // This goes into heroPassiveEffect, a field separate from both heroPassivePrefab and
            // the heroPassiveEffects list; the three names are easy to mix up.
            status->heroPassiveEffect = engine::Resources::LoadPrefab("SkillEffect/Hero20ActiveDebuff");
            break;
        default:
            break;
    }
    // Must come after the loop that makes element 0. The event receiver and the animator go on the
    // same object, because the Passive clip's end event is handled by HeroPassiveAniEvent.
    if (heroIdx == 14 && !status->heroPassiveEffects.empty() && status->heroPassiveEffects[0]) {
        engine::GameObject* layers = status->heroPassiveEffects[0].get();
        layers->AddComponent<HeroPassiveAniEvent>();
        layers->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(Hero14EffectController());
    }
    if (heroIdx == 10) {
        // Hero 10's extra effect is held by the PlayerController instead of the status. Without a
        // controller the effect object is not made at all.
        if (auto* controller = root.GetComponent<PlayerController>())
            controller->heroPassive10Effect = Part("Passive10Effect", at, Vector3(0.0f, 0.1f, 0.0f), false);
    }
    // Made for every heroIdx, and before AddHeroSkinParts runs, so the field is already set when
    // the skin parts are added.
    status->heroSkinEffectObject = Part("SkinEffect", at, Vector3(0.0f, 0.1f, 0.0f), false);
    AddHeroSkinParts(root, heroIdx);
}

// Registers the builders by path. Where one template loads another, such as Hero13Passive and its
// Hero13PassiveEffect, the loaded one is registered first; keep that order when adding pairs. The
// paths must match those loaded in AddHeroPassiveParts.
void RegisterHeroPassiveTemplates() {
    RegisterHeroSkinTemplates();
    engine::AnimationEvents::Register<HeroPassiveAniEvent>("CanOffHeroEffect14",
                                                           &HeroPassiveAniEvent::CanOffHeroEffect14);
    // These builders add nothing, so the three paths resolve to bare objects without components of
    // their own.
    engine::RegisterTemplate("SkillEffect/HeroOverlay", [](engine::GameObject&) {});
    engine::RegisterTemplate("SkillEffect/Hero17Passive", [](engine::GameObject&) {});
    engine::RegisterTemplate("SkillEffect/Hero20ActiveDebuff", [](engine::GameObject&) {});
    engine::RegisterTemplate("SkillEffect/Hero13PassiveEffect",
                             [](engine::GameObject& root) { root.AddComponent<EffectTimer>(); });
    engine::RegisterTemplate("SkillEffect/Hero13Passive", [](engine::GameObject& root) {
        auto* pool = root.AddComponent<LichPassive>();
        pool->effectPrefab = engine::Resources::LoadPrefab("SkillEffect/Hero13PassiveEffect");
        // The boss effect is a single child kept apart from effectPrefab, and it starts hidden
        // with its own timer.
        engine::GameObject* boss = Part("BossEffect", root.transform(), Vector3::zero, false);
        pool->bossEffect = boss->AddComponent<EffectTimer>();
    });
    engine::RegisterTemplate("SkillEffect/Hero18Passive", [](engine::GameObject& root) {
        auto* volley = root.AddComponent<Hero18Passive>();
        // The volley carries its three bullets as ready-made children, unlike heroes 19 and 21,
        // whose passives hold a bullet prefab. Each bullet has its own trigger and body.
        for (int32_t k = 0; k < 3; ++k) {
            engine::GameObject* shot =
                Part("Bullet" + std::to_string(k), root.transform(), Vector3::zero, false);
            shot->layer = kHeroShotLayer;
            auto* volume = shot->AddComponent<engine::SphereCollider>();
            volume->radius = 0.4f;
            volume->isTrigger = true;
            auto* body = shot->AddComponent<engine::Rigidbody>();
            body->isKinematic = true;
            body->useGravity = false;
            auto* bullet = shot->AddComponent<Hero18PassiveBullet>();
            bullet->myCollider = volume;
            // A bullet starts with its flight effect on and its hit effect off. Both are children
            // of the shot, so they move with it.
            bullet->bulletEffect = Part("Flight", shot->transform(), Vector3::zero, true);
            bullet->hitEffect = Part("Hit", shot->transform(), Vector3::zero, false);
            volley->myBullets.emplace_back(bullet);
        }
        root.SetActive(false);
    });
    // Here the root itself is the bullet, carrying the collider, the body and the script. It is
    // left switched off, while the Hero19Passive that refers to it is not.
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
    // The pick aura: its particles take the colour of the picked skill's colour index.
    engine::RegisterTemplate("Stage/Skill Buff Effect", [](engine::GameObject& root) {
        auto* aura = root.AddComponent<SkillBuffEffect>();
        aura->effect = Part("Aura", root.transform(), Vector3(0.0f, 0.1f, 0.0f), false);
        aura->particleSystems.emplace_back(aura->effect->AddComponent<engine::ParticleSystem>());
        // Five colours, so the valid colour indexes are 0 to 4. The order matters, since a skill's
        // index picks its entry: 0 is white, 3 is a yellow and 4 is a red.
        aura->particleColor = {engine::Color(1.0f, 1.0f, 1.0f, 1.0f), engine::Color(0.3f, 0.6f, 1.0f, 1.0f),
                               engine::Color(0.7f, 0.3f, 1.0f, 1.0f), engine::Color(1.0f, 0.8f, 0.2f, 1.0f),
                               engine::Color(1.0f, 0.3f, 0.3f, 1.0f)};
    });
    // Skin 21's bomb layer and its bomb.
    engine::RegisterTemplate("SkillEffect/HeroSkin21Bomb", [](engine::GameObject& root) {
        // The bomb is visible and the explosion hidden at the start, the same pairing as the
        // Flight and Hit parts of the bullets above.
        auto* bomb = root.AddComponent<HeroSkin21PassiveBullet>();
        bomb->bulletEffect = Part("Bomb", root.transform(), Vector3::zero, true);
        bomb->explosionEffect = Part("Explosion", root.transform(), Vector3::zero, false);
        root.SetActive(false);
    });
    engine::RegisterTemplate("SkillEffect/HeroSkin21", [](engine::GameObject& root) {
        root.AddComponent<HeroSkin21Passive>()->bulletPrefab =
            engine::Resources::LoadPrefab("SkillEffect/HeroSkin21Bomb");
    });
    // The landing effects and random skill 41's slash sets of 4 and 8.
    engine::RegisterTemplate("Effects/JumpAttackEffectManager",
                             [](engine::GameObject& root) { root.AddComponent<JumpAttackEffectManager>(); });
    // Both paths get an identical builder; only the key under which it is registered differs.
    for (const char* path : {"Effects/Sword_Jump_Attack", "Effects/Sword_Jump_Attack_15"}) {
        engine::RegisterTemplate(path, [](engine::GameObject& root) {
            root.AddComponent<JumpAttackEffect>();
            root.SetActive(false);
        });
    }
    // The count is captured by value, because the builder may run after the loop variable is gone.
    // A count of 4 is registered as 41_1 and 8 as 41_2.
    for (const int32_t count : {4, 8}) {
        engine::RegisterTemplate(
            count == 4 ? "SkillEffect/41_1" : "SkillEffect/41_2", [count](engine::GameObject& root) {
                auto* set = root.AddComponent<SlashManager>();
                for (int32_t k = 0; k < count; ++k) {
                    engine::GameObject* slash =
                        Part("Slash" + std::to_string(k), root.transform(), Vector3::zero, false);
                    slash->layer = kHeroShotLayer;
                    // Spreads the slashes evenly round the vertical axis from one shared centre.
                    // With count 4 the angles are 0, 90, 180 and 270 degrees; with count 8 the
                    // step is 45 and the last is 315, so none doubles the first.
                    slash->transform()->SetLocalRotation(engine::Quaternion::Euler(
                        Vector3(0.0f, 360.0f * static_cast<float>(k) / count, 0.0f)));
                    auto* volume = slash->AddComponent<engine::SphereCollider>();
                    volume->radius = 0.5f;
                    volume->isTrigger = true;
                    auto* body = slash->AddComponent<engine::Rigidbody>();
                    body->isKinematic = true;
                    body->useGravity = false;
                    auto* mover = slash->AddComponent<Projectile_Move>();
                    // The mover is handed the body and collider of its own slash, so both must be
                    // added before it is wired up.
                    mover->rb = body;
                    mover->myCollider = volume;
                    set->slashs.emplace_back(mover);
                }
                // The root is switched off as well as each slash, so the whole set starts hidden.
                root.SetActive(false);
            });
    }
}

}  // namespace content::hero
