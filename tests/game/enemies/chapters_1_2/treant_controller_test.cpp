#include "game/enemies/chapters_1_2/treant_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/enemies/chapter1_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "game/enemies/projectiles/parabola_bullet.h"
#include "tests/game/enemies/chapters_1_2/roster_fixture.h"

namespace {

class TreantTest : public roster_test::RosterWorld {
protected:
    TreantController* MakeTreant(const engine::Vector3& at) {
        engine::GameObject* go = Make("Stage/Enemy/" + std::to_string(content::enemies::kTreantId));
        if (!go) return nullptr;
        go->transform()->SetPosition(at);
        return go->GetComponent<TreantController>();
    }
};

// The cross volley leaves along the four world axes from 2.5 units out at height 1.25, whatever the
// treant's facing.
TEST_F(TreantTest, CrossVolleyFollowsTheWorldAxes) {
    TreantController* treant = MakeTreant(engine::Vector3(1.0f, 0.0f, 2.0f));
    ASSERT_NE(treant, nullptr);
    treant->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 45.0f, 0.0f));
    hero->transform()->SetPosition(engine::Vector3(6.0f, 0.0f, 9.0f));
    treant->RangeAttack();
    const auto bullets = Bullets();
    ASSERT_EQ(bullets.size(), 4u);
    for (TempBullet* b : bullets) {
        const engine::Vector3 at = b->transform()->position() - engine::Vector3(1.0f, 0.0f, 2.0f);
        EXPECT_NEAR(at.y, 1.25f, 1e-4f);
        EXPECT_NEAR(at.magnitude(), std::sqrt(2.5f * 2.5f + 1.25f * 1.25f), 1e-3f);
        // Each bullet leaves straight outward along its own axis.
        EXPECT_NEAR(b->dir.x * 2.5f, at.x, 1e-3f);
        EXPECT_NEAR(b->dir.z * 2.5f, at.z, 1e-3f);
        EXPECT_FLOAT_EQ(b->speed, 1.5f);
    }
}

// The stone volley: one stone exactly at the hero from the second hand, then three scattered stones from
// every hand: 1 + 3n stones for n hands.
TEST_F(TreantTest, StoneVolleyHasOnePlusThreeStonesPerHand) {
    TreantController* treant = MakeTreant(engine::Vector3::zero);
    ASSERT_NE(treant, nullptr);
    hero->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 6.0f));
    treant->Attack();
    const auto stones = engine::FindObjectsOfType<ParabolaBullet>();
    EXPECT_EQ(stones.size(), 1u + 3u * treant->spawns.size());
    int32_t exact = 0;
    for (ParabolaBullet* s : stones) {
        if (engine::Vector3::Distance(s->endPos, engine::Vector3(0.0f, 0.0f, 6.0f)) < 1e-3f) ++exact;
        EXPECT_LE(std::abs(s->endPos.x), 3.0f + 1e-3f);
        EXPECT_LE(std::abs(s->endPos.z - 6.0f), 3.0f + 1e-3f);
    }
    EXPECT_GE(exact, 1);
}

}  // namespace
