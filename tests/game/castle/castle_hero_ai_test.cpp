// A castle hero's own life: destinations drawn inside its room's area and never within 5 units, the
// idle wait after arriving, seated heroes that only turn, and the hold of a special story.
#include "game/castle/world/castle_hero_ai.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "tests/game/castle/castle_fixture.h"

namespace {

using castle_test::CastleTest;
using engine::Vector3;

struct AreaCase {
    int32_t room;
    float minX, maxX, minZ, maxZ;
};

class CastleWanderTest : public CastleTest, public ::testing::WithParamInterface<AreaCase> {};

// Starts from 35 different points near the area's centre, since the offsets repeat every 7 draws
// in x and every 5 in z. Draw 0 in room 0 starts from the centre (0, -2.5) shifted by (-3, -2),
// which is (-3, -4.5).
TEST_P(CastleWanderTest, DestinationsStayInTheAreaAndAwayFromTheHero) {
    const AreaCase c = GetParam();
    Own({0});
    LoadWandering();
    CastleHeroAI* hero = HeroOf(0);
    ASSERT_NE(hero, nullptr);
    hero->SetHeroArea(c.room);
    EXPECT_EQ(hero->roomIdx, c.room);
    for (int32_t draw = 0; draw < 200; ++draw) {
        const Vector3 from((c.minX + c.maxX) / 2.0f + static_cast<float>(draw % 7) - 3.0f, 0.0f,
                           (c.minZ + c.maxZ) / 2.0f + static_cast<float>(draw % 5) - 2.0f);
        // Agent and transform are both moved, so that the path and the distance checked below
        // start from the same point.
        hero->navMeshAgent->Warp(from);
        hero->transform()->SetPosition(from);
        hero->StartMove();
        SCOPED_TRACE(draw);
        EXPECT_EQ(hero->actIdx, CastleHeroAI::kWalk);
        EXPECT_TRUE(hero->isWalk);
        EXPECT_GE(hero->desPos.x, c.minX);
        EXPECT_LE(hero->desPos.x, c.maxX);
        EXPECT_GE(hero->desPos.z, c.minZ);
        EXPECT_LE(hero->desPos.z, c.maxZ);
        EXPECT_GT(Vector3::Distance(hero->transform()->position(), hero->desPos), 5.0f);
    }
}

// Room 1 is the tight case: its area is just 10 units deep, yet from any of the start points a
// corner lies more than 5 units away.
INSTANTIATE_TEST_SUITE_P(Rooms, CastleWanderTest,
                         ::testing::Values(AreaCase{0, -25.0f, 25.0f, -25.0f, 20.0f},
                                           AreaCase{1, -10.0f, 10.0f, 195.0f, 205.0f}));

// From (0.5, 0.5) the farthest corner of this small area is (-1, -1), about 2.1 units away, so no
// draw can pass the 5-unit rule. The hero then has to settle for the corner of the two minimums.
TEST_F(CastleTest, AnAreaWithNoFarPointStillGivesADestination) {
    Own({0});
    LoadWandering();
    CastleHeroAI* hero = HeroOf(0);
    hero->areaMinX = -1.0f;
    hero->areaMaxX = 1.0f;
    hero->areaMinZ = -1.0f;
    hero->areaMaxZ = 1.0f;
    hero->transform()->SetPosition(Vector3(0.5f, 0.0f, 0.5f));
    hero->StartMove();  // returns: the draws are bounded
    EXPECT_EQ(hero->desPos.x, -1.0f);
    EXPECT_EQ(hero->desPos.z, -1.0f);
}

TEST_F(CastleTest, AWanderingHeroArrivesStandsAWhileAndWalksOn) {
    Own({0});
    LoadWandering();
    CastleHeroAI* hero = HeroOf(0);
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(RunUntil([&] { return hero->actIdx == CastleHeroAI::kIdle; }, 60 * 60));
    EXPECT_FALSE(hero->isWalk);
    EXPECT_TRUE(hero->isTimer);
    // Remembered before the hero walks on, because the next destination has to be more than 5
    // units from where it stood.
    const Vector3 stood = hero->transform()->position();
    StepSeconds(10.0f);
    EXPECT_EQ(hero->actIdx, CastleHeroAI::kIdle) << "stands at least 10.5 s";
    ASSERT_TRUE(RunUntil([&] { return hero->actIdx == CastleHeroAI::kWalk; }, 60 * 6));
    EXPECT_GT(Vector3::Distance(stood, hero->desPos), 5.0f);
}

// With 22 heroes and a fixed seed some hero is expected to take a chair; the assertion below stops
// the test if none does.
TEST_F(CastleTest, ASeatedHeroOnlyTurnsWhenSpokenTo) {
    for (int32_t h = 0; h < 22; ++h) Own({h});
    Load(3);
    CastleHeroAI* seated = nullptr;
    for (const auto& hero : CastleManager::instance->castleHeroAIs)
        if (hero->actIdx == CastleHeroAI::kSeated) seated = hero.get();
    ASSERT_NE(seated, nullptr);
    const Vector3 at = seated->transform()->position();
    // The figure stands on the hero's +x side, so a hero that has turned to it has a forward x
    // near 1. The limit of 0.9 allows about 25 degrees of error.
    PutFigure(at + Vector3(3.0f, 0.0f, 0.0f));
    seated->LockAtCamera(false);
    seated->PlayerAni(2);
    seated->SetIdle();
    EXPECT_EQ(seated->actIdx, CastleHeroAI::kSeated);
    EXPECT_TRUE(seated->endAni);
    EXPECT_EQ(seated->transform()->position(), at);
    const Vector3 facing = seated->transform()->forward();
    EXPECT_GT(facing.x, 0.9f) << "turned to the figure";
}

// LockAtCamera(true) followed by SetIdle gives kReact instead of kIdle, and the agent is switched
// off so that nothing moves the hero during the story.
TEST_F(CastleTest, AHeroHeldForAStoryStaysUntilTheDelayedRestart) {
    Own({0});
    LoadWandering();
    CastleHeroAI* hero = HeroOf(0);
    ASSERT_EQ(hero->actIdx, CastleHeroAI::kWalk);
    hero->LockAtCamera(true);
    hero->SetIdle();
    EXPECT_EQ(hero->actIdx, CastleHeroAI::kReact);
    EXPECT_FALSE(hero->navMeshAgent->enabled());
    const Vector3 held = hero->transform()->position();
    // Well beyond the time in which an idle hero walks on, so a timer left running would show
    // here.
    StepSeconds(30.0f);
    EXPECT_EQ(hero->actIdx, CastleHeroAI::kReact) << "no timer runs while held";
    EXPECT_EQ(hero->transform()->position(), held);
    hero->StartActDelayCoroutine();
    // The two steps of 1.4 and 0.2 seconds bracket the restart: still held at 1.4, walking again
    // by 1.6.
    StepSeconds(1.4f);
    EXPECT_EQ(hero->actIdx, CastleHeroAI::kReact);
    StepSeconds(0.2f);
    EXPECT_EQ(hero->actIdx, CastleHeroAI::kWalk);
    EXPECT_TRUE(hero->navMeshAgent->enabled());
}

}  // namespace
