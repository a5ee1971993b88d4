// The castle hub (scene 7): three rooms on the navigation mesh, the player's figure with its stick and
// camera rig, the chairs and doorways, the owned heroes' templates, and the castle's interface (buttons,
// minimap and full map, click mark, interaction list, speech bubbles, the special-story dialogue and
// its story list, and the buttons of the comic list, collection and story replay).
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "content/scenes/castle_screens.h"
#include "content/scenes/control_labels.h"
#include "content/scenes/scene_parts.h"
#include "content/scenes/sprite_captions.h"
#include "engine/animation/animation_clip_info.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_data_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_build_input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/material.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "game/castle/screens/castle_hero_special_manager.h"
#include "game/castle/screens/castle_hero_special_mark.h"
#include "game/castle/screens/castle_replay_special_manager.h"
#include "game/castle/screens/castle_replay_special_slot.h"
#include "game/castle/world/cam.h"
#include "game/castle/world/castle_cam_rotator.h"
#include "game/castle/world/castle_follow_cam.h"
#include "game/castle/world/castle_hero_ai.h"
#include "game/castle/world/castle_hero_click_mark.h"
#include "game/castle/world/castle_hero_interact_manager.h"
#include "game/castle/world/castle_hero_interact_slot.h"
#include "game/castle/world/castle_joystick.h"
#include "game/castle/world/castle_manager.h"
#include "game/castle/world/castle_mini_map.h"
#include "game/castle/world/castle_mini_map_mark.h"
#include "game/castle/world/castle_player_ani_event.h"
#include "game/castle/world/castle_potal.h"
#include "game/castle/world/castle_sky_box_manager.h"
#include "game/castle/world/castle_touch_area.h"
#include "game/castle/world/castle_user_controller.h"
#include "game/castle/world/hero_speech_bubble.h"
#include "game/castle/world/ik_contoller.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/items/hero_material_manager.h"

namespace content::scenes {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int32_t kHeroCount = DataManager::kHeroCount;
constexpr int32_t kSkinCount = DataManager::kSkinPortraitCount;
// Skins per hero that the table holds at most (story-list slots: five steps plus these).
constexpr int32_t kMostSkinsOfAHero = 3;
constexpr int32_t kTouchLines = 5;
constexpr float kVoiceLength = 1.5f;

engine::RectTransform* Rect(engine::GameObject* object) {
    return static_cast<engine::RectTransform*>(object->transform());
}

engine::Text* Label(const std::string& name, engine::Transform* parent) {
    return Part<engine::Text>(name, parent);
}

engine::Button* ButtonOn(engine::GameObject* object, std::function<void()> click) {
    if (!object->GetComponent<engine::Image>()) object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(click));
    return button;
}

engine::Button* MakeButton(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size,
                           std::function<void()> click) {
    engine::GameObject* object = Node(name, parent);
    Rect(object)->SetAnchoredPosition(at);
    Rect(object)->SetSizeDelta(size);
    return ButtonOn(object, std::move(click));
}

std::shared_ptr<const engine::AnimationClipInfo> Clip(const char* name, float length, bool loop) {
    return std::make_shared<engine::AnimationClipInfo>(name, length, loop);
}

std::shared_ptr<engine::SkeletonDataAsset> PortraitData(const std::string& name) {
    auto data = std::make_shared<engine::SkeletonDataAsset>(name);
    data->AddAnimation("normal", 2.0f);
    for (int32_t i = 1; i <= 8; ++i) data->AddAnimation("emotion" + std::to_string(i), 2.0f);
    return data;
}

// The wandering controller of a castle hero: walking, idling and the reactions "1" to "5".
std::shared_ptr<const engine::AnimatorController> HeroController() {
    static const std::shared_ptr<const engine::AnimatorController> made = [] {
        auto controller = std::make_shared<engine::AnimatorController>("CastleHero");
        for (const char* trigger : {"Walk", "Idle", "Sit", "Sit1", "Sit2", "Sit3", "1", "2", "3", "4", "5"})
            controller->AddTrigger(trigger);
        engine::AnimatorControllerLayer& layer = controller->AddLayer();
        layer.AddState("Idle", Clip("Idle", 1.0f, true));
        layer.AddState("Walk", Clip("Walk", 0.8f, true));
        layer.defaultState = "Idle";
        layer.AddAnyStateTransition("Walk", {engine::AnimatorCondition::If("Walk")});
        layer.AddAnyStateTransition("Idle", {engine::AnimatorCondition::If("Idle")});
        for (const char* reaction : {"1", "2", "3", "4", "5"}) {
            const std::string state = std::string("Reaction") + reaction;
            layer.AddState(state, Clip(state.c_str(), 1.2f, false));
            layer.AddAnyStateTransition(state, {engine::AnimatorCondition::If(reaction)});
            layer.AddExitTransition(state, "Idle");
        }
        return std::shared_ptr<const engine::AnimatorController>(controller);
    }();
    return made;
}

// The controller that every hero seated at start takes: four sit animations.
std::shared_ptr<const engine::AnimatorController> SitController() {
    static const std::shared_ptr<const engine::AnimatorController> made = [] {
        auto controller = std::make_shared<engine::AnimatorController>("CastleHeroSit");
        for (const char* trigger : {"Walk", "Idle", "Sit", "Sit1", "Sit2", "Sit3", "1", "2", "3", "4", "5"})
            controller->AddTrigger(trigger);
        engine::AnimatorControllerLayer& layer = controller->AddLayer();
        layer.AddState("Seated", Clip("Seated", 1.0f, true));
        layer.defaultState = "Seated";
        for (const char* sit : {"Sit", "Sit1", "Sit2", "Sit3"}) {
            layer.AddState(sit, Clip(sit, 2.0f, false));
            layer.AddAnyStateTransition(sit, {engine::AnimatorCondition::If(sit)});
            layer.AddExitTransition(sit, "Seated");
        }
        return std::shared_ptr<const engine::AnimatorController>(controller);
    }();
    return made;
}

std::shared_ptr<const engine::AnimatorController> FigureController() {
    static const std::shared_ptr<const engine::AnimatorController> made = [] {
        auto controller = std::make_shared<engine::AnimatorController>("CastleFigure");
        controller->AddBool("Idle", true);
        controller->AddBool("Move");
        controller->AddTrigger("Sit");
        engine::AnimatorControllerLayer& layer = controller->AddLayer();
        layer.AddState("Idle", Clip("Idle", 1.0f, true));
        layer.AddState("Move", Clip("Move", 0.6f, true));
        layer.AddState("Sit", Clip("Sit", 1.0f, true));
        layer.defaultState = "Idle";
        layer.AddTransition("Idle", "Move", {engine::AnimatorCondition::If("Move")});
        layer.AddTransition("Move", "Idle", {engine::AnimatorCondition::If("Idle")});
        layer.AddAnyStateTransition("Sit", {engine::AnimatorCondition::If("Sit")});
        layer.AddTransition("Sit", "Idle", {engine::AnimatorCondition::If("Idle")});
        return std::shared_ptr<const engine::AnimatorController>(controller);
    }();
    return made;
}

// A castle hero: its wandering brain, navigation agent, model with colour variants, face sheet and
// name label; on layer 29 with the tag "HeroAI" so that a touch's ray finds it.
void BuildCastleHero(engine::GameObject& root, int32_t heroIdx) {
    root.tag = "HeroAI";
    root.layer = CastleManager::kHeroLayer;
    auto* body = root.AddComponent<engine::CapsuleCollider>();
    body->radius = 0.4f;
    body->height = 1.6f;
    body->center = Vector3(0.0f, 0.8f, 0.0f);
    auto* rigid = root.AddComponent<engine::Rigidbody>();
    rigid->isKinematic = true;
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->speed = 3.0f;
    agent->stoppingDistance = 0.5f;
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(HeroController());
    auto* materials = root.AddComponent<Hero_Material_Manager>();
    materials->hero_index = heroIdx;
    for (int32_t order = 0; order < 4; ++order) {
        materials->hero_materials.push_back(std::make_shared<engine::Material>(
            "CastleHero_" + std::to_string(heroIdx) + "_" + std::to_string(order)));
        materials->hero_face_materials.push_back(std::make_shared<engine::Material>(
            "CastleFace_" + std::to_string(heroIdx) + "_" + std::to_string(order)));
    }
    engine::GameObject* face = engine::GameObject::Create("Face", root.transform());
    auto* faceRenderer = face->AddComponent<engine::MeshRenderer>();
    faceRenderer->SetSharedMaterial(materials->hero_face_materials[0]);
    materials->face_mesh = faceRenderer;
    engine::GameObject* name = engine::GameObject::Create<engine::RectTransform>("Name", root.transform());
    name->transform()->SetLocalPosition(Vector3(0.0f, 2.1f, 0.0f));
    auto* ai = root.AddComponent<CastleHeroAI>();
    ai->heroIdx = heroIdx;
    ai->type = heroIdx % 2;
    ai->navMeshAgent = agent;
    ai->myAnimator = animator;
    ai->myFace = faceRenderer;
    ai->nameTR = name->transform();
    ai->nameText = name->AddComponent<engine::Text>();
    ai->chroma_manager = materials;
}

void RegisterCastleTemplates() {
    for (int32_t h = 0; h < kHeroCount; ++h) {
        engine::RegisterTemplate("TarnhallCastle/" + std::to_string(h),
                                 [h](engine::GameObject& root) { BuildCastleHero(root, h); });
        for (int32_t order = 1; order <= kMostSkinsOfAHero; ++order)
            engine::RegisterTemplate("TarnhallCastle/" + std::to_string(h) + "." + std::to_string(order),
                                     [h](engine::GameObject& root) { BuildCastleHero(root, h); });
    }

    engine::RegisterTemplate("TarnhallCastle/Panel/Speech Bubble", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(420.0f, 160.0f));
        auto* bubble = root.AddComponent<HeroSpeechBubble>();
        bubble->canvasGroup = root.AddComponent<engine::CanvasGroup>();
        bubble->textRect = Rect(&root);
        bubble->bubbleImage = root.AddComponent<engine::Image>();
        bubble->heroImage = Part<engine::Image>("Portrait", root.transform());
        bubble->text = Label("Ment", root.transform());
        root.SetActive(false);
    });
    engine::RegisterTemplate("TarnhallCastle/Panel/Hero Special Mark", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto* mark = root.AddComponent<CastleHeroSpecialMark>();
        mark->mark_rect = Rect(&root);
        ButtonOn(&root, [ref = engine::Ref<CastleHeroSpecialMark>(mark)] {
            if (ref) ref->Start_Special();
        });
    });
    for (const bool small : {true, false}) {
        engine::RegisterTemplate(
            small ? "TarnhallCastle/Panel/Mini Map Mark" : "TarnhallCastle/Panel/Map Mark",
            [small](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>();
                auto* mark = root.AddComponent<CastleMiniMapMark>();
                mark->isMiniMap = small;
                mark->myRectTransfom = Rect(&root);
                engine::GameObject* portrait = Node("Portrait", root.transform());
                mark->heroImage = portrait->AddComponent<engine::Image>();
                mark->markGameObject = {portrait, Node("Exclamation", root.transform())};
                root.SetActive(false);
            });
    }
    engine::RegisterTemplate("TarnhallCastle/Panel/Interact Slot", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(200.0f, 160.0f));
        auto* slot = root.AddComponent<CastleHeroInteractSlot>();
        slot->heroImage = Part<engine::Image>("Portrait", root.transform());
        Rect(slot->heroImage->gameObject())->SetAnchoredPosition(Vector2(0.0f, 22.0f));
        Rect(slot->heroImage->gameObject())->SetSizeDelta(Vector2(100.0f, 100.0f));
        slot->heroImage->raycastTarget = false;
        engine::GameObject* name = Node("Name", root.transform());
        Rect(name)->SetAnchoredPosition(Vector2(0.0f, -55.0f));
        Rect(name)->SetSizeDelta(Vector2(200.0f, 44.0f));
        slot->nameText = name->AddComponent<engine::Text>();
        slot->nameText->fontSize = 26;
        slot->nameText->alignment = engine::TextAnchor::MiddleCenter;
        slot->nameText->raycastTarget = false;
        root.AddComponent<engine::Image>()->color = engine::Color(0.22f, 0.26f, 0.36f, 1.0f);
        slot->redMark = Node("Red Mark", root.transform());
        ButtonOn(&root, [ref = engine::Ref<CastleHeroInteractSlot>(slot)] {
            if (ref) ref->TouchSlot();
        });
        TintBareImages(root.transform());
    });

    // The portraits' skeletal data, with the faces the dialogues play.
    for (const auto& [prefix, count] : {std::pair<const char*, int32_t>{"Hero_Spine_", kHeroCount},
                                        std::pair<const char*, int32_t>{"Skin_Spine_", kSkinCount}}) {
        for (int32_t k = 0; k < count; ++k) {
            const std::string name = prefix + std::to_string(k);
            engine::Resources::Register<engine::SkeletonDataAsset>(name, PortraitData(name));
        }
    }

    // The touch lines' voices: five lines per hero and one per skin.
    for (int32_t h = 0; h < kHeroCount; ++h)
        for (int32_t m = 0; m < kTouchLines; ++m) {
            const std::string path =
                "Voice/Hero_Spine_Touch_Ment/" + std::to_string(h) + "/" + std::to_string(m);
            engine::Resources::Register<engine::AudioClip>(path,
                                                           engine::AudioClip::Create(path, kVoiceLength));
        }
    for (int32_t k = 0; k < kSkinCount; ++k) {
        const std::string path = "Voice/Hero_SkinSpine_Touch_Ment/" + std::to_string(k) + "/0";
        engine::Resources::Register<engine::AudioClip>(path, engine::AudioClip::Create(path, kVoiceLength));
    }
}

// ---- the world ----

struct RoomFloor {
    Vector3 center;
    Vector2 size;
};
// Room 0 around the origin, room 1 around z = 199, room 2 around z = 400, each as large as the maps draw
// it (the minimap's scale reaches the walls at 25, 12.5 by 11 and 10 by 15 units from the room's centre).
// The camera pivot keeps to its bounds inside each room; with the camera's distance that leaves every
// point of the floor, the walls' foot included, on the screen, so the figure never walks out of view.
constexpr std::array<RoomFloor, 3> kFloors{RoomFloor{Vector3(0.0f, 0.0f, 0.0f), Vector2(50.0f, 50.0f)},
                                           RoomFloor{Vector3(0.0f, 0.0f, 199.0f), Vector2(25.0f, 22.0f)},
                                           RoomFloor{Vector3(0.0f, 0.0f, 400.0f), Vector2(20.0f, 30.0f)}};

// A room's floor on the full map: the full map places a world point (x, z) of room 0 at
// (x / 25 * 225, z / 25 * 225), of room 1 at (x / 12.5 * 100, (z - 199) / 11 * 100) and of room 2 at
// (x / 10 * 95, (z - 400) / 15 * 155); the floor's corners go through the same mapping.
struct FullMapArea {
    Vector2 center;
    Vector2 size;
};
FullMapArea FullMapAreaOf(size_t room) {
    const RoomFloor& floor = kFloors[room];
    const auto at = [room](float x, float z) {
        if (room == 0) return Vector2(x / 25.0f * 225.0f, z / 25.0f * 225.0f);
        if (room == 1) return Vector2(x / 12.5f * 100.0f, (z - 199.0f) / 11.0f * 100.0f);
        return Vector2(x / 10.0f * 95.0f, (z - 400.0f) / 15.0f * 155.0f);
    };
    const Vector2 low = at(floor.center.x - floor.size.x / 2.0f, floor.center.z - floor.size.y / 2.0f);
    const Vector2 high = at(floor.center.x + floor.size.x / 2.0f, floor.center.z + floor.size.y / 2.0f);
    return FullMapArea{(low + high) * 0.5f, high - low};
}

// How far the grounds reach past a room's floor, and the layer rays pass through.
constexpr float kGroundsMargin = 60.0f;
constexpr int32_t kIgnoreRaycastLayer = 2;

void BuildRooms(engine::Transform* world) {
    engine::NavMeshBuildInput input;
    for (size_t r = 0; r < kFloors.size(); ++r) {
        engine::GameObject* floor = engine::GameObject::Create("Room " + std::to_string(r), world);
        floor->transform()->SetPosition(kFloors[r].center + Vector3(0.0f, -0.05f, 0.0f));
        floor->AddComponent<engine::BoxCollider>()->size =
            Vector3(kFloors[r].size.x, 0.1f, kFloors[r].size.y);
        input.AddBox(kFloors[r].center + Vector3(0.0f, -0.05f, 0.0f),
                     Vector3(kFloors[r].size.x, 0.1f, kFloors[r].size.y), engine::Quaternion::identity, true);
        // The grounds around the room, so that the view past its edge shows land rather than a void: a
        // ground just under the room's floor, out of the rays' reach and of the navigation, where nobody
        // walks.
        engine::GameObject* grounds =
            engine::GameObject::Create("Room " + std::to_string(r) + " Grounds", world);
        grounds->layer = kIgnoreRaycastLayer;
        grounds->transform()->SetPosition(kFloors[r].center + Vector3(0.0f, -0.2f, 0.0f));
        grounds->AddComponent<engine::BoxCollider>()->size = Vector3(
            kFloors[r].size.x + 2.0f * kGroundsMargin, 0.1f, kFloors[r].size.y + 2.0f * kGroundsMargin);
    }
    engine::NavMesh::Build(input);
}

CastleChairInfo MakeChair(engine::Transform* parent, const std::string& name, Vector3 at, float yaw,
                          bool onlyPlayer) {
    engine::GameObject* chair = engine::GameObject::Create(name, parent);
    chair->transform()->SetPosition(at);
    CastleChairInfo info;
    info.chairPos = chair->transform();
    info.chairRot = Vector3(0.0f, yaw, 0.0f);
    info.isOnlyPlayer = onlyPlayer;
    return info;
}

void BuildChairs(engine::Transform* world, CastleManager& castle) {
    engine::Transform* chairs = engine::GameObject::Create("Chairs", world)->transform();
    // Room 0: two benches of three along the hall's sides, facing inwards.
    for (int32_t k = 0; k < 6; ++k) {
        const float side = k < 3 ? -1.0f : 1.0f;
        castle.chairInfosRoom0.push_back(
            MakeChair(chairs, "Hall Chair " + std::to_string(k),
                      Vector3(side * 18.0f, 0.0f, -12.0f + 8.0f * static_cast<float>(k % 3)),
                      side < 0.0f ? 90.0f : 270.0f, false));
    }
    // Room 2: the library's reading chairs, two rows of four.
    for (int32_t k = 0; k < 8; ++k) {
        const float side = k < 4 ? -1.0f : 1.0f;
        castle.chairInfosRoom2.push_back(
            MakeChair(chairs, "Library Chair " + std::to_string(k),
                      Vector3(side * 3.0f, 0.0f, 392.0f + 5.0f * static_cast<float>(k % 4)),
                      side < 0.0f ? 90.0f : 270.0f, false));
    }
    // The throne on the dais (the special seat) and a bench of the hall; two seats of room 1.
    castle.playerChairInfosRoom0.push_back(
        MakeChair(chairs, "Throne", Vector3(0.0f, 0.0f, 22.0f), 180.0f, true));
    castle.playerChairInfosRoom0.push_back(
        MakeChair(chairs, "Hall Bench", Vector3(10.0f, 0.0f, -22.0f), 0.0f, true));
    castle.playerChairInfosRoom1.push_back(
        MakeChair(chairs, "Garden Bench 0", Vector3(-6.0f, 0.0f, 203.0f), 180.0f, true));
    castle.playerChairInfosRoom1.push_back(
        MakeChair(chairs, "Garden Bench 1", Vector3(6.0f, 0.0f, 203.0f), 180.0f, true));
}

void BuildDoorway(engine::Transform* world, const std::string& name, Vector3 at, int32_t room) {
    engine::GameObject* door = engine::GameObject::Create(name, world);
    door->transform()->SetPosition(at);
    auto* trigger = door->AddComponent<engine::BoxCollider>();
    trigger->size = Vector3(4.0f, 3.0f, 1.0f);
    trigger->isTrigger = true;
    door->AddComponent<CastlePotal>()->roomIdx = room;
}

CastleUserController* BuildFigure(engine::Transform* world) {
    engine::GameObject* figure = engine::GameObject::Create("Tarnhall", world);
    figure->tag = "Player";
    figure->transform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));
    auto* body = figure->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    auto* collider = figure->AddComponent<engine::CapsuleCollider>();
    collider->radius = 0.4f;
    collider->height = 1.6f;
    collider->center = Vector3(0.0f, 0.8f, 0.0f);
    engine::GameObject* model = engine::GameObject::Create("Model", figure->transform());
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(FigureController());
    model->AddComponent<CastlePlayerAniEvent>();
    auto* ik = model->AddComponent<IKContoller>();
    ik->animator = animator;
    engine::GameObject* dust = engine::GameObject::Create("Dust", figure->transform());
    auto* particles = dust->AddComponent<engine::ParticleSystem>();
    auto* controller = figure->AddComponent<CastleUserController>();
    controller->myAnimator = animator;
    controller->tarnHallTF = model->transform();
    controller->tarnHallRB = body;
    controller->myCollider = collider;
    controller->playerMoveParticle = particles;
    // The figure keeps to its room's floor, its body's width inside the walls.
    constexpr float kBodyRadius = 0.4f;
    for (const RoomFloor& floor : kFloors) {
        const float halfX = floor.size.x / 2.0f - kBodyRadius;
        const float halfZ = floor.size.y / 2.0f - kBodyRadius;
        controller->walkAreas.push_back(
            {floor.center.x - halfX, floor.center.x + halfX, floor.center.z - halfZ, floor.center.z + halfZ});
    }
    particles->emission()->rateOverTime = 0.0f;
    return controller;
}

// ---- the interface ----

void BuildMaps(engine::Transform* ui, CastleManager& castle, CastleMiniMap& map) {
    engine::GameObject* mini = Node("Mini Map", ui);
    Rect(mini)->SetAnchoredPosition(Vector2(380.0f, 700.0f));
    Rect(mini)->SetSizeDelta(Vector2(260.0f, 260.0f));
    map.miniMap = mini;
    // The room's picture scrolls under the frame to keep the figure at its centre: only the frame shows it,
    // or it would lie over the castle's buttons.
    mini->AddComponent<engine::RectMask2D>();
    engine::GameObject* content = Node("Map Content", mini->transform());
    map.mapParent = Rect(content);
    map.miniMapImage = content->AddComponent<engine::Image>();
    for (size_t r = 0; r < 3; ++r)
        map.miniMapSprites[r] = engine::Sprite::Create("castle_room_" + std::to_string(r), 600.0f, 600.0f);
    // The figure on both maps: a green mark like the figure itself.
    const auto figureMark = [](engine::GameObject* mark) {
        Rect(mark)->SetSizeDelta(Vector2(40.0f, 40.0f));
        Paint(mark, engine::Color(0.2f, 0.8f, 0.3f, 1.0f));
        return Rect(mark);
    };
    map.playerMarkImage = figureMark(Node("Player Arrow", mini->transform()));
    map.detailRedHighlight = Node("Red Highlight", mini->transform());
    map.detailRedHighlight->SetActive(false);
    map.miniMapMarkPrefab = engine::Resources::LoadPrefab("TarnhallCastle/Panel/Mini Map Mark");
    map.markPerfab = engine::Resources::LoadPrefab("TarnhallCastle/Panel/Map Mark");
    const engine::Ref<CastleMiniMap> ref(&map);
    ButtonOn(mini, [ref] {
        if (ref) ref->OpenMap();
    });

    PopupFade* full = MakePopup("Castle Map", ui, 1);
    Rect(full->gameObject())->SetSizeDelta(Vector2(1000.0f, 1600.0f));
    map.castleMap = full;
    const std::array<Vector2, 3> panels{Vector2(0.0f, 300.0f), Vector2(-250.0f, -450.0f),
                                        Vector2(250.0f, -450.0f)};
    std::array<engine::RectTransform*, 3> figures{};
    for (size_t r = 0; r < 3; ++r) {
        engine::GameObject* panel = Node("Room " + std::to_string(r), full->transform());
        Rect(panel)->SetAnchoredPosition(panels[r]);
        map.mapParents[r] = panel->transform();
        // The room's floor under its marks, at the scale the marks are placed at, so that the map shows
        // where in which room each hero and the figure stand.
        engine::GameObject* floor = Node("Floor", panel->transform());
        const FullMapArea area = FullMapAreaOf(r);
        Rect(floor)->SetAnchoredPosition(area.center);
        Rect(floor)->SetSizeDelta(area.size);
        Paint(floor, engine::Color(0.28f, 0.24f, 0.2f, 1.0f));
        figures[r] = figureMark(Node("Player Mark", panel->transform()));
    }
    map.playerMarkImage0 = figures[0];
    map.playerMarkImage1 = figures[1];
    map.playerMarkImage2 = figures[2];
    // As wide as a one-word label reads at its smallest size ("Schließen").
    MakeButton("Close", full->transform(), Vector2(390.0f, 720.0f), Vector2(200.0f, 120.0f), [ref] {
        if (ref) ref->CloseMap();
    });
    castle.castleMiniMap = &map;
    auto atlas = std::make_shared<engine::SpriteAtlas>("CastleMapHeroes");
    for (int32_t h = 0; h < kHeroCount; ++h) {
        atlas->Add(engine::Sprite::Create(std::to_string(h), 64.0f, 64.0f, kCastleMapHeroesTexture));
        for (int32_t order = 1; order <= kMostSkinsOfAHero; ++order)
            atlas->Add(engine::Sprite::Create(std::to_string(h) + "_" + std::to_string(order), 64.0f, 64.0f,
                                              kCastleMapHeroesTexture));
    }
    castle.mapHeroAtlas = atlas;
}

void BuildClickMark(engine::Transform* ui, CastleManager& castle) {
    PopupFade* panel = MakePopup("Hero Click Mark", ui, 2);
    Rect(panel->gameObject())->SetSizeDelta(Vector2(360.0f, 140.0f));
    // The mark's card takes the taps beside its button: a tap on the hero's name would otherwise reach
    // the touch area under it and turn the camera or pick what stands behind the mark.
    Paint(panel->gameObject(), engine::Color(0.13f, 0.15f, 0.21f, 0.92f))->raycastTarget = true;
    auto* mark = panel->gameObject()->AddComponent<CastleHeroClickMark>();
    mark->myPanel = panel;
    mark->myRectT = Rect(panel->gameObject());
    mark->heroNameText = Label("Name", panel->transform());
    const engine::Ref<CastleHeroClickMark> ref(mark);
    mark->myButton =
        MakeButton("Story Button", panel->transform(), Vector2(0.0f, -40.0f), Vector2(300.0f, 60.0f), [ref] {
            if (ref) ref->TouchReplaySpecialButton();
        });
    mark->myButton->interactable = false;
    castle.heroClickMark = mark;
}

// Shows `hint` only while `control` takes no press (what to do to make it work).
class ShownWhileOff : public engine::Behaviour {
public:
    engine::Ref<engine::Button> control;
    engine::Ref<engine::GameObject> hint;

protected:
    void LateUpdate() override {
        if (control && hint && hint->activeSelf() == control->interactable)
            hint->SetActive(!control->interactable);
    }
};

void BuildInteractList(engine::Transform* ui, CastleManager& castle) {
    engine::GameObject* panel = Node("Hero Interact List", ui);
    // Down the left side under the screens' buttons, wide enough for a hero's name under its portrait.
    // Its top stays put and it unfolds downwards, its fold button under its foot.
    Rect(panel)->SetPivot(Vector2(0.5f, 1.0f));
    Rect(panel)->SetAnchoredPosition(Vector2(-425.0f, 310.0f));
    Rect(panel)->SetSizeDelta(
        Vector2(CastleHeroInteractManager::kWidth, CastleHeroInteractManager::kFoldedHeight));
    auto* list = panel->AddComponent<CastleHeroInteractManager>();
    list->myRectTransform = Rect(panel);
    engine::GameObject* slots = Node("Slots", panel->transform());
    Rect(slots)->SetAnchorMin(Vector2(0.0f, 0.0f));
    Rect(slots)->SetAnchorMax(Vector2(1.0f, 1.0f));
    Rect(slots)->SetSizeDelta(Vector2::zero);
    Column(slots, 10.0f);
    // Folded, the slots below the list's foot are cut off there, not drawn under its fold button.
    slots->AddComponent<engine::RectMask2D>();
    list->slotParent = slots->transform();
    list->slotPrefab = engine::Resources::LoadPrefab("TarnhallCastle/Panel/Interact Slot");
    const engine::Ref<CastleHeroInteractManager> ref(list);
    engine::Button* toggle =
        MakeButton("Toggle", panel->transform(), Vector2(0.0f, -50.0f), Vector2(200.0f, 80.0f), [ref] {
            if (ref) ref->TouchToggleButton();
        });
    Rect(toggle->gameObject())->SetAnchorMin(Vector2(0.5f, 0.0f));
    Rect(toggle->gameObject())->SetAnchorMax(Vector2(0.5f, 0.0f));
    list->toggleButtonRectT = Rect(toggle->gameObject());
    castle.heroInteractManager = list;
}

CastleHeroSpecialManager* BuildSpecialDialogue(engine::Transform* ui, CastleManager& castle) {
    PopupFade* panel = MakePopup("Hero Special Panel", ui);
    Rect(panel->gameObject())->SetSizeDelta(Vector2(1080.0f, 1920.0f));
    auto* special = panel->gameObject()->AddComponent<CastleHeroSpecialManager>();
    special->myPanel = panel;
    // The castle stays seen, dimmed, behind the dialogue.
    special->storyBackgroundImage = panel->gameObject()->AddComponent<engine::Image>();
    special->storyBackgroundImage->color = engine::Color(0.0f, 0.0f, 0.0f, 0.6f);
    special->heroSpine = Part<engine::SkeletonGraphic>("Hero Portrait", panel->transform());
    special->demonSpine = Part<engine::SkeletonGraphic>("Player Portrait", panel->transform());
    special->demonSpine->skeletonDataAsset = PortraitData("CastlePlayerPortrait");
    Put(special->demonSpine->gameObject(), Vector2(-260.0f, -60.0f), Vector2(520.0f, 760.0f));
    // The touch area over the whole screen leads the dialogue on; the box across its foot holds the
    // speaker's name and the line, and the mark at the box's corner shows once the line can be led on.
    engine::GameObject* input = Node("Story Input Panel", panel->transform());
    Rect(input)->SetSizeDelta(Vector2(1080.0f, 1920.0f));
    special->storyInputPanel = input;
    const engine::Ref<CastleHeroSpecialManager> ref(special);
    special->inputButton = ButtonOn(input, [ref] {
        if (ref) ref->Next_Ment();
    });
    input->GetComponent<engine::Image>()->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    auto* box = Part<engine::Image>("Dialogue Box", input->transform());
    box->color = engine::Color(0.03f, 0.04f, 0.07f, 0.95f);
    box->raycastTarget = false;
    Put(box->gameObject(), Vector2(0.0f, -600.0f), Vector2(1040.0f, 480.0f));
    special->nameText =
        PutText(Label("Name", input->transform()), Vector2(-160.0f, -430.0f), Vector2(640.0f, 80.0f), 44,
                engine::Color(0.95f, 0.75f, 0.25f, 1.0f), engine::TextAnchor::MiddleLeft);
    special->storyText =
        PutText(Label("Story", input->transform()), Vector2(0.0f, -640.0f), Vector2(960.0f, 320.0f), 40,
                engine::Color::white, engine::TextAnchor::UpperLeft);
    special->storyText->supportRichText = true;
    special->nextButton = Node("Next", input->transform());
    auto* next = special->nextButton->AddComponent<engine::Image>();
    next->color = engine::Color(0.95f, 0.75f, 0.25f, 1.0f);
    next->raycastTarget = false;
    Put(special->nextButton.get(), Vector2(470.0f, -790.0f), Vector2(40.0f, 40.0f));
    special->nextButton->SetActive(false);
    special->skipButton =
        MakeButton("Skip", panel->transform(), Vector2(410.0f, 880.0f), Vector2(220.0f, 80.0f), [ref] {
            if (ref) ref->TouchSkipButton();
        })->gameObject();
    special->audioSource =
        engine::GameObject::Create("Special Voice", panel->transform())->AddComponent<engine::AudioSource>();
    PopupFade* reward = MakePopup("Special Reward Panel", ui);
    special->rewardPanel = reward;
    // What the cleared step paid: the rubies' amount large under the window's title.
    PutText("Title", reward->transform(), TableText("UI_Rewards"), Vector2(0.0f, 520.0f),
            Vector2(700.0f, 90.0f), 46);
    special->rewardText = PutText(Label("Reward", reward->transform()), Vector2(0.0f, 120.0f),
                                  Vector2(600.0f, 140.0f), 72, engine::Color(0.95f, 0.75f, 0.25f, 1.0f));
    PutText("Currency", reward->transform(), TableText("Lobby_Shop_Tap_1"), Vector2(0.0f, 20.0f),
            Vector2(600.0f, 60.0f), 34);
    MakeButton("Ok", reward->transform(), Vector2(0.0f, -120.0f), Vector2(240.0f, 90.0f),
               [r = engine::Ref<PopupFade>(reward)] {
                   if (r) r->Close();
               });
    special->markPrefab = engine::Resources::LoadPrefab("TarnhallCastle/Panel/Hero Special Mark");
    special->markParent = Node("Hero Special Marks", ui)->transform();
    castle.castleHeroSpecialManager = special;
    return special;
}

void BuildStoryList(engine::Transform* ui, CastleManager& castle, CastleHeroSpecialManager& special) {
    engine::GameObject* root = Node("Hero Special Replay", ui);
    auto* replay = root->AddComponent<CastleReplaySpecialManager>();
    PopupFade* panel = MakePopup("Hero Special Replay Panel", ui);
    Rect(panel->gameObject())->SetSizeDelta(Vector2(1000.0f, 1500.0f));
    replay->replaySpecialPanle = panel;
    replay->castleHeroSpecialManager = &special;
    replay->heroSpine = Part<engine::SkeletonGraphic>("Hero Portrait", panel->transform());
    replay->backSprites = {engine::Sprite::Create("special_slot_step", 800.0f, 150.0f),
                           engine::Sprite::Create("special_slot_skin", 800.0f, 150.0f)};
    replay->conditionSprits = {engine::Sprite::Create("special_badge_recruit", 80.0f, 80.0f),
                               engine::Sprite::Create("special_badge_level", 80.0f, 80.0f),
                               engine::Sprite::Create("special_badge_skin", 80.0f, 80.0f)};
    for (int32_t k = 0; k < 5 + kMostSkinsOfAHero; ++k) {
        engine::GameObject* node = Node("Slot " + std::to_string(k), panel->transform());
        Rect(node)->SetAnchoredPosition(Vector2(0.0f, 560.0f - 150.0f * static_cast<float>(k)));
        Rect(node)->SetSizeDelta(Vector2(800.0f, 140.0f));
        auto* slot = node->AddComponent<CastleReplaySpecialSlot>();
        slot->backgroundImage = node->AddComponent<engine::Image>();
        slot->myButton = node->AddComponent<engine::Button>();
        slot->myButton->onClick.AddListener([ref = engine::Ref<CastleReplaySpecialSlot>(slot)] {
            if (ref) ref->TouchSlot();
        });
        // A row: the condition's badge and words at the left, the story's title filling the rest, the
        // lock or the red mark of the story open now at the right.
        slot->conditionImage = Part<engine::Image>("Badge", node->transform());
        slot->conditionImage->raycastTarget = false;
        Put(slot->conditionImage->gameObject(), Vector2(-345.0f, 0.0f), Vector2(80.0f, 80.0f));
        slot->conditionText = PutText(Label("Condition", node->transform()), Vector2(-170.0f, 0.0f),
                                      Vector2(250.0f, 124.0f), 28);
        slot->titleText =
            PutText(Label("Title", node->transform()), Vector2(140.0f, 0.0f), Vector2(360.0f, 124.0f), 30,
                    engine::Color::white, engine::TextAnchor::MiddleLeft);
        slot->lockImage = Node("Lock", node->transform());
        Paint(Put(slot->lockImage.get(), Vector2(360.0f, 0.0f), Vector2(44.0f, 56.0f)),
              engine::Color(0.55f, 0.57f, 0.62f, 1.0f));
        slot->redHighlight = Node("Red Highlight", node->transform());
        Paint(Put(slot->redHighlight.get(), Vector2(375.0f, 45.0f), Vector2(28.0f, 28.0f)),
              engine::Color(0.9f, 0.2f, 0.2f, 1.0f));
        node->SetActive(false);
        replay->slots.emplace_back(slot);
    }
    MakeButton("Close", panel->transform(), Vector2(390.0f, 700.0f), Vector2(200.0f, 120.0f),
               [p = engine::Ref<PopupFade>(panel)] {
                   if (p) p->FastClose();
               });
    castle.replaySpecialManager = replay;
}

void BuildControls(engine::Transform* ui, CastleManager& castle, CastleUserController& figure,
                   engine::Transform* camRig) {
    engine::GameObject* touch = Node("Touch Area", ui);
    Rect(touch)->SetSizeDelta(Vector2(1080.0f, 1920.0f));
    touch->AddComponent<engine::Image>()->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    touch->AddComponent<CastleTouchArea>();
    auto* rotator = touch->AddComponent<CastleCamRotator>();
    rotator->mainCam = camRig;
    castle.camRotator = rotator;

    engine::GameObject* stickArea = Node("Joystick Area", ui);
    Rect(stickArea)->SetAnchoredPosition(Vector2(0.0f, -700.0f));
    Rect(stickArea)->SetSizeDelta(Vector2(1080.0f, 500.0f));
    stickArea->AddComponent<engine::Image>()->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    engine::GameObject* stick = Node("Joystick", stickArea->transform());
    Rect(stick)->SetAnchoredPosition(Vector2(0.0f, 135.0f));
    engine::GameObject* background = Node("Background", stick->transform());
    Rect(background)->SetSizeDelta(Vector2(240.0f, 240.0f));
    engine::GameObject* handle = Node("Handle", background->transform());
    Rect(handle)->SetSizeDelta(Vector2(100.0f, 100.0f));
    engine::GameObject* guide = Node("Joystick Guide", stickArea->transform());
    // The stick measures its base when it wakes, once its parts are in place.
    stickArea->SetActive(false);
    auto* joystick = stickArea->AddComponent<CastleJoystick>();
    joystick->background = Rect(background);
    joystick->handle = Rect(handle);
    joystick->joystick = Rect(stick);
    joystick->joystickGuide = guide;
    joystick->camPivot = camRig;
    stick->SetActive(false);
    stickArea->SetActive(true);
    figure.joystick = joystick;

    const engine::Ref<CastleManager> ref(&castle);
    castle.interactButton =
        MakeButton("Interact Button", ui, Vector2(400.0f, -560.0f), Vector2(180.0f, 180.0f), [ref] {
            if (ref) ref->OnSpeechBubble();
        });
    castle.interactButton->interactable = false;
    // While no hero stands near enough, the greyed button says how to use it.
    engine::Text* hint =
        PutText(Label("Interact Hint", ui), Vector2(340.0f, -700.0f), Vector2(380.0f, 80.0f), 28);
    hint->text = TableText("Castle_Talk_Hint");
    auto* follow = castle.interactButton->gameObject()->AddComponent<ShownWhileOff>();
    follow->control = castle.interactButton;
    follow->hint = hint->gameObject();
    castle.sitButton = MakeButton("Sit Button", ui, Vector2(400.0f, -360.0f), Vector2(160.0f, 120.0f), [ref] {
                           if (ref) ref->SitPlayer();
                       })->gameObject();
    castle.sitButton->SetActive(false);
    castle.standButton =
        MakeButton("Stand Button", ui, Vector2(400.0f, -360.0f), Vector2(160.0f, 120.0f), [ref] {
            if (ref) ref->StandPlayer();
        })->gameObject();
    castle.standButton->SetActive(false);
    MakeButton("Exit Button", ui, Vector2(-440.0f, 860.0f), Vector2(160.0f, 120.0f), [ref] {
        if (ref) ref->ExitCastle();
    });
}

void BuildCastle() {
    engine::GameObject* canvas = engine::Canvas::CreateScreenCanvas("Canvas")->gameObject();
    engine::Transform* ui = canvas->transform();
    AddSceneServices(ui, true);
    engine::Transform* world = engine::GameObject::Create("World")->transform();
    BuildRooms(world);

    auto* sky = engine::GameObject::Create("Sky Box")->AddComponent<CastleSkyBoxManager>();
    sky->skyBoxMaterial = {std::make_shared<engine::Material>("CastleSkyDay"),
                           std::make_shared<engine::Material>("CastleSkyDusk")};
    sky->fogColors = {engine::Color(0.75f, 0.82f, 0.9f, 1.0f), engine::Color(0.85f, 0.6f, 0.5f, 1.0f)};

    // The manager wakes once its references are in place, at the end of the build.
    engine::GameObject* root = engine::GameObject::Create("CastleManager");
    root->SetActive(false);
    auto* castle = root->AddComponent<CastleManager>();
    BuildChairs(world, *castle);
    castle->roomMovePlayerPositions = {Vector3(0.0f, 0.0f, 192.0f), Vector3(-6.0f, 0.0f, 400.0f)};
    castle->roomReturnPlayerPositions = {Vector3(0.0f, 0.0f, -20.0f), Vector3(20.0f, 0.0f, 0.0f)};
    // Each doorway at its room's wall, where the figure walking to that wall steps into it.
    BuildDoorway(world, "Door To Garden", Vector3(0.0f, 1.5f, -24.5f), 1);
    BuildDoorway(world, "Door To Library", Vector3(24.5f, 1.5f, 0.0f), 2);
    BuildDoorway(world, "Garden Door Back", Vector3(0.0f, 1.5f, 188.5f), 0);
    BuildDoorway(world, "Library Door Back", Vector3(-9.5f, 1.5f, 400.0f), 0);
    castle->sitAnimator = SitController();

    CastleUserController* figure = BuildFigure(world);
    engine::GameObject* pivot = engine::GameObject::Create("Cam Pivot");
    engine::GameObject* rig = engine::GameObject::Create("Cam Rig", pivot->transform());
    engine::GameObject* camera = engine::GameObject::Create("Main Camera", rig->transform());
    camera->tag = "MainCamera";
    camera->transform()->SetLocalPosition(Vector3(0.0f, 22.0f, -22.0f));
    camera->transform()->SetLocalEulerAngles(Vector3(45.0f, 0.0f, 0.0f));
    castle->mainCam = camera->AddComponent<engine::Camera>();
    camera->AddComponent<Cam>();
    auto* follow = pivot->AddComponent<CastleFollowCam>();
    follow->target = figure->transform();
    follow->camPivot = pivot->transform();
    castle->followCam = follow;

    castle->canvas = Rect(canvas);
    // The castle's own 2D layer: its controls, maps, lists and marks, hidden as a whole while the
    // collection's 3D preview or a chapter replay is up.
    engine::GameObject* layer2D = Node("Castle 2D Layer", ui);
    Rect(layer2D)->SetSizeDelta(Vector2(1080.0f, 1920.0f));
    engine::Transform* layer = layer2D->transform();
    auto* map = Node("Castle Mini Map", layer)->AddComponent<CastleMiniMap>();
    BuildMaps(layer, *castle, *map);
    figure->castleMiniMap = map;
    BuildControls(layer, *castle, *figure, rig->transform());
    // The minimap is a control over the touch and stick areas, which would take its taps.
    map->miniMap->transform()->SetAsLastSibling();
    castle->speechBubblePrefab = engine::Resources::LoadPrefab("TarnhallCastle/Panel/Speech Bubble");
    castle->speechBubbleParent = Node("Speech Bubbles", layer)->transform();
    BuildClickMark(layer, *castle);
    BuildInteractList(layer, *castle);
    CastleHeroSpecialManager* special = BuildSpecialDialogue(ui, *castle);
    map->heroSpecialManager = special;
    BuildStoryList(ui, *castle, *special);
    castle->heroSpeechAudioSource =
        engine::GameObject::Create("Hero Voice")->AddComponent<engine::AudioSource>();
    engine::GameObject* fade = Node("Room Fade", ui);
    Rect(fade)->SetSizeDelta(Vector2(1080.0f, 1920.0f));
    castle->fadeImage = fade->AddComponent<engine::Image>();
    castle->fadeImage->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    fade->SetActive(false);

    // The castle's screens and their buttons on the 2D layer.
    BuildCastleScreens(ui, layer2D);
    // The popups and the fade draw over the touch and stick areas.
    fade->transform()->SetAsLastSibling();
    // The full map lies over the 2D layer's buttons and stick; it and the story list are modal, as the
    // dressed popups (the notices, the special story's reward) are: a tap beside their buttons reaches
    // nothing under them. The small mark over a touched hero stays a mark, not a window.
    map->castleMap->transform()->SetAsLastSibling();
    for (PopupFade* window : {map->castleMap.get(), castle->replaySpecialManager->replaySpecialPanle.get()}) {
        MakeModal(*window->gameObject());
        LayOutWindow(*window->gameObject());
    }
    LayOutPage(castle->heroClickMark->gameObject(), Vector2(360.0f, 140.0f));
    DressPopups(ui, fade->transform());
    LabelControls(ui);
    TintBareImages(ui);
    root->SetActive(true);
}

}  // namespace

void RegisterCastleScene() {
    RegisterCastleTemplates();
    RegisterCastleScreenTemplates();
    engine::RegisterScene("TarnhallCastle", [] { BuildCastle(); });
}

}  // namespace content::scenes
