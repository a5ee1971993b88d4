// The clear-ticket sweep panel against a scripted backend: the ready view of each kind of stage, the
// local refusals, every reply code, and reward views that show what the backend credited.
#include "game/lobby/chapter_clear_ticket_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "content/templates/templates.h"
#include "game/backend_api/records/callback_clear_ticket.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/lobby/chapter_clear_ticket_item.h"
#include "tests/game/lobby/lobby_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace lobby_test {
namespace {

// Drives the sweep panel from opening to reward view, with JSON replies standing in for the
// backend. The fixture fills one chapter stage, one adventure stage and the player's record, and
// tests open the panel through the chapter manager, which fills the ready view or refuses.
// Touching the use button either refuses locally or sends a request, and Settle lets the answer
// arrive before the reward view and the record are read. Panel, popups and player live through a
// whole test, so tables reset what an earlier row may have left behind.
engine::ScriptedReply Json(const std::string& body) {
    return engine::ScriptedReply::Ok(body);
}

class ClearTicketTest : public LobbyTest {
protected:
    // Templates are registered before BuildLobby, and the chapter manager can be fetched only once
    // the lobby exists. The scroll, ticket and progress values set here are the starting point
    // that the expected totals in the tests build on.
    ClearTicketTest() {
        content::templates::RegisterLobbyTemplates();
        BuildLobby();
        chapters = lobby->chapterSelectManager.get();
        StageMonsterInfo stage;
        stage.monster_gold = 10;
        stage.monster_exp = 5;
        stage.boss_gold = 500;
        stage.boss_exp = 200;
        stage.scroll_type_1 = 1;
        stage.scroll_type_2 = 4;
        stage.scroll_amount = 2;
        stage.scroll_drop = 10;
        stage.item_drop = 25;
        // The key is 5 * chapter + stage, both counted from 0, so this is the stage that
        // OpenChapter(d, 1, 2) shows.
        data->stageInfo[5 * 1 + 2] = stage;
        EventStageEnemyInfo event;
        event.enemyGold = 10;
        event.enemyExp = 5;
        event.bossGold = 500;
        event.bossExp = 200;
        event.dropMin = 1;
        event.dropMax = 3;
        // Key 4 is the stage number that the tests pass to OpenClearTicket_Evnet.
        data->eventStageEnemyInfo[4] = event;
        // Starting from zero scrolls lets a test read a credited amount straight from
        // userScrollInfo.
        player->FillScrolls(std::vector<int32_t>(13, 0));
        PlayerInfoTestAccess::Edit(*player).clear_ticket = 3;
        // Progress holds the chapter in the hundreds and 20 per stage below that: 247 / 100 = 2
        // and 47 / 20 = 2. Normal and hell get the same value, so either difficulty can open
        // chapter 1.
        PlayerInfoTestAccess::Edit(*player).chapter_clear = 247;
        PlayerInfoTestAccess::Edit(*player).hell_clear = 247;
        StepFrames(1);
    }
    // Asks the manager anew each time, because the panel can still be null before a first
    // successful opening. Code that may run that early has to test the result.
    Chapter_Clear_Ticket_Manager* Sweep() { return chapters->ClearTicketManager(); }
    // Open_Clear_Ticket takes no arguments and works from the three selection fields, so they have
    // to be set first.
    void OpenChapter(int32_t difficulty, int32_t chapter, int32_t stage) {
        chapters->selectedChapterDifficulty = difficulty;
        chapters->selectedChapterIdx = chapter;
        chapters->selectedStageIdx = stage;
        chapters->Open_Clear_Ticket();
    }

    Chapter_Select_Manager* chapters = nullptr;
};

TEST_F(ClearTicketTest, HellReadyViewShowsTwiceTheNormalRewards) {
    OpenChapter(0, 1, 2);
    Chapter_Clear_Ticket_Manager* sweep = Sweep();
    ASSERT_NE(sweep, nullptr);
    EXPECT_TRUE(sweep->readyShown);
    EXPECT_TRUE(sweep->isChapter);
    // Gold and experience fit 100 monsters plus the boss: 100 * 10 + 500 = 1,500 and 100 * 5 + 200
    // = 700. The scrolls fit 10% of 100 drops at 2 apiece, which is 20.
    EXPECT_EQ(sweep->ready_gold, "1,500");
    EXPECT_EQ(sweep->ready_exp, "700");
    EXPECT_EQ(sweep->ready_scroll, "x20");
    EXPECT_EQ(sweep->ready_item, "2 ~ 3");
    EXPECT_EQ(sweep->energyText, "x5");
    EXPECT_FALSE(sweep->readyPowerStoneRow);
    // Difficulty 1 opens the same stage on the same panel object, so the old pointer stays in use.
    // Gold, experience and scrolls double: 3,000, 1,400 and 40.
    OpenChapter(1, 1, 2);
    EXPECT_EQ(sweep->ready_gold, "3,000");
    EXPECT_EQ(sweep->ready_exp, "1,400");
    EXPECT_EQ(sweep->ready_scroll, "x40");
}

TEST_F(ClearTicketTest, OnlyAClearedStageCanBeSwept) {
    // 247: chapter 2 stage 2 is the furthest stage reached, not cleared.
    struct Case {
        int32_t chapter, stage;
        bool opens;
    };
    // The refused stages come first: the furthest stage itself, a later stage of that chapter, and
    // a later chapter. The last two rows are a stage just before the furthest one and the end of
    // an earlier chapter.
    for (const Case c :
         {Case{2, 2, false}, Case{2, 3, false}, Case{3, 0, false}, Case{2, 1, true}, Case{0, 4, true}}) {
        SCOPED_TRACE(std::to_string(c.chapter) + "-" + std::to_string(c.stage));
        popups->notice_panel->gameObject()->SetActive(false);
        // The flag is lowered by hand so that a view left open by an earlier row can't pass for a
        // new opening.
        if (Sweep()) Sweep()->readyShown = false;
        OpenChapter(0, c.chapter, c.stage);
        EXPECT_EQ(NoticeShown(), c.opens ? std::string() : Text("Clear_Ticket_No_Stage"));
        // The null test comes first, since the panel may not exist while only refusals have
        // happened.
        EXPECT_EQ(Sweep() && Sweep()->readyShown, c.opens);
    }
}

TEST_F(ClearTicketTest, TokenRowCountsWhatIsLeftOfTheDay) {
    struct Case {
        int32_t type;  // 0: chapter stage; 1 to 3 the adventure kinds
        int32_t daily;
        const char* shown;  // "" hidden
    };
    // The row shows the smaller of the sweep's own amount and 100 minus the day's count. The
    // amounts are 10 for a chapter, 15 for type 1 and 20 for type 3. At 95 a chapter has 5 left,
    // at 86 type 1 has 14 left, and at 100 nothing is left and the row hides.
    const Case cases[] = {{0, 90, "x10"}, {0, 95, "x5"}, {0, 100, ""},   {1, 85, "x15"},
                          {1, 86, "x14"}, {2, 99, "x1"}, {3, 80, "x20"}, {3, 81, "x19"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.daily));
        PlayerInfoTestAccess::Edit(*player).special_token_daily = c.daily;
        if (c.type == 0) {
            OpenChapter(0, 1, 2);
        } else {
            chapters->OpenClearTicket_Evnet(c.type, 4);
        }
        EXPECT_EQ(Sweep()->readyTokenRow, *c.shown != '\0');
        if (*c.shown) {
            EXPECT_EQ(Sweep()->ready_token, c.shown);
        }
    }
    // The switch hides the row whatever the count.
    service->serverFlags[26] = true;
    // With a count of 0 a chapter would offer its full 10 tokens, so the hidden row can come only
    // from the switch.
    PlayerInfoTestAccess::Edit(*player).special_token_daily = 0;
    OpenChapter(0, 1, 2);
    EXPECT_FALSE(Sweep()->readyTokenRow);
}

TEST_F(ClearTicketTest, ChapterSweepShowsTheCreditedRewardsAndTopsTheDailyTokens) {
    // The reply below names no token amount. The count of 95 leaves 5 of the chapter's 10, so the
    // total goes from 7 to 12 and the day's count from 95 to 100.
    PlayerInfoTestAccess::Edit(*player).special_token = 7;
    PlayerInfoTestAccess::Edit(*player).special_token_daily = 95;
    scripted->SetReply("/User/Game_Clear_Ticket_Renewal",
                       Json(R"({"msg":"OK","reward_gold":1500,"reward_exp":700,"scroll_amount_hero":6,)"
                            R"("scroll_amount_1":9,"scroll_amount_2":5,"energy":15})"));
    OpenChapter(0, 1, 2);
    Sweep()->TouchUseButton();
    // The ready view closes in the touch itself, before the answer has been processed.
    EXPECT_FALSE(Sweep()->readyShown);
    Settle();
    ASSERT_EQ(scripted->CountTo("/User/Game_Clear_Ticket_Renewal"), 1);
    // The request counts chapter and stage from 1, so chapter 1, stage 2 goes out as 2 and 3. The
    // reward view's chapter text is counted from 1 as well.
    EXPECT_EQ(scripted->RequestsTo("/User/Game_Clear_Ticket_Renewal")[0].body,
              R"({"user_index":"77","mode":"False","chapter":"2","stage":"3"})");
    Chapter_Clear_Ticket_Manager* sweep = Sweep();
    EXPECT_TRUE(sweep->rewardShown);
    EXPECT_EQ(sweep->reward_chapter, "2");
    EXPECT_EQ(sweep->reward_gold, "1,500");
    // Slot 0 holds the hero scrolls. Slots 1 and 2 pair the reply's two amounts with the stage's
    // scroll types 1 and 4, which also choose the sprites and the entries credited in
    // userScrollInfo.
    EXPECT_EQ(sweep->rewardScrollSlots[0].text, "x6");
    EXPECT_EQ(sweep->rewardScrollSlots[1].text, "x9");
    EXPECT_EQ(sweep->rewardScrollSlots[1].sprite, 1);
    EXPECT_EQ(sweep->rewardScrollSlots[2].sprite, 4);
    EXPECT_FALSE(sweep->rewardScrollSlots[3].shown);
    EXPECT_EQ(sweep->reward_token, "x5");
    EXPECT_EQ(player->Record().special_token, 12);
    EXPECT_EQ(player->Record().special_token_daily, 100);
    // The reply carries no ticket count, yet the fixture's 3 tickets drop to 2 once the answer is
    // OK.
    EXPECT_EQ(player->Record().clear_ticket, 2);
    EXPECT_EQ(player->Record().userScrollInfo[4], 5);
    // The day's tokens are all taken: the next ready view hides the row.
    OpenChapter(0, 1, 2);
    EXPECT_FALSE(sweep->readyTokenRow);
}

TEST_F(ClearTicketTest, RefusalsAndReplyCodes) {
    struct Case {
        const char* what;
        int32_t type;  // 0 chapter, 1 gold, 3 elite
        int32_t energy, tickets;
        const char* reply;  // nullptr: refused before any request
        const char* notice;
        bool energyPanel;
    };
    // A chapter sweep costs 5 energy and an adventure sweep 10, so 4 and 9 are the highest values
    // that still refuse. Lack of energy opens the energy panel without a notice, while the other
    // failures show a notice and leave that panel shut.
    const Case cases[] = {
        {"chapter without energy", 0, 4, 3, nullptr, "", true},
        {"chapter without ticket", 0, 20, 0, nullptr, "Clear_Ticket_No", false},
        {"adventure needs ten energy", 1, 9, 3, nullptr, "", true},
        {"backend: no ticket", 0, 20, 3, "NO", "Clear_Ticket_No", false},
        {"backend: energy", 0, 20, 3, "NEED", "", true},
        {"backend: stage not cleared", 0, 20, 3, "CHAP", "Clear_Ticket_No_Stage", false},
        {"backend: adventure level over", 3, 20, 3, "OVER", "Clear_Ticket_EventMode_Error", false},
        {"backend: failure", 1, 20, 3, "ERROR", "Lobby_ServerError_Detail", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptying the log lets CountTo count this row's requests alone, because several rows use
        // the same path.
        scripted->ClearLog();
        popups->notice_panel->gameObject()->SetActive(false);
        popups->shop->energyBarTouches = 0;
        PlayerInfoTestAccess::Edit(*player).userEnergy = c.energy;
        PlayerInfoTestAccess::Edit(*player).clear_ticket = c.tickets;
        // The last branch takes whatever is neither 0 nor 1. A row of type 2 would need its own
        // path added here.
        const char* path = c.type == 0   ? "/User/Game_Clear_Ticket_Renewal"
                           : c.type == 1 ? "/User/Game_Clear_Ticket_Event_Gold"
                                         : "/User/Game_Clear_Ticket_Event_Elite";
        // Rows refused locally script no reply, and the count of 0 below proves that nothing was
        // sent.
        if (c.reply) scripted->SetReply(path, Json(std::string(R"({"msg":")") + c.reply + R"("})"));
        if (c.type == 0) {
            OpenChapter(0, 1, 2);
        } else {
            chapters->OpenClearTicket_Evnet(c.type, 4);
        }
        Sweep()->TouchUseButton();
        Settle();
        EXPECT_EQ(scripted->CountTo(path), c.reply ? 1 : 0);
        EXPECT_EQ(NoticeShown(), *c.notice ? Text(c.notice) : std::string());
        EXPECT_EQ(EnergyPanelOpened(), c.energyPanel);
        // The ready view closes on a refusal too, and no reward view replaces it.
        EXPECT_FALSE(Sweep()->readyShown);
        EXPECT_FALSE(Sweep()->rewardShown);
        // A ticket is spent on success only, so the count has to match the row's starting value.
        EXPECT_EQ(player->Record().clear_ticket, c.tickets);
    }
}

TEST_F(ClearTicketTest, UpgradeSweepShowsTheBackendsScrollsNotItsOwnRoll) {
    PlayerInfoTestAccess::Edit(*player).special_token_daily = 0;
    // The position of a name in this list is its scroll index, starting at 1: sword is 1 and ring
    // is 5. Types with 0 get no slot, so the two non-zero amounts fill slots 0 and 1.
    scripted->SetReply("/User/Game_Clear_Ticket_Event_Upgrade",
                       Json(R"({"msg":"OK","reward_gold":2800,"reward_exp":1250,"energy":10,)"
                            R"("result_scroll_sword":8,"result_scroll_bow":0,"result_scroll_magic":0,)"
                            R"("result_scroll_armor":0,"result_scroll_ring":8,"result_scroll_bracelet":0,)"
                            R"("result_scroll_earring":0,"result_scroll_necklace":0})"));
    chapters->OpenClearTicket_Evnet(2, 4);
    Chapter_Clear_Ticket_Manager* sweep = Sweep();
    EXPECT_EQ(sweep->ready_scroll, "x16");
    EXPECT_EQ(sweep->energyText, "x10");
    sweep->TouchUseButton();
    Settle();
    ASSERT_EQ(scripted->CountTo("/User/Game_Clear_Ticket_Event_Upgrade"), 1);
    EXPECT_TRUE(sweep->rewardShown);
    // An adventure sweep has no chapter to name, so the text stays empty.
    EXPECT_EQ(sweep->reward_chapter, "");
    EXPECT_EQ(sweep->reward_gold, "2,800");
    // Two item types drawn: two slots, in type order, whatever the request carried.
    EXPECT_TRUE(sweep->rewardScrollSlots[0].shown);
    EXPECT_EQ(sweep->rewardScrollSlots[0].text, "x8");
    EXPECT_EQ(sweep->rewardScrollSlots[0].sprite, 1);
    EXPECT_EQ(sweep->rewardScrollSlots[1].sprite, 5);
    EXPECT_FALSE(sweep->rewardScrollSlots[2].shown);
    EXPECT_EQ(player->Record().userScrollInfo[1], 8);
    EXPECT_EQ(player->Record().userScrollInfo[5], 8);
    // Adding up all eight types would expose scrolls credited to a type the reply left at 0: 8 + 8
    // must stay 16.
    int32_t credited = 0;
    for (int32_t k = 1; k <= 8; ++k) credited += player->Record().userScrollInfo[static_cast<size_t>(k)];
    EXPECT_EQ(credited, 16);
    // Nothing was taken that day, so type 2 pays its full 15.
    EXPECT_EQ(sweep->reward_token, "x15");
    EXPECT_EQ(player->Record().special_token_daily, 15);
}

TEST_F(ClearTicketTest, ViewRowsFollowWhatTheyShowAndItemRowsShowThePaidItems) {
    OpenChapter(0, 1, 2);
    Chapter_Clear_Ticket_Manager* sweep = Sweep();
    ASSERT_NE(sweep, nullptr);
    ASSERT_TRUE(sweep->ready_scroll_obj);
    EXPECT_TRUE(sweep->ready_scroll_obj->activeSelf());
    EXPECT_TRUE(sweep->ready_item_obj->activeSelf());
    EXPECT_TRUE(sweep->ready_token_obj->activeSelf());
    EXPECT_FALSE(sweep->ready_powerStone_obj->activeSelf());
    // The kinds reuse one panel, so each opening has to switch off rows the previous kind showed.
    // Type 3 swaps the scroll row for power stones, and type 1 drops the item row.
    chapters->OpenClearTicket_Evnet(3, 4);
    EXPECT_FALSE(sweep->ready_scroll_obj->activeSelf());
    EXPECT_TRUE(sweep->ready_item_obj->activeSelf());
    EXPECT_TRUE(sweep->ready_powerStone_obj->activeSelf());
    chapters->OpenClearTicket_Evnet(1, 4);
    EXPECT_FALSE(sweep->ready_item_obj->activeSelf());

    // Three rows are the least that can show two paid items and still leave one to check as
    // hidden.
    ASSERT_GE(sweep->reward_items.size(), 3u);
    // The record is built by hand and passed straight to the view, so no request or scripted reply
    // is involved.
    Callback_Clear_Ticket record;
    record.reward_item_index = std::vector<int32_t>{1, 7};
    sweep->Clear_Ticket_Show_Reward(record);
    EXPECT_TRUE(sweep->reward_token_obj->activeSelf());
    const int32_t shown[] = {1, 7};
    for (size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const Chapter_Clear_Ticket_Item* row = sweep->reward_items[k].get();
        // The lookup uses at(), so both item indices have to exist in the loaded item table.
        const ItemInfo& item = data->itemInfo.at(shown[k]);
        EXPECT_TRUE(row->gameObject()->activeSelf());
        EXPECT_EQ(row->item_name->text, item.itemName);
        // The icon is looked up by item index in atlas 2, the emblem by item type in atlas 4.
        EXPECT_EQ(row->item_image->sprite, AtlasManager::Find(2, shown[k]));
        EXPECT_EQ(row->item_emblem->sprite, AtlasManager::Find(4, item.itemType));
    }
    for (size_t k = 2; k < sweep->reward_items.size(); ++k)
        EXPECT_FALSE(sweep->reward_items[k]->gameObject()->activeSelf()) << k;
    // A sweep that paid no items hides every row; the day's tokens taken hide the token row.
    PlayerInfoTestAccess::Edit(*player).special_token_daily = 100;
    // The default record lists no items, so this call has to hide the two rows that the previous
    // one switched on.
    sweep->Clear_Ticket_Show_Reward(Callback_Clear_Ticket{});
    for (const auto& row : sweep->reward_items) EXPECT_FALSE(row->gameObject()->activeSelf());
    EXPECT_FALSE(sweep->reward_token_obj->activeSelf());
}

TEST_F(ClearTicketTest, ItemRowOfAnUnknownItemShowsNothing) {
    auto* row = engine::GameObject::Create("Row")->AddComponent<Chapter_Clear_Ticket_Item>();
    row->item_name = engine::GameObject::Create("Name")->AddComponent<engine::Text>();
    row->item_image = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
    // Old text is put in first, so the empty name below proves that the call cleared it. The
    // emblem is left unset, which means the call also has to cope without one.
    row->item_name->text = "old";
    row->Set_Reward_Item(999999);
    EXPECT_EQ(row->item_name->text, "");
    EXPECT_EQ(row->item_image->sprite, nullptr);
}

}  // namespace
}  // namespace lobby_test
