/*
 * Kills enemies in the EnemyWorld fixture and checks what the death changes at once and what comes
 * later. The tests set fields on the fixture's stage, room, modes and hero, kill through Damaged
 * or DeadEnemy, move time on with StepSeconds and read the counters back. Leaving the room and
 * handing back the bar happen within the killing call, while experience waits for a timer, so
 * where a check stands relative to StepSeconds is part of what it tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/account/backend/server_function.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/battle_core/hp_bar.h"
#include "tests/game/enemies/framework/enemy_fixture.h"

namespace {

using enemy_test::EnemyWorld;

// What one death gives, by enemy kind and game mode.
struct DropCase {
    const char* name;
    GameMode mode;
    int32_t enemyType;
    int32_t enemyId;
    bool summoned, split, canDropSplit;
    // The cases use 0 or 100, so no expected heart count hangs on chance: a boss gives two at 0,
    // and none at 100 in the Event_Top mode.
    int32_t heartRate;
    int32_t exps;  // experience drops
    bool expCanValue;
    int32_t items, hearts, kills;
};

// EnemyWorld is a GoogleTest fixture already, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class EnemyDropTest : public EnemyWorld, public ::testing::WithParamInterface<DropCase> {};

TEST_P(EnemyDropTest, DropsByKindAndModeAfterTheDeathAnimation) {
    const DropCase& c = GetParam();
    modes->gameMode = c.mode;
    stage->healingBallDropRate = c.heartRate;
    EnemyStatus* e = MakeEnemy(10);
    e->enemyType = c.enemyType;
    e->enemyId = c.enemyId;
    e->isSummoned = c.summoned;
    e->isSplit = c.split;
    e->canDropSplit = c.canDropSplit;
    e->Damaged(engine::Vector3::zero, 1.0f, 100, 4, 0, false, 0.0f);
    EXPECT_FALSE(e->living);
    EXPECT_EQ(room->livingEnemyCount, 0);  // at once
    EXPECT_TRUE(stage->exps.empty());      // the rewards wait for the death animation
    e->DeadEnemy();                        // a second killing blow changes nothing
    // 1.1 s also covers the full second a boss waits, so one step serves normal enemies and
    // bosses.
    StepSeconds(1.1f);
    ASSERT_EQ(static_cast<int32_t>(stage->exps.size()), c.exps);
    if (c.exps > 0) {
        EXPECT_EQ(stage->exps[0].isBoss, c.enemyType != 0);
        EXPECT_EQ(stage->exps[0].canValue, c.expCanValue);
    }
    EXPECT_EQ(stage->items, c.items);
    EXPECT_EQ(stage->Hearts(), c.hearts);
    EXPECT_EQ(stage->killEnemyCount, c.kills);
    EXPECT_EQ(stage->clearTests, 1);  // every death asks for the clear once
    EXPECT_FALSE(e->gameObject()->activeSelf());
    // Still zero: the second DeadEnemy must not count the enemy out again.
    EXPECT_EQ(room->livingEnemyCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, EnemyDropTest,
    ::testing::Values(
        DropCase{"NormalEnemy", GameMode::Normal, 0, 1, false, false, false, 0, 1, true, 1, 0, 1},
        DropCase{"NormalEnemyWithCertainHeart", GameMode::Normal, 0, 1, false, false, false, 100, 1, true, 1,
                 1, 1},
        DropCase{"BossTwoHearts", GameMode::Normal, 1, 1, false, false, false, 0, 1, true, 1, 2, 1},
        DropCase{"BossInTheTowerNoHearts", GameMode::Event_Top, 1, 1, false, false, false, 100, 1, true, 1, 0,
                 1},
        DropCase{"TowerEnemy10000TwoHearts", GameMode::Event_Top_Path, 0, 10000, false, false, false, 0, 1,
                 true, 1, 2, 1},
        DropCase{"SummonedNothingAndNotCounted", GameMode::Normal, 0, 1, true, false, false, 100, 0, false, 0,
                 0, 0},
        DropCase{"SplitChildWithoutDrops", GameMode::Normal, 0, 1, false, true, false, 100, 1, false, 0, 0,
                 1},
        DropCase{"SplitChildWithDrops", GameMode::Normal, 0, 1, false, true, true, 100, 1, true, 1, 1, 1}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

TEST_F(EnemyWorld, BossWaitsASecondUnlessTheServerShortensIt) {
    EnemyStatus* boss = MakeEnemy(10);
    boss->enemyType = 1;
    boss->DeadEnemy();
    StepSeconds(0.5f);
    EXPECT_TRUE(stage->exps.empty());
    StepSeconds(0.6f);
    EXPECT_EQ(stage->exps.size(), 1u);

    auto* server = engine::GameObject::Create("Server")->AddComponent<ServerFunctionAccount>();
    server->serverFlags.assign(30, false);
    // Flag 13 shortens the boss's wait: the second boss pays out within 0.4 s, where the first
    // still had nothing after 0.5 s. The list is sized first so that index 13 exists.
    server->serverFlags[13] = true;
    EnemyStatus* second = MakeEnemy(10);
    second->enemyType = 1;
    second->DeadEnemy();
    StepSeconds(0.4f);
    // Two in all, since the first boss's drop is still in the list.
    EXPECT_EQ(stage->exps.size(), 2u);
}

TEST_F(EnemyWorld, DeathHandsTheBarBackAndHidesTheMarks) {
    EnemyStatus* e = MakeEnemy(10);
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<HpBar>();
    bar->isUsing = true;
    e->myHpBar = bar;
    auto* mark = engine::GameObject::Create("Mark");
    e->targetMark = mark;
    e->SetTargetMark();
    EXPECT_TRUE(mark->activeSelf());
    // With this rate the kill heals the hero; the count must stay at one after the second
    // DeadEnemy.
    hero->VampireRate = 5.0f;
    e->DeadEnemy();
    EXPECT_FALSE(bar->isUsing);
    EXPECT_FALSE(e->myHpBar);
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_EQ(hero->vampireHealCount, 1);
    e->DeadEnemy();
    EXPECT_EQ(hero->vampireHealCount, 1);
}

TEST_F(EnemyWorld, EnemyKilledWhileInactiveStillLeavesTheRoom) {
    EnemyStatus* e = MakeEnemy(10);
    e->gameObject()->SetActive(false);
    // No time is stepped here: an inactive enemy must leave the room, ask for the clear and count
    // as a kill within the call itself.
    e->DeadEnemy();
    EXPECT_EQ(room->livingEnemyCount, 0);
    EXPECT_EQ(stage->clearTests, 1);
    EXPECT_EQ(stage->killEnemyCount, 1);
}

TEST_F(EnemyWorld, DeathSoundIsLookedUpByIdAndAnUnknownIdIsSilent) {
    auto* sound = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    for (int32_t n = 0; n < 5; ++n)
        sound->enemyDeathClips.push_back(engine::AudioClip::Create("Death", 0.5f));
    auto* data = engine::GameObject::Create("Data")->AddComponent<DataManager>();
    EnemyInfo loud, silent;
    loud.deathSoundType = 3;
    silent.deathSoundType = 999;
    data->enemyInfo[500] = loud;  // an id far past the row count still has its record
    data->enemyInfo[2] = silent;
    struct Death {
        int32_t id;
        int32_t soundFlag;  // the clip that plays, -1 for none
    };
    // 500 has a record with clip 3, 2 has one whose type 999 lies outside the five clips, and 7
    // has no record. For the last two no n equals -1, so all five flags must be false.
    for (const Death& d : {Death{500, 3}, Death{2, -1}, Death{7, -1}}) {
        // Cleared for each death, so that a flag set by one enemy is not read as the next one's
        // sound.
        sound->isPlayingEnemyDeathClips.assign(5, false);
        EnemyStatus* e = MakeEnemy(10);
        e->enemyId = d.id;
        e->DeadEnemy();
        for (int32_t n = 0; n < 5; ++n)
            EXPECT_EQ(sound->isPlayingEnemyDeathClips[static_cast<size_t>(n)], n == d.soundFlag) << d.id;
    }
}

}  // namespace
