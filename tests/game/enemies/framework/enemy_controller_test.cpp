/*
 * Measures how far a knockback moves an enemy and what contact with it costs the hero. Knockback
 * starts a push that advances in fixed steps as frames pass and holds the enemy through isWait
 * until it ends; its length depends on knockbackDis, the hero's attack class and the hit code. The
 * tests start it directly or through the status's Damaged, then read the enemy's x position. The
 * contact test builds its own stage, room and hero, because the fixture here supplies none of
 * them.
 */
#include "game/enemies/framework/enemy_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/stage_info.h"
#include "game/hero/player_status.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace {

constexpr float kStep = 10.0f / 60.0f;  // one push step at the fixed frame time

class EnemyKnockbackTest : public test_support::EngineTest {
protected:
    // Links the status to its controller by hand, because Damaged reaches Knockback through that
    // link. The large hit points keep the enemy alive under the test's hits.
    EnemyController* MakeEnemy(float knockbackDis) {
        auto* go = engine::GameObject::Create("Enemy");
        status = go->AddComponent<EnemyStatus>();
        status->knockbackDis = knockbackDis;
        status->maxHp = status->currentHp = 1000000;
        auto* controller = go->AddComponent<EnemyController>();
        status->enemyController = controller;
        return controller;
    }
    // Enough as a distance because enemies start at the origin and the pushes go along positive x.
    float Pushed() const { return status->transform()->position().x; }

    EnemyStatus* status = nullptr;
};

struct PushCase {
    const char* name;
    float knockbackDis;
    int32_t attackClass;  // the hero's attack class
    int32_t hitCode;
    bool dashing;
    // The push ends on a whole step, so it may overshoot by up to one. With distance 1, six steps
    // of about 0.167 reach 1.0, and float rounding may add a seventh.
    float minDistance, maxDistance;
};

class EnemyKnockbackDistanceTest : public EnemyKnockbackTest,
                                   public ::testing::WithParamInterface<PushCase> {};

TEST_P(EnemyKnockbackDistanceTest, PushesAtLeastTheDistanceByWholeSteps) {
    const PushCase& c = GetParam();
    // Needed before the push, since the hero's attack class, read from the player record, changes
    // the distance.
    auto* info = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
    PlayerInfoTestAccess::Edit(*info).playerAttackType = c.attackClass;
    EnemyController* controller = MakeEnemy(c.knockbackDis);
    status->isDash = c.dashing;
    controller->Knockback(engine::Vector3(1.0f, 0.0f, 0.0f), c.hitCode);
    // Longer than the longest push, which the last case limits to 31 steps, so the hold must be
    // over when isWait is checked.
    StepFrames(60);
    EXPECT_GE(Pushed(), c.minDistance);
    EXPECT_LE(Pushed(), c.maxDistance);
    EXPECT_FALSE(status->isWait);
}

// Class 1 turns distance 1 into 2, and hit code 1 turns it into 1.3 and also breaks a dash that
// basic hits cannot move. A distance of 100 would take 600 steps but is cut off at about 5 units.
INSTANTIATE_TEST_SUITE_P(
    Distances, EnemyKnockbackDistanceTest,
    ::testing::Values(PushCase{"Plain", 1.0f, 2, 0, false, 1.0f, 1.0f + kStep},
                      PushCase{"MeleeClassDoubles", 1.0f, 1, 0, false, 2.0f, 2.0f + kStep},
                      PushCase{"JumpAttackEndsADash", 1.0f, 2, 1, true, 1.3f, 1.3f + kStep},
                      PushCase{"DashIgnoresBasicHits", 1.0f, 2, 0, true, 0.0f, 0.0f},
                      PushCase{"ZeroDistanceNoPush", 0.0f, 2, 0, false, 0.0f, 0.0f},
                      PushCase{"AtMost31Steps", 100.0f, 2, 0, false, 30 * kStep - 0.001f,
                               31 * kStep + 0.001f}),
    [](const ::testing::TestParamInfo<PushCase>& info) { return std::string(info.param.name); });

TEST_F(EnemyKnockbackTest, ZeroDistanceDoesNotHold) {
    EnemyController* controller = MakeEnemy(0.0f);
    controller->Knockback(engine::Vector3(1.0f, 0.0f, 0.0f), 0);
    // Checked before a frame passes: with nothing to push, the hold must not even begin, or the
    // enemy would lose a turn to a push of zero length.
    EXPECT_FALSE(status->isWait);
}

TEST_F(EnemyKnockbackTest, BossesAndStandingShieldsAreNotPushed) {
    EnemyController* controller = MakeEnemy(1.0f);
    status->enemyType = 1;
    controller->Knockback(engine::Vector3(1.0f, 0.0f, 0.0f), 0);
    StepFrames(30);
    EXPECT_FLOAT_EQ(Pushed(), 0.0f);
    // Back to an ordinary type, so that the second half depends on the elite's shield and not on
    // the boss rule.
    status->enemyType = 0;
    status->isElite = status->hasShield = true;
    status->isDash = true;
    controller->Knockback(engine::Vector3(1.0f, 0.0f, 0.0f), 1);
    StepFrames(30);
    EXPECT_FLOAT_EQ(Pushed(), 0.0f);
    EXPECT_FALSE(status->isDash);  // a jump attack still ends the dash
}

TEST_F(EnemyKnockbackTest, AHitPushesThroughTheStatus) {
    MakeEnemy(1.0f);
    status->Damaged(engine::Vector3(1.0f, 0.0f, 0.0f), 1.0f, 10, 4, 0, false, 0.0f);
    // The hold is already set when Damaged returns, before the first step of the push moves the
    // enemy.
    EXPECT_TRUE(status->isWait);
    StepFrames(60);
    EXPECT_GE(Pushed(), 1.0f);
    EXPECT_FALSE(status->isWait);
}

TEST_F(EnemyKnockbackTest, ContactHurtsOnlyTheHero) {
    // The hero takes hits only in a running stage whose room still has a living enemy.
    auto* modes = engine::GameObject::Create("GameModeManager")->AddComponent<GameModeManager>();
    auto* stage = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // The test sets the game state itself and does not need the stage to report that it is ready.
    stage->reportReadyOnStart = false;
    modes->gameManager = stage;
    auto* room = engine::GameObject::Create("Room")->AddComponent<StageInfo>();
    room->livingEnemyCount = 1;
    stage->currentStageInfo = room;
    stage->gameState = GameState::Start;
    EnemyController* controller = MakeEnemy(0.0f);
    status->damage = 30;
    status->isSimple = true;  // a plain contact would count half
    auto* heroObject = engine::GameObject::Create("Hero");
    heroObject->tag = "Player";
    auto* hero = heroObject->AddComponent<PlayerStatus>();
    auto* heroBody = heroObject->AddComponent<engine::BoxCollider>();
    auto* otherObject = engine::GameObject::Create("Other");
    otherObject->tag = "Enemy";
    auto* otherBody = otherObject->AddComponent<engine::BoxCollider>();
    const int32_t full = hero->myCurrentHp;
    controller->OnTriggerEnter(*otherBody);
    controller->OnTriggerStay(*otherBody);
    EXPECT_EQ(hero->myCurrentHp, full);
    // The hero's intake spreads each hit by up to 5 percent and then holds off hits for a second.
    controller->OnTriggerEnter(*heroBody);
    const int32_t afterFirst = hero->myCurrentHp;
    // 30 damage with a spread of 5 percent gives 28.5 to 31.5, truncated to 28 and 31.
    EXPECT_GE(full - afterFirst, 28);
    EXPECT_LE(full - afterFirst, 31);
    // Falls within the second after the first hit, so it costs nothing; the same call after 1.1
    // seconds hurts again, which shows that staying in contact counts as well as entering.
    controller->OnTriggerStay(*heroBody);
    EXPECT_EQ(hero->myCurrentHp, afterFirst);
    StepSeconds(1.1f);
    controller->OnTriggerStay(*heroBody);
    EXPECT_GE(afterFirst - hero->myCurrentHp, 28);
    EXPECT_LE(afterFirst - hero->myCurrentHp, 31);
}

}  // namespace
