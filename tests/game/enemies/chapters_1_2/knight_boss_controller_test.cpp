#include "game/enemies/chapters_1_2/knight_boss_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/transform.h"
#include "game/enemies/chapters_1_2/roster_services.h"
#include "game/enemies/chapters_1_2/throw_circle_shield.h"
#include "tests/game/enemies/chapters_1_2/roster_fixture.h"

namespace {

using Knight = KnightBossController;

// Near patterns come at most twice in a row: a third draw of the same one gives the other one instead.
TEST(KnightBossRules, NearPatternNeverComesThreeTimesInARow) {
    struct Case {
        int32_t draw, pre, count;
        int32_t pattern, countAfter;
    };
    const Case cases[] = {
        {3, -1, 0, 3, 1},  // the first near pattern
        {3, 3, 1, 3, 2},   // a second in a row
        {3, 3, 2, 4, 1},   // not a third: the roar
        {4, 4, 2, 3, 1},   // not a third: the combo
        {4, 3, 2, 4, 1},   // a change resets the count
        {4, 1, 2, 4, 1},   // after a far pattern
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.draw << "/" << c.pre << "/" << c.count);
        int32_t count = c.count;
        EXPECT_EQ(Knight::NearPattern(c.draw, c.pre, count), c.pattern);
        EXPECT_EQ(count, c.countAfter);
    }
}

// The combo's close hit lands only on a hero within 4 units who faces away from the knight.
TEST(KnightBossRules, ComboHitNeedsTheHeroCloseAndTurnedAway) {
    const engine::Vector3 knight(0, 0, 0);
    struct Case {
        engine::Vector3 hero, facing;
        bool hits;
    };
    const Case cases[] = {
        {{0, 0, 3}, {0, 0, 1}, true},         // right behind, turned away
        {{0, 0, 3}, {0, 0, -1}, false},       // facing the knight
        {{0, 0, 3}, {0.8f, 0, 0.6f}, false},  // 53 degrees off: cosine 0.6
        {{0, 0, 3}, {0.6f, 0, 0.8f}, true},   // 37 degrees off: cosine 0.8
        {{0, 0, 4.5f}, {0, 0, 1}, false},     // too far
        {{3, 0, 0}, {1, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.hero.x << "," << c.hero.z << " " << c.facing.x << "," << c.facing.z);
        EXPECT_EQ(Knight::ComboHits(knight, c.hero, c.facing), c.hits);
    }
}

class KnightBossTest : public roster_test::RosterWorld {
protected:
    Knight* LoadBoss() {
        engine::GameObject* roomObject = Make("Stage/Ch2/Boss2");
        if (!roomObject) return nullptr;
        room = roomObject->GetComponent<StageInfo>();
        stage->currentStageInfo = room;
        return roomObject->GetComponentInChildren<Knight>();
    }
};

// The circle shield runs one full turn through the point where the hero stood at the throw and ends at
// its start; the knight plays the catch once and has its shield back.
TEST_F(KnightBossTest, CircleShieldPassesTheHeroAndReturnsToItsStart) {
    Knight* knight = LoadBoss();
    ASSERT_NE(knight, nullptr);
    const engine::Vector3 start(0.0f, 1.0f, 6.0f);
    hero->transform()->SetPosition(engine::Vector3(4.0f, 0.0f, 10.0f));
    const engine::Prefab* prefab = engine::Resources::LoadPrefab("Enemy/Ch2/ThrowCircleShield");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* made = engine::Instantiate(*prefab, start, engine::Quaternion::identity);
    auto* shield = made->GetComponent<ThrowCircleShield>();
    ASSERT_NE(shield, nullptr);
    knight->SetEnabled(false);  // no attack of its own meanwhile
    knight->enemyShield->SetActive(false);
    knight->canPlaySetShieldAni = true;
    shield->Init(knight);
    EXPECT_NEAR(shield->radius, std::sqrt(32.0f) / 2.0f, 1e-3f);
    float nearest = 100.0f;
    engine::Vector3 last;
    const engine::Ref<ThrowCircleShield> live = shield;
    for (int32_t frame = 0; frame < 130 && live && live->enabled(); ++frame) {
        last = live->transform()->position();
        StepFrames(1);
        if (live)
            nearest = std::min(nearest, engine::Vector3::Distance(roster::Flat(live->transform()->position()),
                                                                  engine::Vector3(4, 0, 10)));
    }
    EXPECT_FALSE(live);
    EXPECT_LT(nearest, 0.2f);
    EXPECT_NEAR(last.x, start.x, 0.2f);
    EXPECT_NEAR(last.z, start.z, 0.2f);
    EXPECT_TRUE(knight->enemyShield->activeSelf());
    EXPECT_FALSE(knight->canPlaySetShieldAni);
}

}  // namespace
