#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "content/scenes/control_labels.h"
#include "content/scenes/emote_bubble.h"
#include "content/scenes/scene_parts.h"
#include "engine/animation/animation_clip_info.h"
#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/material.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/skinned_mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localized_text.h"
#include "game/items/hero_material_manager.h"
#include "game/lobby_core/hero_figure.h"
#include "game/social/lobby_info_slot.h"
#include "game/social/plaza/square_chat_manager.h"
#include "game/social/plaza/square_follow_cam.h"
#include "game/social/plaza/square_hero_info_manager.h"
#include "game/social/plaza/square_hero_select_panel.h"
#include "game/social/plaza/square_joystick.h"
#include "game/social/plaza/square_manager.h"
#include "game/social/plaza/square_player_controller.h"
#include "game/social/plaza/square_user_info_manager.h"

namespace content::scenes {

namespace {

// The avatars' colliders sit on the layer the avatar picking casts against (mask 2048).
constexpr int32_t kAvatarLayer = 11;
// The layer rays pass through.
constexpr int32_t kIgnoreRaycastLayer = 2;
// Hero and skin numbers the plaza has avatar templates for.
constexpr int32_t kAvatarTemplates = 40;
constexpr int32_t kChatLines = 12;

// The emote numbers the avatars play (one trigger and one button each).
constexpr int32_t kEmotes = 4;
// The plaza's walls stand this far from its centre along x and z.
constexpr float kWallX = 20.0f;
constexpr float kWallZ = 23.0f;

// The words of an emote, on its button and in its bubble.
std::string EmoteWords(int32_t emote) {
    return TableText("Square_Emote_" + std::to_string(emote));
}

std::shared_ptr<const engine::AnimationClipInfo> Clip(const std::string& name, float length, bool loop) {
    return std::make_shared<engine::AnimationClipInfo>(name, length, loop);
}

// The avatar's animations: idle and run by the flag "run"; sitting down and staying seated while the flag
// "seat" is set, then standing up, whose end lets the avatar walk again; one emote per trigger "0" to
// "3", whose end shows the normal face.
std::shared_ptr<const engine::AnimatorController> AvatarController() {
    static const std::shared_ptr<const engine::AnimatorController> made = [] {
        auto controller = std::make_shared<engine::AnimatorController>("SquareAvatar");
        controller->AddBool("run");
        controller->AddBool("seat");
        for (int32_t e = 0; e < kEmotes; ++e) controller->AddTrigger(std::to_string(e));
        engine::AnimatorControllerLayer& layer = controller->AddLayer();
        layer.AddState("Idle", Clip("Idle", 1.0f, true));
        layer.AddState("Run", Clip("Run", 0.6f, true));
        layer.AddState("SitDown", Clip("SitDown", 0.5f, false));
        layer.AddState("Seated", Clip("Seated", 1.0f, true));
        auto stand = std::make_shared<engine::AnimationClipInfo>("StandUp", 0.5f, false);
        stand->AddEvent(0.5f, "EndStand");
        layer.AddState("StandUp", stand);
        layer.defaultState = "Idle";
        layer.AddTransition("Idle", "Run", {engine::AnimatorCondition::If("run")});
        layer.AddTransition("Run", "Idle", {engine::AnimatorCondition::IfNot("run")});
        for (const char* from : {"Idle", "Run"})
            layer.AddTransition(from, "SitDown", {engine::AnimatorCondition::If("seat")});
        layer.AddExitTransition("SitDown", "Seated");
        layer.AddTransition("Seated", "StandUp", {engine::AnimatorCondition::IfNot("seat")});
        layer.AddExitTransition("StandUp", "Idle");
        for (int32_t e = 0; e < kEmotes; ++e) {
            const std::string state = "Emote" + std::to_string(e);
            auto clip = std::make_shared<engine::AnimationClipInfo>(state, 1.5f, false);
            clip->AddEvent(1.5f, "EndAni");
            layer.AddState(state, clip);
            layer.AddAnyStateTransition(state, {engine::AnimatorCondition::If(std::to_string(e))});
            layer.AddExitTransition(state, "Idle");
        }
        return std::shared_ptr<const engine::AnimatorController>(controller);
    }();
    return made;
}

// An avatar: the model's body with its colour-variant materials and the face with its 2 by 2 face
// texture, the capsule on the picking layer with a kinematic body that the walls stop, the name and talk
// bubble over the head, and two running-dust systems.
void BuildAvatar(engine::GameObject& root, int32_t heroIdx, bool skin) {
    root.tag = "Player";
    root.layer = kAvatarLayer;
    auto* controller = root.AddComponent<SquarePlayerController>();
    controller->heroIdx = heroIdx;
    auto* body = root.AddComponent<engine::CapsuleCollider>();
    body->radius = 0.5f;
    body->height = 2.0f;
    body->center = engine::Vector3(0.0f, 1.0f, 0.0f);
    controller->myCollider = body;
    auto* rb = root.AddComponent<engine::Rigidbody>();
    rb->isKinematic = true;
    rb->useGravity = false;
    rb->constraints = engine::RigidbodyConstraints::FreezeRotation;
    controller->tarnHallRB = rb;
    controller->tarnHallTF = root.transform();
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(AvatarController());
    controller->myAnimationController = animator;

    const std::string look = (skin ? "SquareHeroSkin_" : "SquareHero_") + std::to_string(heroIdx);
    auto* materials = root.AddComponent<Hero_Material_Manager>();
    materials->hero_index = heroIdx;
    engine::GameObject* model = engine::GameObject::Create("Body", root.transform());
    auto* mesh = model->AddComponent<engine::SkinnedMeshRenderer>();
    mesh->SetSharedMaterial(std::make_shared<engine::Material>(look));
    materials->body_meshes.emplace_back(mesh);
    engine::GameObject* faceObject = engine::GameObject::Create("Face", model->transform());
    faceObject->transform()->SetLocalPosition(engine::Vector3(0.0f, 1.6f, 0.25f));
    auto* face = faceObject->AddComponent<engine::MeshRenderer>();
    face->SetSharedMaterial(std::make_shared<engine::Material>(look + "_Face"));
    materials->face_mesh = face;
    controller->myFace = face;
    // Skins have one look; a hero without a skin has its colour variants.
    const int32_t orders = skin ? 1 : 3;
    for (int32_t order = 0; order < orders; ++order) {
        const std::string name = look + "_" + std::to_string(order);
        materials->hero_materials.push_back(std::make_shared<engine::Material>(name));
        materials->hero_face_materials.push_back(std::make_shared<engine::Material>(name + "_Face"));
    }
    controller->chroma_manager = materials;

    for (int32_t i = 0; i < 2; ++i) {
        engine::GameObject* dust = engine::GameObject::Create(i == 0 ? "Dust" : "Dust 2", root.transform());
        auto* system = dust->AddComponent<engine::ParticleSystem>();
        system->emission()->rateOverTime = 0.0f;
        (i == 0 ? controller->playerMoveParticle : controller->playerMoveParticle2) = system;
    }

    engine::GameObject* canvasObject =
        engine::GameObject::Create<engine::RectTransform>("Canvas", root.transform());
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    auto* canvasRect = static_cast<engine::RectTransform*>(canvasObject->transform());
    canvasRect->SetLocalPosition(engine::Vector3(0.0f, 2.6f, 0.0f));
    canvasRect->SetSizeDelta(engine::Vector2(400.0f, 200.0f));
    canvasRect->SetLocalScale(engine::Vector3(0.01f, 0.01f, 0.01f));
    controller->myCanvas = canvasObject->transform();
    // The name label spans the canvas over the head, so that a nickname of eight wide letters stays on one
    // line.
    engine::Text* name = PutText(Part<engine::Text>("Name", canvasObject->transform()), engine::Vector2::zero,
                                 engine::Vector2(400.0f, 60.0f), 36);
    controller->nameText = name;
    engine::GameObject* talk = Node("Talk", canvasObject->transform());
    talk->GetComponent<engine::RectTransform>()->SetAnchoredPosition(engine::Vector2(0.0f, 90.0f));
    talk->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(380.0f, 90.0f));
    talk->AddComponent<engine::Image>();
    // The words fill the bubble, on one line where they fit.
    auto* talkLabel = PutText(Part<engine::Text>("Text", talk->transform()), engine::Vector2::zero,
                              engine::Vector2(360.0f, 84.0f), 30, engine::Color(0.1f, 0.1f, 0.1f, 1.0f));
    controller->talkText = talkLabel;
    controller->myTalk = talk;
    talk->SetActive(false);
    // The emote being played, in a bubble over the talk bubble's place, clear of the avatar's head (under
    // the name it covered the avatar's face) and of a talk shown with it.
    engine::GameObject* emote = Node("Emote", canvasObject->transform());
    emote->GetComponent<engine::RectTransform>()->SetAnchoredPosition(engine::Vector2(0.0f, 185.0f));
    emote->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(300.0f, 90.0f));
    emote->AddComponent<engine::Image>()->color = engine::Color(0.98f, 0.85f, 0.35f, 1.0f);
    auto* bubble = canvasObject->AddComponent<EmoteBubble>();
    bubble->animator = animator;
    bubble->bubble = emote;
    bubble->words = PutText(Part<engine::Text>("Text", emote->transform()), engine::Vector2::zero,
                            engine::Vector2(290.0f, 80.0f), 40, engine::Color(0.1f, 0.1f, 0.1f, 1.0f));
    for (int32_t e = 0; e < kEmotes; ++e) bubble->emotes.push_back(EmoteWords(e));
    emote->SetActive(false);
}

// The walls that keep the avatars on the plaza's floor, and the floor itself: the avatars walk level,
// without gravity, so the floor only shows where they walk; it lies just under their feet, where they
// never touch it, and out of the reach of the avatar picking's rays.
void BuildWalls() {
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    floor->layer = kIgnoreRaycastLayer;
    floor->transform()->SetPosition(engine::Vector3(0.0f, -0.1f, 0.0f));
    floor->AddComponent<engine::BoxCollider>()->size = engine::Vector3(2.0f * kWallX, 0.1f, 2.0f * kWallZ);
    const struct {
        const char* name;
        engine::Vector3 at, size;
    } walls[] = {
        {"Wall East", {kWallX + 0.5f, 2.0f, 0.0f}, {1.0f, 4.0f, 2.0f * kWallZ + 2.0f}},
        {"Wall West", {-kWallX - 0.5f, 2.0f, 0.0f}, {1.0f, 4.0f, 2.0f * kWallZ + 2.0f}},
        {"Wall North", {0.0f, 2.0f, kWallZ + 0.5f}, {2.0f * kWallX + 2.0f, 4.0f, 1.0f}},
        {"Wall South", {0.0f, 2.0f, -kWallZ - 0.5f}, {2.0f * kWallX + 2.0f, 4.0f, 1.0f}},
    };
    for (const auto& wall : walls) {
        engine::GameObject* object = engine::GameObject::Create(wall.name);
        object->tag = "Wall";
        object->transform()->SetPosition(wall.at);
        object->AddComponent<engine::BoxCollider>()->size = wall.size;
    }
}

engine::Button* CornerButton(const std::string& name, engine::Transform* canvas, engine::Vector2 anchor,
                             engine::Vector2 at, std::function<void()> click) {
    engine::GameObject* object = Node(name, canvas);
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(engine::Vector2(160.0f, 160.0f));
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(click));
    return button;
}

// The exit, sit and emote buttons at the lower right, and the emote panel with one button per emote.
void BuildControls(engine::Transform* canvas, SquareManager* plaza) {
    const engine::Vector2 upperRight(1.0f, 1.0f);
    const engine::Vector2 lowerRight(1.0f, 0.0f);
    CornerButton("Exit Button", canvas, upperRight, engine::Vector2(-110.0f, -110.0f),
                 [plaza] { plaza->ExitSqure(); });
    engine::Button* sit = CornerButton("Sit Button", canvas, lowerRight, engine::Vector2(-110.0f, 330.0f),
                                       [plaza] { plaza->set_seat(); });
    plaza->sitButtonImage = sit->GetComponent<engine::Image>();
    plaza->sitSprites = {engine::Sprite::Create("square_stand_up", 160.0f, 160.0f),
                         engine::Sprite::Create("square_sit_down", 160.0f, 160.0f)};
    plaza->sitButtonImage->sprite = plaza->sitSprites[1];
    CornerButton("Emote Button", canvas, lowerRight, engine::Vector2(-110.0f, 130.0f),
                 [plaza] { plaza->click_emote(); });
    // The emotes' row opens above the sit button, clear of the buttons under it; each emote's button says
    // the words its bubble shows.
    engine::GameObject* panel = Node("Emoji Panel", canvas);
    auto* rect = panel->GetComponent<engine::RectTransform>();
    rect->SetAnchors(lowerRight, lowerRight);
    rect->SetAnchoredPosition(engine::Vector2(-370.0f, 520.0f));
    rect->SetSizeDelta(engine::Vector2(4.0f * 170.0f + 20.0f, 150.0f));
    panel->AddComponent<engine::Image>()->color = engine::Color(0.0f, 0.0f, 0.0f, 0.5f);
    for (int32_t e = 0; e < kEmotes; ++e) {
        engine::GameObject* button = Node("Emote " + std::to_string(e), panel->transform());
        auto* at = button->GetComponent<engine::RectTransform>();
        at->SetAnchors(engine::Vector2(0.0f, 0.5f), engine::Vector2(0.0f, 0.5f));
        at->SetAnchoredPosition(engine::Vector2(95.0f + 170.0f * static_cast<float>(e), 0.0f));
        at->SetSizeDelta(engine::Vector2(160.0f, 120.0f));
        button->AddComponent<engine::Image>()->color = engine::Color(0.98f, 0.85f, 0.35f, 1.0f);
        button->AddComponent<engine::Button>()->onClick.AddListener([plaza, e] { plaza->set_emote(e); });
        PutText(Part<engine::Text>("Label", button->transform()), engine::Vector2::zero,
                engine::Vector2(150.0f, 110.0f), 32, engine::Color(0.1f, 0.1f, 0.1f, 1.0f))
            ->text = EmoteWords(e);
    }
    plaza->emoji_pannel = panel;
    panel->SetActive(false);
}

engine::RectTransform* SizedNode(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    auto* rect = Node(name, parent)->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

// The walking stick: a clear touch area over the lower left of the screen; the stick (base and knob)
// stands at the area's lower middle and shows only while touched, the hint while not.
void BuildJoystick(engine::Transform* canvas, engine::Transform* camPivot) {
    engine::GameObject* area = Node("Square Joystick", canvas);
    area->SetActive(false);
    auto* rect = area->GetComponent<engine::RectTransform>();
    rect->SetAnchors(engine::Vector2(0.0f, 0.0f), engine::Vector2(0.5f, 0.5f));
    rect->SetSizeDelta(engine::Vector2::zero);
    auto* touch = area->AddComponent<engine::Image>();
    touch->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    touch->raycastTarget = true;
    auto* stick = area->AddComponent<SquareJoystick>();
    stick->joystick = SizedNode("Stick", area->transform(), engine::Vector2(240.0f, 240.0f));
    stick->joystick->SetAnchors(engine::Vector2(0.5f, 0.0f), engine::Vector2(0.5f, 0.0f));
    stick->joystick->SetAnchoredPosition3D(stick->originPos);
    stick->background =
        SizedNode("Background", stick->joystick->transform(), engine::Vector2(240.0f, 240.0f));
    stick->handle = SizedNode("Handle", stick->joystick->transform(), engine::Vector2(100.0f, 100.0f));
    stick->joystick->gameObject()->SetActive(false);
    engine::RectTransform* guide = SizedNode("Guide", area->transform(), engine::Vector2(240.0f, 240.0f));
    guide->SetAnchors(engine::Vector2(0.5f, 0.0f), engine::Vector2(0.5f, 0.0f));
    guide->SetAnchoredPosition3D(stick->originPos);
    stick->guideJoystick = guide->gameObject();
    stick->camPivot = camPivot;
    area->SetActive(true);
}

// The room chat at the top of the screen, left of the exit: a window of the latest lines (the newest at
// its foot, older ones clipped above it), the input under it and its send button.
void BuildChat(engine::Transform* canvas, SquareManager* plaza) {
    engine::GameObject* window = Node("Square Chat", canvas);
    Put(window, engine::Vector2(-85.0f, 790.0f), engine::Vector2(850.0f, 150.0f));
    Paint(window, engine::Color(0.0f, 0.0f, 0.0f, 0.45f));
    window->AddComponent<engine::RectMask2D>();
    // The lines stand in a column as tall as they are, its foot on the window's foot: the newest line,
    // moved last, is the lowest, and the older ones above it are clipped away at the window's top.
    constexpr float kLineHeight = 46.0f;
    auto* content = Node("Chat Content", window->transform())->GetComponent<engine::RectTransform>();
    content->SetAnchors(engine::Vector2(0.5f, 0.0f), engine::Vector2(0.5f, 0.0f));
    content->SetPivot(engine::Vector2(0.5f, 0.0f));
    content->SetAnchoredPosition(engine::Vector2::zero);
    content->SetSizeDelta(engine::Vector2(850.0f, kLineHeight * kChatLines));
    auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->childAlignment = engine::TextAnchor::LowerLeft;
    column->childControlWidth = false;
    column->childControlHeight = false;
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    auto* chat = window->AddComponent<SquareChatManager>();
    for (int32_t i = 0; i < kChatLines; ++i) {
        auto* line = Part<SquareChatLine>("Chat Line", content->transform());
        // A line is as tall as its text's line: a shorter box cuts the text away.
        Put(line->gameObject(), engine::Vector2::zero, engine::Vector2(830.0f, kLineHeight));
        line->chat_text =
            PutText(Part<engine::Text>("Text", line->transform()), engine::Vector2::zero,
                    engine::Vector2(820.0f, 46.0f), 28, engine::Color::white, engine::TextAnchor::MiddleLeft);
        line->chat_text->supportRichText = true;
        line->squareMyRectTf = line->GetComponent<engine::RectTransform>();
        line->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(
            [line] { line->TouchChatLine(); });
        // Hidden until a message is written on it.
        line->gameObject()->SetActive(false);
        chat->chatLines.push_back(line);
    }
    engine::GameObject* field = Node("Chat Input", canvas);
    Put(field, engine::Vector2(-175.0f, 660.0f), engine::Vector2(670.0f, 90.0f));
    Paint(field, engine::Color(0.9f, 0.9f, 0.92f, 1.0f))->raycastTarget = true;
    auto* input = field->AddComponent<engine::InputField>();
    input->textComponent = PutText(Part<engine::Text>("Text", field->transform()), engine::Vector2::zero,
                                   engine::Vector2(640.0f, 80.0f), 32,
                                   engine::Color(0.08f, 0.08f, 0.1f, 1.0f), engine::TextAnchor::MiddleLeft);
    // While empty, the field says what it is for.
    engine::Text* hint = PutText("Placeholder", field->transform(), TableText("Square_Chat_Placeholder"),
                                 engine::Vector2::zero, engine::Vector2(640.0f, 80.0f), 32,
                                 engine::Color(0.45f, 0.47f, 0.52f, 1.0f));
    hint->alignment = engine::TextAnchor::MiddleLeft;
    hint->gameObject()->AddComponent<LocalizedText>()->SetKey("Square_Chat_Placeholder");
    input->placeholder = hint;
    chat->inputField = input;
    input->onValueChanged.AddListener([chat](const std::string&) { chat->CheckInputText(); });
    engine::GameObject* send = Node("Send Button", canvas);
    Put(send, engine::Vector2(255.0f, 660.0f), engine::Vector2(170.0f, 90.0f));
    send->AddComponent<engine::Button>()->onClick.AddListener([chat] { chat->TouchSendButton(); });
    Paint(send, engine::Color(0.2f, 0.45f, 0.8f, 1.0f));
    plaza->chatManager = chat;
}

// A clear full-screen touch layer for picking avatars.
void BuildHeroSelectLayer(engine::Transform* canvas, SquareManager* plaza, engine::Camera* cam) {
    engine::GameObject* layer = Node("Hero Select Panel", canvas);
    // Below everything else on the canvas, the scene's popup stack included, so that it never takes a
    // touch meant for a panel or a stick.
    layer->transform()->SetAsFirstSibling();
    auto* rect = layer->GetComponent<engine::RectTransform>();
    rect->SetAnchors(engine::Vector2(0.0f, 0.0f), engine::Vector2(1.0f, 1.0f));
    rect->SetSizeDelta(engine::Vector2::zero);
    layer->AddComponent<engine::Image>()->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    auto* select = layer->AddComponent<SquareHeroSelectPanel>();
    select->squareManager = plaza;
    select->cam = cam;
}

// The profile popup of the picked player, with the friend request and friend delete buttons.
SquareUserInfoManager* BuildProfilePopup(engine::Transform* canvas) {
    auto* profile = Part<SquareUserInfoManager>("Square User Info Manager", canvas);
    profile->user_info_panel = MakePopup("User Info Panel", profile->transform());
    engine::Transform* info = profile->user_info_panel->transform();
    profile->info_nickname = Part<engine::Text>("Nickname", info);
    profile->info_level = Part<engine::Text>("Level", info);
    profile->info_captain_text = Part<engine::Text>("Captain", info);
    profile->info_captain_image = Part<engine::Image>("Captain Image", info);
    engine::GameObject* request = Node("Friend Button", info);
    request->AddComponent<engine::Button>()->onClick.AddListener(
        [profile] { profile->TouchSendFriendButton(1); });
    profile->friend_btn = request;
    engine::GameObject* remove = Node("Delete Button", info);
    remove->AddComponent<engine::Button>()->onClick.AddListener(
        [profile] { profile->TouchSendFriendButton(5); });
    profile->delete_btn = remove;
    profile->chapter_text = Part<engine::Text>("Chapter", info);
    profile->hell_text = Part<engine::Text>("Hell", info);
    profile->top_text_1 = Part<engine::Text>("Top 1", info);
    profile->top_text_2 = Part<engine::Text>("Top 2", info);
    profile->top_text_3 = Part<engine::Text>("Top 3", info);
    profile->raid_text = Part<engine::Text>("Raid", info);
    profile->ability_text = Part<engine::Text>("Ability", info);
    profile->mastery_text = Part<engine::Text>("Mastery", info);
    engine::GameObject* heroes = Node("Heroes", info);
    profile->hero_slots_content = heroes->GetComponent<engine::RectTransform>();
    const DataManager* data = DataManager::instance;
    const size_t heroCount = data ? data->heroInfo.size() : 0;
    for (size_t i = 0; i < heroCount; ++i) {
        auto* cell = Part<Lobby_Info_Slot>("Hero " + std::to_string(i), heroes->transform());
        cell->hero_image = Part<engine::Image>("Portrait", cell->transform());
        for (size_t star = 0; star < cell->starImages.size(); ++star)
            cell->starImages[star] = Node("Star " + std::to_string(star), cell->transform());
        profile->hero_slots.push_back(cell);
    }
    return profile;
}

// The picked player's hero summary (figures, stars, six equipment slots) and its stat details.
void BuildHeroInfoPanels(engine::Transform* canvas, SquareManager* plaza) {
    auto* info = Part<SquareHeroInfoManager>("Square Hero Info Manager", canvas);
    plaza->heroInfoManager = info;
    PopupFade* summary = MakePopup("Hero Info Panel", canvas);
    plaza->heroInfoPanel = summary;
    engine::Transform* at = summary->transform();
    info->userNameText = Part<engine::Text>("User Name", at);
    info->nameText = Part<engine::Text>("Hero Name", at);
    info->levelText = Part<engine::Text>("Level", at);
    info->attackText = Part<engine::Text>("Attack", at);
    info->hpText = Part<engine::Text>("HP", at);
    info->gradeImage = Part<engine::Image>("Grade", at);
    info->heroFigure = Part<HeroFigure>("Hero Figure", at);
    for (int32_t i = 0; i < 5; ++i) info->stars.push_back(Node("Star " + std::to_string(i), at));
    for (int32_t j = 0; j < 6; ++j) {
        engine::GameObject* slot = Node("Item " + std::to_string(j), at);
        info->itemBackgroundImages.push_back(slot->AddComponent<engine::Image>());
        info->itemTypeImages.push_back(Part<engine::Image>("Kind", slot->transform()));
        info->itemImages.push_back(Part<engine::Image>("Icon", slot->transform()));
        info->itemLevelTexts.push_back(Part<engine::Text>("Level", slot->transform()));
    }
    Part<engine::Button>("Detail Button", at)->onClick.AddListener([plaza] {
        plaza->OpenSelectedHeroInfoDetail();
    });
    PopupFade* detail = MakePopup("Hero Info Detail Panel", canvas);
    plaza->heroInfoDetailPanel = detail;
    for (size_t i = 0; i < SquareHeroInfoManager::kDetailLines; ++i)
        info->statusDetailTexts.push_back(
            Part<engine::Text>("Line " + std::to_string(i), detail->transform()));
}

// The name popup: the picked player's name over the avatar or chat line, and its profile button.
void BuildNamePopup(engine::Transform* canvas, SquareManager* plaza) {
    // A small box by the picked avatar or chat line, not a window: its name over its two buttons.
    PopupFade* popup = MakePopup("Square User Info Panel", canvas);
    Put(popup->gameObject(), engine::Vector2::zero, engine::Vector2(320.0f, 180.0f));
    plaza->squareUserInfoPanel = popup;
    plaza->squareUserInfoRectTf = SizedNode("Name Box", popup->transform(), engine::Vector2(320.0f, 180.0f));
    engine::Transform* box = plaza->squareUserInfoRectTf->transform();
    // The box takes the taps beside its buttons: a tap on it would otherwise pick what stands behind it.
    Paint(box->gameObject(), engine::Color(0.13f, 0.15f, 0.21f, 0.95f))->raycastTarget = true;
    plaza->squareUserInfoName = PutText(Part<engine::Text>("Name", box), engine::Vector2(0.0f, 45.0f),
                                        engine::Vector2(300.0f, 60.0f), 34);
    engine::Button* profileButton = Part<engine::Button>("Profile Button", box);
    Put(profileButton->gameObject(), engine::Vector2(-78.0f, -40.0f), engine::Vector2(148.0f, 80.0f));
    profileButton->onClick.AddListener([plaza] { plaza->OpenSelectedUserInfo(); });
    engine::Button* heroButton = Part<engine::Button>("Hero Button", box);
    Put(heroButton->gameObject(), engine::Vector2(78.0f, -40.0f), engine::Vector2(148.0f, 80.0f));
    heroButton->onClick.AddListener([plaza] { plaza->OpenSelectedHeroInfo(); });
    for (engine::Button* button : {profileButton, heroButton})
        Paint(button->gameObject(), engine::Color(0.2f, 0.45f, 0.8f, 1.0f));
    plaza->squareUserInfoManager = BuildProfilePopup(canvas);
    BuildHeroInfoPanels(canvas, plaza);
}

}  // namespace

void RegisterSquareScene() {
    for (int32_t n = 0; n < kAvatarTemplates; ++n) {
        engine::RegisterTemplate("Square/Hero/" + std::to_string(n),
                                 [n](engine::GameObject& root) { BuildAvatar(root, n, false); });
        engine::RegisterTemplate("Square/HeroSkin/" + std::to_string(n),
                                 [n](engine::GameObject& root) { BuildAvatar(root, n, true); });
    }
    engine::AnimationEvents::Register<SquarePlayerController>("EndAni", &SquarePlayerController::EndAni);
    engine::AnimationEvents::Register<SquarePlayerController>("EndStand", &SquarePlayerController::EndStand);
    // Scene 9: the plaza. Its manager releases the room's held messages, spawns the own avatar and reports
    // the scene ready.
    engine::RegisterScene("Square", [] {
        engine::GameObject* canvas = engine::Canvas::CreateScreenCanvas("Canvas")->gameObject();
        AddSceneServices(canvas->transform(), false);
        // The camera pivot follows the own avatar; a drag on the canvas turns it.
        engine::GameObject* pivot = engine::GameObject::Create("Cam Pivot");
        // The main camera hangs behind and above the pivot, looking down at it.
        engine::GameObject* camera = engine::GameObject::Create("Main Camera", pivot->transform());
        camera->tag = "MainCamera";
        camera->transform()->SetLocalPosition(engine::Vector3(0.0f, 12.0f, -17.0f));
        camera->transform()->LookAt(pivot->transform()->position());
        auto* cam = camera->AddComponent<engine::Camera>();
        engine::GameObject* manager = engine::GameObject::Create("SquareManager");
        manager->tag = "Manager";
        SquareManager* plaza = manager->AddComponent<SquareManager>();
        BuildHeroSelectLayer(canvas->transform(), plaza, cam);
        BuildJoystick(canvas->transform(), pivot->transform());
        BuildChat(canvas->transform(), plaza);
        BuildControls(canvas->transform(), plaza);
        BuildNamePopup(canvas->transform(), plaza);
        // The scene's popups (its notices among them) lie over its controls, in the order they were made,
        // and are modal; every control reads its label from the language tables.
        for (PopupFade* fade : canvas->GetComponentsInChildren<PopupFade>(true)) {
            if (fade->transform()->parent() == canvas->transform()) fade->transform()->SetAsLastSibling();
        }
        DressPopups(canvas->transform());
        LabelControls(canvas->transform());
        TintBareImages(canvas->transform());
        BuildWalls();
        pivot->AddComponent<SquareFollowCam>()->camPivot = pivot->transform();
        canvas->AddComponent<SquareCamRotator>()->mainCam = pivot->transform();
    });
}

}  // namespace content::scenes
