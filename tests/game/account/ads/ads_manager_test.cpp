/*
 * Checks how a watched advertisement turns into a reward, a request to the game's server and a
 * change in the player's record. A scripted advertising service stands in for the platform's, and
 * a scripted backend supplies the answers and remembers the requests. Some tests take the whole
 * path: show, let the device's clock run, close, then let the answer arrive. Others call
 * GetAdReward_premiumPass, which grants a kind without showing anything. Replies have to be set
 * before the action that sends the request, since the tests read results after the answer has been
 * handled.
 */
#include "game/account/ads/ads_manager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/scene_parts.h"
#include "engine/platform/platform.h"
#include "engine/platform/rewarded_ad_service.h"
#include "game/events/event_manager.h"
#include "game/events/mission_manager.h"
#include "game/events/tax_manager.h"
#include "game/hero/player_status.h"
#include "game/lobby/lobby_manager.h"
#include "game/shop/shop_manager.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/offers/roulette_box.h"
#include "tests/game/account/backend/backend_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

// An advertising service whose close the test decides, so that the watched time is exact.
class ScriptedAds final : public engine::RewardedAdService {
public:
    void Initialize(std::function<void()> onInitialized) override {
        initialized = true;
        if (onInitialized) onInitialized();
    }
    bool isInitialized() const override { return initialized; }
    // Answers at once, inside the call, with whatever `available` says at that moment. The count
    // goes up for failed loads too, so tests can see each attempt.
    void Load(const std::string&, std::function<void(bool)> onLoaded) override {
        ++loads;
        loaded = available;
        if (onLoaded) onLoaded(available);
    }
    bool CanShow() const override { return loaded && !showing; }
    // Showing uses up the loaded advertisement, so another Load is needed before CanShow is true
    // again. The callbacks are kept until the test calls Close or FailToOpen.
    void Show(engine::RewardedAdCallbacks callbacks) override {
        ++shows;
        loaded = false;
        showing = true;
        shown = std::move(callbacks);
    }
    void Destroy() override { loaded = false; }
    void Close() {
        // The flag is cleared before the callback runs, because the manager loads the next
        // advertisement from inside it and should find nothing on screen.
        showing = false;
        if (shown.onClosed) shown.onClosed();
    }
    void FailToOpen() {
        showing = false;
        if (shown.onFailedToShow) shown.onFailedToShow("failed");
    }

    bool initialized = false;
    // Decides the result of later loads. Changing it does not touch an advertisement that is
    // already loaded.
    bool available = true;
    bool loaded = false;
    bool showing = false;
    int32_t loads = 0;
    int32_t shows = 0;
    engine::RewardedAdCallbacks shown;
};

class AdsTest : public backend_test::BackendTest {
public:
    AdsTest() {
        auto owned = std::make_unique<ScriptedAds>();
        // The plain pointer is taken before ownership moves to the platform's services, which keep
        // the object alive. The fixture uses it to script the service and must not delete it.
        ads = owned.get();
        engine::Platform::Services().SetRewardedAds(std::move(owned));
        record = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*record).userID = 42;
        // The lists need their full length before a reward is counted: Counted reads entries 9 and
        // 10 of the daily one and entry 9, the last, of the weekly one.
        PlayerInfoTestAccess::Edit(*record).userDailyMissionInfo.assign(15, 0);
        PlayerInfoTestAccess::Edit(*record).userWeeklyMissionInfo.assign(10, 0);
        engine::GameObject* canvas = content::scenes::MakeCanvas("Canvas");
        popups = content::scenes::AddSceneServices(canvas->transform(), false);
        lobby = engine::GameObject::Create("Lobby")->AddComponent<LobbyManager>();
        lobby->shopManager = engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
        lobby->eventManager = engine::GameObject::Create("Events")->AddComponent<Event_Manager>();
        lobby->tax_manager = engine::GameObject::Create("Tax")->AddComponent<TaxManager>();
        engine::GameObject::Create("Missions")->AddComponent<Mission_Manager>();
        engine::GameObject* stage = engine::GameObject::Create("Stage");
        stage->AddComponent<GameModeManager>();
        mode = stage->AddComponent<GameManager>();
        mode->rubyRoulette = engine::GameObject::Create("Roulette")->AddComponent<RouletteBox>();
        mode->rubyRoulette->errorPanel = engine::GameObject::Create("Roulette Error");
        // The panel starts hidden, so finding it active later proves that an answer opened it.
        mode->rubyRoulette->errorPanel->SetActive(false);
        hero = engine::GameObject::Create("Hero")->AddComponent<PlayerStatus>();
        manager = engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
        // The step comes after all the objects are in place, so the manager's first frame finds
        // the scene complete.
        StepFrames(1);
    }

    // Shows an advertisement of `kind` and closes it after `seconds` of device time.
    void WatchFor(int32_t kind, double seconds) {
        manager->Show_Ads_Reward(kind);
        // The clock moves between show and close, so the manager measures exactly `seconds`, with
        // no real waiting.
        world().clock().AdvanceSeconds(seconds);
        ads->Close();
        Answer();
    }
    bool NoticeShown() const { return popups->notice_panel->gameObject()->activeSelf(); }
    // Adds up the three counters for watched advertisements. From zero, one counted advertisement
    // gives 3, one in each, and an uncounted one leaves 0.
    int32_t Counted() const {
        return record->Record().userDailyMissionInfo[9] + record->Record().userDailyMissionInfo[10] +
               record->Record().userWeeklyMissionInfo[9];
    }

    ScriptedAds* ads = nullptr;
    PlayerInfo* record = nullptr;
    PopupManager* popups = nullptr;
    LobbyManager* lobby = nullptr;
    GameManager* mode = nullptr;
    PlayerStatus* hero = nullptr;
    AdsManager* manager = nullptr;
};

TEST_F(AdsTest, RewardNeedsFiveSecondsOfWatching) {
    ASSERT_TRUE(manager->Check_Ads_Available());
    WatchFor(AdsManager::kEventDraw, 4.9);
    EXPECT_EQ(scripted->CountTo("/Event/Draw_Watch_Ad"), 0);
    // One load came from the set-up and one from the close, which happens even though 4.9 seconds
    // earned nothing.
    EXPECT_EQ(ads->loads, 2);  // the close loads the next advertisement
    ASSERT_TRUE(manager->Check_Ads_Available());
    WatchFor(AdsManager::kEventDraw, 5.0);
    EXPECT_EQ(scripted->CountTo("/Event/Draw_Watch_Ad"), 1);
    // The times are in microseconds and the limit itself counts: 5'000'000 is enough, one less is
    // not.
    EXPECT_TRUE(AdsManager::WatchedLongEnough(0, 5'000'000));
    EXPECT_FALSE(AdsManager::WatchedLongEnough(0, 4'999'999));
}

TEST_F(AdsTest, ShowingAdvertisementKeepsTheKindItWasAskedFor) {
    scripted->SetReply("/User/Buy_Box_Item_Ads", engine::ScriptedReply::Ok("{\"msg\":\"ERROR\"}"));
    manager->Show_Ads_Reward(AdsManager::kGoldBox);
    ASSERT_TRUE(ads->showing);
    // Another screen asks for energy while the box advertisement is on screen.
    manager->Show_Ads_Reward(AdsManager::kEnergy);
    // The second call changes ads_type although nothing new is shown, so the reward must come from
    // the kind remembered at the show. Reading ads_type at the close would buy energy instead of
    // the box.
    EXPECT_EQ(manager->ads_type, AdsManager::kEnergy);
    EXPECT_EQ(ads->shows, 1);
    world().clock().AdvanceSeconds(6.0);
    ads->Close();
    Answer();
    EXPECT_EQ(scripted->CountTo("/User/Buy_Energy"), 0);
    const auto sent = scripted->RequestsTo("/User/Buy_Box_Item_Ads");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find("\"box_num\":\"1\""), std::string::npos) << sent[0].body;
}

TEST_F(AdsTest, UnavailableOrFailedAdvertisementGrantsNothingAndLoadsAgain) {
    ads->available = false;
    manager->RequestReward();
    EXPECT_FALSE(manager->Check_Ads_Available());
    const int32_t loads = ads->loads;
    manager->Show_Ads_Reward(AdsManager::kEnergy);
    EXPECT_EQ(ads->shows, 0);
    // With nothing to show, the request turns into another attempt to load.
    EXPECT_EQ(ads->loads, loads + 1);

    ads->available = true;
    manager->RequestReward();
    manager->Show_Ads_Reward(AdsManager::kEnergy);
    ASSERT_EQ(ads->shows, 1);
    ads->FailToOpen();
    Answer();
    // Three loads since the count was taken: the refused show, the explicit RequestReward, and the
    // reload after the failure to open.
    EXPECT_EQ(ads->loads, loads + 3);
    EXPECT_TRUE(manager->rewardedAd);
    EXPECT_EQ(scripted->CountTo("/User/Buy_Energy"), 0);
}

TEST_F(AdsTest, ShortReviveAdvertisementEndsTheRunAfterThreeSeconds) {
    // Marks the run as waiting on the revive offer. Two seconds of watching are under the five
    // needed, so no revival follows and the run is left to end.
    mode->isAdsEnd = true;
    WatchFor(AdsManager::kRevive, 2.0);
    EXPECT_EQ(hero->resurrectionCount, 0);
    // A little over three seconds, so that the delayed end has certainly come due.
    StepSeconds(3.1f);
    EXPECT_EQ(mode->gameState, GameState::End);
}

TEST_F(AdsTest, ReviveComesBeforeItsReportAndStandsWhenReportFails) {
    mode->isAdsEnd = true;
    hero->living = false;
    scripted->SetReply("/User/Watch_Ads", engine::ScriptedReply::Ok("\"ERROR\""));
    manager->GetAdReward_premiumPass(AdsManager::kRevive);
    // These checks stand before Answer, so the hero is revived without waiting for the server. The
    // error that follows stops the counters alone from going up.
    EXPECT_TRUE(hero->living);
    EXPECT_FALSE(mode->isAdsEnd);
    EXPECT_EQ(mode->gameState, GameState::Start);
    Answer();
    EXPECT_EQ(scripted->CountTo("/User/Watch_Ads"), 1);
    EXPECT_EQ(Counted(), 0);
}

TEST_F(AdsTest, EachKindSendsItsRequestAndHandlesItsAnswer) {
    // One row per kind and answer. The path is where the request must go, `counted` tells whether
    // the three counters rise, and `shows` looks for the visible effect.
    struct Case {
        int32_t kind;
        const char* path;
        std::string reply;
        bool counted;
        // What the answer shows besides the counters.
        std::function<bool(AdsTest&)> shows;
    };
    const std::string refused = "{\"msg\":\"ERROR\"}";
    // Kinds 3, 7 and 10 appear more than once, since an accepted and a refused answer lead to
    // different results. The text "junk" is not valid JSON and must end as the code "ERROR" rather
    // than leave the previous "NO" in place.
    const std::vector<Case> cases = {
        {0, "/User/Buy_Energy", refused, false, [](AdsTest& t) { return t.NoticeShown(); }},
        {1, "/User/Watch_Ads", "\"OK\"", true, [](AdsTest& t) { return t.hero->resurrectionCount == 1; }},
        {2, "/User/Tax_Income_Renewal", refused, false, [](AdsTest& t) { return t.NoticeShown(); }},
        {3, "/User/Watch_Ads_RubyBox", "{\"msg\":\"OK\",\"ability_index\":30}", true,
         [](AdsTest& t) {
             return t.mode->rubyRoulette->isRubyRouletteSpinning &&
                    t.record->Record().ingame_ads_rubybox == 1;
         }},
        {3, "/User/Watch_Ads_RubyBox", "{\"msg\":\"OVER\"}", false,
         [](AdsTest& t) { return t.mode->rubyRoulette->errorPanel->activeSelf(); }},
        {4, "/User/Buy_Box_Item_Ads", refused, false, [](AdsTest& t) { return t.NoticeShown(); }},
        {5, "/User/Buy_Box_Item_Ads", refused, false, [](AdsTest& t) { return t.NoticeShown(); }},
        {6, "/User/Buy_Box_Hero_Ads_New_2", refused, false, [](AdsTest& t) { return t.NoticeShown(); }},
        {7, "/Event/Draw_Watch_Ad", "\"OK\"", true,
         [](AdsTest& t) { return t.lobby->eventManager->lastDrawAdsCode == "OK"; }},
        {7, "/Event/Draw_Watch_Ad", "\"NO\"", false,
         [](AdsTest& t) { return t.lobby->eventManager->lastDrawAdsCode == "NO"; }},
        {7, "/Event/Draw_Watch_Ad", "junk", false,
         [](AdsTest& t) { return t.lobby->eventManager->lastDrawAdsCode == "ERROR"; }},
        {8, "/User/Daily_Free_Package", refused, false, [](AdsTest& t) { return t.NoticeShown(); }},
        {9, "/User/Golden_Carriage_Daily_Ads", "\"NO\"", false, [](AdsTest& t) { return t.NoticeShown(); }},
        {10, "/Event/Bingo_Watch_Ad", "\"OK\"", true,
         [](AdsTest& t) { return t.lobby->eventManager->lastBingoAdsCode == "OK"; }},
        {10, "/Event/Bingo_Watch_Ad", "\"NO\"", false,
         [](AdsTest& t) { return t.lobby->eventManager->lastBingoAdsCode == "NO"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.reply);
        PlayerInfoTestAccess::Edit(*record).userDailyMissionInfo.assign(15, 0);
        PlayerInfoTestAccess::Edit(*record).userWeeklyMissionInfo.assign(10, 0);
        // A notice left open by the row before would satisfy the next row that expects one, so it
        // is closed at once.
        popups->notice_panel->FastClose();
        scripted->SetReply(c.path, engine::ScriptedReply::Ok(c.reply));
        // Several rows share a path, kinds 4 and 5 for instance, so the check is on the increase
        // and not on the total.
        const int32_t before = scripted->CountTo(c.path);
        manager->GetAdReward_premiumPass(c.kind);
        StepFrames(20);
        EXPECT_EQ(scripted->CountTo(c.path), before + 1);
        EXPECT_EQ(Counted(), c.counted ? 3 : 0);
        EXPECT_TRUE(c.shows(*this));
        // Put back to 0 so that a later revive row would again expect exactly 1.
        hero->resurrectionCount = 0;
    }
}

TEST_F(AdsTest, KindsOutsideTheTableGrantNothing) {
    // The table runs from 0 to 10, so -1 and 11 are the nearest values outside it. The request
    // list must be wholly empty, which also shows that building the fixture sends nothing.
    for (int32_t kind : {-1, 11, 99}) {
        manager->GetAdReward_premiumPass(kind);
        StepFrames(5);
    }
    EXPECT_TRUE(scripted->requests().empty());
}

}  // namespace
