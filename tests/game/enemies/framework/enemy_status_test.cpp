#include "game/enemies/framework/enemy_status.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/enemies/framework/split.h"
#include "game/stage/ui/hp_bar.h"
#include "tests/support/engine_test.h"

namespace {

class EnemyStatusTest : public test_support::EngineTest {};

TEST_F(EnemyStatusTest, EliteGetsShieldSizeAndWidthOnce) {
    auto* e = engine::GameObject::Create("Enemy")->AddComponent<EnemyStatus>();
    e->maxHp = 500;
    e->SetElite();
    e->SetElite();
    EXPECT_TRUE(e->isElite);
    EXPECT_TRUE(e->hasShield);
    EXPECT_FLOAT_EQ(e->transform()->localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(e->hitWidth, 0.6f);
    EXPECT_GE(e->elementalDef, 0);
    EXPECT_LE(e->elementalDef, 4);
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<HpBar>();
    e->SetHpBar(bar, 3);
    EXPECT_EQ(e->hpBarIdx, 3);
    EXPECT_EQ(e->maxShield, 500);
    EXPECT_TRUE(bar->showsShield);
}

TEST_F(EnemyStatusTest, HitToZeroKillsOnceAndLetsTheSplitChildrenIn) {
    auto* root = engine::GameObject::Create("Split");
    auto* split = root->AddComponent<Split>();
    auto* parent = engine::GameObject::Create("Parent", root->transform())->AddComponent<EnemyStatus>();
    parent->transform()->SetPosition(engine::Vector3(2.0f, 0.0f, 3.0f));
    split->parent = parent;
    for (int32_t c = 0; c < 2; ++c) {
        auto* child = engine::GameObject::Create("Child", root->transform())->AddComponent<EnemyStatus>();
        child->gameObject()->SetActive(false);
        split->children[static_cast<size_t>(c)] = child;
    }
    parent->maxHp = parent->currentHp = 100;
    parent->Damaged(engine::Vector3::zero, 0.0f, 60, 0, 0, false, 0.0f);
    EXPECT_TRUE(parent->living);
    EXPECT_EQ(parent->currentHp, 40);
    parent->Damaged(engine::Vector3::zero, 0.0f, 60, 0, 0, false, 0.0f);
    EXPECT_FALSE(parent->living);
    EXPECT_EQ(parent->currentHp, 0);
    for (const auto& child : split->children) {
        EXPECT_TRUE(child->gameObject()->activeSelf());
        EXPECT_EQ(child->transform()->position(), engine::Vector3(2.0f, 0.0f, 3.0f));
    }
}

}  // namespace
