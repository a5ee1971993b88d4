#include "game/enemies/chapters_1_2/split_boss_status.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/enemies/chapters_1_2/split_boss_controller.h"
#include "game/enemies/framework/split.h"
#include "tests/game/enemies/chapters_1_2/roster_fixture.h"

namespace {

class SplitBossTest : public roster_test::RosterWorld {
protected:
    // The boss room as the stage loads it: all fifteen pieces listed, the room in play.
    Split* LoadBossRoom() {
        engine::GameObject* roomObject = Make("Stage/Ch1/Boss5");
        if (!roomObject) return nullptr;
        StageInfo* bossRoom = roomObject->GetComponent<StageInfo>();
        stage->currentStageInfo = bossRoom;
        room = bossRoom;
        return roomObject->GetComponentInChildren<Split>();
    }
    static int32_t ActivePieces(const Split& split) {
        int32_t n = 0;
        for (const auto& node : split.gameObjects) n += node && node->activeInHierarchy() ? 1 : 0;
        return n;
    }
};

// Killing the pieces depth by depth: each splitting piece takes one off the room's count and brings two
// smaller ones in, so the count always equals the pieces still to die; only the eight leaves reward and
// test the clear.
TEST_F(SplitBossTest, LivingCountIsRightAtEveryDepth) {
    Split* split = LoadBossRoom();
    ASSERT_NE(split, nullptr);
    ASSERT_EQ(split->gameObjects.size(), 15u);
    EXPECT_EQ(room->livingEnemyCount, 15);
    EXPECT_EQ(ActivePieces(*split), 1);
    struct Depth {
        int32_t first, last, livingAfter, activeAfter, clearTestsAfter;
    };
    const Depth depths[] = {{0, 0, 14, 2, 0}, {1, 2, 12, 4, 0}, {3, 6, 8, 8, 0}, {7, 14, 0, 0, 8}};
    for (const Depth& d : depths) {
        SCOPED_TRACE(d.first);
        for (int32_t i = d.first; i <= d.last; ++i) {
            auto* piece = split->gameObjects[static_cast<size_t>(i)]->GetComponent<SplitBossStatus>();
            ASSERT_NE(piece, nullptr);
            ASSERT_TRUE(piece->gameObject()->activeInHierarchy());
            EXPECT_EQ(piece->idx, i);
            piece->currentHp = 0;
            piece->DeadEnemy();
        }
        StepSeconds(1.6f);
        EXPECT_EQ(room->livingEnemyCount, d.livingAfter);
        EXPECT_EQ(ActivePieces(*split), d.activeAfter);
        EXPECT_EQ(stage->clearTests, d.clearTestsAfter);
    }
    EXPECT_EQ(stage->exps.size(), 8u);
}

// A leap lands where the hero stood, nudged by 0.01 and kept inside the arena.
TEST(SplitBossRules, LeapTargetStaysInsideTheArena) {
    struct Case {
        engine::Vector3 hero, landing;
    };
    const Case cases[] = {{{0.0f, 0.0f, 5.0f}, {0.01f, 0.0f, 5.01f}},
                          {{9.0f, 0.0f, 5.0f}, {5.7f, 0.0f, 5.01f}},
                          {{-9.0f, 0.0f, -3.0f}, {-5.7f, 0.0f, 0.0f}},
                          {{2.0f, 0.0f, 30.0f}, {2.01f, 0.0f, 18.0f}}};
    for (const Case& c : cases) {
        const engine::Vector3 got = SplitBossController::LeapTarget(c.hero);
        EXPECT_NEAR(got.x, c.landing.x, 1e-4f);
        EXPECT_NEAR(got.z, c.landing.z, 1e-4f);
    }
}

}  // namespace
