#include <gtest/gtest.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/navigation/nav_mesh_data.h"
#include "tests/engine/navigation/navigation_fixture.h"

namespace nav_test {
namespace {

// A crossing of 60 agents on an open 30 x 30 floor: two groups of 30 (three rows of ten, 1.6 apart)
// facing each other, front rows 6 from the middle, each agent walking to its place in a looser
// formation (2.5 apart) on the other side. Over 20 seconds, every step, the pairs of agents nearer than
// the sum of their radii (close) and nearer than half of it (deep) are counted, for the engine's crowd
// at each avoidance level and for a plain DetourCrowd sampling as many velocities. The engine's agents
// that are not at their places when the 20 seconds are up are counted too: a crowd that keeps apart by
// not walking is no answer.
struct Place {
    Vector3 start;
    Vector3 goal;
};

std::vector<Place> CrossingPlaces() {
    constexpr int32_t kPerGroup = 30, kAbreast = 10, kRows = kPerGroup / kAbreast;
    constexpr float kGap = 1.6f, kGoalGap = 2.5f, kFront = 6.0f;
    std::vector<Place> places;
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

constexpr int32_t kSteps = 1200;

// Within this of its place an agent has arrived.
constexpr float kArrived = 0.3f;

struct Overlaps {
    int64_t close = 0;
    int64_t deep = 0;
    int32_t notArrived = 0;

    void Add(const std::vector<Vector3>& at, float radius) {
        for (size_t i = 0; i < at.size(); ++i) {
            for (size_t j = i + 1; j < at.size(); ++j) {
                const float d = std::hypot(at[i].x - at[j].x, at[i].z - at[j].z);
                close += d < 2.0f * radius ? 1 : 0;
                deep += d < radius ? 1 : 0;
            }
        }
    }
};

class CrowdAvoidanceBoundsTest : public NavigationTest {
protected:
    void SetUp() override {
        NavMeshBuildInput input;
        input.AddFloor(Vector3(0.0f, 0.0f, 0.0f), Vector2(30.0f, 30.0f));
        ASSERT_TRUE(NavMesh::Build(input)) << NavMesh::lastError();
    }

    Overlaps EngineCrowd(engine::ObstacleAvoidanceType quality) {
        std::vector<NavMeshAgent*> agents;
        const std::vector<Place> places = CrossingPlaces();
        for (const Place& place : places) {
            agents.push_back(SpawnAgent(place.start));
            agents.back()->obstacleAvoidanceType = quality;
        }
        for (size_t i = 0; i < agents.size(); ++i) EXPECT_TRUE(agents[i]->SetDestination(places[i].goal));
        Overlaps out;
        std::vector<Vector3> at(agents.size());
        for (int32_t step = 0; step < kSteps; ++step) {
            StepFrames(1);
            for (size_t i = 0; i < agents.size(); ++i) at[i] = agents[i]->transform()->position();
            out.Add(at, agents[0]->radius);
        }
        for (size_t i = 0; i < agents.size(); ++i) {
            const Vector3 left = at[i] - places[i].goal;
            out.notArrived += std::hypot(left.x, left.z) < kArrived ? 0 : 1;
        }
        for (NavMeshAgent* agent : agents) engine::DestroyImmediate(agent->gameObject());
        return out;
    }

    // The library's own avoidance and agent settings (those of its demo), but for the sampling, which
    // takes the engine crowd's directions, rings and depth.
    Overlaps PlainCrowd(unsigned char divs, unsigned char rings, unsigned char depth) {
        struct Deleter {
            void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
        };
        const engine::NavMeshData* data = navigation().data();
        EXPECT_NE(data, nullptr);
        if (!data) return {};
        const std::vector<Place> places = CrossingPlaces();
        const NavMeshAgent defaults;
        std::unique_ptr<dtCrowd, Deleter> crowd(dtAllocCrowd());
        EXPECT_TRUE(crowd->init(static_cast<int>(places.size()), defaults.radius, data->mesh()));
        dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(3);
        avoidance.adaptiveDivs = divs;
        avoidance.adaptiveRings = rings;
        avoidance.adaptiveDepth = depth;
        crowd->setObstacleAvoidanceParams(3, &avoidance);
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
        auto nearest = [&](const Vector3& p, float* out, dtPolyRef& ref) {
            const float centre[3] = {p.x, p.y, p.z};
            return dtStatusSucceed(crowd->getNavMeshQuery()->findNearestPoly(
                       centre, crowd->getQueryHalfExtents(), crowd->getFilter(0), &ref, out)) &&
                   ref != 0;
        };
        std::vector<int> indices;
        for (const Place& place : places) {
            float at[3];
            dtPolyRef ref = 0;
            EXPECT_TRUE(nearest(place.start, at, ref));
            indices.push_back(crowd->addAgent(at, &params));
            EXPECT_GE(indices.back(), 0);
            EXPECT_TRUE(nearest(place.goal, at, ref));
            crowd->requestMoveTarget(indices.back(), ref, at);
        }
        Overlaps out;
        std::vector<Vector3> at(indices.size());
        for (int32_t step = 0; step < kSteps; ++step) {
            crowd->update(1.0f / 60.0f, nullptr);
            for (size_t i = 0; i < indices.size(); ++i) {
                const float* p = crowd->getAgent(indices[i])->npos;
                at[i] = Vector3(p[0], p[1], p[2]);
            }
            out.Add(at, defaults.radius);
        }
        return out;
    }
};

// At each level the engine's crowd comes no closer, no more often, than a plain DetourCrowd testing as
// many velocities (22, 45, 66), and no closer than the level below it (good than medium, high than
// good), with every agent at its place in the end.
TEST_F(CrowdAvoidanceBoundsTest, NoMoreCloseOrDeepPairStepsThanAPlainCrowdWithAsManySamples) {
    struct Level {
        engine::ObstacleAvoidanceType quality;
        unsigned char divs, rings, depth;
    };
    const Level levels[] = {{engine::ObstacleAvoidanceType::MedQualityObstacleAvoidance, 5, 2, 2},
                            {engine::ObstacleAvoidanceType::GoodQualityObstacleAvoidance, 7, 2, 3},
                            {engine::ObstacleAvoidanceType::HighQualityObstacleAvoidance, 7, 3, 3}};
    std::vector<Overlaps> engineCounts;
    for (const Level& level : levels) {
        const Overlaps mine = EngineCrowd(level.quality);
        const Overlaps plain = PlainCrowd(level.divs, level.rings, level.depth);
        const std::string what = std::to_string((1 + level.divs * level.rings) * level.depth) + " samples";
        EXPECT_LE(mine.close, plain.close) << what;
        EXPECT_LE(mine.deep, plain.deep) << what;
        EXPECT_EQ(mine.notArrived, 0) << what;
        engineCounts.push_back(mine);
    }
    for (size_t i = 1; i < engineCounts.size(); ++i) {
        const std::string what =
            "level " + std::to_string(static_cast<int32_t>(levels[i].quality)) + " against the one below";
        EXPECT_LE(engineCounts[i].close, engineCounts[i - 1].close) << what;
        EXPECT_LE(engineCounts[i].deep, engineCounts[i - 1].deep) << what;
    }
}

}  // namespace
}  // namespace nav_test
