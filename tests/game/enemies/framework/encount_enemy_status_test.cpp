/*
 * Hits a goblin, or lets time pass, and checks the gold it leaves and how its encounter ends.
 * Damaged adds points that depend on the hero's attack class and the hit code, and every six
 * points put one gold object under the room's monsterParent, where Golds counts it. Passing 29
 * points or reaching twenty seconds ends the encounter, and the RecordingStage then shows which
 * rewards and clear tests were asked for. The last test leaves hits aside and follows the
 * controller's random walk on a nav mesh.
 */
#include "game/enemies/framework/encount_enemy_status.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_build_input.h"
#include "game/enemies/framework/gold_goblin_controller.h"
#include "tests/game/enemies/framework/enemy_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using enemy_test::EnemyWorld;

// The goblin joins the room by hand: AddEnemy lists it and livingEnemyCount is set separately, so
// a test can see the count fall to 0 at the end. The gold template has to be registered before
// LoadPrefab asks for it by name.
class GoldGoblinTest : public EnemyWorld {
protected:
    GoldGoblinTest() {
        engine::RegisterTemplate("Tests/Gold",
                                 [](engine::GameObject& root) { root.AddComponent<ExpBall>(); });
        auto* go = engine::GameObject::Create("Goblin", room->transform());
        goblin = go->AddComponent<EncountEnemyStatus>();
        goblin->goldPrefab = engine::Resources::LoadPrefab("Tests/Gold");
        go->AddComponent<GoldGoblinController>();
        room->AddEnemy(goblin);
        room->livingEnemyCount = 1;
        room->monsterParent = engine::GameObject::Create("Monsters");
        // Lets first-frame work run before a test lands a hit; the hero builds its stats on that
        // frame.
        StepFrames(1);
    }
    // Counts gold correctly because monsterParent starts without children and the drop tests step
    // no frames between their hits.
    int32_t Golds() const { return static_cast<int32_t>(room->monsterParent->transform()->childCount()); }
    EncountEnemyStatus* goblin = nullptr;
};

// Hits of one kind until the first gold drops.
struct GoldCase {
    const char* name;
    int32_t attackClass;
    int32_t code;
    int32_t hitsForGold;
};

class GoldGoblinDropTest : public GoldGoblinTest, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(GoldGoblinDropTest, DropsGoldEverySixPoints) {
    const GoldCase& c = GetParam();
    // Replaces the class 2 that EnemyWorld sets, since the points for a hit depend on the class.
    PlayerInfoTestAccess::Edit(*player).playerAttackType = c.attackClass;
    // Stops one hit short of the drop: with hitsForGold 6 it lands five hits, and the sixth
    // follows the check for no gold.
    for (int32_t hit = 1; hit < c.hitsForGold; ++hit)
        goblin->Damaged(engine::Vector3::zero, 1.0f, 100, c.code, 0, false, 0.0f);
    EXPECT_EQ(Golds(), 0);
    goblin->Damaged(engine::Vector3::zero, 1.0f, 100, c.code, 0, false, 0.0f);
    EXPECT_EQ(Golds(), 1);
    EXPECT_EQ(goblin->currentHp, goblin->maxHp);  // hits never take hit points
    ASSERT_TRUE(goblin->tempGold);
    EXPECT_EQ(goblin->tempGold->userGold, 60);
}

// The points for one hit are six divided by the hit count: 1 for a melee basic hit, 3 for a jump
// attack, 2 for a magic hero's basic hit and 1 for a skill hit. The name becomes part of the
// test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Gold, GoldGoblinDropTest,
    ::testing::Values(GoldCase{"SixBasicHitsOfAMeleeHero", 1, 0, 6}, GoldCase{"TwoJumpAttacks", 1, 1, 2},
                      GoldCase{"ThreeBasicHitsOfAMagicHero", 3, 0, 3}, GoldCase{"SixSkillHits", 3, 4, 6}),
    [](const ::testing::TestParamInfo<GoldCase>& info) { return std::string(info.param.name); });

TEST_F(GoldGoblinTest, EndsOnTheDropThatPassesTwentyNinePointsWithoutRewards) {
    // Ten jump attacks: 30 points; the tenth drops the fifth gold and ends the encounter.
    for (int32_t hit = 0; hit < 9; ++hit) goblin->Damaged(engine::Vector3::zero, 1.0f, 1, 1, 0, false, 0.0f);
    // Nine jump attacks make 27 points: gold has dropped at 6, 12, 18 and 24, and the limit is not
    // yet passed.
    EXPECT_TRUE(goblin->living);
    goblin->Damaged(engine::Vector3::zero, 1.0f, 1, 1, 0, false, 0.0f);
    EXPECT_FALSE(goblin->living);
    EXPECT_EQ(Golds(), 5);
    // Gives the ending time to reach the stage and to switch the goblin's object off.
    StepSeconds(0.6f);
    EXPECT_TRUE(stage->exps.empty());
    EXPECT_EQ(stage->killEnemyCount, 0);
    EXPECT_EQ(stage->Hearts(), 0);
    EXPECT_EQ(stage->clearTests, 1);
    EXPECT_EQ(room->livingEnemyCount, 0);
    EXPECT_FALSE(goblin->gameObject()->activeSelf());
}

TEST_F(GoldGoblinTest, EndsAfterTwentySecondsOnce) {
    StepSeconds(19.5f);
    EXPECT_TRUE(goblin->living);
    StepSeconds(1.0f);
    EXPECT_FALSE(goblin->living);
    // Ending a goblin that has already ended must change nothing; the extra second lets a repeated
    // ending show up in clearTests.
    goblin->EndTime();
    StepSeconds(1.0f);
    EXPECT_EQ(stage->clearTests, 1);
}

TEST_F(EnemyWorld, GoblinRunsStraightRandomWalksAndNeverAttacks) {
    engine::NavMeshBuildInput input;
    // A two-second walk at 3 units a second covers about 6 units, which fits on this floor around
    // the spawn point.
    input.AddFloor(engine::Vector3(0.0f, 0.0f, 10.0f), engine::Vector2(16.0f, 24.0f));
    ASSERT_TRUE(engine::NavMesh::Build(input));
    // Built as a template, so that the controller's creation hook sees its agent.
    engine::RegisterTemplate("Tests/WalkingGoblin", [](engine::GameObject& root) {
        auto* agent = root.AddComponent<engine::NavMeshAgent>();
        auto* status = root.AddComponent<EncountEnemyStatus>();
        // The hero stands at the origin, 10 units from the goblin, so it is well within this
        // range; an enemy beyond its range would only idle.
        status->findTargetRange = 100.0f;
        status->moveSpeed = 3.0f;
        root.AddComponent<GoldGoblinController>()->navMeshAgent = agent;
    });
    engine::GameObject* go = engine::Instantiate(*engine::Resources::LoadPrefab("Tests/WalkingGoblin"),
                                                 engine::Vector3(0.0f, 0.0f, 10.0f),
                                                 engine::Quaternion::identity, room->transform());
    auto* status = go->GetComponent<EncountEnemyStatus>();
    auto* goblin = go->GetComponent<GoldGoblinController>();
    StepFrames(2);
    const int32_t full = hero->myCurrentHp;  // after the hero's stats are built on its first frame
    const engine::Vector3 start = go->transform()->position();
    EXPECT_EQ(status->state, CharacterStatus::CharacterState::Move);
    StepSeconds(1.0f);
    const engine::Vector3 walked = go->transform()->position() - start;
    // Half of the 3 units that full speed gives in a second, which leaves room for the agent to
    // speed up.
    EXPECT_GT(walked.magnitude(), 1.5f);
    // Straight along its walk direction.
    EXPECT_GT(engine::Vector3::Dot(walked.normalized(), goblin->calcNaviRandomMoveVec3), 0.95f);
    StepSeconds(1.05f);  // the walk's two seconds are over: it waits before the next one
    EXPECT_EQ(status->state, CharacterStatus::CharacterState::Idle);
    EXPECT_TRUE(status->isWait);
    EXPECT_FALSE(goblin->isAttackCoroutine);
    EXPECT_EQ(hero->myCurrentHp, full);
}

}  // namespace
