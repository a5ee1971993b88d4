// The lobby's ranking screens as the lobby scene builds them, against the local backend on loopback.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "content/content.h"
#include "engine/core/scene_manager.h"
#include "engine/net/http_client_system.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/account/backend/host_info.h"
#include "game/account/backend/http_client.h"
#include "game/account/options/option_hooks.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/social/raid_manager.h"
#include "game/social/ranking_manager.h"
#include "game/social/ranking_panel.h"
#include "tests/support/backend_scene_test.h"
#include "tests/support/player_info_test_access.h"
#include "tools/local_backend/local_backend.h"

namespace {

using ordered_json = nlohmann::ordered_json;

// Drives the real client scenes against a backend whose store the tests can edit directly. The
// order is fixed: wait for LoginReady, sign up the accounts, then EnterLobby with the device of
// the one to play. Record edits go to the server's store, so the client sees them through the
// login that follows.
class SocialScreensIntegrationTest : public test_support::BackendSceneTest {
protected:
    SocialScreensIntegrationTest() : BackendSceneTest("social_screens_test") {}
    bool LoginReady() {
        return Await([&] {
            // The order of the operands matters: the ServerFunction instance is tested before its
            // serverFlags are read, because the condition is polled while the login scene is still
            // being built.
            return engine::SceneManager::GetActiveScene().name() == "Login" && ServerFunction::instance &&
                   PlayerInfo::instance && ScenesManager::instance &&
                   !ServerFunction::instance->serverFlags.empty() && Idle();
        });
    }
    // Signs up an account past the first-lobby tutorial; `edit` changes its stored record.
    void SignUp(const std::string& nickname, const std::string& device,
                const std::function<void(ordered_json&)>& edit) {
        // ASSERT macros need a void function, so a failure here ends this helper and not the
        // calling test. EnterLobby returns bool instead, and its callers assert on that.
        ServerFunction* server = ServerFunction::instance;
        ASSERT_EQ(Request([&](auto cb) { server->Add_User_New(nickname, device, "uid", "English", cb); }),
                  "OK");
        // The account is looked up by device because the sign-up above gives the test no user
        // index. Returning false leaves a missing account unedited.
        backend.WithStore([&](local_backend::BackendStore& store) {
            std::optional<local_backend::Account> account = store.FindByDevice(device);
            if (!account) return false;
            account->record["tutorial_index"] = 9;
            account->record["chapter_clear"] = 100;
            // Runs after the defaults above, so a test can override the tutorial and chapter
            // values as well as add its own.
            edit(account->record);
            return store.SetRecord(account->userIndex, account->record);
        });
        ASSERT_TRUE(Await([&] { return Idle(); }));
    }
    bool EnterLobby(const std::string& device) {
        ServerFunction* server = ServerFunction::instance;
        // Logging in again loads the record as SignUp left it, including the fields edited behind
        // the client's back.
        EXPECT_EQ(Request([&](auto cb) { server->Login_User_Renewal(device, cb); }), "OK");
        EXPECT_TRUE(Await([&] { return Idle(); }));
        ScenesManager::instance->LoadScene(ScenesManager::kLobby);
        // An existing LobbyManager is not enough; the load must also have ended and the requests
        // settled before a test touches the screens.
        return Await([&] {
            return LobbyManager::instance != nullptr && !ScenesManager::instance->isLoading && Idle();
        });
    }
};

TEST_F(SocialScreensIntegrationTest, TowerRankingListsTheStoredBestsWithTheOwnRow) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(LoginReady());
    // High has more floors but a far slower time than Climber, so the expected order shows that
    // floors count before time.
    SignUp("High", "high-device", [](ordered_json& r) {
        r["top_best_floor_1"] = 60;
        r["top_best_time_1"] = 4000;
    });
    SignUp("Climber", "climb-device", [](ordered_json& r) {
        r["top_best_floor_1"] = 40;
        r["top_best_time_1"] = 600;
    });
    // Logging in as Climber makes the own row second place, which tells it apart from simply the
    // first row of the list.
    ASSERT_TRUE(EnterLobby("climb-device"));
    Ranking_Manager* tower = Ranking_Manager::instance;
    ASSERT_NE(tower, nullptr);
    ASSERT_TRUE(tower->ranking_panel);
    tower->Open_Ranking_Panel();
    // The rows are filled from the server's answer, so reading them before isFirst clears would
    // see the panels as they were built.
    ASSERT_TRUE(Await([&] { return Idle() && !tower->isFirst; }));
    ASSERT_TRUE(tower->ranking_panels[1]->gameObject()->activeSelf());
    // Only two accounts have a best, so the third row stays hidden.
    EXPECT_FALSE(tower->ranking_panels[2]->gameObject()->activeSelf());
    EXPECT_EQ(tower->ranking_panels[0]->nickname->text, "High");
    EXPECT_EQ(tower->ranking_panels[1]->floor->text, "40 F");
    // The stored time is in seconds: 600 becomes 00:10:00.
    EXPECT_EQ(tower->ranking_panels[1]->info_record, "00:10:00");
    // The own row comes with the first page; a second opening shows it from the record.
    tower->Open_Ranking_Panel();
    EXPECT_EQ(tower->myRankingPanel->info_nickname, "Climber");
    EXPECT_EQ(tower->myRankingPanel->info_ranking, 2);
    // The options screen's accepted nickname change reaches the own rows.
    ASSERT_TRUE(OptionHooks::CheckMyTowerRanking.IsSet());
    // This changes only the client's copy of the nickname. The hook must then carry it into
    // my_ranking, which keeps a name of its own.
    PlayerInfoTestAccess::Edit(*PlayerInfo::instance).userNickname = "Renamed";
    OptionHooks::CheckMyTowerRanking();
    EXPECT_EQ(PlayerInfo::instance->Record().my_ranking[0]->user_nickname, "Renamed");
}

TEST_F(SocialScreensIntegrationTest, RaidShopBuysGoldKeysWithTheServersTokens) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(LoginReady());
    SignUp("Shopper", "shop-device", [](ordered_json& r) { r["raid_token"] = 40; });
    ASSERT_TRUE(EnterLobby("shop-device"));
    auto* shop = engine::FindObjectOfType<Raid_Shop_Manager>(true);
    ASSERT_NE(shop, nullptr);
    PlayerInfo* player = PlayerInfo::instance;
    ASSERT_EQ(player->Record().userRaidToken, 40);
    // Copied before the purchase, as the record itself changes when the answer arrives.
    const int32_t keys = player->Record().goldKeyCount;
    // Item 8 costs 30 tokens and gives 2 gold keys, so the 40 stored tokens drop to 10. Selecting
    // the index directly skips the row button and the confirm panel, which the next test covers.
    shop->SetSelecedShopItmeIdx(8);
    shop->TouchCheckPanelBuyButton();
    // Waiting for the key count to change, not just for Idle, ties the checks below to the
    // purchase having been applied.
    ASSERT_TRUE(Await([&] { return Idle() && player->Record().goldKeyCount != keys; }));
    EXPECT_EQ(player->Record().goldKeyCount, keys + 2);
    EXPECT_EQ(player->Record().userRaidToken, 10);
    EXPECT_EQ(shop->my_raid_token->text, "10");
}

TEST_F(SocialScreensIntegrationTest, RaidShopRowsShowTheirGoodsAndPricesAndTheirBuyButtonsBuy) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(LoginReady());
    SignUp("Buyer", "buy-device", [](ordered_json& r) { r["raid_token"] = 40; });
    ASSERT_TRUE(EnterLobby("buy-device"));
    auto* shop = engine::FindObjectOfType<Raid_Shop_Manager>(true);
    ASSERT_NE(shop, nullptr);
    engine::Transform* content = shop->transform()->Find("Content");
    ASSERT_NE(content, nullptr);
    // Prices in row order, while items count from 1: item 8 reads prices[7], which is 30. A
    // changed shop table has to be matched here.
    const int32_t prices[] = {300, 300, 300, 300, 200, 200, 100, 30, 200, 500};
    std::set<std::string> goods;
    for (int32_t item = 1; item <= 10; ++item) {
        SCOPED_TRACE(item);
        engine::Transform* row = content->Find("Item " + std::to_string(item));
        ASSERT_NE(row, nullptr);
        const engine::Transform* name = row->Find("Goods");
        const engine::Transform* price = row->Find("Price");
        ASSERT_TRUE(name && price && row->Find("Buy"));
        const std::string& shown = name->gameObject()->GetComponent<engine::Text>()->text;
        EXPECT_FALSE(shown.empty());
        // The set drops repeated names, so its size after the loop reveals two rows sharing a
        // label.
        goods.insert(shown);
        EXPECT_EQ(price->gameObject()->GetComponent<engine::Text>()->text, std::to_string(prices[item - 1]));
    }
    // Every row names goods of its own.
    EXPECT_EQ(goods.size(), 10u);
    EXPECT_EQ(content->Find("Item 8/Goods")->gameObject()->GetComponent<engine::Text>()->text, "Gold Key x2");

    // The open shop's buy button of a row asks to confirm that row's purchase.
    ASSERT_TRUE(engine::FindObjectOfType<Raid_Manager>(true));
    engine::FindObjectOfType<Raid_Manager>(true)->Open_Raid_Shop();
    ASSERT_TRUE(Await([&] { return Idle(); }));
    // Pressing a row only selects the item and opens the confirm panel; the purchase is made by
    // TouchCheckPanelBuyButton below.
    content->Find("Item 8/Buy")->gameObject()->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(shop->selecedShopItmeIdx, 8);
    EXPECT_TRUE(shop->buyCheckPanel->gameObject()->activeSelf());
    PlayerInfo* player = PlayerInfo::instance;
    const int32_t keys = player->Record().goldKeyCount;
    shop->TouchCheckPanelBuyButton();
    ASSERT_TRUE(Await([&] { return Idle() && player->Record().goldKeyCount != keys; }));
    EXPECT_EQ(player->Record().goldKeyCount, keys + 2);
}

}  // namespace
