/*
 * Registers the skill content of PvP heroes 13 to 21. Builder functions for shots, volleys, bombs
 * and strikes are tied to "PVP_Skill/..." paths, and each hero gets a registry entry that adds its
 * skill class to a model and fills in the parts. Effects that belong to the body become children
 * of the model, while objects that are launched are kept as templates and looked up by path when
 * the model is built. Hero 16 also gets a trigger area of its own, built straight onto the model.
 */
#include "content/pvp/heroes_13_21.h"

#include <cstdint>

#include "content/pvp/pvp_content_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/rendering/particle_system.h"
#include "game/pvp/heroes/pvp_hero13.h"
#include "game/pvp/heroes/pvp_hero14.h"
#include "game/pvp/heroes/pvp_hero15.h"
#include "game/pvp/heroes/pvp_hero16.h"
#include "game/pvp/heroes/pvp_hero17.h"
#include "game/pvp/heroes/pvp_hero18.h"
#include "game/pvp/heroes/pvp_hero19.h"
#include "game/pvp/heroes/pvp_hero20.h"
#include "game/pvp/heroes/pvp_hero21.h"
#include "game/pvp/skills/pvp_hero_registry.h"

namespace content::pvp {

namespace {

using engine::GameObject;
using engine::Vector3;

// The radius of hero 16's passive area.
constexpr float kHero16AreaRadius = 3.0f;

// The shot needs the kinematic body to move with its trigger, but the script is given just the
// collider and the hit look. The flight look is visible from the start, and the root stays active.
void BuildMagicShot(GameObject& root) {
    auto* shot = root.AddComponent<PvpHero14Active>();
    shot->bulletCollider = Trigger(root, 0.3f);
    KinematicBody(root);
    Effect(root, "BulletEffect", true);
    shot->hitEffect = Effect(root, "HitEffect");
}

// There is no collider or body here, so the strike gets no trigger contacts of its own. The root
// starts inactive and has to be switched on for the meteor look to show.
void BuildGroundStrike(GameObject& root) {
    root.AddComponent<PvpHero16Active>();
    Effect(root, "MeteorEffect", true);
    root.SetActive(false);
}

// Hero 18's volley: seven arrows fanned 12° apart about the volley's forward.
void BuildArrowVolley(GameObject& root) {
    auto* volley = root.AddComponent<PvpHero18Active>();
    // The angles run in steps of 12 from left to right, and the list keeps that order, so
    // bullets[3] is the arrow that flies straight ahead.
    for (const float yaw : {-36.0f, -24.0f, -12.0f, 0.0f, 12.0f, 24.0f, 36.0f}) {
        GameObject* part = GameObject::Create("Arrow", root.transform());
        part->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
        auto* collider = part->AddComponent<engine::BoxCollider>();
        collider->isTrigger = true;
        collider->size = Vector3(0.2f, 0.2f, 0.6f);
        auto* arrow = part->AddComponent<PvpHero18ActiveBullet>();
        arrow->myBody = KinematicBody(*part);
        arrow->myCollider = collider;
        arrow->hitEffect = Effect(*part, "HitEffect");
        // Hidden one by one while the root stays active, so a launch has to switch on the arrows
        // themselves.
        part->SetActive(false);
        volley->bullets.emplace_back(arrow);
    }
}

// The trigger and body are added for their physics alone, as the script holds no pointer to them.
// With the root inactive, neither takes part until the bomb is switched on, and then the flight
// look shows at once.
void BuildBomb(GameObject& root) {
    auto* bomb = root.AddComponent<PvpHero19PassiveBullet>();
    Trigger(root, 0.3f);
    KinematicBody(root);
    bomb->skillEffect = Effect(root, "SkillEffect", true);
    bomb->hitEffect = Effect(root, "HitEffect");
    root.SetActive(false);
}

// Just a script and a visible line under an inactive root: with no collider, the shot does not
// report hits through a trigger.
void BuildLineShot(GameObject& root) {
    root.AddComponent<PvpHero21PassiveBullet>();
    Effect(root, "LineEffect", true);
    root.SetActive(false);
}

// Hero 16's passive area: a trigger of its own body around the hero, with the ring that shows it.
PvpHero16Passive* BuildHero16Area(GameObject& model) {
    GameObject* area = GameObject::Create("Hero16Passive", model.transform());
    // The trigger sits on a child with its own kinematic body, which keeps it apart from the
    // unit's capsule. Its script is on the same object, next to the collider.
    Trigger(*area, kHero16AreaRadius);
    KinematicBody(*area);
    auto* passive = area->AddComponent<PvpHero16Passive>();
    // The ring gets its colour here but no size: kHero16AreaRadius sets the trigger alone, so a
    // change to the radius does not reach the look.
    GameObject* ring = GameObject::Create("PassiveRange", area->transform());
    auto* particles = ring->AddComponent<engine::ParticleSystem>();
    // Alpha 0.15 keeps the ring faint enough to see the ground and units through it.
    particles->mainSettings().startColor = engine::MinMaxGradient(engine::Color(1.0f, 0.35f, 0.2f, 0.15f));
    passive->passiveRange = particles;
    return passive;
}

// A hero class whose model carries effect objects or skill-object templates: `fill` sets them on the
// component after it is added to the model root.
template <typename T, typename Fill>
void RegisterWith(int32_t hero, int32_t passiveType, Fill fill) {
    // passiveType and fill are captured by value because the registry calls this later, once per
    // model, when the arguments of RegisterWith are gone.
    PvpHeroRegistry::Register(hero, [passiveType, fill](GameObject& model) -> PvpHero* {
        T* skill = model.AddComponent<T>();
        skill->passiveType = passiveType;
        fill(*skill, model);
        return skill;
    });
}

// The fill functions call this while a model is built, so the lookups come after the registrations
// in RegisterPvpHeroes13To21.
const engine::Prefab* Template(const char* path) {
    return engine::Resources::LoadPrefab(path);
}

}  // namespace

void RegisterPvpHeroes13To21() {
    engine::RegisterTemplate("PVP_Skill/Hero13JumpEffect",
                             [](GameObject& root) { Effect(root, "Dust", true); });
    engine::RegisterTemplate("PVP_Skill/Hero14Active", BuildMagicShot);
    engine::RegisterTemplate("PVP_Skill/Hero16Active", BuildGroundStrike);
    engine::RegisterTemplate("PVP_Skill/Hero18Active", BuildArrowVolley);
    engine::RegisterTemplate("PVP_Skill/Hero19Bullet", BuildBomb);
    engine::RegisterTemplate("PVP_Skill/Hero21Bullet", BuildLineShot);
    // The marks the status puts on a unit shielded by hero 17 and weakened by hero 20.
    engine::RegisterTemplate("PVP_Skill/HeroActive17", [](GameObject&) {});
    // An empty builder still makes the path loadable; the object simply has no children or
    // components added here.
    engine::RegisterTemplate("PVP_Skill/HeroActive20", [](GameObject&) {});

    // Passive type 0 (fires at the next swing) for heroes 13 to 16, 19 and 21; heroes 17, 18 and 20
    // answer `CanUseActive` and play the skill clip, whose release frame fires the active.
    RegisterWith<PvpHero13>(13, 0, [](PvpHero13& h, GameObject& m) {
        h.jumpEffectTemplate = Template("PVP_Skill/Hero13JumpEffect");
        h.activeEffect = Effect(m, "Hero13CriticalEffect");
    });
    // The three effects are hidden children of this model, so two units of hero 14 do not share
    // them. The bullet is a template, from which shots can be created apart from the model.
    RegisterWith<PvpHero14>(14, 0, [](PvpHero14& h, GameObject& m) {
        h.passiveEffect = Effect(m, "Hero14RevivalEffect");
        h.activeEffect = Effect(m, "Hero14CastingEffect");
        h.wingEffect = Effect(m, "Hero14WingEffect");
        h.activeBulletTemplate = Template("PVP_Skill/Hero14Active");
    });
    // The two stance effects are separate objects in separate fields, so one can be shown without
    // the other.
    RegisterWith<PvpHero15>(15, 0, [](PvpHero15& h, GameObject& m) {
        h.passiveEffect = Effect(m, "Hero15FuryEffect");
        h.activeEffect0 = Effect(m, "Hero15StanceEffect0");
        h.activeEffect1 = Effect(m, "Hero15StanceEffect1");
    });
    RegisterWith<PvpHero16>(16, 0, [](PvpHero16& h, GameObject& m) {
        // Built anew for each model, so the area follows its hero as a child and goes away with
        // it.
        h.myPassive = BuildHero16Area(m);
        h.activeEffect = Effect(m, "Hero16BarrageEffect");
        h.bulletTemplate = Template("PVP_Skill/Hero16Active");
    });
    // Nothing to fill in: the empty function leaves a component with just its passive type set.
    RegisterWith<PvpHero17>(17, 1, [](PvpHero17&, GameObject&) {});
    RegisterWith<PvpHero18>(
        18, 1, [](PvpHero18& h, GameObject&) { h.passiveTemplate = Template("PVP_Skill/Hero18Active"); });
    RegisterWith<PvpHero19>(19, 0, [](PvpHero19& h, GameObject& m) {
        h.activeEffect = Effect(m, "Hero19BombardEffect");
        h.bulletTemplate = Template("PVP_Skill/Hero19Bullet");
    });
    RegisterWith<PvpHero20>(20, 1, [](PvpHero20& h, GameObject& m) {
        h.activeEffect = Effect(m, "Hero20WarCryEffect");
        h.activeEffect2 = Effect(m, "Hero20WarCryEffect2");
    });
    // Both effects start hidden; the line shot is reached through its template, whose root is
    // inactive as well.
    RegisterWith<PvpHero21>(21, 0, [](PvpHero21& h, GameObject& m) {
        h.activeEffect = Effect(m, "Hero21RapidEffect");
        h.wingEffect = Effect(m, "Hero21WingEffect");
        h.bulletTemplate = Template("PVP_Skill/Hero21Bullet");
    });
}

}  // namespace content::pvp
