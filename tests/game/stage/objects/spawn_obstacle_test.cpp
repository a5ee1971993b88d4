/*
 * Checks obstacles that are laid out at random: the collider, navigation blocker and shadow must
 * fit whatever stones came out, and the manager must show the root of the layout it drew. Make
 * builds one obstacle with all these parts and equally long lists of stones and waters. OnObstacle
 * and SpawnObstcle roll anew on each call, so the tests repeat them and check relations that hold
 * for every outcome instead of one fixed result.
 */
#include "game/stage/objects/spawn_obstacle.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/box_collider.h"
#include "game/stage/objects/spawn_obstacle_manager.h"
#include "tests/support/engine_test.h"

namespace {

class SpawnObstacleTest : public test_support::EngineTest {
protected:
    SpawnObstacle* Make(int32_t type, int32_t elements) {
        engine::GameObject* go = engine::GameObject::Create("Obstacle");
        auto* o = go->AddComponent<SpawnObstacle>();
        o->type = type;
        o->boxCollider = go->AddComponent<engine::BoxCollider>();
        o->navMeshObstacle = go->AddComponent<engine::NavMeshObstacle>();
        o->shadow = engine::GameObject::Create("Shadow", go->transform())->transform();
        for (int32_t i = 0; i < elements; ++i) {
            o->obstacleArr.emplace_back(engine::GameObject::Create("Stone", go->transform()));
            o->waterArr.emplace_back(engine::GameObject::Create("Water", go->transform()));
        }
        return o;
    }
    // Counts the active entries from index `from` on. The row test passes 1 because the first
    // stone is not part of obstacleCount.
    static int32_t Shown(const std::vector<engine::Ref<engine::GameObject>>& list, size_t from = 0) {
        int32_t n = 0;
        for (size_t i = from; i < list.size(); ++i) n += list[i]->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(SpawnObstacleTest, PairsAndRowsSizeTheirColliderBlockerAndShadowToWhatStands) {
    SpawnObstacle& pairs = *Make(0, 6);
    SpawnObstacle& row = *Make(1, 6);
    std::set<int32_t> pairCounts, rowCounts;
    for (int32_t roll = 0; roll < 200; ++roll) {
        pairs.OnObstacle();
        const int32_t p = pairs.obstacleCount;
        pairCounts.insert(p);
        // A count of 2 means 4 of the 6 stones stand, with a collider 2.2 + 6.6 = 8.8 wide, a
        // blocker 8.0 wide and a shadow scale of 5.5.
        EXPECT_EQ(Shown(pairs.obstacleArr), 2 * p);
        EXPECT_NEAR(pairs.boxCollider->size.get().x, 2.2f + 3.3f * p, 1e-4f);
        EXPECT_NEAR(pairs.navMeshObstacle->size.x, 1.0f + 3.5f * p, 1e-4f);
        EXPECT_NEAR(pairs.shadow->localScale().x, 2.0f * p + 1.5f, 1e-4f);

        row.OnObstacle();
        const int32_t r = row.obstacleCount;
        rowCounts.insert(r);
        EXPECT_EQ(Shown(row.obstacleArr, 1), r);
        // Centre and size change together so that the box grows only towards negative x: for r = 2
        // it is centred at -0.65 and 7.8 wide, spanning -4.55 to 3.25, and the 3.25 edge is the
        // same for every r.
        EXPECT_NEAR(row.boxCollider->center.get().x, 1.0f - 0.825f * r, 1e-4f);
        EXPECT_NEAR(row.boxCollider->size.get().x, 4.5f + 1.65f * r, 1e-4f);
        EXPECT_NEAR(row.navMeshObstacle->center.x, -0.875f * r, 1e-4f);
        EXPECT_NEAR(row.shadow->localPosition().x, r * 0.5f - 3.0f, 1e-4f);
    }
    // An empty pair layout has to turn up within the 200 rolls, while the other three checks are
    // only limits: six stones make at most three pairs, or five stones after the first of a row.
    EXPECT_EQ(*pairCounts.begin(), 0);
    EXPECT_LE(*pairCounts.rbegin(), 3);
    EXPECT_GE(*rowCounts.begin(), 1);
    EXPECT_LE(*rowCounts.rbegin(), 5);
}

TEST_F(SpawnObstacleTest, LeadingPlacesHoldStoneOrWaterNeverBoth) {
    SpawnObstacle& places = *Make(2, 6);
    // Indexes below swapIdx are the places that may hold either kind, hence the loop over the
    // first three. A place with neither passes too.
    places.swapIdx = 3;
    for (int32_t roll = 0; roll < 100; ++roll) {
        places.OnObstacle();
        for (size_t i = 0; i < 3; ++i)
            EXPECT_FALSE(places.obstacleArr[i]->activeSelf() && places.waterArr[i]->activeSelf()) << i;
    }
}

TEST_F(SpawnObstacleTest, ManagerShowsTheRootOfTheDrawnLayoutForTheRoomSize) {
    auto* manager = engine::GameObject::Create("Layouts")->AddComponent<SpawnObstacleManager>();
    for (int32_t i = 0; i < 2; ++i) {
        manager->obstacleMap15Parents.emplace_back(engine::GameObject::Create("Root15"));
        manager->obstacleMap21Parents.emplace_back(engine::GameObject::Create("Root21"));
    }
    manager->obstacleMap21_1.emplace_back(Make(1, 4));
    manager->obstacleMap21_0.emplace_back(Make(0, 4));
    std::set<int32_t> layouts;
    for (int32_t roll = 0; roll < 40; ++roll) {
        manager->SpawnObstcle(1);
        layouts.insert(manager->lastLayout);
        EXPECT_TRUE(manager->obstacleMap21Parents[static_cast<size_t>(manager->lastLayout)]->activeSelf());
        // With two roots, 1 - lastLayout is the index of the one not drawn.
        EXPECT_FALSE(
            manager->obstacleMap21Parents[static_cast<size_t>(1 - manager->lastLayout)]->activeSelf());
        if (manager->lastLayout == 1) {
            EXPECT_TRUE(manager->obstacleMap21_1[0]->gameObject()->activeSelf());
        }
    }
    // Both layouts must have been drawn at least once, so a draw stuck on one of them fails here.
    EXPECT_EQ(layouts.size(), 2u);
    manager->OffObstacle();
    for (const auto& root : manager->obstacleMap21Parents) EXPECT_FALSE(root->activeSelf());
    manager->UpdateObstacleMaterial(5);  // no such material: nothing changes, nothing breaks
}

}  // namespace
