/*
 * Checks how obstacles act on agents and on the mesh in a room that has no block of its own. A
 * non-carving obstacle leaves the mesh whole and is passed by steering, while a carving one is cut
 * out when a frame is stepped. So the tests spawn an obstacle, set its shape, step frames, and
 * then read the build count or probe the floor. BuildRoom accounts for the first build, so a count
 * of 2 means one carving rebuild.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include <cmath>

#include "engine/core/object.h"
#include "tests/engine/navigation/navigation_fixture.h"

namespace nav_test {
namespace {

using engine::NavMeshHit;
using engine::NavMeshObstacle;
using engine::NavMeshObstacleShape;

// Height is dropped because the obstacle's centre sits at y 0.5 while the agent walks on the
// floor.
float FlatDistance(const Vector3& a, const Vector3& b) {
    return Vector2(a.x - b.x, a.z - b.z).magnitude();
}

class ObstacleTest : public NavigationTest {
protected:
    // The object's position is set here, but shape and size are left to the caller, who must set
    // them before the first StepFrames.
    NavMeshObstacle* SpawnObstacle(const Vector3& position, bool carving) {
        GameObject* go = GameObject::Create("obstacle");
        go->transform()->SetPosition(position);
        auto* obstacle = go->AddComponent<NavMeshObstacle>();
        obstacle->carving = carving;
        return obstacle;
    }

    // The reach of 0.05 is kept tiny so that a point inside a cut can't snap to the cut's edge and
    // pass. It includes height, so points must be given at floor level.
    bool Walkable(const Vector3& point) {
        NavMeshHit hit;
        return NavMesh::SamplePosition(point, hit, 0.05f, NavMesh::AllAreas);
    }
};

TEST_F(ObstacleTest, AgentSteersRoundAMovingObstacleOnItsWay) {
    BuildRoom(false);
    NavMeshObstacle* obstacle = SpawnObstacle(Vector3(0.0f, 0.5f, 0.0f), false);
    obstacle->shape = NavMeshObstacleShape::Capsule;
    obstacle->radius = 0.75f;
    obstacle->height = 1.0f;
    NavMeshAgent* agent = SpawnAgent(Vector3(0.0f, 0.0f, -6.0f));
    ASSERT_TRUE(agent->SetDestination(Vector3(0.0f, 0.0f, 6.0f)));
    // The path goes straight through: the obstacle does not cut the mesh.
    EXPECT_NEAR(agent->remainingDistance(), 12.0f, 0.05f);
    float closest = 1e9f;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The minimum is taken inside the predicate, so it covers the whole walk and not only
            // the final position.
            closest =
                std::min(closest, FlatDistance(agent->transform()->position(), obstacle->WorldCenter()));
            return agent->remainingDistance() < 0.01f && agent->velocity().magnitude() < 1e-4f;
        },
        900));
    // Obstacle radius 0.75 plus 0.5 for the agent, less 0.1 of slack: the centres must stay more
    // than 1.15 apart.
    EXPECT_GT(closest, 0.75f + 0.5f - 0.1f);
    EXPECT_LT(FlatDistance(agent->transform()->position(), Vector3(0.0f, 0.0f, 6.0f)), 0.05f);
}

TEST_F(ObstacleTest, CarvingBoxCutsItsFootprintAtItsCentreAndSize) {
    BuildRoom(false);
    NavMeshObstacle* obstacle = SpawnObstacle(Vector3(0.0f, 0.0f, 0.0f), true);
    obstacle->center = Vector3(2.0f, 0.5f, 3.0f);
    obstacle->size = Vector3(2.0f, 1.0f, 1.0f);
    StepFrames(1);
    EXPECT_EQ(navigation().buildCount(), 2);
    // Cut: the footprint (x 1..3, z 2.5..3.5) widened by the agent radius.
    EXPECT_FALSE(Walkable(Vector3(2.0f, 0.0f, 3.0f)));
    // The footprint ends at x 3 and the cut at about 3.5, so 3.3 is lost although it lies outside
    // the box, and 3.8 is clear of it.
    EXPECT_FALSE(Walkable(Vector3(3.3f, 0.0f, 3.0f)));
    EXPECT_TRUE(Walkable(Vector3(3.8f, 0.0f, 3.0f)));
    EXPECT_TRUE(Walkable(Vector3(2.0f, 0.0f, 4.3f)));
    EXPECT_TRUE(Walkable(Vector3(0.0f, 0.0f, 0.0f)));  // the object's own position is not the centre

    // Turned a quarter with its object, the long side runs along z.
    obstacle->transform()->SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    StepFrames(1);
    // The centre is offset from the object, so turning the object also moves the cut; the probes
    // must start from the new centre.
    const Vector3 c = obstacle->WorldCenter();
    // Half the long side plus the radius is 1 + 0.5 = 1.5, which covers 1.3. Across it, 0.5 + 0.5
    // = 1.0 does not.
    EXPECT_FALSE(Walkable(Vector3(c.x, 0.0f, c.z + 1.3f)));
    EXPECT_TRUE(Walkable(Vector3(c.x + 1.3f, 0.0f, c.z)));
}

TEST_F(ObstacleTest, CarvingRebuildsOnlyWhenTheObstacleMovesPastItsThreshold) {
    BuildRoom(false);
    NavMeshObstacle* obstacle = SpawnObstacle(Vector3(0.0f, 0.5f, 0.0f), true);
    obstacle->size = Vector3(4.0f, 1.0f, 2.0f);
    NavMeshAgent* agent = SpawnAgent(Vector3(0.0f, 0.0f, -6.0f));
    StepFrames(1);
    ASSERT_EQ(navigation().buildCount(), 2);
    ASSERT_TRUE(agent->SetDestination(Vector3(0.0f, 0.0f, 6.0f)));
    EXPECT_GT(agent->remainingDistance(), 12.5f);  // round the cut

    obstacle->transform()->SetPosition(Vector3(0.05f, 0.5f, 0.0f));  // under the 0.1 threshold
    StepFrames(5);
    EXPECT_EQ(navigation().buildCount(), 2);

    // Moved out of the way: one rebuild, the agent goes straight on.
    obstacle->transform()->SetPosition(Vector3(-5.0f, 0.5f, 8.0f));
    StepFrames(1);
    EXPECT_EQ(navigation().buildCount(), 3);
    EXPECT_TRUE(agent->hasPath());
    // An obstacle that has come to rest after its move must not trigger further rebuilds.
    StepFrames(5);
    EXPECT_EQ(navigation().buildCount(), 3);
    EXPECT_TRUE(Walkable(Vector3(0.0f, 0.0f, 0.0f)));

    // Switched off: the cut goes with it.
    obstacle->SetEnabled(false);
    StepFrames(1);
    EXPECT_EQ(navigation().buildCount(), 4);
    EXPECT_TRUE(Walkable(Vector3(-5.0f, 0.0f, 8.0f)));
    ASSERT_TRUE(RunUntil([&] { return agent->remainingDistance() < 0.01f; }, 900));
}

TEST_F(ObstacleTest, ManyCarvingChangesInAFrameRebuildOnce) {
    BuildRoom(false);
    for (int32_t i = 0; i < 5; ++i)
        SpawnObstacle(Vector3(-4.0f + 2.0f * static_cast<float>(i), 0.5f, 5.0f), true);
    StepFrames(1);
    EXPECT_EQ(navigation().buildCount(), 2);
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_FALSE(Walkable(Vector3(-4.0f + 2.0f * static_cast<float>(i), 0.0f, 5.0f)));
}

TEST_F(ObstacleTest, CarvingObstacleThatCoversTheWholeRoomLeavesNoMesh) {
    BuildRoom(false);
    NavMeshAgent* agent = SpawnAgent(Vector3(0.0f, 0.0f, -6.0f));
    NavMeshObstacle* obstacle = SpawnObstacle(Vector3(0.0f, 0.5f, 0.0f), true);
    // Larger than the room on both axes, so nothing walkable is left. Unlike a failed
    // NavMesh::Build, which keeps the old mesh, carving everything away removes it.
    obstacle->size = Vector3(30.0f, 1.0f, 30.0f);
    StepFrames(1);
    EXPECT_FALSE(NavMesh::hasNavMesh());
    EXPECT_FALSE(agent->isOnNavMesh());
    engine::Destroy(obstacle->gameObject());
    StepFrames(2);
    EXPECT_TRUE(NavMesh::hasNavMesh());
    // The agent returns to the mesh by itself once the rebuild has brought the floor back.
    EXPECT_TRUE(agent->isOnNavMesh());
}

}  // namespace
}  // namespace nav_test
