// The collection: the monster page per chapter with its arrows and previews, and the equipment page's
// stat lines at each grade with their highlights.
#include "game/castle/collection_panel.h"

#include <array>
#include <string>

#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "tests/game/castle/castle_screens_fixture.h"

namespace {

using castle_test::CastleScreensTest;

// Shared base of the plain tests and of the parameterised stat test below. It adds two helpers to
// the castle fixture: one brings the collection up through its button, the other reduces the
// monster slots to a list that can be compared in one check.
class CollectionTest : public CastleScreensTest {
protected:
    // Loads the castle first, because the button belongs to the loaded panel manager, and then
    // takes the panel from that manager. The check is an EXPECT since a GoogleTest ASSERT returns
    // without a value and so can't be used in a function that returns a reference.
    CollectionPanel& Open() {
        Load();
        Panels().TouchCollcectionButton();
        CollectionPanel* panel = Panels().collectionPanel.get();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    // Collects the picture numbers of the active slots in slot order. Comparing the result with a
    // literal list therefore checks three things together: which monsters show, their order, and
    // that the surplus slots are inactive.
    static std::vector<int32_t> ShownMonsters(const CollectionPanel& panel) {
        std::vector<int32_t> shown;
        for (const auto& slot : panel.enemySlots)
            if (slot->gameObject()->activeSelf()) shown.push_back(slot->enemyIdx);
        return shown;
    }
};

// The two layers must change places in both directions: closing has to bring the castle's layer
// back as well as hide the panel and the preview layer.
TEST_F(CollectionTest, TheCollectionSwapsTheCastleLayerForThePreviewLayer) {
    CollectionPanel& panel = Open();
    EXPECT_TRUE(Shown(panel.myPanel));
    EXPECT_FALSE(CastleLayerShown());
    EXPECT_TRUE(Shown(Panels().threeDimensionPanelParent));
    panel.CloseCollectionPanel();
    EXPECT_FALSE(Shown(panel.myPanel));
    EXPECT_TRUE(CastleLayerShown());
    EXPECT_FALSE(Shown(Panels().threeDimensionPanelParent));
}

TEST_F(CollectionTest, TheMonsterPageShowsOneChapterAtATime) {
    CollectionPanel& panel = Open();
    panel.TouchTap(0);
    EXPECT_FALSE(Shown(panel.categorySelectPanel));
    EXPECT_TRUE(Shown(panel.monsterPanel));
    EXPECT_EQ(panel.selectedChapterIdx, 0);
    EXPECT_EQ(panel.chapterNameText->text, "Chapter 1. Goblin Forest");
    // Searches for the number inside the text, so the wording around it may change without
    // breaking the test. The whole text is printed on failure.
    EXPECT_EQ(panel.achieveText->text.find("10000") != std::string::npos, true) << panel.achieveText->text;
    // Fatal on a wrong count, because the code further down indexes the first boss slot directly.
    ASSERT_EQ(panel.bossSlots.size(), 5u);
    for (size_t i = 0; i < panel.bossSlots.size(); ++i) {
        // Boss numbers run on through the chapters, five to a chapter: the first holds 0 to 4, so
        // after one press of the next arrow slot 0 must hold 5.
        EXPECT_EQ(panel.bossSlots[i]->enemyIdx, static_cast<int32_t>(i));
        EXPECT_EQ(panel.bossSlots[i]->conditionText->text, "0/0");
        EXPECT_FALSE(Shown(panel.bossSlots[i]->rewardButton));
    }
    // Chapter 1 holds enemy-table keys 1 to 6, pictures 0 to 5; the slots left over are hidden.
    EXPECT_EQ(ShownMonsters(panel), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(panel.enemySlots[0]->enemyImage->sprite, panel.GetEnemySprite(0));
    panel.TouchNextChapter();
    EXPECT_EQ(panel.bossSlots[0]->enemyIdx, 5);
    EXPECT_EQ(ShownMonsters(panel), (std::vector<int32_t>{6, 7, 8, 9, 10, 11}));
}

TEST_F(CollectionTest, TheChapterArrowsStopAtTheFirstAndLastChapter) {
    CollectionPanel& panel = Open();
    panel.TouchTap(0);
    EXPECT_TRUE(Shown(panel.nextButton));
    EXPECT_FALSE(Shown(panel.preButton));
    // Nine presses from chapter 0 are two more than the seven needed to reach index 7, so the last
    // two must change nothing. The handler is called directly, which means hiding the arrow is not
    // enough: the handler itself has to stop at the end.
    for (int32_t k = 0; k < 9; ++k) panel.TouchNextChapter();
    EXPECT_EQ(panel.selectedChapterIdx, 7);
    EXPECT_FALSE(Shown(panel.nextButton));
    panel.TouchPreChapter();
    EXPECT_EQ(panel.selectedChapterIdx, 6);
    EXPECT_TRUE(Shown(panel.nextButton));
    EXPECT_TRUE(Shown(panel.preButton));
    for (int32_t k = 0; k < 6; ++k) panel.TouchPreChapter();
    EXPECT_EQ(panel.selectedChapterIdx, 0);
    EXPECT_FALSE(Shown(panel.preButton));
    panel.TouchPreChapter();
    EXPECT_EQ(panel.selectedChapterIdx, 0);
}

TEST_F(CollectionTest, APreviewIsReplacedOnlyByAnotherEnemy) {
    CollectionPanel& panel = Open();
    panel.TouchTap(0);
    // Opening the page previews its first monster.
    ASSERT_TRUE(panel.tempEnemyObj);
    EXPECT_EQ(panel.summonEnemyIdx, 0);
    EXPECT_EQ(panel.tempEnemyObj->name, "1(Clone)");
    EXPECT_EQ(panel.tempEnemyObj->transform()->parent(), panel.enemySummonPos.get());
    // Kept to compare identity: the same address means the model was not rebuilt. It must not be
    // dereferenced once another slot has been touched, since the preview may have been replaced by
    // then.
    engine::GameObject* first = panel.tempEnemyObj.get();
    panel.enemySlots[0]->TouchSlot();
    EXPECT_EQ(panel.tempEnemyObj.get(), first) << "touching the previewed slot again keeps its model";
    // Boss 0 has the same number as monster 0 but is told apart.
    panel.bossSlots[0]->TouchSlot();
    // A boss preview is recorded as the offset plus the boss number, here offset + 0, which keeps
    // it distinct from monster 0, recorded as plain 0.
    EXPECT_EQ(panel.summonEnemyIdx, CollectionPanel::kBossOffset);
    EXPECT_NE(panel.tempEnemyObj.get(), first);
    // The highlight follows the chapter the preview was made in.
    EXPECT_TRUE(Shown(panel.selectedSlotEffect));
    panel.TouchNextChapter();
    EXPECT_FALSE(Shown(panel.selectedSlotEffect));
    EXPECT_TRUE(panel.tempEnemyObj) << "the model stays while chapters are browsed";
    panel.TouchPreChapter();
    EXPECT_TRUE(Shown(panel.selectedSlotEffect));
    panel.CloseMonsterPanel();
    // -1 stands for no preview, as 0 is already a real monster.
    EXPECT_EQ(panel.summonEnemyIdx, -1);
    EXPECT_FALSE(panel.tempEnemyObj);
    EXPECT_TRUE(Shown(panel.categorySelectPanel));
}

// One row of the stat table: the item to touch, the grade to reach, and the expected text and
// highlight of the four lines. An empty string means that the line must be blank.
struct StatCase {
    const char* what;
    int32_t item;
    int32_t grade;
    std::array<const char*, 4> lines;
    std::array<bool, 4> lit;
};

class CollectionStatTest : public CollectionTest, public ::testing::WithParamInterface<StatCase> {};

TEST_P(CollectionStatTest, AnItemShowsItsStatLinesAtTheChosenGrade) {
    const StatCase c = GetParam();
    CollectionPanel& panel = Open();
    panel.TouchTap(1);
    EXPECT_TRUE(Shown(panel.equipmentPanel));
    EXPECT_EQ(panel.selectedEquipmentIdx, 1);
    EXPECT_EQ(panel.selectedGradeIdx, 0);
    EXPECT_FALSE(Shown(panel.preGradeButton));
    panel.TouchEquipmentSlot(c.item);
    // Grades are reached by pressing the arrow, so grade 4 takes four presses. This relies on the
    // item touch leaving the grade at 0, and the fatal check that follows protects the array
    // lookups by grade.
    for (int32_t g = 0; g < c.grade; ++g) panel.TouchNextGrade();
    ASSERT_EQ(panel.selectedGradeIdx, c.grade);
    EXPECT_EQ(panel.equipmentNameText->text, data->itemInfo.at(c.item).itemName);
    static const std::array<const char*, 7> kGrades{"Common", "Uncommon",  "Rare", "Unique",
                                                    "Heroic", "Legendary", "Epic"};
    EXPECT_EQ(panel.equipmentGradeText->text, kGrades[static_cast<size_t>(c.grade)]);
    EXPECT_EQ(panel.equipmentGradeText->color, panel.gradeColors[static_cast<size_t>(c.grade)]);
    for (size_t k = 0; k < 4; ++k) {
        const engine::Text& line = *panel.equipmentPropertiesTexts[k];
        // Wrapped in std::string so that the contents are compared; two const char pointers would
        // be compared by address.
        std::string expected =
            std::string(c.lines[k]) == "<detail>" ? data->itemInfo.at(c.item).itemDetail : c.lines[k];
        // "<sN>" stands for the name of stat slot N in the player's record.
        for (const int32_t slot : {12, 23, 26}) {
            // For slot 26, "<s26> +5%" becomes that stat's name followed by " +5%". A new table
            // row that uses another slot needs its number added to the loop's list, or the token
            // stays in the expected text.
            const std::string token = "<s" + std::to_string(slot) + ">";
            if (const size_t at = expected.find(token); at != std::string::npos)
                expected.replace(at, token.size(),
                                 player->Record().statusInfo[static_cast<size_t>(slot)].statusName);
        }
        EXPECT_EQ(line.text, expected) << c.what << " line " << k;
        // Compares two booleans, so a line marked false fails if it has the highlight colour.
        EXPECT_EQ(line.color == panel.changeTextColor, c.lit[k]) << c.what << " line " << k;
    }
}

// The bracketed amount is a tenth of the stat with the fraction dropped: 198 gives 19 and 25 gives
// 2. Weapons carry an extra attack line first, so their stat is on the second line, while armour
// and earrings start with it. A filled line is not necessarily lit: the weapon's random options
// line is plain at grade 4 and lit at grade 6.
INSTANTIATE_TEST_SUITE_P(
    Items, CollectionStatTest,
    ::testing::Values(StatCase{"a weapon at grade 0 lights nothing",
                               1,
                               0,
                               {"Attack +30", "Weapon stat +30<size=30>(<color=#5AFF58>+3</color>)</size>",
                                "<s26> +5%", ""},
                               {false, false, false, false}},
                      StatCase{"a weapon at grade 4 shows the second option with both amounts",
                               1,
                               4,
                               {"Attack +30", "Weapon stat +114<size=30>(<color=#5AFF58>+11</color>)</size>",
                                "<s12> +7%", "Random options: 2"},
                               {false, true, true, false}},
                      StatCase{"a weapon at grade 6",
                               1,
                               6,
                               {"Attack +30", "Weapon stat +198<size=30>(<color=#5AFF58>+19</color>)</size>",
                                "<s12> +7%", "Random options: 3"},
                               {false, true, false, true}},
                      StatCase{"armour with an option at grade 1",
                               8,
                               1,
                               {"Armor stat +224<size=30>(<color=#5AFF58>+22</color>)</size>", "<s23> +2%",
                                "Random options: 1", ""},
                               {true, false, true, false}},
                      StatCase{"armour without an option shows its explanation",
                               7,
                               2,
                               {"Armor stat +400<size=30>(<color=#5AFF58>+40</color>)</size>", "<detail>",
                                "Random options: 2", ""},
                               {true, false, true, false}},
                      StatCase{"an earring at grade 5",
                               13,
                               5,
                               {"Earring stat +25<size=30>(<color=#5AFF58>+2</color>)</size>", "<detail>",
                                "Random options: 2", ""},
                               {true, false, false, false}}));

TEST_F(CollectionTest, TheGradeArrowsStopAtTheFirstAndLastGrade) {
    CollectionPanel& panel = Open();
    panel.TouchTap(1);
    // Eight presses from grade 0 overshoot the last grade, 6, by two.
    for (int32_t g = 0; g < 8; ++g) panel.TouchNextGrade();
    EXPECT_EQ(panel.selectedGradeIdx, 6);
    EXPECT_FALSE(Shown(panel.nextGradeButton));
    panel.TouchPreGrade();
    EXPECT_TRUE(Shown(panel.nextGradeButton));
    EXPECT_TRUE(Shown(panel.preGradeButton));
    // Reopening the page starts again at item 1, grade 0.
    panel.TouchEquipmentSlot(9);
    // Item 9 was selected just before closing, so finding item 1 afterwards shows that the
    // selection was reset and not carried over.
    panel.CloseEquipmentPanel();
    panel.TouchTap(1);
    EXPECT_EQ(panel.selectedEquipmentIdx, 1);
    EXPECT_EQ(panel.selectedGradeIdx, 0);
    EXPECT_FALSE(Shown(panel.preGradeButton));
}

}  // namespace
