// The chapter run's rooms: building one generated room ahead (its template, its enemies and its
// navigation mesh, as a room change does), and one frame of a busy room (60 stand-in enemies, 300
// bullets) reported also as simulated time per wall-clock second, with the same room at 10 to 240
// enemies for how the frame grows with them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/busy_room.h"
#include "content/content.h"
#include "content/stage/room_description.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_build_settings.h"
#include "engine/navigation/nav_mesh_builder.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/nav_mesh_obstacle_source.h"
#include "engine/physics/physics_world.h"
#include "game/battle_core/stage_info.h"
#include "game/hero/player_status.h"
#include "game/stage/game_manager.h"

namespace {

using bench::BusyRoom;
using bench::StageWorld;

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
