#include "content/stage/stage_templates.h"

#include <memory>
#include <string>
#include <utility>

#include "content/stage/chapter_cut_scene_driver.h"
#include "content/stage/encount_stage_templates.h"
#include "content/stage/room_description.h"
#include "engine/animation/animation_event_registry.h"
#include "engine/animation/playable_director.h"
#include "engine/animation/timeline_asset.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_obstacle_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/rendering/camera.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/exp_ball.h"
#include "game/enemies/framework/split.h"
#include "game/stage/objects/final_stage_manager.h"
#include "game/stage/objects/obstacle_info.h"
#include "game/stage/run/enemy_spawn_manager.h"
#include "game/stage/run/map_decoration.h"
#include "game/stage/ui_manager.h"

namespace content::stage {

namespace {

using engine::Vector3;

// A stand-in enemy: a status with a body on the enemy layer.
EnemyStatus* AddEnemyBody(engine::GameObject& go) {
    go.tag = "Enemy";
    go.layer = kEnemyLayer;
    auto* body = go.AddComponent<engine::CapsuleCollider>();
    body->radius = 0.4f;
    body->height = 1.6f;
    body->center = Vector3(0.0f, 0.8f, 0.0f);
    auto* status = go.AddComponent<EnemyStatus>();
    go.AddComponent<EnemyController>();
    return status;
}

void RegisterEnemies() {
    for (int32_t id = 1; id <= kEnemyCount; ++id) {
        const bool split = EnemySpawnManager::IsSplitId(id);
        engine::RegisterTemplate("Stage/Enemy/" + std::to_string(id), [split](engine::GameObject& root) {
            if (!split) {
                AddEnemyBody(root);
                return;
            }
            auto* splitter = root.AddComponent<Split>();
            engine::GameObject* parent = engine::GameObject::Create("Parent", root.transform());
            splitter->parent = AddEnemyBody(*parent);
            for (int32_t c = 0; c < 2; ++c) {
                engine::GameObject* child =
                    engine::GameObject::Create("Child" + std::to_string(c), root.transform());
                EnemyStatus* status = AddEnemyBody(*child);
                status->isSplit = true;
                status->canDropSplit = false;
                child->transform()->SetLocalScale(Vector3(0.7f, 0.7f, 0.7f));
                child->SetActive(false);
                splitter->children[static_cast<size_t>(c)] = status;
            }
        });
    }
}

void RegisterBossRooms() {
    for (int32_t c = 0; c < 8; ++c) {
        for (int32_t s = 0; s < 5; ++s) {
            const std::string path = "Stage/Ch" + std::to_string(c + 1) + "/Boss" + std::to_string(s + 1);
            engine::RegisterTemplate(path, [c, s](engine::GameObject& root) {
                auto* stage = root.AddComponent<StageInfo>();
                // The boss-cleared story hands the screen to this room's clear cut-scene.
                root.AddComponent<FinalStageManager>();
                stage->size = 1;
                // The boss room of the chapter's fifth stage carries 5, the number its boss-appear story
                // asks.
                stage->stageIdx = s + 1;
                const RoomDescription& room = BossRoom(c, s);
                BuildRoomGeometry(room, root);
                engine::GameObject* boss = engine::GameObject::Create("Boss", root.transform());
                boss->transform()->SetLocalPosition(room.spawnGrid[12]);
                boss->transform()->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
                EnemyStatus* status = AddEnemyBody(*boss);
                status->enemyType = 1;
                // The first stage's boss keeps the health its template gives it.
                status->maxHp = 3000;
                status->currentHp = 3000;
                status->damage = 40;
                stage->AddEnemy(status);
                stage->livingEnemyCount = 1;
            });
        }
    }
}

}  // namespace

// A story cut-scene's timeline. It holds at its start until the story's first cut-scene line lets it
// go; from then on every pass plays one shot of kShotLength seconds and hands back to the story, so each
// wait of the dialogue for the cut-scene ends within that time, however many cut-scene lines the part
// has.
constexpr double kShotLength = 2.0;
constexpr double kShotHandBack = 1.5;

std::shared_ptr<const engine::TimelineAsset> ShotTimeline(const std::string& name, const char* handBack) {
    auto timeline = std::make_shared<engine::TimelineAsset>(name, kShotLength);
    engine::TimelineSignal hold;
    hold.time = 0.0;
    hold.event.functionName = "PauseTimeLine";
    hold.emitOnce = true;
    timeline->AddSignal(hold);
    timeline->AddSignal(kShotHandBack, handBack);
    return timeline;
}

// What every chapter cut-scene carries: its timeline (looping, in real time, so a slowed game never
// stretches the dialogue's waits for it), its camera and its own Rodi figure.
FinalStageInfo* BuildCutScene(engine::GameObject& root,
                              std::shared_ptr<const engine::TimelineAsset> timeline) {
    auto* info = root.AddComponent<FinalStageInfo>();
    auto* director = root.AddComponent<engine::PlayableDirector>();
    director->timeUpdateMode = engine::DirectorUpdateMode::UnscaledGameTime;
    director->SetWrapMode(engine::DirectorWrapMode::Loop);
    director->SetPlayableAsset(std::move(timeline));
    info->myPlayableDirector = director;
    // The cut-scene's camera looks at the hero's place from above and behind; it only places the
    // story's markers, the stage camera keeps drawing.
    engine::GameObject* cam = engine::GameObject::Create("TimeLineCam", root.transform());
    cam->transform()->SetLocalPosition(Vector3(0.0f, 10.0f, -6.0f));
    cam->transform()->SetLocalEulerAngles(Vector3(55.0f, 0.0f, 0.0f));
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetEnabled(false);
    info->myTimeLineCam = camera;
    // Rodi stands beside the hero's place; hidden when Rodi is the hero.
    engine::GameObject* rodi = engine::GameObject::Create("TimeLineRodi", root.transform());
    rodi->transform()->SetLocalPosition(Vector3(-1.5f, 0.0f, 3.0f));
    info->myTimeLineRodi = rodi;
    return info;
}

namespace {

// "ChapterStory/Clear/" + chapter: the cut-scene the boss room's FinalStageManager loads under the room
// when the chapter's boss is cleared; it binds to that room's manager.
void RegisterClearCutScenes() {
    engine::AnimationEvents::Register<FinalStageInfo>("PauseAndOnInputPanel",
                                                      &FinalStageInfo::PauseAndOnInputPanel);
    engine::AnimationEvents::Register<FinalStageInfo>("PauseTimeLine", &FinalStageInfo::PauseTimeLine);
    engine::AnimationEvents::Register<FinalStageInfo>("StartTimeLine", &FinalStageInfo::StartTimeLine);
    for (int32_t c = 0; c < 8; ++c) {
        engine::RegisterTemplate("ChapterStory/Clear/" + std::to_string(c),
                                 [timeline = ShotTimeline("ChapterClear" + std::to_string(c))](
                                     engine::GameObject& root) { BuildCutScene(root, timeline); });
    }
}

// The opening cut-scene of chapter index 6 and the boss-appearance cut-scenes of chapter indexes 5 and 6,
// which the story player creates on their own (in the stage, or far away for the castle's replay). Each
// carries its own FinalStageManager, so its pause signal hands back to the story player of the scene it
// plays in, and the driver the story player looks for.
void RegisterStoryCutScenes() {
    const std::pair<const char*, const char*> scenes[] = {{"ChapterStory/Start/6", "ChapterStart6"},
                                                          {"ChapterStory/Appear/5", "ChapterAppear5"},
                                                          {"ChapterStory/Appear/6", "ChapterAppear6"}};
    for (const auto& [path, name] : scenes) {
        engine::RegisterTemplate(path, [timeline = ShotTimeline(name)](engine::GameObject& root) {
            FinalStageInfo* info = BuildCutScene(root, timeline);
            auto* manager = root.AddComponent<FinalStageManager>();
            info->InitReplay(manager);
            auto* driver = root.AddComponent<ChapterCutSceneDriver>();
            driver->manager = manager;
            driver->timeLineCam = info->myTimeLineCam;
        });
    }
}

void AddObstacleBody(engine::GameObject& root, const Vector3& size) {
    MarkAsObstacle(root);
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->size = size;
    box->center = Vector3(0.0f, size.y / 2.0f, 0.0f);
    auto* source = root.AddComponent<engine::NavMeshObstacleSource>();
    source->size = size;
    source->center = Vector3(0.0f, size.y / 2.0f, 0.0f);
}

void RegisterSpawnManager() {
    for (int32_t c = 0; c < 8; ++c) {
        for (int32_t v = 0; v < 2; ++v) {
            engine::RegisterTemplate(
                "Stage/Obstacle/Stone" + std::to_string(c * 2 + v), [v](engine::GameObject& root) {
                    AddObstacleBody(root, v == 0 ? Vector3(1.0f, 1.0f, 1.0f) : Vector3(2.0f, 1.0f, 1.0f));
                });
        }
        for (int32_t v = 0; v < 3; ++v) {
            engine::RegisterTemplate(
                "Stage/Obstacle/Water" + std::to_string(c * 3 + v), [v](engine::GameObject& root) {
                    // Water does not block shots but nobody walks through it.
                    auto* source = root.AddComponent<engine::NavMeshObstacleSource>();
                    source->size = v == 1 ? Vector3(2.0f, 0.1f, 1.0f) : Vector3(1.0f, 0.1f, 1.0f);
                });
        }
    }
    engine::RegisterTemplate("Stage/Obstacle/Trap", [](engine::GameObject& root) {
        auto* trigger = root.AddComponent<engine::BoxCollider>();
        trigger->size = Vector3(0.8f, 0.2f, 0.8f);
        trigger->isTrigger = true;
    });
    engine::RegisterTemplate("Stage/EnemySpawnManager", [](engine::GameObject& root) {
        auto* spawner = root.AddComponent<EnemySpawnManager>();
        // The generated rooms stand in arena slot 1, whose placement point is the origin.
        spawner->mapPos = ChapterRoom(0).spawnGrid;
        for (int32_t c = 0; c < 8; ++c) {
            for (int32_t v = 0; v < 2; ++v)
                spawner->obstaclePrefabs.push_back(
                    engine::Resources::LoadPrefab("Stage/Obstacle/Stone" + std::to_string(c * 2 + v)));
            for (int32_t v = 0; v < 3; ++v)
                spawner->waterPrefabs.push_back(
                    engine::Resources::LoadPrefab("Stage/Obstacle/Water" + std::to_string(c * 3 + v)));
            spawner->stoneMaterials.push_back(
                std::make_shared<engine::Material>("Stone_Ch" + std::to_string(c + 1)));
            spawner->waterMaterials.push_back(
                std::make_shared<engine::Material>("Water_Ch" + std::to_string(c + 1)));
        }
        spawner->trapPrefab = engine::Resources::LoadPrefab("Stage/Obstacle/Trap");
    });
}

template <typename T>
void AddPickup(engine::GameObject& root, float radius, bool triggerOn) {
    auto* trigger = root.AddComponent<engine::SphereCollider>();
    trigger->radius = radius;
    trigger->isTrigger = true;
    trigger->SetEnabled(triggerOn);
    T* item = root.AddComponent<T>();
    item->enterCollider = trigger;
}

void RegisterPickups() {
    engine::RegisterTemplate("Stage/ExpBall",
                             [](engine::GameObject& root) { AddPickup<ExpBall>(root, 0.3f, false); });
    engine::RegisterTemplate("Stage/HealingBall",
                             [](engine::GameObject& root) { AddPickup<HealingBall>(root, 0.4f, true); });
    engine::RegisterTemplate("Stage/DropItemBox",
                             [](engine::GameObject& root) { AddPickup<DropItemBox>(root, 0.5f, false); });
    engine::RegisterTemplate("Stage/BlankStage",
                             [](engine::GameObject& root) { root.AddComponent<StageInfo>(); });
    engine::RegisterTemplate("Stage/EliteEffect", [](engine::GameObject& root) {});
    // The story figures that stand in the room while a chapter story is told.
    engine::RegisterTemplate(UIManager::kStoryNpcPath, [](engine::GameObject& root) {
        auto* npc = root.AddComponent<StoryNpcController>();
        npc->npcRodi = engine::GameObject::Create("Rodi", root.transform());
        npc->npcTarnhall = engine::GameObject::Create("Tarnhall", root.transform());
        npc->npcTarnhall->transform()->SetLocalPosition(Vector3(1.5f, 0.0f, 0.0f));
    });
    // The chapter decorations of the two arena halves; each carries the gate effects of its half, which
    // only chapter 7 shows.
    for (int32_t c = 0; c < 8; ++c) {
        for (int32_t s = 0; s < 2; ++s) {
            const std::string path = "Stage/Decoration/Ch" + std::to_string(c + 1) + "_" + std::to_string(s);
            engine::RegisterTemplate(path, [](engine::GameObject& root) {
                auto* decoration = root.AddComponent<MapDecoration>();
                for (size_t e = 0; e < 2; ++e) {
                    engine::GameObject* effect =
                        engine::GameObject::Create("GateEffect" + std::to_string(e), root.transform());
                    effect->SetActive(false);
                    decoration->gateEffects[e] = effect;
                }
            });
        }
    }
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> GateController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto made = std::make_shared<engine::AnimatorController>("Gate");
        made->AddTrigger("Clear");
        made->AddTrigger("Reset");
        engine::AnimatorControllerLayer& layer = made->AddLayer();
        layer.AddState("Closed");
        layer.AddState("Open");
        layer.AddTransition("Closed", "Open", {engine::AnimatorCondition::If("Clear")});
        layer.AddTransition("Open", "Closed", {engine::AnimatorCondition::If("Reset")});
        return made;
    }();
    return controller;
}

void RegisterStageTemplates() {
    RegisterEnemies();
    RegisterBossRooms();
    RegisterClearCutScenes();
    RegisterStoryCutScenes();
    RegisterSpawnManager();
    RegisterPickups();
    RegisterEncountStageTemplates();
}

}  // namespace content::stage
