// Navigation in a room of the game's size: building the mesh of a 12 x 20 room with 10 obstacles, and
// one crowd step of 60 agents walking across it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_builder.h"
#include "engine/navigation/navigation_system.h"
#include "engine/storage/memory_settings_store.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// A 12 x 20 floor with ten boxes of cover in two staggered rows of five.
engine::NavMeshBuildInput RoomWithObstacles() {
    engine::NavMeshBuildInput input;
    input.AddFloor(Vector3(0.0f, 0.0f, 0.0f), Vector2(12.0f, 20.0f));
    for (int32_t i = 0; i < 10; ++i) {
        const float x = -4.0f + 2.0f * static_cast<float>(i % 5);
        const float z = (i < 5 ? -3.0f : 3.0f) + (i % 2 == 0 ? 0.0f : 1.0f);
        input.AddBox(Vector3(x, 0.5f, z), Vector3(1.0f, 1.0f, 1.0f),
                     engine::Quaternion::Euler(0.0f, 15.0f * i, 0.0f), false);
    }
    return input;
}

struct Room {
    engine::MemorySettingsStore settings;
    std::unique_ptr<engine::Engine> engine;
    std::vector<engine::NavMeshAgent*> agents;
    bool towardsFar = true;

    explicit Room(int32_t agentCount) {
        engine::EngineConfig config;
        config.settings = &settings;
        config.frameTime = 1.0f / 60.0f;
        engine = std::make_unique<engine::Engine>(config);
        if (!engine::NavMesh::Build(RoomWithObstacles())) return;
        // Two groups at the ends of the room, each walking to the other end through the cover.
        for (int32_t i = 0; i < agentCount; ++i) {
            auto* go = engine::GameObject::Create("agent");
            const float x = -5.0f + static_cast<float>(i % 10) * 1.1f;
            const float z =
                (i % 2 == 0 ? -9.0f : 9.0f) - (i % 2 == 0 ? -1.0f : 1.0f) * static_cast<float>(i / 20);
            go->transform()->SetPosition(Vector3(x, 0.0f, z));
            agents.push_back(go->AddComponent<engine::NavMeshAgent>());
        }
        Turn();
        engine->StepFrames(30);
    }

    void Turn() {
        towardsFar = !towardsFar;
        for (size_t i = 0; i < agents.size(); ++i) {
            const float x = -5.0f + static_cast<float>(i % 10) * 1.1f;
            const float z = ((i % 2 == 0) == towardsFar) ? -9.0f : 9.0f;
            agents[i]->SetDestination(Vector3(x, 0.0f, z));
        }
    }
};

void BM_BuildRoomMesh(benchmark::State& state) {
    const engine::NavMeshBuildInput input = RoomWithObstacles();
    const engine::NavMeshBuildSettings settings;
    int32_t polygons = 0;
    for (auto _ : state) {
        auto data = engine::NavMeshBuilder::Build(input, settings);
        if (!data) {
            state.SkipWithError("the room did not build");
            return;
        }
        polygons = data->polygonCount();
        benchmark::DoNotOptimize(data.get());
    }
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_BuildRoomMesh)->Unit(benchmark::kMillisecond);

// A rebuild through the engine with 60 agents walking: the build plus moving every agent onto the new
// mesh and planning its path again.
void BM_RebuildRoomWith60Agents(benchmark::State& state) {
    Room room(60);
    const engine::NavMeshBuildInput input = RoomWithObstacles();
    for (auto _ : state) {
        if (!engine::NavMesh::Build(input)) {
            state.SkipWithError("the room did not build");
            return;
        }
    }
}
BENCHMARK(BM_RebuildRoomWith60Agents)->Unit(benchmark::kMillisecond);

void BM_CrowdUpdate60Agents(benchmark::State& state) {
    Room room(static_cast<int32_t>(state.range(0)));
    for (auto* agent : room.agents)
        agent->obstacleAvoidanceType = static_cast<engine::ObstacleAvoidanceType>(state.range(1));
    auto& crowd = room.engine->System<engine::NavigationSystem>().crowd();
    if (crowd.placedAgentCount() != state.range(0)) {
        state.SkipWithError("not every agent is on the mesh");
        return;
    }
    int32_t steps = 0;
    for (auto _ : state) {
        crowd.Update(1.0f / 60.0f);
        // Every five seconds of walking the groups turn back, so the crowd never settles.
        if (++steps % 300 == 0) {
            state.PauseTiming();
            room.Turn();
            state.ResumeTiming();
        }
    }
    state.counters["agents"] = static_cast<double>(crowd.placedAgentCount());
}
// Arguments: agents, avoidance quality (0 none, 2 medium, 4 high: the agents' default).
BENCHMARK(BM_CrowdUpdate60Agents)->ArgsProduct({{60}, {4, 2, 0}})->Unit(benchmark::kMicrosecond);

}  // namespace
