// Navigation in a room of the game's size: building the mesh of a 12 x 20 room with 10 obstacles (a
// layout built before, and a new one), and
// one crowd step of 60 agents walking across it, beside one step of a plain DetourCrowd with its
// default settings, and with the crowd's own sample counts, walking the same agents to the same targets
// on the same mesh; and how close the agents of a 60-agent crossing come, for both crowds.
#include <benchmark/benchmark.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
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

// A 12 x 20 floor with ten boxes of cover in two staggered rows of five; `firstBoxTurn` degrees more on
// the first box's yaw make another layout of the same room.
engine::NavMeshBuildInput RoomWithObstacles(float firstBoxTurn = 0.0f) {
    engine::NavMeshBuildInput input;
    input.AddFloor(Vector3(0.0f, 0.0f, 0.0f), Vector2(12.0f, 20.0f));
    for (int32_t i = 0; i < 10; ++i) {
        const float x = -4.0f + 2.0f * static_cast<float>(i % 5);
        const float z = (i < 5 ? -3.0f : 3.0f) + (i % 2 == 0 ? 0.0f : 1.0f);
        const float yaw = 15.0f * static_cast<float>(i) + (i == 0 ? firstBoxTurn : 0.0f);
        input.AddBox(Vector3(x, 0.5f, z), Vector3(1.0f, 1.0f, 1.0f),
                     engine::Quaternion::Euler(0.0f, yaw, 0.0f), false);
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

// An agent's start and target in a scene other than the room's two groups.
struct CrossingPlace {
    Vector3 start;
    Vector3 goal;
};

// The engine crowd's adaptive sampling at 11, 22, 45 and 66 velocities an agent (low to high quality):
// directions, rings and depth, (1 + divs * rings) * depth samples.
bool SampleTable(int32_t samples, dtObstacleAvoidanceParams& params) {
    struct Row {
        int32_t samples;
        unsigned char divs, rings, depth;
    };
    static constexpr Row kRows[] = {{11, 5, 2, 1}, {22, 5, 2, 2}, {45, 7, 2, 3}, {66, 7, 3, 3}};
    for (const Row& row : kRows) {
        if (row.samples != samples) continue;
        params.adaptiveDivs = row.divs;
        params.adaptiveRings = row.rings;
        params.adaptiveDepth = row.depth;
        return true;
    }
    return false;
}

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
    const std::vector<CrossingPlace>* places = nullptr;

    // `samples` 0 keeps the library's own avoidance settings; 22, 45 or 66 keeps them but for the
    // adaptive sampling, which then takes the engine crowd's directions, rings and depth for that count
    // (see SampleTable), so that both test as many velocities per agent.
    // `warmUpSteps` steps are walked before the figures start.
    // `places`, when given, are the agents' starts and targets instead of the room's two groups.
    PlainCrowd(dtNavMesh* mesh, int32_t agentCount, int32_t samples = 0, int32_t warmUpSteps = 30,
               const std::vector<CrossingPlace>* places = nullptr)
        : crowd(dtAllocCrowd()), places(places) {
        const engine::NavMeshAgent defaults;
        if (!crowd || !crowd->init(agentCount, defaults.radius, mesh)) {
            crowd.reset();
            return;
        }
        if (samples != 0) {
            dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(3);
            if (!SampleTable(samples, avoidance)) {
                crowd.reset();
                return;
            }
            crowd->setObstacleAvoidanceParams(3, &avoidance);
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
            const Vector3 start = places ? (*places)[static_cast<size_t>(i)].start : StartOf(i);
            if (!Nearest(start, at)) continue;
            const int index = crowd->addAgent(at, &params);
            if (index >= 0) indices.push_back(index);
        }
        Turn();
        for (int32_t step = 0; step < warmUpSteps; ++step) crowd->update(1.0f / 60.0f, nullptr);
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
            const Vector3 target = places ? (*places)[i].goal : TargetOf(static_cast<int32_t>(i), towardsFar);
            if (Nearest(target, at, &ref)) crowd->requestMoveTarget(indices[i], ref, at);
        }
    }
};

// The same layout built again: after the first build the recent builds hand its mesh back.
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

// A layout not built before in a room that was (as each room of a chapter run is: the same arena with
// its own obstacles): one of the boxes turned by a new angle each time, so every build is a new mesh.
void BM_BuildNewLayoutOfARoom(benchmark::State& state) {
    const engine::NavMeshBuildSettings settings;
    engine::NavMeshBuildInput input;
    int64_t turn = 0;
    int32_t polygons = 0;
    for (auto _ : state) {
        state.PauseTiming();
        input = RoomWithObstacles(1e-3f * static_cast<float>(++turn));
        state.ResumeTiming();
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
BENCHMARK(BM_BuildNewLayoutOfARoom)->Unit(benchmark::kMillisecond);

// A rebuild through the engine with 60 agents walking: the layout's mesh installed again, moving every
// agent onto it and planning its path again.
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

// The plain DetourCrowd with the engine crowd's sample counts (22, 45, 66: medium, good, high), to set
// beside BM_CrowdUpdate60Agents at the same count in one run.
void BM_PlainDetourCrowdAtSamples(benchmark::State& state) {
    Room room(0);
    const engine::NavMeshData* data = room.engine->System<engine::NavigationSystem>().data();
    if (!data) {
        state.SkipWithError("the room did not build");
        return;
    }
    PlainCrowd plain(data->mesh(), 60, static_cast<int32_t>(state.range(0)));
    if (!plain.crowd || plain.indices.size() != 60) {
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
    state.counters["samples"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PlainDetourCrowdAtSamples)->Arg(22)->Arg(45)->Arg(66)->Unit(benchmark::kMicrosecond);

// Close and deep pair-steps of a crossing of 60 agents on an open 30 x 30 floor: two groups of 30
// (three rows of ten, 1.6 apart, every agent with one of the other group straight ahead), front rows 6
// from the middle, each agent walking to its place in a looser formation (2.5 apart) on the other side.
// Over the first 20 seconds, every step, the pairs whose centres are nearer than the sum of their radii
// (close) and nearer than half of it (deep) are counted.
// (The smoke run under the sanitizers, BENCH_SMOKE set, walks only the first second.)
int32_t CrossingSteps() {
    return std::getenv("BENCH_SMOKE") ? 60 : 1200;
}

engine::NavMeshBuildInput OpenFloor() {
    engine::NavMeshBuildInput input;
    input.AddFloor(Vector3(0.0f, 0.0f, 0.0f), Vector2(30.0f, 30.0f));
    return input;
}

std::vector<CrossingPlace> CrossingPlaces() {
    constexpr int32_t kPerGroup = 30, kAbreast = 10, kRows = kPerGroup / kAbreast;
    constexpr float kGap = 1.6f, kGoalGap = 2.5f, kFront = 6.0f;
    std::vector<CrossingPlace> places;
    for (const float forward : {-1.0f, 1.0f}) {
        for (int32_t i = 0; i < kPerGroup; ++i) {
            const float column = static_cast<float>(i % kAbreast) - 0.5f * (kAbreast - 1);
            const auto row = static_cast<float>(i / kAbreast);
            const float goalDepth = kFront + kGoalGap * (static_cast<float>(kRows - 1) - row);
            places.push_back({Vector3(kGap * column, 0.0f, -forward * (kFront + kGap * row)),
                              Vector3(kGoalGap * column, 0.0f, forward * goalDepth)});
        }
    }
    return places;
}

struct OverlapCount {
    int64_t close = 0;
    int64_t deep = 0;

    template <typename Position>
    void Add(int32_t count, float radius, Position position) {
        for (int32_t i = 0; i < count; ++i) {
            const Vector3 a = position(i);
            for (int32_t j = i + 1; j < count; ++j) {
                const Vector3 b = position(j);
                const float dx = a.x - b.x;
                const float dz = a.z - b.z;
                const float d = std::sqrt(dx * dx + dz * dz);
                close += d < 2.0f * radius ? 1 : 0;
                deep += d < radius ? 1 : 0;
            }
        }
    }
    void Report(benchmark::State& state) const {
        state.counters["close_pair_steps"] = static_cast<double>(close);
        state.counters["deep_pair_steps"] = static_cast<double>(deep);
    }
};

// Arguments: avoidance quality (2 medium: 22 samples, 3 good: 45, 4 high: 66).
void BM_CrowdCrossingOverlaps(benchmark::State& state) {
    OverlapCount count;
    for (auto _ : state) {
        count = {};
        engine::MemorySettingsStore settings;
        engine::EngineConfig config;
        config.settings = &settings;
        config.frameTime = 1.0f / 60.0f;
        auto world = std::make_unique<engine::Engine>(config);
        if (!engine::NavMesh::Build(OpenFloor())) {
            state.SkipWithError("the floor did not build");
            return;
        }
        const std::vector<CrossingPlace> places = CrossingPlaces();
        std::vector<engine::NavMeshAgent*> agents;
        for (const CrossingPlace& place : places) {
            auto* go = engine::GameObject::Create("agent");
            go->transform()->SetPosition(place.start);
            agents.push_back(go->AddComponent<engine::NavMeshAgent>());
            agents.back()->obstacleAvoidanceType = static_cast<engine::ObstacleAvoidanceType>(state.range(0));
        }
        auto& crowd = world->System<engine::NavigationSystem>().crowd();
        crowd.Update(0.0f);
        for (size_t i = 0; i < agents.size(); ++i) agents[i]->SetDestination(places[i].goal);
        if (crowd.placedAgentCount() != static_cast<int32_t>(places.size())) {
            state.SkipWithError("not every agent is on the mesh");
            return;
        }
        const float radius = agents[0]->radius;
        for (int32_t step = 0, steps = CrossingSteps(); step < steps; ++step) {
            crowd.Update(1.0f / 60.0f);
            count.Add(static_cast<int32_t>(agents.size()), radius,
                      [&](int32_t i) { return agents[static_cast<size_t>(i)]->transform()->position(); });
        }
    }
    count.Report(state);
}
BENCHMARK(BM_CrowdCrossingOverlaps)->Arg(2)->Arg(3)->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same crossing by the plain DetourCrowd at the same sample counts.
void BM_PlainDetourCrowdCrossingOverlaps(benchmark::State& state) {
    OverlapCount count;
    for (auto _ : state) {
        count = {};
        engine::MemorySettingsStore settings;
        engine::EngineConfig config;
        config.settings = &settings;
        config.frameTime = 1.0f / 60.0f;
        auto world = std::make_unique<engine::Engine>(config);
        if (!engine::NavMesh::Build(OpenFloor())) {
            state.SkipWithError("the floor did not build");
            return;
        }
        const engine::NavMeshData* data = world->System<engine::NavigationSystem>().data();
        const std::vector<CrossingPlace> places = CrossingPlaces();
        const auto agentCount = static_cast<int32_t>(places.size());
        PlainCrowd plain(data->mesh(), agentCount, static_cast<int32_t>(state.range(0)), 0, &places);
        if (!plain.crowd || static_cast<int32_t>(plain.indices.size()) != agentCount) {
            state.SkipWithError("not every agent is on the mesh");
            return;
        }
        const float radius = engine::NavMeshAgent().radius;
        for (int32_t step = 0, steps = CrossingSteps(); step < steps; ++step) {
            plain.crowd->update(1.0f / 60.0f, nullptr);
            count.Add(agentCount, radius, [&](int32_t i) {
                const float* p = plain.crowd->getAgent(plain.indices[static_cast<size_t>(i)])->npos;
                return Vector3(p[0], p[1], p[2]);
            });
        }
    }
    count.Report(state);
}
BENCHMARK(BM_PlainDetourCrowdCrossingOverlaps)
    ->Arg(22)
    ->Arg(45)
    ->Arg(66)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
