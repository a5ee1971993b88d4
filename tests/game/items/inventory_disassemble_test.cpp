// The smithy's disassembly tab: the eligible items and their pages, choosing one by one and by grade, the
// reward preview, what is sent and what a confirmed disassembly credits and shows.
#include <string>
#include <vector>

#include "tests/game/items/smithy_fixture.h"

namespace items_test {
namespace {

constexpr const char* kDisassemble = "/User/Disassemble_Items";
constexpr int32_t kSword = 1;  // type 1
constexpr int32_t kBow = 3;    // type 2

// Drives the disassembly tab through the same cells and buttons a player uses. A test fills the
// bag, enters the tab, touches items to build page->disassemble_item_list, and reads the preview
// from result_gold and result_scroll. Tests that send the selection script the backend's reply
// first and then step frames to let it arrive.
class DisassembleTest : public SmithyTest {
protected:
    // The order matters: Open runs the frame in which the page sets itself up, and the slots and
    // the tab are initialised after that. Tab 1 is disassembly, the same index used for
    // smith_button and smith_scroll_view. Items must be in the bag before this call to be listed.
    void Enter() {
        Open();
        page->InitFusionSlot();
        fusion->Smith_Init(1);
    }
    // Hides the base fixture's method of the same name, which counts bag cells; this one counts
    // the cells of the disassembly list.
    int32_t ShownCells() const {
        int32_t shown = 0;
        for (const auto& cell : page->disassembleSlots) shown += cell->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    }
    // Finds an item on the page now on screen. An inactive cell is skipped even if its invenIdx
    // matches, and an item on another page gives null.
    ItemSlot* Cell(int32_t index) const {
        for (const auto& cell : page->disassembleSlots) {
            if (cell->gameObject()->activeSelf() && cell->invenIdx == index) return cell.get();
        }
        return nullptr;
    }
    // Toggles an item. In this list newItemImage marks a chosen cell, so its state decides which
    // of the two handlers is called. The assertion leaves just this helper when the cell is
    // missing; the calling test carries on.
    void Touch(int32_t index) {
        ItemSlot* cell = Cell(index);
        ASSERT_NE(cell, nullptr) << index;
        if (cell->newItemImage->activeSelf()) {
            cell->TouchDisassembleSlot_Seleted();
        } else {
            cell->TouchDisassembleSlot();
        }
    }
    bool DisassembleOn() const { return fusion->smith_button[1]->interactable; }
};

TEST_F(DisassembleTest, ListHoldsUnwornItemsUpToGradeThreeInGradeThenNumberOrder) {
    // The bow goes into the bag before the sword, so bag order and the expected order differ.
    const int32_t bow = AddItem(kBow, 0, 1);
    const int32_t sword = AddItem(kSword, 0, 1);
    const int32_t swordGrade2 = AddItem(kSword, 2, 1);
    // Grade 4 is one above the limit, so this item must be missing from the list.
    AddItem(kSword, 4, 1);
    const int32_t worn = AddItem(kBow, 1, 1);
    Wear(0, worn);
    // Wear fills the hero's slot but leaves the item's own flag alone, so the flag is set
    // separately.
    player->SetItemEquipped(worn, true);
    Enter();
    std::vector<int32_t> shown;
    for (const auto& cell : page->disassembleSlots)
        if (cell->gameObject()->activeSelf()) shown.push_back(cell->invenIdx);
    // Grade decides first and item number second: both grade 0 items come before the grade 2
    // sword, and among them number 1 precedes number 3.
    EXPECT_EQ(shown, (std::vector<int32_t>{sword, bow, swordGrade2}));
    EXPECT_EQ(fusion->disassemble_item_count, 3);
    EXPECT_EQ(page->disassemble_cnt_text->text, "(0/100)");
    EXPECT_FALSE(DisassembleOn());
}

TEST_F(DisassembleTest, PagesOfOneHundredWithCounterAndArrows) {
    struct Case {
        int32_t items;
        int32_t lastPageCells;
        std::string firstTitleSuffix;  // after the list text
        bool arrows;
    };
    const std::string list = LocalizationService::Instance()->GetTextByKey("Disassemble_List");
    // 100 items fill one page exactly and need no counter or arrows. One more opens a second page
    // holding a single cell, and 200 still make two pages, not three.
    const Case cases[] = {
        {100, 100, "", false},
        {101, 1, "<size=37> (1/2)</size>", true},
        {200, 100, "<size=37> (1/2)</size>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        // The same player and page serve all the cases, so the bag is emptied before it is filled
        // again.
        player->ReplaceInvenItems({});
        for (int32_t k = 0; k < c.items; ++k) AddItem(kSword, 0, 1);
        Enter();
        EXPECT_EQ(ShownCells(), 100);
        EXPECT_EQ(page->disassemble_page_text->text, list + c.firstTitleSuffix);
        EXPECT_FALSE(page->disassemble_Previous->activeSelf());
        EXPECT_EQ(page->disassemble_Next->activeSelf(), c.arrows);
        if (c.arrows) {
            fusion->Disassemble_Next();
            EXPECT_EQ(ShownCells(), c.lastPageCells);
            // slots_count follows the page on screen, not the whole list: with 101 items it is 1
            // here.
            EXPECT_EQ(page->slots_count, c.lastPageCells);
            EXPECT_TRUE(page->disassemble_Previous->activeSelf());
            EXPECT_FALSE(page->disassemble_Next->activeSelf());
            fusion->Disassemble_Previous();
            fusion->Disassemble_Previous();  // stays on the first page
            EXPECT_EQ(fusion->disassemble_page, 0);
        }
        page->ExitFusionWindow();
    }
}

TEST_F(DisassembleTest, PreviewAddsGradeRewardAndAccumulatedLevelCost) {
    const int32_t plain = AddItem(kSword, 0, 1);
    const int32_t levelled = AddItem(kBow, 3, 5);
    Enter();
    Touch(plain);
    EXPECT_EQ(page->result_gold, 1000);
    // result_scroll counts from zero while item types count from one, so swords (type 1) land in
    // entry 0 and bows (type 2) in entry 1.
    EXPECT_EQ(page->result_scroll[0], 2);
    EXPECT_TRUE(DisassembleOn());
    EXPECT_TRUE(fusion->disassemble_reward->activeSelf());
    Touch(levelled);
    const UpgradeItemInfo& row = data->upgradeItemInfo.at(5);
    // A grade 0 item gives 1000 gold and 2 scrolls, a grade 3 item 27000 and 54, which is three
    // times as much per grade. The level 5 bow also returns the accumulated cost in the upgrade
    // table's row 5, while the level 1 sword adds nothing beyond its grade reward.
    EXPECT_EQ(page->result_gold, 1000 + 27000 + row.accumulated_Gold);
    EXPECT_EQ(page->result_scroll[1], 54 + row.accumulated_Scroll);
    EXPECT_EQ(page->disassemble_cnt_text->text, "(2/100)");
    EXPECT_EQ(fusion->disassemble_reward_scroll_texts[1]->text,
              "x" + std::to_string(54 + row.accumulated_Scroll));
    // Emptying the selection by touch hides the preview and turns the button off.
    Touch(plain);
    // Both items are chosen at this point, so these touches take them out again.
    Touch(levelled);
    EXPECT_EQ(page->disassemble_cnt_text->text, "(0/100)");
    EXPECT_FALSE(DisassembleOn());
    EXPECT_FALSE(fusion->disassemble_reward->activeSelf());
}

TEST_F(DisassembleTest, GradePickTakesTheFirstHundredAndATouchResetsTheLabel) {
    std::vector<int32_t> grade1;
    // 150 items exceed the limit of 100, so the pick has to stop partway through the grade.
    for (int32_t k = 0; k < 150; ++k) grade1.push_back(AddItem(kSword, 1, 1));
    const int32_t grade0 = AddItem(kSword, 0, 1);
    Enter();
    // The index is the grade plus one, because 0 is taken by the entry that clears the selection;
    // 2 therefore picks grade 1.
    fusion->Disassemble_Grade_Select(2);
    EXPECT_EQ(fusion->disassemble_grade_text->text,
              LocalizationService::Instance()->GetTextByKey("Disassemble_Lots_2"));
    ASSERT_EQ(page->disassemble_item_list.size(), 100u);
    EXPECT_EQ(page->disassemble_item_list.front(), grade1[0]);
    // The grade 0 sword takes the first cell, so page one ends at grade1[98]. Reaching grade1[99]
    // shows that the pick goes through the whole list and not just the visible page.
    EXPECT_EQ(page->disassemble_item_list.back(), grade1[99]);
    // The number turns red when the limit is reached; at 99 it is plain again.
    EXPECT_EQ(page->disassemble_cnt_text->text, "(<color=#FF321C>100</color>/100)");
    EXPECT_FALSE(Cell(grade0)->newItemImage->activeSelf());
    EXPECT_TRUE(Cell(grade1[0])->newItemImage->activeSelf());
    // A 101st item is not taken; a change by touch puts the label back.
    Touch(grade0);
    EXPECT_EQ(page->disassemble_item_list.size(), 100u);
    Touch(grade1[0]);
    EXPECT_EQ(page->disassemble_item_list.size(), 99u);
    EXPECT_EQ(page->disassemble_cnt_text->text, "(99/100)");
    EXPECT_EQ(fusion->disassemble_grade_text->text,
              LocalizationService::Instance()->GetTextByKey("Disassemble_Lots"));
    // Index 0 empties the selection.
    fusion->Disassemble_Grade_Select(0);
    EXPECT_TRUE(page->disassemble_item_list.empty());
}

TEST_F(DisassembleTest, SentListIsDistinctOwnedUnwornItemsAndTheResultShowsWhatWasCredited) {
    const int32_t a = AddItem(kSword, 0, 1);
    const int32_t b = AddItem(kBow, 1, 1);
    const int32_t gone = AddItem(kBow, 0, 1);
    Enter();
    Touch(a);
    Touch(b);
    Touch(gone);
    // The selection went stale: one item left the bag and one index came twice.
    player->RemoveInvenItems({gone});
    page->disassemble_item_list.push_back(a);
    ReplyJson(kDisassemble, "OK",
              "\"accumulated_gold\":4100,\"accumulated_scroll_1\":2,\"accumulated_scroll_2\":7,"
              "\"accumulated_scroll_3\":0,\"accumulated_scroll_4\":0,\"accumulated_scroll_5\":0,"
              "\"accumulated_scroll_6\":0,\"accumulated_scroll_7\":0,\"accumulated_scroll_8\":0");
    // Gold and scrolls are noted before sending, so the checks below measure just what the reply
    // added.
    const int64_t gold = player->Record().userGold;
    // The record's scroll list is indexed by item type, so accumulated_scroll_1 is credited to
    // entry 1, unlike the zero-based preview list.
    const int32_t swordScrolls = player->Record().userScrollInfo[1];
    page->TouchDisassembleButton();
    Answer();
    const std::vector<engine::ScriptedRequestRecord> sent = scripted->RequestsTo(kDisassemble);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find("\"string_text\":\"" + std::to_string(a) + "," + std::to_string(b) + "\""),
              std::string::npos)
        << sent[0].body;
    EXPECT_EQ(player->Record().invenItems.count(a), 0u);
    EXPECT_EQ(player->Record().invenItems.count(b), 0u);
    EXPECT_EQ(player->Record().userGold, gold + 4100);
    EXPECT_EQ(player->Record().userScrollInfo[1], swordScrolls + 2);
    // The result shows the reply's amounts (the preview said 4000 gold and 6 bow scrolls).
    EXPECT_EQ(fusion->result_anim_slots[0]->reward_amount->text, "4100");
    // Result slot 0 shows gold and the scroll types follow, so slot 2 is type 2. Type 3 came back
    // as zero and its slot stays hidden.
    EXPECT_EQ(fusion->result_anim_slots[2]->reward_amount->text, "x7");
    EXPECT_FALSE(fusion->result_anim_slots[3]->gameObject()->activeSelf());
    EXPECT_TRUE(page->disassemble_item_list.empty());
    StepSeconds(2.0f);
    EXPECT_TRUE(fusion->disassemble_result->activeSelf());
    fusion->Disassemble_Result_Close();
    // Closing the result has to lift the panel that blocks the title and bring the tab's list
    // back, or the player would be stuck.
    EXPECT_FALSE(fusion->block_title_panel->activeSelf());
    EXPECT_TRUE(fusion->smith_scroll_view[1]->activeSelf());
}

TEST_F(DisassembleTest, AReplyForAnItemWornMeanwhileRemovesNoneAndReadsTheBagAgain) {
    const int32_t a = AddItem(kSword, 0, 1);
    const int32_t b = AddItem(kBow, 0, 1);
    Enter();
    Touch(a);
    Touch(b);
    ReplyJson(kDisassemble, "OK",
              "\"accumulated_gold\":2000,\"accumulated_scroll_1\":2,\"accumulated_scroll_2\":2,"
              "\"accumulated_scroll_3\":0,\"accumulated_scroll_4\":0,\"accumulated_scroll_5\":0,"
              "\"accumulated_scroll_6\":0,\"accumulated_scroll_7\":0,\"accumulated_scroll_8\":0");
    page->TouchDisassembleButton();
    // Before the reply lands, one of the sent items is worn: removing it would leave its wearer holding
    // an item the bag no longer has.
    player->SetItemEquipped(b, true);
    Answer();
    EXPECT_EQ(player->Record().invenItems.count(a), 1u) << "all or none";
    EXPECT_EQ(player->Record().invenItems.count(b), 1u);
    // The OK reply no longer fits the local bag, so the page loads the items from the backend
    // again instead of removing some of them.
    EXPECT_EQ(Sent("/User/Item_Load"), 1);
}

TEST_F(DisassembleTest, RefusedOrUnreadableReplyChangesNothing) {
    // The shared tail holds all eight scroll fields and the closing brace, so the reply built with
    // it is well formed and fails on its negative gold alone.
    const std::string scrolls =
        ",\"accumulated_scroll_1\":2,\"accumulated_scroll_2\":0,\"accumulated_scroll_3\":0,\"accumulated_"
        "scroll_4\":0,"
        "\"accumulated_scroll_5\":0,\"accumulated_scroll_6\":0,\"accumulated_scroll_7\":0,\"accumulated_"
        "scroll_8\":0}";
    // In order: a refusal, a negative amount, an OK without the scroll fields, and a bare string
    // where an object is expected.
    const std::string replies[] = {"{\"msg\":\"NO\"}", "{\"msg\":\"OK\",\"accumulated_gold\":-5" + scrolls,
                                   "{\"msg\":\"OK\",\"accumulated_gold\":5}", "\"OK\""};
    for (const std::string& reply : replies) {
        SCOPED_TRACE(reply);
        player->ReplaceInvenItems({});
        const int32_t a = AddItem(kSword, 0, 1);
        Enter();
        Touch(a);
        // The raw body is set directly, since these replies do not share one shape.
        scripted->SetReply(kDisassemble, engine::ScriptedReply::Ok(reply));
        const int64_t gold = player->Record().userGold;
        page->TouchDisassembleButton();
        Answer();
        EXPECT_EQ(player->Record().invenItems.count(a), 1u);
        EXPECT_EQ(player->Record().userGold, gold);
        // The selection and its preview survive the failure, so the player can try again without
        // choosing anew.
        EXPECT_EQ(page->disassemble_item_list.size(), 1u);
        EXPECT_EQ(page->result_gold, 1000);
        EXPECT_EQ(ShownNotice(), Notice("Lobby_ServerError_Detail"));
        EXPECT_FALSE(fusion->block_title_panel->activeSelf());
        // An open notice would let the next pass succeed on this pass's message.
        CloseNotice();
        page->ExitFusionWindow();
    }
}

}  // namespace
}  // namespace items_test
