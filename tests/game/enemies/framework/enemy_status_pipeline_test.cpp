/*
 * Sends hits through Damaged and checks the outcome: hit points, shield, death, the floating
 * number, combo, camera shake and the Hit value reported to listeners. EnemyPipelineTest takes one
 * row per rule, sets hero and enemy from it, strikes once and compares; the other tests cover what
 * needs several hits or extra scene objects such as a bar, a camera or the UIManager. Those
 * objects and the hero's values must be in place before Damaged is called, because the hit is
 * worked out within that call. Ranges leave room for the damage spread of 5 percent.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "game/battle_core/battle_events.h"
#include "game/battle_core/hp_bar.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/stage/camera/follow_cam.h"
#include "game/stage/ui_manager.h"
#include "tests/game/enemies/framework/enemy_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using enemy_test::EnemyWorld;

// One hit through the whole pipeline, with the hero it comes from.
struct PipelineCase {
    const char* name;
    int32_t heroIdx, skin, star;
    int32_t attackClass;
    int32_t enemyType;
    bool elite;
    int32_t hp;
    float a;
    // Runs from 1, where the spread must not round the hit down to 0, to 2000000000, close to the
    // 32-bit limit of 2147483647, where a further raise must stop at a limit and not wrap to a
    // negative number.
    int32_t dmg;
    // The code decides which steps a hit takes part in: with a head-shot rate of 100, code 0 kills
    // a normal enemy of 1000 hit points, while code 7 takes just 1.
    int32_t code;
    int32_t elemental;
    // The rows use 0 or 100, so a head shot is either ruled out or certain by rate.
    int32_t headShotRate;
    // -1000 rules a critical out and 1000 makes it certain where the hit allows one, so no row
    // depends on the roll.
    float criticalRate;  // the hero's rolled critical chance
    // 50 on a skill of 100 gives 150, and the spread of 7.5 leaves 842 to 858 of 1000. On an
    // elemental hit it is not added, so 895 to 905 remain.
    float flatBonus;     // the hero's bonus against normal enemies
    // Hit points left, both ends included. A critical turns 100 into 300 and the spread is 15 each
    // way, so 685 to 715 of 1000 are left.
    int32_t minHp, maxHp;
    bool living;
    // A value of 0 means that a number must show but only its colour is compared, as the spread
    // makes the value uncertain.
    int32_t numberValue;  // the floating number, -1 when none is shown
    // The element's number plus one in the elemental rows: 2 for fire, 3 for ice, 4 for poison. A
    // plain hit has 0 and an execution 6.
    int32_t numberColour;
};

class EnemyPipelineTest : public EnemyWorld, public ::testing::WithParamInterface<PipelineCase> {};

// The execution rows pick the damage so that the spread cannot cross the threshold. With 85
// against 100, at least 80 is taken and at most 20 is left, so two stars execute. 80 with one star
// leaves 16 to 24, above the 15 percent line. Against a boss, 95 leaves at most 10.
TEST_P(EnemyPipelineTest, AppliesTheStepsInOrder) {
    const PipelineCase& c = GetParam();
    PlayHero(c.heroIdx, c.skin, c.star);
    PlayerInfoTestAccess::Edit(*player).playerAttackType = c.attackClass;
    hero->HeadShotRate = c.headShotRate;
    hero->CriticalRate = c.criticalRate;
    hero->CriticalDamage = 300;
    hero->NomalTypeAddtionalDamage = c.flatBonus;
    // Cleared, so that the flat bonus set above is the one the row's range has to account for.
    hero->MeleeTypeAddtionalDamage = 0.0f;
    EnemyStatus* e = MakeEnemy(c.hp);
    e->enemyType = c.enemyType;
    if (c.elite) {
        // Far more shield than the shield row's hit of 1 can use up: that row must keep all 1000
        // hit points, and its number still shows 1.
        e->isElite = e->hasShield = true;
        e->maxShield = e->currentShield = 1000000;
    }
    e->Damaged(engine::Vector3::zero, c.a, c.dmg, c.code, c.elemental, false, 0.0f);
    EXPECT_GE(e->currentHp, c.minHp);
    EXPECT_LE(e->currentHp, c.maxHp);
    EXPECT_EQ(e->living, c.living);
    if (c.numberValue < 0) {
        // The head-shot text may be there: it has style 2, while a damage number has style 0.
        for (const auto& shown : texts->shown) EXPECT_NE(shown.style, 0) << "a damage number was shown";
    } else {
        // Stops the test on an empty list, where back() would be undefined.
        ASSERT_FALSE(texts->shown.empty());
        const TextManager::Shown& last = texts->shown.back();
        EXPECT_EQ(last.type, c.numberColour);
        if (c.numberValue > 0) {
            EXPECT_EQ(last.value, c.numberValue);
        }
    }
}

// Hit codes: 0 basic, 1 jump, 2 elemental, 3 tick, 4 skill, 5 explosion, 6 lingering area, 7 ultimate.
INSTANTIATE_TEST_SUITE_P(
    Pipeline, EnemyPipelineTest,
    ::testing::Values(
        // The smallest hit still deals 1, also with the lowest spread.
        PipelineCase{"smallest hit deals one",
                     0,
                     -1,
                     0,
                     2,
                     0,
                     false,
                     10,
                     1.0f,
                     1,
                     4,
                     0,
                     0,
                     -1000.0f,
                     0.0f,
                     9,
                     9,
                     true,
                     1,
                     0},
        // A head shot kills at once and shows no number.
        PipelineCase{"head shot kills without a number",
                     0,
                     -1,
                     0,
                     2,
                     0,
                     false,
                     1000,
                     1.0f,
                     1,
                     0,
                     0,
                     100,
                     -1000.0f,
                     0.0f,
                     0,
                     0,
                     false,
                     -1,
                     0},
        PipelineCase{"no head shot on a boss",
                     0,
                     -1,
                     0,
                     2,
                     1,
                     false,
                     1000,
                     1.0f,
                     1,
                     0,
                     0,
                     100,
                     -1000.0f,
                     0.0f,
                     999,
                     999,
                     true,
                     1,
                     0},
        PipelineCase{"no head shot through a shield",
                     0,
                     -1,
                     0,
                     2,
                     0,
                     true,
                     1000,
                     1.0f,
                     1,
                     0,
                     0,
                     100,
                     -1000.0f,
                     0.0f,
                     1000,
                     1000,
                     true,
                     1,
                     0},
        PipelineCase{"no head shot by an ultimate",
                     0,
                     -1,
                     0,
                     2,
                     0,
                     false,
                     1000,
                     1.0f,
                     1,
                     7,
                     0,
                     100,
                     -1000.0f,
                     0.0f,
                     999,
                     999,
                     true,
                     1,
                     0},
        // A certain critical takes 300 percent: 100 becomes 300, then the spread.
        PipelineCase{"critical takes the percentage",
                     0,
                     -1,
                     0,
                     2,
                     0,
                     false,
                     1000,
                     1.0f,
                     100,
                     4,
                     0,
                     0,
                     1000.0f,
                     0.0f,
                     685,
                     715,
                     true,
                     0,
                     0},
        // Elemental hits, ticks and lingering areas are never critical.
        PipelineCase{"no critical on an elemental hit",
                     0,
                     -1,
                     0,
                     2,
                     0,
                     false,
                     1000,
                     1.0f,
                     100,
                     2,
                     1,
                     0,
                     1000.0f,
                     0.0f,
                     895,
                     905,
                     true,
                     0,
                     2},
        PipelineCase{"no critical on a tick",
                     0,
                     -1,
                     0,
                     2,
                     0,
                     false,
                     1000,
                     1.0f,
                     100,
                     3,
                     3,
                     0,
                     1000.0f,
                     0.0f,
                     895,
                     905,
                     true,
                     0,
                     4},
        // Flat bonuses add to skills, never to elemental hits.
        PipelineCase{"flat bonus on a skill",
                     0,
                     -1,
                     0,
                     2,
                     0,
                     false,
                     1000,
                     1.0f,
                     100,
                     4,
                     0,
                     0,
                     -1000.0f,
                     50.0f,
                     842,
                     858,
                     true,
                     0,
                     0},
        PipelineCase{"no flat bonus on an elemental hit",
                     0,
                     -1,
                     0,
                     2,
                     0,
                     false,
                     1000,
                     1.0f,
                     100,
                     2,
                     2,
                     0,
                     -1000.0f,
                     50.0f,
                     895,
                     905,
                     true,
                     0,
                     3},
        // Hero 13 executes: 2 stars at 20 percent of a normal enemy, below that 15 percent.
        PipelineCase{"execution at twenty percent with two stars",
                     13,
                     -1,
                     2,
                     1,
                     0,
                     false,
                     100,
                     1.0f,
                     85,
                     0,
                     0,
                     0,
                     -1000.0f,
                     0.0f,
                     0,
                     20,
                     false,
                     9999999,
                     6},
        PipelineCase{"no execution at twenty percent with one star",
                     13,
                     -1,
                     1,
                     1,
                     0,
                     false,
                     100,
                     1.0f,
                     80,
                     0,
                     0,
                     0,
                     -1000.0f,
                     0.0f,
                     16,
                     24,
                     true,
                     0,
                     0},
        PipelineCase{"no execution by a skill",
                     13,
                     -1,
                     2,
                     1,
                     0,
                     false,
                     100,
                     1.0f,
                     80,
                     4,
                     0,
                     0,
                     -1000.0f,
                     0.0f,
                     16,
                     24,
                     true,
                     0,
                     0},
        PipelineCase{"boss executed at ten percent with two stars",
                     13,
                     -1,
                     2,
                     1,
                     1,
                     false,
                     100,
                     1.0f,
                     95,
                     0,
                     0,
                     0,
                     -1000.0f,
                     0.0f,
                     0,
                     10,
                     false,
                     9999999,
                     6},
        PipelineCase{"huge hit saturates and kills",
                     0,
                     -1,
                     0,
                     2,
                     0,
                     false,
                     1000,
                     1.0e6f,
                     2000000000,
                     4,
                     0,
                     0,
                     -1000.0f,
                     0.0f,
                     0,
                     0,
                     false,
                     0,
                     0}),
    [](const ::testing::TestParamInfo<PipelineCase>& info) {
        // GoogleTest takes only letters, digits and underscores in these names, so the readable
        // ones are rewritten: "no execution by a skill" becomes "no_execution_by_a_skill". The
        // names must stay distinct after that.
        std::string name = info.param.name;
        // The cast in the loop matters because isalnum is undefined for a negative char.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(EnemyWorld, HeadShotSkipsComboNumberAndPush) {
    hero->HeadShotRate = 100;
    EnemyStatus* e = MakeEnemy(1000);
    // With a push distance, a direction and code 0, this hit would otherwise push and count for
    // the combo. Its 10 damage would leave most of the 1000 hit points, so only the head shot
    // explains the death.
    e->knockbackDis = 1.0f;
    e->Damaged(engine::Vector3(1.0f, 0.0f, 0.0f), 1.0f, 10, 0, 0, false, 0.0f);
    EXPECT_FALSE(e->living);
    EXPECT_EQ(combo->comboCnt, 0);
    ASSERT_EQ(texts->shown.size(), 1u);
    EXPECT_EQ(texts->shown[0].style, 2);  // the head-shot text
    EXPECT_FALSE(e->isWait);              // not pushed
}

TEST_F(EnemyWorld, ComboCountsBasicJumpAndUltimateHitsOnly) {
    EnemyStatus* e = MakeEnemy(1000000);
    // Tries codes 0 to 7 once each; 0, 1 and 7 count, which makes 3. The million hit points keep
    // the enemy alive to the last.
    for (int32_t code = 0; code <= 7; ++code)
        e->Damaged(engine::Vector3::zero, 1.0f, 1, code, 0, false, 0.0f);
    EXPECT_EQ(combo->comboCnt, 3);
}

TEST_F(EnemyWorld, LingeringAreasHurtAtMostOncePerHalfSecond) {
    EnemyStatus* e = MakeEnemy(1000);
    // The three hits come at the same moment, so one alone may land. Two would take at least 18
    // and leave 982 at most, below the 989 checked next.
    for (int32_t area = 0; area < 3; ++area) e->Damaged(engine::Vector3::zero, 1.0f, 10, 6, 0, false, 0.0f);
    EXPECT_GE(e->currentHp, 989);  // one hit of 10 with its spread
    StepSeconds(0.55f);
    e->Damaged(engine::Vector3::zero, 1.0f, 10, 6, 0, false, 0.0f);
    // The wait of 0.55 s is past the half second, so another hit lands: at least 9 twice, which
    // leaves 982 at most.
    EXPECT_LE(e->currentHp, 982);
}

TEST_F(EnemyWorld, UnderAPanelTheEnemyTakesNothingAtAll) {
    auto* ui = engine::GameObject::Create("UI")->AddComponent<UIManager>();
    // Creating the component is enough; the enemy is never handed the UIManager. With the panel
    // open, a hit of 500 that would kill 100 hit points must be dropped whole, number included.
    ui->OnUIPanel = true;
    EnemyStatus* e = MakeEnemy(100);
    e->Damaged(engine::Vector3::zero, 1.0f, 500, 0, 0, false, 0.0f);
    EXPECT_EQ(e->currentHp, 100);
    EXPECT_TRUE(texts->shown.empty());
    EXPECT_TRUE(e->canHeadShot);
}

TEST_F(EnemyWorld, ShieldBarShowsUntilTheShieldBreaks) {
    EnemyStatus* e = MakeEnemy(100);
    // Gives the enemy a shield that outlasts the hit of 40; the 1000 then breaks it.
    e->SetElite();
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<HpBar>();
    e->SetHpBar(bar, 0);
    e->Damaged(engine::Vector3::zero, 1.0f, 40, 4, 0, false, 0.0f);
    EXPECT_TRUE(bar->showsShield);
    EXPECT_EQ(e->currentHp, 100);
    e->Damaged(engine::Vector3::zero, 1.0f, 1000, 4, 0, false, 0.0f);
    EXPECT_FALSE(e->hasShield);
    EXPECT_EQ(e->currentHp, 100);  // the excess of the breaking hit is lost
    e->Damaged(engine::Vector3::zero, 1.0f, 50, 4, 0, false, 0.0f);
    EXPECT_FALSE(bar->showsShield);
    // A hit of 50 with its spread leaves about 47 to 53 of 100, within 0.03 of half.
    EXPECT_NEAR(bar->HpFill(), 0.5f, 0.03f);
}

TEST_F(EnemyWorld, BossHitsMoveTheStageBarNotAFloatingOne) {
    auto* ui = engine::GameObject::Create("UI")->AddComponent<UIManager>();
    EnemyStatus* e = MakeEnemy(1000);
    e->enemyType = 1;
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<HpBar>();
    e->myHpBar = bar;
    e->Damaged(engine::Vector3::zero, 1.0f, 100, 4, 0, false, 0.0f);
    EXPECT_EQ(ui->bossHpBarValue, e->currentHp);
    // The enemy holds this bar, yet it stays full: a boss's hit points go to the UIManager
    // instead.
    EXPECT_FLOAT_EQ(bar->HpFill(), 1.0f);
}

TEST_F(EnemyWorld, CriticalHitsShakeTheCamera) {
    auto* cam = engine::GameObject::Create("Cam")->AddComponent<FollowCam>();
    stage->mainCam = cam;
    EnemyStatus* e = MakeEnemy(1000000);
    e->Damaged(engine::Vector3::zero, 1.0f, 10, 4, 0, false, 0.0f);
    EXPECT_FLOAT_EQ(cam->shakeDuration, 0.0f);  // a plain hit does not shake
    // The sixth argument forces the critical, so the hero's chance plays no part.
    e->Damaged(engine::Vector3::zero, 1.0f, 10, 4, 0, true, 0.0f);
    EXPECT_FLOAT_EQ(cam->shakeDuration, 0.1f);  // the critical hit's short shake
    EXPECT_FALSE(texts->shown[0].isCritical);
    EXPECT_TRUE(texts->shown[1].isCritical);
}

}  // namespace

namespace {

// What each hit did reaches the HUD as a value, in the order of the hits: a plain hit, a shield hit, the
// hit that breaks the shield (its excess lost), and the killing hit.
TEST_F(EnemyWorld, EachHitIsReportedAsWhatItDid) {
    std::vector<Hit> reported;
    // Only the address of owner is used, as the key that Set and Clear share.
    const int owner = 0;
    // The HUD listener of the scene is replaced by a recorder for this test.
    BattleEvents::enemyHit.Set(&owner, [&reported](const Hit& hit) { reported.push_back(hit); });
    hero->CriticalDamage = 200;
    EnemyStatus* e = MakeEnemy(100);
    e->Damaged(engine::Vector3::zero, 1.0f, 10, 2, 2, false, 0.0f);
    // Made elite only after the first hit, so that one reaches the hit points. The shield is then
    // set to 50: 20 leaves some of it, 100000 breaks it.
    e->SetElite();
    e->maxShield = e->currentShield = 50;
    e->Damaged(engine::Vector3::zero, 1.0f, 20, 4, 0, false, 0.0f);
    e->Damaged(engine::Vector3::zero, 1.0f, 100000, 4, 0, false, 0.0f);
    // Code 7 cannot be a head shot and counts for the combo, so the death comes from the damage
    // itself and is reported as a critical.
    e->Damaged(engine::Vector3::zero, 1.0f, 100000, 7, 0, true, 0.0f);
    // Must come before reported goes out of scope, since the listener holds a reference to it, and
    // before the ASSERT below, which leaves the test early when it fails.
    BattleEvents::enemyHit.Clear(&owner);

    ASSERT_EQ(reported.size(), 4u);
    EXPECT_EQ(reported[0].attackCode, 2);
    EXPECT_EQ(reported[0].element, 2);
    EXPECT_EQ(reported[0].TextColour(), 3);
    EXPECT_GE(reported[0].dealt, 9);
    EXPECT_LE(reported[0].dealt, 11);
    // hpAfter is the state after the hit, so it and dealt must add up to the 100 at the start.
    EXPECT_EQ(reported[0].hpAfter, 100 - reported[0].dealt);
    EXPECT_FALSE(reported[0].killed);
    // The shield takes the next two hits whole: hit points stay, nothing is killed.
    EXPECT_EQ(reported[1].hpAfter, reported[0].hpAfter);
    EXPECT_FALSE(reported[1].killed);
    EXPECT_FALSE(reported[2].killed);
    EXPECT_FALSE(e->hasShield);
    // The last hit is a forced critical that kills.
    EXPECT_TRUE(reported[3].critical);
    EXPECT_TRUE(reported[3].killed);
    // Held at 0, although the damage far exceeds what was left.
    EXPECT_EQ(reported[3].hpAfter, 0);
    EXPECT_TRUE(reported[3].CountsForCombo());
    EXPECT_FALSE(reported[1].CountsForCombo());
    // The enemy's own record must agree with what was sent to the listener.
    EXPECT_EQ(e->lastHit.dealt, reported[3].dealt);
    EXPECT_FALSE(e->living);
}

}  // namespace
