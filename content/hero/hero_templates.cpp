/*
 * Builds the heroes, their animator controllers and their health bar in code, and registers the
 * builders under the paths they are loaded by. A hero's builder first runs BuildHero, which adds
 * the components, hangs the child objects under the root and wires both into PlayerStatus and
 * PlayerController, and then lets AddHeroPassiveParts work on the finished root. The animator
 * controllers are made once, one for each weapon type, and shared by the heroes. Their clips are a
 * name, a length and timed event names, which is how an animation drives attacks and ultimates.
 * RegisterHeroTemplates also calls the registration of passives, projectiles and skill objects,
 * and its order matters for the weapon paths.
 */
#include "content/hero/hero_templates.h"

#include <array>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/material.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/skinned_mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_hp_bar.h"
#include "game/hero/player_status.h"
#include "game/hero/player_ultimates.h"
#include "game/items/hero_material_manager.h"

namespace content::hero {

namespace {

using engine::AnimationClipInfo;
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::Vector3;

// Heroes are numbered 0 to 21, and the number is the last part of the template's path.
constexpr int32_t kHeroCount = 22;
// Colour-variant orders of a hero model: its own look and two variants.
constexpr int32_t kChromaOrders = 3;
// The melee class's reach, to which each enemy's width is added.
constexpr float kAttackRange = 2.0f;

// For clips without events: the result is const, so a clip that needs events is built directly and
// filled before it is handed over.
std::shared_ptr<const AnimationClipInfo> Clip(const std::string& name, float length, bool loop = false) {
    return std::make_shared<AnimationClipInfo>(name, length, loop);
}

// The attack clip of an attack class with the events that fire its shots.
std::shared_ptr<const AnimationClipInfo> AttackClip(int32_t attackClass) {
    // Loops, so a held attack fires its events again on every pass.
    auto clip = std::make_shared<AnimationClipInfo>("Attack", kAttackClipLength, true);
    if (attackClass == 1) {
        // Two swings in a pass, each opened by one event and closed by its partner: 0.20 to 0.35
        // and 0.50 to 0.65. Keep the pairs in order and inside the clip's length.
        clip->AddEvent(0.20f, "MeleeAttack1");
        clip->AddEvent(0.35f, "EndMeleeAttack1");
        clip->AddEvent(0.50f, "MeleeAttack2");
        clip->AddEvent(0.65f, "EndMeleeAttack2");
    } else if (attackClass == 2) {
        // The attack position is set a quarter of a second of clip time before the shot event that
        // follows it.
        clip->AddEvent(0.25f, "SetLongDistanceAttackPos");
        clip->AddEvent(0.50f, "LongDistanceAttack");
    } else {
        clip->AddEvent(0.25f, "SetMagicAttackPos");
        clip->AddEvent(0.50f, "MagicAttack");
    }
    return clip;
}

// The ultimate clip of a weapon type with its events.
std::shared_ptr<const AnimationClipInfo> UltimateClip(int32_t weaponType) {
    // Does not loop, so the events of one ultimate fire once. The end events sit at 1.1, so the
    // clip must be at least that long for an ultimate to finish.
    auto clip = std::make_shared<AnimationClipInfo>("Ultimate", kUltimateClipLength);
    switch (weaponType) {
        case 1:
            clip->AddEvent(0.5f, "SwordUltimateAttack");
            clip->AddEvent(1.1f, "EndSwordUltimate");
            break;
        case 2:
            // The five hits fall at 0.20, 0.38, 0.56, 0.74 and 0.92, all between the start at 0.1
            // and the end at 1.1. More hits or a wider gap must still fit before the end event.
            clip->AddEvent(0.1f, "StartWhirlwind");
            for (int32_t k = 0; k < 5; ++k)
                clip->AddEvent(0.2f + 0.18f * static_cast<float>(k), "WhirlwindAttack");
            clip->AddEvent(1.1f, "EndWhirlwind");
            break;
        case 3:
            clip->AddEvent(0.5f, "InstantiateBowUltimate");
            clip->AddEvent(1.1f, "EndBowUltimate");
            break;
        case 4:
            clip->AddEvent(0.4f, "StartCrossbowUltimate");
            clip->AddEvent(1.1f, "EndCrossbowUltimate");
            break;
        case 5:
            clip->AddEvent(0.4f, "StartIceNova");
            clip->AddEvent(1.1f, "EndNova");
            break;
        // Weapon type 6 comes here, as would a number outside 1 to 6; MakeController is called
        // with 1 to 6 alone.
        default:
            clip->AddEvent(0.4f, "StartMeteor");
            clip->AddEvent(1.1f, "EndMeteor");
            break;
    }
    return clip;
}

std::shared_ptr<const AnimatorController> MakeController(int32_t weaponType) {
    // Types 1 and 2 give class 1 (melee), 3 and 4 give class 2 (long distance), 5 and 6 give class
    // 3 (magic).
    const int32_t attackClass = weaponType <= 2 ? 1 : weaponType <= 4 ? 2 : 3;
    auto made = std::make_shared<AnimatorController>("Hero_" + std::to_string(weaponType));
    // The one bool that starts true, in step with the default state below.
    made->AddBool("Idle", true);
    made->AddBool("Move");
    made->AddBool("Attack");
    // The set is the same for all weapon types, so "JumpAttack" is a known parameter even where no
    // state answers to it. Dash and Dash1 both lead to the one dash state.
    for (const char* trigger : {"JumpAttack", "Dash", "Dash1", "Death", "Resurrect", "Ultimate"}) {
        made->AddTrigger(trigger);
    }
    // The speeds start at 1, so the states tied to them play at their clips' own length until a
    // speed is set.
    made->AddFloat("AttackSpeed", 1.0f);
    made->AddFloat("JumpAttackSpeed", 1.0f);
    made->AddFloat("UltimateSpeed", 1.0f);

    engine::AnimatorControllerLayer& layer = made->AddLayer();
    layer.AddState("Idle", Clip("Idle", 1.0f, true));
    layer.AddState("Move", Clip("Move", 0.6f, true));
    // The parameter scales the clip together with its events: at a speed of 2 the shot event at
    // 0.50 fires after 0.25 s.
    layer.AddState("Attack", AttackClip(attackClass)).speedParameter = "AttackSpeed";
    auto dash = std::make_shared<AnimationClipInfo>("Dash", kDashClipLength);
    // Placed on the clip's very last moment through the same constant, so a new dash length moves
    // the event along with it.
    dash->AddEvent(kDashClipLength, "EndDashAni");
    layer.AddState("Dash", dash);
    layer.AddState("Ultimate", UltimateClip(weaponType)).speedParameter = "UltimateSpeed";
    auto death = std::make_shared<AnimationClipInfo>("Death", kDeathClipLength);
    death->AddEvent(kDeathClipLength, "PlayerDeathEffect");
    layer.AddState("Death", death);
    // Only the sword and axe controllers get the jump state and its transitions; for the others
    // the trigger leads nowhere.
    if (attackClass == 1) {
        auto jump = std::make_shared<AnimationClipInfo>("JumpAttack", kJumpAttackClipLength);
        jump->AddEvent(0.05f, "JumpAttackInvincibility");
        jump->AddEvent(0.30f, "ResetJumpAttackSpeed");
        // Events are found by their text, so this spelling has to stay the same as the one the
        // handler is registered under.
        jump->AddEvent(0.45f, "FlyColliderEnalbeFalse");
        jump->AddEvent(kJumpAttackClipLength, "EndJumpAttack");
        layer.AddState("JumpAttack", jump).speedParameter = "JumpAttackSpeed";
        layer.AddAnyStateTransition("JumpAttack", {AnimatorCondition::If("JumpAttack")});
        layer.AddExitTransition("JumpAttack", "Idle");
    }
    layer.defaultState = "Idle";
    // Walking and attacking follow the bools; an attack plays its clip to the end before it gives way
    // to idling (the frame loop sets "Attack" again while a target remains), walking cuts in at once.
    layer.AddTransition("Idle", "Move", {AnimatorCondition::If("Move")});
    layer.AddTransition("Idle", "Attack", {AnimatorCondition::If("Attack")});
    layer.AddTransition("Move", "Idle", {AnimatorCondition::If("Idle")});
    layer.AddTransition("Move", "Attack", {AnimatorCondition::If("Attack")});
    layer.AddTransition("Attack", "Move", {AnimatorCondition::If("Move")});
    // With "Attack" still true when the clip ends, the condition fails and the looping clip starts
    // over; with it false, the hero goes idle there.
    auto& attackEnd = layer.AddTransition("Attack", "Idle", {AnimatorCondition::IfNot("Attack")});
    attackEnd.hasExitTime = true;
    attackEnd.exitTime = 1.0f;
    for (const char* trigger : {"Dash", "Dash1"}) {
        layer.AddAnyStateTransition("Dash", {AnimatorCondition::If(trigger)});
    }
    // Carries no condition: the clip's end alone leads back to idle, so no bool has to be reset
    // for it.
    layer.AddExitTransition("Dash", "Idle");
    layer.AddAnyStateTransition("Ultimate", {AnimatorCondition::If("Ultimate")});
    layer.AddExitTransition("Ultimate", "Idle");
    layer.AddAnyStateTransition("Death", {AnimatorCondition::If("Death")});
    // Unlike the dash and the ultimate, death gets no exit transition; the end of the clip does
    // not bring the hero back to idle, the "Resurrect" trigger does.
    layer.AddTransition("Death", "Idle", {AnimatorCondition::If("Resurrect")});
    return made;
}

engine::GameObject* Child(const std::string& name, engine::Transform* parent, const Vector3& at,
                          bool active = true) {
    engine::GameObject* made = engine::GameObject::Create(name, parent);
    made->transform()->SetLocalPosition(at);
    made->SetActive(active);
    return made;
}

// The bar over the hero's head.
PlayerHpBar* BuildHpBar(engine::Transform* hero) {
    // The capsule ends 1.6 above the feet, so the bar floats 0.6 over its top.
    return BuildPlayerHpBar(*Child("HpBar", hero, Vector3(0.0f, 2.2f, 0.0f)));
}

// Works in a fixed order: bodies and model first, then status and controller, then the children
// their fields point to, and last the root's switch.
void BuildHero(engine::GameObject& root, int32_t heroIdx) {
    root.tag = "Player";
    root.layer = kHeroLayer;
    auto* body = root.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity: forces and contacts do not move the hero, code does.
    body->isKinematic = true;
    body->useGravity = false;
    auto* capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.4f;
    capsule->height = 1.6f;
    // Half the height, so the capsule stands on the root's origin and reaches from 0 to 1.6.
    capsule->center = Vector3(0.0f, 0.8f, 0.0f);
    // The flying capsule sits on an untagged child: a second "Player" collider would set off every
    // trigger the hero enters twice.
    engine::GameObject* flyObject = engine::GameObject::Create("FlyCollider", root.transform());
    // The same layer as the root, so the layer pairs ignored for the hero hold for this collider
    // too.
    flyObject->layer = kHeroLayer;
    auto* fly = flyObject->AddComponent<engine::CapsuleCollider>();
    fly->radius = 0.4f;
    fly->height = 1.6f;
    fly->center = Vector3(0.0f, 0.8f, 0.0f);
    fly->isTrigger = true;
    root.AddComponent<engine::Animator>();

    engine::Transform* at = root.transform();
    engine::GameObject* model = Child("Model", at, Vector3::zero);
    auto* mesh = model->AddComponent<engine::SkinnedMeshRenderer>();
    // The body's material set: order 0 is the hero's own look, the others its colour variants.
    auto* looks = model->AddComponent<Hero_Material_Manager>();
    looks->hero_index = heroIdx;
    // The place in hero_materials is the order that Set_Materials is later given, so the materials
    // must be added in this sequence. Hero 4 gets "Hero_Body", "Hero_4_Chroma_1" and
    // "Hero_4_Chroma_2".
    for (int32_t order = 0; order < kChromaOrders; ++order) {
        auto material = std::make_shared<engine::Material>(
            order == 0 ? std::string("Hero_Body")
                       : "Hero_" + std::to_string(heroIdx) + "_Chroma_" + std::to_string(order));
        material->SetColor("_OutlineColor", engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
        material->SetFloat("_OutlineWidth", 0.02f);
        looks->hero_materials.push_back(material);
    }
    looks->body_meshes.emplace_back(mesh);
    looks->body = looks->hero_materials[0];
    mesh->SetSharedMaterial(looks->body);

    // AddHeroSkinParts looks this component up on the root and does nothing without it, so it has
    // to be added before the passive and skin parts.
    auto* status = root.AddComponent<PlayerStatus>();
    auto* controller = root.AddComponent<PlayerController>();
    status->attackRange = kAttackRange;
    status->controller = controller;
    status->myMeshes.push_back(mesh);
    // This effect and the six after it start switched off and hang under the root, so they follow
    // the hero when shown.
    status->hitEffect = Child("HitEffect", at, Vector3(0.0f, 1.0f, 0.0f), false);
    status->divine = Child("Divine", at, Vector3::zero, false);
    status->jumpAttackDivine = Child("JumpAttackDivine", at, Vector3::zero, false);
    status->raidDivine = Child("RaidDivine", at, Vector3::zero, false);
    status->dragonBossDebuff = Child("DragonBossDebuff", at, Vector3(0.0f, 2.0f, 0.0f), false);
    status->levelUpEffect = Child("LevelUpEffect", at, Vector3::zero, false);
    status->healEffect = Child("HealEffect", at, Vector3::zero, false);
    status->deadEffect = Child("DeadEffect", at, Vector3::zero, false);
    status->myHpBar = BuildHpBar(at);

    // Weapon type w goes into slot w - 1. HeroController hands out the same shared controller each
    // time, so the heroes do not get copies of their own.
    for (int32_t w = 1; w <= 6; ++w) controller->controllers[static_cast<size_t>(w - 1)] = HeroController(w);
    controller->myCollider = capsule;
    controller->flyCollider = fly;
    controller->weaponPos[0] = Child("WeaponHand", at, Vector3(0.3f, 1.0f, 0.2f))->transform();
    controller->weaponPos[1] = Child("BowHand", at, Vector3(-0.3f, 1.0f, 0.2f))->transform();
    controller->attackRange = Child("AttackRange", at, Vector3(0.0f, 0.05f, 0.0f), false);
    controller->jumpAttackRange = Child("JumpAttackRange", at, Vector3(0.0f, 0.05f, 0.0f), false);
    // Point 0, the straight front shot, has to go in first: the loop below takes names and places
    // from the list's size. It is also the one point that starts switched on.
    controller->spawnPos.push_back(Child("SpawnPos", at, Vector3(0.0f, 1.0f, 0.6f))->transform());
    // Points 1 to 5 are switched on by random skills: two diagonals, the right side (whose facing also
    // gives the sideways offset of the double front shot), the back and the left side.
    for (const float yaw : {-30.0f, 30.0f, 90.0f, 180.0f, -90.0f}) {
        // The size is read before the point is added: yaw -30 becomes "SpawnPos1" at index 1, and
        // yaw -90 becomes "SpawnPos5" at index 5.
        engine::GameObject* point = Child("SpawnPos" + std::to_string(controller->spawnPos.size()), at,
                                          Vector3(0.0f, 1.0f, 0.0f), false);
        point->transform()->SetLocalRotation(engine::Quaternion::Euler(Vector3(0.0f, yaw, 0.0f)));
        controller->spawnPos.push_back(point->transform());
    }
    // Raised 0.05 above the feet, like the range marks, to keep flat marks out of the ground's own
    // plane.
    controller->aimingMarks[0] = Child("AimingCircle", at, Vector3(0.0f, 0.05f, 0.0f), false);
    controller->aimingMarks[1] = Child("AimingArrow", at, Vector3(0.0f, 0.05f, 0.0f), false);
    auto* dust = Child("MoveDust", at, Vector3::zero)->AddComponent<engine::ParticleSystem>();
    // The dust object stays on but emits nothing until its rate is raised.
    dust->emission()->rateOverTime = 0.0f;
    controller->playerMoveParticle = dust;
    controller->dashEffect = Child("DashEffect", at, Vector3::zero, false);
    // The callback can outlive the model, so it holds a Ref and tests it on each call; a bare
    // pointer could be left dangling.
    controller->chroma_manager = [looks = engine::Ref<Hero_Material_Manager>(looks)](int32_t order) {
        if (looks) looks->Set_Materials(order);
    };
    // Switched off at the very end; AddHeroPassiveParts then adds its parts to an inactive hero.
    root.SetActive(false);
}

}  // namespace

// The first call builds all six controllers and later calls return the same ones. They are const
// because they are shared: a change to one would reach every hero using that weapon type.
std::shared_ptr<const AnimatorController> HeroController(int32_t weaponType) {
    static const std::array<std::shared_ptr<const AnimatorController>, 6> controllers = [] {
        std::array<std::shared_ptr<const AnimatorController>, 6> made;
        for (int32_t w = 1; w <= 6; ++w) made[static_cast<size_t>(w - 1)] = MakeController(w);
        return made;
    }();
    // Tested before the index is made: type 0 would otherwise turn into a huge unsigned number and
    // read far outside the array.
    if (weaponType < 1 || weaponType > 6) return nullptr;
    return controllers[static_cast<size_t>(weaponType - 1)];
}

// The frame, the background and the number are children of the holder, while the coloured fills
// are children of the background and move with it.
PlayerHpBar* BuildPlayerHpBar(engine::GameObject& holder) {
    auto* bar = holder.AddComponent<PlayerHpBar>();
    auto rect = [&](const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, holder.transform());
        // The cast holds because the object was created with a RectTransform as its transform.
        return static_cast<engine::RectTransform*>(go->transform());
    };
    bar->hpBarParentRT = rect("Frame");
    engine::RectTransform* back = rect("Background");
    // Slots of this array: 0 is the health, 1 the trail behind it, 2 the dark back.
    bar->playerHpBarRectes[2] = back;
    // The dark back, and on it from its left edge the pale trail of lost health, the green health, the
    // shield over it and the ultimate's charge under them: the bar sets their widths, so each grows from
    // the back's left edge whatever width the hero's health gives the back.
    const auto paint = [](engine::RectTransform* r, const engine::Color& color) {
        auto* image = r->gameObject()->AddComponent<engine::Image>();
        image->color = color;
        // The bar is for show, so its images must not catch touches meant for what lies beneath.
        image->raycastTarget = false;
    };
    paint(back, engine::Color(0.08f, 0.08f, 0.1f, 0.85f));
    const auto fill = [&](const std::string& name, float y, const engine::Color& color) {
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, back);
        auto* r = static_cast<engine::RectTransform*>(go->transform());
        // Both anchors are the same point, the middle of the back's left edge, so the size delta
        // is the plain size. With the pivot on the left too, a fill 100 wide covers 11.35 to
        // 111.35 however wide the back is.
        r->SetAnchors(engine::Vector2(0.0f, 0.5f), engine::Vector2(0.0f, 0.5f));
        r->SetPivot(engine::Vector2(0.0f, 0.5f));
        r->SetAnchoredPosition(engine::Vector2(11.35f, y));
        // Empty at first: a fill has no area until the bar gives it a size.
        r->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
        paint(r, color);
        return r;
    };
    // Siblings made later are drawn on top, so the order here is the stacking order and not that
    // of the array. The trail shows only where it is longer than the green, and the shield's alpha
    // of 0.75 lets the green through.
    bar->playerHpBarRectes[1] = fill("Trail", 4.0f, engine::Color(1.0f, 0.9f, 0.6f, 1.0f));
    bar->playerHpBarRectes[0] = fill("Front", 4.0f, engine::Color(0.2f, 0.85f, 0.35f, 1.0f));
    bar->playerShieldRect = fill("Shield", 4.0f, engine::Color(0.7f, 0.8f, 0.95f, 0.75f));
    // Set 18 units below the other three fills, so it does not overlap them by its position alone.
    bar->ultimateBarRect = fill("Ultimate", -14.0f, engine::Color(1.0f, 0.8f, 0.2f, 1.0f));
    engine::GameObject* number =
        engine::GameObject::Create<engine::RectTransform>("HpText", holder.transform());
    // Hung on the holder and not on the background, so a change of the back's width does not shift
    // the figures.
    bar->hpText = number->AddComponent<engine::Text>();
    // The hero's health in figures just above its bar, large enough to read during a fight.
    auto* numberRect = static_cast<engine::RectTransform*>(number->transform());
    numberRect->SetAnchoredPosition(engine::Vector2(0.0f, 50.0f));
    numberRect->SetSizeDelta(engine::Vector2(200.0f, 48.0f));
    bar->hpText->fontSize = 32;
    bar->hpText->fontStyle = engine::FontStyle::Bold;
    bar->hpText->alignment = engine::TextAnchor::MiddleCenter;
    bar->hpText->raycastTarget = false;
    return bar;
}

void RegisterHeroTemplates() {
    for (int32_t h = 0; h < kHeroCount; ++h) {
        engine::RegisterTemplate("Stage/HeroPrefab/" + std::to_string(h), [h](engine::GameObject& root) {
            // BuildHero must run first, since the passive parts are added to the root it has
            // filled. h is captured by value because the builder is kept beyond this turn of the
            // loop.
            BuildHero(root, h);
            AddHeroPassiveParts(root, h);
        });
    }
    RegisterHeroPassiveTemplates();
    // k is the weapon type minus one: 0 is the sword, 1 the axe, 2 the bow, 3 the crossbow, 4 and
    // 5 the two magic weapons. The ultimates' paths count the same way.
    for (int32_t k = 0; k < 6; ++k) {
        const std::string n = std::to_string(k);
        // Plain objects for all six here; numbers 0 and 1 of both sets are registered again by
        // RegisterHeroProjectileTemplates, with the sword component on them.
        engine::RegisterTemplate("Items/Weapon/Normal/" + n, [](engine::GameObject&) {});
        engine::RegisterTemplate("Items/Weapon/Unique/" + n, [](engine::GameObject&) {});
        // The sword's and the axe's ultimates are dealt by the controller; their objects are visuals.
        if (k < 2) engine::RegisterTemplate("Ultimate/" + n, [](engine::GameObject&) {});
    }
    engine::RegisterTemplate("Ultimate/2",
                             [](engine::GameObject& root) { root.AddComponent<BowUltimate>(); });
    engine::RegisterTemplate("Ultimate/3", [](engine::GameObject& root) {
        auto* box = root.AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = engine::Vector3(2.0f, 1.5f, 0.5f);
        // Half the box's height, so the volume stands on the origin from 0 to 1.5, two units wide
        // and half a unit deep.
        box->center = engine::Vector3(0.0f, 0.75f, 0.0f);
        // Kinematic, so the volume is moved by code while its trigger still reports what it meets.
        root.AddComponent<engine::Rigidbody>()->isKinematic = true;
        root.AddComponent<CrossbowUltimate>()->myCollider = box;
    });
    engine::RegisterTemplate("Ultimate/4",
                             [](engine::GameObject& root) { root.AddComponent<WandUltimate>(); });
    engine::RegisterTemplate("Ultimate/5",
                             [](engine::GameObject& root) { root.AddComponent<MeteorUltimate>(); });
    // Has to stay after the weapon loop, because it registers the sword's and the axe's paths a
    // second time with their hit test.
    RegisterHeroProjectileTemplates();
    RegisterSkillObjectTemplates();
}

// The clips above name their events as text, and the two classes register the events here.
// Renaming an event means changing both the clip and the class that answers it.
void RegisterHeroAnimationEvents() {
    PlayerController::RegisterAnimationEvents();
    PlayerStatus::RegisterAnimationEvents();
}

}  // namespace content::hero
