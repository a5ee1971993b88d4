// The lobby top bar's texts and count-ups.
#include "game/lobby_core/upper_ui_manager.h"

#include <gtest/gtest.h>

#include "tests/game/lobby/lobby_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace lobby_test {
namespace {

class TopBarTest : public LobbyTest {
protected:
    TopBarTest() {
        // Only levels 1 to 64 get a row, each asking for 1000 experience, so 250 fills a quarter
        // of the bar and level 65 has no row behind it.
        data->levelInfo.clear();
        for (int32_t level = 1; level <= 64; ++level)
            data->levelInfo[level] = UserLevelInfo{level, 1000, 0, 0, 0};
        bar = engine::GameObject::Create("Upper UI")->AddComponent<UpperUIManager>();
    }
    UpperUIManager* bar = nullptr;
};

TEST_F(TopBarTest, OpeningShowsEveryValueOfTheRecord) {
    struct Case {
        int64_t gold;
        const char* text;
    };
    for (const Case c :
         {Case{0, "0"}, Case{999, "999"}, Case{1234567, "1,234,567"}, Case{5000000000LL, "5,000,000,000"}}) {
        // Keeps the gold amount in the failure message, as the same expectations run for each
        // case.
        SCOPED_TRACE(c.gold);
        PlayerInfoTestAccess::Edit(*player).userGold = c.gold;
        PlayerInfoTestAccess::Edit(*player).userRuby = 12000;
        PlayerInfoTestAccess::Edit(*player).userLevel = 7;
        PlayerInfoTestAccess::Edit(*player).userExp = 250;
        PlayerInfoTestAccess::Edit(*player).userEnergy = 18;
        PlayerInfoTestAccess::Edit(*player).maxEnergy = 20;
        PlayerInfoTestAccess::Edit(*player).userDailyMissionExp = 40;
        bar->InitUI();
        EXPECT_EQ(bar->goldText, c.text);
        EXPECT_EQ(bar->rubyText, "12,000");
        EXPECT_EQ(bar->levelText, "Lv. 7");
        EXPECT_FLOAT_EQ(bar->expFill, 0.25f);
        EXPECT_EQ(bar->energyText, "18 / 20");
        EXPECT_EQ(bar->dailyMissionExpText, "40");
        // A daily mission value of 40 fills 0.4 of the bar, so a full bar stands for 100.
        EXPECT_FLOAT_EQ(bar->dailyMissionFill, 0.4f);
    }
}

TEST_F(TopBarTest, ExperienceCountUpRollsOverOnceAndStaysFullAtTheTop) {
    PlayerInfoTestAccess::Edit(*player).userLevel = 64;
    // The count-up works on the bar's own level and experience, so the test sets both by hand next
    // to the record.
    bar->calcLevel = 64;
    bar->calcExp = 900;
    bar->UpdateCalcExpUI(300);
    // 900 + 300 makes 1200; the level takes 1000, which leaves 200 at level 65, where no further
    // row exists and the bar stays full.
    EXPECT_EQ(bar->calcLevel, 65);
    EXPECT_EQ(bar->calcExp, 200);
    EXPECT_FLOAT_EQ(bar->expFill, 1.0f);
    EXPECT_TRUE(bar->levelMaxShown);
    bar->UpdateCalcExpUI(5000);
    EXPECT_EQ(bar->calcLevel, 65);
    EXPECT_FLOAT_EQ(bar->expFill, 1.0f);

    PlayerInfoTestAccess::Edit(*player).userLevel = 10;
    bar->calcLevel = 10;
    bar->calcExp = 0;
    bar->UpdateCalcExpUI(2500);
    // One roll-over per call, however much arrives.
    EXPECT_EQ(bar->calcLevel, 11);
    // 2500 less one level's 1000 leaves 1500, more than the next level asks for.
    EXPECT_EQ(bar->calcExp, 1500);
    EXPECT_FALSE(bar->levelMaxShown);
}

TEST_F(TopBarTest, MaximumEnergyRaiseRebuildsThePostfix) {
    PlayerInfoTestAccess::Edit(*player).userEnergy = 7;
    PlayerInfoTestAccess::Edit(*player).maxEnergy = 20;
    bar->UpdateMaxEnergy(5);
    EXPECT_EQ(player->Record().maxEnergy, 25);
    EXPECT_EQ(bar->energyText, "7 / 25");
    // The count-up adds to this field and not to the record: 7 + 3 shows 10, still over the raised
    // maximum.
    bar->calcEnergy = 7;
    bar->UpdateCalcEnergyUI(3);
    EXPECT_EQ(bar->energyText, "10 / 25");
}

}  // namespace
}  // namespace lobby_test
