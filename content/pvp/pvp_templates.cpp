/*
 * Builds the PvP battle's units, hero models, projectiles, skill objects and interface pieces,
 * with the animation controllers they use. RegisterPvpTemplates is the entry: it registers the
 * hero classes and animation events first, then ties paths to builder functions. A unit and its
 * model are separate templates: "PVP/EmptyHero" carries the collider, agent, controller and
 * status, while "PVP_Hero/..." carries the looks, the weapon bones and the hero's skill component.
 * Clips name their events as strings that are bound to methods elsewhere, so both spellings must
 * agree. The controllers are built once, on first use, and then shared.
 */
#include "content/pvp/pvp_templates.h"

#include <array>
#include <memory>
#include <set>
#include <string>

#include "content/pvp/heroes_0_12.h"
#include "content/pvp/heroes_13_21.h"
#include "engine/animation/animation_clip_info.h"
#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/avatar.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/rendering/material.h"
#include "engine/rendering/skinned_mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/items/hero_material_manager.h"
#include "game/pvp/battle/pvp_time_line.h"
#include "game/pvp/screens/pvp_draw_slots.h"
#include "game/pvp/screens/pvp_game_result_panel.h"
#include "game/pvp/screens/pvp_panels.h"
#include "game/pvp/skills/pvp_buff_manager.h"
#include "game/pvp/skills/pvp_hero.h"
#include "game/pvp/skills/pvp_hero_registry.h"
#include "game/pvp/skills/pvp_skill_objects.h"
#include "game/pvp/skills/pvp_skill_screens.h"
#include "game/pvp/units/pvp_hero_arrow.h"
#include "game/pvp/units/pvp_hero_controller.h"
#include "game/pvp/units/pvp_hero_magic_ball.h"
#include "game/pvp/units/pvp_hero_model_info.h"
#include "game/pvp/units/pvp_hero_status.h"
#include "game/pvp/units/pvp_hp_bar.h"

namespace content::pvp {

namespace {

using engine::AnimationClipInfo;
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::Vector3;

// Covers heroes 0 to 21, the same range the two hero registration functions fill; a model for a
// number without a registry entry would have no skill class to create.
constexpr int32_t kHeroCount = 22;
constexpr int32_t kUnitLayer = 11;
// Each length serves as the clip's length, and for the attack and skill also as the time of the
// closing event, so changing it here keeps the two together.
constexpr float kAttackClipLength = 0.8f;
constexpr float kSkillClipLength = 1.2f;
constexpr float kDeathClipLength = 1.0f;

// For clips without events. A clip that needs events is made directly instead, because the pointer
// returned here is to a const clip.
std::shared_ptr<const AnimationClipInfo> Clip(const std::string& name, float length, bool loop = false) {
    return std::make_shared<AnimationClipInfo>(name, length, loop);
}

// One weapon's animation set: idle, walk, the attack whose strike and end are events, the skill whose
// release and end are events, and the death. Index 0 melee, 1 and 2 the two bows, 3 magic.
std::shared_ptr<const AnimatorController> WeaponController(int32_t index) {
    auto made = std::make_shared<AnimatorController>("PvpWeapon_" + std::to_string(index));
    // Idle starts true to match the default state set below.
    made->AddBool("Idle", true);
    made->AddBool("Move");
    made->AddBool("Attack");
    // Each trigger has the same name as the state it leads to, which lets the code below use one
    // string for both.
    for (const char* trigger : {"Skill", "Skill2", "Death"}) made->AddTrigger(trigger);
    made->AddFloat("MoveSpeed", 1.0f);
    made->AddFloat("AttackSpeed", 1.0f);
    engine::AnimatorControllerLayer& layer = made->AddLayer();
    layer.AddState("Idle", Clip("Idle", 1.0f, true));
    // MoveSpeed scales the playback and starts at 1, so the walk cycle takes 0.6 seconds until the
    // parameter is changed.
    layer.AddState("Move", Clip("Move", 0.6f, true)).speedParameter = "MoveSpeed";
    // The attack loops, so a unit whose Attack state is not left swings again, and the events
    // below come round once in each pass.
    auto attack = std::make_shared<AnimationClipInfo>("Attack", kAttackClipLength, true);
    // A melee clip swings twice; a bow or a staff aims just before the release.
    if (index == 0) {
        // Two separate events, so each of the two swings can strike on its own.
        attack->AddEvent(0.3f, "MeleeAttack");
        attack->AddEvent(0.55f, "MeleeAttack2");
    } else if (index == 3) {
        // The aim event comes 0.05 seconds before the release at speed 1, so the target position
        // is set by the time the ball leaves.
        attack->AddEvent(0.45f, "SetMagicAttackPos");
        attack->AddEvent(0.5f, "MagicAttack");
    } else {
        attack->AddEvent(0.45f, "SetRangeAttackPos");
        attack->AddEvent(0.5f, "RangeAttack");
    }
    // Placed at the very end of the clip, after the strike or release, so ending the attack cannot
    // cut off its hit.
    attack->AddEvent(kAttackClipLength, "EndAttack");
    layer.AddState("Attack", attack).speedParameter = "AttackSpeed";
    // Skill and Skill2 are built alike, with the same length and events, so code reacting to the
    // events need not know which one is playing.
    for (const char* name : {"Skill", "Skill2"}) {
        auto skill = std::make_shared<AnimationClipInfo>(name, kSkillClipLength);
        skill->AddEvent(0.5f, "UseHeroActive");
        // The tutorial battle's hero-skill lesson starts when the player's hero uses its skill.
        skill->AddEvent(0.5f, "STARTACTIVETUTORIAL");
        // The active is released at 0.5 and the animation ends at 1.2, which leaves 0.7 seconds of
        // follow-through at speed 1.
        skill->AddEvent(kSkillClipLength, "EndHeroActiveAni");
        layer.AddState(name, skill);
        // Starting from any state lets a skill interrupt a walk or an attack without a transition
        // from each of them.
        layer.AddAnyStateTransition(name, {AnimatorCondition::If(name)});
        // Leads back to Idle without a condition of its own; from there the Move or Attack bool
        // carries the unit on.
        layer.AddExitTransition(name, "Idle");
    }
    // Unlike the skills, Death gets no exit transition, so the end of its clip does not bring the
    // unit back to Idle.
    layer.AddState("Death", Clip("Death", kDeathClipLength));
    layer.AddAnyStateTransition("Death", {AnimatorCondition::If("Death")});
    layer.defaultState = "Idle";
    // Each of these transitions tests the bool named after its target. The bools must therefore be
    // kept exclusive: with Idle and Move both true, the unit would switch back and forth between
    // the two states.
    layer.AddTransition("Idle", "Move", {AnimatorCondition::If("Move")});
    layer.AddTransition("Idle", "Attack", {AnimatorCondition::If("Attack")});
    layer.AddTransition("Move", "Idle", {AnimatorCondition::If("Idle")});
    layer.AddTransition("Move", "Attack", {AnimatorCondition::If("Attack")});
    layer.AddTransition("Attack", "Move", {AnimatorCondition::If("Move")});
    layer.AddTransition("Attack", "Idle", {AnimatorCondition::If("Idle")});
    return made;
}

// Hero models: a body with its material set, the two weapon bones, the skill object and the record.
void BuildModel(engine::GameObject& root, int32_t hero, int32_t chromaOrders) {
    // chromaOrders is the number of colour materials the model carries. For hero 5 with 4 of them,
    // the names run from Hero_5_0 to Hero_5_3, and the position in the list is the order number.
    auto* looks = root.AddComponent<Hero_Material_Manager>();
    looks->hero_index = hero;
    for (int32_t order = 0; order < chromaOrders; ++order) {
        looks->hero_materials.push_back(
            std::make_shared<engine::Material>("Hero_" + std::to_string(hero) + "_" + std::to_string(order)));
    }
    engine::GameObject* body = engine::GameObject::Create("Body", root.transform());
    auto* mesh = body->AddComponent<engine::SkinnedMeshRenderer>();
    // A new outline material is made for each model, so a change to one unit's outline does not
    // show on the others. It is separate from the colour materials above.
    auto material = std::make_shared<engine::Material>("Toon");
    material->SetColor("_OutlineColor", engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    material->SetFloat("_OutlineWidth", 0.02f);
    mesh->SetSharedMaterial(material);
    // The material manager gets the mesh as well, so that it knows which body its materials belong
    // to.
    looks->body_meshes.emplace_back(mesh);
    auto* info = root.AddComponent<PvpHeroModelInfo>();
    // The avatar is named after the hero and has no entries in its second member.
    info->myAvatar = std::make_shared<engine::Avatar>(engine::Avatar{"PvpHero_" + std::to_string(hero), {}});
    engine::GameObject* right = engine::GameObject::Create("Weapon_R", root.transform());
    right->transform()->SetLocalPosition(Vector3(0.3f, 1.0f, 0.2f));
    engine::GameObject* left = engine::GameObject::Create("Weapon_L", root.transform());
    left->transform()->SetLocalPosition(Vector3(-0.3f, 1.0f, 0.2f));
    // The order is right, then left, so index 0 is the right hand and index 1 the left.
    info->weaponPos = {right, left};
    // Calls the entry registered for this hero, which adds the skill component and its effects to
    // this same root. The hero classes must be registered before the first model is built.
    info->pvpHero = PvpHeroRegistry::Create(hero, root);
    // The callback holds an engine::Ref and tests it on each call, so an empty reference makes the
    // call do nothing.
    info->chromaManager = [looks = engine::Ref<Hero_Material_Manager>(looks)](int32_t order) {
        // A colour variant the model lacks leaves its own look (the applier changes nothing for it).
        if (looks) looks->Set_Materials(order);
    };
    info->myBodyMesh = mesh;
}

// Binds event names to methods of a component class. The strings must match those given to
// AddEvent exactly, or the event in the clip finds no method. The unit's attack and skill events
// belong to PvpHeroController, which registers its own.
void RegisterEvents() {
    PvpHeroController::RegisterAnimationEvents();
    engine::AnimationEvents::Register<PvpGameResultPanel>("StartRatingEffect",
                                                          &PvpGameResultPanel::StartRatingEffect);
    engine::AnimationEvents::Register<PvpBuffManager>("PlayOnBuffClip", &PvpBuffManager::PlayOnBuffClip);
    engine::AnimationEvents::Register<PvpBuffManager>("OnBuffSlot", &PvpBuffManager::OnBuffSlot);
    engine::AnimationEvents::Register<PvpHeroStatus>("STARTACTIVETUTORIAL",
                                                     &PvpHeroStatus::STARTACTIVETUTORIAL);
    engine::AnimationEvents::Register<PvpTimeLine>("OnStartUI", &PvpTimeLine::OnStartUI);
    engine::AnimationEvents::Register<PvpTimeLine>("EndTimeLine", &PvpTimeLine::EndTimeLine);
}

// A projectile's body: a kinematic trigger that moves by itself and reports what it touches.
engine::Rigidbody* ProjectileBody(engine::GameObject& root) {
    // Kinematic and without gravity, so neither contacts nor falling bend the flight: the
    // projectile's script alone decides where it goes.
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    return body;
}

// Used for both "PVP/Arrow" and "PVP/Arrow_16". The root is left inactive, so a pooled arrow stays
// hidden and hits nothing until it is switched on.
void BuildArrow(engine::GameObject& root) {
    auto* collider = root.AddComponent<engine::BoxCollider>();
    collider->isTrigger = true;
    collider->size = Vector3(0.2f, 0.2f, 1.0f);  // about one step of flight long: nothing is skipped
    auto* body = ProjectileBody(root);
    auto* arrow = root.AddComponent<PvpHeroArrow>();
    arrow->myBody = body;
    root.SetActive(false);
}

// The type is 0 for "PVP/MagicBall" and 1 for "PVP/MagicBall_14"; the rest of the build is the
// same for both.
void BuildMagicBall(engine::GameObject& root, int32_t type) {
    auto* collider = root.AddComponent<engine::SphereCollider>();
    collider->isTrigger = true;
    collider->radius = 0.3f;
    auto* body = ProjectileBody(root);
    auto* ball = root.AddComponent<PvpHeroMagicBall>();
    ball->type = type;
    ball->myBody = body;
    ball->myCollider = collider;
    // Makes a hidden child. The lambda holds the root by reference, which is sound because it is
    // used only while this function runs.
    auto effect = [&root](const char* name) {
        engine::GameObject* part = engine::GameObject::Create(name, root.transform());
        part->SetActive(false);
        return part;
    };
    ball->eff_bullet = effect("Bullet");
    ball->eff_trail = effect("Trail");
    ball->eff_hit = effect("Hit");
    // The lingering area has its own trigger of radius 1.5, five times the ball's 0.3. It sits on
    // a hidden child, so the larger area does not touch units until that child is activated.
    engine::GameObject* remain = effect("HitRemain");
    auto* area = remain->AddComponent<engine::SphereCollider>();
    area->isTrigger = true;
    area->radius = 1.5f;
    ball->eff_hit_remain = remain;
    ball->ballRemain = remain->AddComponent<PvpHeroMagicBallRemain>();
    // Hiding the root hides all parts at once; the effects are also hidden one by one, so
    // activating the ball does not show them.
    root.SetActive(false);
}

}  // namespace

// The four controllers are built together on the first call and live until the program ends, so
// the returned reference stays valid. The index must be 0 to 3, and nothing here checks it.
const std::shared_ptr<const AnimatorController>& PvpWeaponController(int32_t index) {
    static const std::array<std::shared_ptr<const AnimatorController>, 4> controllers{
        WeaponController(0), WeaponController(1), WeaponController(2), WeaponController(3)};
    return controllers[static_cast<size_t>(index)];
}

// Built on the first call and kept. The panel rests in the looping Hidden state until one of the
// three triggers fires, and no transition leads back, so a shown result stays.
const std::shared_ptr<const AnimatorController>& PvpResultController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto made = std::make_shared<AnimatorController>("PvpResult");
        engine::AnimatorControllerLayer& layer = made->AddLayer();
        layer.AddState("Hidden", Clip("Hidden", 1.0f, true));
        layer.defaultState = "Hidden";
        // One name serves as trigger, state and clip, so firing "Win" plays the Win state.
        for (const char* name : {"Win", "Lose", "Draw"}) {
            made->AddTrigger(name);
            auto clip = std::make_shared<AnimationClipInfo>(name, 1.5f);
            // One second before the clip's end, the event starts the rating effect while the
            // result is still playing.
            clip->AddEvent(0.5f, "StartRatingEffect");
            layer.AddState(name, clip);
            layer.AddAnyStateTransition(name, {AnimatorCondition::If(name)});
        }
        return std::shared_ptr<const AnimatorController>(made);
    }();
    return controller;
}

// The battle skills' objects: the wind cutter (8), the fire bolt (9), the frost burst's look (10) and
// the slash wave (13). Their hits are triggers on kinematic bodies that move by themselves.
static void RegisterSkillObjects() {
    // These paths are spelled "PVP_SKill" with a capital K, unlike the "PVP_Skill" paths
    // elsewhere, so a caller has to use the same spelling for each.
    engine::RegisterTemplate("PVP_SKill/8", [](engine::GameObject& root) {
        auto* collider = root.AddComponent<engine::BoxCollider>();
        collider->isTrigger = true;
        collider->size = Vector3(14.0f, 2.0f, 1.0f);  // the lane's width: it sweeps every unit it passes
        // The trigger starts disabled, so the cutter touches nothing when it is created; it has to
        // be enabled for the flight.
        collider->SetEnabled(false);
        auto* cutter = root.AddComponent<PvpWindCutter>();
        cutter->myBody = ProjectileBody(root);
        cutter->myCollider = collider;
    });
    engine::RegisterTemplate("PVP_SKill/9", [](engine::GameObject& root) {
        auto* collider = root.AddComponent<engine::BoxCollider>();
        collider->isTrigger = true;
        // Flown 2 above the ground: the body reaches down to the units.
        collider->size = Vector3(0.8f, 3.0f, 0.8f);
        // The box is 3 high and centred 1 below the bolt. For a bolt flying at height 2 its centre
        // is at 1, so it spans from -0.5 to 2.5 and covers a unit standing on the ground.
        collider->center = Vector3(0.0f, -1.0f, 0.0f);
        collider->SetEnabled(false);
        auto* bolt = root.AddComponent<PvpFireBolt>();
        bolt->myBody = ProjectileBody(root);
        bolt->myCollider = collider;
        // The flight look is visible from the start, while the burst waits hidden for the hit.
        bolt->skillEffect = engine::GameObject::Create("Bolt", root.transform());
        engine::GameObject* burst = engine::GameObject::Create("Burst", root.transform());
        burst->SetActive(false);
        bolt->hitEffect = burst;
    });
    engine::RegisterTemplate("PVP_SKill/10", [](engine::GameObject& root) {
        // Only a look: with no collider or script on it, the burst itself hits nothing.
        engine::GameObject::Create("FrostBurst", root.transform());
    });
    engine::RegisterTemplate("PVP_SKill/13", [](engine::GameObject& root) {
        auto* wave = root.AddComponent<PvpSlashManager>();
        // Three pieces fan out 30° apart, and their angles are local, so they turn with the wave.
        for (const float angle : {-30.0f, 0.0f, 30.0f}) {
            engine::GameObject* piece = engine::GameObject::Create("Slash", root.transform());
            piece->transform()->SetLocalEulerAngles(Vector3(0.0f, angle, 0.0f));
            auto* collider = piece->AddComponent<engine::BoxCollider>();
            collider->isTrigger = true;
            collider->size = Vector3(1.2f, 1.0f, 0.4f);
            auto* slash = piece->AddComponent<PvpSlash>();
            // The link goes both ways: a piece knows its wave through slashManager, and the wave
            // holds its pieces in slashs, in the order -30, 0, 30.
            slash->slashManager = wave;
            slash->myBody = ProjectileBody(*piece);
            slash->myCollider = collider;
            piece->SetActive(false);
            wave->slashs.emplace_back(slash);
        }
    });
}

// Built once like the result controller, with Hidden as the resting state. Here the On state does
// lead back to Hidden, so the same panel can make another offer.
const std::shared_ptr<const AnimatorController>& PvpBuffPanelController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto made = std::make_shared<AnimatorController>("PvpBuffPanel");
        engine::AnimatorControllerLayer& layer = made->AddLayer();
        layer.AddState("Hidden", Clip("Hidden", 1.0f, true));
        layer.defaultState = "Hidden";
        made->AddTrigger("On");
        // The offer's appearance: its sound, then the slots may be chosen.
        auto clip = std::make_shared<AnimationClipInfo>("On", 0.5f);
        clip->AddEvent(0.02f, "PlayOnBuffClip");
        // Slots become available at 0.3 of the 0.5 seconds, once most of the appearance has
        // played.
        clip->AddEvent(0.3f, "OnBuffSlot");
        layer.AddState("On", clip);
        layer.AddAnyStateTransition("On", {AnimatorCondition::If("On")});
        layer.AddExitTransition("On", "Hidden");
        return std::shared_ptr<const AnimatorController>(made);
    }();
    return controller;
}

// Shared by the summon slot and the health bar. The star is a text glyph rather than an image, and
// size gives both its square box and its font size, so a larger size scales the two together.
engine::GameObject* StarMark(engine::Transform* parent, int32_t index, engine::Vector2 at, float size) {
    engine::GameObject* star =
        engine::GameObject::Create<engine::RectTransform>("Star" + std::to_string(index), parent);
    auto* rect = star->GetComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(engine::Vector2(size, size));
    auto* glyph = star->AddComponent<engine::Text>();
    glyph->text = "\u2605";
    glyph->fontSize = static_cast<int32_t>(size);
    glyph->alignment = engine::TextAnchor::MiddleCenter;
    // With the font as large as the box, a glyph's line can be taller than the box; overflow in
    // both directions keeps it from being cut off.
    glyph->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    glyph->verticalOverflow = engine::VerticalWrapMode::Overflow;
    glyph->color = engine::Color(1.0f, 0.85f, 0.2f, 1.0f);
    // Stars are decoration, so they must not catch touches meant for what lies beneath them.
    glyph->raycastTarget = false;
    return star;
}

// The calls below mostly store builders that run later, when an object is created from its path.
// That is why a builder can use the hero registry and other templates, provided that this function
// has finished first.
void RegisterPvpTemplates() {
    RegisterPvpHeroes0To12();
    RegisterPvpHeroes13To21();
    RegisterEvents();
    RegisterSkillObjects();
    // The unit: body on layer 11, a kinematic body for the castle-zone triggers, the agent, the
    // animator with the first weapon set (BindBone swaps it), the controller and the status.
    engine::RegisterTemplate("PVP/EmptyHero", [](engine::GameObject& root) {
        root.layer = kUnitLayer;
        auto* body = root.AddComponent<engine::CapsuleCollider>();
        body->radius = 0.4f;
        body->height = 1.8f;
        // Half of the height 1.8, so the capsule reaches from 0 to 1.8 and the unit's origin lies
        // at its feet.
        body->center = Vector3(0.0f, 0.9f, 0.0f);
        // Movement is left to the agent; the kinematic body keeps physics from pushing the unit
        // while its triggers still work.
        root.AddComponent<engine::Rigidbody>()->isKinematic = true;
        auto* agent = root.AddComponent<engine::NavMeshAgent>();
        // The same radius as the capsule, so units keep as far apart in path-finding as their
        // bodies are wide.
        agent->radius = 0.4f;
        agent->acceleration = 20.0f;
        agent->angularSpeed = 720.0f;
        auto* animator = root.AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(PvpWeaponController(0));
        auto* controller = root.AddComponent<PvpHeroController>();
        auto* status = root.AddComponent<PvpHeroStatus>();
        // Controller and status point at each other, so both components must exist before the
        // wiring starts.
        controller->myStatus = status;
        controller->myNavAgent = agent;
        controller->myAnimationController = animator;
        controller->myCollider = body;
        status->myController = controller;
        engine::GameObject* flash = engine::GameObject::Create("HitEffect", root.transform());
        flash->SetActive(false);
        status->hitEffect = flash;
        // The position in this list is the index into elementalEffects, so the order must agree
        // with the element numbers used to look an effect up.
        static const char* kElements[4] = {"Fire", "Ice", "Poison", "Electric"};
        for (size_t i = 0; i < 4; ++i) {
            engine::GameObject* effect = engine::GameObject::Create(kElements[i], root.transform());
            effect->SetActive(false);
            status->elementalEffects[i] = effect;
        }
        engine::GameObject* skillAura = engine::GameObject::Create("Skill5Effect", root.transform());
        skillAura->SetActive(false);
        status->skillEffects.emplace_back(skillAura);
        // The holder with the script stays active and just its Aura child is hidden, so the script
        // can run and switch the look on by itself.
        engine::GameObject* skillBuff = engine::GameObject::Create("SkillBuffEffect", root.transform());
        auto* aura = skillBuff->AddComponent<PvpSkillBuffEffect>();
        engine::GameObject* auraLook = engine::GameObject::Create("Aura", skillBuff->transform());
        auraLook->SetActive(false);
        aura->effect = auraLook;
        status->mySkillBuffEffect = aura;
    });
    // Hero models, with a material per colour-variant order the colour table lists for the hero.
    for (int32_t hero = 0; hero < kHeroCount; ++hero) {
        // Hero 3, for example, gets "PVP_Hero/3" with four colour materials, and "PVP_Hero/3_0" to
        // "PVP_Hero/3_2" with one each. The number is captured by value because the builders run
        // after the loop has ended.
        engine::RegisterTemplate("PVP_Hero/" + std::to_string(hero),
                                 [hero](engine::GameObject& root) { BuildModel(root, hero, 4); });
        for (int32_t order = 0; order < 3; ++order) {
            engine::RegisterTemplate("PVP_Hero/" + std::to_string(hero) + "_" + std::to_string(order),
                                     [hero](engine::GameObject& root) { BuildModel(root, hero, 1); });
        }
    }
    // The pooled projectiles.
    engine::RegisterTemplate("PVP/Arrow", BuildArrow);
    engine::RegisterTemplate("PVP/Arrow_16", BuildArrow);
    // The builder needs a type as well as the root, so each path gets a small lambda that supplies
    // it.
    engine::RegisterTemplate("PVP/MagicBall", [](engine::GameObject& root) { BuildMagicBall(root, 0); });
    engine::RegisterTemplate("PVP/MagicBall_14", [](engine::GameObject& root) { BuildMagicBall(root, 1); });
    // A summon-queue slot and a damage-page row.
    engine::RegisterTemplate("PVP_UI/SummonSlot", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto* slot = root.AddComponent<PvpSummonSlot>();
        // The portrait comes before the stars. These are placed by -30 + 30 * i, so the three sit
        // at -30, 0 and 30 and are centred on the slot.
        engine::GameObject* portrait = engine::GameObject::Create("Portrait", root.transform());
        slot->heroImage = portrait->AddComponent<engine::Image>();
        // The stars along the portrait's top.
        for (int32_t i = 0; i < 3; ++i)
            slot->stars.emplace_back(StarMark(
                root.transform(), i, engine::Vector2(-30.0f + 30.0f * static_cast<float>(i), 40.0f), 30.0f));
        slot->levelUpEffect = engine::GameObject::Create("LevelUpEffect", root.transform());
        // Hidden until the slot has a level-up to show.
        slot->levelUpEffect->SetActive(false);
    });
    engine::RegisterTemplate("PVP_UI/PauseHeroSlot", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto* slot = root.AddComponent<PvpPauseHeroSlot>();
        slot->heroImage =
            engine::GameObject::Create("Portrait", root.transform())->AddComponent<engine::Image>();
        slot->heroCpText =
            engine::GameObject::Create("CombatPower", root.transform())->AddComponent<engine::Text>();
    });
    engine::RegisterTemplate("PVP_UI/DamageDetailSlot", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto* slot = root.AddComponent<PvpDamageDetailSlot>();
        // Makes a text child under the row; nothing is positioned here, only named and wired to
        // its field.
        auto text = [&root](const char* name) {
            return engine::GameObject::Create(name, root.transform())->AddComponent<engine::Text>();
        };
        slot->heroImage =
            engine::GameObject::Create("Portrait", root.transform())->AddComponent<engine::Image>();
        slot->heroFirstNameText = text("FirstName");
        slot->heroLastNameText = text("LastName");
        slot->heroDamageText = text("Damage");
        slot->orderText = text("Order");
        engine::GameObject* medal = engine::GameObject::Create("Medal", root.transform());
        slot->orderImage = medal->AddComponent<engine::Image>();
        // The medal starts hidden while the order text is visible, so a row shows its number until
        // the medal is switched on.
        medal->SetActive(false);
    });
    // The bar over a unit.
    engine::RegisterTemplate("PVP_UI/HpBar", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(80.0f, 14.0f));
        auto* bar = root.AddComponent<PvpHpBar>();
        // Every part a bar the unit's numbers fill from its left end: on a dark back the health in the
        // side's colour, the two shields over it, and the skill gauge as a thin strip under it.
        auto image = [&root](const char* name, engine::Vector2 at, engine::Vector2 size, engine::Color colour,
                             bool filled) {
            engine::GameObject* part = engine::GameObject::Create(name, root.transform());
            auto* rect = part->AddComponent<engine::RectTransform>();
            rect->SetAnchoredPosition(at);
            rect->SetSizeDelta(size);
            auto* picture = part->AddComponent<engine::Image>();
            picture->color = colour;
            picture->raycastTarget = false;
            // A filled image is cut off by its fill amount. At 0.25, an 80 wide bar shows its left
            // 20 units, and its size never has to change.
            if (filled) {
                picture->type = engine::Image::Type::Filled;
                picture->fillMethod = engine::Image::FillMethod::Horizontal;
                picture->fillOrigin = static_cast<int32_t>(engine::Image::OriginHorizontal::Left);
            }
            return picture;
        };
        const engine::Vector2 size(80.0f, 14.0f);
        // Four units larger than the bar in both directions, so a border of 2 shows on each side.
        // It is not kept in a field because the bar's numbers do not affect it.
        image("Back", engine::Vector2::zero, size + engine::Vector2(4.0f, 4.0f),
              engine::Color(0.05f, 0.05f, 0.06f, 0.9f), false);
        // White is only the starting colour; this builder does not know which side the unit is on.
        bar->hpImage = image("Hp", engine::Vector2::zero, size, engine::Color::white, true);
        // Both shields lie exactly over the health, and their alpha of 0.6 lets it show through.
        bar->shieldImage =
            image("Shield", engine::Vector2::zero, size, engine::Color(0.85f, 0.9f, 1.0f, 0.6f), true);
        bar->shieldImage2 =
            image("Shield2", engine::Vector2::zero, size, engine::Color(1.0f, 0.85f, 0.3f, 0.6f), true);
        // Centred at -11 and 5 high, the strip covers -13.5 to -8.5, which leaves a gap of 1.5
        // below the health bar's lower edge at -7.
        bar->passiveSkillImage = image("Skill", engine::Vector2(0.0f, -11.0f), engine::Vector2(80.0f, 5.0f),
                                       engine::Color(0.35f, 0.8f, 1.0f, 1.0f), true);
        // The gauge starts empty, so a new unit does not appear to have its skill ready.
        bar->passiveSkillImage->SetFillAmount(0.0f);
        // The unit's stars in a row over its bar.
        for (size_t i = 0; i < bar->starObject.size(); ++i) {
            // Steps of 24 from -24 put the first three stars at -24, 0 and 24, centred over the
            // bar. Each is 26 wide, so neighbouring boxes overlap by 2.
            const float x = -24.0f + 24.0f * static_cast<float>(i);
            bar->starObject[i] =
                StarMark(root.transform(), static_cast<int32_t>(i), engine::Vector2(x, 24.0f), 26.0f);
        }
    });
    // These paths get empty builders, so loading them yields a plain object with no parts, and
    // code that creates one still has an object to place and remove.
    for (const char* path : {"PVP_Effect/Death", "PVP_Effect/CastleHit", "PVP_Skill/Magic shield loop Blue",
                             "PVP_Skill/HeroBuff11", "PVP_Skill/HeroBuff/SelectedHeroBuff",
                             "PVP_Skill/HeroBuff/HeroBuff7Effect"}) {
        engine::RegisterTemplate(path, [](engine::GameObject&) {});
    }
}

}  // namespace content::pvp
