/*
 * Builds the battle overlay's object tree in code and registers the templates of the pieces that
 * appear during the fight. BuildBattleOverlay runs one builder for each part; each puts a manager
 * component under the canvas and fills its public fields with the widgets, prefabs and colours it
 * works with. The parts are tied together by names: a prefab path loaded here has to match a
 * registered template, and the event placed in the pop-up's clips has to match the one bound to
 * HeroConditionMsgManager::EndAni. Most widgets are built switched off, as an inactive object or a
 * disabled component, and wait for their manager to show them.
 */
#include "content/stage/battle_overlay.h"

#include <memory>
#include <string>

#include "content/scenes/number_names.h"
#include "content/scenes/scene_parts.h"
#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/stage/camera/out_cam_manager.h"
#include "game/stage/game_manager.h"
#include "game/stage/objects/snow_trap.h"
#include "game/stage/ui/combo_manager.h"
#include "game/stage/ui/hero_condition_msg_manager.h"
#include "game/stage/ui/text_manager.h"

namespace content::stage {

namespace {

using engine::Color32;

// Every node is created on a RectTransform, which is what makes the unchecked static_casts from
// transform() in the builders below valid. A node made on a plain Transform must not be passed to
// them.
engine::GameObject* Node(const std::string& name, engine::Transform* parent, bool active = true) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    go->SetActive(active);
    return go;
}

// The node gets its active state before the component is added, so with `active` false the
// component is attached to an object that is already inactive.
template <typename T>
T* Ui(const std::string& name, engine::Transform* parent, bool active = true) {
    return Node(name, parent, active)->AddComponent<T>();
}

// The pop-up's animations: the silent ones close after two seconds, the voiced ones hold until their
// closing trigger; every closing ends with the event that hides the pop-up.
std::shared_ptr<const engine::AnimatorController> PopupController() {
    using engine::AnimationClipInfo;
    using engine::AnimatorCondition;
    // Each state but "Hidden" has the same name as the trigger that starts it, so the loops below
    // use one string for the clip, the state and the condition. A trigger added to this list also
    // needs a state and a transition in one of the loops.
    auto made = std::make_shared<engine::AnimatorController>("HeroConditionMessage");
    for (const char* trigger : {"Play", "Play_D", "Ultimate", "Ultimate_D", "Off_D", "Off_U_D"})
        made->AddTrigger(trigger);
    engine::AnimatorControllerLayer& layer = made->AddLayer();
    layer.AddState("Hidden", std::make_shared<AnimationClipInfo>("Hidden", 1.0f, true));
    // A silent message needs no closing trigger: its event sits at 2.0 s, the very end of its 2.0
    // s clip, and the exit transition then leads back to "Hidden".
    for (const char* silent : {"Play", "Ultimate"}) {
        auto clip = std::make_shared<AnimationClipInfo>(silent, 2.0f);
        clip->AddEvent(2.0f, "OffConditionMessage");
        layer.AddState(silent, clip);
        // The transition starts from any state, so a new message can replace one that is still
        // showing without passing through "Hidden" first.
        layer.AddAnyStateTransition(silent, {AnimatorCondition::If(silent)});
        layer.AddExitTransition(silent, "Hidden");
    }
    // The voiced states have neither an event nor an exit transition, so time alone never ends
    // them. They are left through a trigger, normally "Off_D" or "Off_U_D", because a voice line
    // may be of any length.
    for (const char* voiced : {"Play_D", "Ultimate_D"}) {
        layer.AddState(voiced, std::make_shared<AnimationClipInfo>(voiced, 1.0f, true));
        layer.AddAnyStateTransition(voiced, {AnimatorCondition::If(voiced)});
    }
    // The closing states are reachable from any state and last 0.3 s. The event lies at the end of
    // the clip, so the closing motion plays out before the pop-up is hidden.
    for (const char* off : {"Off_D", "Off_U_D"}) {
        auto clip = std::make_shared<AnimationClipInfo>(off, 0.3f);
        clip->AddEvent(0.3f, "OffConditionMessage");
        layer.AddState(off, clip);
        layer.AddAnyStateTransition(off, {AnimatorCondition::If(off)});
        layer.AddExitTransition(off, "Hidden");
    }
    // Starting in "Hidden" keeps the pop-up from showing a message before the first trigger.
    layer.defaultState = "Hidden";
    return made;
}

// Both colour lists are flat, with two entries for each type, so type t occupies 2t and 2t + 1.
// Fire is the third damage type, t = 2, and has entries 4 and 5; level-up is the fifth status, t =
// 4, and has entries 8 and 9. A type put in the middle shifts all the pairs after it.
void BuildTexts(engine::Transform* canvas) {
    auto* texts = Ui<TextManager>("TextManager", canvas);
    texts->damageTextPrefab = engine::Resources::LoadPrefab("Stage/DamageText");
    texts->headShotTextPrefab = engine::Resources::LoadPrefab("Stage/HeadShotText");
    texts->normalTextPrefab = engine::Resources::LoadPrefab("Stage/NormalText");
    // Top and bottom colours per damage type: hits, the hero's damage, fire, ice, poison, electricity and
    // the execution.
    texts->damageTextColor = {
        Color32(255, 255, 255, 255), Color32(200, 200, 200, 255), Color32(255, 60, 60, 255),
        Color32(150, 0, 0, 255),     Color32(255, 140, 40, 255),  Color32(200, 60, 0, 255),
        Color32(140, 220, 255, 255), Color32(40, 120, 255, 255),  Color32(170, 255, 90, 255),
        Color32(60, 160, 30, 255),   Color32(255, 255, 120, 255), Color32(220, 180, 0, 255),
        Color32(255, 80, 255, 255),  Color32(120, 0, 160, 255)};
    // Status types: miss, heal, max HP up, max HP down, level-up, ultimate ready, revive, (block, drawn in
    // the passive's colours).
    texts->nomalTextColor = {
        Color32(230, 230, 230, 255), Color32(150, 150, 150, 255), Color32(120, 255, 120, 255),
        Color32(30, 160, 30, 255),   Color32(120, 255, 200, 255), Color32(20, 150, 110, 255),
        Color32(255, 120, 120, 255), Color32(170, 30, 30, 255),   Color32(255, 240, 120, 255),
        Color32(230, 160, 0, 255),   Color32(120, 220, 255, 255), Color32(30, 110, 230, 255),
        Color32(255, 250, 200, 255), Color32(255, 190, 60, 255),  Color32(255, 255, 255, 255),
        Color32(255, 255, 255, 255)};
}

// The badge is a child of the counter and the text a child of the badge, so moving or hiding the
// badge takes the count with it, while the counter object that carries ComboManager can stay
// active.
void BuildCombo(engine::Transform* canvas) {
    engine::GameObject* counter = Node("ComboCounter", canvas);
    counter->transform()->SetLocalPosition(engine::Vector3(380.0f, 560.0f, 0.0f));
    auto* combo = counter->AddComponent<ComboManager>();
    combo->comboImgae = Ui<engine::Image>("ComboBadge", counter->transform());
    // The badge takes no touches, so a finger on it still reaches the controls beneath. The text
    // on it is set the same way.
    combo->comboImgae->raycastTarget = false;
    combo->comboImgae->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(200.0f, 110.0f));
    // The count lies on its badge under the word that says what it counts; with words of its own the badge
    // needs no caption.
    combo->comboText = Ui<engine::Text>("ComboText", combo->comboImgae->transform());
    content::scenes::Stretch(combo->comboText->gameObject());
    combo->comboText->fontSize = 40;
    combo->comboText->alignment = engine::TextAnchor::MiddleCenter;
    combo->comboText->raycastTarget = false;
    content::scenes::NameNumber(combo->comboText.get(), "Caption_Combo", 26);
    for (const char* badge : {"ComboBadge0", "ComboBadge1", "ComboBadge2"})
        combo->comboSprites.push_back(engine::Sprite::Create(badge, 96.0f, 96.0f, "StageUI"));
    combo->textColors = {Color32(255, 255, 255, 255), Color32(200, 200, 200, 255), Color32(255, 220, 90, 255),
                         Color32(230, 140, 0, 255),   Color32(255, 90, 90, 255),   Color32(180, 0, 40, 255)};
    // The counter hides itself when it wakes; hidden before, it would never wake to become the
    // scene's counter.
}

// Makes a fixed pool of six markers. They start inactive under a manager that is itself active, so
// the manager can run while no marker is showing.
void BuildMarkers(engine::Transform* canvas) {
    auto* markers = Ui<OutCamManager>("OutCamManager", canvas);
    for (int32_t i = 0; i < 6; ++i) {
        engine::GameObject* mark = Node("OutCamMark" + std::to_string(i), markers->transform(), false);
        mark->AddComponent<engine::Image>()->color = engine::Color(1.0f, 0.3f, 0.3f, 0.9f);
        static_cast<engine::RectTransform*>(mark->transform())->SetSizeDelta(engine::Vector2(40.0f, 40.0f));
        // The list follows the creation order, so marks[3] is "OutCamMark3".
        markers->marks.emplace_back(static_cast<engine::RectTransform*>(mark->transform()));
    }
}

// Everything visible hangs under "SpineParent", which starts inactive, so one switch shows or
// hides the portrait, the background and both lines. The manager, the animator and the sound
// sources are outside it and are not switched off with the picture.
HeroConditionMsgManager* BuildPopup(engine::Transform* canvas) {
    engine::GameObject* root = Node("HeroConditionMessage", canvas);
    auto* popup = root->AddComponent<HeroConditionMsgManager>();
    // The hero's word in a strip low on the left, above the stick's usual place and under the
    // battlefield's middle: the portrait, then the hero's name over the message. It takes no touches, so
    // the stick under it still does.
    engine::GameObject* spine = Node("SpineParent", root->transform(), false);
    const auto place = [](engine::GameObject* go, engine::Vector2 at, engine::Vector2 size) {
        auto* rect = static_cast<engine::RectTransform*>(go->transform());
        rect->SetAnchoredPosition(at);
        rect->SetSizeDelta(size);
    };
    // The strip is 860 wide around its own centre, so its children's x may run from -430 to 430.
    // The portrait covers -425 to -295 and the text lines -280 to 420, which leaves 15 between
    // them. Widening one of them means moving the other.
    place(spine, {-90.0f, -540.0f}, {860.0f, 150.0f});
    popup->spineParent = spine;
    // The background is created before the portrait and the lines, so it comes first among its
    // siblings and lies behind them.
    popup->ultimateBackgroundImage = Ui<engine::Image>("UltimateBackground", spine->transform(), false);
    place(popup->ultimateBackgroundImage->gameObject(), engine::Vector2::zero, {860.0f, 150.0f});
    popup->ultimateBackgroundImage->color = engine::Color(0.1f, 0.11f, 0.16f, 0.85f);
    popup->ultimateBackgroundImage->raycastTarget = false;
    popup->skeletonGraphic = Ui<engine::SkeletonGraphic>("Portrait", spine->transform());
    place(popup->skeletonGraphic->gameObject(), {-360.0f, 0.0f}, {130.0f, 130.0f});
    // Both lines share their x, width and alignment here, so the name and the message keep a
    // common left edge; just the height, the y and the font size differ.
    const auto line = [&](const char* name, float y, float height, int32_t size) {
        engine::Text* text = Ui<engine::Text>(name, spine->transform());
        place(text->gameObject(), {70.0f, y}, {700.0f, height});
        text->fontSize = size;
        text->alignment = engine::TextAnchor::MiddleLeft;
        text->raycastTarget = false;
        return text;
    };
    popup->heroName = line("HeroName", 40.0f, 56.0f, 34);
    popup->heroName->fontStyle = engine::FontStyle::Bold;
    popup->heroMessage = line("HeroMessage", -25.0f, 80.0f, 30);
    // The animator is on the same object as the manager whose EndAni its clips' event is bound to.
    // It starts disabled, so no state runs until it is enabled.
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(PopupController());
    animator->SetEnabled(false);
    popup->myAnimator = animator;
    popup->audioSource = root->AddComponent<engine::AudioSource>();
    // The second source has an object of its own, so the two voices can be played, stopped and set
    // apart from each other.
    popup->ingameAudioSource = Node("BattleVoice", root->transform())->AddComponent<engine::AudioSource>();
    return popup;
}

}  // namespace

// The order of the calls is the order of the children under the canvas, with the pop-up last.
// `game` may be null: the overlay is then built in full and the pop-up is just not handed over.
void BuildBattleOverlay(GameManager* game, engine::Transform* canvas) {
    BuildTexts(canvas);
    BuildCombo(canvas);
    BuildMarkers(canvas);
    HeroConditionMsgManager* popup = BuildPopup(canvas);
    if (game) game->heroConditionMsgManager = popup;
}

// The event is bound by name, so this string and the one in PopupController's clips must change
// together; otherwise the pop-up would play its closing and not be hidden.
void RegisterBattleOverlayTemplates() {
    engine::AnimationEvents::Register<HeroConditionMsgManager>("OffConditionMessage",
                                                               &HeroConditionMsgManager::EndAni);
    engine::RegisterTemplate("Stage/DamageText", [](engine::GameObject& root) {
        auto* text = root.AddComponent<DamageText>();
        // The number, the bonus and the critical badge share a pivot below the root, so they can
        // be scaled together while the root keeps its own scale and position.
        engine::GameObject* pivot = Node("ScalePivot", root.transform());
        text->scalePivot = static_cast<engine::RectTransform*>(pivot->transform());
        text->textMesh = Ui<engine::Text>("Number", pivot->transform());
        text->textMesh->fontSize = 50;
        // The number's component is disabled while its object stays active; the bonus and the
        // critical badge are hidden as whole objects. Showing each takes the matching call,
        // SetEnabled or SetActive.
        text->textMesh->SetEnabled(false);
        text->additionalTextMesh = Ui<engine::Text>("Bonus", pivot->transform(), false);
        engine::GameObject* critical = Node("Critical", pivot->transform(), false);
        text->criticalGO = critical;
        text->criticalImage = critical->AddComponent<engine::Image>();
    });
    engine::RegisterTemplate("Stage/HeadShotText", [](engine::GameObject& root) {
        auto* text = root.AddComponent<HeadShotText>();
        text->headShotImage = Ui<engine::Image>("HeadShot", root.transform());
        text->headShotImage->SetEnabled(false);
    });
    engine::RegisterTemplate("Stage/NormalText", [](engine::GameObject& root) {
        auto* text = root.AddComponent<NormalText>();
        text->textMesh = Ui<engine::Text>("Text", root.transform());
        text->textMesh->fontSize = 50;
        // Wide enough for the longest status ("Ultimate Available", a hint) on one line over the hero.
        static_cast<engine::RectTransform*>(text->textMesh->transform())
            ->SetSizeDelta(engine::Vector2(760.0f, 110.0f));
        text->textMesh->alignment = engine::TextAnchor::MiddleCenter;
        text->textMesh->raycastTarget = false;
        text->textMesh->SetEnabled(false);
        text->levelUpImage = Node("LevelUp", root.transform(), false);
    });
    engine::RegisterTemplate("Stage/SnowBall", [](engine::GameObject& root) {
        auto* snow = root.AddComponent<SnowBullet>();
        auto* body = root.AddComponent<engine::Rigidbody>();
        // A kinematic body without gravity is not moved by the physics, so the ball travels only
        // as its own code moves it.
        body->isKinematic = true;
        body->useGravity = false;
        snow->myRigidbody = body;
        auto* sphere = root.AddComponent<engine::SphereCollider>();
        sphere->radius = 0.8f;
        // As a trigger the sphere reports what it touches without pushing it or being stopped. Its
        // radius of 0.8 makes it 1.6 across.
        sphere->isTrigger = true;
        snow->bulletCollider = sphere;
        // Just the flight effect is active at the start; the hit and the snow left behind wait for
        // the landing.
        snow->bulletEffect = engine::GameObject::Create("Flight", root.transform());
        snow->hitEffect = engine::GameObject::Create("Hit", root.transform());
        snow->hitEffect->SetActive(false);
        snow->snowRemain = engine::GameObject::Create("SnowRemain", root.transform());
        snow->snowRemain->SetActive(false);
    });
    engine::RegisterTemplate("Stage/Ch4SnowTrap", [](engine::GameObject& root) {
        auto* trap = root.AddComponent<SnowTrap>();
        // The ball is looked up by the name registered just above, so the two strings must stay
        // equal.
        trap->snowPrefab = engine::Resources::LoadPrefab("Stage/SnowBall");
        trap->warningMark = engine::GameObject::Create("WarningMark", root.transform());
        trap->warningMark->SetActive(false);
    });
}

}  // namespace content::stage
