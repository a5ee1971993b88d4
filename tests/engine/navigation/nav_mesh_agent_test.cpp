/*
 * Walks agents over small navigation meshes frame by frame and checks where they go, how they stop
 * and what they report on the way. The usual order is to build the mesh, spawn an agent on it, set
 * a destination and step frames, because an agent with no mesh under it refuses destinations. An
 * agent has two positions: the simulated one, read through nextPosition, and the transform, which
 * normally follows it; several tests pull the two apart and check how they meet again. The mesh
 * data and the time scale are global, so tests that change them partway put them back or clear
 * them before going on.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <cmath>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "tests/engine/navigation/navigation_fixture.h"

namespace nav_test {
namespace {

// The straight line between these two is 12 long and runs through the block in the middle of the
// room, so a valid path has to bend.
const Vector3 kStart(0.0f, 0.0f, -6.0f);
const Vector3 kGoal(0.0f, 0.0f, 6.0f);

// Height is left out because the mesh surface may lie slightly above or below the floor.
float FlatDistance(const Vector3& a, const Vector3& b) {
    return Vector2(a.x - b.x, a.z - b.z).magnitude();
}

// This is also true of an agent that has not set off yet, so waits for arrival combine it with the
// remaining distance.
bool AtRest(const NavMeshAgent& agent) {
    return agent.velocity().magnitude() < 1e-4f;
}

// ---- walking a path ----

class StoppingDistanceTest : public NavigationTest, public ::testing::WithParamInterface<float> {};

TEST_P(StoppingDistanceTest, WalksAroundTheBlockAndStopsAtItsStoppingDistance) {
    BuildRoom();
    NavMeshAgent* agent = SpawnAgent(kStart);
    agent->stoppingDistance = GetParam();
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination(kGoal));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_GT(agent->remainingDistance(), 12.5f);  // round the block, not through it

    bool wentRound = false;
    float topSpeed = 0.0f;
    int32_t frames = 0;
    // The loop breaks on arrival, so frames reaching 900, 15 seconds at 60 steps a second, means
    // the agent never got there.
    for (; frames < 900; ++frames) {
        StepFrames(1);
        const Vector3 p = agent->transform()->position();
        ASSERT_FALSE(InsideWidenedBlock(p, 0.1f)) << "frame " << frames << " at " << p.x << ", " << p.z;
        // Beside the block means z within 1 of the middle and x at least 2.4 to either side, so
        // both ways round count.
        if (std::abs(p.z) < 1.0f && std::abs(p.x) >= 2.4f) wentRound = true;
        topSpeed = std::max(topSpeed, agent->velocity().magnitude());
        // Both conditions are needed: the agent may come within range while still braking, and it
        // is at rest before it starts.
        if (agent->remainingDistance() <= agent->stoppingDistance + 1e-3f && AtRest(*agent)) break;
    }
    ASSERT_LT(frames, 900) << "never arrived";
    EXPECT_TRUE(wentRound);
    EXPECT_NEAR(topSpeed, agent->speed, 0.05f);
    const Vector3 stoppedAt = agent->transform()->position();
    // The last stretch to the goal is straight, so the path distance left and the flat distance
    // agree even for the stopping distance of 2.
    EXPECT_NEAR(FlatDistance(stoppedAt, kGoal), GetParam(), 0.05f);
    EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance + 0.01f);
    EXPECT_TRUE(agent->hasPath());  // kept after arrival

    // It stays where it stopped.
    StepFrames(60);
    EXPECT_LT(FlatDistance(agent->transform()->position(), stoppedAt), 1e-3f);
    EXPECT_TRUE(AtRest(*agent));
}

// Zero asks for a stop on the goal itself; the others ask for a stop that far short of it.
INSTANTIATE_TEST_SUITE_P(Distances, StoppingDistanceTest, ::testing::Values(0.0f, 0.5f, 2.0f));

TEST_F(NavigationTest, SpeedAccelerationAndTurningFollowTheSettings) {
    BuildRoom(false);
    NavMeshAgent* agent = SpawnAgent(Vector3(-4.0f, 0.0f, -8.0f));
    agent->speed = 2.0f;
    agent->acceleration = 4.0f;
    agent->angularSpeed = 90.0f;
    // Facing -z, walking +x: a quarter turn at 90 degrees a second takes a second.
    agent->transform()->SetEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
    ASSERT_TRUE(agent->SetDestination(Vector3(4.0f, 0.0f, -8.0f)));
    StepFrames(1);
    const float dt = engine::Time::deltaTime();
    // One step from rest gives acceleration * dt, about 4 / 60 = 0.067.
    EXPECT_NEAR(agent->velocity().magnitude(), 4.0f * dt, 0.02f);
    // With the first step this makes 60, one second. Full speed comes after 2 / 4 = 0.5 seconds,
    // and only about 1.5 of the 8 units are covered by then, so the agent is not yet braking for
    // its goal.
    StepFrames(59);
    EXPECT_NEAR(agent->velocity().magnitude(), 2.0f, 0.01f);
    EXPECT_NEAR(agent->velocity().x, 2.0f, 0.01f);
    const Vector3 forward = agent->transform()->forward();
    EXPECT_NEAR(forward.x, 1.0f, 0.02f);  // the turn is just done

    // The agent goes on walking along +x, so with rotation updates left on it would turn away from
    // the +z set here.
    agent->updateRotation = false;
    agent->transform()->SetEulerAngles(Vector3(0.0f, 0.0f, 0.0f));
    StepFrames(10);
    EXPECT_NEAR(agent->transform()->forward().z, 1.0f, 1e-4f);
}

TEST_F(NavigationTest, NothingMovesAtTimeScaleZero) {
    BuildRoom();
    NavMeshAgent* agent = SpawnAgent(kStart);
    ASSERT_TRUE(agent->SetDestination(kGoal));
    StepFrames(10);
    engine::Time::SetTimeScale(0.0f);
    const Vector3 held = agent->transform()->position();
    StepFrames(30);
    // This check is not fatal, so the time scale is restored below even when it fails.
    EXPECT_EQ(agent->transform()->position(), held);
    engine::Time::SetTimeScale(1.0f);
    StepFrames(5);
    EXPECT_GT(Vector3::Distance(agent->transform()->position(), held), 0.1f);
}

// ---- isStopped and ResetPath ----

TEST_F(NavigationTest, IsStoppedHoldsTheAgentAndKeepsItsPath) {
    BuildRoom();
    NavMeshAgent* agent = SpawnAgent(kStart);
    ASSERT_TRUE(agent->SetDestination(kGoal));
    StepFrames(40);
    agent->isStopped = true;
    // One step passes before the position is read, so the comparison starts once the stop has
    // taken effect.
    StepFrames(1);
    const Vector3 held = agent->transform()->position();
    const float remaining = agent->remainingDistance();
    StepFrames(60);
    EXPECT_EQ(agent->transform()->position(), held);
    EXPECT_TRUE(AtRest(*agent));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_NEAR(agent->remainingDistance(), remaining, 1e-3f);
    // A velocity given while stopped does not move it either.
    agent->SetVelocity(Vector3(3.0f, 0.0f, 0.0f));
    StepFrames(1);
    EXPECT_EQ(agent->transform()->position(), held);

    // Clearing the flag is enough to go on; the destination is not set again because the path was
    // kept.
    agent->isStopped = false;
    ASSERT_TRUE(RunUntil([&] { return agent->remainingDistance() < 1e-3f && AtRest(*agent); }, 900));
    EXPECT_LT(FlatDistance(agent->transform()->position(), kGoal), 0.05f);
}

TEST_F(NavigationTest, ResetPathDropsThePathAndTheAgentComesToRest) {
    BuildRoom();
    NavMeshAgent* agent = SpawnAgent(kStart);
    ASSERT_TRUE(agent->SetDestination(kGoal));
    StepFrames(60);
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    // With no path the distance is infinite rather than zero, so a wait for a small remaining
    // distance cannot mistake a dropped path for arrival.
    EXPECT_TRUE(std::isinf(agent->remainingDistance()));
    EXPECT_EQ(agent->pathStatus(), engine::NavMeshPathStatus::PathInvalid);
    // Checked before any step: with no path, the destination reads as the agent's own position.
    EXPECT_EQ(agent->destination(), agent->nextPosition());
    // It brakes with its acceleration and stays put.
    ASSERT_TRUE(RunUntil([&] { return AtRest(*agent); }, 120));
    const Vector3 rest = agent->transform()->position();
    StepFrames(60);
    EXPECT_LT(FlatDistance(agent->transform()->position(), rest), 1e-3f);
    // Resting more than 3 from the goal shows that it stopped on the way and did not simply finish
    // the walk.
    EXPECT_GT(FlatDistance(rest, kGoal), 3.0f);

    // A new destination sets it going again.
    ASSERT_TRUE(agent->SetDestination(kGoal));
    EXPECT_TRUE(agent->hasPath());
    ASSERT_TRUE(RunUntil([&] { return agent->remainingDistance() < 1e-3f && AtRest(*agent); }, 900));
}

TEST_F(NavigationTest, UnreachableDestinationWalksToTheClosestPoint) {
    NavMeshBuildInput input;
    // The floors span z from -8 to -2 and from 2 to 8, leaving a gap of 4 that no path crosses.
    input.AddFloor(Vector3(0.0f, 0.0f, -5.0f), Vector2(6.0f, 6.0f));
    input.AddFloor(Vector3(0.0f, 0.0f, 5.0f), Vector2(6.0f, 6.0f));
    ASSERT_TRUE(NavMesh::Build(input));
    NavMeshAgent* agent = SpawnAgent(Vector3(0.0f, 0.0f, -5.0f));
    ASSERT_TRUE(agent->SetDestination(Vector3(0.0f, 0.0f, 5.0f)));
    EXPECT_EQ(agent->pathStatus(), engine::NavMeshPathStatus::PathPartial);
    // The remaining distance counts to the end of the partial path, so it reaches zero even though
    // the destination itself is never reached.
    ASSERT_TRUE(RunUntil([&] { return agent->remainingDistance() < 1e-3f && AtRest(*agent); }, 600));
    // The near floor ends at z = -2 and the walkable area stops roughly an agent radius short of
    // that.
    EXPECT_NEAR(agent->transform()->position().z, -2.5f, 0.2f);
    // Far from any mesh: refused, the path kept.
    EXPECT_FALSE(agent->SetDestination(Vector3(30.0f, 0.0f, 30.0f)));
    EXPECT_TRUE(agent->hasPath());
}

// ---- Warp ----

TEST_F(NavigationTest, WarpTeleportsAndPlansTheDestinationAgain) {
    BuildRoom();
    NavMeshAgent* agent = SpawnAgent(kStart);
    ASSERT_TRUE(agent->SetDestination(kGoal));
    StepFrames(30);
    // The agent must be moving here, or finding it at rest after the warp would prove nothing.
    ASSERT_GT(agent->velocity().magnitude(), 1.0f);

    ASSERT_TRUE(agent->Warp(Vector3(4.0f, 0.0f, 4.0f)));
    EXPECT_LT(FlatDistance(agent->transform()->position(), Vector3(4.0f, 0.0f, 4.0f)), 1e-3f);
    EXPECT_NEAR(agent->transform()->position().y, 0.0f, 0.05f);
    EXPECT_TRUE(AtRest(*agent));
    EXPECT_TRUE(agent->hasPath());
    // Nothing stands between (4, 4) and (0, 6), so the new path is the straight line, sqrt(16 + 4)
    // = 4.47. No frame is stepped first: Warp itself has to plan again.
    const float straight = FlatDistance(Vector3(4.0f, 0.0f, 4.0f), kGoal);
    EXPECT_NEAR(agent->remainingDistance(), straight, 0.05f);
    ASSERT_TRUE(RunUntil([&] { return agent->remainingDistance() < 1e-3f && AtRest(*agent); }, 600));
    EXPECT_LT(FlatDistance(agent->transform()->position(), kGoal), 0.05f);
}

TEST_F(NavigationTest, WarpToAPointNearTheMeshLandsOnItsEdge) {
    BuildRoom();
    NavMeshAgent* agent = SpawnAgent(kStart);
    // Inside the block, 0.4 from the edge of the walkable area (the block's side at z = 1 plus the
    // clearance of 0.6: the agent radius in whole voxels).
    ASSERT_TRUE(agent->Warp(Vector3(0.0f, 0.0f, 1.2f)));
    // The walkable area begins at 1 + 0.6 = 1.6, so the agent is moved 0.4 out of the block.
    EXPECT_NEAR(agent->transform()->position().z, 1.6f, 0.05f);
    EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(NavigationTest, WarpFailsWithoutChangingAnythingWhereNoMeshIsNear) {
    BuildRoom();
    NavMeshAgent* agent = SpawnAgent(kStart);
    ASSERT_TRUE(agent->SetDestination(kGoal));
    StepFrames(10);
    const Vector3 before = agent->transform()->position();
    const float remaining = agent->remainingDistance();
    // The centre of the block, a point well outside the room, and one 6 above the start. The first
    // is also inside the block, but 1.6 from its nearest walkable edge rather than 0.4; the last
    // shows that height counts too.
    const Vector3 targets[] = {Vector3(0.0f, 0.0f, 0.0f), Vector3(20.0f, 0.0f, 0.0f),
                               Vector3(0.0f, 6.0f, -6.0f)};
    for (const Vector3& target : targets) {
        EXPECT_FALSE(agent->Warp(target));
        EXPECT_EQ(agent->transform()->position(), before);
        EXPECT_TRUE(agent->hasPath());
        EXPECT_NEAR(agent->remainingDistance(), remaining, 1e-4f);
    }
    agent->SetEnabled(false);
    // The warp test above reaches this same point, so only the disabled state can be the cause of
    // the refusal.
    EXPECT_FALSE(agent->Warp(Vector3(4.0f, 0.0f, 4.0f)));
    EXPECT_EQ(agent->transform()->position(), before);
}

// ---- velocity, updatePosition, enabling ----

TEST_F(NavigationTest, SetVelocityDrivesTheAgentInsteadOfItsSteering) {
    BuildRoom(false);
    NavMeshAgent* agent = SpawnAgent(Vector3(0.0f, 0.0f, -6.0f));
    const float dt = 1.0f / 60.0f;
    for (int32_t i = 0; i < 60; ++i) {
        // The velocity is given again before each step, because an agent left alone brakes.
        agent->SetVelocity(Vector3(0.0f, 0.0f, 2.0f));
        StepFrames(1);
        EXPECT_NEAR(agent->velocity().z, 2.0f, 1e-4f);
    }
    // 60 steps of 1/60 second at speed 2 cover 2 units, from -6 to -4.
    EXPECT_NEAR(agent->transform()->position().z, -6.0f + 2.0f * 60.0f * dt, 0.02f);
    EXPECT_NEAR(agent->transform()->position().x, 0.0f, 1e-3f);
    // Left alone it brakes and stops.
    ASSERT_TRUE(RunUntil([&] { return AtRest(*agent); }, 120));

    // Walls stop it: the agent never leaves the mesh.
    for (int32_t i = 0; i < 120; ++i) {
        // Two seconds at speed 5 would carry it 10 units from the middle, far past the wall.
        agent->SetVelocity(Vector3(5.0f, 0.0f, 0.0f));
        StepFrames(1);
    }
    EXPECT_NEAR(agent->transform()->position().x, 5.5f, 0.15f);  // within a voxel
    EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(NavigationTest, WithoutUpdatePositionTheTransformStaysAndRejoinsLater) {
    BuildRoom();
    NavMeshAgent* agent = SpawnAgent(kStart);
    agent->updatePosition = false;
    ASSERT_TRUE(agent->SetDestination(kGoal));
    StepFrames(60);
    // Only the transform is held back; the simulated agent walks on, as the next check shows.
    EXPECT_LT(FlatDistance(agent->transform()->position(), kStart), 1e-3f);
    EXPECT_GT(FlatDistance(agent->nextPosition(), kStart), 1.0f);
    agent->updatePosition = true;
    // The transform catches up in a single step, by jumping to the simulated position rather than
    // walking there.
    StepFrames(1);
    EXPECT_LT(FlatDistance(agent->transform()->position(), agent->nextPosition()), 1e-4f);
}

TEST_F(NavigationTest, MovingTheTransformByCodeMovesTheAgent) {
    BuildRoom(false);
    NavMeshAgent* agent = SpawnAgent(Vector3(0.0f, 0.0f, -6.0f));
    StepFrames(1);
    // This move is only about 0.7 long, as a script might nudge an object; the later one crosses
    // most of the room.
    agent->transform()->SetPosition(Vector3(0.5f, 0.0f, -5.5f));
    StepFrames(1);
    EXPECT_LT(FlatDistance(agent->nextPosition(), Vector3(0.5f, 0.0f, -5.5f)), 1e-3f);
    // A jump across the room places it anew.
    agent->transform()->SetPosition(Vector3(3.0f, 0.0f, 8.0f));
    StepFrames(1);
    EXPECT_LT(FlatDistance(agent->nextPosition(), Vector3(3.0f, 0.0f, 8.0f)), 1e-3f);
}

TEST_F(NavigationTest, DisabledAgentLeavesTheCrowdAndRejoinsWhereItWasPut) {
    BuildRoom();
    NavMeshAgent* agent = SpawnAgent(kStart);
    ASSERT_TRUE(agent->SetDestination(kGoal));
    StepFrames(20);
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
    // A disabled agent is out of the crowd, so it refuses even a reachable destination.
    EXPECT_FALSE(agent->SetDestination(kGoal));
    EXPECT_EQ(navigation().crowd().agentCount(), 0);
    agent->transform()->SetPosition(Vector3(-4.0f, 0.0f, 5.0f));
    StepFrames(5);
    // After five steps the transform is exactly where it was put, since a disabled agent no longer
    // writes to it.
    EXPECT_EQ(agent->transform()->position(), Vector3(-4.0f, 0.0f, 5.0f));
    agent->SetEnabled(true);
    // Enabling places the agent at once, without a step, at its new position; the old path does
    // not come back.
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_LT(FlatDistance(agent->nextPosition(), Vector3(-4.0f, 0.0f, 5.0f)), 1e-3f);
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavigationTest, AgentsJoinOnceTheMeshReachesThem) {
    NavMeshAgent* early = SpawnAgent(Vector3(2.0f, 0.0f, 2.0f), "early");
    NavMeshAgent* stray = SpawnAgent(Vector3(40.0f, 0.0f, 0.0f), "stray");
    EXPECT_FALSE(early->isOnNavMesh());
    EXPECT_FALSE(early->SetDestination(kGoal));
    BuildRoom();
    // Building the mesh places waiting agents right away, before any frame is stepped.
    EXPECT_TRUE(early->isOnNavMesh());
    EXPECT_FALSE(stray->isOnNavMesh());
    EXPECT_FALSE(stray->SetDestination(kGoal));
    stray->transform()->SetPosition(Vector3(4.0f, 0.0f, -4.0f));
    // The stray was out of reach when the mesh was built, so moving it is not enough: the next
    // step has to try placing it again.
    StepFrames(1);
    EXPECT_TRUE(stray->isOnNavMesh());
    EXPECT_EQ(navigation().crowd().placedAgentCount(), 2);
}

TEST_F(NavigationTest, DestroyingWalkingAgentsMidStepIsSafe) {
    BuildRoom();
    std::vector<NavMeshAgent*> agents;
    for (int32_t i = 0; i < 80; ++i) {
        // Ten columns, x from -5 to 4, by eight rows 0.9 apart. Each goal mirrors the start
        // through the middle, so the whole crowd converges and has neighbours to avoid when agents
        // vanish.
        const float x = -5.0f + static_cast<float>(i % 10);
        const float z = -9.0f + static_cast<float>(i / 10) * 0.9f;
        agents.push_back(SpawnAgent(Vector3(x, 0.0f, z)));
        ASSERT_TRUE(agents.back()->SetDestination(Vector3(-x, 0.0f, -z)));
    }
    EXPECT_EQ(navigation().crowd().placedAgentCount(), 80);
    StepFrames(20);
    // Even indices only, which removes 40 of the 80 and leaves agents[1] valid for the check
    // below.
    for (size_t i = 0; i < agents.size(); i += 2) engine::Destroy(agents[i]->gameObject());
    StepFrames(20);
    EXPECT_EQ(navigation().crowd().agentCount(), 40);
    NavMesh::RemoveAllNavMeshData();
    EXPECT_FALSE(agents[1]->isOnNavMesh());
    // The 40 agents left now have no mesh under them, and stepping must still work.
    StepFrames(2);
}

// ---- avoidance priority ----

// Two agents walk at each other down the middle of an empty room. The more important one (lower
// priority value) keeps its line; the other steers aside.
struct HeadOnResult {
    // The furthest each agent strays sideways from its own straight line, not from the middle of
    // the room.
    float deviationA = 0.0f;
    float deviationB = 0.0f;
    bool arrived = false;
    // Starts far above any real distance so that the first frame replaces it.
    float closest = 1e9f;
};

class AvoidancePriorityTest : public NavigationTest {
protected:
    // Expects no agents named a or b and no mesh left from an earlier call; a caller that runs it
    // twice has to clean up in between. If the 900 frames run out, arrived stays false and the
    // other figures cover the whole run.
    HeadOnResult HeadOn(int32_t priorityA, int32_t priorityB) {
        BuildRoom(false);
        NavMeshAgent* a = SpawnAgent(Vector3(0.0f, 0.0f, -7.0f), "a");
        // The line is 0.1 to the side of the other agent's, so the meeting is not perfectly
        // symmetric; its deviation is measured from 0.1 for the same reason.
        NavMeshAgent* b = SpawnAgent(Vector3(0.1f, 0.0f, 7.0f), "b");
        a->avoidancePriority = priorityA;
        b->avoidancePriority = priorityB;
        EXPECT_TRUE(a->SetDestination(Vector3(0.0f, 0.0f, 7.0f)));
        EXPECT_TRUE(b->SetDestination(Vector3(0.1f, 0.0f, -7.0f)));
        HeadOnResult result;
        for (int32_t frame = 0; frame < 900; ++frame) {
            StepFrames(1);
            const Vector3 pa = a->transform()->position(), pb = b->transform()->position();
            result.deviationA = std::max(result.deviationA, std::abs(pa.x));
            result.deviationB = std::max(result.deviationB, std::abs(pb.x - 0.1f));
            result.closest = std::min(result.closest, FlatDistance(pa, pb));
            if (a->remainingDistance() < 0.01f && b->remainingDistance() < 0.01f && AtRest(*a) &&
                AtRest(*b)) {
                result.arrived = true;
                break;
            }
        }
        return result;
    }
};

TEST_F(AvoidancePriorityTest, MoreImportantAgentKeepsItsLineAndTheOtherGivesWay) {
    struct Case {
        int32_t a, b;
    };
    // The first two cases swap the roles, so the outcome cannot come from the side an agent starts
    // on; 49 against 50 shows that a difference of one is enough.
    for (const Case c : {Case{10, 90}, Case{90, 10}, Case{49, 50}}) {
        SCOPED_TRACE(testing::Message() << "priorities " << c.a << " and " << c.b);
        const HeadOnResult r = HeadOn(c.a, c.b);
        EXPECT_TRUE(r.arrived);
        EXPECT_GT(r.closest, 0.9f);  // they passed without walking through each other
        // The lower value is the more important agent: with 10 and 90 that is a, with 90 and 10 it
        // is b.
        const float important = c.a < c.b ? r.deviationA : r.deviationB;
        const float other = c.a < c.b ? r.deviationB : r.deviationA;
        EXPECT_LT(important, 0.05f);
        EXPECT_GT(other, 0.8f);
        // The next case builds the room and spawns both names again, so the mesh and both agents
        // have to go first, and a frame is stepped before it starts.
        NavMesh::RemoveAllNavMeshData();
        for (const char* name : {"a", "b"}) engine::Destroy(GameObject::Find(name));
        StepFrames(1);
    }
}

TEST_F(AvoidancePriorityTest, EquallyImportantAgentsBothGiveWay) {
    const HeadOnResult r = HeadOn(50, 50);
    EXPECT_TRUE(r.arrived);
    EXPECT_GT(r.closest, 0.9f);
    // The bound is lower than the 0.8 asked of a lone yielding agent because the two share the
    // sidestep.
    EXPECT_GT(r.deviationA, 0.2f);
    EXPECT_GT(r.deviationB, 0.2f);
}

}  // namespace
}  // namespace nav_test
