/*
 * Registers the skill content of PvP heroes 0 to 12 in two layers. The Build functions assemble
 * skill objects, wiring colliders, bodies and effect children into a script's fields, and are tied
 * to resource paths. The hero registry gets one entry per hero, which adds the hero's skill class
 * to a model, sets its passive type and fills in effects or templates. Those entries run later,
 * when a model is built, and find the skill objects by path, so a registered path and its Template
 * call must be spelled alike.
 */
#include "content/pvp/heroes_0_12.h"

#include <cstdint>
#include <string>

#include "content/pvp/pvp_content_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/pvp/heroes/pvp_hero0.h"
#include "game/pvp/heroes/pvp_hero1.h"
#include "game/pvp/heroes/pvp_hero10.h"
#include "game/pvp/heroes/pvp_hero11.h"
#include "game/pvp/heroes/pvp_hero11_active.h"
#include "game/pvp/heroes/pvp_hero12.h"
#include "game/pvp/heroes/pvp_hero12_active_effect.h"
#include "game/pvp/heroes/pvp_hero1_active.h"
#include "game/pvp/heroes/pvp_hero2.h"
#include "game/pvp/heroes/pvp_hero3.h"
#include "game/pvp/heroes/pvp_hero3_active.h"
#include "game/pvp/heroes/pvp_hero4.h"
#include "game/pvp/heroes/pvp_hero4_active.h"
#include "game/pvp/heroes/pvp_hero5.h"
#include "game/pvp/heroes/pvp_hero6.h"
#include "game/pvp/heroes/pvp_hero6_active.h"
#include "game/pvp/heroes/pvp_hero6_buff.h"
#include "game/pvp/heroes/pvp_hero7.h"
#include "game/pvp/heroes/pvp_hero8.h"
#include "game/pvp/heroes/pvp_hero9.h"
#include "game/pvp/skills/pvp_hero_registry.h"

namespace content::pvp {

namespace {

using engine::GameObject;
using engine::Vector3;

// Hero 1's volley: five arrows fanned 10° apart about the volley's forward.
void BuildVolley(GameObject& root) {
    // The script is added first because the loop appends to its list. The arrows go in from -20°
    // to 20°, which leaves the straight one at index 2.
    auto* volley = root.AddComponent<PvpHero1Active>();
    for (const float yaw : {-20.0f, -10.0f, 0.0f, 10.0f, 20.0f}) {
        GameObject* part = GameObject::Create("Arrow", root.transform());
        // The yaw is local to the root, so turning the root turns the whole fan.
        part->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
        auto* collider = part->AddComponent<engine::BoxCollider>();
        collider->isTrigger = true;
        collider->size = Vector3(0.2f, 0.2f, 0.6f);
        auto* arrow = part->AddComponent<PvpHero1ActiveBullet>();
        arrow->myBody = KinematicBody(*part);
        arrow->myCollider = collider;
        arrow->skillEffect = Effect(*part, "SkillEffect", true);
        arrow->hitEffect = Effect(*part, "HitEffect");
        // The arrows start hidden under an active root, so each has to be switched on before it
        // can fly or hit.
        part->SetActive(false);
        volley->arrows.emplace_back(arrow);
    }
}

// The trigger and the body sit on the root, so the bolt moves as one piece with its three
// children. The flight look and the pivot are visible from the start, while the hit look waits
// hidden.
void BuildSerpentBolt(GameObject& root) {
    auto* bolt = root.AddComponent<PvpHero3Active>();
    bolt->myCollider = Trigger(root, 0.4f);
    bolt->myBody = KinematicBody(root);
    bolt->skillEffect = Effect(root, "SkillEffect", true);
    bolt->hitEffect = Effect(root, "HitEffect");
    bolt->pivot = Effect(root, "Pivot", true);
}

// Set up like hero 3's bolt, but with a wider trigger, 0.5 against 0.4, and no pivot child.
void BuildPiercingBolt(GameObject& root) {
    auto* bolt = root.AddComponent<PvpHero4Active>();
    bolt->myCollider = Trigger(root, 0.5f);
    bolt->myBody = KinematicBody(root);
    bolt->bulletEffect = Effect(root, "BulletEffect", true);
    bolt->hitEffect = Effect(root, "HitEffect");
}

// The script's fields point at components and children of the same root, so the orb needs nothing
// from outside once it is built.
void BuildHexOrb(GameObject& root) {
    auto* orb = root.AddComponent<PvpHero11Active>();
    orb->myCollider = Trigger(root, 0.4f);
    orb->myBody = KinematicBody(root);
    orb->skillEffect = Effect(root, "SkillEffect", true);
    orb->hitEffect = Effect(root, "HitEffect");
}

// It has a body but no collider of its own. The root is left inactive, so the effect has to be
// switched on after it is created.
void BuildDrainEffect(GameObject& root) {
    auto* effect = root.AddComponent<PvpHero12ActiveEffect>();
    effect->myBody = KinematicBody(root);
    root.SetActive(false);
}

// For heroes 8 and 12, whose models get no extra parts: the registry's typed overload takes just
// the class and the passive type, and there is no fill step.
template <typename T>
void RegisterPlain(int32_t hero, int32_t passiveType) {
    PvpHeroRegistry::Register<T>(hero, passiveType);
}

// A hero class whose model carries effect objects or skill-object templates: `fill` sets them on the
// component after it is added to the model root.
template <typename T, typename Fill>
void RegisterWith(int32_t hero, int32_t passiveType, Fill fill) {
    // The lambda copies passiveType and fill because it runs after this call has returned, once
    // there is a model to build on.
    PvpHeroRegistry::Register(hero, [passiveType, fill](GameObject& model) -> PvpHero* {
        T* skill = model.AddComponent<T>();
        skill->passiveType = passiveType;
        // Runs last, so a fill finds the component attached and its passive type set.
        fill(*skill, model);
        return skill;
    });
}

// Called from the fill functions, hence while a model is being built, when the paths registered
// below are already known.
const engine::Prefab* Template(const char* path) {
    return engine::Resources::LoadPrefab(path);
}

}  // namespace

void RegisterPvpHeroes0To12() {
    engine::RegisterTemplate("PVP_Skill/Hero1Active", BuildVolley);
    engine::RegisterTemplate("PVP_Skill/Hero3Active", BuildSerpentBolt);
    engine::RegisterTemplate("PVP_Skill/Hero4Active", BuildPiercingBolt);
    engine::RegisterTemplate("PVP_Skill/Hero6Active", [](GameObject& root) {
        // Visible from the start; no field of the script points to it.
        Effect(root, "FrostEffect", true);
        root.AddComponent<PvpHero6Active>();
    });
    engine::RegisterTemplate("PVP_Skill/HeroBuff6", [](GameObject& root) {
        root.AddComponent<PvpHeroBuff6>()->explosionEffect = Effect(root, "ExplosionEffect");
    });
    engine::RegisterTemplate("PVP_Skill/Hero11Active", BuildHexOrb);
    engine::RegisterTemplate("PVP_Skill/PVP_12_Skill", BuildDrainEffect);
    // The charm mark the status puts on a unit charmed by hero 8.
    engine::RegisterTemplate("PVP_Skill/PVP_8_Skill", [](GameObject&) {});

    // Passive type 0 (fires at the next swing) for heroes 7 and 10, whose actives need no aim; the
    // others play the skill clip, whose release frame fires the active.
    RegisterWith<PvpHero0>(
        0, 1, [](PvpHero0& h, GameObject& m) { h.activeEffect = Effect(m, "Hero0ActiveEffect"); });
    // Heroes with a skill object keep a pointer to its template, while heroes with an effect on
    // the body, such as hero 0, get a hidden child on each model.
    RegisterWith<PvpHero1>(
        1, 1, [](PvpHero1& h, GameObject&) { h.passiveTemplate = Template("PVP_Skill/Hero1Active"); });
    RegisterWith<PvpHero2>(
        2, 1, [](PvpHero2& h, GameObject& m) { h.passiveEffect = Effect(m, "Hero2GoldEffect"); });
    RegisterWith<PvpHero3>(
        3, 1, [](PvpHero3& h, GameObject&) { h.passiveTemplate = Template("PVP_Skill/Hero3Active"); });
    RegisterWith<PvpHero4>(
        4, 1, [](PvpHero4& h, GameObject&) { h.passiveTemplate = Template("PVP_Skill/Hero4Active"); });
    RegisterWith<PvpHero5>(
        5, 1, [](PvpHero5& h, GameObject& m) { h.passiveEffect = Effect(m, "Hero5RecoveryEffect"); });
    // Hero 6 needs two templates: its active's object and the buff object, whose explosion look
    // starts hidden.
    RegisterWith<PvpHero6>(6, 1, [](PvpHero6& h, GameObject&) {
        h.passiveTemplate = Template("PVP_Skill/Hero6Active");
        h.explosionTemplate = Template("PVP_Skill/HeroBuff6");
    });
    RegisterWith<PvpHero7>(
        7, 0, [](PvpHero7& h, GameObject& m) { h.passiveEffect = Effect(m, "Hero7BoostEffect"); });
    RegisterPlain<PvpHero8>(8, 1);
    // The two effects go to separate fields, so they can be shown and hidden independently.
    RegisterWith<PvpHero9>(9, 1, [](PvpHero9& h, GameObject& m) {
        h.activeEffect = Effect(m, "Hero9GuardEffect");
        h.heroBuffEffetc = Effect(m, "Hero9HeroBuffEffect");
    });
    RegisterWith<PvpHero10>(
        10, 0, [](PvpHero10& h, GameObject& m) { h.passiveEffect = Effect(m, "Hero10FireEffect"); });
    RegisterWith<PvpHero11>(
        11, 1, [](PvpHero11& h, GameObject&) { h.passiveTemplate = Template("PVP_Skill/Hero11Active"); });
    RegisterPlain<PvpHero12>(12, 1);
}

}  // namespace content::pvp
