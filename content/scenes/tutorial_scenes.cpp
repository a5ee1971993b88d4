#include <array>
#include <functional>
#include <string>

#include "content/scenes/scene_parts.h"
#include "content/scenes/story_panels.h"
#include "content/scenes/tutorial_skill_card.h"
#include "content/stage/offer_panels.h"
#include "content/stage/stage_templates.h"
#include "engine/animation/animation_clip_info.h"
#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/world_mark.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle_core/stage_info.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/stage/camera/follow_cam.h"
#include "game/stage/game_mode_manager.h"
#include "game/story/story_manager.h"
#include "game/story/text_typing_effect.h"
#include "game/story/tutorial_ani_event.h"
#include "game/story/tutorial_game_manager.h"
#include "game/story/tutorial_joystick.h"
#include "game/story/tutorial_magic_ball.h"
#include "game/story/tutorial_manager.h"
#include "game/story/tutorial_player_controller.h"
#include "game/story/tutorial_trigger.h"

namespace content::scenes {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int32_t kHeroLayer = 11;
constexpr int32_t kEnemyLayer = 8;
// The layer of the hero's shots, which pass through the hero.
constexpr int32_t kHeroShotLayer = 13;
constexpr int32_t kMagicBallCount = 3;
// How far ahead of the start point the fighting rooms' exit lies.
constexpr float kExitZ = 20.0f;
// The width of the tutorial's rooms.
constexpr float kRoomWidth = 12.0f;

engine::RectTransform* RectOf(engine::GameObject* object) {
    return static_cast<engine::RectTransform*>(object->transform());
}

// A panel: a UI node that pointers pass through (only its controls catch touches).
engine::GameObject* Panel(const std::string& name, engine::Transform* parent, bool active) {
    engine::GameObject* panel = Node(name, parent);
    panel->SetActive(active);
    return panel;
}

// Makes a step panel modal: a dim veil over the whole screen, under the panel's parts, takes the taps
// beside them, so that the stick and the room under the panel do not answer while it waits for a choice.
void Veil(engine::GameObject* panel) {
    RectOf(panel)->SetSizeDelta(Vector2(1080.0f, 1920.0f));
    auto* veil = panel->AddComponent<engine::Image>();
    veil->color = engine::Color(0.0f, 0.0f, 0.0f, 0.45f);
    veil->raycastTarget = true;
}

// A control at a place of the screen, raising `action` when clicked.
engine::Button* Control(const std::string& name, engine::Transform* parent, Vector2 at,
                        std::function<void()> action) {
    engine::GameObject* object = Node(name, parent);
    RectOf(object)->SetSizeDelta(Vector2(240.0f, 110.0f));
    RectOf(object)->SetAnchoredPosition(at);
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(action));
    return button;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, Vector2 at) {
    engine::GameObject* object = Node(name, parent);
    RectOf(object)->SetAnchoredPosition(at);
    auto* text = object->AddComponent<engine::Text>();
    text->raycastTarget = false;
    return text;
}

// Shows the text of `key` in the player's language on `text`, at `size`, centred.
engine::Text* KeyText(engine::Text* text, const char* key, Vector2 size) {
    LocalizationService* texts = MonoSingleton<LocalizationService>::Instance();
    if (texts) text->text = texts->GetTextByKey(key);
    RectOf(text->gameObject())->SetSizeDelta(size);
    text->fontSize = 44;
    text->alignment = engine::TextAnchor::MiddleCenter;
    return text;
}

// A modal offer panel named `who` + " Panel": a card with the speaker's name (`texts` 0) and speech
// (`texts` 1) over the button that takes the offer, labelled with the text of `buttonKey`.
void OfferPanel(const std::string& who, engine::Transform* ui,
                std::array<engine::Ref<engine::Text>, 2>& texts, const char* buttonKey, engine::Color tint,
                std::function<void()> take, engine::Ref<engine::GameObject>& panelField) {
    engine::GameObject* panel = Panel(who + " Panel", ui, false);
    panelField = panel;
    Veil(panel);
    engine::GameObject* card = Node("Card", panel->transform());
    RectOf(card)->SetAnchoredPosition(Vector2(0.0f, 170.0f));
    RectOf(card)->SetSizeDelta(Vector2(880.0f, 720.0f));
    auto* cardImage = card->AddComponent<engine::Image>();
    cardImage->color = tint;
    cardImage->raycastTarget = false;
    engine::Text* name = Label(who + " Name", panel->transform(), Vector2(0.0f, 420.0f));
    RectOf(name->gameObject())->SetSizeDelta(Vector2(820.0f, 100.0f));
    name->fontSize = 56;
    name->fontStyle = engine::FontStyle::Bold;
    name->alignment = engine::TextAnchor::MiddleCenter;
    texts[0] = name;
    engine::Text* speech = Label(who + " Speech", panel->transform(), Vector2(0.0f, 230.0f));
    RectOf(speech->gameObject())->SetSizeDelta(Vector2(800.0f, 240.0f));
    speech->fontSize = 44;
    speech->alignment = engine::TextAnchor::MiddleCenter;
    texts[1] = speech;
    engine::Button* button =
        Control(who + " Button", panel->transform(), Vector2(0.0f, 0.0f), std::move(take));
    RectOf(button->gameObject())->SetSizeDelta(Vector2(520.0f, 140.0f));
    button->gameObject()->GetComponent<engine::Image>()->color = engine::Color(0.85f, 0.65f, 0.2f, 1.0f);
    KeyText(Label("Label", button->transform(), Vector2::zero), buttonKey, Vector2(520.0f, 140.0f))->color =
        engine::Color(0.1f, 0.08f, 0.05f, 1.0f);
}

// A full-screen black image that pointers pass through, hidden until a fade shows it.
engine::Image* FadeImage(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = Node(name, parent);
    RectOf(object)->SetSizeDelta(Vector2(1080.0f, 1920.0f));
    auto* image = object->AddComponent<engine::Image>();
    image->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    image->raycastTarget = false;
    object->SetActive(false);
    return image;
}

// The lengths of the tutorial hero's clips, in seconds at speed 1.
constexpr float kAttackClipLength = 0.6f;
constexpr float kStaffAttackClipLength = 0.7f;
constexpr float kJumpAttackClipLength = 1.0f;
constexpr float kDashClipLength = 0.4f;
constexpr float kUltimateClipLength = 1.3f;

std::shared_ptr<const engine::AnimationClipInfo> Clip(const std::string& name, float length, bool loop) {
    return std::make_shared<engine::AnimationClipInfo>(name, length, loop);
}

// The attack clip of a weapon: the bow aims and shoots, the staff aims and casts, each at a moment the
// hero's attack waits for (well inside its time limits); the sword strikes and ends its plain swing.
std::shared_ptr<const engine::AnimationClipInfo> TutorialAttackClip(const std::string& weapon) {
    if (weapon == "Bow") {
        auto clip = std::make_shared<engine::AnimationClipInfo>("Attack", kAttackClipLength, true);
        clip->AddEvent(0.2f, "SetLongDistanceAttackPos");
        clip->AddEvent(0.4f, "LongDistanceAttack");
        return clip;
    }
    if (weapon == "Staff") {
        auto clip = std::make_shared<engine::AnimationClipInfo>("Attack", kStaffAttackClipLength, true);
        clip->AddEvent(0.2f, "SetMagicAttackPos");
        clip->AddEvent(0.45f, "MagicAttack");
        return clip;
    }
    auto clip = std::make_shared<engine::AnimationClipInfo>("Attack", kAttackClipLength, true);
    clip->AddEvent(0.15f, "MeleeAttack1");
    clip->AddEvent(0.3f, "EndMeleeAttack1");
    return clip;
}

// The skill panel's opening: the clip sounds as it reaches the skill button. It plays in real time, as an
// interface animation does while the stage waits on the panel.
constexpr float kSkillPanelClipLength = 0.5f;
constexpr float kSkillPanelButtonMoment = 0.3f;

std::shared_ptr<const engine::AnimatorController> TutorialSkillPanelController() {
    static const std::shared_ptr<const engine::AnimatorController> made = [] {
        auto controller = std::make_shared<engine::AnimatorController>("TutorialSkillPanel");
        auto open = std::make_shared<engine::AnimationClipInfo>("Open", kSkillPanelClipLength);
        open->AddEvent(kSkillPanelButtonMoment, "PlayOnSkillButton");
        engine::AnimatorControllerLayer& layer = controller->AddLayer();
        layer.AddState("Open", open);
        layer.defaultState = "Open";
        return controller;
    }();
    return made;
}

// The tutorial hero's animator controller of one weapon: the states its script drives, the clips with
// the moments its actions wait for, and the speeds its actions set ("AttackSpeed" scales the attack).
// The leap, the dash and the ultimate play their clips to the end (their last events end the action)
// and then go back to idling.
std::shared_ptr<const engine::AnimatorController> TutorialHeroController(const std::string& weapon) {
    auto made = std::make_shared<engine::AnimatorController>("TutorialHero_" + weapon);
    made->AddBool("Idle", true);
    made->AddBool("Move");
    made->AddBool("Attack");
    for (const char* trigger : {"JumpAttack", "Dash1", "Ultimate"}) made->AddTrigger(trigger);
    made->AddFloat("AttackSpeed", 1.0f);
    made->AddFloat("JumpAttackSpeed", 1.0f);
    made->AddFloat("UltimateSpeed", 1.0f);
    engine::AnimatorControllerLayer& layer = made->AddLayer();
    layer.AddState("Idle", Clip("Idle", 1.0f, true));
    layer.AddState("Move", Clip("Move", 0.6f, true));
    layer.AddState("Attack", TutorialAttackClip(weapon)).speedParameter = "AttackSpeed";
    // The leap starts at three times its pace and slows back once airborne.
    auto jump = std::make_shared<engine::AnimationClipInfo>("JumpAttack", kJumpAttackClipLength);
    jump->AddEvent(0.05f, "JumpAttackInvincibility");
    jump->AddEvent(0.3f, "ResetJumpAttackSpeed");
    jump->AddEvent(0.9f, "EndJumpAttack");
    layer.AddState("JumpAttack", jump).speedParameter = "JumpAttackSpeed";
    auto dash = std::make_shared<engine::AnimationClipInfo>("Dash", kDashClipLength);
    dash->AddEvent(kDashClipLength, "EndDashAni");
    layer.AddState("Dash", dash);
    auto ultimate = std::make_shared<engine::AnimationClipInfo>("Ultimate", kUltimateClipLength);
    ultimate->AddEvent(0.6f, "SwordUltimateAttack");
    ultimate->AddEvent(1.2f, "EndSwordUltimate");
    layer.AddState("Ultimate", ultimate).speedParameter = "UltimateSpeed";
    layer.AddTransition("Idle", "Move", {engine::AnimatorCondition::If("Move")});
    layer.AddTransition("Move", "Idle", {engine::AnimatorCondition::If("Idle")});
    layer.AddTransition("Idle", "Attack", {engine::AnimatorCondition::If("Attack")});
    layer.AddTransition("Move", "Attack", {engine::AnimatorCondition::If("Attack")});
    layer.AddTransition("Attack", "Idle", {engine::AnimatorCondition::If("Idle")});
    layer.AddAnyStateTransition("JumpAttack", {engine::AnimatorCondition::If("JumpAttack")});
    layer.AddAnyStateTransition("Dash", {engine::AnimatorCondition::If("Dash1")});
    layer.AddAnyStateTransition("Ultimate", {engine::AnimatorCondition::If("Ultimate")});
    for (const char* state : {"JumpAttack", "Dash", "Ultimate"}) layer.AddExitTransition(state, "Idle");
    layer.defaultState = "Idle";
    return made;
}

// ---- scene 2: the comic, the story room and the fade ----

void BuildTutorialScene() {
    engine::Canvas* canvas = engine::Canvas::CreateScreenCanvas("tutorial_ui");
    engine::Transform* ui = canvas->transform();
    AddSceneServices(ui, false);
    auto* flow = engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();

    // The comic and the story, shown in turn by the flow.
    flow->webtoonCanvas = BuildTutorialComicCanvas(ui);
    flow->storyCanvas = BuildTutorialStoryCanvas(ui);

    engine::Image* fade = FadeImage("Fade Panel", ui);
    flow->fadePanel = fade->gameObject();
    flow->fadeImage = fade;

    engine::GameObject* camera = engine::GameObject::Create("Tutorial Camera");
    camera->SetActive(false);
    flow->tutorialCam = camera;
    engine::GameObject* room = engine::GameObject::Create("Lobby Room");
    room->SetActive(false);
    flow->lobbyRoom = room;
}

// ---- scene 3: the tutorial stage ----

// A trigger box of the tutorial under `parent` at a local point.
TutorialTrigger* MakeTrigger(const std::string& name, engine::Transform* parent, Vector3 at, Vector3 size,
                             int32_t type) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(at);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    auto* trigger = object->AddComponent<TutorialTrigger>();
    trigger->type = type;
    return trigger;
}

// The enemy of a room at a local point: it survives every hit but the ultimate's.
TutorialEnemyStatus* MakeEnemy(engine::Transform* parent, Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create("Tutorial Enemy", parent);
    object->tag = "Enemy";
    object->layer = kEnemyLayer;
    object->transform()->SetLocalPosition(at);
    // A body tall and wide enough that the staff's steep falling ball meets it in more than one step.
    auto* body = object->AddComponent<engine::CapsuleCollider>();
    body->radius = 1.0f;
    body->height = 2.4f;
    body->center = Vector3(0.0f, 1.2f, 0.0f);
    body->isTrigger = true;
    auto* enemy = object->AddComponent<TutorialEnemyStatus>();
    enemy->enemyId = 999;
    enemy->maxHp = 100;
    enemy->currentHp = 100;
    enemy->living = true;
    enemy->myCollider = body;
    return enemy;
}

// A room of the chain: hidden and parked until the room change enters it.
StageInfo* MakeRoom(const std::string& name, engine::Transform* parent, int32_t size) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform()->SetPosition(Vector3(100.0f, 0.0f, 100.0f));
    auto* room = object->AddComponent<StageInfo>();
    room->size = size;
    object->SetActive(false);
    return room;
}

void BuildTutorialStage() {
    engine::Canvas* canvas = engine::Canvas::CreateScreenCanvas("tutorial_stage_ui");
    engine::Transform* ui = canvas->transform();
    AddSceneServices(ui, false);
    // The stage's game-mode record, which the tutorial marks as its own mode.
    engine::GameObject::Create("GameModeManager")->AddComponent<GameModeManager>();
    auto* game = engine::GameObject::Create("TutorialGameManager")->AddComponent<TutorialGameManager>();
    const engine::Ref<TutorialGameManager> gameRef(game);
    auto call = [gameRef](void (TutorialGameManager::*operation)()) {
        return [gameRef, operation] {
            if (gameRef) (gameRef.get()->*operation)();
        };
    };

    // The stick and the hero.
    // The stick area: the lower half of the screen, catching the touches that no control above it takes.
    engine::GameObject* stickArea = Node("Tutorial Joystick", ui);
    RectOf(stickArea)->SetSizeDelta(Vector2(1080.0f, 960.0f));
    RectOf(stickArea)->SetAnchoredPosition(Vector2(0.0f, -480.0f));
    auto* stickImage = stickArea->AddComponent<engine::Image>();
    stickImage->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    auto* stick = stickArea->AddComponent<TutorialJoystick>();
    game->tutorialJoystick = stick;
    // Drawn where the finger is put down: a faint ring the size of the stick's reach and the knob that
    // follows the finger inside it.
    engine::GameObject* knobBase = Node("Stick", stickArea->transform());
    RectOf(knobBase)->SetSizeDelta(Vector2(300.0f, 300.0f));
    stick->joystick = RectOf(knobBase);
    const std::pair<const char*, float> parts[] = {{"Background", 300.0f}, {"Handle", 120.0f}};
    for (const auto& [name, size] : parts) {
        engine::GameObject* part = Node(name, knobBase->transform());
        RectOf(part)->SetSizeDelta(Vector2(size, size));
        auto* look = part->AddComponent<engine::Image>();
        look->color = engine::Color(0.85f, 0.9f, 1.0f, size > 200.0f ? 0.18f : 0.6f);
        look->raycastTarget = false;
        (size > 200.0f ? stick->background : stick->handle) = RectOf(part);
    }
    knobBase->SetActive(false);

    engine::GameObject* heroObject = engine::GameObject::Create("Tutorial Hero");
    heroObject->tag = "Player";
    heroObject->layer = kHeroLayer;
    auto* body = heroObject->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* capsule = heroObject->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.4f;
    capsule->height = 1.6f;
    capsule->center = Vector3(0.0f, 0.8f, 0.0f);
    engine::GameObject* flyObject = engine::GameObject::Create("FlyCollider", heroObject->transform());
    flyObject->layer = kHeroLayer;
    auto* fly = flyObject->AddComponent<engine::CapsuleCollider>();
    fly->radius = 0.4f;
    fly->height = 1.6f;
    fly->isTrigger = true;
    auto* hero = heroObject->AddComponent<TutorialPlayerController>();
    hero->myRigidbody = body;
    hero->myCollider = capsule;
    hero->flyCollider = fly;
    hero->joyStick = stick;
    hero->weaponPos[0] = engine::GameObject::Create("Hand", heroObject->transform())->transform();
    hero->weaponPos[1] = engine::GameObject::Create("Bow Anchor", heroObject->transform())->transform();
    engine::GameObject* ultimate = engine::GameObject::Create("Ultimate", heroObject->transform());
    ultimate->SetActive(false);
    hero->playerUltimate = ultimate;
    engine::GameObject* range = engine::GameObject::Create("Attack Range", heroObject->transform());
    range->SetActive(false);
    hero->attackRangeIndicator = range;
    // The bow's arrows and the point shots leave from.
    hero->playerArrow = engine::Resources::LoadPrefab("Items/Arrow");
    engine::GameObject* spawn = engine::GameObject::Create("Spawn Pos", heroObject->transform());
    spawn->transform()->SetLocalPosition(Vector3(0.0f, 1.0f, 0.8f));
    hero->spawnPos = spawn->transform();
    // The staff's balls, waiting in the scene until cast.
    for (int32_t n = 0; n < kMagicBallCount; ++n) {
        engine::GameObject* ballObject =
            engine::GameObject::Create("Tutorial Magic Ball " + std::to_string(n));
        ballObject->layer = kHeroShotLayer;
        auto* ballBody = ballObject->AddComponent<engine::Rigidbody>();
        ballBody->isKinematic = true;
        ballBody->useGravity = false;
        auto* sphere = ballObject->AddComponent<engine::SphereCollider>();
        sphere->radius = 0.3f;
        sphere->isTrigger = true;
        auto* ball = ballObject->AddComponent<TutorialMagicBall>();
        ball->eff_bullet = engine::GameObject::Create("Bullet", ballObject->transform());
        ball->eff_trail = engine::GameObject::Create("Trail", ballObject->transform());
        // The burst where it lands: a round blast wider than the ball, a body of its own (so that its
        // contacts do not reach the ball) that the screen shows while the burst lasts.
        ball->eff_hit = engine::GameObject::Create("Hit", ballObject->transform());
        ball->eff_hit->layer = kHeroShotLayer;
        auto* blastBody = ball->eff_hit->AddComponent<engine::Rigidbody>();
        blastBody->isKinematic = true;
        blastBody->useGravity = false;
        auto* blast = ball->eff_hit->AddComponent<engine::SphereCollider>();
        blast->radius = 1.2f;
        blast->isTrigger = true;
        ball->eff_hit->SetActive(false);
        ballObject->SetActive(false);
        hero->playerMagicBallList.emplace_back(ball);
    }
    // The bow's controller is the one the hero is placed with; the staff and the sword bring their own.
    auto* heroAnimator = heroObject->AddComponent<engine::Animator>();
    heroAnimator->SetRuntimeAnimatorController(TutorialHeroController("Bow"));
    hero->animator = heroAnimator;
    hero->animators = {TutorialHeroController("Staff"), TutorialHeroController("Sword")};
    for (size_t n = 0; n < hero->aimingMarks.size(); ++n) {
        engine::GameObject* mark =
            engine::GameObject::Create("Aiming Mark " + std::to_string(n), heroObject->transform());
        mark->SetActive(false);
        hero->aimingMarks[n] = mark;
    }
    // The hero's health bar floats over it on the stage canvas.
    engine::GameObject* hpBar = Node("Hero Hp Bar", ui);
    RectOf(hpBar)->SetSizeDelta(Vector2(98.0f, 20.0f));
    auto* hpImage = hpBar->AddComponent<engine::Image>();
    hpImage->color = engine::Color(0.3f, 0.85f, 0.35f, 1.0f);
    hpImage->raycastTarget = false;
    hero->hpBar = RectOf(hpBar);
    game->playerController = hero;
    stick->playerController = hero;

    // The rooms: one size for the fighting rooms (1) and one for the angel's room (0). The first room is
    // in place; the walls close a room's exit; each size has two gates.
    game->startPos = {Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 0.0f)};
    game->mapPos = {Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 0.0f)};
    engine::GameObject* arena = engine::GameObject::Create("Tutorial Map");
    // The camera bounds of each room size: the floor from just behind the start to past the exit.
    for (int32_t size = 0; size < 2; ++size) {
        engine::GameObject* area =
            engine::GameObject::Create("Cam Area " + std::to_string(size), arena->transform());
        area->transform()->SetPosition(Vector3(0.0f, 5.0f, kExitZ / 2.0f));
        auto* box = area->AddComponent<engine::BoxCollider>();
        box->size = Vector3(kRoomWidth, 10.0f, kExitZ + 8.0f);
        box->isTrigger = true;
        // Only its bounds count: switched off, it takes part in no contact.
        box->SetEnabled(false);
        game->camAreas.push_back(box);
    }
    // The follow camera of the stage core, bounded to the first room until the room changes move it on.
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    auto* follow = cameraObject->AddComponent<FollowCam>();
    follow->mainCam = cameraObject->AddComponent<engine::Camera>();
    follow->target = heroObject;
    follow->camArea = game->camAreas[1];
    game->mainCam = follow;
    hero->mainCam = follow->mainCam;
    for (int32_t size = 0; size < 2; ++size) {
        engine::GameObject* wall =
            engine::GameObject::Create("Stage Up Wall " + std::to_string(size), arena->transform());
        wall->transform()->SetPosition(Vector3(0.0f, 1.0f, kExitZ - 1.5f));
        // A wall like the rooms' walls: shots, sight lines and the leap's check meet it.
        content::stage::MarkAsWall(*wall);
        auto* box = wall->AddComponent<engine::BoxCollider>();
        box->size = Vector3(12.0f, 3.0f, 1.0f);
        box->SetEnabled(false);
        game->stageUpWalls.push_back(box);
    }
    // Two gates per room size, opened and closed by their animators and dressed in the chapter's gate
    // material when a room is entered. The arrow, the marker, the stick hint and the panels have no
    // animation content: their animator references stay empty, so their triggers go nowhere.
    for (int32_t gate = 0; gate < 4; ++gate) {
        engine::GameObject* leaf =
            engine::GameObject::Create("Gate " + std::to_string(gate), arena->transform());
        auto* gateAnimator = leaf->AddComponent<engine::Animator>();
        gateAnimator->SetRuntimeAnimatorController(content::stage::GateController());
        game->gateAnimators.emplace_back(gateAnimator);
        game->gateMeshes.emplace_back(leaf->AddComponent<engine::MeshRenderer>());
    }
    game->ChapterGateMaterialsArr.push_back({{std::make_shared<engine::Material>("Gate_Ch1")}});
    // The rooms' floor and side walls, which every room of the chain shares (each stands at the first
    // room's place): from behind the start to past the exit, as wide as a room. The hero walks up the
    // middle, clear of the walls. They stand apart from the map, whose walls are the ones that open.
    engine::GameObject* look = engine::GameObject::Create("Tutorial Room");
    engine::GameObject* floor = engine::GameObject::Create("Floor", look->transform());
    floor->transform()->SetPosition(Vector3(0.0f, -0.05f, kExitZ / 2.0f));
    floor->AddComponent<engine::BoxCollider>()->size = Vector3(kRoomWidth, 0.1f, kExitZ + 8.0f);
    for (int32_t side = 0; side < 2; ++side) {
        engine::GameObject* wall =
            engine::GameObject::Create("Side Wall " + std::to_string(side), look->transform());
        wall->transform()->SetPosition(
            Vector3(side == 0 ? -kRoomWidth / 2.0f - 0.5f : kRoomWidth / 2.0f + 0.5f, 1.0f, kExitZ / 2.0f));
        content::stage::MarkAsWall(*wall);
        wall->AddComponent<engine::BoxCollider>()->size = Vector3(1.0f, 2.0f, kExitZ + 8.0f);
    }
    engine::GameObject* firstRoom = engine::GameObject::Create("First Room", arena->transform());
    // The exit of the fighting rooms: every room of size 1 stands where the first room stands, and wall 1
    // in front of the exit keeps it closed from the first room change until the ultimate's room is won.
    MakeTrigger("Exit", firstRoom->transform(), Vector3(0.0f, 1.0f, kExitZ), Vector3(12.0f, 2.0f, 1.0f),
                TutorialTrigger::kRoomExit);

    // The marker of the shooting rooms (shown by the room change).
    engine::GameObject* marker = engine::GameObject::Create("Position Marker");
    marker->transform()->SetPosition(Vector3(0.0f, 1.0f, 4.0f));
    auto* markerBox = marker->AddComponent<engine::BoxCollider>();
    markerBox->size = Vector3(3.0f, 2.0f, 1.0f);
    markerBox->isTrigger = true;
    marker->AddComponent<TutorialTrigger>()->type = TutorialTrigger::kPositionMarker;
    game->positionCollider = markerBox;
    marker->SetActive(false);

    // Steps 2 (dash), 4 (bow), 6 (staff), 8 (sword), 10 (ultimate, then out through the exit), 12 (the
    // angel's talk point) and 13 (the devil).
    StageInfo* dashRoom = MakeRoom("Dash Room", arena->transform(), 1);
    StageInfo* bowRoom = MakeRoom("Bow Room", arena->transform(), 1);
    bowRoom->enemyList.push_back(MakeEnemy(bowRoom->transform(), Vector3(0.0f, 0.0f, 12.0f)));
    StageInfo* staffRoom = MakeRoom("Staff Room", arena->transform(), 1);
    staffRoom->enemyList.push_back(MakeEnemy(staffRoom->transform(), Vector3(0.0f, 0.0f, 12.0f)));
    StageInfo* swordRoom = MakeRoom("Sword Room", arena->transform(), 1);
    swordRoom->enemyList.push_back(MakeEnemy(swordRoom->transform(), Vector3(0.0f, 0.0f, 10.0f)));
    StageInfo* ultimateRoom = MakeRoom("Ultimate Room", arena->transform(), 1);
    ultimateRoom->enemyList.push_back(MakeEnemy(ultimateRoom->transform(), Vector3(0.0f, 0.0f, 14.0f)));
    StageInfo* angelRoom = MakeRoom("Angel Room", arena->transform(), 0);
    MakeTrigger("Talk Point", angelRoom->transform(), Vector3(0.0f, 1.0f, 5.0f), Vector3(12.0f, 2.0f, 1.0f),
                TutorialTrigger::kTalkPoint);
    StageInfo* devilRoom = MakeRoom("Devil Room", arena->transform(), 1);
    for (StageInfo* room : {dashRoom, bowRoom, staffRoom, swordRoom, ultimateRoom, angelRoom, devilRoom}) {
        for (const engine::Ref<BattleEnemy>& enemy : room->enemyList) room->AddEnemy(enemy.get());
        game->stageInfos.push_back(room);
    }
    // The angel beyond her talk point and the devil in the middle of his room, drawn as labelled figures.
    engine::GameObject* angelFigure = engine::GameObject::Create("Angel", angelRoom->transform());
    angelFigure->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 8.0f));
    content::stage::MarkFigure(*angelFigure, "Stage_Angel_Name", engine::Color(0.95f, 0.92f, 0.7f, 1.0f));
    engine::GameObject* devil = engine::GameObject::Create("Devil");
    devil->transform()->SetPosition(Vector3(0.0f, 0.0f, 10.0f));
    content::stage::MarkFigure(*devil, "Stage_Devil_Name", engine::Color(0.7f, 0.12f, 0.2f, 1.0f));
    devil->SetActive(false);
    game->devil = devil;

    // The dialogue box.
    // A box across the foot of the screen, over the stage: the speaker's name on its top edge, the line
    // below it, the mute button in its corner. A touch on the box goes on to the next line.
    engine::GameObject* dialogue = Panel("Tutorial Canvas", ui, false);
    game->tutorialCanvas = dialogue;
    for (size_t n = 0; n < game->portraits.size(); ++n) {
        game->portraits[n] = Panel("Portrait " + std::to_string(n), dialogue->transform(), n == 0);
    }
    game->inputButton = Control("Input Button", dialogue->transform(), Vector2(0.0f, -700.0f),
                                call(&TutorialGameManager::TouchInputPanel));
    RectOf(game->inputButton->gameObject())->SetSizeDelta(Vector2(1040.0f, 420.0f));
    game->inputButton->gameObject()->GetComponent<engine::Image>()->color =
        engine::Color(0.0f, 0.0f, 0.0f, 0.75f);
    // The line and the name lie on the box itself, which they label.
    engine::Transform* box = game->inputButton->transform();
    game->storyText = Label("Story Text", box, Vector2(0.0f, -40.0f));
    RectOf(game->storyText->gameObject())->SetSizeDelta(Vector2(960.0f, 300.0f));
    game->storyText->fontSize = 44;
    game->npcNameText = Label("Name Text", box, Vector2(-280.0f, 155.0f));
    // Wide enough for the longest speaker's full name ("Seraphine the Angel") on one line.
    RectOf(game->npcNameText->gameObject())->SetAnchoredPosition(Vector2(-170.0f, 155.0f));
    RectOf(game->npcNameText->gameObject())->SetSizeDelta(Vector2(640.0f, 70.0f));
    game->npcNameText->fontSize = 44;
    game->npcNameText->fontStyle = engine::FontStyle::Bold;
    game->nextImage = Panel("Next Image", dialogue->transform(), false);
    engine::Button* mute = Control("Mute Button", dialogue->transform(), Vector2(470.0f, -440.0f),
                                   call(&TutorialGameManager::MuteTutorialStoryVoice));
    RectOf(mute->gameObject())->SetSizeDelta(Vector2(100.0f, 80.0f));
    mute->gameObject()->GetComponent<engine::Image>()->color = engine::Color(0.25f, 0.27f, 0.35f, 1.0f);
    engine::Text* muteMark = Label("Mark", mute->transform(), Vector2::zero);
    muteMark->text = "\u266a";
    RectOf(muteMark->gameObject())->SetSizeDelta(Vector2(100.0f, 80.0f));
    muteMark->fontSize = 48;
    muteMark->alignment = engine::TextAnchor::MiddleCenter;
    game->muteImage = mute->gameObject()->GetComponent<engine::Image>();
    game->voiceAudioSource = engine::GameObject::Create("Voice")->AddComponent<engine::AudioSource>();

    // The step panels.
    engine::GameObject* skillPanel = Panel("Skill Panel", ui, false);
    Veil(skillPanel);
    skillPanel->AddComponent<TutorialAniEvent>();
    auto* skillPanelAnimator = skillPanel->AddComponent<engine::Animator>();
    skillPanelAnimator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    skillPanelAnimator->SetRuntimeAnimatorController(TutorialSkillPanelController());
    engine::Button* skillCard = Control("Skill Button", skillPanel->transform(), Vector2(0.0f, 0.0f),
                                        call(&TutorialGameManager::TouchSkillButton));
    RectOf(skillCard->gameObject())->SetSizeDelta(Vector2(420.0f, 640.0f));
    skillCard->gameObject()->GetComponent<engine::Image>()->color = engine::Color(0.16f, 0.2f, 0.32f, 1.0f);
    // The card as the chapter stage's offers show one: the skill's picture high on it, its name and what
    // it does under the picture, and the prompt to take it at its foot.
    auto* card = skillCard->gameObject()->AddComponent<TutorialSkillCard>();
    card->skillImage = Node("Icon", skillCard->transform())->AddComponent<engine::Image>();
    card->skillImage->raycastTarget = false;
    RectOf(card->skillImage->gameObject())->SetAnchoredPosition(Vector2(0.0f, 170.0f));
    RectOf(card->skillImage->gameObject())->SetSizeDelta(Vector2(200.0f, 200.0f));
    card->nameText = Label("Name", skillCard->transform(), Vector2(0.0f, 0.0f));
    RectOf(card->nameText->gameObject())->SetSizeDelta(Vector2(400.0f, 90.0f));
    card->nameText->fontSize = 42;
    card->nameText->fontStyle = engine::FontStyle::Bold;
    card->nameText->alignment = engine::TextAnchor::MiddleCenter;
    card->desText = Label("Description", skillCard->transform(), Vector2(0.0f, -110.0f));
    RectOf(card->desText->gameObject())->SetSizeDelta(Vector2(380.0f, 120.0f));
    card->desText->fontSize = 34;
    card->desText->alignment = engine::TextAnchor::MiddleCenter;
    KeyText(Label("Label", skillCard->transform(), Vector2(0.0f, -250.0f)), "Tutorial_Skill_Take",
            Vector2(400.0f, 110.0f));
    game->tempSkillPanel = skillPanel;
    engine::GameObject* dashExplain = Panel("Dash Explain", ui, false);
    game->dashExplain = dashExplain;
    game->dashExpText = Label("Dash Text", dashExplain->transform(), Vector2(0.0f, 300.0f));
    RectOf(game->dashExpText->gameObject())->SetSizeDelta(Vector2(900.0f, 200.0f));
    game->dashExpText->fontSize = 52;
    game->dashExpText->fontStyle = engine::FontStyle::Bold;
    game->dashExpText->alignment = engine::TextAnchor::MiddleCenter;
    game->ultimateExplain = Panel("Ultimate Explain", ui, false);
    engine::GameObject* ultimateButton = Panel("Ultimate Button", ui, true);
    game->ultitmateImage = Panel("Ultimate Image", ultimateButton->transform(), false);
    game->ultiamteFire = Panel("Ultimate Fire", ultimateButton->transform(), false);
    game->ultimateGrayImage = Panel("Ultimate Gray", ultimateButton->transform(), true);
    game->ultimateCoolDownImage = Panel("Ultimate Cool Down", ultimateButton->transform(), false);
    engine::GameObject* mana = Node("Mana Bar", ui);
    RectOf(mana)->SetSizeDelta(Vector2(600.0f, 20.0f));
    game->manaBar = RectOf(mana);
    const engine::Ref<TutorialPlayerController> heroRef(hero);
    engine::Button* skipDash = Control("Skip Dash Button", ui, Vector2(300.0f, 700.0f), [heroRef] {
        if (heroRef) heroRef->SkipDashTutorial();
    });
    // The skip buttons are dark under their white words, so that they read over the bright room.
    const engine::Color skipFace(0.2f, 0.22f, 0.3f, 0.92f);
    skipDash->GetComponent<engine::Image>()->color = skipFace;
    KeyText(Label("Label", skipDash->transform(), Vector2::zero), "UI_Skip", Vector2(240.0f, 110.0f));
    skipDash->gameObject()->SetActive(false);
    game->skipDashTutorialButton = skipDash->gameObject();
    engine::Button* skipUltimate = Control("Skip Ultimate Button", ui, Vector2(300.0f, 560.0f), [heroRef] {
        if (heroRef) heroRef->SkipUltiamteTutorial();
    });
    skipUltimate->GetComponent<engine::Image>()->color = skipFace;
    KeyText(Label("Label", skipUltimate->transform(), Vector2::zero), "UI_Skip", Vector2(240.0f, 110.0f));
    skipUltimate->gameObject()->SetActive(false);
    game->skipUltimateTutorialButton = skipUltimate->gameObject();
    engine::GameObject* hint = Panel("Joystick Hint", ui, false);
    game->joystickHint = hint;
    // The way-out arrow: on the floor before the exit, pointing through it; shown when the room's way
    // out opens.
    engine::GameObject* arrow = engine::GameObject::Create("Arrow");
    arrow->transform()->SetPosition(Vector3(0.0f, 0.05f, kExitZ - 5.0f));
    auto* arrowMark = arrow->AddComponent<engine::WorldMark>();
    arrowMark->shape = engine::WorldMark::Shape::Arrow;
    arrowMark->radius = 1.6f;
    arrowMark->color = engine::Color(1.0f, 0.85f, 0.15f, 0.95f);
    arrow->SetActive(false);
    game->arrowParent = arrow;

    // The offers: each a card over the dimmed room with the speaker's name, what they say and the
    // button that takes the offer, at the centre of the screen.
    OfferPanel("Angel", ui, game->angelMessegeTexts, "Stage_Angel_Choose",
               engine::Color(0.2f, 0.3f, 0.45f, 1.0f), call(&TutorialGameManager::TouchAngelButton),
               game->angelPanel);
    OfferPanel("Devil", ui, game->devilMessegeTexts, "Stage_Devil_Take",
               engine::Color(0.35f, 0.1f, 0.14f, 1.0f), call(&TutorialGameManager::TouchDevilButton),
               game->devilPanel);

    // The result panel.
    engine::GameObject* result = Panel("Game Result Panel", ui, false);
    game->gameResultPanel = result;
    RectOf(result)->SetSizeDelta(Vector2(1080.0f, 1920.0f));
    auto* resultBack = result->AddComponent<engine::Image>();
    resultBack->color = engine::Color(0.04f, 0.05f, 0.08f, 0.94f);
    KeyText(Label("Title", result->transform(), Vector2(0.0f, 500.0f)), "Tutorial_Result_Title",
            Vector2(1000.0f, 140.0f))
        ->fontSize = 72;
    engine::GameObject* stageLabel = Node("Stage Label", result->transform());
    stageLabel->SetActive(false);
    game->gameResultStageRectTransfom = RectOf(stageLabel);
    engine::GameObject* levelLabel = Node("Level Label", result->transform());
    levelLabel->SetActive(false);
    game->gameResultLevelRectTransfom = RectOf(levelLabel);
    game->gameResultLevelText = Label("Level Text", levelLabel->transform(), Vector2(0.0f, 100.0f));
    RectOf(game->gameResultLevelText->gameObject())->SetSizeDelta(Vector2(400.0f, 80.0f));
    game->gameResultLevelText->fontSize = 44;
    game->gameResultLevelText->alignment = engine::TextAnchor::MiddleCenter;
    // The figure is the account level: its caption left of it.
    KeyText(Label("Caption", game->gameResultLevelText->transform(), Vector2(-170.0f, 0.0f)),
            "UI_Level_Title", Vector2(200.0f, 80.0f))
        ->alignment = engine::TextAnchor::MiddleRight;
    engine::GameObject* bar = Node("Level Bar", result->transform());
    auto* barImage = bar->AddComponent<engine::Image>();
    barImage->color = engine::Color(0.3f, 0.55f, 1.0f, 1.0f);
    barImage->raycastTarget = false;
    RectOf(bar)->SetSizeDelta(Vector2(800.0f, 40.0f));
    RectOf(bar)->SetAnchoredPosition(Vector2(0.0f, 0.0f));
    game->gameResultLevelSlider = barImage;
    game->userLevelUpPanel = MakePopup("Level Up Panel", ui);
    // Over the result, between its title and the level it raised.
    MakeLevelUpBadge(*game->userLevelUpPanel, Vector2(0.0f, 300.0f));
    engine::Button* exit = Control("Exit Button", result->transform(), Vector2(0.0f, -500.0f),
                                   call(&TutorialGameManager::ExitChapter));
    RectOf(exit->gameObject())->SetSizeDelta(Vector2(520.0f, 140.0f));
    exit->gameObject()->GetComponent<engine::Image>()->color = engine::Color(0.2f, 0.45f, 0.8f, 1.0f);
    KeyText(Label("Label", exit->transform(), Vector2::zero), "Stage_Result_Exit", Vector2(520.0f, 140.0f));
    exit->gameObject()->SetActive(false);
    exit->interactable = false;
    game->exitButton = exit;
    engine::Button* retry = Control("Retry Button", result->transform(), Vector2(0.0f, -650.0f),
                                    call(&TutorialGameManager::RetryExitChapter_Server));
    retry->gameObject()->SetActive(false);
    game->retryButton = retry;
    RectOf(retry->gameObject())->SetSizeDelta(Vector2(520.0f, 140.0f));
    game->retryText = Label("Retry Text", retry->transform(), Vector2(0.0f, 0.0f));
    RectOf(game->retryText->gameObject())->SetSizeDelta(Vector2(500.0f, 140.0f));
    game->retryText->fontSize = 44;
    game->retryText->alignment = engine::TextAnchor::MiddleCenter;

    // The room-change fade, above everything.
    engine::Image* fade = FadeImage("Fade Panel", ui);
    game->fadePanel = fade->gameObject();
    game->fadePanelImage = fade;
}

}  // namespace

void RegisterTutorialScenes() {
    TutorialPlayerController::RegisterAnimationEvents();
    engine::AnimationEvents::Register<TutorialAniEvent>("PlayOnSkillButton",
                                                        &TutorialAniEvent::PlayOnSkillButton);
    engine::RegisterScene("Tutorial", [] { BuildTutorialScene(); });
    engine::RegisterScene("TutorialStage", [] { BuildTutorialStage(); });
}

}  // namespace content::scenes
