// Crowds of sixteen and sixty: every agent is steered every step, keeps off the block and off the
// others, stays within its speed and stops at its own goal.
#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/navigation/navigation_fixture.h"

namespace nav_test {
namespace {

float FlatDistance(const Vector3& a, const Vector3& b) {
    return Vector2(a.x - b.x, a.z - b.z).magnitude();
}

struct Walker {
    NavMeshAgent* agent = nullptr;
    Vector3 goal;
};

class CrowdTest : public NavigationTest {
protected:
    // Two groups of eight in a row at each end of the room, each agent walking round the block in
    // the middle to its place in the row at the other end (where the other group started). The last
    // to arrive have to find their way into the gaps between agents already standing there.
    std::vector<Walker> SpawnCrossingGroups() {
        std::vector<Walker> walkers;
        for (int32_t i = 0; i < kAgents; ++i) {
            const float side = i % 2 == 0 ? -1.0f : 1.0f;
            const float x = -4.2f + 1.2f * static_cast<float>(i / 2);
            walkers.push_back({SpawnAgent(Vector3(x, 0.0f, 9.0f * side)), Vector3(x, 0.0f, -9.0f * side)});
        }
        return walkers;
    }
    static constexpr int32_t kAgents = 16;
};

TEST_F(CrowdTest, BigCrowdCrossesWithoutCollidingAndStopsEveryAgentAtItsGoal) {
    BuildRoom();
    std::vector<Walker> walkers = SpawnCrossingGroups();
    for (const Walker& w : walkers) {
        ASSERT_TRUE(w.agent->isOnNavMesh());
        ASSERT_TRUE(w.agent->SetDestination(w.goal));
    }
    ASSERT_EQ(navigation().crowd().placedAgentCount(), kAgents);

    float closest = 1e9f;
    float topSpeed = 0.0f;
    bool allArrived = false;
    int32_t frame = 0;
    for (; frame < 2400 && !allArrived; ++frame) {
        StepFrames(1);
        allArrived = true;
        for (size_t i = 0; i < walkers.size(); ++i) {
            const NavMeshAgent& agent = *walkers[i].agent;
            const Vector3 p = agent.transform()->position();
            ASSERT_FALSE(InsideWidenedBlock(p, 0.1f)) << "agent " << i << " frame " << frame;
            topSpeed = std::max(topSpeed, agent.velocity().magnitude());
            for (size_t j = i + 1; j < walkers.size(); ++j)
                closest = std::min(closest, FlatDistance(p, walkers[j].agent->transform()->position()));
            const bool arrived = agent.remainingDistance() <= agent.stoppingDistance + 0.05f &&
                                 agent.velocity().magnitude() < 1e-4f;
            allArrived = allArrived && arrived;
        }
    }
    EXPECT_TRUE(allArrived) << "after " << frame << " frames";
    // Two agents of radius 0.5 touch at 1; the crowd's pushing apart lets them press a little closer.
    EXPECT_GT(closest, 0.6f);
    EXPECT_LE(topSpeed, walkers[0].agent->speed + 0.01f);
    for (size_t i = 0; i < walkers.size(); ++i) {
        EXPECT_LT(FlatDistance(walkers[i].agent->transform()->position(), walkers[i].goal), 0.05f)
            << "agent " << i;
    }
}

// ---- two groups walking through each other ----

struct CrossingCase {
    const char* name;
    engine::ObstacleAvoidanceType quality;
};

class CrossingTest : public NavigationTest, public ::testing::WithParamInterface<CrossingCase> {
protected:
    static constexpr int32_t kPerGroup = 30;
    static constexpr int32_t kAbreast = 10;
    static constexpr int32_t kRows = kPerGroup / kAbreast;

    // An open 30 x 30 floor. Two groups of 30 (three rows of ten, 1.6 apart, so that every agent has
    // one of the other group straight ahead) face each other across the middle, their front rows 6
    // from it. Each agent walks to its place in a looser formation (2.5 apart) on the other side, the
    // front row to the far row, so that nobody has to pass between agents already standing.
    std::vector<Walker> SpawnTwoGroups(engine::ObstacleAvoidanceType quality) {
        NavMeshBuildInput input;
        input.AddFloor(Vector3(0.0f, 0.0f, 0.0f), Vector2(30.0f, 30.0f));
        EXPECT_TRUE(NavMesh::Build(input)) << NavMesh::lastError();
        constexpr float kGap = 1.6f, kGoalGap = 2.5f, kFront = 6.0f;
        std::vector<Walker> walkers;
        for (const float forward : {-1.0f, 1.0f}) {
            for (int32_t i = 0; i < kPerGroup; ++i) {
                const float column = static_cast<float>(i % kAbreast) - 0.5f * (kAbreast - 1);
                const auto row = static_cast<float>(i / kAbreast);
                NavMeshAgent* agent =
                    SpawnAgent(Vector3(kGap * column, 0.0f, -forward * (kFront + kGap * row)));
                agent->obstacleAvoidanceType = quality;
                const float goalDepth = kFront + kGoalGap * (static_cast<float>(kRows - 1) - row);
                walkers.push_back({agent, Vector3(kGoalGap * column, 0.0f, forward * goalDepth)});
            }
        }
        return walkers;
    }
};

TEST_P(CrossingTest, TwoGroupsWalkThroughEachOtherWithoutPressingTogether) {
    std::vector<Walker> walkers = SpawnTwoGroups(GetParam().quality);
    for (const Walker& w : walkers) {
        ASSERT_TRUE(w.agent->isOnNavMesh());
        ASSERT_TRUE(w.agent->SetDestination(w.goal));
    }
    ASSERT_EQ(navigation().crowd().placedAgentCount(), 2 * kPerGroup);

    // The closest any two agents come, as a share of the sum of their radii, and when.
    float closest = 1e9f;
    std::string when;
    bool allThere = false;
    int32_t frame = 0;
    for (; frame < 3600 && !allThere; ++frame) {
        StepFrames(1);
        allThere = true;
        for (size_t i = 0; i < walkers.size(); ++i) {
            const NavMeshAgent& a = *walkers[i].agent;
            const Vector3 p = a.transform()->position();
            allThere = allThere && FlatDistance(p, walkers[i].goal) < 0.05f;
            for (size_t j = i + 1; j < walkers.size(); ++j) {
                const NavMeshAgent& b = *walkers[j].agent;
                const float share = FlatDistance(p, b.transform()->position()) / (a.radius + b.radius);
                if (share < closest) {
                    closest = share;
                    when = "agents " + std::to_string(i) + " and " + std::to_string(j) + ", frame " +
                           std::to_string(frame);
                }
            }
        }
    }
    EXPECT_GE(closest, 0.75f) << when;
    // Every agent gets through: keeping apart by standing still is not avoidance.
    EXPECT_TRUE(allThere) << "after " << frame << " frames";
}

INSTANTIATE_TEST_SUITE_P(
    Qualities, CrossingTest,
    ::testing::Values(CrossingCase{"Good", engine::ObstacleAvoidanceType::GoodQualityObstacleAvoidance},
                      CrossingCase{"High", engine::ObstacleAvoidanceType::HighQualityObstacleAvoidance}),
    [](const ::testing::TestParamInfo<CrossingCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nav_test
