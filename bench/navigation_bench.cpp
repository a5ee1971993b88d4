// Navigation in a room of the game's size: building the mesh of a 12 x 20 room with 10 obstacles, and
// one crowd step of 60 agents walking across it, beside one step of a plain DetourCrowd with its
// default settings walking the same agents to the same targets on the same mesh.
#include <benchmark/benchmark.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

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
#include "engine/navigation/nav_mesh_data.h"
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

// Two groups at the ends of the room, each walking to the other end through the cover.
Vector3 StartOf(int32_t i) {
    const float x = -5.0f + static_cast<float>(i % 10) * 1.1f;
    const float z = (i % 2 == 0 ? -9.0f : 9.0f) - (i % 2 == 0 ? -1.0f : 1.0f) * static_cast<float>(i / 20);
    return Vector3(x, 0.0f, z);
}
Vector3 TargetOf(int32_t i, bool towardsFar) {
    const float x = -5.0f + static_cast<float>(i % 10) * 1.1f;
    const float z = ((i % 2 == 0) == towardsFar) ? -9.0f : 9.0f;
    return Vector3(x, 0.0f, z);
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
        for (int32_t i = 0; i < agentCount; ++i) {
            auto* go = engine::GameObject::Create("agent");
            go->transform()->SetPosition(StartOf(i));
            agents.push_back(go->AddComponent<engine::NavMeshAgent>());
        }
        Turn();
        engine->StepFrames(30);
    }

    void Turn() {
        towardsFar = !towardsFar;
        for (size_t i = 0; i < agents.size(); ++i)
            agents[i]->SetDestination(TargetOf(static_cast<int32_t>(i), towardsFar));
    }
};

// The same walk by a DetourCrowd as the library sets it up: its own avoidance settings after init
// (7 directions, 2 rings, depth 5: 75 samples) and the agent settings of the library's demo (query
// range 12 radii, every steering option on, separation weight 2), with the size, speed and
// acceleration of the engine's agents. Paths are asked of the crowd, which plans them over steps.
struct PlainCrowd {
    struct Deleter {
        void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
    };
    std::unique_ptr<dtCrowd, Deleter> crowd;
    std::vector<int> indices;
    bool towardsFar = true;

    PlainCrowd(dtNavMesh* mesh, int32_t agentCount) : crowd(dtAllocCrowd()) {
        const engine::NavMeshAgent defaults;
        if (!crowd || !crowd->init(agentCount, defaults.radius, mesh)) {
            crowd.reset();
            return;
        }
        dtCrowdAgentParams params{};
        params.radius = defaults.radius;
        params.height = defaults.height;
        params.maxAcceleration = defaults.acceleration;
        params.maxSpeed = defaults.speed;
        params.collisionQueryRange = params.radius * 12.0f;
        params.pathOptimizationRange = params.radius * 30.0f;
        params.separationWeight = 2.0f;
        params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                             DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        params.obstacleAvoidanceType = 3;
        params.queryFilterType = 0;
        for (int32_t i = 0; i < agentCount; ++i) {
            float at[3];
            if (!Nearest(StartOf(i), at)) continue;
            const int index = crowd->addAgent(at, &params);
            if (index >= 0) indices.push_back(index);
        }
        Turn();
        for (int32_t step = 0; step < 30; ++step) crowd->update(1.0f / 60.0f, nullptr);
    }

    bool Nearest(const Vector3& point, float* out, dtPolyRef* ref = nullptr) const {
        const float center[3] = {point.x, point.y, point.z};
        dtPolyRef found = 0;
        const dtStatus status = crowd->getNavMeshQuery()->findNearestPoly(
            center, crowd->getQueryHalfExtents(), crowd->getFilter(0), &found, out);
        if (ref) *ref = found;
        return dtStatusSucceed(status) && found != 0;
    }

    void Turn() {
        towardsFar = !towardsFar;
        for (size_t i = 0; i < indices.size(); ++i) {
            float at[3];
            dtPolyRef ref = 0;
            if (Nearest(TargetOf(static_cast<int32_t>(i), towardsFar), at, &ref))
                crowd->requestMoveTarget(indices[i], ref, at);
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
// Arguments: agents, avoidance quality (0 none, 2 medium, 3 good, 4 high: the agents' default).
BENCHMARK(BM_CrowdUpdate60Agents)->ArgsProduct({{60}, {4, 3, 2, 0}})->Unit(benchmark::kMicrosecond);

// The plain DetourCrowd on the engine's mesh of the same room, with the same agents and targets.
void BM_PlainDetourCrowdUpdate60Agents(benchmark::State& state) {
    Room room(0);
    const engine::NavMeshData* data = room.engine->System<engine::NavigationSystem>().data();
    if (!data) {
        state.SkipWithError("the room did not build");
        return;
    }
    PlainCrowd plain(data->mesh(), static_cast<int32_t>(state.range(0)));
    if (!plain.crowd || static_cast<int64_t>(plain.indices.size()) != state.range(0)) {
        state.SkipWithError("not every agent is on the mesh");
        return;
    }
    int32_t steps = 0;
    for (auto _ : state) {
        plain.crowd->update(1.0f / 60.0f, nullptr);
        if (++steps % 300 == 0) {
            state.PauseTiming();
            plain.Turn();
            state.ResumeTiming();
        }
    }
    state.counters["agents"] = static_cast<double>(plain.crowd->getAgentCount());
}
BENCHMARK(BM_PlainDetourCrowdUpdate60Agents)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
