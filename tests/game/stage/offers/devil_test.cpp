#include "game/stage/offers/devil.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/text.h"
#include "game/hero/skill_manager.h"
#include "tests/game/stage/offers/offer_fixture.h"

namespace stage_test {
namespace {

class DevilTest : public OfferTest {
protected:
    // Clears the elite room: the devil appears and becomes touchable with his appear animation.
    void ClearEliteRoom() {
        ASSERT_TRUE(EnterRoom(10));
        KillRoom();
        ASSERT_EQ(game->gameState, GameState::Clear);
        ASSERT_TRUE(game->devil->gameObject()->activeSelf());
        ASSERT_TRUE(RunUntil([&] { return game->devil->boxCollider->enabled(); }, 120));
        // A level-up choice from the room's experience is answered first.
        StepSeconds(1.0f);
        TakePick();
    }
    Devil& Panel() { return *ui->devilPanel->GetComponent<Devil>(); }
    bool TouchDevil() {
        return WalkOnto(*game->devil, [&] { return ui->devilPanel->activeSelf(); });
    }
};

TEST_F(DevilTest, BargainCostsAFifthOfMaxHpAndGrantsTheSkill) {
    ClearEliteRoom();
    PlayerStatus& hero = *PlayerStatus::instance;
    hero.StatSlot(20)->statusBasic = 1000;
    hero.SetPlayerMaxHp(false);
    ASSERT_EQ(hero.MaxHp(), 1000);
    const int32_t maxBefore = hero.MaxHp();
    ASSERT_TRUE(TouchDevil());
    EXPECT_TRUE(ui->OnUIPanel);
    Devil& devil = Panel();
    int32_t skill = devil.skillIdx;
    ASSERT_GE(skill, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OnDevilPanel"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OnDevilPanel0"), skill);
    // Some offers change the maximum HP themselves; the bargain's own price is read with one that does
    // not (skill 3, attack speed).
    skill = devil.skillIdx = 3;
    // The run's first pick came before.
    const int32_t level = hero.playerSkills[static_cast<size_t>(skill)];
    const std::string stored = engine::PlayerPrefs::GetString("AcquiredSkills");
    devil.SelectDevillSkillButton1();
    devil.SelectDevillSkillButton1();
    EXPECT_EQ(hero.devilCount, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DevilCount"), 1);
    EXPECT_EQ(hero.MaxHp(), 800);
    EXPECT_EQ(maxBefore, 1000);
    EXPECT_LE(hero.CurrentHp(), hero.MaxHp());
    EXPECT_EQ(hero.playerSkills[static_cast<size_t>(skill)], level + 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("AcquiredSkills"), stored + std::to_string(skill) + ",");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OnDevilPanel"), 0);
    EXPECT_FALSE(ui->devilPanel->activeSelf());
    EXPECT_FALSE(ui->OnUIPanel);
    EXPECT_EQ(ui->selectedSkillText->text, "Get " + SkillManager::instance->RandomSkillName(skill));
    EXPECT_TRUE(game->isActGateAni);
}

TEST_F(DevilTest, DecliningKeepsMaxHpAndOpensTheGateWithoutTheFlash) {
    ClearEliteRoom();
    PlayerStatus& hero = *PlayerStatus::instance;
    const int32_t maxBefore = hero.MaxHp();
    ASSERT_TRUE(TouchDevil());
    ui->selectedSkillText->text = "";
    Panel().TouchDeclineButton();
    EXPECT_EQ(hero.MaxHp(), maxBefore);
    EXPECT_EQ(hero.devilCount, 0);
    EXPECT_FALSE(ui->devilPanel->activeSelf());
    EXPECT_EQ(ui->selectedSkillText->text, "");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OnDevilPanel"), 0);
    EXPECT_TRUE(game->isActGateAni);
    // The hero walks on through the open gate.
    EXPECT_TRUE(PassGate());
    EXPECT_EQ(game->currentStage, 11);
}

TEST_F(DevilTest, RestoredOfferAtItsTopLevelIsRolledAgainAndSaved) {
    ClearEliteRoom();
    PlayerStatus& hero = *PlayerStatus::instance;
    // Taken to its top level since the offer was saved.
    ASSERT_NE(SkillManager::instance, nullptr);
    hero.playerSkills[9] = SkillManager::instance->RandomSkillMaxLevel(9);
    ASSERT_GT(hero.playerSkills[9], 0);
    engine::PlayerPrefs::SetInt("OnDevilPanel", 1);
    engine::PlayerPrefs::SetInt("OnDevilPanel0", 9);
    ASSERT_TRUE(TouchDevil());
    EXPECT_NE(Panel().skillIdx, 9);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OnDevilPanel0"), Panel().skillIdx);
}

TEST_F(DevilTest, TouchDuringAnotherPanelWaitsAndOpensRightAfterIt) {
    ClearEliteRoom();
    engine::PlayerPrefs::SetInt("OnDevilPanel", 1);
    engine::PlayerPrefs::SetInt("OnDevilPanel0", 12);
    ui->OnSkillSelectPanel(false);  // a level-up choice is up
    ASSERT_TRUE(SkillChoiceOpen());
    PlayerStatus::instance->transform()->SetPosition(game->devil->transform()->position());
    StepFrames(10);
    EXPECT_FALSE(ui->devilPanel->activeSelf());
    ASSERT_GE(TakePick(), 0);
    // It opens as soon as the screen is free (after any further choice the room's experience brought).
    EXPECT_TRUE(RunUntil(
        [&] {
            AnswerOpenChoice();
            return ui->devilPanel->activeSelf();
        },
        120));
    EXPECT_EQ(Panel().skillIdx, 12);  // the restored offer, not a new roll
}

TEST_F(DevilTest, WithoutItsAppearEventTheDevilBecomesTouchableAfterTheLimit) {
    DevilCollider& devil = *game->devil;
    devil.myAnimator->SetRuntimeAnimatorController(nullptr);  // an appear animation without the event
    devil.gameObject()->SetActive(true);
    StepSeconds(DevilCollider::kAppearEventLimit - 0.2f);
    EXPECT_FALSE(devil.boxCollider->enabled());
    StepSeconds(0.4f);
    EXPECT_TRUE(devil.boxCollider->enabled());
}

TEST_F(DevilTest, AHeroWhoMeetsHimBeforeTheLimitIsOfferedTheBargainOnce) {
    // The hero walks up to the devil as soon as he appears (before the appear limit passes), takes his
    // bargain and stays where he stood: the devil's window does not come back for a second bargain.
    DevilCollider& devil = *game->devil;
    ASSERT_TRUE(EnterRoom(10));
    KillRoom();
    ASSERT_TRUE(devil.gameObject()->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return devil.boxCollider->enabled(); }, 120));
    ASSERT_TRUE(TouchDevil());
    Panel().TouchSkillExplainButton();
    Panel().SelectDevillSkillButton1();
    ASSERT_FALSE(ui->devilPanel->activeSelf());
    ASSERT_EQ(PlayerStatus::instance->devilCount, 1);
    for (int32_t i = 0; i < 2 * static_cast<int32_t>(DevilCollider::kAppearEventLimit); ++i) {
        StepSeconds(1.0f);
        AnswerOpenChoice();
        PlayerStatus::instance->transform()->SetPosition(devil.transform()->position());
        EXPECT_FALSE(ui->devilPanel->activeSelf()) << "after " << i + 1 << " s";
    }
    EXPECT_FALSE(devil.boxCollider->enabled());
    EXPECT_EQ(PlayerStatus::instance->devilCount, 1);
}

}  // namespace
}  // namespace stage_test
