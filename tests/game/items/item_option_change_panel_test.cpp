// The option change: the ruby reroll of every option the grade holds, the scroll reroll of one chosen
// option, the checks before a request, the refusals, and the stats of a worn item following its options.
#include <climits>
#include <string>

#include "game/foundation/design_data/item_design_records.h"
#include "game/items/item_option_change_panel.h"
#include "tests/game/items/smithy_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tests/support/record_items.h"

namespace items_test {
namespace {

// Drives the option change panel from the smithy page against scripted server replies and compares
// the player record, the request bodies and the panel's widgets before and after. A test gives an
// item its options, opens the panel through the page, scripts a reply, calls ChangeItemOption and
// then Answer to deliver it. Argument 1 of ChangeItemOption takes the ruby path and 0 the scroll
// path. The reply has to be scripted before the call, and the record is expected to change after
// Answer.
constexpr const char* kRuby = "/User/Buy_Option_Reroll_Ruby_New";
constexpr const char* kScroll = "/User/Buy_Option_Reroll_New";
constexpr int32_t kSword = 1;
// Content options: 1 attack +2 % (slot 0), 4 and 5 percentage options of other slots, 7 a flat switch.
constexpr int32_t kAttack2 = 1;

// Adds the two ways into the panel, from a bag cell and from a worn slot, because the request
// names a different hero_index for each: "0" from the bag, "1" for the item worn in slot 0 below.
class OptionChangeTest : public SmithyTest {
protected:
    ItemOptionChangePanel* OpenPanel(int32_t index) {
        TouchBag(index);
        page->TouchItemOptionChangeButton();
        return page->itemOptionChangePanel.get();
    }
    ItemOptionChangePanel* OpenWorn(int32_t slot) {
        TouchEquip(slot);
        page->TouchItemOptionChangeButton();
        return page->itemOptionChangePanel.get();
    }
    // Returns the body of the latest request to the path, or an empty string when none was sent. A
    // search for a field in it then fails as an ordinary expectation instead of calling back() on
    // an empty list.
    std::string SentBody(const char* path) const {
        const auto sent = scripted->RequestsTo(path);
        return sent.empty() ? std::string() : sent.back().body;
    }
};

// The grade decides how many options are replaced: one at grade 1, two at grade 5, three at grade
// 6. The scripted reply names three new options each time, so the rows the grade does not hold
// must ignore theirs.
TEST_F(OptionChangeTest, RubyRerollReplacesTheOptionsOfTheGradeAndChargesOnlyOnConfirmation) {
    struct Case {
        int32_t grade;
        bool changes[3];
    };
    const Case cases[] = {{1, {true, false, false}}, {5, {true, true, false}}, {6, {true, true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        // The cases share one player and one page, so the bag is emptied first and the list
        // rebuilt after Open; otherwise the previous case's sword would still be held.
        player->ReplaceInvenItems({});
        const int32_t sword = AddItem(kSword, c.grade, 1);
        // An option index of 0 means the row is empty. Grade 1 starts as {1, 0, 0} and should end
        // as {4, 0, 0}; grade 5 goes from {1, 2, 0} to {4, 5, 0}, and grade 6 from {1, 2, 3} to
        // {4, 5, 6}.
        record_items::Edit(*player, sword, [&](InvenItem& edited) {
            edited.randomOption = {kAttack2, c.grade >= 2 ? 2 : 0, c.grade >= 6 ? 3 : 0};
        });
        PlayerInfoTestAccess::Edit(*player).userRuby = 150;
        Open();
        page->InitInvenPage();
        ItemOptionChangePanel* panel = OpenPanel(sword);
        ASSERT_NE(panel, nullptr);
        ReplyJson(kRuby, "OK",
                  "\"item_option_index_1\":4,\"item_option_index_2\":5,\"item_option_index_3\":6");
        panel->ChangeItemOption(1);
        // The block goes up as soon as the request leaves and lasts through the reveal, so the
        // player can neither press again nor escape the popup while the outcome is pending.
        EXPECT_TRUE(panel->blockPanel->activeSelf());
        EXPECT_FALSE(popups->canEscape);
        Answer();
        const std::array<int32_t, 3> expected = {c.changes[0] ? 4 : kAttack2,
                                                 c.changes[1] ? 5 : (c.grade >= 2 ? 2 : 0),
                                                 c.changes[2] ? 6 : (c.grade >= 6 ? 3 : 0)};
        EXPECT_EQ(player->Record().invenItems.at(sword).randomOption, expected);
        EXPECT_EQ(player->Record().userRuby, 50);
        // The record counts grades from 0 and the server from 1, so a grade 5 sword is sent as
        // "6".
        EXPECT_NE(SentBody(kRuby).find("\"item_grade\":\"" + std::to_string(c.grade + 1) + "\""),
                  std::string::npos);
        EXPECT_NE(SentBody(kRuby).find("\"hero_index\":\"0\""), std::string::npos);
        EXPECT_TRUE(panel->normalAfterSlotTexts[0]->gameObject()->activeSelf());
        // Missing options show the lock in the after column too.
        if (!c.changes[2]) {
            EXPECT_EQ(panel->normalAfterSlotImages[2]->sprite, panel->lockSprite);
        }
        // The reveal's end releases the block.
        StepSeconds(1.0f);
        EXPECT_FALSE(panel->blockPanel->activeSelf());
        EXPECT_TRUE(popups->canEscape);
        panel->TouchExitButton();
        page->ExitItemInfo();
        StepSeconds(0.5f);
    }
}

// One reroll costs 100 rubies, so 99 is the largest balance that must be stopped before a request.
// With 500 the local check passes and the outcome rests on the reply alone.
TEST_F(OptionChangeTest, RubyChecksAndRefusals) {
    const int32_t sword = AddItem(kSword, 1, 1);
    record_items::Edit(*player, sword, [&](InvenItem& edited) { edited.randomOption = {kAttack2, 0, 0}; });
    Open();
    ItemOptionChangePanel* panel = OpenPanel(sword);
    PlayerInfoTestAccess::Edit(*player).userRuby = 99;
    panel->ChangeItemOption(1);
    EXPECT_EQ(Sent(kRuby), 0);
    EXPECT_TRUE(popups->rubyLackPanel->gameObject()->activeSelf());
    popups->rubyLackPanel->FastClose();

    PlayerInfoTestAccess::Edit(*player).userRuby = 500;
    struct Case {
        const char* name;
        std::string reply;
        bool rubyPanel;
    };
    // The last case says OK but names option 999. The index has to be looked up before anything is
    // written, since neither the option nor the 500 rubies may change.
    const Case cases[] = {
        {"NEED", "{\"msg\":\"NEED\"}", true},
        {"NO", "{\"msg\":\"NO\"}", false},
        {"ERROR", "{\"msg\":\"ERROR\"}", false},
        {"an option the tables do not know",
         "{\"msg\":\"OK\",\"item_option_index_1\":999,\"item_option_index_2\":0,\"item_option_index_3\":0}",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scripted->SetReply(kRuby, engine::ScriptedReply::Ok(c.reply));
        panel->ChangeItemOption(1);
        Answer();
        EXPECT_EQ(player->Record().invenItems.at(sword).randomOption[0], kAttack2);
        EXPECT_EQ(player->Record().userRuby, 500);
        // No time is stepped here, unlike after a success: a refusal has no reveal to wait for, so
        // the block must be released while the reply is handled.
        EXPECT_FALSE(panel->blockPanel->activeSelf());
        EXPECT_TRUE(popups->canEscape);
        EXPECT_EQ(popups->rubyLackPanel->gameObject()->activeSelf(), c.rubyPanel);
        // Closes the panel that NEED opened, so the next case's check of it starts from the closed
        // state.
        popups->rubyLackPanel->FastClose();
    }
}

// Walks one panel through the scroll path in order: no choice, a refused choice, a valid one, the
// reroll, and a second try with the single scroll spent.
TEST_F(OptionChangeTest, ScrollRerollChangesTheChosenOptionOnly) {
    const int32_t sword = AddItem(kSword, 2, 1);
    record_items::Edit(*player, sword, [&](InvenItem& edited) { edited.randomOption = {kAttack2, 2, 0}; });
    player->SetScrollCount(12, 1);
    Open();
    ItemOptionChangePanel* panel = OpenPanel(sword);
    panel->InitSpecialChangePanel();
    // Without a choice: the warning, nothing sent.
    panel->ChangeItemOption(0);
    EXPECT_EQ(ShownNotice(), Notice("Lobby_ItemOptionChange_Warning"));
    CloseNotice();
    EXPECT_EQ(Sent(kScroll), 0);
    // A row without an option cannot be chosen.
    panel->TouchSpecialSlot(2);
    // Row 2 holds option 0, so the touch is ignored and selectedOrder keeps -1, its value for no
    // choice.
    EXPECT_EQ(panel->selectedOrder, -1);
    panel->TouchSpecialSlot(1);
    EXPECT_EQ(panel->selectedOrder, 1);
    EXPECT_TRUE(panel->checkMarks[1]->activeSelf());
    EXPECT_FALSE(panel->checkMarks[0]->activeSelf());

    ReplyJson(kScroll, "OK", "\"item_option_index\":6");
    panel->ChangeItemOption(0);
    Answer();
    // selectedOrder counts from 0 and the request from 1, so row 1 goes out as "2". The reply
    // carries a single index, 6, which replaces that row and leaves its neighbours as they were.
    EXPECT_NE(SentBody(kScroll).find("\"item_option_order\":\"2\""), std::string::npos);
    EXPECT_EQ(player->Record().invenItems.at(sword).randomOption, (std::array<int32_t, 3>{kAttack2, 6, 0}));
    EXPECT_EQ(player->Record().userScrollInfo[12], 0);
    EXPECT_TRUE(panel->specialCheckButton->activeSelf());
    EXPECT_FALSE(panel->specialButton->activeSelf());
    panel->TouchSpecialCheckButton();
    EXPECT_EQ(panel->selectedOrder, 1);  // the choice survives a reroll
    // After the check button, the before column must already show the rerolled option, since that
    // is what another reroll would start from.
    EXPECT_EQ(panel->specialBeforeSlotText->text, panel->specialSlotTexts[1]->text);

    // No scroll left: the notice, nothing sent.
    panel->ChangeItemOption(0);
    EXPECT_EQ(ShownNotice(), Notice("Lobby_OptionScroll_Lack_Detail"));
    // The count is still the one request from the successful reroll, so the second press stopped
    // at the scroll check.
    EXPECT_EQ(Sent(kScroll), 1);
}

TEST_F(OptionChangeTest, WornItemsStatsFollowTheNewOption) {
    const int32_t sword = AddItem(kSword, 1, 1);
    record_items::Edit(*player, sword, [&](InvenItem& edited) { edited.randomOption = {kAttack2, 0, 0}; });
    data->heroInfo[0].heroWeapon = 1;
    Wear(0, sword);
    player->SetItemEquipped(sword, true);
    PlayerInfoTestAccess::Edit(*player).userRuby = 100;
    Open();
    const ItemRandomOptionInfo& oldOption = data->itemRandomOptionInfo.at(kAttack2);
    const ItemRandomOptionInfo& newOption = data->itemRandomOptionInfo.at(4);
    // Taken after Open and before the reroll, so the comparisons below measure the change made by
    // the reroll alone.
    const int32_t oldSlotBefore =
        player->Record().statusInfo[static_cast<size_t>(oldOption.itemOptionStatusType)].statusItemP;
    const int32_t newSlotBefore =
        player->Record().statusInfo[static_cast<size_t>(newOption.itemOptionStatusType)].statusItemP;
    ItemOptionChangePanel* panel = OpenWorn(0);
    ReplyJson(kRuby, "OK", "\"item_option_index_1\":4,\"item_option_index_2\":0,\"item_option_index_3\":0");
    panel->ChangeItemOption(1);
    Answer();
    EXPECT_NE(SentBody(kRuby).find("\"hero_index\":\"1\""), std::string::npos);
    // The two options must feed different status slots. In a shared slot the loss of the old value
    // and the gain of the new one would add up, and neither expectation below could hold.
    ASSERT_NE(oldOption.itemOptionStatusType, newOption.itemOptionStatusType);
    EXPECT_EQ(player->Record().statusInfo[static_cast<size_t>(oldOption.itemOptionStatusType)].statusItemP,
              oldSlotBefore - oldOption.itemOptionValue);
    EXPECT_EQ(player->Record().statusInfo[static_cast<size_t>(newOption.itemOptionStatusType)].statusItemP,
              newSlotBefore + newOption.itemOptionValue);
}

TEST_F(OptionChangeTest, MaintenanceSwitchKeepsThePanelClosed) {
    const int32_t sword = AddItem(kSword, 1, 1);
    service->serverFlags_2.assign(31, false);
    // The list is sized to 31 entries first so that index 23, the switch for this panel, exists
    // and is the one flag set.
    service->serverFlags_2[23] = true;
    Open();
    TouchBag(sword);
    page->TouchItemOptionChangeButton();
    EXPECT_EQ(ShownNotice(), Notice("Lobby_Chapter_Maintainance"));
    EXPECT_FALSE(page->itemOptionChangePanelParent->gameObject()->activeSelf());
}

// GetOptionName is static and needs no fixture. A positive value is written with a percent sign,
// zero leaves the bare name, and a negative value is written as its magnitude without the sign or
// percent.
TEST(OptionNameTest, ValueSignChoosesTheForm) {
    struct Case {
        int32_t value;
        const char* text;
    };
    // The magnitude of INT32_MIN is 2147483648, one more than an int32_t can hold, so the negation
    // has to be done in a wider type for the last row to come out right.
    const Case cases[] = {{12, "Attack 12%"},
                          {1, "Attack 1%"},
                          {0, "Attack"},
                          {-3, "Attack 3"},
                          {INT32_MIN, "Attack 2147483648"}};
    for (const Case& c : cases) {
        ItemRandomOptionInfo info;
        info.itemOptionName = "Attack";
        info.itemOptionValue = c.value;
        EXPECT_EQ(ItemOptionChangePanel::GetOptionName(info), c.text) << c.value;
    }
}

}  // namespace
}  // namespace items_test
