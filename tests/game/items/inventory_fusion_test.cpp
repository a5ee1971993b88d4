// The smithy's fusion tab: the candidate list and its red dot, the choice of the main item and the
// materials, the request and what a confirmed fusion changes, and the refusals.
#include <string>
#include <vector>

#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"

#include "tests/game/items/smithy_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tests/support/record_items.h"

namespace items_test {
namespace {

// Runs the fusion tab of the smithy page from a filled bag to the final state, comparing the
// player's record with what the window shows. A test adds items, opens the page and calls
// InitFusionSlot to build the candidate list, then picks cells with Choose and reads the three
// slots through Chosen, Covered and FuseOn. Tests that fuse must script the server's reply before
// TouchFusionButton, and Answer then delivers it. Looped cases share one player and one page, so
// each starts by replacing the bag and ends by leaving the fusion window.
constexpr const char* kCombine = "/User/Combine_Item_New_2";
// Content items: 1 and 2 swords (type 1), 3 a bow (type 2), 5 a magic weapon (type 3), 7 an armour (4).
constexpr int32_t kSword = 1;
// Same type as kSword but another item number, so it can show that groups form by number and not
// by type.
constexpr int32_t kOtherSword = 2;
constexpr int32_t kBow = 3;
constexpr int32_t kArmor = 7;

class FusionTest : public SmithyTest {
protected:
    // Three items of one kind; their inventory indexes.
    std::vector<int32_t> Three(int32_t itemIdx, int32_t grade, std::vector<int32_t> levels = {1, 1, 1}) {
        // The indexes come back in the order of the levels, so made[k] is the item of levels[k].
        // The sorting test relies on this to name its expected order.
        std::vector<int32_t> made;
        for (const int32_t level : levels) made.push_back(AddItem(itemIdx, grade, level));
        return made;
    }
    void ChooseAll(const std::vector<int32_t>& items) {
        // The order counts: with empty slots the first item becomes the main one in slot 0 and the
        // next two become the materials in slots 1 and 2.
        for (const int32_t index : items) Choose(index);
    }
};

TEST_F(FusionTest, GroupsOfThreeAreListedHighestGradeFirstThenByTypeAndLevel) {
    // The levels are out of order on purpose: 5, 1, 3 has to be listed as bows[1], bows[2],
    // bows[0].
    const std::vector<int32_t> bows = Three(kBow, 1, {5, 1, 3});
    // With equal levels the list is expected to keep the order in which the items were added.
    const std::vector<int32_t> swords = Three(kSword, 1, {2, 2, 2});
    const std::vector<int32_t> epic = Three(kArmor, 5);
    Three(kSword, 6);            // the top grade is never listed
    AddItem(kOtherSword, 3, 1);  // two of one number and one of another make no group
    AddItem(kOtherSword, 3, 1);
    AddItem(kSword, 3, 1);
    Open();
    page->InitFusionSlot();
    // Grade comes first, so the grade 5 armour leads although its type 4 is the highest. Within
    // grade 1 the swords (type 1) come before the bows (type 2), although the bows were added
    // earlier.
    const std::vector<int32_t> expected = {epic[0],   epic[1], epic[2], swords[0], swords[1],
                                           swords[2], bows[1], bows[2], bows[0]};
    EXPECT_EQ(FusionList(), expected);
    EXPECT_FALSE(page->ment_NoFusion->activeSelf());
    EXPECT_TRUE(page->fusionWindow->gameObject()->activeSelf());
    EXPECT_EQ(fusion->currentPage, 0);
}

// Being listed and lighting the red dot are two conditions. Three grade 5 items can still be fused
// and are listed, but they leave the dot dark; two items, or items of grade 6, do neither.
TEST_F(FusionTest, RedDotCountsGroupsBelowGradeFiveOnly) {
    struct Case {
        const char* name;
        int32_t grade;
        int32_t count;
        bool listed, redDot;
    };
    const Case cases[] = {
        {"three grade-4 items", 4, 3, true, true},
        {"three grade-5 items", 5, 3, true, false},
        {"two grade-0 items", 0, 2, false, false},
        {"five grade-6 items", 6, 5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the last case's items would still form a group: the three grade 4 swords
        // would keep the dot lit in the grade 5 case.
        player->ReplaceInvenItems({});
        for (int32_t k = 0; k < c.count; ++k) AddItem(kSword, c.grade, 1);
        page->InitInvenPage();
        page->InitFusionSlot();
        // The flag and the image are checked separately, so that a flag that changes without its
        // image is noticed.
        EXPECT_EQ(page->canFusion, c.redDot);
        EXPECT_EQ(page->redImage->activeSelf(), c.redDot);
        EXPECT_EQ(!FusionList().empty(), c.listed);
        EXPECT_EQ(page->ment_NoFusion->activeSelf(), !c.listed);
        page->ExitFusionWindow();
    }
}

TEST_F(FusionTest, MainItemCoversOtherKindsAndWornTwinsAndMaterialsMustMatch) {
    const std::vector<int32_t> swords = Three(kSword, 2);
    // Same number and grade as the three swords, so the only reason to cover this one is that it
    // is worn.
    const int32_t worn = AddItem(kSword, 2, 1);
    const std::vector<int32_t> bows = Three(kBow, 2);
    // The hero's slot and the item's equipped mark are set by separate calls; the setup makes both
    // agree.
    Wear(0, worn);
    player->SetItemEquipped(worn, true);
    Open();
    page->InitFusionSlot();

    Choose(swords[0]);
    EXPECT_EQ(Chosen(0), swords[0]);
    // The chosen cell is covered along with the unfit ones, which keeps an item from being picked
    // again as its own material.
    EXPECT_TRUE(Covered(swords[0]));
    EXPECT_TRUE(Covered(worn));
    EXPECT_TRUE(Covered(bows[0]));
    // A loose sword of the same number and grade stays open; these are the cells that can still
    // become materials.
    EXPECT_FALSE(Covered(swords[1]));
    // A covered cell cannot be chosen; a bow never fits a sword.
    Choose(bows[0]);
    // -1 stands for an empty slot, so the touch on the bow left no trace.
    EXPECT_EQ(Chosen(1), -1);
    Choose(swords[1]);
    // A main item and one material are not enough; the button lights only with all three slots
    // filled.
    EXPECT_FALSE(FuseOn());
    Choose(swords[2]);
    EXPECT_EQ(Chosen(1), swords[1]);
    EXPECT_EQ(Chosen(2), swords[2]);
    EXPECT_TRUE(FuseOn());

    // A material's own touch empties only that slot; the main slot's touch empties all three.
    page->selectedFusionItemSlots[1]->ResetSacrificeFusionItemSlot(1);
    EXPECT_EQ(Chosen(1), -1);
    // The slots do not close up: emptying slot 1 leaves a hole there, and the item in slot 2 stays
    // where it is.
    EXPECT_EQ(Chosen(2), swords[2]);
    EXPECT_FALSE(FuseOn());
    EXPECT_FALSE(Covered(swords[1]));
    // Fills the hole again, so that the reset of the main slot below starts from three full slots.
    Choose(swords[1]);
    page->selectedFusionItemSlots[0]->ResetFusionItemSlot();
    for (int32_t k = 0; k < 3; ++k) EXPECT_EQ(Chosen(k), -1);
    // With no main item there is nothing to match against, so the worn sword and the bow lose
    // their covers too.
    for (const int32_t index : {swords[0], swords[1], swords[2], worn, bows[0]}) EXPECT_FALSE(Covered(index));
    EXPECT_FALSE(FuseOn());
}

TEST_F(FusionTest, DisassemblyTabEmptiesTheChosenSlots) {
    const std::vector<int32_t> swords = Three(kSword, 0);
    Open();
    page->InitFusionSlot();
    ChooseAll(swords);
    // Proves that the slots were full; otherwise the emptiness checked below would show nothing.
    ASSERT_TRUE(FuseOn());
    // Page 1 is disassembly and page 0 is fusion. The switch empties the choice and also hides the
    // slot objects, and going back shows them again.
    fusion->Smith_Init(1);
    for (int32_t k = 0; k < 3; ++k) EXPECT_EQ(Chosen(k), -1);
    EXPECT_EQ(fusion->currentPage, 1);
    EXPECT_FALSE(page->selectedFusionItemSlots[0]->gameObject()->activeSelf());
    fusion->Smith_Init(0);
    EXPECT_TRUE(page->selectedFusionItemSlots[0]->gameObject()->activeSelf());
}

// Fuses three swords of each grade from 0 to 5 and follows one fusion through the record, the
// result texts, the effect clip and the closing of the popup. The main item keeps its inventory
// index and is changed in place, while both materials leave the bag.
TEST_F(FusionTest, ConfirmedFusionRaisesTheGradeOpensItsOptionAndShowsTheResult) {
    struct Case {
        int32_t grade;
        int32_t optionSlot;  // -1: no option is gained
        // Level caps before and after. Each new cap is the old cap of the next case: 25 is
        // coloured as the gain from grade 0 and plain as the starting cap at grade 1.
        const char* oldCap;
        const char* newCap;
        // Which effect object is active; exactly one is in each case. Starting from grade 4 shows
        // the legend one, from grade 5 the epic one, and from lower grades the basic one.
        bool epic, legend, basic;
    };
    const Case cases[] = {
        {0, 0, "20", "<color=#00FF31>25</color>", false, false, true},
        {1, 1, "25", "<color=#00FF31>30</color>", false, false, true},
        {2, -1, "30", "<color=#00FF31>40</color>", false, false, true},
        {3, -1, "40", "<color=#00FF31>50</color>", false, false, true},
        {4, -1, "50", "<color=#00FF31>65</color>", false, true, false},
        {5, 2, "65", "<color=#00FF31>80</color>", true, false, false},
    };
    // Has to equal the new_option in the scripted reply below.
    constexpr int32_t kNewOption = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        player->ReplaceInvenItems({});
        const std::vector<int32_t> swords = Three(kSword, c.grade, {3, 2, 4});
        // Fills the options to suit the starting grade, with 0 for none: grade 0 gives {0, 0, 0},
        // grade 1 {1, 0, 0} and grade 2 or higher {1, 2, 0}. The slot that a case expects to gain
        // is therefore empty beforehand.
        record_items::Edit(*player, swords[0], [&](InvenItem& edited) {
            edited.randomOption = {c.grade >= 1 ? 1 : 0, c.grade >= 2 ? 2 : 0, 0};
        });
        // A copy taken before the fusion, because the item in the record is edited in place.
        const std::array<int32_t, 3> before = player->Record().invenItems.at(swords[0]).randomOption;
        const int64_t gold = player->Record().userGold;
        const int32_t scrolls = player->Record().userScrollInfo[1];
        Open();
        page->InitFusionSlot();
        ChooseAll(swords);
        // The reply names an option in every case, even where the grade gains none. Those cases
        // check that it is then ignored: at grade 3 the options stay {1, 2, 0}.
        ReplyJson(kCombine, "OK", "\"refund_gold\":200,\"refund_scroll\":3,\"new_option\":5");
        page->TouchFusionButton();
        Answer();

        ASSERT_EQ(player->Record().invenItems.count(swords[1]), 0u);
        EXPECT_EQ(player->Record().invenItems.count(swords[2]), 0u);
        const InvenItem& fused = player->Record().invenItems.at(swords[0]);
        EXPECT_EQ(fused.itemGrade, c.grade + 1);
        // Only the opened slot may change: grade 1 goes from {1, 0, 0} to {1, 5, 0}, and grade 5
        // from {1, 2, 0} to {1, 2, 5}.
        for (int32_t k = 0; k < 3; ++k) {
            EXPECT_EQ(fused.randomOption[static_cast<size_t>(k)],
                      k == c.optionSlot ? kNewOption : before[static_cast<size_t>(k)])
                << "option " << k;
        }
        EXPECT_EQ(player->Record().userGold, gold + 200);
        // The refund lands on scroll index 1, the same number as the sword's type.
        EXPECT_EQ(player->Record().userScrollInfo[1], scrolls + 3);
        EXPECT_EQ(page->fusionOptionIncreaseText[0]->text, c.oldCap);
        EXPECT_EQ(page->fusionOptionIncreaseText[1]->text, c.newCap);
        EXPECT_EQ(page->fusionOptionIncreaseText[2]->gameObject()->activeSelf(), c.optionSlot >= 0);
        EXPECT_TRUE(page->fusionRefundTitle->activeSelf());
        EXPECT_EQ(page->fusionRefundTexts[0]->text, "x 200");
        EXPECT_EQ(fusion->Eff_Fusion_Epic->activeSelf(), c.epic);
        EXPECT_EQ(fusion->Eff_Fusion_Legend->activeSelf(), c.legend);
        EXPECT_EQ(fusion->Eff_Fusion_Basic->activeSelf(), c.basic);

        // The clip's events clear the materials and open the result; its exit button comes after 0.5 s.
        StepSeconds(2.0f);
        EXPECT_EQ(Chosen(1), -1);
        EXPECT_EQ(Chosen(2), -1);
        EXPECT_TRUE(fusion->fusion_result->gameObject()->activeSelf());
        EXPECT_FALSE(fusion->exitButton->activeSelf());
        // Together with the check just before, this brackets the delay: the button is still hidden
        // when the result opens and visible 0.6 s later.
        StepSeconds(0.6f);
        EXPECT_TRUE(fusion->exitButton->activeSelf());
        EXPECT_TRUE(popups->close);
        // Close route 4 of the result popup (the lobby's route table calls these two).
        fusion->Anim_Fusion_Init();
        page->OnSelectedFusionItemButtons();
        fusion->fusion_result->Close();
        StepSeconds(0.5f);
        // The main slot is emptied by the closing steps above, later than the materials, which are
        // checked as empty after the clip.
        EXPECT_EQ(Chosen(0), -1);
        for (const auto& button : page->selectedFusionItemButtons) EXPECT_TRUE(button->interactable);
        page->ExitFusionWindow();
    }
}

TEST_F(FusionTest, RefundBlockNeedsBothGoldAndScrolls) {
    const std::vector<int32_t> swords = Three(kSword, 2);
    Open();
    page->InitFusionSlot();
    ChooseAll(swords);
    ReplyJson(kCombine, "OK", "\"refund_gold\":500,\"refund_scroll\":0");
    const int64_t gold = player->Record().userGold;
    page->TouchFusionButton();
    Answer();
    // The gold is credited although the refund block stays hidden: a missing scroll refund affects
    // only what is shown, not what is paid.
    EXPECT_EQ(player->Record().userGold, gold + 500);
    EXPECT_FALSE(page->fusionRefundTitle->activeSelf());
    EXPECT_FALSE(page->fusionRefundTexts[0]->gameObject()->activeSelf());
}

// Covers two ways to fail: a refusal code, and an OK whose content cannot be applied. Both must
// leave the bag as it was, show the server error notice and release the input, but only the second
// one loads the bag again.
TEST_F(FusionTest, RefusalOrUnknownNewOptionChangesNothingAndHandsTheSmithyBack) {
    struct Case {
        const char* name;
        const char* code;
        const char* members;
        int32_t reloads;  // bag reloads sent so far: a confirmation that does not fit reads the bag again
    };
    const Case cases[] = {
        {"grade refused", "GRADE", "", 0},
        {"server error", "ERROR", "", 0},
        {"an option the tables do not know", "OK", "\"refund_gold\":0,\"refund_scroll\":0,\"new_option\":999",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->ReplaceInvenItems({});
        // Grade 0, because a fusion from it opens option slot 0, which is where the unknown option
        // would have to go.
        const std::vector<int32_t> swords = Three(kSword, 0);
        Open();
        page->InitFusionSlot();
        ChooseAll(swords);
        ReplyJson(kCombine, c.code, c.members);
        page->TouchFusionButton();
        // While the request is out the title panel is blocked and popups cannot be closed. Both
        // must be undone after the answer, or the player would be stuck in the window.
        EXPECT_TRUE(fusion->block_title_panel->activeSelf());
        EXPECT_FALSE(popups->close);
        Answer();
        EXPECT_EQ(player->Record().invenItems.size(), 3u);
        EXPECT_EQ(player->Record().invenItems.at(swords[0]).itemGrade, 0);
        EXPECT_EQ(player->Record().invenItems.at(swords[0]).randomOption[0], 0);
        EXPECT_EQ(ShownNotice(), Notice("Lobby_ServerError_Detail"));
        // The count runs on through the loop, so the case that reloads has to come last; a refusal
        // placed after it would expect 1 and not 0.
        EXPECT_EQ(Sent("/User/Item_Load"), c.reloads);
        EXPECT_TRUE(popups->close);
        EXPECT_FALSE(fusion->block_title_panel->activeSelf());
        for (const auto& button : page->selectedFusionItemButtons) EXPECT_TRUE(button->interactable);
        CloseNotice();
        page->ExitFusionWindow();
    }
}

TEST_F(FusionTest, WornMainKeepsItsStatsThroughTheGradeAndAnotherHerosMaterialIsTakenOff) {
    const std::vector<int32_t> swords = Three(kSword, 1, {5, 1, 1});
    // Sets up a second hero by hand with the third sword in slot 0, so that one of the materials
    // is in use elsewhere.
    userHeroInfo other;
    other.hasHero = true;
    other.heroIdx = 1;
    *other.Slot(0) = swords[2];
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[1] = other;
    Wear(0, swords[0]);
    player->SetItemEquipped(swords[0], true);
    player->SetItemEquipped(swords[2], true);
    data->heroInfo[0].heroWeapon = 1;
    Open();
    const int32_t statSlot = data->itemInfo.at(kSword).itemStatusType;
    const int32_t beforeValue = Value(swords[0]);
    // Baseline: the stat holds exactly the main sword's value, so nothing from the other hero's
    // sword is counted in it.
    ASSERT_EQ(ItemPart(statSlot), beforeValue);
    page->InitFusionSlot();
    Choose(swords[0]);
    Choose(swords[1]);
    // A worn twin stays covered in the list; the choice itself takes it (as a cell made for it would).
    ASSERT_TRUE(Covered(swords[2]));
    // Does in two steps what a touch would do, without being stopped by the cover: the first call
    // names the cell, the second puts its item into the remaining slot.
    page->SetSelectedSlot(FusionCell(swords[2]));
    page->SetSelectedFusionItemSlot();
    ASSERT_TRUE(FuseOn());
    ReplyJson(kCombine, "OK", "\"refund_gold\":0,\"refund_scroll\":0,\"new_option\":4");
    page->TouchFusionButton();
    Answer();
    EXPECT_EQ(player->Record().invenItems.at(swords[0]).itemGrade, 2);
    // The old value must be replaced and not added to: the stat equals the grade 2 value alone.
    EXPECT_EQ(ItemPart(statSlot), Value(swords[0]));
    // Makes sure the grade really changes the value; otherwise the line above would also pass with
    // a stat that was never updated.
    EXPECT_NE(Value(swords[0]), beforeValue);
    // 0 is an empty slot. The sword no longer exists, so an index left here would point to
    // nothing.
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[1].SlotValue(0), 0);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].SlotValue(0), swords[0]);
    EXPECT_EQ(page->equipSlots[0]->background->sprite, page->gradeBackgroundSprite[2]);
}

// The options view: the main item's grade decides how many option rows every chosen item shows; a row
// reads the option's name followed directly by its value, with the gem of the option's grade.
TEST_F(FusionTest, OptionsViewShowsTheRowsTheMainGradeAllows) {
    struct Case {
        int32_t grade;
        // Grade 4 still shows two rows, since the third option is gained only by the fusion from
        // grade 5 to 6.
        int32_t rows;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {4, 2}};
    // Content options: 2 "Attack +4%" (value 4, grade 1), 6 "Max HP +9%" (value 9, grade 2).
    const char* expected[2] = {"Attack +4%4%", "Max HP +9%9%"};
    const int32_t gems[2] = {1, 2};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        player->ReplaceInvenItems({});
        const std::vector<int32_t> items = Three(kSword, c.grade);
        // Every item gets both options whatever its grade, so an empty row at grade 0 or 1 can
        // only come from the grade rule.
        for (const int32_t index : items)
            record_items::Edit(*player, index, [&](InvenItem& edited) { edited.randomOption = {2, 6, 0}; });
        Open();
        page->InitFusionSlot();
        ChooseAll(items);
        fusion->Show_Option();
        EXPECT_TRUE(fusion->show_option_panel->gameObject()->activeSelf());
        // Ordered like the slots: the main item, then the first and the second material.
        const std::vector<engine::Ref<engine::Text>>* texts[] = {
            &fusion->item_options, &fusion->material_options_1, &fusion->material_options_2};
        const std::vector<engine::Ref<engine::Image>>* images[] = {&fusion->item_option_images,
                                                                   &fusion->material_option_images_1,
                                                                   &fusion->material_option_images_2};
        for (size_t chosen = 0; chosen < 3; ++chosen) {
            // The rows are indexed right below, so a wrong count has to stop the test here.
            ASSERT_EQ(texts[chosen]->size(), 2u);
            ASSERT_EQ(images[chosen]->size(), 2u);
            for (size_t row = 0; row < 2; ++row) {
                // Tens give the item and units the row: 21 is the second row of the second
                // material.
                SCOPED_TRACE(chosen * 10 + row);
                const bool shown = static_cast<int32_t>(row) < c.rows;
                EXPECT_EQ((*texts[chosen])[row]->text, shown ? expected[row] : "");
                EXPECT_EQ((*images[chosen])[row]->sprite,
                          shown ? page->GemSprite(gems[row]) : fusion->lock_image);
            }
        }
        page->ExitFusionWindow();
    }
}

TEST_F(FusionTest, OptionsViewLocksTheRowsOfEmptySlots) {
    const std::vector<int32_t> items = Three(kSword, 2);
    for (const int32_t index : items)
        record_items::Edit(*player, index, [&](InvenItem& edited) { edited.randomOption = {2, 6, 0}; });
    Open();
    page->InitFusionSlot();
    // Nothing chosen: every row empty and locked.
    fusion->Show_Option();
    for (const auto* texts :
         {&fusion->item_options, &fusion->material_options_1, &fusion->material_options_2}) {
        for (const auto& text : *texts) EXPECT_EQ(text->text, "");
    }
    for (const auto* gems : {&fusion->item_option_images, &fusion->material_option_images_1,
                             &fusion->material_option_images_2}) {
        for (const auto& gem : *gems) EXPECT_EQ(gem->sprite, fusion->lock_image);
    }
    // The main item alone: its rows show, the materials' stay locked.
    Choose(items[0]);
    // Runs again so that the rows are filled from the choice just made.
    fusion->Show_Option();
    // The percentage appears twice because the name already ends in "+4%" and the value 4 is
    // written after it as "4%".
    EXPECT_EQ(fusion->item_options[0]->text, "Attack +4%4%");
    EXPECT_EQ(fusion->item_options[1]->text, "Max HP +9%9%");
    EXPECT_EQ(fusion->material_options_1[0]->text, "");
    EXPECT_EQ(fusion->material_option_images_2[1]->sprite, fusion->lock_image);
}

TEST_F(FusionTest, DescriptionPagesTakeTheirTextsWhenTheSmithyFirstRuns) {
    Open();
    EXPECT_EQ(fusion->description_Detail_1->text, "");
    page->InitFusionSlot();
    // Opening the page leaves the texts empty; they are there once the fusion tab is shown and a
    // frame has run.
    StepFrames(1);
    const auto text = [](const char* key) {
        return PopupManager::ReplaceEscapedLineBreaks(LocalizationService::Instance()->GetTextByKey(key));
    };
    EXPECT_EQ(fusion->description_Detail_1->text, text("Fusion_Description_Detail_1"));
    // The expected text goes through the same replacement of line breaks, so equality alone would
    // not show that a real line break came out.
    EXPECT_NE(fusion->description_Detail_1->text.find('\n'), std::string::npos);
    EXPECT_EQ(fusion->description_Detail_2->text, text("Fusion_Description_Detail_2"));
    EXPECT_EQ(fusion->description_Detail_3->text, text("Fusion_Description_Detail_3"));
    EXPECT_EQ(fusion->description_Detail_1_disassemble->text, text("Disassemble_Description_Detail_1"));
    EXPECT_EQ(fusion->description_Detail_2_disassemble->text, text("Disassemble_Description_Detail_2"));
    EXPECT_EQ(fusion->description_Detail_3_disassemble->text, text("Fusion_Description_Detail_3"));
}

}  // namespace
}  // namespace items_test
