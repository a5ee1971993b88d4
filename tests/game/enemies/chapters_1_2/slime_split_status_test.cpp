#include "game/enemies/chapters_1_2/slime_split_status.h"

#include <gtest/gtest.h>

#include "content/enemies/chapter1_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/enemies/framework/split.h"
#include "tests/game/enemies/chapters_1_2/roster_fixture.h"

namespace {

class SlimeTreeTest : public roster_test::RosterWorld {};

// The slime tree as the stage places it (root and both children listed): the root's death takes one off
// the count without rewards or clear test and brings the children in 0.15 s after its 0.3 s wait, at its
// position and 0.1 unit beside it; the children then die the ordinary way.
TEST_F(SlimeTreeTest, SplitKeepsTheRoomCountAndPlacesTheChildren) {
    engine::GameObject* tree = Make("Stage/Enemy/" + std::to_string(content::enemies::kSlimeId));
    ASSERT_NE(tree, nullptr);
    tree->transform()->SetParent(room->transform());
    auto* split = tree->GetComponent<Split>();
    ASSERT_NE(split, nullptr);
    ASSERT_NE(split->parent, nullptr);
    room->AddEnemy(split->parent.get());
    for (const auto& child : split->children) room->AddEnemy(child.get());
    room->livingEnemyCount = static_cast<int32_t>(room->enemyList.size());
    ASSERT_EQ(room->livingEnemyCount, 3);

    // The room counted each node's share of experience when it was entered; the root settles its share
    // without dropping any, so that the room can clear once the children have dropped theirs.
    stage->expBallCount = 3 * stage->expBallDropCount;
    split->parent->transform()->SetPosition(engine::Vector3(1.0f, 0.0f, 4.0f));
    split->parent->currentHp = 0;
    split->parent->DeadEnemy();
    EXPECT_EQ(room->livingEnemyCount, 2);
    EXPECT_EQ(stage->expBallCount, 2 * stage->expBallDropCount);
    StepSeconds(0.35f);
    EXPECT_FALSE(split->children[0]->gameObject()->activeSelf());  // still within the 0.15 s
    StepSeconds(0.2f);
    ASSERT_TRUE(split->children[0]->gameObject()->activeSelf());
    ASSERT_TRUE(split->children[1]->gameObject()->activeSelf());
    EXPECT_FALSE(split->parent->gameObject()->activeSelf());
    const engine::Vector3 first = split->children[0]->transform()->position();
    const engine::Vector3 second = split->children[1]->transform()->position();
    EXPECT_NEAR(first.x, 1.0f, 1e-4f);
    EXPECT_NEAR(first.z, 4.0f, 1e-4f);
    EXPECT_NEAR(engine::Vector3::Distance(first, second), 0.1f, 1e-4f);
    EXPECT_EQ(stage->clearTests, 0);
    EXPECT_TRUE(stage->exps.empty());

    for (const auto& child : split->children) {
        child->currentHp = 0;
        child->DeadEnemy();
    }
    StepSeconds(0.5f);
    EXPECT_EQ(room->livingEnemyCount, 0);
    EXPECT_EQ(stage->clearTests, 2);
    EXPECT_EQ(stage->exps.size(), 2u);
}

// Nodes 8 and above never split.
TEST_F(SlimeTreeTest, NodesFromEightOnDoNotSplit) {
    auto* root = engine::GameObject::Create("Tree");
    auto* split = root->AddComponent<Split>();
    for (int32_t i = 0; i < 19; ++i) {
        engine::GameObject* node = engine::GameObject::Create("Node", root->transform());
        node->SetActive(i == 0);
        split->gameObjects.push_back(node);
    }
    split->SplitEnemy(8);
    StepSeconds(0.3f);
    EXPECT_FALSE(split->gameObjects[17]->activeSelf());
    EXPECT_FALSE(split->gameObjects[18]->activeSelf());
    split->SplitEnemy(7);
    StepSeconds(0.3f);
    EXPECT_TRUE(split->gameObjects[15]->activeSelf());
    EXPECT_TRUE(split->gameObjects[16]->activeSelf());
}

}  // namespace
