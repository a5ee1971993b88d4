// A crowd big enough that agents far from their ends are steered every few steps and coast on in
// between: it must still keep off the block and off each other, stay within its speed, and stop
// every agent at its own goal.
#include <cmath>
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

}  // namespace
}  // namespace nav_test
