#include "content/dungeon/dungeon_content.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/enemies/projectile_templates.h"
#include "content/enemies/roster_parts.h"
#include "content/scenes/sprite_captions.h"
#include "content/stage/chapter_arena.h"
#include "content/stage/panel_parts.h"
#include "content/stage/room_description.h"
#include "content/stage/stage_templates.h"
#include "engine/animation/animation_clip_info.h"
#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_obstacle_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/material.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/stage/camera/follow_cam.h"
#include "game/stage/objects/final_stage_manager.h"
#include "game/story/dungeon/double_raycast.h"
#include "game/story/dungeon/dungeon_game_manager.h"
#include "game/story/dungeon/dungeon_map.h"
#include "game/story/dungeon/dungeon_pig_boss.h"
#include "game/story/dungeon/dungeon_random_box.h"
#include "game/story/dungeon/hero_mesh_manager.h"
#include "game/story/dungeon/sub_story_manager.h"

namespace content::dungeon {

namespace {

using engine::AnimatorCondition;
using engine::GameObject;
using engine::Vector3;

engine::GameObject* UiNode(const std::string& name, engine::Transform* parent, bool active = true) {
    GameObject* made = GameObject::Create<engine::RectTransform>(name, parent);
    made->SetActive(active);
    return made;
}

engine::Button* UiButton(const std::string& name, engine::Transform* parent, std::function<void()> action) {
    GameObject* made = UiNode(name, parent);
    made->AddComponent<engine::Image>();
    auto* button = made->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(action));
    return button;
}

// The pig boss's timeline: an idle loop and one clip per pattern trigger, each calling its action and then
// the end of the attack.
std::shared_ptr<const engine::AnimatorController> PigBossAnimator() {
    static const std::shared_ptr<const engine::AnimatorController> made = [] {
        auto controller = std::make_shared<engine::AnimatorController>("DungeonPigBoss");
        controller->AddBool("Idle", true).AddTrigger("Die");
        const std::pair<const char*, const char*> patterns[] = {{"Bounce", "BounceAttack"},
                                                                {"Slash", "SlashAttack"},
                                                                {"Poision", "PoisonBulletAttack"},
                                                                {"Slash2", "SlashAttack2"},
                                                                {"Summon", "SummonEnemy"}};
        for (const auto& [trigger, action] : patterns) controller->AddTrigger(trigger);
        engine::AnimatorControllerLayer& layer = controller->AddLayer();
        layer.AddState("Idle", std::make_shared<engine::AnimationClipInfo>("Idle", 1.0f, true));
        for (const auto& [trigger, action] : patterns) {
            auto clip = std::make_shared<engine::AnimationClipInfo>(trigger, 1.0f, false);
            clip->AddEvent(0.45f, action);
            clip->AddEvent(0.9f, "EndAttackAni");
            layer.AddState(trigger, clip);
            layer.AddAnyStateTransition(trigger, {AnimatorCondition::If(trigger)});
            layer.AddExitTransition(trigger, "Idle");
        }
        layer.AddState("Die", std::make_shared<engine::AnimationClipInfo>("Die", 0.35f, false));
        layer.AddAnyStateTransition("Die", {AnimatorCondition::If("Die")});
        return controller;
    }();
    return made;
}

void BuildPigBoss(GameObject& root) {
    using namespace content::enemies::parts;
    Numbers n = BossNumbers(901);
    n.attackRange = 30.0f;
    n.attackSpeed = 1.5f;
    n.hp = 100000;
    n.damage = 500;
    const Body b = MakeBody<DungeonPigBossStatus>(root, n, Motion::Rooted, PigBossAnimator(), 0.9f);
    auto* c = Wire<DungeonPigBossController>(root, b);
    c->spawnPos = Point(root, "SpawnPos", Vector3(0.0f, 1.0f, 1.0f));
    for (size_t i = 0; i < c->slashSpawnPos.size(); ++i)
        c->slashSpawnPos[i] = Point(root, "SlashPos" + std::to_string(i), Vector3(0.0f, 1.0f, 1.0f),
                                    -30.0f + 30.0f * static_cast<float>(i));
    for (size_t i = 0; i < c->slash2SpawnPos.size(); ++i)
        c->slash2SpawnPos[i] = Point(root, "Slash2Pos" + std::to_string(i), Vector3(0.0f, 1.0f, 1.0f),
                                     -60.0f + 30.0f * static_cast<float>(i));
    for (size_t i = 0; i < c->summonEffects.size(); ++i) {
        GameObject* point = GameObject::Create("SummonPoint" + std::to_string(i), root.transform());
        point->transform()->SetLocalPosition(Vector3(i == 0 ? -3.0f : 3.0f, 0.0f, 2.0f));
        c->summonEffects[i] = point;
    }
    c->bounceBulletPrefab = engine::Resources::LoadPrefab("Dungeon/Pig Bounce Bullet");
    c->slashBulletPrefab = engine::Resources::LoadPrefab("Enemy/Bullet/TempBullet");
    c->poisonBulletPrefab = engine::Resources::LoadPrefab("Enemy/Bullet/Bomb");
    // The pigs of the second chapter's roster.
    c->summonPrefab = engine::Resources::LoadPrefab("Stage/Enemy/15");
}

// A room of the boss node: the arena floor of the first chapter's boss rooms and its boss.
void BossNodeRoom(GameObject& root, void (*build)(GameObject&)) {
    auto* info = root.AddComponent<StageInfo>();
    info->size = 1;
    const content::stage::RoomDescription& room = content::stage::BossRoom(0, 0);
    content::stage::BuildRoomGeometry(room, root);
    GameObject* boss = GameObject::Create("Boss", root.transform());
    boss->transform()->SetLocalPosition(room.spawnGrid[12]);
    build(*boss);
    for (EnemyStatus* enemy : boss->GetComponentsInChildren<EnemyStatus>(true)) info->AddEnemy(enemy);
    info->livingEnemyCount = static_cast<int32_t>(info->enemyList.size());
}

void BuildSecondBoss(GameObject& root) {
    using namespace content::enemies::parts;
    Numbers n = BossNumbers(902);
    n.hp = 60000;
    n.damage = 600;
    const Body b = MakeBody<EnemyStatus>(root, n, Motion::Rooted, PigBossAnimator(), 0.9f);
    Wire<EnemyController>(root, b);
}

void BuildBounceBullet(GameObject& root) {
    root.layer = content::enemies::kEnemyBulletLayer;
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* sphere = root.AddComponent<engine::SphereCollider>();
    sphere->radius = 0.5f;
    sphere->isTrigger = true;
    auto* bomb = root.AddComponent<PigBossBounceBullet>();
    bomb->rigidbody = body;
    bomb->eff_bullet = GameObject::Create("Look", root.transform());
    GameObject* mark = GameObject::Create("WarningMark");
    mark->SetActive(false);
    mark->transform()->SetParent(root.transform(), true);
    bomb->warningMark = mark;
}

// A UI node placed at `at` (from its parent's centre) with `size`.
GameObject* PlacedNode(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                       engine::Vector2 size, bool active = true) {
    GameObject* made = UiNode(name, parent, active);
    auto* rect = made->GetComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return made;
}

// A dialogue text read at a phone's size; it takes no taps.
engine::Text* DialogueText(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                           engine::Vector2 size, engine::TextAnchor alignment) {
    auto* text = PlacedNode(name, parent, at, size)->AddComponent<engine::Text>();
    text->fontSize = 44;
    text->color = engine::Color::white;
    text->alignment = alignment;
    text->raycastTarget = false;
    return text;
}

// The dungeon's story panel: the backdrop, the touch area over the whole screen that leads the lines on
// (unseen, but taking the touches), the dialogue box with the speaker and the line, the next mark, the
// skip, the mark over the hero and the boss's picture.
void BuildSubStoryPanel(GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(1080.0f, 1920.0f));
    auto* story = root.AddComponent<SubStoryManager>();
    GameObject* background = PlacedNode("StoryBackground", root.transform(), engine::Vector2(0.0f, 0.0f),
                                        engine::Vector2(1080.0f, 1920.0f));
    story->storyBackgroundImage = background->AddComponent<engine::Image>();
    story->storyBackgroundImage->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    story->storyBackgroundImage->raycastTarget = false;
    GameObject* npc = PlacedNode("BossPicture", root.transform(), engine::Vector2(0.0f, 200.0f),
                                 engine::Vector2(600.0f, 600.0f), false);
    story->npcObject = npc;
    story->npcImage = npc->AddComponent<engine::Image>();
    story->npcImage->raycastTarget = false;
    story->npcRT = dynamic_cast<engine::RectTransform*>(npc->transform());
    story->chapterFinalBossSprites = {std::make_shared<engine::Sprite>()};
    GameObject* input = PlacedNode("StoryInputPanel", root.transform(), engine::Vector2(0.0f, 0.0f),
                                   engine::Vector2(1080.0f, 1920.0f), false);
    story->storyInputPanel = input;
    engine::Ref<SubStoryManager> self(story);
    story->inputButton = UiButton("InputButton", input->transform(), [self] {
        if (self) self->TouchInputPanel();
    });
    story->inputButton->GetComponent<engine::RectTransform>()->SetSizeDelta(
        engine::Vector2(1080.0f, 1920.0f));
    story->inputButton->GetComponent<engine::Image>()->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    auto* box = PlacedNode("DialogueBox", input->transform(), engine::Vector2(0.0f, -600.0f),
                           engine::Vector2(1020.0f, 500.0f))
                    ->AddComponent<engine::Image>();
    box->color = engine::Color(0.08f, 0.09f, 0.13f, 0.92f);
    box->raycastTarget = false;
    story->nameText = DialogueText("NameText", input->transform(), engine::Vector2(-240.0f, -410.0f),
                                   engine::Vector2(500.0f, 80.0f), engine::TextAnchor::MiddleLeft);
    story->nameText->color = engine::Color(1.0f, 0.85f, 0.45f, 1.0f);
    story->nameText_JP = DialogueText("NameText_JP", input->transform(), engine::Vector2(-240.0f, -410.0f),
                                      engine::Vector2(500.0f, 80.0f), engine::TextAnchor::MiddleLeft);
    story->storyText = DialogueText("StoryText", input->transform(), engine::Vector2(0.0f, -630.0f),
                                    engine::Vector2(940.0f, 320.0f), engine::TextAnchor::UpperLeft);
    GameObject* next = PlacedNode("NextMark", input->transform(), engine::Vector2(440.0f, -800.0f),
                                  engine::Vector2(80.0f, 60.0f), false);
    auto* mark = next->AddComponent<engine::Text>();
    mark->text = "\u25BC";
    mark->fontSize = 40;
    mark->alignment = engine::TextAnchor::MiddleCenter;
    mark->raycastTarget = false;
    story->nextButton = next;
    content::stage::panel::LabelledButton(
        "SkipButton", root.transform(), content::stage::panel::kStorySkipAt,
        content::stage::panel::kStorySkipSize, "UI_Skip",
        [self] {
            if (self) self->SkipReplay();
        },
        true, content::stage::panel::kQuietButtonColour);
    story->bangImage =
        dynamic_cast<engine::RectTransform*>(UiNode("BangImage", root.transform(), false)->transform());
}

// The dungeon's hero: hero 8's stage template with its two looks, the plain one shown.
void BuildDungeonHero(GameObject& root) {
    if (const engine::Prefab* hero = engine::Resources::LoadPrefab("Stage/HeroPrefab/8")) hero->Build(root);
    auto* looks = root.AddComponent<HeroMeshManager>();
    looks->animator = root.GetComponentInChildren<engine::Animator>(true);
    engine::Transform* model = root.transform()->Find("Model");
    engine::Transform* holder = model ? model : root.transform();
    GameObject* plain = GameObject::Create("PlainLook", holder);
    GameObject* changed = GameObject::Create("ChangedLook", holder);
    changed->SetActive(false);
    looks->heroMeshes0 = {plain};
    looks->heroMeshes1 = {changed};
}

// The random box's timeline: "Reset" drops the box in and lands it (its first event); the trigger "Open"
// plays the opening, whose second event reveals the reward. It rests closed until it is shown again.
std::shared_ptr<const engine::AnimatorController> RandomBoxController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto made = std::make_shared<engine::AnimatorController>("DungeonRandomBox");
        made->AddTrigger("Open");
        engine::AnimatorControllerLayer& layer = made->AddLayer();
        auto drop = std::make_shared<engine::AnimationClipInfo>("Reset", 1.0f);
        drop->AddEvent(0.9f, "Anim_Drop_End");
        layer.AddState("Reset", drop);
        auto open = std::make_shared<engine::AnimationClipInfo>("Open", 1.0f);
        open->AddEvent(0.6f, "Anim_Open_Reward");
        layer.AddState("Open", open);
        layer.AddTransition("Reset", "Open", {AnimatorCondition::If("Open")});
        layer.defaultState = "Reset";
        return made;
    }();
    return controller;
}

// The side story's cut-scenes: the boss's appearance, the middle of the fight, the ending, and the boss
// cut-scene a room's FinalStageManager loads for the middle. Each is one looping shot that the story lets
// go at each of its cut-scene lines and that hands back to the dungeon's story player at its end. Each
// carries its own FinalStageManager, so the hand-back reaches the story player wherever the cut-scene
// stands (the story loads it on its own, not under a room).
void RegisterDungeonCutScenes() {
    engine::AnimationEvents::Register<FinalStageInfo>("PauseTimeLine", &FinalStageInfo::PauseTimeLine);
    engine::AnimationEvents::Register<FinalStageInfo>("StartTimeLine", &FinalStageInfo::StartTimeLine);
    engine::AnimationEvents::Register<FinalStageManager>("PauseAndOnInputPanel_Dungeon",
                                                         &FinalStageManager::PauseAndOnInputPanel_Dungeon);
    const std::pair<const char*, const char*> scenes[] = {
        {"Dungeon/Story/Dungeon_Boss_Appear", "DungeonBossAppear"},
        {"Dungeon/Story/Dungeon_Boss_Middle", "DungeonBossMiddle"},
        {"Dungeon/Story/Dungeon_Boss_End", "DungeonBossEnd"},
        {"Dungeon/Story/Dungeon_Boss", "DungeonBoss"}};
    for (const auto& [path, name] : scenes) {
        engine::RegisterTemplate(path, [timeline = content::stage::ShotTimeline(
                                            name, "PauseAndOnInputPanel_Dungeon")](GameObject& root) {
            FinalStageInfo* info = content::stage::BuildCutScene(root, timeline);
            info->InitReplay(root.AddComponent<FinalStageManager>());
        });
    }
}

// The room every node is played in: a square floor inside four walls, each wall open in its middle
// where the room's doorway stands (the doorways' own walls shut them). Its colliders and navigation
// sources come from this one description, as a chapter room's do. The nodes' rooms hold their enemies
// and obstacles and stand in it one at a time.
constexpr float kRoomHalf = 10.5f;
// The layer only the touch effect's camera sees.
constexpr int32_t kTouchEffectLayer = 30;
constexpr float kDoorHalf = 1.5f;

const content::stage::RoomDescription& NodeRoom() {
    static const content::stage::RoomDescription room = [] {
        content::stage::RoomDescription made;
        made.name = "DungeonRoom";
        made.floorSize = engine::Vector2(2.0f * kRoomHalf, 2.0f * kRoomHalf);
        const float piece = kRoomHalf - kDoorHalf + 0.5f;
        const float middle = kDoorHalf + piece * 0.5f;
        const float side = kRoomHalf + 0.25f;
        for (const float sign : {-1.0f, 1.0f}) {
            for (const float half : {-1.0f, 1.0f}) {
                made.walls.push_back({Vector3(sign * side, 1.0f, half * middle), Vector3(0.5f, 2.0f, piece)});
                made.walls.push_back({Vector3(half * middle, 1.0f, sign * side), Vector3(piece, 2.0f, 0.5f)});
            }
        }
        return made;
    }();
    return room;
}

// An obstacle a room may be dressed with: a block the hero and the enemies walk round.
void BuildObstacle(GameObject& root, Vector3 size) {
    GameObject* block = GameObject::Create("Block", root.transform());
    content::stage::MarkAsObstacle(*block);
    block->transform()->SetLocalPosition(Vector3(0.0f, size.y * 0.5f, 0.0f));
    block->AddComponent<engine::BoxCollider>()->size = size;
    block->AddComponent<engine::NavMeshObstacleSource>()->size = size;
}

}  // namespace

void RegisterDungeonTemplates() {
    const Vector3 obstacleSizes[] = {Vector3(2.0f, 1.5f, 2.0f), Vector3(3.0f, 1.5f, 1.0f),
                                     Vector3(1.0f, 1.5f, 3.0f)};
    for (int32_t k = 0; k < 3; ++k) {
        engine::RegisterTemplate("Dungeon/Obstacle" + std::to_string(k),
                                 [size = obstacleSizes[k]](GameObject& root) { BuildObstacle(root, size); });
    }
    RegisterDungeonAnimationEvents();
    engine::RegisterTemplate("Dungeon/Dungeon_Hero_8", BuildDungeonHero);
    engine::RegisterTemplate("Dungeon/Pig Bounce Bullet", BuildBounceBullet);
    engine::RegisterTemplate("Dungeon/Dungeon_Boss_0_Start",
                             [](GameObject& root) { BossNodeRoom(root, BuildPigBoss); });
    engine::RegisterTemplate("Dungeon/Dungeon_Boss_0_Middle",
                             [](GameObject& root) { BossNodeRoom(root, BuildSecondBoss); });
    engine::RegisterTemplate("Dungeon/Sub Story Panel_Stage", BuildSubStoryPanel);
    RegisterDungeonCutScenes();
    engine::AnimationEvents::Register<DungeonRandomBox>("Anim_Drop_End", &DungeonRandomBox::Anim_Drop_End);
    engine::AnimationEvents::Register<DungeonRandomBox>("Anim_Open_Reward",
                                                        &DungeonRandomBox::Anim_Open_Reward);
}

void BuildDungeonArena(DungeonGameManager& game, engine::Transform* canvas) {
    // The room, what dresses the nodes' rooms, and the camera's bounds over the room: the view follows the
    // hero up and down the room and stops at its ends.
    GameObject* shell = GameObject::Create("DungeonRoom");
    shell->transform()->SetPosition(game.mapPos[1]);
    content::stage::BuildRoomGeometry(NodeRoom(), *shell);
    GameObject* area = GameObject::Create("CamArea");
    area->transform()->SetPosition(game.mapPos[1] + Vector3(0.0f, 5.0f, 0.0f));
    auto* areaBox = area->AddComponent<engine::BoxCollider>();
    areaBox->size = Vector3(2.0f * kRoomHalf, 10.0f, 2.0f * kRoomHalf);
    areaBox->isTrigger = true;
    // Only its bounds count: switched off, it takes part in no contact.
    areaBox->SetEnabled(false);
    game.camAreas[1] = areaBox;
    // The stage's view of the room (the follow camera), the ultimate's pictures and the health bars,
    // the hero's among them.
    content::stage::BuildArenaView(game, canvas, canvas->Find("UIManager"));
    if (game.mainCam) game.mainCam->camArea = areaBox;
    for (int32_t k = 0; k < 3; ++k)
        game.obstaclePrefabs[static_cast<size_t>(k)] =
            engine::Resources::LoadPrefab("Dungeon/Obstacle" + std::to_string(k));
    // The map: its button on the interface, its panel with the node widgets and the hero's marker.
    // The minimap of the rooms around the hero stands at the right under the level bar, its button
    // (which opens the whole map) under it, clear of its slots and of the battle's buttons. Both belong
    // to the head-up display: the stage's panels (the skill choice, the pause, the result) open over them.
    engine::Ref<DungeonGameManager> g(&game);
    engine::Button* mapButton =
        content::stage::panel::LabelledButton("DungeonMapButton", canvas, engine::Vector2(380.0f, 340.0f),
                                              engine::Vector2(260.0f, 110.0f), "UI_Mini_Map", [g] {
                                                  if (g) g->OnDungeonMap();
                                              });
    GameObject* panel = UiNode("DungeonMapPanel", canvas, false);
    game.dungeonMapPanel = panel;
    // A dark backdrop over the whole room: the map is read on it, and it keeps the touches meant for the
    // map's squares off the stick and the battle's buttons under it.
    auto* backdrop = PlacedNode("Backdrop", panel->transform(), engine::Vector2(0.0f, 0.0f),
                                engine::Vector2(1080.0f, 1920.0f))
                         ->AddComponent<engine::Image>();
    backdrop->color = engine::Color(0.03f, 0.04f, 0.07f, 0.88f);
    content::stage::panel::LabelledButton("CloseButton", panel->transform(), engine::Vector2(0.0f, -760.0f),
                                          engine::Vector2(400.0f, 120.0f), "Stage_Panel_Close", [g] {
                                              if (g) g->OffDungeonMap();
                                          });
    // The map places its squares from the top-left corner of their parent, 145 apart in a 7 by 7 grid
    // (the first square's middle 75 right of and 84 below that corner). The parent's corner is put where
    // that grid stands centred across the screen and a little above its middle, clear of the close button.
    constexpr float kGridStep = 145.0f;
    constexpr float kGridCells = static_cast<float>(DungeonMap::DUNGEONSIZE);
    const float gridMiddleX = 75.0f + kGridStep * (kGridCells - 1.0f) * 0.5f;
    const float gridMiddleY = 84.0f + kGridStep * (kGridCells - 1.0f) * 0.5f;
    game.dungeonMapParent =
        PlacedNode("Nodes", panel->transform(), engine::Vector2(-gridMiddleX, gridMiddleY + 60.0f),
                   engine::Vector2(0.0f, 0.0f))
            ->transform();
    GameObject* marker = UiNode("HeroMarker", panel->transform());
    game.mapHeroHolder = marker->transform();
    game.mapHeroImages[0] = marker->AddComponent<engine::Image>();
    game.miniMapParent =
        PlacedNode("MiniMap", canvas, engine::Vector2(380.0f, 560.0f), engine::Vector2(300.0f, 300.0f))
            ->transform();
    if (engine::Transform* hud = canvas->Find("HUD")) {
        const int32_t at = hud->GetSiblingIndex() + 1;
        game.miniMapParent->SetSiblingIndex(at);
        mapButton->transform()->SetSiblingIndex(at + 1);
    }
    game.dungeonNodeAtlas.clear();
    for (int32_t i = 0; i <= 18; ++i) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = std::to_string(i);
        sprite->textureName = scenes::kDungeonMapTexture;
        game.dungeonNodeAtlas.push_back(sprite);
    }
    game.subStoryParent = UiNode("SubStoryParent", canvas, false)->transform();

    // The touch effect: a burst where the player lifts the finger, seen through its own camera. That
    // camera sees only the burst's layer and draws over the stage's view without clearing it, so the
    // room stays seen through it.
    GameObject* touch = GameObject::Create("DoubleRaycast");
    auto* raycast = touch->AddComponent<DoubleRaycast>();
    raycast->effectCamera =
        GameObject::Create("TouchEffectCamera", touch->transform())->AddComponent<engine::Camera>();
    raycast->effectCamera->cullingMask = 1 << kTouchEffectLayer;
    raycast->effectCamera->clearFlags = engine::CameraClearFlags::Depth;
    raycast->effectCamera->depth = 1.0f;
    GameObject* burstObject = GameObject::Create("TouchEffect", touch->transform());
    burstObject->layer = kTouchEffectLayer;
    auto* burst = burstObject->AddComponent<engine::ParticleSystem>();
    burst->main()->playOnAwake = false;
    burst->Stop();
    raycast->touchEffect = burst;

    // The doorways: in the middle of each wall of the room, a trigger that walks the hero through, the
    // wall that shuts it, two gate walls that lead the hero in, the portal's block and its effect.
    const Vector3 doorAt[4] = {Vector3(10.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, -10.0f),
                               Vector3(-10.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 10.0f)};
    GameObject* doors = GameObject::Create("Doorways");
    doors->transform()->SetPosition(game.mapPos[1]);
    for (int32_t d = 0; d < 4; ++d) {
        const Vector3 at = doorAt[d];
        const bool across = d == 0 || d == 2;
        GameObject* door = GameObject::Create("Door" + std::to_string(d), doors->transform());
        door->transform()->SetLocalPosition(at);
        auto* trigger = door->AddComponent<engine::BoxCollider>();
        trigger->isTrigger = true;
        trigger->size = across ? Vector3(1.0f, 2.0f, 3.0f) : Vector3(3.0f, 2.0f, 1.0f);
        door->AddComponent<MoveStageDungeon>()->dirIdx = d;
        GameObject* wall = GameObject::Create("StageUpWall", door->transform());
        auto* shut = wall->AddComponent<engine::BoxCollider>();
        shut->size = across ? Vector3(0.5f, 2.0f, 3.0f) : Vector3(3.0f, 2.0f, 0.5f);
        content::stage::MarkAsWall(*wall);
        game.doorUpWalls[static_cast<size_t>(d)] = shut;
        for (int32_t h = 0; h < 2; ++h) {
            GameObject* side = GameObject::Create("GateWall" + std::to_string(h), door->transform());
            const float offset = h == 0 ? -2.0f : 2.0f;
            side->transform()->SetLocalPosition(across ? Vector3(0.0f, 0.0f, offset)
                                                       : Vector3(offset, 0.0f, 0.0f));
            auto* gate = side->AddComponent<engine::BoxCollider>();
            gate->size = Vector3(1.0f, 2.0f, 1.0f);
            gate->SetEnabled(false);
            content::stage::MarkAsWall(*side);
            game.doorGateWalls[static_cast<size_t>(2 * d + h)] = gate;
        }
        GameObject* block = GameObject::Create("PortalBlock", door->transform());
        game.portalBlocks[static_cast<size_t>(d)] = block;
        GameObject* effect = GameObject::Create("PortalEffect", door->transform());
        effect->SetActive(false);
        game.portalEffects[static_cast<size_t>(d)] = effect;
        GameObject* arrow = GameObject::Create("Arrow", door->transform());
        // The door's arrow opens with its door ("Clear") and closes again ("Reset"), as a chapter gate's.
        engine::Animator* arrowAnimator = arrow->AddComponent<engine::Animator>();
        arrowAnimator->SetRuntimeAnimatorController(content::stage::GateController());
        game.doorArrowAnimators[static_cast<size_t>(d)] = arrowAnimator;
        game.doorArrowImages[static_cast<size_t>(d)] =
            UiNode("ArrowImage" + std::to_string(d), canvas, false)->AddComponent<engine::Image>();
    }
    // The random box stands in the middle of the room, hidden until a room shows it. Its reward icon
    // takes one picture per reward index (the acquired-item slot's kinds 0 to 9).
    GameObject* boxObject = GameObject::Create("DungeonRandomBox");
    boxObject->transform()->SetPosition(game.mapPos[1]);
    boxObject->SetActive(false);
    auto* box = boxObject->AddComponent<DungeonRandomBox>();
    auto* boxTrigger = boxObject->AddComponent<engine::BoxCollider>();
    boxTrigger->isTrigger = true;
    boxTrigger->size = Vector3(1.5f, 1.5f, 1.5f);
    box->boxCollider = boxTrigger;
    box->animator = boxObject->AddComponent<engine::Animator>();
    box->animator->SetRuntimeAnimatorController(RandomBoxController());
    box->rewardIconMaterial = std::make_shared<engine::Material>();
    for (int32_t k = 0; k < 10; ++k)
        box->rewardTexture.push_back(std::make_shared<engine::Texture>("DungeonReward" + std::to_string(k)));
    box->openEffects = {GameObject::Create("OpenEffectSpecial", boxObject->transform()),
                        GameObject::Create("OpenEffect", boxObject->transform())};
    box->effect = GameObject::Create("RewardEffect", boxObject->transform());
    box->dropEffect = GameObject::Create("DropEffect", boxObject->transform());
    game.dungeonRandomBox = boxObject;

    // The hero enters a room a little inside the door it came through.
    game.dungeonStartPos = {Vector3(-8.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 8.0f), Vector3(8.0f, 0.0f, 0.0f),
                            Vector3(0.0f, 0.0f, -8.0f), Vector3(0.0f, 0.0f, 0.0f)};
    for (auto& at : game.dungeonStartPos) at = at + game.mapPos[1];
    // The spawn spots: a 4 by 4 grid over the room's middle.
    for (int32_t s = 0; s < DungeonGameManager::kSpotCount; ++s)
        game.map21Pos[static_cast<size_t>(s)] =
            Vector3(-6.0f + 4.0f * static_cast<float>(s % 4), 0.0f, 6.0f - 4.0f * static_cast<float>(s / 4));
}

}  // namespace content::dungeon
