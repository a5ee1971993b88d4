/*
 * Damages, heals, kills and revives a spawned hero, then checks the results on the hero, the
 * stage, the text log and the stored preferences. Ready sets the maximum HP in slot 20, builds the
 * stage, the text manager and the save manager, and spawns the hero last. Kill then drives the
 * death paths, where the ring, a spare life, the armour roll or the paid offer may still answer
 * it. A hero test calls Ready before anything else, since the references it uses come from there.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/storage/player_prefs.h"
#include "game/hero/player_status.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/ui/text_manager.h"
#include "tests/game/hero/hero_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace hero_test {
namespace {

using State = CharacterStatus::CharacterState;

struct VampireCase {
    int32_t currentHp;
    int32_t maxHp;
    int32_t rate;
    int32_t heal;
};

// At 400 of 1000 with rate 2 the heal is 2 percent of the maximum, 20. At 700 with rate 10 the
// missing 300 gives 30, doubled to 60. The rows at 499 and 500 both give 100, so the two rules
// meet at half HP. At 800 with rate 2 the doubled share would be 8, and the floor lifts it to 10.
TEST(VampireHeal, ShareOfTheMaximumBelowHalfTwiceTheMissingShareAboveAndAFloor) {
    const VampireCase cases[] = {
        {400, 1000, 2, 20},
        {800, 1000, 2, 10},
        {1000, 1000, 2, 10},
        {499, 1000, 10, 100},
        {500, 1000, 10, 100},
        {700, 1000, 10, 60},
        {1, 1000, 0, 0},
        // Far past 32 bits in the product: clamped, not wrapped.
        {1, 2000000000, 2000000000, 2147483647},
    };
    for (const VampireCase& c : cases)
        EXPECT_EQ(PlayerStatus::VampireHeal(c.currentHp, c.maxHp, c.rate), c.heal)
            << c.currentHp << " " << c.rate;
}

class LifeTest : public HeroTest {
protected:
    PlayerStatus& Ready(int32_t maxHp = 1000) {
        PlayerInfoTestAccess::Status(*player, 20)->statusBasic = maxHp;
        MakeStage();
        texts = engine::GameObject::Create("Texts")->AddComponent<TextManager>();
        engine::GameObject::Create("Saves")->AddComponent<InGameSaveManager>();
        return SpawnHero();
    }

    // A hit that kills from any HP, past every window.
    void Kill(PlayerStatus& s) {
        // Clears the window left by an earlier hit, so two calls in a row both land. The revive
        // window has its own flag, which a test clears itself when it needs to.
        s.isHitCor = false;
        s.Damaged(1, 100000000, 0, true, false, false);
    }

    TextManager* texts = nullptr;
};

TEST_F(LifeTest, AHealStopsAtTheMaximumButItsTextShowsTheAskedValue) {
    PlayerStatus& s = Ready();
    s.myCurrentHp = 900;
    s.IncreasePlayerCurrentHp(500);
    EXPECT_EQ(s.CurrentHp(), 1000);
    ASSERT_FALSE(texts->shown.empty());
    EXPECT_EQ(texts->shown.back().value, 500);
    EXPECT_EQ(texts->shown.back().type, 1);
    EXPECT_TRUE(s.healEffect->activeSelf());
    StepSeconds(2.1f);
    EXPECT_FALSE(s.healEffect->activeSelf());
}

TEST_F(LifeTest, LifeStealHealsByTheRuleAndNothingWhileDead) {
    PlayerStatus& s = Ready();
    s.VampireRate = 2;
    s.myCurrentHp = 400;
    s.VampireHp();
    EXPECT_EQ(s.CurrentHp(), 420);
    s.living = false;
    s.VampireHp();
    s.IncreasePlayerCurrentHp(100);
    EXPECT_EQ(s.CurrentHp(), 420);
}

TEST_F(LifeTest, TheRingSavesOnceAtOneHitPoint) {
    PlayerStatus& s = Ready();
    s.isEquipItem33 = true;
    Kill(s);
    EXPECT_TRUE(s.living);
    EXPECT_EQ(s.CurrentHp(), 1);
    EXPECT_FALSE(s.isEquipItem33);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EquipItem33", -1), 0);
    Kill(s);
    EXPECT_FALSE(s.living);
}

TEST_F(LifeTest, ASpareLifeRevivesAtOnceWithFullHpAndTheReviveWindow) {
    PlayerStatus& s = Ready();
    // The count includes the life in use, so 2 means one spare.
    s.lifeCount = 2;
    Kill(s);
    EXPECT_TRUE(s.living);
    EXPECT_EQ(s.lifeCount, 1);
    EXPECT_EQ(s.CurrentHp(), 1000);
    EXPECT_EQ(stage->gameState, GameState::Start);
    EXPECT_TRUE(s.isResurrectionCor);
    EXPECT_TRUE(s.isRubyResurrection);  // the paid revive is still to come
    EXPECT_EQ(texts->shown.back().type, 6);
}

TEST_F(LifeTest, TheReviveArmourRollsOnceWhenNoLifeIsLeft) {
    int32_t revived = 0;
    constexpr int32_t kRuns = 200;
    for (int32_t run = 0; run < kRuns; ++run) {
        if (run == 0) Ready();
        PlayerStatus& s = *hero;
        // Seeds 1000 to 1199 make the rolls repeatable. The bounds below then ask for more than 10
        // and fewer than 50 revives in 200 runs.
        engine::Random::InitState(1000 + run);
        // Brings back the hero killed in the last run, as all runs share one hero.
        s.Resurrection(false);
        s.lifeCount = 1;
        s.isEquipResItem = true;
        s.isResurrectionCor = false;
        stage->gameState = GameState::Start;
        Kill(s);
        // The armour is spent whether or not its roll succeeds.
        EXPECT_FALSE(s.isEquipResItem);
        if (s.living) ++revived;
        // A second death in the same run has no roll left.
        if (s.living) {
            // The first revive's protection would otherwise still cover the hero and swallow this
            // hit.
            s.isResurrectionCor = false;
            Kill(s);
            EXPECT_FALSE(s.living);
        }
    }
    EXPECT_GT(revived, kRuns * 5 / 100);
    EXPECT_LT(revived, kRuns * 25 / 100);
}

TEST_F(LifeTest, TheArmourKeepsItsRollWhileASpareLifeRemains) {
    PlayerStatus& s = Ready();
    s.lifeCount = 2;
    s.isEquipResItem = true;
    Kill(s);
    EXPECT_TRUE(s.isEquipResItem);
}

TEST_F(LifeTest, TheHeroDiesIsRevivedByTheOfferAndDiesForGood) {
    PlayerStatus& s = Ready();
    ASSERT_TRUE(s.isRubyResurrection);
    Kill(s);
    EXPECT_FALSE(s.living);
    EXPECT_EQ(s.state, State::Dead);
    EXPECT_EQ(stage->gameState, GameState::End);
    // The offer opens when the death animation ends.
    ASSERT_TRUE(RunUntil([&] { return stage->isRevive; }, 200));
    // The offer is used up when it opens, not when it is accepted, and that is stored at once.
    EXPECT_FALSE(s.isRubyResurrection);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RubyResurrection", -1), 0);
    EXPECT_TRUE(s.deadEffect->activeSelf());
    // The confirmed revive.
    s.Resurrection(true);
    EXPECT_TRUE(s.living);
    EXPECT_EQ(s.CurrentHp(), 1000);
    EXPECT_EQ(stage->gameState, GameState::Start);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HasInGameData", -1), 1);
    EXPECT_FALSE(s.CanDamaged());
    // Steps past the protection that follows a revive; a hit before then would not land.
    StepSeconds(3.1f);
    ASSERT_TRUE(s.CanDamaged());
    // No offer is left: the second death ends the run as failed.
    Kill(s);
    EXPECT_FALSE(s.living);
    EXPECT_EQ(stage->gameState, GameState::End);
    EXPECT_EQ(stage->endResult, 0);
    s.OnRubyResurrectionPanel();
    EXPECT_FALSE(s.isRubyResurrection);
}

TEST_F(LifeTest, TheOfferIsMadeOnlyOnce) {
    PlayerStatus& s = Ready();
    s.OnRubyResurrectionPanel();
    EXPECT_TRUE(stage->isRevive);
    stage->isRevive = false;
    s.OnRubyResurrectionPanel();
    EXPECT_FALSE(stage->isRevive);
}

TEST_F(LifeTest, ADeathWhileAimingAnUltimateRestoresTheTimeScaleAndTheAim) {
    PlayerStatus& s = Ready();
    controller->useUltimate = true;
    controller->aimingMarks[0]->SetActive(true);
    engine::Time::SetTimeScale(0.1f);
    Kill(s);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(controller->useUltimate);
    EXPECT_FALSE(controller->aimingMarks[0]->activeSelf());
}

TEST_F(LifeTest, AReviveEndsARunningDragonDebuffAndItsAttackSpeedCut) {
    PlayerStatus& s = Ready();
    // The debuff cuts attack speed through slot 21, so finding the exact earlier value again
    // proves that the revive gave the cut back once.
    const int32_t before = s.StatSlot(21)->statusRandomP;
    s.DragonPeerDebuff();
    ASSERT_TRUE(s.isDragonPeer);
    Kill(s);
    StepSeconds(2.5f);
    s.Resurrection(true);
    EXPECT_FALSE(s.isDragonPeer);
    EXPECT_FALSE(s.isSlow);
    EXPECT_EQ(s.StatSlot(21)->statusRandomP, before);
    EXPECT_FLOAT_EQ(s.currentMoveSpeed, s.moveSpeed);
    // A later debuff applies again.
    s.DragonPeerDebuff();
    EXPECT_TRUE(s.isDragonPeer);
}

}  // namespace
}  // namespace hero_test
