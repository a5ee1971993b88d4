/*
 * Follows the angel's offer, a skill on one button and a recovery on the other, from the touch in
 * room 5 to its effect on the hero, the UI and the stored preferences. TouchAngel enters the room,
 * walks the hero onto the angel and returns the Angel of the panel that opened. The offer is
 * settled at that moment, so a saved offer or a special hero state has to be in place before the
 * call.
 */
#include "game/stage/offers/angel.h"

#include <gtest/gtest.h>

#include "engine/storage/player_prefs.h"
#include "engine/ui/text.h"
#include "game/hero/skill_manager.h"
#include "tests/game/stage/offers/offer_fixture.h"

namespace stage_test {
namespace {

TEST(AngelRecovery, UltimateChargesOnlyWhenMoreThanOneIsMissingAndTheRollIsHigh) {
    struct Case {
        int32_t missing;
        int32_t roll;
        int32_t kind;
    };
    // Kind 1, the charges, needs at least two missing and a roll of 67 or more. The rolls 66 and
    // 67 straddle that limit, and with one missing even 99 gives the heal, kind 0.
    const Case cases[] = {{0, 99, 0}, {1, 99, 0}, {2, 66, 0}, {2, 67, 1}, {5, 99, 1}, {5, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Angel::RecoveryKind(c.missing, c.roll), c.kind) << c.missing << "/" << c.roll;
}

class AngelTest : public OfferTest {
protected:
    // Enters the angel room and touches the angel.
    Angel& TouchAngel() {
        EXPECT_TRUE(EnterRoom(5));
        EXPECT_TRUE(game->angel->gameObject()->activeSelf());
        EXPECT_TRUE(WalkOnto(*game->angel, [&] { return ui->angelPanel->activeSelf(); }));
        return *ui->angelPanel->GetComponent<Angel>();
    }
};

TEST_F(AngelTest, TouchOpensTheSavedOfferAndADoubleTapTakesTheSkillOnce) {
    Angel& angel = TouchAngel();
    EXPECT_TRUE(ui->OnUIPanel);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OnAngelPanel"), 1);
    // The offer is stored as soon as it is shown: OnAngelPanel marks it as open, OnAngelPanel0
    // holds the skill and OnAngelPanel1 the recovery.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OnAngelPanel0"), angel.skillIdx);
    ASSERT_GE(angel.skillIdx, 0);
    const int32_t skill = angel.skillIdx;
    // The run's first pick came before.
    const int32_t level = PlayerStatus::instance->playerSkills[static_cast<size_t>(skill)];
    const std::string stored = engine::PlayerPrefs::GetString("AcquiredSkills");
    angel.SelectAngelSkillButton1();
    // Once the first tap has been taken, neither a repeat nor the other button may count; the
    // level must rise by exactly one and the stored list gain a single entry.
    angel.SelectAngelSkillButton1();
    angel.SelectAngelSkillButton2();
    EXPECT_EQ(PlayerStatus::instance->playerSkills[static_cast<size_t>(skill)], level + 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("AcquiredSkills"), stored + std::to_string(skill) + ",");
    EXPECT_FALSE(ui->angelPanel->activeSelf());
    EXPECT_FALSE(ui->OnUIPanel);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OnAngelPanel"), 0);
    EXPECT_EQ(ui->selectedSkillText->text, "Get " + SkillManager::instance->RandomSkillName(skill));
    EXPECT_EQ(game->gameState, GameState::Clear);
}

TEST_F(AngelTest, RestoredOfferIsShownUnchangedAndTheHealTakesNoSkillNorFlash) {
    engine::PlayerPrefs::SetInt("OnAngelPanel", 1);
    engine::PlayerPrefs::SetInt("OnAngelPanel0", 7);
    engine::PlayerPrefs::SetInt("OnAngelPanel1", 0);
    PlayerStatus& hero = *PlayerStatus::instance;
    // At 1 HP the whole heal fits below the maximum and can be read exactly. It is 30 percent cut
    // to an integer: a maximum of 1000 would give 1 + 300 = 301.
    hero.myCurrentHp = 1;
    const int32_t level = hero.playerSkills[7];
    Angel& angel = TouchAngel();
    ui->selectedSkillText->text = "";
    EXPECT_EQ(angel.skillIdx, 7);
    EXPECT_EQ(angel.recoveryIdx, 0);
    angel.SelectAngelSkillButton2();
    EXPECT_EQ(hero.CurrentHp(), 1 + static_cast<int32_t>(static_cast<float>(hero.MaxHp()) * 0.3f));
    EXPECT_EQ(hero.playerSkills[7], level);
    EXPECT_EQ(ui->selectedSkillText->text, "");
    EXPECT_FALSE(ui->angelPanel->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OnAngelPanel"), 0);
}

TEST_F(AngelTest, HeroMissingAtMostOneChargeIsAlwaysOfferedTheHeal) {
    PlayerStatus& hero = *PlayerStatus::instance;
    // One charge short is the largest gap that still rules out the charges, so none of the 50
    // rolls may offer them.
    hero.myCurrentUltimateCount = hero.UltimateCount - 1;
    Angel& angel = TouchAngel();
    for (int32_t i = 0; i < 50; ++i) {
        angel.SetSkill();
        EXPECT_EQ(angel.recoveryIdx, 0);
    }
    hero.myCurrentUltimateCount = 0;
    bool charges = false;
    // The loop stops on the first roll that offers charges, so that offer is the one the second
    // button takes below.
    for (int32_t i = 0; i < 100 && !charges; ++i) {
        angel.SetSkill();
        charges = angel.recoveryIdx == 1;
    }
    EXPECT_TRUE(charges);
    angel.SelectAngelSkillButton2();
    EXPECT_EQ(hero.CurrentUltimateCount(), 2);
    // The default of -1 tells a count that was never saved from a real one.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UltimateCount", -1), 2);
}

}  // namespace
}  // namespace stage_test
