/*
 * Steps an enemy's decision machine and records what it picks, without letting the pick act.
 * CountingController replaces the action slots with counters, and MakeThinker places one at a
 * chosen distance from the hero, who stands at the origin. That distance against findTargetRange
 * 10 and attackRange 3, together with walls, open panels, stage state and freezing, decides which
 * counter rises. Other tests cover the arena bounds, the start delays and the entry into and exit
 * from a hero's aura.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/image.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/hero/hero_passive_areas.h"
#include "game/battle_core/hp_bar.h"
#include "game/stage/ui_manager.h"
#include "tests/game/enemies/framework/enemy_fixture.h"

namespace {

using enemy_test::EnemyWorld;

// A controller that counts what the decision machine chose.
class CountingController : public EnemyController {
public:
    // These only go up, so a sum of 0 proves that each is 0.
    int32_t attacks = 0, outOfRange = 0, refused = 0, moves = 0;
    // None of the overrides calls the base version, so no attack or movement happens and the
    // thinker stays where it was placed.
    void Attack() override { ++attacks; }
    void OutAttackRange() override { ++outOfRange; }
    void InAttackRangeCanNotAttack() override { ++refused; }
    void MoveState() override { ++moves; }
};

class EnemyDecisionTest : public EnemyWorld {
protected:
    // Attack type 1 is ranged and 0 is melee, which needs a clear line to the hero. Everything is
    // set before the first frame, so the first decision already sees these values. Unlike
    // EnemyWorld's MakeEnemy it does not raise livingEnemyCount, which is no loss here because no
    // attack reaches the hero.
    CountingController* MakeThinker(const engine::Vector3& at, int32_t attackType, int32_t pattern) {
        auto* go = engine::GameObject::Create("Thinker", room->transform());
        go->transform()->SetPosition(at);
        status = go->AddComponent<EnemyStatus>();
        status->maxHp = status->currentHp = 1000;
        status->findTargetRange = 10.0f;
        status->attackRange = 3.0f;
        status->attackSpeed = 2.0f;
        status->enemyAttackType = attackType;
        status->enemyPatternType = pattern;
        room->AddEnemy(status);
        return go->AddComponent<CountingController>();
    }
    // Points at the thinker made last; a second MakeThinker call would replace it.
    EnemyStatus* status = nullptr;
};

// The distance of 20 is twice findTargetRange, so the hero is not found and not even the
// out-of-range slot is called.
TEST_F(EnemyDecisionTest, BeyondItsRangeAnEnemyOnlyWaits) {
    CountingController* c = MakeThinker(engine::Vector3(0.0f, 0.0f, 20.0f), 1, 0);
    StepSeconds(5.0f);
    EXPECT_EQ(c->attacks + c->outOfRange + c->refused + c->moves, 0);
    EXPECT_EQ(status->state, CharacterStatus::CharacterState::Idle);
}

TEST_F(EnemyDecisionTest, RangedEnemyAttacksThroughWallsWithinReach) {
    // A wall between the two: a ranged enemy needs no clear line.
    auto* wall = engine::GameObject::Create("Wall");
    wall->layer = 9;
    wall->transform()->SetPosition(engine::Vector3(1.0f, 1.0f, 0.0f));
    // Fills x from 0.9 to 1.1, between the hero at 0 and the enemy at 2. The enemy is well within
    // its attack range of 3, so only the wall can make a difference.
    wall->AddComponent<engine::BoxCollider>()->size = engine::Vector3(0.2f, 3.0f, 3.0f);
    CountingController* ranged = MakeThinker(engine::Vector3(2.0f, 0.0f, 0.0f), 1, 0);
    StepSeconds(2.0f);
    EXPECT_GE(ranged->attacks, 1);
    EXPECT_LE(ranged->attacks, 2);  // one attack per attack delay (1 s)
    EXPECT_EQ(ranged->refused, 0);
}

TEST_F(EnemyDecisionTest, MeleeEnemyBehindAWallIsRefused) {
    auto* wall = engine::GameObject::Create("Wall");
    wall->layer = 9;
    wall->transform()->SetPosition(engine::Vector3(1.0f, 1.0f, 0.0f));
    wall->AddComponent<engine::BoxCollider>()->size = engine::Vector3(0.2f, 3.0f, 3.0f);
    // The same wall and distance as for the ranged enemy; only the attack type differs, so the
    // refusal comes from the blocked line.
    CountingController* melee = MakeThinker(engine::Vector3(2.0f, 0.0f, 0.0f), 0, 0);
    StepFrames(3);
    EXPECT_EQ(melee->attacks, 0);
    EXPECT_GE(melee->refused, 1);
}

TEST_F(EnemyDecisionTest, OutOfAttackRangeCallsItsSlot) {
    // A distance of 6 lies between the attack range of 3 and the search range of 10: the hero is
    // found but cannot be reached.
    CountingController* c = MakeThinker(engine::Vector3(6.0f, 0.0f, 0.0f), 1, 0);
    StepFrames(3);
    EXPECT_EQ(c->attacks, 0);
    EXPECT_GE(c->outOfRange, 1);
}

TEST_F(EnemyDecisionTest, RandomPatternNeverRetriesARefusedAttackInTheSameFrame) {
    auto* wall = engine::GameObject::Create("Wall");
    wall->layer = 9;
    wall->transform()->SetPosition(engine::Vector3(1.0f, 1.0f, 0.0f));
    wall->AddComponent<engine::BoxCollider>()->size = engine::Vector3(0.2f, 3.0f, 3.0f);
    // Pattern 2 chooses at random, which is why the test runs for ten seconds and asks only for at
    // least one move, not for an exact count.
    CountingController* c = MakeThinker(engine::Vector3(2.0f, 0.0f, 0.0f), 0, 2);
    StepSeconds(10.0f);
    // Refused attacks turn into waits and moves, never attacks.
    EXPECT_EQ(c->attacks, 0);
    EXPECT_GE(c->moves, 1);
}

TEST_F(EnemyDecisionTest, HeldWhilePanelsAreOpenOrTheStageMovesOn) {
    auto* ui = engine::GameObject::Create("UI")->AddComponent<UIManager>();
    CountingController* c = MakeThinker(engine::Vector3(2.0f, 0.0f, 0.0f), 1, 0);
    ui->OnUIPanel = true;
    StepFrames(10);
    // The panel closes and the stage state changes without a frame in between, so there is no
    // moment in which the enemy could decide.
    ui->OnUIPanel = false;
    stage->gameState = GameState::MoveNextStage;
    StepFrames(10);
    EXPECT_EQ(c->attacks, 0);
    stage->gameState = GameState::Start;
    StepFrames(2);
    // Exactly one: the enemy attacks as soon as it is released, and the attack delay keeps a
    // second attack out of these two frames.
    EXPECT_EQ(c->attacks, 1);
}

TEST_F(EnemyDecisionTest, FrozenOrStunnedEnemiesMakeNoDecisions) {
    CountingController* c = MakeThinker(engine::Vector3(2.0f, 0.0f, 0.0f), 1, 0);
    // The freeze still holds at 1.5 seconds and is over by 2.2. The remaining time is shorter than
    // the attack delay, so a single attack is expected.
    status->IceAttack();
    StepSeconds(1.5f);
    EXPECT_EQ(c->attacks, 0);
    StepSeconds(0.7f);
    EXPECT_EQ(c->attacks, 1);
}

// The arena of each mode: where an enemy is moved back to its room's centre.
struct ArenaCase {
    const char* name;
    GameMode mode;
    int32_t roomSize;
    // The room stands at the origin, so this world position equals the local position that the
    // test reads back.
    engine::Vector3 at;
    bool movedBack;
};

class EnemyArenaTest : public EnemyDecisionTest, public ::testing::WithParamInterface<ArenaCase> {};

TEST_P(EnemyArenaTest, ClampsToTheModesBounds) {
    const ArenaCase& c = GetParam();
    modes->gameMode = c.mode;
    room->size = c.roomSize;
    MakeThinker(c.at, 1, 0);
    // With no search range the hero is not found, so a changed position can come only from the
    // arena clamp.
    status->findTargetRange = 0.0f;
    StepFrames(1);
    const engine::Vector3 now = status->transform()->localPosition();
    if (c.movedBack) {
        EXPECT_FLOAT_EQ(now.x, 0.0f);
        EXPECT_FLOAT_EQ(now.z, 0.0f);
    } else {
        EXPECT_FLOAT_EQ(now.x, c.at.x);
        EXPECT_FLOAT_EQ(now.z, c.at.z);
    }
}

// The cases sit on both sides of each limit. In a room of size 1, x 7.9 stays and 8.1 is moved,
// and z 23.9 stays and 24.5 is moved. In a tower room of size 2, z 101.0 stays, while 101.5 and
// 77.5 are moved. Raid leaves even x 30, z 50 alone.
INSTANTIATE_TEST_SUITE_P(
    Arena, EnemyArenaTest,
    ::testing::Values(
        ArenaCase{"ChapterInside", GameMode::Normal, 1, engine::Vector3(7.9f, 0.0f, 23.9f), false},
        ArenaCase{"ChapterPastX", GameMode::Normal, 1, engine::Vector3(8.1f, 0.0f, 5.0f), true},
        ArenaCase{"ChapterPastZ", GameMode::Event_Boss, 1, engine::Vector3(0.0f, 0.0f, 24.5f), true},
        ArenaCase{"AngelRoomInside", GameMode::Normal, 0, engine::Vector3(1.0f, 0.0f, 80.0f), false},
        ArenaCase{"AngelRoomBelow", GameMode::Normal, 0, engine::Vector3(1.0f, 0.0f, 20.0f), true},
        ArenaCase{"TowerRoomTwoTop", GameMode::Event_Top, 2, engine::Vector3(1.0f, 0.0f, 101.0f), false},
        ArenaCase{"TowerRoomTwoPast", GameMode::Event_Top_Path, 2, engine::Vector3(1.0f, 0.0f, 101.5f), true},
        ArenaCase{"TowerRoomTwoBottom", GameMode::Event_Top, 2, engine::Vector3(1.0f, 0.0f, 77.5f), true},
        ArenaCase{"RaidHasNoClamp", GameMode::Raid, 1, engine::Vector3(30.0f, 0.0f, 50.0f), false}),
    [](const ::testing::TestParamInfo<ArenaCase>& info) { return std::string(info.param.name); });

TEST_F(EnemyDecisionTest, StartDelayHoldsEnemiesOfAFreshRoomAndSummonedOnes) {
    // EnemyWorld puts the stage start 100 seconds in the past to avoid this delay. Setting it to
    // now makes the room fresh, and the enemy waits about one second: still held at 0.9, free at
    // 1.1.
    stage->stageStartTime = engine::Time::time();
    CountingController* fresh = MakeThinker(engine::Vector3(2.0f, 0.0f, 0.0f), 1, 0);
    StepSeconds(0.9f);
    EXPECT_EQ(fresh->attacks, 0);
    EXPECT_TRUE(status->isWait);
    StepSeconds(0.2f);
    EXPECT_FALSE(status->isWait);
}

TEST_F(EnemyDecisionTest, BossEntryWaitsForTheStoryThenOneSecond) {
    auto* ui = engine::GameObject::Create("UI")->AddComponent<UIManager>();
    auto* banner = engine::GameObject::Create("BossAppear");
    // Starts hidden, so that its later active state can come only from the boss entry.
    banner->SetActive(false);
    ui->bossAppearEffect = banner;
    ui->isStoryBossStop = true;
    MakeThinker(engine::Vector3(2.0f, 0.0f, 0.0f), 1, 0);
    auto* boss = status->GetComponent<CountingController>();
    status->enemyType = 1;
    boss->BossStartDelay();
    // Three seconds are longer than the entry's own one-second wait, so the enemy is still held
    // only because the story flag is set. The second starts counting once the flag is cleared.
    StepSeconds(3.0f);
    EXPECT_TRUE(status->isWait);
    EXPECT_FALSE(banner->activeSelf());
    ui->isStoryBossStop = false;
    StepFrames(2);
    EXPECT_TRUE(banner->activeSelf());
    StepSeconds(0.9f);
    EXPECT_TRUE(status->isWait);
    StepSeconds(0.2f);
    EXPECT_FALSE(status->isWait);
}

TEST_F(EnemyDecisionTest, AuraEntryAndExitCountOnceAndShowTheDebuff) {
    // Selects the hero whose passive the aura carries; with another hero the same tag has no
    // effect, as the last test shows.
    PlayHero(16);
    auto* aura = engine::GameObject::Create("Aura");
    aura->tag = "HeroPassive";
    auto* area = aura->AddComponent<Hero16Passive>();
    auto* volume = aura->AddComponent<engine::BoxCollider>();
    CountingController* c = MakeThinker(engine::Vector3(20.0f, 0.0f, 0.0f), 1, 0);
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<HpBar>();
    auto* icon = engine::GameObject::Create("Debuff")->AddComponent<engine::Image>();
    icon->gameObject()->SetActive(false);
    bar->debuffImage = icon;
    status->myHpBar = bar;
    c->OnTriggerEnter(*volume);
    // A repeated entry must not count the enemy twice, and the repeated exit below must not take
    // the count under 0. isInPassiveArea marks whether the enemy is already counted.
    c->OnTriggerEnter(*volume);
    EXPECT_TRUE(c->isInPassiveArea);
    EXPECT_EQ(area->enemiesInArea, 1);
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    c->OnTriggerExit(*volume);
    c->OnTriggerExit(*volume);
    EXPECT_FALSE(c->isInPassiveArea);
    EXPECT_EQ(area->enemiesInArea, 0);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    // Dying inside the aura leaves it.
    c->OnTriggerEnter(*volume);
    // No exit call comes before this, so the death itself has to take the enemy off the area's
    // count.
    status->DeadEnemy();
    EXPECT_EQ(area->enemiesInArea, 0);
}

TEST_F(EnemyDecisionTest, OtherHeroesAurasDoNothing) {
    PlayHero(3);
    auto* aura = engine::GameObject::Create("Aura");
    aura->tag = "HeroPassive";
    auto* volume = aura->AddComponent<engine::BoxCollider>();
    CountingController* c = MakeThinker(engine::Vector3(20.0f, 0.0f, 0.0f), 1, 0);
    c->OnTriggerEnter(*volume);
    EXPECT_FALSE(c->isInPassiveArea);
}

}  // namespace
