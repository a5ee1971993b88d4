// The event screens as the hub and the lobby make them from their templates, on a scripted transport:
// the hub makes a category's panel once, the bingo shows what the backend opened, the roulette refuses
// without tokens and gives its button back after a failed request, the draw lays its board out from the
// season's seed and the carriage asks its stock once.
#include <string>

#include "content/scenes/event_panels.h"
#include "content/scenes/scene_parts.h"
#include "game/events/event_bingo_manager.h"
#include "game/events/event_draw_manager.h"
#include "game/events/event_manager.h"
#include "game/events/event_special_manager.h"
#include "game/events/golden_carriage_manager.h"
#include "game/lobby_core/remain_time.h"
#include "tests/game/events/modes_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace modes_test {
namespace {

constexpr const char* kBingoLoad = "/Event/Bingo_Load";
constexpr const char* kBingoReward = "/Event/Bingo_Reward";
constexpr const char* kDrawLoad = "/Event/Draw_Load";
constexpr const char* kDrawReward = "/Event/Draw_Reward";
constexpr const char* kRoulette = "/Event/Special_Roulette";
constexpr const char* kCarriageLoad = "/User/Golden_Carriage_Load";

// Builds a whole load reply in which only the opened cells and the tokens vary. The cells travel
// as one decimal number, one bit for each cell.
std::string BingoState(int64_t bits, int32_t tokens) {
    return R"({"msg":"OK","bingo_token":)" + std::to_string(tokens) +
           R"(,"bingo_total":0,"bingo_row_cnt":0,"mission_1":false,"mission_2":false,"mission_3":false,)"
           R"("mission_ad":false,"reward_bit":)" +
           std::to_string(bits) + R"(,"reward_1":false,"reward_2":false,"reward_3":false,"random_seed":0})";
}

// Sets bit c for cell c, so cells 0 and 7 give 1 + 128 = 129. The 64-bit one is needed because
// cell 35 lies beyond a 32-bit integer.
int64_t Cells(std::initializer_list<int32_t> cells) {
    int64_t bits = 0;
    for (int32_t c : cells) bits |= int64_t{1} << c;
    return bits;
}

class EventPanelsTest : public ModesTest {
protected:
    // Gives each test running seasons and an empty purse. A test that needs another season, end
    // date or flag changes it before BuildHub, so that the hub is built from the new values.
    EventPanelsTest() {
        service->event_draw_season = 17;
        service->event_special_season = 3;
        // End dates are relative to the server's present time, so the events are open whenever the
        // tests run.
        service->event_draw_end_date = ServerFunctionAccount::ServerNow().AddDays(5);
        service->event_special_end_date = ServerFunctionAccount::ServerNow().AddDays(5);
        service->golden_carriage_end_date = ServerFunctionAccount::ServerNow().AddDays(5);
        player->FillScrolls(std::vector<int32_t>(13, 0));
        PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo.assign(30, 0);
        PlayerInfoTestAccess::Edit(*player).userDailyMissionInfo.assign(15, 0);
        PlayerInfoTestAccess::Edit(*player).special_shop_flags.assign(31, false);
    }

    // Canvas, services and event templates come first, then the lobby and the hub that is built on
    // them.
    void BuildHub() {
        canvas = content::scenes::MakeCanvas("Canvas");
        engine::Transform* ui = canvas->transform();
        popups = content::scenes::AddSceneServices(ui, false);
        content::scenes::RegisterEventTemplates();
        {
            // The carriage parent is assigned and the hub built while this scope is open; it
            // closes before the first frame is stepped.
            engine::Engine::BuildScope scope;
            lobby = engine::GameObject::Create("LobbyManager")->AddComponent<LobbyManager>();
            lobby->gold_carriage_parent = content::scenes::MakePopup("Golden Carriage Parent", ui);
            hub = content::scenes::BuildEventHub(ui, *lobby);
        }
        StepFrames(1);
    }

    // Null until BuildHub has run.
    Event_Manager* hub = nullptr;
};

TEST_F(EventPanelsTest, HubMakesTheBingoOnceAndOpensItOnEveryVisit) {
    BuildHub();
    // Category 2 is shared by the bingo and the draw. With is_draw false it opens the bingo; the
    // draw test below sets a server flag to get the other one.
    ASSERT_FALSE(hub->is_draw);
    Reply(kBingoLoad, BingoState(0, 0));
    hub->Open_Event_Panel(2);
    Settle();
    Event_Bingo_Manager* bingo = hub->bingo_manager.get();
    ASSERT_NE(bingo, nullptr);
    // Opening category 2 clears its own lobby highlight and leaves the special event's highlight
    // on.
    EXPECT_FALSE(player->Record().lobby_highlight_event_draw);
    EXPECT_TRUE(player->Record().lobby_highlight_event_special);
    hub->Open_Event_Panel(2);
    Settle();
    // The second visit must find the same object and use the state already loaded, so the request
    // count stays at one.
    EXPECT_EQ(hub->bingo_manager.get(), bingo);
    EXPECT_EQ(Sent(kBingoLoad), 1);
    EXPECT_TRUE(hub->event_popup->gameObject()->activeSelf());
}

// Under an hour each label repeats on its own: the draw's ending hides its label only, and the special
// event's tick reads the minutes left.
TEST_F(EventPanelsTest, EachRemainingTimeLabelTicksOnItsOwn) {
    // The half minutes keep the checks away from a boundary: 30.5 reads as 30 whole minutes even
    // if a little time passes while the hub is built.
    service->event_special_end_date = ServerFunctionAccount::ServerNow().AddMinutes(30.5);
    service->event_draw_end_date = ServerFunctionAccount::ServerNow().AddMinutes(2.5);
    BuildHub();
    ASSERT_TRUE(hub->remain_time_special->gameObject()->activeSelf());
    ASSERT_TRUE(hub->remain_time_draw->gameObject()->activeSelf());
    EXPECT_EQ(hub->remain_time_special->text, remain_time::Label(hub->Remain_Span));
    EXPECT_EQ(hub->Remain_Span.Minutes(), 30);
    // Three minutes take the draw from 2.5 minutes left to half a minute past its end, and the
    // special event from 30.5 to 27.5, which reads as 27.
    world().clock().AdvanceSeconds(180.0);
    // The ticks are called by hand, one at a time, so each label's change can be tied to its own
    // tick.
    hub->Event_Remain_Repeat2();
    EXPECT_FALSE(hub->remain_time_draw->gameObject()->activeSelf());
    EXPECT_TRUE(hub->remain_time_special->gameObject()->activeSelf());
    hub->Event_Remain_Repeat();
    EXPECT_EQ(hub->Remain_Span.Minutes(), 27);
    // Comparing with a label made from the current Remain_Span shows that the text was rewritten
    // together with the span.
    EXPECT_EQ(hub->remain_time_special->text, remain_time::Label(hub->Remain_Span));
    EXPECT_TRUE(hub->remain_time_special->gameObject()->activeSelf());
    // The mystic cube's tick touches its own label only.
    hub->Event_Remain_Repeat3();
    EXPECT_TRUE(hub->remain_time_special->gameObject()->activeSelf());
}

TEST_F(EventPanelsTest, BingoShowsALineCompleteAtLoadingWithoutAnimation) {
    BuildHub();
    // Steps of 7 from 0 to 35 run down the diagonal of a board six cells wide. Slider 12 belongs
    // to that line, and slider 0 must stay hidden because its line is not complete.
    Reply(kBingoLoad, BingoState(Cells({0, 7, 14, 21, 28, 35}), 0));
    hub->Open_Event_Panel(2);
    Settle();
    const Event_Bingo_Manager* bingo = hub->bingo_manager.get();
    ASSERT_NE(bingo, nullptr);
    ASSERT_TRUE(bingo->clearLineSlider[12]->gameObject()->activeSelf());
    // The slider is already full with no animation time stepped, unlike the line completed by a
    // draw in the next test.
    EXPECT_EQ(bingo->clearLineSlider[12]->value(), bingo->clearLineSlider[12]->maxValue());
    EXPECT_FALSE(bingo->clearLineSlider[0]->gameObject()->activeSelf());
}

TEST_F(EventPanelsTest, BingoOpensTheCellTheBackendNamesAndPaysItsLine) {
    BuildHub();
    // Five of the diagonal's six cells are open and there is one token, so a single draw of cell
    // 35 completes the line.
    Reply(kBingoLoad, BingoState(Cells({0, 7, 14, 21, 28}), 1));
    hub->Open_Event_Panel(2);
    Settle();
    Event_Bingo_Manager* bingo = hub->bingo_manager.get();
    ASSERT_NE(bingo, nullptr);
    const int64_t ruby = player->Record().userRuby;
    const int64_t gold = player->Record().userGold;
    // The backend chooses the cell. The client opens bingo_index 35 and takes the number of new
    // lines from new_bingo_cnt.
    Reply(kBingoReward, R"({"msg":"NEW","new_bingo_cnt":1,"hero_index":0,"bingo_index":35})");
    bingo->ClickBingoButton();
    Settle();
    // The reply has arrived but the opening still plays, so the results are checked only after
    // seven more seconds.
    EXPECT_TRUE(bingo->Opening());
    StepSeconds(7.0f);
    EXPECT_FALSE(bingo->Opening());
    EXPECT_TRUE(bingo->slotRewardUse[35]);
    EXPECT_TRUE(bingo->clearLineSlider[12]->gameObject()->activeSelf());
    // The credit is checked as a difference from the balances copied before the draw.
    EXPECT_EQ(player->Record().userRuby, ruby + 100);
    EXPECT_EQ(player->Record().userGold, gold + 100000);
    // The draw uses up the one token and raises the line count from 0 to 1.
    EXPECT_EQ(bingo->myData->bingo_token, 0);
    EXPECT_EQ(bingo->myData->bingo_row_cnt, 1);
    // Without a token nothing is sent.
    bingo->ClickBingoButton();
    Settle();
    EXPECT_EQ(NoticeShown(), Text("Bingo_Notice"));
    // Still the one request from the first press; the press without a token added none.
    EXPECT_EQ(Sent(kBingoReward), 1);
}

TEST_F(EventPanelsTest, BingoAnswerWithoutACellCreditsNothingAndGivesTheButtonBack) {
    BuildHub();
    Reply(kBingoLoad, BingoState(0, 1));
    hub->Open_Event_Panel(2);
    Settle();
    Event_Bingo_Manager* bingo = hub->bingo_manager.get();
    ASSERT_NE(bingo, nullptr);
    // The message is OK but bingo_index is absent. Such an answer has to be handled as a failure,
    // because there is no cell to open.
    Reply(kBingoReward, R"({"msg":"OK","new_bingo_cnt":0,"hero_index":0})");
    bingo->ClickBingoButton();
    Settle();
    EXPECT_EQ(NoticeShown(), Text("Lobby_ServerError_Detail"));
    EXPECT_FALSE(bingo->Opening());
    EXPECT_TRUE(bingo->start_btn->interactable);
    // The token is kept, so the player can draw again with the button that was given back.
    EXPECT_EQ(bingo->myData->bingo_token, 1);
}

TEST_F(EventPanelsTest, DrawBoardFollowsTheSeasonSeed) {
    // Replaces the season set by the fixture. Like the flag on the next line, it has to be in
    // place before BuildHub, which settles is_draw.
    service->event_draw_season = 18;
    service->serverFlags_2[12] = true;
    BuildHub();
    ASSERT_TRUE(hub->is_draw);
    Reply(kDrawLoad, R"({"msg":"OK","draw_today":0,"draw_total":0,"is_watch_ad":false,"reward_bit":0,)"
                     R"("reward_10":false,"reward_20":false,"reward_30":false,"random_seed":4242})");
    hub->Open_Event_Panel(2);
    Settle();
    EventDrawManager* draw = hub->draw_manager.get();
    ASSERT_NE(draw, nullptr);
    // Placement depends on the seed, so calling it with the 4242 from the reply gives the layout
    // the panel must show: position p carries card board[p].
    const auto board = EventDrawManager::Placement(4242);
    for (size_t p = 0; p < EventDrawManager::kCards; ++p) EXPECT_EQ(draw->drawSlots[p]->rewardIdx, board[p]);
    EXPECT_EQ(draw->remainCnt, 1);
    // The free draw of the day: the card at position 0 is sent by its number.
    Reply(kDrawReward, R"({"msg":"OK","hero_index":0})");
    // Choosing and drawing are two steps: this call picks position 0, and TouchDrawButton then
    // sends the draw for it.
    draw->OpenCheckPanel(0);
    draw->TouchDrawButton();
    Settle();
    const auto sent = scripted->RequestsTo(kDrawReward);
    // Stops the test here if nothing was sent, since the next line reads the first element.
    ASSERT_EQ(sent.size(), 1u);
    // The request must carry the card's number, board[0], as a quoted string. Sending the position
    // instead would name another card whenever the two differ.
    EXPECT_NE(sent[0].body.find("\"byte_index\":\"" + std::to_string(board[0]) + "\""), std::string::npos);
    EXPECT_TRUE(draw->drawSlots[0]->isGetReward);
    EXPECT_EQ(draw->remainCnt, 0);
    // With the free draw used and no ad watched yet, the ad button takes the place of the free
    // one, and the remaining count is hidden together with its parent.
    EXPECT_TRUE(draw->adsButton->activeSelf());
    EXPECT_FALSE(draw->freeDrawButton->activeSelf());
    EXPECT_FALSE(draw->remainCntText->transform()->parent()->gameObject()->activeSelf());
}

TEST_F(EventPanelsTest, RouletteNeedsTwentyTokensAndAFailureGivesTheButtonBack) {
    BuildHub();
    hub->Open_Event_Panel(1);
    Settle();
    Event_Special_Manager* special = hub->special_event_manager.get();
    ASSERT_NE(special, nullptr);
    // One token short of the price. The record is changed after the panel was opened, so the press
    // itself has to read the current balance.
    PlayerInfoTestAccess::Edit(*player).special_token = 19;
    special->StartRoulette();
    Settle();
    EXPECT_EQ(NoticeShown(), Text("Special_Token_Lack"));
    EXPECT_EQ(Sent(kRoulette), 0);
    // Closes the first notice, so the one checked after the next press comes from the failed
    // request.
    CloseNotice();
    PlayerInfoTestAccess::Edit(*player).special_token = 20;
    Reply(kRoulette, R"({"msg":"ERROR"})");
    special->StartRoulette();
    Settle();
    EXPECT_EQ(Sent(kRoulette), 1);
    EXPECT_EQ(NoticeShown(), Text("Lobby_ServerError_Detail"));
    EXPECT_TRUE(special->rouletteButton->interactable);
    // True means that no spin is running. Together with the button given back, it lets the player
    // start again after the failure.
    EXPECT_TRUE(special->isEndRouletteAni);
}

TEST_F(EventPanelsTest, RouletteSpinEndsOnThePrizeSlot) {
    BuildHub();
    hub->Open_Event_Panel(1);
    Settle();
    Event_Special_Manager* special = hub->special_event_manager.get();
    ASSERT_NE(special, nullptr);
    PlayerInfoTestAccess::Edit(*player).special_token = 40;
    // Reward type 4 with amount 2 has to lead the wheel to slot 3.
    Reply(kRoulette, R"({"msg":"OK","reward_type":4,"reward_amount":2})");
    special->StartRoulette();
    Settle();
    // The answer has arrived and the wheel is turning, so the button stays locked until the spin
    // ends.
    EXPECT_FALSE(special->isEndRouletteAni);
    EXPECT_FALSE(special->rouletteButton->interactable);
    // The step limit makes a spin that never finishes fail the test instead of hanging it.
    ASSERT_TRUE(RunUntil([&] { return special->isEndRouletteAni; }, 60 * 60));
    EXPECT_EQ(special->lastSpin.stopSlot, 3);
    EXPECT_TRUE(special->rouletteEffects[3]->activeSelf());
    EXPECT_TRUE(special->rouletteButton->interactable);
    // One spin costs twenty tokens: 40 - 20 = 20.
    EXPECT_EQ(player->Record().special_token, 20);
    // The resting angle is kept as the stop slot's angle less 18. The test writes the same
    // subtraction because the floats are compared exactly.
    EXPECT_EQ(special->preRouletteAngle, special->indexAngle[3] - 18.0f);
}

TEST_F(EventPanelsTest, CarriageAsksItsStockOnceAndTestsTheRubyFirst) {
    BuildHub();
    Reply(kCarriageLoad,
          R"({"msg":"OK","is_buy_free":true,"is_buy_unique":true,"is_buy_rare_1":false,)"
          R"("is_buy_rare_2":false,"unique_item_index":1,"rare_item_index_1":2,"rare_item_index_2":3})");
    // Opened twice in a row: the second opening has to reuse the stock from the first, which the
    // request count below shows.
    lobby->Open_Golden_Carriage();
    Settle();
    lobby->Open_Golden_Carriage();
    Settle();
    EXPECT_EQ(Sent(kCarriageLoad), 1);
    auto* carriage = lobby->gold_carriage_manager->GetComponent<Golden_Carriage_Manager>();
    ASSERT_NE(carriage, nullptr);
    EXPECT_FALSE(player->Record().lobby_highlight_golden);
    // The reply reports is_buy_free as true, so the daily offer appears as sold out and its button
    // is off.
    EXPECT_TRUE(carriage->daily_soldout->activeSelf());
    EXPECT_FALSE(carriage->daily_package_btn->interactable);
    EXPECT_TRUE(carriage->package_scroll_view->activeSelf());
    // The balance is set after the panel was opened and is read at the purchase. 9999 is too
    // little for entry 0, and further down 7199 is too little for entry 101.
    PlayerInfoTestAccess::Edit(*player).userRuby = 9999;
    carriage->Open_Buy_Check(0);
    carriage->Buy_Item();
    Settle();
    EXPECT_EQ(NoticeShown(), Text("Lobby_Ruby_Lack_Detail"));
    // Both purchases end in the same text, so the first notice has to be closed for the second
    // check to mean anything.
    CloseNotice();
    PlayerInfoTestAccess::Edit(*player).userRuby = 7199;
    carriage->Open_Buy_Check(101);
    carriage->Buy_Item();
    Settle();
    EXPECT_EQ(NoticeShown(), Text("Lobby_Ruby_Lack_Detail"));
}

}  // namespace
}  // namespace modes_test
