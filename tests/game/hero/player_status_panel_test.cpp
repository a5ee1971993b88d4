/*
 * Checks the text that the status panel builds from the hero's live values and the player's slot
 * record, and how opening and closing the panel affects the back key. Ready names each slot S plus
 * its index, so a line's text shows which slot labels it. It then makes the stage and spawns the
 * hero, whose fields a test may overwrite before it reads a line.
 */
#include "game/hero/player_status_panel.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "tests/game/hero/hero_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace hero_test {
namespace {

class StatusPanelTest : public HeroTest {
protected:
    void Ready(int32_t weaponType, GameMode mode = GameMode::Normal) {
        SetWeapon(weaponType);
        for (int32_t i = 0; i < PlayerInfo::kStatusCount; ++i)
            PlayerInfoTestAccess::Status(*player, i)->statusName = "S" + std::to_string(i);
        MakeStage(mode);
        SpawnHero();
    }
};

TEST_F(StatusPanelTest, TheAttackLineLeavesOutTheWeaponBonusOutsideTheFixedSetModes) {
    struct Case {
        int32_t weaponType;
        int64_t shown;
    };
    // Slot 0 holds 1000; the class slot adds 200 flat and 10 percent.
    const Case cases[] = {{1, 1320}, {3, 1320}, {4, 1320}, {6, 1320}};
    // (1000 + 200) x 1.1 gives 1320. Only the slot of the weapon's own class is filled, so reading
    // another class would show 1000.
    for (const Case& c : cases) {
        PlayerInfoTestAccess::Status(*player, 0)->statusRandomP = 0;
        const int32_t a = PlayerInfo::AttackTypeOfWeapon(c.weaponType);
        for (int32_t k = 1; k <= 3; ++k) {
            PlayerInfoTestAccess::Status(*player, k)->statusBasic = k == a ? 200 : 0;
            PlayerInfoTestAccess::Status(*player, k)->statusItemP = k == a ? 10 : 0;
        }
        Ready(c.weaponType);
        EXPECT_EQ(PlayerStatusPanel::ShownAttack(), c.shown) << c.weaponType;
        EXPECT_NE(hero->Damage, c.shown) << c.weaponType;
        EXPECT_EQ(PlayerStatusPanel::LineText(0), "S0<color=white>  " + std::to_string(c.shown) + "</color>");
        // Ready builds a new stage and hero on each pass, so the old ones must go first, and the
        // extra frame lets the destruction finish.
        engine::Destroy(heroObject);
        engine::Destroy(modes->gameObject());
        engine::Destroy(stage->gameObject());
        engine::Destroy(ui->gameObject());
        StepFrames(1);
    }
}

TEST_F(StatusPanelTest, LinesCarryTheSlotNameTheirTagsAndValues) {
    Ready(3);
    hero->FireAddtionalDamage = 1.25f;
    hero->MeleeTypeAddtionalDamage = 1;
    hero->RanageTypeAddtionalDamage = 40;
    hero->attackSpeed = 1.26f;
    hero->UltimateDamageFactor = 1.5f;
    hero->UltimageDamage = 1;
    hero->Damage = 100;  // 1.5 x 101 x 3 = 454.5: halves go to even
    hero->goldIncrease = 130;
    EXPECT_EQ(PlayerStatusPanel::LineText(14), "S39 +<color=white>  25%</color>");
    EXPECT_EQ(PlayerStatusPanel::LineText(18), "S26 +<color=white>  0</color>");
    EXPECT_EQ(PlayerStatusPanel::LineText(19), "S27 +<color=white>  40</color>");
    EXPECT_EQ(PlayerStatusPanel::LineText(2), "S21<color=white>  1.3</color>");
    EXPECT_EQ(PlayerStatusPanel::LineText(10), "S4<color=white>  454</color>");
    EXPECT_EQ(PlayerStatusPanel::LineText(28), "S46 +<color=white>  30%</color>");
    EXPECT_EQ(PlayerStatusPanel::LineText(4), "S23<color=white>  0%</color>");
}

TEST_F(StatusPanelTest, OpeningFillsEveryLineAndBlocksTheBackKey) {
    Ready(1);
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<PlayerStatusPanel>();
    for (auto& line : panel->statusDetailTexts)
        line = engine::GameObject::Create("Line", panel->transform())->AddComponent<engine::Text>();
    // Hidden first, so that the active state checked below can only come from OpenPanel.
    panel->gameObject()->SetActive(false);
    panel->OpenPanel();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(ui->canEscapeInput);
    for (size_t i = 0; i < PlayerStatusPanel::kLineCount; ++i)
        EXPECT_FALSE(panel->statusDetailTexts[i]->text.empty()) << i;
    panel->OffPanel();
    EXPECT_TRUE(ui->canEscapeInput);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
}  // namespace hero_test
