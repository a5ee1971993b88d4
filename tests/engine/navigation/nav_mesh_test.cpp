/*
 * Checks mesh queries, mesh building and the reuse of built layouts. The query tests build a fixed
 * room and compare hits and paths with positions worked out from its walls and block. The builder
 * tests call NavMeshBuilder directly and compare success flags or raw tile bytes, which leaves the
 * navigation system's current mesh alone. The scene tests place source components, build from
 * them, and follow the mesh pointer, the build counters and a walking agent through each change.
 * Most expected positions follow from one rule: the mesh stops 0.5 short of walls and blocks.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/object.h"
#include "engine/navigation/nav_mesh_builder.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_obstacle_source.h"
#include "engine/navigation/nav_mesh_surface_source.h"
#include "tests/engine/navigation/navigation_fixture.h"

namespace nav_test {
namespace {

using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;

bool PathEntersBlock(const NavMeshPath& path) {
    // Straight segments between corners: sample them finely.
    for (size_t i = 1; i < path.corners.size(); ++i) {
        for (int32_t s = 0; s <= 50; ++s) {
            const Vector3 p =
                Vector3::Lerp(path.corners[i - 1], path.corners[i], static_cast<float>(s) / 50.0f);
            if (InsideWidenedBlock(p, 0.05f)) return true;
        }
    }
    return false;
}

// ---- SamplePosition ----

struct SampleCase {
    // Also becomes part of the test's name, so it must stay unique after punctuation and spaces
    // are replaced.
    const char* name;
    Vector3 source;
    float maxDistance;
    int32_t areaMask;
    // Expected both as the return value and as the hit flag of the result.
    bool hit;
    Vector3 expected;  // where it lands, when it hits
};

// Joins the navigation fixture to the case parameter, so that each case runs as a test of its own
// with a newly built room.
class SamplePositionTest : public NavigationTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(SamplePositionTest, HitsTheNearestMeshPointWithinReachOnly) {
    BuildRoom();
    const SampleCase& c = GetParam();
    NavMeshHit hit;
    const bool found = NavMesh::SamplePosition(c.source, hit, c.maxDistance, c.areaMask);
    EXPECT_EQ(found, c.hit) << c.name;
    EXPECT_EQ(hit.hit, c.hit) << c.name;
    if (c.hit) {
        // The sideways tolerance is wider than the one for height because mesh edges are set by
        // voxels and don't fall exactly on the computed line.
        EXPECT_NEAR(hit.position.x, c.expected.x, 0.2f) << c.name;
        EXPECT_NEAR(hit.position.y, c.expected.y, 0.05f) << c.name;
        EXPECT_NEAR(hit.position.z, c.expected.z, 0.2f) << c.name;
        // The distance is measured in three dimensions from the source: the case 0.8 above the
        // floor reports about 0.8, not 0.
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.source, hit.position), 1e-4f) << c.name;
        EXPECT_LE(hit.distance, c.maxDistance) << c.name;
        // The mask holds one bit for the area that was hit, so area 0 gives 1 << 0 = 1. A mask of
        // 0 is left to mean a miss.
        EXPECT_EQ(hit.mask, 1) << c.name;  // area 0
    } else {
        // A miss reports an infinite distance, so a caller that looks for the smallest distance
        // won't pick it by mistake.
        EXPECT_TRUE(std::isinf(hit.distance)) << c.name;
        EXPECT_EQ(hit.mask, 0) << c.name;
    }
}

// NaN compares false with everything, so a plain range check can let it through. Used for a query
// point here and for floor geometry further down.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// The mesh ends at x 5.5, so a source at x 9 is 3.5 away: a reach of 2 misses and a reach of 5
// hits. The block is lost up to z 1.5: from z 1 the edge is 0.5 away and in reach, from the centre
// it is 1.5 away and out of reach of 1. Mask 0b10 admits area 1 alone, while the floor is area 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SamplePositionTest,
    ::testing::Values(
        SampleCase{"on the floor", Vector3(3.0f, 0.0f, 5.0f), 1.0f, NavMesh::AllAreas, true,
                   Vector3(3.0f, 0.0f, 5.0f)},
        SampleCase{"above the floor", Vector3(-2.0f, 0.8f, -7.0f), 1.0f, NavMesh::AllAreas, true,
                   Vector3(-2.0f, 0.0f, -7.0f)},
        SampleCase{
            "too high above the floor", Vector3(-2.0f, 3.0f, -7.0f), 1.0f, NavMesh::AllAreas, false, {}},
        SampleCase{"inside the block, in reach of its side", Vector3(0.0f, 0.0f, 1.0f), 1.0f,
                   NavMesh::AllAreas, true, Vector3(0.0f, 0.0f, 1.5f)},
        SampleCase{
            "inside the block, out of reach", Vector3(0.0f, 0.0f, 0.0f), 1.0f, NavMesh::AllAreas, false, {}},
        SampleCase{
            "beyond the wall of the room", Vector3(9.0f, 0.0f, 0.0f), 2.0f, NavMesh::AllAreas, false, {}},
        SampleCase{"beyond the wall, long reach", Vector3(9.0f, 0.0f, 0.0f), 5.0f, NavMesh::AllAreas, true,
                   Vector3(5.5f, 0.0f, 0.0f)},
        SampleCase{"area not in the mask", Vector3(3.0f, 0.0f, 5.0f), 1.0f, 0b10, false, {}},
        SampleCase{"negative reach", Vector3(3.0f, 0.0f, 5.0f), -1.0f, NavMesh::AllAreas, false, {}},
        SampleCase{"source not a number", Vector3(kNaN, 0.0f, 5.0f), 1.0f, NavMesh::AllAreas, false, {}}),
    [](const ::testing::TestParamInfo<SampleCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            // GoogleTest doesn't accept spaces or punctuation in test names, so "on the floor"
            // becomes "on_the_floor". The cast is needed because isalnum is undefined for negative
            // char values.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST_F(NavigationTest, QueriesMissWithoutAMesh) {
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::hasNavMesh());
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3::zero, hit, 10.0f, NavMesh::AllAreas));
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath(Vector3::zero, Vector3::one, NavMesh::AllAreas, path));
    // A failed query still writes the path's status, so a caller who looks at the path alone can
    // tell that it is unusable.
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);

    BuildRoom();
    // The same query is made before and after the removal, so the later miss can only come from
    // the mesh being gone.
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(3.0f, 0.0f, 5.0f), hit, 1.0f, NavMesh::AllAreas));
    NavMesh::RemoveAllNavMeshData();
    EXPECT_FALSE(NavMesh::hasNavMesh());
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(3.0f, 0.0f, 5.0f), hit, 1.0f, NavMesh::AllAreas));
}

// ---- building ----

TEST_F(NavigationTest, BuiltMeshKeepsTheAgentRadiusFromWallsAndObstacles) {
    BuildRoom();
    NavMeshHit hit;
    // The point is 0.5 from the mesh edge at x -5.5 and much further from the other edges, so the
    // nearest edge is unambiguous.
    ASSERT_TRUE(NavMesh::FindClosestEdge(Vector3(-5.0f, 0.0f, -8.0f), hit, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.x, -5.5f, 0.2f);
    // Straight through the block is not walkable; a path goes round it.
    EXPECT_TRUE(
        NavMesh::Raycast(Vector3(0.0f, 0.0f, -6.0f), Vector3(0.0f, 0.0f, 6.0f), hit, NavMesh::AllAreas));
    // Raycast returns true when something blocks the line. It stops at the block's face at z -1
    // moved out by 0.5, which is -1.5.
    EXPECT_NEAR(hit.position.z, -1.5f, 0.2f);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(0.0f, 0.0f, -6.0f), Vector3(0.0f, 0.0f, 6.0f),
                                       NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Start, at least one turn and end. A straight line would have two corners and could only go
    // through the block.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_FALSE(PathEntersBlock(path));
    // The straight line is 12 long. Going round by the widened corners at x 2.5, z -1.5 and 1.5
    // takes about 13.3.
    EXPECT_GT(path.Length(), 12.5f);
}

TEST_F(NavigationTest, UnreachableTargetGivesAPartialPath) {
    // Two floors with a gap wider than a step between them.
    NavMeshBuildInput input;
    // The floors span z -8 to -2 and z 2 to 8, which leaves a gap of 4 between them.
    input.AddFloor(Vector3(0.0f, 0.0f, -5.0f), Vector2(6.0f, 6.0f));
    input.AddFloor(Vector3(0.0f, 0.0f, 5.0f), Vector2(6.0f, 6.0f));
    ASSERT_TRUE(NavMesh::Build(input)) << NavMesh::lastError();
    NavMeshPath path;
    // A partial path still returns true, so callers that need to arrive must look at the status as
    // well.
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(0.0f, 0.0f, -5.0f), Vector3(0.0f, 0.0f, 5.0f),
                                       NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    // The path has to end on the near floor, whose mesh stops short of z -2, and not out in the
    // gap.
    EXPECT_LT(path.corners.back().z, -1.9f);
}

struct BadInputCase {
    const char* name;
    NavMeshBuildInput input;
};

TEST_F(NavigationTest, BadInputFailsWithAMessageAndKeepsThePreviousMesh) {
    BuildRoom();
    NavMeshBuildInput noTriangles;
    NavMeshBuildInput wall;  // a vertical face only
    wall.AddTriangle(Vector3(0, 0, 0), Vector3(0, 2, 0), Vector3(2, 0, 0));
    NavMeshBuildInput badIndex = RoomInput(false);
    // Triangles are stored as three indices with one area each. The area is added too, so that the
    // bad index 99 is the sole fault in this input.
    badIndex.triangles.push_back(0);
    badIndex.triangles.push_back(1);
    badIndex.triangles.push_back(99);
    badIndex.triangleAreas.push_back(0);
    NavMeshBuildInput badArea;
    badArea.AddFloor(Vector3::zero, Vector2(4.0f, 4.0f), 16);
    NavMeshBuildInput notFinite;
    notFinite.AddFloor(Vector3(kNaN, 0.0f, 0.0f), Vector2(4.0f, 4.0f));
    NavMeshBuildInput huge;  // stray far-away geometry
    huge.AddFloor(Vector3::zero, Vector2(4.0f, 4.0f));
    // A tiny triangle 5000 units away stretches the bounds, and the voxel grid has to span the
    // bounds however little geometry lies inside them.
    huge.AddTriangle(Vector3(5000, 0, 5000), Vector3(5000, 0, 5001), Vector3(5001, 0, 5000));
    NavMeshBuildInput allCarved;
    allCarved.AddFloor(Vector3::zero, Vector2(4.0f, 4.0f));
    // The 5 by 5 box covers the whole 4 by 4 floor, so the input has valid triangles but nothing
    // walkable remains.
    allCarved.AddBox(Vector3(0.0f, 0.5f, 0.0f), Vector3(5.0f, 1.0f, 5.0f), Quaternion::identity, false);

    const BadInputCase cases[] = {
        {"no triangles", noTriangles}, {"only a wall", wall}, {"bad index", badIndex},  {"bad area", badArea},
        {"not finite", notFinite},     {"too large", huge},   {"all carved", allCarved}};
    for (const BadInputCase& c : cases) {
        EXPECT_FALSE(NavMesh::Build(c.input)) << c.name;
        EXPECT_FALSE(NavMesh::lastError().empty()) << c.name;
        EXPECT_TRUE(NavMesh::hasNavMesh()) << c.name;
        NavMeshHit hit;
        // Having a mesh is not enough: the query shows that it is still the room's mesh and still
        // answers.
        EXPECT_TRUE(NavMesh::SamplePosition(Vector3(3.0f, 0.0f, 5.0f), hit, 0.5f, NavMesh::AllAreas))
            << c.name;
    }
    // Failed builds are not counted; the 1 is the room built at the start.
    EXPECT_EQ(navigation().buildCount(), 1);
}

TEST_F(NavigationTest, OddSettingsBuildOrFailCleanly) {
    struct Case {
        const char* name;
        engine::NavMeshBuildSettings settings;
        bool builds;
    };
    std::vector<Case> cases;
    engine::NavMeshBuildSettings s;
    s.detailSampleDistance = 0.0f;  // no height detail spacing: read as one voxel
    cases.push_back({"no detail spacing", s, true});
    // Reset to the defaults before each case, so that a case differs from them in what it sets and
    // nothing carries over.
    s = {};
    s.partition = engine::NavMeshPartition::Monotone;
    cases.push_back({"monotone", s, true});
    s = {};
    s.partition = engine::NavMeshPartition::Layers;
    cases.push_back({"layers", s, true});
    s = {};
    s.voxelSize = 0.0f;
    cases.push_back({"no voxel size", s, false});
    s = {};
    // Detour polygons hold at most 6 vertices by default, so 9 can't be stored.
    s.vertsPerPoly = 9;
    cases.push_back({"too many vertices per polygon", s, false});
    s = {};
    s.agentRadius = 100.0f;
    cases.push_back({"agent wider than the voxels allow", s, false});
    for (const Case& c : cases) {
        std::string error;
        const auto data = engine::NavMeshBuilder::Build(RoomInput(), c.settings, &error);
        EXPECT_EQ(data != nullptr, c.builds) << c.name << ": " << error;
        // Data and error text exclude each other: a build gives a mesh and no message, or a
        // message and no mesh.
        EXPECT_EQ(error.empty(), c.builds) << c.name;
    }
}

// Rooms are built again and again with the same layout: each build of a layout, whatever was built
// between, gives the same mesh byte for byte, and different layouts or carvings give their own.
TEST_F(NavigationTest, RepeatedBuildsOfALayoutGiveTheSameMesh) {
    struct Layout {
        bool block;
        bool carved;
    };
    const std::vector<Layout> layouts = {{true, false}, {false, false}, {true, true}, {false, true}};
    auto build = [](const Layout& layout) {
        // A new builder for each call, so whatever is shared between builds must live outside the
        // builder object.
        engine::NavMeshBuilder builder;
        std::string error;
        EXPECT_TRUE(builder.Prepare(RoomInput(layout.block), {}, &error)) << error;
        std::vector<engine::NavMeshVolume> carving;
        if (layout.carved) {
            engine::NavMeshVolume volume;
            // A 2 by 2 square beside the block, not touching it. The height range of -1 to 2 takes
            // in the floor at y 0.
            volume.footprint = {{3.0f, 5.0f}, {5.0f, 5.0f}, {5.0f, 7.0f}, {3.0f, 7.0f}};
            volume.minY = -1.0f;
            volume.maxY = 2.0f;
            carving.push_back(volume);
        }
        const auto data = builder.BuildPrepared(carving, &error);
        EXPECT_TRUE(data) << error;
        std::vector<unsigned char> bytes;
        // The ASSERT macros need a function that returns void, so the lambda records the failure
        // with EXPECT and leaves early with empty bytes.
        if (!data) return bytes;
        // Detour makes getTile public only for a const dtNavMesh, hence the cast to a const
        // pointer.
        const dtMeshTile* tile = static_cast<const dtNavMesh*>(data->mesh())->getTile(0);
        EXPECT_TRUE(tile && tile->data);
        // The tile's data block holds its header, vertices and polygons together, so comparing it
        // compares the whole mesh. The bytes are copied because the build result goes out of scope
        // here.
        if (tile && tile->data) bytes.assign(tile->data, tile->data + tile->dataSize);
        return bytes;
    };
    std::vector<std::vector<unsigned char>> first;
    for (const Layout& layout : layouts) first.push_back(build(layout));
    for (size_t i = 0; i < first.size(); ++i) {
        // Each pair of layouts is compared once. Without this, a cache that returned one mesh for
        // everything would pass the loop below.
        for (size_t j = i + 1; j < first.size(); ++j) EXPECT_NE(first[i], first[j]) << i << " and " << j;
    }
    for (int32_t round = 0; round < 2; ++round) {
        // Goes backwards so that layouts follow other neighbours than in the first pass. The
        // decrement sits in the condition because i is unsigned: it visits 3, 2, 1, 0 and stops
        // without wrapping.
        for (size_t i = layouts.size(); i-- > 0;) EXPECT_EQ(build(layouts[i]), first[i]) << "layout " << i;
    }
}

// Builds of one arena share its rasterised field: a layout built from the shared field after another
// layout of the arena is the mesh that a build of its own gives, byte for byte (nothing carved for the
// first layout stays in the field). The build of its own reads the same triangles with their vertices
// stored in another order, which is another input to the caches but the same geometry to Recast.
TEST_F(NavigationTest, LayoutsOfOneArenaBuildAsIfAlone) {
    // An arena no other test builds, with a box carved out of it at `x`.
    auto arena = [](float x, bool reversed) {
        NavMeshBuildInput input;
        input.AddFloor(Vector3(40.0f, 0.0f, 3.0f), Vector2(9.0f, 14.0f));
        input.AddBox(Vector3(40.0f, 1.0f, -1.0f), Vector3(2.0f, 2.0f, 0.5f), Quaternion::identity, true);
        if (reversed) {
            const auto count = static_cast<int32_t>(input.vertices.size());
            std::reverse(input.vertices.begin(), input.vertices.end());
            // Index i becomes count - 1 - i, so with 8 vertices 0 turns into 7. Each triangle
            // keeps its corners and their order, and so its facing. The carved box is added
            // afterwards and is the same in both variants.
            for (int32_t& index : input.triangles) index = count - 1 - index;
        }
        input.AddBox(Vector3(x, 0.5f, 5.0f), Vector3(1.5f, 1.0f, 1.5f), Quaternion::Euler(0.0f, 20.0f, 0.0f),
                     false);
        return input;
    };
    auto tileOf = [](const NavMeshBuildInput& input) {
        std::string error;
        const auto data = engine::NavMeshBuilder::Build(input, {}, &error);
        EXPECT_TRUE(data) << error;
        std::vector<unsigned char> bytes;
        if (!data) return bytes;
        const dtMeshTile* tile = static_cast<const dtNavMesh*>(data->mesh())->getTile(0);
        if (tile && tile->data) bytes.assign(tile->data, tile->data + tile->dataSize);
        return bytes;
    };
    const std::vector<unsigned char> left = tileOf(arena(37.5f, false));
    // Order matters: this layout is built second and so from the field that the left one has
    // already used.
    const std::vector<unsigned char> right = tileOf(arena(42.5f, false));
    EXPECT_NE(left, right);
    // The reversed arena is new to the caches at this point, so this build starts from its own
    // field. The next line checks the left layout the other way round, with the reversed arena
    // already used once.
    EXPECT_EQ(right, tileOf(arena(42.5f, true)));
    EXPECT_EQ(left, tileOf(arena(37.5f, true)));
}

TEST_F(NavigationTest, AreasAreMaskedAndCosted) {
    // A floor of area 0 with a strip of area 3 across its middle.
    NavMeshBuildInput input;
    input.AddFloor(Vector3(0.0f, 0.0f, 0.0f), Vector2(12.0f, 20.0f));
    engine::NavMeshVolume strip;
    // Footprint points are (x, z) pairs, so the second number is a world z. The strip spans the
    // floor's full width from x -6 to 6, which leaves no way round it.
    strip.footprint = {Vector2(-6.0f, -1.0f), Vector2(6.0f, -1.0f), Vector2(6.0f, 1.0f),
                       Vector2(-6.0f, 1.0f)};
    strip.minY = -0.5f;
    strip.maxY = 0.5f;
    // With an area set, the volume relabels the floor under it and the strip stays walkable.
    strip.area = 3;
    input.AddVolume(strip);
    ASSERT_TRUE(NavMesh::Build(input)) << NavMesh::lastError();

    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition(Vector3(0.0f, 0.0f, 0.0f), hit, 0.5f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << 3);
    NavMeshPath path;
    // Mask 1 admits area 0 alone, so the path has to stop at the strip. With all areas allowed,
    // the same query completes.
    EXPECT_TRUE(NavMesh::CalculatePath(Vector3(0.0f, 0.0f, -6.0f), Vector3(0.0f, 0.0f, 6.0f), 1, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_TRUE(NavMesh::CalculatePath(Vector3(0.0f, 0.0f, -6.0f), Vector3(0.0f, 0.0f, 6.0f),
                                       NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);

    NavMesh::SetAreaCost(3, 5.0f);
    EXPECT_FLOAT_EQ(NavMesh::GetAreaCost(3), 5.0f);
    NavMesh::SetAreaCost(3, 0.5f);  // below 1: refused
    // An area number out of range is ignored when set and reads back as the neutral cost 1.
    NavMesh::SetAreaCost(40, 2.0f);
    EXPECT_FLOAT_EQ(NavMesh::GetAreaCost(3), 5.0f);
    EXPECT_FLOAT_EQ(NavMesh::GetAreaCost(40), 1.0f);
}

// ---- building from the scene, and rebuilding ----

class SceneBuildTest : public NavigationTest {
protected:
    void MakeRoom() {
        GameObject* floor = GameObject::Create("floor");
        // The slab is 0.1 thick and centred at -0.05, which puts its top at y 0, where the tests
        // place their agents and queries.
        floor->transform()->SetPosition(Vector3(0.0f, -0.05f, 0.0f));
        auto* surface = floor->AddComponent<engine::NavMeshSurfaceSource>();
        surface->size = Vector3(12.0f, 0.1f, 20.0f);
        block = GameObject::Create("block");
        block->transform()->SetPosition(Vector3(0.0f, 0.5f, 0.0f));
        auto* source = block->AddComponent<engine::NavMeshObstacleSource>();
        source->size = Vector3(4.0f, 1.0f, 2.0f);
    }

    // Raycast reports a blockage, so its result is inverted. The line runs through the middle of
    // the room, where MakeRoom puts the block.
    bool StraightLineClear() {
        NavMeshHit hit;
        return !NavMesh::Raycast(Vector3(0.0f, 0.0f, -6.0f), Vector3(0.0f, 0.0f, 6.0f), hit,
                                 NavMesh::AllAreas);
    }

    // Null until MakeRoom has run. Tests move it or switch it off to change the layout.
    GameObject* block = nullptr;
};

TEST_F(SceneBuildTest, BuildsFromTheRoomsSourcesAndRebuildsWhenAsked) {
    MakeRoom();
    ASSERT_TRUE(NavMesh::BuildFromScene()) << NavMesh::lastError();
    EXPECT_FALSE(StraightLineClear());
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition(Vector3(3.0f, 0.0f, 5.0f), hit, 0.2f, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.05f);

    NavMeshAgent* agent = SpawnAgent(Vector3(0.0f, 0.0f, -6.0f));
    ASSERT_TRUE(agent->SetDestination(Vector3(0.0f, 0.0f, 6.0f)));
    StepFrames(30);
    // No frame is stepped between this reading and the check after the rebuild, so the drop of
    // more than 0.5 comes from the new, straighter path and not from walking.
    const float before = agent->remainingDistance();

    // The block is taken away and the room rebuilt: the way is straight and the agent keeps going.
    block->SetActive(false);
    ASSERT_TRUE(NavMesh::BuildFromScene()) << NavMesh::lastError();
    EXPECT_TRUE(StraightLineClear());
    EXPECT_EQ(navigation().buildCount(), 2);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_LT(agent->remainingDistance(), before - 0.5f);
    ASSERT_TRUE(RunUntil(
        [&] { return agent->remainingDistance() < 0.01f && agent->velocity().magnitude() < 1e-3f; }, 600));
    EXPECT_NEAR(agent->transform()->position().z, 6.0f, 0.05f);

    // Back again, with the block moved aside.
    block->SetActive(true);
    // At x 3 the block takes x 1 to 5, or 0.5 to 5.5 once widened, which just leaves the line at x
    // 0 free.
    block->transform()->SetPosition(Vector3(3.0f, 0.5f, 0.0f));
    ASSERT_TRUE(NavMesh::BuildFromScene());
    EXPECT_TRUE(StraightLineClear());
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(3.0f, 0.0f, 0.0f), hit, 0.5f, NavMesh::AllAreas));
}

// A room entered again with a layout built before gets that layout's mesh again, not a new build; any
// change of what the mesh is built from (a source moved or gone, a carving obstacle, the settings)
// builds a new one.
TEST_F(SceneBuildTest, ALayoutBuiltBeforeIsReusedAndAChangedOneIsBuilt) {
    MakeRoom();
    ASSERT_TRUE(NavMesh::BuildFromScene()) << NavMesh::lastError();
    // Kept for comparison only and never dereferenced: an equal pointer later means the same mesh
    // object was handed out again.
    const engine::NavMeshData* blocked = navigation().data();
    EXPECT_EQ(navigation().layoutBuildCount(), 1);

    block->SetActive(false);
    ASSERT_TRUE(NavMesh::BuildFromScene());
    const engine::NavMeshData* open = navigation().data();
    EXPECT_NE(open, blocked);
    EXPECT_EQ(navigation().layoutBuildCount(), 2);
    EXPECT_TRUE(StraightLineClear());

    // The first layout again, with an agent on the way: the first mesh comes back, the agent walks it.
    NavMeshAgent* agent = SpawnAgent(Vector3(0.0f, 0.0f, -6.0f));
    ASSERT_TRUE(agent->SetDestination(Vector3(0.0f, 0.0f, 6.0f)));
    block->SetActive(true);
    ASSERT_TRUE(NavMesh::BuildFromScene());
    EXPECT_EQ(navigation().data(), blocked);
    EXPECT_EQ(navigation().layoutBuildCount(), 2);
    // The two counters differ here: buildCount rises whenever a mesh is put in place, reused or
    // not, while layoutBuildCount rises only for a layout that had to be built.
    EXPECT_EQ(navigation().buildCount(), 3);
    EXPECT_FALSE(StraightLineClear());
    EXPECT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(RunUntil([&] { return agent->remainingDistance() < 0.01f; }, 900));
    EXPECT_NEAR(agent->transform()->position().z, 6.0f, 0.05f);

    // A source moved by a centimetre is another layout.
    block->transform()->SetPosition(Vector3(0.01f, 0.5f, 0.0f));
    ASSERT_TRUE(NavMesh::BuildFromScene());
    EXPECT_NE(navigation().data(), blocked);
    EXPECT_EQ(navigation().layoutBuildCount(), 3);
    block->transform()->SetPosition(Vector3(0.0f, 0.5f, 0.0f));

    // A carving obstacle standing in the open layout's way is part of what is built.
    block->SetActive(false);
    GameObject* carver = GameObject::Create("carver");
    carver->transform()->SetPosition(Vector3(0.0f, 0.5f, 0.0f));
    auto* obstacle = carver->AddComponent<engine::NavMeshObstacle>();
    obstacle->size = Vector3(4.0f, 1.0f, 2.0f);
    obstacle->carving = true;
    // The carver is picked up straight from the scene, with no frame stepped first. It has the
    // block's size and place, so it closes the line again.
    ASSERT_TRUE(NavMesh::BuildFromScene());
    EXPECT_NE(navigation().data(), open);
    EXPECT_EQ(navigation().layoutBuildCount(), 4);
    EXPECT_FALSE(StraightLineClear());
    engine::Destroy(carver);
    // The carver must be gone before the input is collected below; then the sources equal the open
    // layout's and only the settings differ.
    StepFrames(2);

    // Other settings over the same sources make another mesh.
    engine::NavMeshBuildSettings narrow;
    narrow.agentRadius = 0.3f;
    ASSERT_TRUE(navigation().Build(navigation().CollectSceneInput(), narrow));
    EXPECT_NE(navigation().data(), open);
    // One more than before the carver was destroyed, so nothing but the narrow settings led to a
    // new layout in between.
    EXPECT_EQ(navigation().layoutBuildCount(), 5);
}

TEST_F(SceneBuildTest, RebuildWithNothingWalkableKeepsTheMeshAndTheAgents) {
    MakeRoom();
    ASSERT_TRUE(NavMesh::BuildFromScene());
    // At x 4 the agent's way passes beside the block, which ends at 2.5 once widened.
    NavMeshAgent* agent = SpawnAgent(Vector3(4.0f, 0.0f, -6.0f));
    ASSERT_TRUE(agent->SetDestination(Vector3(4.0f, 0.0f, 6.0f)));
    engine::Destroy(GameObject::Find("floor"));
    // Gives the destroyed floor a frame to leave the scene before its sources are collected again.
    StepFrames(1);
    EXPECT_FALSE(NavMesh::BuildFromScene());
    // The block is still there, but an obstacle source adds a volume and no triangles, so the
    // input has nothing to walk on.
    EXPECT_NE(NavMesh::lastError().find("no triangles"), std::string::npos) << NavMesh::lastError();
    EXPECT_TRUE(NavMesh::hasNavMesh());
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->hasPath());
}

TEST_F(SceneBuildTest, CollectedGeometryFollowsTheSourcesTransforms) {
    MakeRoom();
    block->transform()->SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    const NavMeshBuildInput input = NavMesh::CollectSceneGeometry();
    // The floor slab is a box of 6 faces with 2 triangles each. The block adds none and appears as
    // the single volume.
    EXPECT_EQ(input.triangleCount(), 12);
    ASSERT_EQ(input.volumes.size(), 1u);
    float maxX = -1e9f, maxZ = -1e9f;
    for (const Vector2& corner : input.volumes[0].footprint) {
        maxX = std::max(maxX, corner.x);
        // The footprint's y is the world z. Both maxima start far below zero so that the first
        // corner replaces them.
        maxZ = std::max(maxZ, corner.y);
    }
    // Turned a quarter: the 4-unit side now runs along z.
    EXPECT_NEAR(maxX, 1.0f, 1e-3f);
    EXPECT_NEAR(maxZ, 2.0f, 1e-3f);
    // The block is 1 high and centred at y 0.5, so it reaches from 0 to 1; a turn about y leaves
    // that unchanged.
    EXPECT_NEAR(input.volumes[0].minY, 0.0f, 1e-4f);
    EXPECT_NEAR(input.volumes[0].maxY, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace nav_test
