// The chapter run's rooms: building one generated room ahead (its template, its enemies and its
// navigation mesh, as a room change does), and one frame of a busy room (60 stand-in enemies, 300
// bullets) reported also as simulated time per wall-clock second, with the same room at 10 to 240
// enemies for how the frame grows with them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/stage/room_description.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_build_settings.h"
#include "engine/navigation/nav_mesh_builder.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/nav_mesh_obstacle_source.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/storage/memory_settings_store.h"
#include "engine/storage/player_prefs.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/hero/player_status.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"

namespace {

using engine::Vector3;

std::filesystem::path ContentRoot() {
    if (const char* root = std::getenv("CONTENT_ROOT"); root && *root) return root;
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "content" / "data";
}

// A chapter 1 stage scene with the design tables and a player record, play begun.
struct StageWorld {
    engine::MemorySettingsStore settings;
    std::unique_ptr<engine::Engine> engine;
    GameManager* game = nullptr;

    StageWorld() {
        engine::EngineConfig config;
        config.settings = &settings;
        config.contentRoot = ContentRoot();
        config.frameTime = 1.0f / 60.0f;
        engine = std::make_unique<engine::Engine>(config);
        engine::PlayerPrefs::SetInt("Language", 2);
        content::RegisterContent();
        if (!DataManager::Create()) return;
        auto* record = engine::GameObject::Create("PlayerInfo");
        engine::DontDestroyOnLoad(record);
        record->AddComponent<PlayerInfo>()->SetTutorialIndex(7);
        engine::SceneManager::LoadScene("Stage");
        engine->StepFrames(2);
        game = GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
        if (!game) return;
        game->gameState = GameState::Ready;
        game->SpawnPlayer();
        engine->StepFrames(120);
    }
};

void BM_BuildRoomAhead(benchmark::State& state) {
    StageWorld world;
    if (!world.game) {
        state.SkipWithError("the stage did not load");
        return;
    }
    GameManager& game = *world.game;
    const content::stage::RoomDescription& room = content::stage::ChapterRoom(0);
    const engine::NavMeshBuildSettings settings;
    int64_t enemies = 0;
    int64_t rooms = 0;
    for (auto _ : state) {
        // Creation number 12 and above: eight enemies are meant.
        game.loadIdx = 12;
        game.LoadStage();
        StageInfo* made = game.stageInfos.back().get();
        engine::NavMeshBuildInput input = content::stage::RoomNavInput(room, game.mapPos[1]);
        made->transform()->SetPosition(game.mapPos[1]);
        for (auto* source : made->GetComponentsInChildren<engine::NavMeshObstacleSource>(true))
            source->AppendTo(input);
        made->transform()->SetPosition(game.mapSpawnPos);
        auto mesh = engine::NavMeshBuilder::Build(input, settings);
        if (!mesh) {
            state.SkipWithError("the room's navigation mesh did not build");
            return;
        }
        benchmark::DoNotOptimize(mesh.get());
        state.PauseTiming();
        enemies += static_cast<int64_t>(made->enemyList.size());
        ++rooms;
        game.stageInfos.pop_back();
        engine::Destroy(made->gameObject());
        world.engine->StepFrames(1);
        state.ResumeTiming();
    }
    state.counters["enemies_per_room"] =
        rooms ? static_cast<double>(enemies) / static_cast<double>(rooms) : 0.0;
}
BENCHMARK(BM_BuildRoomAhead)->Unit(benchmark::kMicrosecond);

// A stand-in enemy's step: it paces back and forth across its lane.
class Pacer : public engine::Behaviour {
public:
    float speed = 2.0f;
    float phase = 0.0f;

protected:
    void Update() override {
        phase += engine::Time::deltaTime();
        const Vector3 p = transform()->position();
        const float dir = (static_cast<int32_t>(phase) % 2 == 0) ? 1.0f : -1.0f;
        transform()->SetPosition(Vector3(p.x + dir * speed * engine::Time::deltaTime(), p.y, p.z));
    }
};

// A stand-in bullet: flies straight, and when its lifetime or the room's bounds end it, starts again
// from its muzzle (the pool's reuse, no allocation).
class StandInBullet : public engine::Behaviour {
public:
    Vector3 muzzle;
    Vector3 velocity;
    float life = 0.0f;
    int32_t hits = 0;

    void OnTriggerEnter(engine::Collider& other) override {
        if (other.CompareTag("Enemy") || other.CompareTag("Player")) ++hits;
    }

protected:
    void Update() override {
        life += engine::Time::deltaTime();
        Vector3 p = transform()->position() + velocity * engine::Time::deltaTime();
        if (life > 3.0f || p.x < -7.0f || p.x > 7.0f || p.z < -11.0f || p.z > 11.0f) {
            p = muzzle;
            life = 0.0f;
        }
        transform()->SetPosition(p);
    }
};

// A busy room: `enemyCount` stand-in enemies in rows of ten (1.5 apart up to 60, closer beyond so that
// every row stays in the room) and 300 bullets flying across them, play begun.
struct BusyRoom {
    StageWorld world;
    std::vector<StandInBullet*> bullets;

    explicit BusyRoom(int32_t enemyCount) {
        if (!world.game) return;
        GameManager& game = *world.game;
        auto* roomObject = engine::GameObject::Create("BusyRoom");
        auto* room = roomObject->AddComponent<StageInfo>();
        const engine::Prefab* enemy = engine::Resources::LoadPrefab("Stage/Enemy/1");
        const int32_t rows = (enemyCount + 9) / 10;
        const float rowPitch = rows > 1 ? std::min(1.5f, 16.0f / static_cast<float>(rows - 1)) : 1.5f;
        for (int32_t i = 0; i < enemyCount; ++i) {
            engine::GameObject* e = engine::Instantiate(*enemy, roomObject->transform());
            e->transform()->SetPosition(Vector3(-5.0f + static_cast<float>(i % 10), 0.0f,
                                                -8.0f + rowPitch * static_cast<float>(i / 10)));
            e->AddComponent<Pacer>()->phase = static_cast<float>(i) * 0.1f;
            room->AddEnemy(e->GetComponent<EnemyStatus>());
        }
        room->livingEnemyCount = enemyCount;
        game.currentStageInfo = room;
        game.gameState = GameState::Start;
        for (int32_t i = 0; i < 300; ++i) {
            auto* b = engine::GameObject::Create("Bullet");
            b->layer = 10;
            auto* sphere = b->AddComponent<engine::SphereCollider>();
            sphere->radius = 0.15f;
            sphere->isTrigger = true;
            // Bullets are kinematic bodies, so the physics world reports their contacts with the enemies.
            b->AddComponent<engine::Rigidbody>()->isKinematic = true;
            auto* bullet = b->AddComponent<StandInBullet>();
            bullets.push_back(bullet);
            bullet->muzzle =
                Vector3(-6.0f + 0.04f * static_cast<float>(i), 0.8f, (i % 2 == 0) ? -10.0f : 10.0f);
            bullet->velocity = Vector3(0.0f, 0.0f, (i % 2 == 0) ? 8.0f : -8.0f);
            bullet->life = static_cast<float>(i % 30) * 0.1f;
            b->transform()->SetPosition(bullet->muzzle);
        }
    }

    int64_t hits() const {
        int64_t total = 0;
        for (const StandInBullet* bullet : bullets) total += bullet->hits;
        return total;
    }
};

void ReportFrames(benchmark::State& state, const BusyRoom& busy, int64_t warmUpFrames) {
    state.counters["hits_per_frame"] =
        static_cast<double>(busy.hits()) /
        static_cast<double>(static_cast<int64_t>(state.iterations()) + warmUpFrames);
    // What the physics world held at the last step: touching pairs and the broadphase's candidates.
    const engine::PhysicsWorld& physics = busy.world.engine->System<engine::PhysicsWorld>();
    state.counters["contacts"] = static_cast<double>(physics.contactCount());
    state.counters["candidate_pairs"] = static_cast<double>(physics.candidatePairCount());
    state.counters["colliders"] = static_cast<double>(physics.colliderCount());
    // Simulated seconds per second of wall-clock time: frames x frame time, as a rate.
    state.counters["sim_seconds_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}

void BM_BusyRoomFrame(benchmark::State& state) {
    BusyRoom busy(60);
    if (!busy.world.game) {
        state.SkipWithError("the stage did not load");
        return;
    }
    busy.world.engine->StepFrames(30);
    for (auto _ : state) busy.world.engine->StepFrames(1);
    ReportFrames(state, busy, 30);
}
BENCHMARK(BM_BusyRoomFrame)->Unit(benchmark::kMicrosecond);
// The same with a fixed count of frames, for comparing two builds: the room's state (how the enemies
// have gathered) depends on how many frames it has run.
BENCHMARK(BM_BusyRoomFrame)
    ->Name("BM_BusyRoomFrame/frames:2000")
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

// The same room with 10 to 240 enemies, the hero's HP topped up every frame so that the enemies keep
// chasing and shooting a living hero however many they are: how a frame's cost grows with the enemies.
void BM_BusyRoomScaling(benchmark::State& state) {
    BusyRoom busy(static_cast<int32_t>(state.range(0)));
    PlayerStatus* hero = PlayerStatus::instance;
    if (!busy.world.game || !hero) {
        state.SkipWithError("the stage did not load");
        return;
    }
    auto keepAlive = [hero] { hero->myCurrentHp = hero->myMaxHp; };
    for (int32_t frame = 0; frame < 30; ++frame) {
        keepAlive();
        busy.world.engine->StepFrames(1);
    }
    for (auto _ : state) {
        keepAlive();
        busy.world.engine->StepFrames(1);
    }
    ReportFrames(state, busy, 30);
    state.counters["enemies"] = static_cast<double>(state.range(0));
    state.counters["hero_alive"] = hero->myCurrentHp > 0 ? 1.0 : 0.0;
}
BENCHMARK(BM_BusyRoomScaling)->Arg(10)->Arg(30)->Arg(60)->Arg(120)->Arg(240)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyRoomScaling)
    ->Name("BM_BusyRoomScaling/frames:500")
    ->Arg(60)
    ->Arg(120)
    ->Arg(240)
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
