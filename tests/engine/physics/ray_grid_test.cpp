// The ray grid against brute force: the nearest hit a grid walk finds (with the world's rule that the
// first registered of equally near colliders wins) must be exactly the one a look at every collider
// finds, whatever the ray (from inside or outside the grid, along an axis, masked, solid only), and
// every member must be tested at most once per ray. Then the same through the world, where the grids
// stand in for the trees and must follow every change of their colliders.
#include "engine/physics/ray_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/random_generator.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/world_shape.h"
#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

using engine::physics_detail::ColliderEntry;
using engine::physics_detail::RayGrid;
using engine::physics_detail::SlabRay;
using engine::physics_detail::TreeBox;
using engine::physics_detail::WorldShape;

constexpr float kMargin = 0.01f;

struct Nearest {
    const ColliderEntry* entry = nullptr;
    float distance = 0.0f;
};

class RayGridTest : public ::testing::Test {
protected:
    RayGridTest() : random(11) {}

    ColliderEntry& Add(const WorldShape& shape, int32_t layer, bool trigger) {
        auto entry = std::make_unique<ColliderEntry>();
        entry->order = static_cast<int64_t>(entries.size()) + 1;
        entry->layer = layer;
        entry->trigger = trigger;
        entry->shape = shape;
        entries.push_back(std::move(entry));
        return *entries.back();
    }
    static TreeBox BoxOf(const ColliderEntry& e) {
        const Vector3 grow(kMargin, kMargin, kMargin);
        return TreeBox(e.shape.aabbMin - grow, e.shape.aabbMax + grow);
    }
    void Build() {
        grid.Clear();
        for (auto& e : entries) grid.Add(*e, e->layer, BoxOf(*e));
        grid.Finish();
    }
    // A room of random spheres, capsules and turned boxes on layers 8 to 11, some of them triggers.
    void Populate(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            const Vector3 centre(random.Range(-10.0f, 10.0f), random.Range(0.0f, 3.0f),
                                 random.Range(-8.0f, 8.0f));
            const int32_t kind = random.Range(0, 3);
            WorldShape shape;
            if (kind == 0) {
                shape = WorldShape::Sphere(centre, random.Range(0.1f, 1.0f));
            } else if (kind == 1) {
                shape = WorldShape::Capsule(centre, centre + Vector3(0, random.Range(0.2f, 2.0f), 0),
                                            random.Range(0.2f, 0.6f));
            } else {
                shape = WorldShape::Box(
                    centre, Quaternion::Euler(0, random.Range(0.0f, 90.0f), 0),
                    Vector3(random.Range(0.1f, 2.0f), random.Range(0.1f, 1.0f), random.Range(0.1f, 2.0f)));
            }
            Add(shape, 8 + random.Range(0, 4), random.Range(0, 5) == 0);
        }
    }

    static bool Wanted(const ColliderEntry& e, int32_t mask, bool solidOnly) {
        return engine::LayerMask::Contains(mask, e.layer) && !(solidOnly && e.trigger);
    }

    Nearest GridNearest(const Vector3& origin, const Vector3& d, float length, int32_t mask, bool solidOnly) {
        Nearest nearest;
        float best = length;
        std::set<const ColliderEntry*> tested;
        grid.RayNearest(
            SlabRay(origin, d), d, best, static_cast<uint32_t>(mask), solidOnly,
            [&](ColliderEntry& e, float& limit) {
                EXPECT_TRUE(tested.insert(&e).second) << "entry " << e.order << " tested twice";
                EXPECT_TRUE(Wanted(e, mask, solidOnly)) << "entry " << e.order << " not wanted";
                float distance = 0.0f;
                Vector3 normal;
                if (!engine::physics_detail::RaycastShape(e.shape, origin, d, limit, distance, normal)) {
                    return;
                }
                if (!nearest.entry || distance < limit ||
                    (distance == limit && e.order < nearest.entry->order)) {
                    limit = distance;
                    nearest = {&e, distance};
                }
            });
        return nearest;
    }
    Nearest BruteNearest(const Vector3& origin, const Vector3& d, float length, int32_t mask,
                         bool solidOnly) {
        Nearest nearest;
        for (const auto& e : entries) {
            if (!Wanted(*e, mask, solidOnly)) continue;
            float distance = 0.0f;
            Vector3 normal;
            if (!engine::physics_detail::RaycastShape(e->shape, origin, d, length, distance, normal))
                continue;
            if (!nearest.entry || distance < nearest.distance ||
                (distance == nearest.distance && e->order < nearest.entry->order)) {
                nearest = {e.get(), distance};
            }
        }
        return nearest;
    }
    void Check(const Vector3& origin, const Vector3& direction, float length, int32_t mask, bool solidOnly) {
        const Vector3 d = direction.normalized();
        const Nearest got = GridNearest(origin, d, length, mask, solidOnly);
        const Nearest want = BruteNearest(origin, d, length, mask, solidOnly);
        ASSERT_EQ(got.entry, want.entry) << "from " << origin.x << "," << origin.y << "," << origin.z
                                         << " along " << d.x << "," << d.y << "," << d.z;
        if (want.entry) {
            EXPECT_EQ(got.distance, want.distance);
        }
    }
    Vector3 RandomDirection() {
        // Now and then along an axis or in a plane, where the walk has axes it does not move on.
        Vector3 d(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
        const int32_t flat = random.Range(0, 6);
        if (flat == 1) d.y = 0.0f;
        if (flat == 2) d = Vector3(0.0f, 0.0f, d.z < 0.0f ? -1.0f : 1.0f);
        if (flat == 3) d = Vector3(d.x < 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f);
        if (d.sqrMagnitude() < 1e-4f) d = Vector3(1.0f, 0.0f, 0.0f);
        return d;
    }
    void CheckManyRays(int32_t count) {
        const int32_t masks[] = {-1, 1 << 8, (1 << 9) | (1 << 11), 1 << 3};
        for (int32_t i = 0; i < count; ++i) {
            // Origins inside the room and well outside it.
            const float reach = i % 3 == 0 ? 25.0f : 11.0f;
            const Vector3 origin(random.Range(-reach, reach), random.Range(-1.0f, 4.0f),
                                 random.Range(-reach, reach));
            const float length = i % 4 == 0 ? 3.0f : 100.0f;
            Check(origin, RandomDirection(), length, masks[i % 4], i % 2 == 0);
            if (HasFatalFailure()) return;
        }
    }

    engine::RandomGenerator random;
    std::vector<std::unique_ptr<ColliderEntry>> entries;
    RayGrid grid;
};

TEST_F(RayGridTest, NearestHitMatchesBruteForce) {
    Populate(150);
    Build();
    EXPECT_GT(grid.cellCount(), 1);
    CheckManyRays(3000);
}

TEST_F(RayGridTest, EqualHitsGoToTheFirstRegisteredWhateverTheCells) {
    // Three copies of one box, and a box whose face lies where the copies' does, across a cell boundary.
    for (int32_t i = 0; i < 3; ++i) {
        Add(WorldShape::Box(Vector3(3.5f, 1.0f, 0.0f), Quaternion::identity, Vector3(0.5f, 1.0f, 0.5f)),
            9 - i, false);
    }
    Add(WorldShape::Box(Vector3(3.5f, 1.0f, 2.0f), Quaternion::identity, Vector3(0.5f, 1.0f, 1.5f)), 8,
        false);
    Add(WorldShape::Sphere(Vector3(-6.0f, 0.0f, -4.0f), 0.5f), 8, false);
    Build();
    for (float z : {-0.4f, 0.0f, 0.49f, 0.5f, 0.7f}) {
        const Vector3 origin(-5.0f, 1.0f, z);
        const Nearest got = GridNearest(origin, Vector3(1, 0, 0), 100.0f, -1, false);
        const Nearest want = BruteNearest(origin, Vector3(1, 0, 0), 100.0f, -1, false);
        EXPECT_EQ(got.entry, want.entry) << "z " << z;
        if (z < 0.5f) {
            EXPECT_EQ(got.entry, entries[0].get()) << "z " << z;
        }
    }
    // Without the first copy's layer, the second copy wins.
    const Nearest second =
        GridNearest(Vector3(-5.0f, 1.0f, 0.0f), Vector3(1, 0, 0), 100.0f, ~(1 << 9), false);
    EXPECT_EQ(second.entry, entries[1].get());
}

TEST_F(RayGridTest, HugeAndNonFiniteMembersAreStillFound) {
    Populate(60);
    // A floor far larger than the room, and a collider at a non-finite place.
    Add(WorldShape::Box(Vector3(0.0f, -0.5f, 0.0f), Quaternion::identity, Vector3(5000.0f, 0.5f, 5000.0f)), 8,
        false);
    const float inf = std::numeric_limits<float>::infinity();
    Add(WorldShape::Sphere(Vector3(inf, 0.0f, 0.0f), 1.0f), 8, false);
    Build();
    EXPECT_LE(grid.cellCount(), RayGrid::kMaxCells);
    CheckManyRays(1500);
    // Straight down far from the room: only the floor is there.
    const Nearest floor = GridNearest(Vector3(3000.0f, 5.0f, -2000.0f), Vector3(0, -1, 0), 100.0f, -1, false);
    EXPECT_EQ(floor.entry, entries[60].get());
}

TEST_F(RayGridTest, EmptyAndSingleCellGrids) {
    Build();
    EXPECT_TRUE(grid.empty());
    EXPECT_EQ(GridNearest(Vector3(0, 0, 0), Vector3(1, 0, 0), 100.0f, -1, false).entry, nullptr);
    Add(WorldShape::Sphere(Vector3(2.0f, 0.0f, 0.0f), 0.25f), 8, false);
    Build();
    EXPECT_EQ(grid.cellCount(), 1);
    Check(Vector3(0, 0, 0), Vector3(1, 0, 0), 100.0f, -1, false);
    Check(Vector3(0, 0, 0), Vector3(1, 0, 0), 1.0f, -1, false);
    Check(Vector3(5, 0, 0), Vector3(-1, 0, 0), 100.0f, -1, false);
    Check(Vector3(2, 3, 0), Vector3(0, -1, 0), 100.0f, -1, false);
}

// ---- through the world ----

class WorldRayGridTest : public PhysicsTest {
protected:
    // Physics::Raycast against the first of RaycastAll's hits (which walks every candidate and sorts
    // them), for a fan of rays; enough rays that every grid is built and used.
    void CheckRays(int32_t mask) {
        for (auto triggers :
             {engine::QueryTriggerInteraction::Collide, engine::QueryTriggerInteraction::Ignore}) {
            for (int32_t i = 0; i < 60; ++i) {
                const float angle = static_cast<float>(i) * 6.0f;
                const Vector3 origin(static_cast<float>(i % 5) - 2.0f, 1.0f,
                                     static_cast<float>(i % 3) - 1.0f);
                const Vector3 direction = Quaternion::Euler(0, angle, 0) * Vector3(0, 0.03f, 1);
                RaycastHit hit;
                const bool found = Physics::Raycast(origin, direction, hit, 100.0f, mask, triggers);
                const std::vector<RaycastHit> all =
                    Physics::RaycastAll(origin, direction, 100.0f, mask, triggers);
                ASSERT_EQ(found, !all.empty()) << "ray " << i;
                if (!found) continue;
                EXPECT_EQ(hit.collider, all[0].collider) << "ray " << i;
                EXPECT_EQ(hit.distance, all[0].distance) << "ray " << i;
                EXPECT_EQ(hit.point, all[0].point) << "ray " << i;
            }
        }
    }
    void CheckBoth(int32_t walls, int32_t enemies) {
        CheckRays(walls);
        CheckRays(walls | enemies);
    }
};

TEST_F(WorldRayGridTest, FollowsEveryChangeOfItsColliders) {
    constexpr int32_t kWalls = 9;
    constexpr int32_t kEnemies = 8;
    std::vector<BoxCollider*> walls;
    for (int32_t i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * 45.0f;
        BoxCollider* wall =
            Box("wall", Quaternion::Euler(0, angle, 0) * Vector3(0, 1, 6), Vector3(3, 2, 0.5f));
        wall->transform()->SetRotation(Quaternion::Euler(0, angle, 0));
        wall->gameObject()->layer = kWalls;
        walls.push_back(wall);
    }
    // A copy of the first wall, registered later: the first keeps winning the ties.
    BoxCollider* copy = Box("copy", walls[0]->transform()->position(), Vector3(3, 2, 0.5f));
    copy->gameObject()->layer = kWalls;
    std::vector<Rigidbody*> enemies;
    for (int32_t i = 0; i < 6; ++i) {
        CapsuleCollider* c = Capsule("enemy", Vector3(static_cast<float>(i) - 2.5f, 1, 2.5f), 0.4f, 2.0f);
        c->gameObject()->layer = kEnemies;
        enemies.push_back(Body(c, false));
        enemies.back()->velocity = Vector3(0.5f, 0, static_cast<float>(i % 2) - 0.5f);
    }
    const int32_t both = (1 << kWalls) | (1 << kEnemies);

    CheckBoth(1 << kWalls, 1 << kEnemies);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 1, 0), Vector3(0, 0, 1), hit, 100.0f, 1 << kWalls));
    EXPECT_EQ(hit.collider, walls[0]);

    // Bodies move: the rays that follow see them where they are.
    StepFrames(10);
    CheckRays(both);
    // A wall moves, another is destroyed, one changes layer, one turns into a trigger, one gains a body:
    // each change alone, so that each must reach the grids by itself.
    const int32_t wallBit = 1 << kWalls;
    const int32_t enemyBit = 1 << kEnemies;
    walls[1]->transform()->SetPosition(Vector3(0, 1, -3));
    CheckBoth(wallBit, enemyBit);
    walls[6]->size = Vector3(3, 2, 4);
    CheckBoth(wallBit, enemyBit);
    engine::DestroyImmediate(walls[2]->gameObject());
    CheckBoth(wallBit, enemyBit);
    walls[3]->gameObject()->layer = kEnemies;
    CheckBoth(wallBit, enemyBit);
    walls[4]->isTrigger = true;
    CheckBoth(wallBit, enemyBit);
    Body(walls[5], true);
    CheckBoth(wallBit, enemyBit);
    StepFrames(3);
    CheckRays(both);
    // Rays taking turns with masks of different moving layers (bullets and enemies).
    for (int32_t i = 0; i < 4; ++i) {
        SphereCollider* bullet =
            Sphere("bullet", Vector3(static_cast<float>(i) - 1.5f, 1, -2.0f), 0.3f, /*trigger=*/true);
        bullet->gameObject()->layer = 10;
        Body(bullet, true);
    }
    for (int32_t round = 0; round < 3; ++round) {
        for (int32_t i = 0; i < 40; ++i) {
            const int32_t mask = i % 2 == 0 ? (1 << 10) | wallBit : enemyBit | wallBit;
            const Vector3 origin(0.3f * static_cast<float>(i % 7) - 1.0f, 1.0f, 0.0f);
            const Vector3 direction =
                Quaternion::Euler(0, static_cast<float>(i) * 9.0f, 0) * Vector3(0, 0, 1);
            RaycastHit hit;
            const bool found = Physics::Raycast(origin, direction, hit, 100.0f, mask);
            const std::vector<RaycastHit> all = Physics::RaycastAll(origin, direction, 100.0f, mask);
            ASSERT_EQ(found, !all.empty()) << "ray " << i;
            if (found) {
                EXPECT_EQ(hit.collider, all[0].collider) << "ray " << i;
            }
        }
        StepFrames(1);
    }
    // The first wall goes: its copy takes the ray.
    engine::DestroyImmediate(walls[0]->gameObject());
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 1, 0), Vector3(0, 0, 1), hit, 100.0f, 1 << kWalls));
    EXPECT_EQ(hit.collider, copy);
    CheckRays(both);
}

TEST_F(WorldRayGridTest, TiesGoToTheFirstRegisteredAmongMovingAndStatic) {
    // A body and a wall with the same face, the body registered first, on different layers.
    BoxCollider* first = Box("first", Vector3(0, 1, 5), Vector3(2, 2, 1));
    first->gameObject()->layer = 8;
    Body(first, true);
    BoxCollider* second = Box("second", Vector3(0, 1, 5), Vector3(2, 2, 1));
    second->gameObject()->layer = 9;
    // Enough rays for the grid over both layers to be built.
    for (int32_t i = 0; i < 20; ++i) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Vector3(0, 1, 0), Vector3(0, 0, 1), hit, 100.0f, (1 << 8) | (1 << 9)));
        EXPECT_EQ(hit.collider, first) << "ray " << i;
        EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    }
}

TEST_F(WorldRayGridTest, AWorldOfANewEngineIsFoundAfresh) {
    Box("wall", Vector3(0, 0, 5), Vector3(1, 1, 1));
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), 100.0f));
    PhysicsWorld* first = &PhysicsWorld::Current();
    {
        engine::Engine other;
        // The other engine is current while it lives, with a world of its own and nothing in it.
        EXPECT_NE(&PhysicsWorld::Current(), first);
        EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), 100.0f));
    }
    EXPECT_EQ(&PhysicsWorld::Current(), first);
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), 100.0f));
}

}  // namespace
}  // namespace physics_test
